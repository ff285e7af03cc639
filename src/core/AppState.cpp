/*
 * Methods of AppState, the shared state that the windows and commands work on. It can reset the
 * registration, recalculate results from a snapshot of the current inputs, and load the default
 * norm and the settings. It also creates the survey project, activity table and mail settings on
 * first use and keeps them, and it opens the database and its food tables. openTables must succeed
 * before anything that reads the tables.
 */
#include "core/AppState.h"

#include "core/catalogue/TableSchema.h"
#include "core/norms/NormActivation.h"
#include "core/norms/NormTable.h"

#include <QDir>

namespace vexamat {

// Puts the cursor on day 0, meal 0, row 1, column 0. The meal name follows WholeDayMode, so
// settings should be applied first.
void AppState::NewRegistration() {
    RegistrationTitle.clear();
    CurrentDay = 0;
    CurrentMeal = 0;
    CurrentRow = 1;
    CurrentCol = 0;
    CurrentMealName = settings.WholeDayMode ? QStringLiteral("Hela dagen") : MealName(0);
    registration.clear();
    GlucoseStore.clear();
    InsulinStore.clear();
}

// Copies only the fields the engine reads, so a recalculation sees the values as they are at call
// time.
CalculationInputs AppState::calculationInputs() const {
    CalculationInputs in;
    in.CurrentDay = CurrentDay;
    in.ActiveNeed = norm.ActiveNeed;
    in.AlcoholFactor = AlcoholFactor;
    in.SelectedNutrient = selection.SelectedNutrient;
    in.TimeChartNutrient = TimeChartNutrient;
    return in;
}

void AppState::recalculate() {
    CalculationEngine::Recalculate(registration, calculationInputs(), *results);
}

// Does nothing, silently, when the database is closed or the Normer table cannot be opened.
void AppState::loadDefaultNorm() {
    if (!database.isOpen())
        return;
    FoodTable normer(database, TableSchema::Normer);
    QString error;
    if (!normer.open(&error))
        return;
    bool found = false;
    if (const std::optional<NormRow> row =
            NormTable::defaultRow(normer, NormTable::kDefaultNr, &found))
        NormActivation::loadDefault(norm, *row, found);
}

void AppState::readSettings() {
    settingsTexts = SettingsFile::defaults();
    settings.WholeDayMode = false;
    SettingsTexts read;
    // The texts start from the defaults and WholeDayMode is cleared. The read texts are applied to
    // settings and norm only when the file was read, so a failed read leaves the defaults
    // unapplied.
    if (SettingsFile::read(dataPath(SettingsFile::kFileName), &read)) {
        settingsTexts = read;
        SettingsFile::apply(settingsTexts, settings, norm);
    }
}

void AppState::showNormEnergyShares() {
    const auto& s = norm.NormEnergyShare;
    // Rows: protein, fat, carbohydrate, monounsaturated, polyunsaturated, saturated.
    const float values[6] = {s[0], s[1], s[2], s[4], s[5], s[3]};
    for (int i = 0; i < 6; ++i)
        settingsTexts.energyPercent[std::size_t(i)] =
            QString::number(static_cast<double>(values[i]), 'f', i < 3 ? 0 : 1);
}

// The draft becomes the selection and the count is updated even when saving fails. The return
// value tells only whether the save worked.
bool AppState::keepSelection(const QString& path) {
    selection = selectionDraft;
    const bool saved = selection.save(path);
    results->SelectedCount = selection.count();
    return saved;
}

void AppState::loadSelection(const QString& path) {
    // The draft is copied from what was loaded, so editing starts from the saved selection.
    selection.load(path);
    selectionDraft = selection;
    results->SelectedCount = selection.count();
}

SurveyProject& AppState::survey() {
    // Created once, with the nutrients of the selection at that moment. Later selection changes
    // are not applied here.
    if (!m_survey) {
        m_survey = std::make_unique<SurveyProject>();
        m_survey->setNutrients(selection, names);
    }
    return *m_survey;
}

const ActivityTable::ReadResult& AppState::activityTable() {
    // Read once and kept, including a failed result, until setActivityRows replaces it.
    if (!m_activityTable)
        m_activityTable = ActivityTable::read(dataPath(ActivityTable::kFileName));
    return *m_activityTable;
}

void AppState::setActivityRows(const QList<Activity>& rows) {
    // Makes sure the optional holds a result before it is overwritten as a successful read with no
    // messages.
    activityTable();
    m_activityTable->ok = true;
    m_activityTable->rows = rows;
    m_activityTable->error.clear();
    m_activityTable->warnings.clear();
}

MailSettings& AppState::mailSettings() {
    if (!m_mailSettings)
        m_mailSettings = MailSettings::read(DataDir);
    return *m_mailSettings;
}

QString AppState::dataPath(const QString& fileName) const {
    return QDir(DataDir).filePath(fileName);
}

QString AppState::tableProblem() const {
    // Gives the first non-empty problem, in this table order, or an empty string when no table has
    // one.
    for (const FoodTable* table : {&livtab100, &livtab2005, &fabrikant, &egna, &dabas}) {
        if (!table->problem().isEmpty())
            return table->problem();
    }
    return {};
}

bool AppState::openTables(QString* error, VexamatDatabase::Check check) {
    // An open database is reused. The && chain stops at the first table that fails, leaving its
    // reason in error, and the later tables stay unopened.
    if (!database.isOpen() && !database.open(dataPath(VexamatDatabase::kFileName), error, check))
        return false;
    const auto openOne = [&](FoodTable& table, const QString& name) {
        table = FoodTable(database, name);
        return table.open(error);
    };
    return openOne(livtab100, TableSchema::Livtab100) &&
           openOne(fabrikant, TableSchema::Fabrikant) && openOne(egna, TableSchema::Egna) &&
           openOne(dabas, TableSchema::Dabas) && openOne(livtab2005, TableSchema::Livtab2005);
}

} // namespace vexamat
