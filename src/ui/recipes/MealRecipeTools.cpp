/*
 * Works on the current meal (CurrentDay, CurrentMeal in m_state.registration) as a recipe. Each
 * editing operation copies the meal, changes the copy through core helpers such as MealTools,
 * RecipeFetch and ReceptFile, then puts it back with RegistrationSession::replaceMeal as a named
 * step and asks the main window to recalculate. Questions, warnings and errors all go through
 * Dialogs with m_parent as their parent, and a cancelled prompt ends an operation without a
 * message. printRecipe also exists as a static so a window can print without holding an instance.
 */
#include "ui/recipes/MealRecipeTools.h"

#include "core/AppState.h"
#include "core/recipes/Kodgram.h"
#include "core/recipes/MealTools.h"
#include "core/recipes/ReceptFile.h"
#include "core/recipes/RecipeFetch.h"
#include "core/recipes/RecipeIndex.h"
#include "core/recipes/RecipeRegister.h"
#include "core/registration/RegistrationSession.h"
#include "core/reports/RecipePrintout.h"
#include "core/reports/ReportOwner.h"
#include "output/RecipeRenderer.h"
#include "ui/Dialogs.h"
#include "ui/MainWindowUpdates.h"
#include "ui/reports/ReportPreview.h"

#include <QDir>
#include <QFileInfo>

#include <cmath>
#include <utility>

