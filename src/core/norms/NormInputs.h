#pragma once

#include "core/files/KgNormFile.h"
#include "core/files/OwnNormFile.h"
#include "core/norms/EnergyExpenditure.h"
#include "core/norms/HarrisInputs.h"
#include "core/norms/KetogenicPlan.h"
#include "core/norms/PersonInputs.h"

#include <QString>

namespace vexamat {

// The inputs of the norm windows that a registration keeps beside it in a side file, as the
// windows show them. They live in the program-wide state, not in the windows, so that a
// registration is saved and opened alike whether a window was ever opened or not.
struct NormInputs {
    PersonInputs person; // ".pers"
    // ".enorm": the inputs and the day norm's cells, empty until a norm is proposed.
    OwnNormFile::Contents ownNorm;
    HarrisInputs harris; // ".harris"
    // ".akt": one row per grid row, free rows empty.
    ActivityInputs activities = [] {
        ActivityInputs in;
        while (in.rows.size() < EnergyExpenditure::kGridRows)
            in.rows << ActivityRow{};
        return in;
    }();
    // The BMR of the last computation of the activities, kept while the age is outside the
    // table, and whether they were computed at all: until then the window shows the figures
    // it starts with.
    float activityBmr = EnergyExpenditure::kStartBmr;
    bool activitiesComputed = false;
    KgNormInputs kgNorm; // ".kropp"
    // The per-kg norm the day norm was made from; not kept in the side file.
    QString kgNormName;
    KetogenicInputs ketogenic; // ".ketogen"
};

} // namespace vexamat
