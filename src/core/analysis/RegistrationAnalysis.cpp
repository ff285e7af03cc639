/*
 * Turns the engine's results for a registration into a JSON object or into Swedish text lines.
 * Both toJson and toText call AppState::recalculate first and then read state.results. Both skip
 * every day and every meal that holds no food, using dayHasFood and mealHasFood. Nutrient values
 * are keyed or labelled by NutrientNo, mapped from the engine's slots with nutrientNoOfSlot.
 * Single-precision values pass through clean or number so that float noise and non-finite values
 * never reach the output.
 */
#include "core/analysis/RegistrationAnalysis.h"

#include "core/AppState.h"
#include "core/analysis/FoodGroupGrams.h"

#include <QJsonArray>

#include <cmath>

namespace vexamat {

namespace {

// Single-precision values shown with the digits they hold, not float noise.
// Not finite (a norm need of almost 0) as 0: JSON has no such number and shows null.
double clean(float v) {
    if (!std::isfinite(v))
        return 0;
    // Printing with 7 significant digits and parsing back drops the float's binary tail: 0.1f,
    // held as 0.100000001490116…, comes out as 0.1.
    return QString::number(double(v), 'g', 7).toDouble();
}

// One key per slot, the NutrientNo as a decimal string (for example "15"), so JSON readers find a
// nutrient by its number and not by the engine's slot order.
QJsonObject perNutrient(const NutrientValues& values) {
    QJsonObject o;
    for (int s = 0; s < kNutrientCount; ++s)
        o.insert(QString::number(nutrientNoOfSlot(s)), clean(values[s]));
    return o;
}

// The same keys as the value overload, holding the counts as whole numbers, with no cleaning
// needed.
QJsonObject perNutrient(const NutrientCounts& counts) {
    QJsonObject o;
    for (int s = 0; s < kNutrientCount; ++s)
        o.insert(QString::number(nutrientNoOfSlot(s)), counts[s]);
    return o;
}

QJsonObject shares(const EnergyShares& e) {
    return QJsonObject{
        {QStringLiteral("protein"), clean(e.protein)},
        {QStringLiteral("fat"), clean(e.fat)},
        {QStringLiteral("carbohydrate"), clean(e.carbohydrate)},
        {QStringLiteral("alcohol"), clean(e.alcohol)},
        {QStringLiteral("sucrose"), clean(e.sucrose)},
        {QStringLiteral("saturated"), clean(e.saturated)},
        {QStringLiteral("monounsaturated"), clean(e.monounsaturated)},
        {QStringLiteral("polyunsaturated"), clean(e.polyunsaturated)},
        {QStringLiteral("omega3"), clean(e.omega3)},
        {QStringLiteral("omega6"), clean(e.omega6)},
    };
}

// Fixed decimals for the text report; a non-finite value prints as 0 with the same number of
// decimals, for example "0.0" with one decimal.
QString number(float v, int decimals) {
    return QString::number(std::isfinite(v) ? double(v) : 0.0, 'f', decimals);
}

// Falls back to "Näringsämne N" when the nutrient has no name. The unit is added in parentheses
// only when it is not empty.
QString nutrientLabel(const AppState& state, int no) {
    const QString name = state.names.NutrientName[no];
    const QString unit = state.names.NutrientUnit[no];
    if (name.isEmpty())
        return QStringLiteral("Näringsämne %1").arg(no);
    return unit.isEmpty() ? name : QStringLiteral("%1 (%2)").arg(name, unit);
}

void textBlock(QStringList& out, const AppState& state, const QString& indent,
               const NutrientValues& sum, const NutrientCounts& missing,
               const NutrientValues& percent, const EnergyShares& e) {
    // One line per nutrient: the number and label left-aligned in 40 characters (the negative
    // field width), the sum right-aligned in 12, and the percent with no decimals in 6. The
    // decimals come from the nutrient's settings, clamped to 0..3, so a bad setting cannot ask for
    // more.
    for (int s = 0; s < kNutrientCount; ++s) {
        const int no = nutrientNoOfSlot(s);
        const int decimals = qBound(0, state.names.NutrientDecimals[no], 3);
        QString line = indent + QStringLiteral("%1 %2").arg(no).arg(nutrientLabel(state, no), -40) +
                       QStringLiteral(" %1").arg(number(sum[s], decimals), 12) +
                       QStringLiteral(" %1 %").arg(number(percent[s], 0), 6);
        // The missing note is added only when at least one food lacks a value for this nutrient.
        if (missing[s] > 0)
            line += QStringLiteral("  saknas i %1 livsmedel").arg(missing[s]);
        out << line;
    }
    // Only four of the energy shares are shown here; the JSON output carries all ten.
    out << indent + QStringLiteral("Energifördelning: protein %1 %, fett %2 %, kolhydrater %3 %, "
                                   "alkohol %4 %")
                        .arg(number(e.protein, 1), number(e.fat, 1), number(e.carbohydrate, 1),
                             number(e.alcohol, 1));
}

} // namespace

bool RegistrationAnalysis::mealHasFood(const AppState& state, int day, int meal) {
    for (const MealRow& row : state.registration.meal(day, meal)) {
        // Empty rows and clock-time rows are skipped, so a meal holding only a clock time counts
        // as having no food.
        if (!row.isEmpty() && !row.isClockRow())
            return true;
    }
    return false;
}

bool RegistrationAnalysis::dayHasFood(const AppState& state, int day) {
    for (int m = 0; m < Registration::kMeals; ++m) {
        if (mealHasFood(state, day, m))
            return true;
    }
    return false;
}

QJsonObject RegistrationAnalysis::toJson(AppState& state) {
    // Must come first: every value read below comes from the results that this call refreshes.
    state.recalculate();
    const CalculationResults& r = *state.results;
    QJsonObject root;
    root.insert(QStringLiteral("days_with_intake"), r.DaysWithIntake);
    root.insert(QStringLiteral("norm"),
                QJsonObject{{QStringLiteral("kind"), state.norm.NormKind},
                            {QStringLiteral("label"), state.norm.NormLabel},
                            {QStringLiteral("need"), perNutrient(state.norm.ActiveNeed)}});
    root.insert(QStringLiteral("period"),
                QJsonObject{{QStringLiteral("average"), perNutrient(r.PeriodAverage)},
                            {QStringLiteral("missing"), perNutrient(r.PeriodMissing)},
                            {QStringLiteral("percent"), perNutrient(r.PeriodPercent)},
                            {QStringLiteral("energy_shares"), shares(r.PeriodEnergyShares)}});
    // As the "Livsmedelsgrupper" window counts them: by the catalogue's agency groups.
    const FoodGroupGrams::PerDay groupGrams =
        FoodGroupGrams::RefreshFoodGroups(state.registration, &state.catalogue.MainFoods);
    QJsonArray days;
    // Days are numbered from 1 in the output, while meals keep their 0-based index next to their
    // name.
    for (int d = 0; d < Registration::kDays; ++d) {
        if (!dayHasFood(state, d))
            continue;
        QJsonObject foodGroups;
        // Groups run 1..kGroups, but the grams array is indexed from 0, hence g - 1.
        for (int g = 1; g <= FoodGroupGrams::kGroups; ++g)
            foodGroups.insert(FoodGroupGrams::groupName(g),
                              clean(groupGrams[std::size_t(d)][std::size_t(g - 1)]));
        QJsonArray meals;
        for (int m = 0; m < Registration::kMeals; ++m) {
            if (!mealHasFood(state, d, m))
                continue;
            meals.append(QJsonObject{
                {QStringLiteral("meal"), m},
                {QStringLiteral("name"), MealName(m)},
                {QStringLiteral("sum"), perNutrient(r.MealSum[d][m])},
                {QStringLiteral("missing"), perNutrient(r.MealMissing[d][m])},
                {QStringLiteral("percent"), perNutrient(r.MealPercent[d][m])},
                {QStringLiteral("energy_shares"), shares(r.MealEnergyShares[d][m])},
            });
        }
        days.append(QJsonObject{
            {QStringLiteral("day"), d + 1},
            {QStringLiteral("sum"), perNutrient(r.DaySum[d])},
            {QStringLiteral("missing"), perNutrient(r.DayMissing[d])},
            {QStringLiteral("percent"), perNutrient(r.DayPercent[d])},
            {QStringLiteral("energy_shares"), shares(r.DayEnergyShares[d])},
            {QStringLiteral("food_groups"), foodGroups},
            {QStringLiteral("meals"), meals},
        });
    }
    root.insert(QStringLiteral("days"), days);
    return root;
}

// Same skip rules as toJson. The period block comes first, then each day with food, indented by
// two blanks, and its meals, indented by four.
QStringList RegistrationAnalysis::toText(AppState& state) {
    state.recalculate();
    const CalculationResults& r = *state.results;
    QStringList out;
    out << QStringLiteral("Norm: %1 (%2)").arg(state.norm.NormLabel, state.norm.NormKind)
        << QStringLiteral("Dagar med intag: %1").arg(r.DaysWithIntake) << QString()
        << QStringLiteral("Perioden, medelvärde per dag:");
    textBlock(out, state, QStringLiteral("  "), r.PeriodAverage, r.PeriodMissing, r.PeriodPercent,
              r.PeriodEnergyShares);
    for (int d = 0; d < Registration::kDays; ++d) {
        if (!dayHasFood(state, d))
            continue;
        out << QString() << QStringLiteral("Dag %1:").arg(d + 1);
        textBlock(out, state, QStringLiteral("  "), r.DaySum[d], r.DayMissing[d], r.DayPercent[d],
                  r.DayEnergyShares[d]);
        for (int m = 0; m < Registration::kMeals; ++m) {
            if (!mealHasFood(state, d, m))
                continue;
            out << QString() << QStringLiteral("  Dag %1, %2:").arg(d + 1).arg(MealName(m));
            textBlock(out, state, QStringLiteral("    "), r.MealSum[d][m], r.MealMissing[d][m],
                      r.MealPercent[d][m], r.MealEnergyShares[d][m]);
        }
    }
    return out;
}

} // namespace vexamat
