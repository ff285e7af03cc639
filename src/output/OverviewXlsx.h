#pragma once

#include "core/overview/OverviewEntry.h"

#include <QByteArray>

#include <vector>

namespace vexamat {

class OverviewTable;

// The overview as an Excel workbook, written with the same library as the report's: one
// sheet "Klientöversikt" with the column titles in row 1 and one row per registration,
// figures as numbers (shares of the norm with one decimal) and shares below or above the
// limits marked by their background.
class OverviewXlsx {
public:
    static inline const QString kSheetName = QStringLiteral("Klientöversikt");

    // False when the workbook could not be made.
    static bool toBytes(const OverviewTable& table, const std::vector<OverviewEntry>& entries,
                        QByteArray* bytes);
};

} // namespace vexamat
