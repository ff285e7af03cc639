#pragma once

#include "core/overview/OverviewEntry.h"

#include <QJsonObject>

#include <vector>

namespace vexamat {

class OverviewTable;

// The overview for other programs: every entry with its figures unrounded, per nutrient of
// the table (and kJ and kcal) its average per registered day, its share of the norm and its
// level.
class OverviewJson {
public:
    static QJsonObject entry(const OverviewEntry& entry, const OverviewTable& table);
    // {"files": N, "failed": N, "entries": [...]}
    static QJsonObject document(const OverviewTable& table,
                                const std::vector<OverviewEntry>& entries);
    // "ok", "old_layout", "failed"
    static QString statusName(OverviewEntry::Status status);
    // "normal", "low", "high", "no_need", "no_intake"
    static QString levelName(OverviewEntry::Level level);
    // A single-precision value as the digits it holds, as the analysis gives them.
    static double clean(float value);
};

} // namespace vexamat
