#pragma once

namespace vexamat {

// Every window but the main window, by what it shows. A window is made the first time it
// is asked for and then lives for the run.
enum class WindowId {
    Instructions,
    NutrientFigures,
    NutrientsPerKg,
    MealPer100g,
    NutrientSources,
    FatComposition,
    FoodEnergyPie,
    FoodGroups,
    Salt,
    TopList,
    FoodComparison,
    NutrientChoice,
    AgencyTable,
    ManufacturerTable,
    OwnFoodsTable,
    DabasTable,
    DayTimeline,
    Glucose,
    Insulin,
    CarbFactor,
    CarbCounting,
    DayColours,
    Note,
    AdviceTexts,
    Mail,
    MailServer,
    NormTable,
    PersonalNorm,
    OwnEnergyNorm,
    HarrisBenedict,
    Activities,
    ActivityTable,
    PerKgNorm,
    Ketogenic,
    Settings,
    Recipe,
    OwnRecipes,
    GeneralRecipes,
    Report,
    StatisticsExport,
    FoodNeedsExport,
    Survey,
    SurveySummary,
};

inline constexpr int kWindowIdCount = int(WindowId::SurveySummary) + 1;

} // namespace vexamat
