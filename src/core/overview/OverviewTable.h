#pragma once

#include "core/overview/OverviewEntry.h"

#include <QList>
#include <QString>

#include <optional>

namespace vexamat {

class NutrientNames;
class NutrientSelection;

// The overview as a table, as the window and every exported file show it: the columns for a
// nutrient selection, and each cell's text, number and level. Energy has columns of its own,
// so neither kJ nor kcal is repeated among the nutrients.
class OverviewTable {
public:
    enum class Field {
        Client,
        Date,
        Norm,
        Days,
        EnergyKcal,
        EnergyPercent,
        NutrientPercent,
        MissingRows,
        Note, // why a file could not be read, or a remark on one that was
    };
    struct Column {
        Field field = Field::Client;
        int nutrientNo = 0; // for NutrientPercent (and kcal for the energy columns)
        QString title;
    };

    static inline const QString kTitle = QStringLiteral("Klientöversikt");
    static inline const QString kMissingValuesTitle = QStringLiteral("Saknade värden");

    OverviewTable() = default;
    OverviewTable(const NutrientSelection& selection, const NutrientNames& names);

    const QList<Column>& columns() const { return m_columns; }
    int columnCount() const { return int(m_columns.size()); }
    QList<int> nutrientNumbers() const;

    // The text of a cell as the window shows it: whole numbers, "-" where the norm gives no
    // need, nothing where the file has no day with food or could not be read.
    static QString text(const OverviewEntry& entry, const Column& column);
    // The value of a number cell, unrounded; nullopt for text cells and empty ones.
    static std::optional<double> number(const OverviewEntry& entry, const Column& column);
    // Decimals a number cell is written with in a file for other programs.
    static int decimals(const Column& column);
    static bool isNumber(const Column& column);
    // The level of a share-of-norm cell; Normal for every other cell.
    static OverviewEntry::Level level(const OverviewEntry& entry, const Column& column);
    // The background that marks a level ("#rrggbb"), empty for an unmarked one.
    static QString levelColour(OverviewEntry::Level level);
    // What a marked level means, for a legend or a tooltip; empty for an unmarked one.
    static QString levelText(OverviewEntry::Level level);

private:
    QList<Column> m_columns;
};

} // namespace vexamat
