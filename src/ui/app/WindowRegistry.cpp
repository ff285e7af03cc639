/*
 * Maps each WindowId to a factory and a refresh position through the table kEntries, and lets
 * WindowRegistry build windows from it only when first asked. window() finds the row for an id and
 * calls its factory with the shared state, main-window updates and dialogs. It stores the result
 * in the slot indexed by the id, appends the id to m_order and then calls the Made callback.
 * existing() only reads the slot. The destructor walks m_order backwards, and refreshOrder reads
 * only the table, so it needs no instance.
 */
#include "ui/app/WindowRegistry.h"

#include "ui/analysis/FatCompositionWindow.h"
#include "ui/analysis/FoodComparisonWindow.h"
#include "ui/analysis/FoodEnergyPieWindow.h"
#include "ui/analysis/FoodGroupsWindow.h"
#include "ui/analysis/MealPer100gWindow.h"
#include "ui/analysis/NutrientChoiceWindow.h"
#include "ui/analysis/NutrientFiguresWindow.h"
#include "ui/analysis/NutrientSourcesWindow.h"
#include "ui/analysis/NutrientsPerKgWindow.h"
#include "ui/analysis/SaltWindow.h"
#include "ui/analysis/TopListWindow.h"
#include "ui/app/InstructionsWindow.h"
#include "ui/catalogue/AgencyTableWindow.h"
#include "ui/catalogue/DabasTableWindow.h"
#include "ui/catalogue/ManufacturerTableWindow.h"
#include "ui/catalogue/OwnFoodsTableWindow.h"
#include "ui/diabetes/CarbCountingWindow.h"
#include "ui/diabetes/CarbFactorWindow.h"
#include "ui/diabetes/DayColoursWindow.h"
#include "ui/diabetes/DayTimelineWindow.h"
#include "ui/diabetes/GlucoseWindow.h"
#include "ui/diabetes/InsulinWindow.h"
#include "ui/files/AdviceTextsWindow.h"
#include "ui/files/NoteWindow.h"
#include "ui/mail/MailServerWindow.h"
#include "ui/mail/MailWindow.h"
#include "ui/norms/ActivitiesWindow.h"
#include "ui/norms/ActivityTableWindow.h"
#include "ui/norms/HarrisBenedictWindow.h"
#include "ui/norms/KetogenicWindow.h"
#include "ui/norms/NormTableWindow.h"
#include "ui/norms/OwnEnergyNormWindow.h"
#include "ui/norms/PerKgNormWindow.h"
#include "ui/norms/PersonalNormWindow.h"
#include "ui/norms/SettingsWindow.h"
#include "ui/recipes/GeneralRecipesWindow.h"
#include "ui/recipes/OwnRecipesWindow.h"
#include "ui/recipes/RecipeWindow.h"
#include "ui/reports/FoodNeedsExportWindow.h"
#include "ui/reports/ReportWindow.h"
#include "ui/reports/StatisticsExportWindow.h"
#include "ui/reports/SurveySummaryWindow.h"
#include "ui/reports/SurveyWindow.h"

#include <algorithm>

