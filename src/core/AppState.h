#pragma once

#include "core/StateEvents.h"
#include "core/analysis/CalculationEngine.h"
#include "core/analysis/CalculationResults.h"
#include "core/analysis/FoodComparison.h"
#include "core/analysis/NutrientSelection.h"
#include "core/catalogue/FoodCatalogue.h"
#include "core/catalogue/FoodTable.h"
#include "core/catalogue/NutrientNames.h"
#include "core/catalogue/VexamatDatabase.h"
#include "core/diabetes/CarbohydrateSettings.h"
#include "core/diabetes/ReadingStore.h"
#include "core/files/NoteDocument.h"
#include "core/mail/MailSettings.h"
#include "core/norms/ActiveNorm.h"
#include "core/norms/ActivityTable.h"
#include "core/norms/MealSettings.h"
#include "core/norms/SettingsFile.h"
#include "core/recipes/RecipeDraft.h"
#include "core/registration/PickList.h"
#include "core/registration/Registration.h"
#include "core/registration/UndoHistory.h"
#include "core/reports/SurveyProject.h"

#include <QString>

#include <array>
#include <memory>
#include <optional>

namespace vexamat {

// The program-wide state that every window shows and changes: the registration and the
// current position in it, the catalogue, the nutrient names, the active norm, the settings,
// the note and what the other windows work on. One instance lives for the whole run; windows
// hold a reference to it and follow its changes through events.
struct AppState {
    // Tells the views what changed outside them.
    StateEvents events;

    // Registration and current position.
    Registration registration;
    int CurrentDay = 0;
    int CurrentMeal = 0;
    int CurrentRow = 1;
    int CurrentCol = 0;
    QString CurrentMealName = QStringLiteral("Frukost");
    QString RegistrationTitle; // shown in the main window's caption
    // Every edit of the registration, made through RegistrationSession.
    UndoHistory history;
    // A norm window made its norm active since the registration was last saved or opened;
    // the norm is saved with the registration but is not an undoable edit.
    bool NormChanged = false;
    // Whether the registration differs from what was last saved or opened.
    bool registrationChanged() const { return !history.isClean() || NormChanged; }
    // The note saved beside the registration.
    NoteDocument note;

    Registration::Meal CopiedMeal;
    bool MealCopied = false;

    // Food data.
    VexamatDatabase database;
    FoodTable livtab100;
    FoodTable livtab2005;
    FoodTable fabrikant;
    FoodTable egna;
    FoodTable dabas;
    // The first failed read of the food tables above (see FoodTable::problem).
    QString tableProblem() const;
    FoodCatalogue catalogue;
    NutrientNames names;

    // Norm and settings.
    ActiveNorm norm;
    MealSettings settings;
    // The settings window's cells as typed: the meal shares and the ideal energy shares.
    SettingsTexts settingsTexts = SettingsFile::defaults();
    // The norm table's default row as the active norm, when the table can be read.
    void loadDefaultNorm();
    // Reads vexamat.para into settingsTexts and takes its shares; the defaults without it.
    void readSettings();
    // The ideal energy shares of the active norm into settingsTexts, so that the next
    // "Verkställ" keeps them.
    void showNormEnergyShares();
    QString AdminPassword = QStringLiteral("KORPRAM");

    // Pick lists, favourites and recent foods.
    PickList Favourites;                   // favoriter.txt, written back on exit
    PickList RecentFoods;                  // senaste.txt, grows during the run
    std::array<PickList, 4> MealTypeFoods; // Frukost, Lunch, Middag and the snacks
    // Where a DABAS product's public article page lives.
    QString DabasHost = QStringLiteral("https://www.dabas.com");

    // Results of the calculation engine.
    std::unique_ptr<CalculationResults> results = std::make_unique<CalculationResults>();
    // The food search lists only the national food table's raw-material groups.
    bool SearchRawMaterialsOnly = false;
    int ViewMode = 0;                                       // 0 "Måltid", 1 "Dag", 2 "Dagar"
    int AlcoholFactor = CalculationInputs::kAlcoholCounted; // 0 when alcohol is not counted
    int TimeChartNutrient = 16;
    int DayColourMeal = 0; // the days view shows whole days (0) or meal k - 1 of each day (k)
    NutrientSelection selection;
    // The boxes ticked in the nutrient choice, kept into selection by its "OK".
    NutrientSelection selectionDraft;
    // Takes the ticked boxes as the selection and writes it to the file; false when the
    // file could not be written (the choice holds for this run).
    bool keepSelection(const QString& path);
    // Reads a selection file into the selection and the boxes (the defaults on failure).
    void loadSelection(const QString& path);
    QString selectionPath() const { return dataPath(QStringLiteral("nvval.txt")); }

    // The foods looked up per 100 g, side by side.
    FoodComparison foodComparison;
    // The recipe being written or last fetched.
    RecipeDraft recipe;
    // The diet survey project, made when first used.
    SurveyProject& survey();
    // aktiv.txt, read when first used; read.ok false with the reason when it could not be.
    const ActivityTable::ReadResult& activityTable();
    void setActivityRows(const QList<Activity>& rows);
    // The outgoing mail server, read from the data folder when first used.
    MailSettings& mailSettings();
    // The engine's inputs taken from this state.
    CalculationInputs calculationInputs() const;
    // Recomputes every result array from the registration and the active norm.
    void recalculate();

    // Glucose and insulin stores.
    ReadingStore GlucoseStore;
    ReadingStore InsulinStore;
    CarbohydrateSettings carbohydrate;

    // Start-up state and folders.
    QString DataDir;    // the data folder, the working folder of the run
    QString ProgramDir; // where favoriter.txt is written back
    QString InitDir = QStringLiteral(".");
    bool AddHintPending = true;
    bool StartingUp = true;

    // Empties the registration and the current position (after the save question).
    void NewRegistration();
    // Opens vexamat.db in DataDir and the five food tables. With the check in the background
    // the caller reads on and calls database.finishCheck before trusting what it read.
    bool openTables(QString* error,
                    VexamatDatabase::Check check = VexamatDatabase::Check::BeforeOpening);
    // The path of a file in the data folder.
    QString dataPath(const QString& fileName) const;

private:
    std::unique_ptr<SurveyProject> m_survey;
    std::optional<ActivityTable::ReadResult> m_activityTable;
    std::optional<MailSettings> m_mailSettings;
};

} // namespace vexamat
