/*
 * Turns the norm windows' inputs, kept in the program-wide state, into the active norm without any
 * window being open. activateActivities computes energy use and activates it in one step. The
 * ketogenic path takes two calls: proposeKetogenic writes a day norm into the inputs, and
 * activateKetogenic activates whatever day norm the inputs hold at that moment. Both paths read
 * the norm table through normTable.
 */
#include "core/norms/NormFromInputs.h"

#include "core/AppState.h"
#include "core/catalogue/FoodTable.h"
#include "core/catalogue/TableSchema.h"

namespace vexamat {

namespace {

// The norm table, or a closed one: without it the energy items still follow the inputs.
FoodTable normTable(const AppState& state) {
    FoodTable normer(state.database, TableSchema::Normer);
    QString error;
    // The open error is discarded, and the table is returned whether it opened or not.
    normer.open(&error);
    return normer;
}

} // namespace

ActivityResult NormFromInputs::activateActivities(AppState& state) {
    NormInputs& inputs = state.normInputs;
    const ActivityResult result = EnergyExpenditure::compute(inputs.activities, inputs.activityBmr);
    // The computed BMR is stored back so that the next computation starts from it.
    inputs.activityBmr = result.bmr;
    inputs.activitiesComputed = true;
    EnergyExpenditure::activate(state.norm, inputs.activities, result, normTable(state));
    return result;
}

std::optional<KetogenicResult> NormFromInputs::proposeKetogenic(AppState& state) {
    KetogenicInputs& inputs = state.normInputs.ketogenic;
    const std::optional<KetogenicResult> result = KetogenicPlan::compute(inputs);
    if (!result)
        return std::nullopt;
    // The first cell is read as the age that picks the norm table's row; sex 1 is passed as true.
    const int age = EnergyExpenditure::roundedAge(inputs.cells[0]);
    inputs.dayNorm = KetogenicPlan::shown(
        KetogenicPlan::proposal(*result,
                                KetogenicPlan::normRow(normTable(state), age, inputs.sex == 1),
                                state.norm.StandardNeed),
        state.names);
    return result;
}

void NormFromInputs::activateKetogenic(AppState& state, const KetogenicResult& result) {
    const KetogenicInputs& inputs = state.normInputs.ketogenic;
    const QString label = KetogenicPlan::label(inputs, result);
    KetogenicPlan::activate(state.norm, state.settings, inputs.dayNorm, label, result.meals);
    state.RegistrationTitle = label;
    // Every recalculation takes the meal shares from the settings' texts, so all nine are
    // written, not only the first five.
    SettingsTexts& texts = state.settingsTexts;
    // Each share is stored as a fraction and written as a whole percentage, for example 0.333
    // becomes "33".
    for (std::size_t i = 0; i < texts.mealPercent.size(); ++i)
        texts.mealPercent[i] = QString::number(double(state.settings.MealShare[i]) * 100, 'f', 0);
    // The signal is sent only after the norm, title and texts are all updated, so listeners see
    // them together.
    Q_EMIT state.events.settingsChanged();
}

} // namespace vexamat
