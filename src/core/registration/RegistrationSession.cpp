/*
 * Routes every edit of the current registration through one place, so each change becomes an undo
 * step on m_state.history. editMeal snapshots the current meal and cursor, runs the edit and
 * pushes a step only when the meal differs. editExtras does the same for the readings,
 * carbohydrate settings, whole-day mode and title. replaceAll snapshots every meal for new, open
 * and restore, then marks the history clean. undo and redo take a step from the history, and apply
 * writes its before or after rows, extras and cursor back into the state.
 */
#include "core/registration/RegistrationSession.h"

#include "core/AppState.h"
#include "core/registration/MealEditor.h"

#include <array>
#include <utility>

namespace vexamat {

RegistrationSession::RegistrationSession(AppState& state) : m_state(state) {}

// Returns false, and pushes nothing, when the cursor's day or meal is out of range or the meal
// ends up equal to before. The edit may change state through m_state as well as through its
// argument. Only this one meal is recorded in the step, and extras are not recorded.
template <typename Edit> bool RegistrationSession::editMeal(const QString& name, Edit&& edit) {
    const int day = m_state.CurrentDay;
    const int mealNo = m_state.CurrentMeal;
    if (!Registration::isValidDay(day) || !Registration::isValidMeal(mealNo))
        return false;
    // The cursor is read before the edit and again after it, since the edit may move it.
    const UndoStep::Position before = position();
    Registration::Meal& meal = m_state.registration.meal(day, mealNo);
    const Registration::Meal old = meal;
    edit(meal);
    if (meal == old)
        return false;
    UndoStep step;
    step.name = name;
    step.positionBefore = before;
    step.positionAfter = position();
    step.meals.push_back({day, mealNo, UndoStep::keptRows(old), UndoStep::keptRows(meal)});
    m_state.history.push(std::move(step));
    return true;
}

const MealRow* RegistrationSession::filledRow(int row) const {
    if (!Registration::isValidRow(row) || !Registration::isValidDay(m_state.CurrentDay) ||
        !Registration::isValidMeal(m_state.CurrentMeal))
        return nullptr;
    const MealRow& r =
        std::as_const(m_state.registration).row(m_state.CurrentDay, m_state.CurrentMeal, row);
    // An empty row counts as no row, so callers that need a food to act on get nullptr.
    return r.isEmpty() ? nullptr : &r;
}

RegistrationSession::CellResult RegistrationSession::setCell(int row, int column,
                                                             const QString& text) {
    using Status = CellResult::Status;
    QString message;
    MealEditor::Commit commit = MealEditor::Commit::NoRow;
    // Any column other than Antal or Gram takes the time step's name.
    const QString name = column == MealEditor::Antal  ? kAntalStep
                         : column == MealEditor::Gram ? kGramStep
                                                      : kKlockanStep;
    // The commit runs even when the cell shows the same text: a time typed again is carried
    // down over the rows below once more.
    const bool changed = editMeal(name, [&](Registration::Meal& meal) {
        commit = MealEditor::commitTyped(meal, row, column, text, &message);
    });
    // commit tells what the typed text did, while changed tells whether the meal ended up
    // different. Changed with an identical meal gives Unchanged, and no undo step is pushed.
    switch (commit) {
    case MealEditor::Commit::ReadOnly:
        return {Status::ReadOnly, message};
    case MealEditor::Commit::NoRow:
        return {Status::NoRow, {}};
    case MealEditor::Commit::Refused:
        return {Status::Refused, message};
    case MealEditor::Commit::Changed:
        break;
    }
    return {changed ? Status::Changed : Status::Unchanged, {}};
}

bool RegistrationSession::applyUnitLine(int row, const QString& line) {
    if (!filledRow(row))
        return false;
    return editMeal(kUnitStep,
                    [&](Registration::Meal& meal) { MealEditor::applyUnitLine(meal[row], line); });
}

bool RegistrationSession::increase(int row) {
    const MealRow* r = filledRow(row);
    // An increase that would pass kMaxRowGrams is refused whole rather than clamped.
    if (!r || r->gram + MealEditor::step(*r) > MealEditor::kMaxRowGrams)
        return false;
    return editMeal(kIncreaseStep,
                    [&](Registration::Meal& meal) { MealEditor::increase(meal[row]); });
}

RegistrationSession::Decrease RegistrationSession::decrease(int row) {
    if (!filledRow(row))
        return Decrease::NoRow;
    bool decreased = false;
    editMeal(kDecreaseStep,
             [&](Registration::Meal& meal) { decreased = MealEditor::decrease(meal[row]); });
    // When MealEditor::decrease reports false, the meal is unchanged, so editMeal pushes no step
    // and the result is WouldEmpty.
    return decreased ? Decrease::Done : Decrease::WouldEmpty;
}

bool RegistrationSession::deleteRow(int row) {
    // Only the row is checked here. editMeal checks the day and the meal.
    if (!Registration::isValidRow(row))
        return false;
    return editMeal(kDeleteRowStep, [&](Registration::Meal&) {
        m_state.registration.deleteRow(m_state.CurrentDay, m_state.CurrentMeal, row);
    });
}

bool RegistrationSession::insertRow(int row) {
    if (!Registration::isValidRow(row) || !Registration::isValidDay(m_state.CurrentDay) ||
        !Registration::isValidMeal(m_state.CurrentMeal))
        return false;
    // The last row must be free, since inserting shifts the rows below down by one. A full meal
    // refuses the insert.
    if (!std::as_const(m_state.registration)
             .row(m_state.CurrentDay, m_state.CurrentMeal, Registration::kLastRow)
             .isEmpty())
        return false;
    return editMeal(kInsertRowStep, [&](Registration::Meal&) {
        m_state.registration.insertRowAt(m_state.CurrentDay, m_state.CurrentMeal, row);
    });
}

FoodAdder::Result RegistrationSession::addFood(const QString& name, const QString& companion,
                                               int row, bool insert, bool forDietSurvey) {
    FoodAdder::Result result;
    // FoodAdder works on m_state directly, so the lambda ignores its argument. editMeal still
    // compares the current meal before and after. The result is returned either way, but a step is
    // pushed only when the meal changed.
    editMeal(kAddFoodStep, [&](Registration::Meal&) {
        result = FoodAdder::AddFoodToMeal(m_state, name, companion, row, insert, forDietSurvey);
    });
    return result;
}

FoodAdder::Result RegistrationSession::addByCode(const QString& typed) {
    FoodAdder::Result result;
    editMeal(kAddFoodStep,
             [&](Registration::Meal&) { result = FoodAdder::addByCode(m_state, typed); });
    return result;
}

Registration::PasteResult RegistrationSession::pasteMeal(const Registration::Meal& copied) {
    Registration::PasteResult result;
    editMeal(kPasteStep, [&](Registration::Meal&) {
        result = m_state.registration.pasteMeal(m_state.CurrentDay, m_state.CurrentMeal, copied);
    });
    return result;
}

int RegistrationSession::addClockRow(const QString& text) {
    // Stays -1 when editMeal does not run the edit because the cursor is out of range.
    int row = -1;
    editMeal(kClockRowStep,
             [&](Registration::Meal& meal) { row = MealEditor::addClockRow(meal, text); });
    return row;
}

bool RegistrationSession::replaceMeal(const QString& name, const Registration::Meal& meal) {
    return editMeal(name, [&](Registration::Meal& current) { current = meal; });
}

bool RegistrationSession::setReading(ReadingKind kind, int row, const QString& time,
                                     const QString& value) {
    // Readings are checked against ReadingStore's own day and row bounds, not the meal ones.
    if (!ReadingStore::isValidDay(m_state.CurrentDay) || !ReadingStore::isValidRow(row))
        return false;
    const bool glucose = kind == ReadingKind::Glucose;
    ReadingStore& store = glucose ? m_state.GlucoseStore : m_state.InsulinStore;
    return editExtras(glucose ? kGlucoseStep : kInsulinStep,
                      [&] { store.set(m_state.CurrentDay, row, time, value); });
}

bool RegistrationSession::setCarbohydrate(const CarbohydrateSettings& settings) {
    return editExtras(kCarbohydrateStep, [&] { m_state.carbohydrate = settings; });
}

// The whole extras snapshot is compared, so a change to any field in either store counts. No meal
// rows are recorded, and the step's meals stay empty.
bool RegistrationSession::editExtras(const QString& name, const std::function<void()>& edit) {
    UndoStep step;
    step.name = name;
    step.positionBefore = position();
    step.extrasBefore = extras();
    edit();
    step.extrasAfter = extras();
    if (step.extrasBefore == step.extrasAfter)
        return false;
    step.positionAfter = position();
    m_state.history.push(std::move(step));
    return true;
}

void RegistrationSession::newRegistration() {
    replaceAll(kNewStep, [this] { m_state.NewRegistration(); });
}

void RegistrationSession::open(const std::function<void()>& read) {
    replaceAll(kOpenStep, [&] {
        m_state.NewRegistration();
        if (read)
            read();
    });
}

void RegistrationSession::restore(const std::function<void()>& read) {
    // replaceAll clears NormChanged at its end. The assignment after this call sets it again, so a
    // restored registration still counts as changed through its norm.
    replaceAll(kRestoreStep, [&] {
        m_state.NewRegistration();
        if (read)
            read();
    });
    // The norm came with the lost registration and is saved nowhere else either.
    m_state.NormChanged = true;
}

// Records only the meals that differ and pushes a step only if something changed. The history is
// always marked clean, so the replaced registration becomes the saved state, while undo can still
// step back past it.
void RegistrationSession::replaceAll(const QString& name, const std::function<void()>& replace) {
    // Flat index i = d * kMeals + m. With 6 meals a day, index 13 is day 2, meal 1.
    constexpr int kMeals = Registration::kDays * Registration::kMeals;
    const auto keptMeals = [this] {
        std::array<std::vector<MealRow>, kMeals> kept;
        // Read only: a registration nothing was written to keeps no rows to compare.
        const Registration& registration = m_state.registration;
        for (int d = 0; d < Registration::kDays; ++d) {
            for (int m = 0; m < Registration::kMeals; ++m)
                kept[std::size_t(d * Registration::kMeals + m)] =
                    UndoStep::keptRows(registration.meal(d, m));
        }
        return kept;
    };

    UndoStep step;
    step.name = name;
    step.positionBefore = position();
    step.extrasBefore = extras();
    auto before = keptMeals();
    replace();
    auto after = keptMeals();
    step.positionAfter = position();
    step.extrasAfter = extras();
    for (int i = 0; i < kMeals; ++i) {
        auto& b = before[std::size_t(i)];
        auto& a = after[std::size_t(i)];
        if (b != a)
            step.meals.push_back(
                {i / Registration::kMeals, i % Registration::kMeals, std::move(b), std::move(a)});
    }
    if (!step.meals.empty() || step.extrasBefore != step.extrasAfter)
        m_state.history.push(std::move(step));
    m_state.history.setClean();
    m_state.NormChanged = false;
}

void RegistrationSession::apply(const UndoStep& step, bool forward) {
    // Meals are written back from their kept rows. Extras are written only when the step recorded
    // them, since steps from editMeal leave them unset.
    for (const UndoStep::MealChange& change : step.meals)
        UndoStep::restoreRows(m_state.registration.meal(change.day, change.meal),
                              forward ? change.after : change.before);
    const std::optional<UndoStep::Extras>& extras = forward ? step.extrasAfter : step.extrasBefore;
    if (extras)
        setExtras(*extras);
    // The cursor is set last because setPosition rebuilds the meal name from the whole-day mode,
    // which the extras may have just changed.
    setPosition(forward ? step.positionAfter : step.positionBefore);
}

bool RegistrationSession::canUndo() const {
    return m_state.history.canUndo();
}

bool RegistrationSession::canRedo() const {
    return m_state.history.canRedo();
}

QString RegistrationSession::undoName() const {
    return m_state.history.undoName();
}

QString RegistrationSession::redoName() const {
    return m_state.history.redoName();
}

bool RegistrationSession::undo() {
    // Null when there is no step to undo, and then nothing is applied.
    const UndoStep* step = m_state.history.undo();
    if (step)
        apply(*step, false);
    return step != nullptr;
}

bool RegistrationSession::redo() {
    const UndoStep* step = m_state.history.redo();
    if (step)
        apply(*step, true);
    return step != nullptr;
}

bool RegistrationSession::isChanged() const {
    return m_state.registrationChanged();
}

// The current history point becomes clean and the norm counts as saved, so isChanged can report no
// change until the next edit.
void RegistrationSession::markSaved() {
    m_state.history.setClean();
    m_state.NormChanged = false;
}

UndoStep::Position RegistrationSession::position() const {
    return {m_state.CurrentDay, m_state.CurrentMeal, m_state.CurrentRow};
}

void RegistrationSession::setPosition(const UndoStep::Position& position) {
    m_state.CurrentDay = position.day;
    m_state.CurrentMeal = position.meal;
    m_state.CurrentRow = position.row;
    // In whole-day mode the name is always Hela dagen, whatever meal number the position holds.
    m_state.CurrentMealName =
        m_state.settings.WholeDayMode ? QStringLiteral("Hela dagen") : MealName(position.meal);
}

UndoStep::Extras RegistrationSession::extras() const {
    // Everything besides meal rows and cursor that an undo step compares and restores.
    return {m_state.GlucoseStore, m_state.InsulinStore, m_state.carbohydrate,
            m_state.settings.WholeDayMode, m_state.RegistrationTitle};
}

void RegistrationSession::setExtras(const UndoStep::Extras& extras) {
    m_state.GlucoseStore = extras.glucose;
    m_state.InsulinStore = extras.insulin;
    m_state.carbohydrate = extras.carbohydrate;
    m_state.settings.WholeDayMode = extras.wholeDayMode;
    m_state.RegistrationTitle = extras.title;
}

} // namespace vexamat
