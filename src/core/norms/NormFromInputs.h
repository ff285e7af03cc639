#pragma once

#include "core/norms/EnergyExpenditure.h"
#include "core/norms/KetogenicPlan.h"

#include <optional>

namespace vexamat {

struct AppState;

// What the activity and ketogenic windows make of their inputs, done on the program-wide
// state: a registration opened without the window gives the same norm as the window does.
class NormFromInputs {
public:
    // Computes the day's energy use from the activity inputs and makes it the active norm
    // (the age group's standard items from the norm table when it can be read). Does not mark
    // the registration changed.
    static ActivityResult activateActivities(AppState& state);
    // The ketogenic plan of the inputs, with its proposed day norm put into the inputs; the
    // standard items come from the age group's row. nullopt, the inputs unchanged, while a
    // cell is empty or unusable.
    static std::optional<KetogenicResult> proposeKetogenic(AppState& state);
    // Makes the inputs' day norm active, shares the day equally between the meals (in the
    // settings' texts too, so that "Verkställ" keeps them) and names the registration after
    // the norm. Does not mark the registration changed.
    static void activateKetogenic(AppState& state, const KetogenicResult& result);
};

} // namespace vexamat