namespace vexamat {

namespace {

using Maker = std::unique_ptr<QWidget> (*)(AppState&, MainWindowUpdates&, Dialogs&);

// One factory per window class; taking its address for a given W yields a plain function pointer
// that fits Maker, so the table can hold it in a constexpr array.
template <typename W>
std::unique_ptr<QWidget> make(AppState& state, MainWindowUpdates& mainWindow, Dialogs& dialogs) {
    return std::make_unique<W>(state, mainWindow, dialogs);
}

// One table row: the id it answers for, the function that builds that window, and that window's
// refresh position.
struct Entry {
    WindowId id;
    Maker make;
    int refreshOrder; // -1: shows no results
};

// Each window with its class and its place in the refresh order after every change (a
// later view may read what an earlier one shows).
template <typename W> constexpr Entry entry(int refreshOrder = -1) {
    return {W::kId, &make<W>, refreshOrder};
}

// The refresh order comes from the numbers, not from the place in this list: NutrientSourcesWindow
// (15) is listed before FatCompositionWindow (7). The positions used are 1 to 15 without 4, which
// the header gives, together with 0, to the main window's charts and meal grid.
constexpr Entry kEntries[] = {
    entry<InstructionsWindow>(),
    entry<NutrientFiguresWindow>(1),
    entry<NutrientsPerKgWindow>(2),
    entry<MealPer100gWindow>(3),
    entry<NutrientSourcesWindow>(15),
    entry<FatCompositionWindow>(7),
    entry<FoodEnergyPieWindow>(5),
    entry<FoodGroupsWindow>(9),
    entry<SaltWindow>(10),
    entry<TopListWindow>(),
    entry<FoodComparisonWindow>(),
    entry<NutrientChoiceWindow>(),
    entry<AgencyTableWindow>(),
    entry<ManufacturerTableWindow>(),
    entry<OwnFoodsTableWindow>(),
    entry<DabasTableWindow>(),
    entry<DayTimelineWindow>(8),
    entry<GlucoseWindow>(12),
    entry<InsulinWindow>(11),
    entry<CarbFactorWindow>(14),
    entry<CarbCountingWindow>(13),
    entry<DayColoursWindow>(),
    entry<NoteWindow>(),
    entry<AdviceTextsWindow>(),
    entry<MailWindow>(),
    entry<MailServerWindow>(),
    entry<NormTableWindow>(),
    entry<PersonalNormWindow>(),
    entry<OwnEnergyNormWindow>(),
    entry<HarrisBenedictWindow>(),
    entry<ActivitiesWindow>(6),
    entry<ActivityTableWindow>(),
    entry<PerKgNormWindow>(),
    entry<KetogenicWindow>(),
    entry<SettingsWindow>(),
    entry<RecipeWindow>(),
    entry<OwnRecipesWindow>(),
    entry<GeneralRecipesWindow>(),
    entry<ReportWindow>(),
    entry<StatisticsExportWindow>(),
    entry<FoodNeedsExportWindow>(),
    entry<SurveyWindow>(),
    entry<SurveySummaryWindow>(),
};
// Compares only the number of rows with kWindowIdCount, so adding a WindowId without a row here,
// or a row without an id, stops the build.
static_assert(std::size(kEntries) == kWindowIdCount, "every window has its entry");

// Linear search by id. The result is dereferenced without a check against the end, so every id
// must have a row.
const Entry& entryOf(WindowId id) {
    return *std::find_if(std::begin(kEntries), std::end(kEntries),
                         [id](const Entry& e) { return e.id == id; });
}

} // namespace

// Made may be empty; window() checks it before calling.
WindowRegistry::WindowRegistry(AppState& state, MainWindowUpdates& mainWindow, Dialogs& dialogs,
                               Made made)
    : m_state(state), m_mainWindow(mainWindow), m_dialogs(dialogs), m_made(std::move(made)) {}

WindowRegistry::~WindowRegistry() {
    // A window may refer to one made before it.
    while (!m_order.empty()) {
        // Resetting the slot keeps the array indexed by id. For example, with m_order [Salt,
        // Glucose], the glucose window is destroyed first, then the salt window.
        m_windows[std::size_t(m_order.back())].reset();
        m_order.pop_back();
    }
}

QWidget* WindowRegistry::window(WindowId id) {
    std::unique_ptr<QWidget>& slot = m_windows[std::size_t(id)];
    // Only the first request builds, so each id enters m_order once. Made runs after the slot is
    // filled, so the new window can already be reached through existing() inside the callback.
    if (!slot) {
        slot = entryOf(id).make(m_state, m_mainWindow, m_dialogs);
        m_order.push_back(id);
        if (m_made)
            m_made(id, slot.get());
    }
    return slot.get();
}

// Never builds a window; a slot stays null until window() is first called for that id.
QWidget* WindowRegistry::existing(WindowId id) const {
    return m_windows[std::size_t(id)].get();
}

// Static because it reads only the table, so it works for windows never made.
int WindowRegistry::refreshOrder(WindowId id) {
    return entryOf(id).refreshOrder;
}

} // namespace vexamat
