#pragma once

#include "core/catalogue/Nutrients.h"

#include <QDateTime>
#include <QString>

#include <bitset>

namespace vexamat {

// One registration of a folder at a glance: who (the file name), when it was saved, against
// which norm, how many days hold food, and the period's average per registered day of every
// nutrient with its share of the file's own norm. Small on purpose: a folder of a thousand
// registrations keeps one of these per file and nothing else of them.
struct OverviewEntry {
    enum class Status {
        Ok,        // read
        OldLayout, // read, in the oldest file layout
        Failed,    // could not be read: problem says why, the figures are empty
    };
    // How a nutrient's share of the norm is shown: below kLowPercent or above kHighPercent
    // of the need is marked.
    enum class Level {
        Normal,
        Low,
        High,
        NoNeed,   // the norm gives no need for the nutrient
        NoIntake, // the file has no day with food
    };
    static constexpr int kLowPercent = 67;
    static constexpr int kHighPercent = 150;

    QString path;       // the ".vexa" file, absolute
    QString client;     // the file name without ".vexa"
    QDateTime modified; // the newest change of the file and its ".norm" when it was read
    Status status = Status::Failed;
    QString problem; // why the file could not be read, in Swedish
    QString note;    // a remark on a file that was read: foods no table has, what did not fit

    QString date;      // the date line of the file
    QString normLabel; // the norm's label (its name when it has no label)
    QString normKind;
    int daysWithFood = 0; // days with intake, which the period average is divided by
    // Food rows lacking a value of a selected nutrient, counting a food the file names but
    // no table has.
    int missingRows = 0;
    NutrientValues average{}; // per registered day, by slot
    NutrientValues percent{}; // of the norm's need, by slot
    std::bitset<kNutrientCount> hasNeed;

    bool isRead() const { return status != Status::Failed; }
    float energyKcal() const { return average[nutrientSlot(nutrient::Kcal)]; }
    float energyPercent() const { return percent[nutrientSlot(nutrient::Kcal)]; }
    // The level of a nutrient by the whole percentage that is shown.
    Level level(int nutrientNo) const;
};

} // namespace vexamat