namespace vexamat {

MealRecipeTools::MealRecipeTools(AppState& state, Dialogs& dialogs, MainWindowUpdates& updates,
                                 QWidget* parent)
    : m_state(state), m_dialogs(dialogs), m_updates(updates), m_parent(parent) {}

// Asks for the count (proposing 4), confirms the division using the typed text, and only then
// parses it, so a bad count is reported after the user has confirmed.
void MealRecipeTools::divideIntoPortions() {
    const std::optional<QString> typed = m_dialogs.inputText(
        m_parent, QStringLiteral("Dela ner ett recept från flera port till 1 port"),
        QStringLiteral("Ange hur många portioner receptet är beräknat för: "), QStringLiteral("4"));
    if (!typed)
        return;
    if (m_dialogs.question(m_parent,
                           QStringLiteral("Alla vikter i den pågående måltiden kommer nu att "
                                          "divideras med ") +
                               *typed + QStringLiteral(" ?"),
                           Dialogs::Buttons::YesNo) != Dialogs::Answer::Yes)
        return;
    float portions = 0;
    if (!MealTools::portionsOf(*typed, &portions)) {
        m_dialogs.message(m_parent, MealTools::kBadPortions, Dialogs::Icon::Warning);
        return;
    }
    // A copy of the meal, taken through the const meal() overload; the stored meal changes only
    // through replaceMeal.
    Registration::Meal meal =
        std::as_const(m_state.registration).meal(m_state.CurrentDay, m_state.CurrentMeal);
    MealTools::divide(meal, portions);
    // Recalculates only when replaceMeal reports that the meal was replaced.
    if (RegistrationSession(m_state).replaceMeal(RegistrationSession::kDivideStep, meal))
        m_updates.Recalculate();
}

// Both "No" and "Cancel" end the operation before any name is asked.
void MealRecipeTools::storeAsOwnFood() {
    if (m_dialogs.question(
            m_parent,
            QStringLiteral("Vill du lägga upp denna måltid som artikel i livsmedelsregistret?"),
            Dialogs::Buttons::YesNoCancel) != Dialogs::Answer::Yes)
        return;
    const std::optional<QString> name =
        m_dialogs.inputText(m_parent, QStringLiteral("Vad ska den nya artikeln heta?"),
                            QStringLiteral("Skriv namnet på den nya artikeln: "));
    if (!name)
        return;
    if (name->trimmed().isEmpty()) {
        // A food without a name would be taken for a free placeholder again.
        m_dialogs.message(m_parent, QStringLiteral("Artikeln måste ha ett namn"),
                          Dialogs::Icon::Warning);
        return;
    }
    // Only read here, so a const reference is enough; nothing in this method changes the meal.
    const Registration::Meal& meal =
        std::as_const(m_state.registration).meal(m_state.CurrentDay, m_state.CurrentMeal);
    const float total = MealTools::totalGrams(meal);
    // The proposed weight is the meal's total grams rounded to a whole number, e.g. 412.6 g is
    // offered as "413"; the user may type a different finished weight.
    const std::optional<QString> typed =
        m_dialogs.inputText(m_parent, QStringLiteral("Alla artiklar läggs upp per 100 gram"),
                            QStringLiteral("Ange vad det färdiga receptet väger"),
                            QString::number(std::round(double(total)), 'f', 0));
    if (!typed)
        return;
    float weight = 0;
    if (!MealTools::weightOf(*typed, &weight)) {
        m_dialogs.message(m_parent, MealTools::kBadWeight, Dialogs::Icon::Warning);
        return;
    }
    // The sums of this meal as they are now, whatever was shown last.
    m_state.recalculate();
    // The sums come from the meal's MealSum just recalculated and are scaled to 100 g of the typed
    // finished weight.
    const NutrientValues values = MealTools::per100g(
        m_state.results->MealSum[std::size_t(m_state.CurrentDay)][std::size_t(m_state.CurrentMeal)],
        weight);
    MealTools::Stored stored;
    QString error;
    // The trimmed name is stored; the confirmation below shows stored.name, the name storeOwnFood
    // reports back.
    if (!MealTools::storeOwnFood(m_state.database, name->trimmed(), weight, values, &stored,
                                 &error)) {
        m_dialogs.message(m_parent, error, Dialogs::Icon::Error);
        return;
    }
    // Searchable at once: the catalogue reads egna again.
    m_state.catalogue.loadEgna(m_state.egna);
    m_dialogs.message(m_parent, QLatin1Char('"') + stored.name +
                                    QStringLiteral("\"  är upplagt bland egna livsmedel."));
}

// The register kind follows from the code, and an empty title skips the lookup so it ends as "not
// found". A lookup error is reported before a missing recipe; after that the draft is replaced and
// announced before the meal is filled.
bool MealRecipeTools::fetchRecipe(const QString& code) {
    const RecipeRegister::Kind kind =
        RecipeIndex::isOwnCode(code) ? RecipeRegister::Kind::Own : RecipeRegister::Kind::General;
    const QString title = RecipeIndex::titleOfCode(m_state.catalogue, code);
    QString error;
    const std::optional<Recipe> recipe =
        title.isEmpty() ? std::nullopt : RecipeRegister(m_state.database, kind).find(title, &error);
    if (!error.isEmpty()) {
        m_dialogs.message(m_parent, error, Dialogs::Icon::Error);
        return false;
    }
    if (!recipe) {
        m_dialogs.message(m_parent, QStringLiteral("Hittar inte receptet"));
        return false;
    }
    RecipeDraft& draft = m_state.recipe;
    draft.kind = kind;
    draft.title = recipe->rubrik;
    draft.group1 = recipe->grupp1;
    draft.group2 = recipe->grupp2;
    draft.method = recipe->beskrivning;
    Q_EMIT m_state.events.recipeDraftChanged();

    Registration::Meal meal =
        std::as_const(m_state.registration).meal(m_state.CurrentDay, m_state.CurrentMeal);
    const RecipeFetch::Result result = RecipeFetch::fillMeal(
        meal, Kodgram::parse(recipe->kodgram),
        {m_state.livtab100, m_state.fabrikant, m_state.egna, m_state.dabas, m_state.livtab2005});
    RegistrationSession(m_state).replaceMeal(RegistrationSession::kRecipeStep, meal);
    // Moves the current row only when the fill reports a positive first row.
    if (result.firstRow > 0)
        m_state.CurrentRow = result.firstRow;
    m_updates.Recalculate();
    // Fill warnings are shown after the recalculation, and the fetch still counts as a success.
    const QStringList messages = result.messages();
    if (!messages.isEmpty())
        m_dialogs.message(m_parent, messages.join(QLatin1Char('\n')), Dialogs::Icon::Warning);
    return true;
}

// An empty choice means the dialog was cancelled.
void MealRecipeTools::readRecipeFileIntoMeal() {
    const QString chosen =
        m_dialogs.openFileName(m_parent, QStringLiteral("Hämta recept"), m_state.InitDir,
                               QStringLiteral("recept (*.recept)"));
    if (chosen.isEmpty())
        return;
    const QFileInfo info(chosen);
    // Rebuilds the path from the chosen file's complete base name with ".recept", e.g.
    // "a.b.recept" stays "a.b.recept"; a missing file returns without a message.
    const QString path = info.dir().filePath(info.completeBaseName() + QStringLiteral(".recept"));
    if (!QFileInfo::exists(path))
        return;
    // A code is known when any open food table finds it; closed tables are skipped.
    const auto known = [this](const QString& code) {
        for (const FoodTable* t : {&m_state.livtab100, &m_state.fabrikant, &m_state.egna,
                                   &m_state.dabas, &m_state.livtab2005}) {
            if (t->isOpen() && t->findByCode(code))
                return true;
        }
        return false;
    };
    const ReceptFile::Result file = ReceptFile::read(path, known);
    Registration::Meal meal =
        std::as_const(m_state.registration).meal(m_state.CurrentDay, m_state.CurrentMeal);
    const RecipeFetch::Result result = RecipeFetch::addRows(meal, file.rows);
    RegistrationSession(m_state).replaceMeal(RegistrationSession::kRecipeStep, meal);
    m_updates.Recalculate();
    // File problems come first, then the fill's own messages, all in one warning.
    QStringList messages = file.problems;
    messages << result.messages();
    if (!messages.isEmpty())
        m_dialogs.message(m_parent, messages.join(QLatin1Char('\n')), Dialogs::Icon::Warning);
}

// The typed portions are kept in the draft, so the next print proposes them again.
void MealRecipeTools::printRecipe(AppState& state, Dialogs& dialogs, QWidget* parent) {
    RecipeDraft& draft = state.recipe;
    const std::optional<QString> answer =
        dialogs.inputText(parent, QStringLiteral("Önskat antal portioner."),
                          QStringLiteral("Hur många portioner?"), draft.portionsText);
    if (!answer)
        return;
    draft.portionsText = *answer;
    const int day = state.CurrentDay;
    const int meal = state.CurrentMeal;
    RecipeRenderer::Printout printout;
    printout.title = draft.title;
    printout.portions = draft.portionsText;
    printout.owner = ReportOwner::read(state.DataDir);
    // An empty method becomes an empty list, since splitting an empty QString would give one empty
    // line. The sums and energy shares are read from m_state.results as they stand.
    printout.rows = RecipePrintout::rows(
        std::as_const(state.registration).meal(day, meal), draft.portionsText,
        draft.method.isEmpty() ? QStringList() : draft.method.split(QLatin1Char('\n')),
        state.results->MealSum[day][meal], state.results->MealEnergyShares[day][meal]);
    // The printout is captured by value, so the preview paints from its own copy.
    ReportPreview::show(
        parent, RecipeRenderer::pageLayout(),
        [printout](QPagedPaintDevice& device) { RecipeRenderer(printout).print(device); });
}

} // namespace vexamat
