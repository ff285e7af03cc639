/*
 * Defines the overview's columns and how each cell is derived from an OverviewEntry. The
 * constructor fixes client, date, norm, days and the two energy columns first. It then adds one
 * share column per selected nutrient other than kJ and kcal, in nutrient-number order, and ends
 * with the missing-values and note columns. The static helpers form a chain: text falls back to
 * number, number checks level for share columns, and level defers to the entry. Display, sorting
 * and export therefore agree on which cells are empty.
 */
#include "core/overview/OverviewTable.h"

#include "core/analysis/NutrientSelection.h"
#include "core/catalogue/NutrientNames.h"

#include <cmath>

namespace vexamat {

namespace {

// Both share kinds read percent and level by the column's nutrient number; the energy share uses
// kcal's.
bool isShare(OverviewTable::Field field) {
    return field == OverviewTable::Field::EnergyPercent ||
           field == OverviewTable::Field::NutrientPercent;
}

QString whole(double value) {
    // Display text is rounded to a whole number, so 87.6 shows as 88. Sorting uses the unrounded
    // value, and the export its own decimals.
    return QString::number(std::round(value), 'f', 0);
}

} // namespace

OverviewTable::OverviewTable(const NutrientSelection& selection, const NutrientNames& names) {
    m_columns = {
        {Field::Client, 0, QStringLiteral("Klient")},
        {Field::Date, 0, QStringLiteral("Datum")},
        {Field::Norm, 0, QStringLiteral("Norm")},
        {Field::Days, 0, QStringLiteral("Dagar med mat")},
        {Field::EnergyKcal, nutrient::Kcal, QStringLiteral("Energi (kcal/dag)")},
        {Field::EnergyPercent, nutrient::Kcal, QStringLiteral("Energi (% av norm)")},
    };
    for (int no = kFirstNutrientNo; no <= kLastNutrientNo; ++no) {
        // kJ and kcal already have their energy columns, so they are skipped even when selected.
        if (no == nutrient::Kj || no == nutrient::Kcal || !selection.isSelected(no))
            continue;
        QString name = names.NutrientName[std::size_t(no)].trimmed();
        // A nutrient with no name still gets a distinct title built from its number.
        if (name.isEmpty())
            name = QStringLiteral("Näringsämne %1").arg(no);
        m_columns.append({Field::NutrientPercent, no, name + QStringLiteral(" (% av norm)")});
    }
    m_columns.append({Field::MissingRows, 0, kMissingValuesTitle});
    m_columns.append({Field::Note, 0, QStringLiteral("Anmärkning")});
}

QList<int> OverviewTable::nutrientNumbers() const {
    QList<int> numbers;
    for (const Column& c : m_columns) {
        if (c.field == Field::NutrientPercent)
            numbers << c.nutrientNo;
    }
    return numbers;
}

bool OverviewTable::isNumber(const Column& column) {
    switch (column.field) {
    case Field::Days:
    case Field::EnergyKcal:
    case Field::EnergyPercent:
    case Field::NutrientPercent:
    case Field::MissingRows:
        return true;
    case Field::Client:
    case Field::Date:
    case Field::Norm:
    case Field::Note:
        break;
    }
    return false;
}

int OverviewTable::decimals(const Column& column) {
    return isShare(column.field) ? 1 : 0;
}

std::optional<double> OverviewTable::number(const OverviewEntry& entry, const Column& column) {
    // An entry that was not read has no numbers, so every number cell of a failed file is empty.
    if (!entry.isRead() || !isNumber(column))
        return std::nullopt;
    switch (column.field) {
    case Field::Days:
        return entry.daysWithFood;
    case Field::MissingRows:
        return entry.missingRows;
    case Field::EnergyKcal:
        // A file with no day with food gets an empty energy cell instead of a number.
        if (entry.daysWithFood < 1)
            return std::nullopt;
        return double(entry.energyKcal());
    case Field::EnergyPercent:
    case Field::NutrientPercent: {
        const OverviewEntry::Level l = level(entry, column);
        // A share exists only where there is intake and a need. A nutrient the norm gives no need
        // for yields no number, which text then shows as "-".
        if (l == OverviewEntry::Level::NoIntake || l == OverviewEntry::Level::NoNeed)
            return std::nullopt;
        return double(entry.percent[std::size_t(nutrientSlot(column.nutrientNo))]);
    }
    case Field::Client:
    case Field::Date:
    case Field::Norm:
    case Field::Note:
        break;
    }
    return std::nullopt;
}

QString OverviewTable::text(const OverviewEntry& entry, const Column& column) {
    switch (column.field) {
    case Field::Client:
        return entry.client;
    case Field::Date:
        return entry.date;
    case Field::Norm:
        return entry.normLabel;
    case Field::Note:
        return entry.isRead() ? entry.note : entry.problem;
    case Field::Days:
    case Field::EnergyKcal:
    case Field::EnergyPercent:
    case Field::NutrientPercent:
    case Field::MissingRows:
        break;
    }
    // NoNeed is tested before number, which also gives nothing for it. "-" thus marks no need,
    // while no intake stays blank.
    if (isShare(column.field) && level(entry, column) == OverviewEntry::Level::NoNeed)
        return QStringLiteral("-");
    const std::optional<double> value = number(entry, column);
    return value ? whole(*value) : QString();
}

OverviewEntry::Level OverviewTable::level(const OverviewEntry& entry, const Column& column) {
    // Non-share columns are never marked with a level.
    if (!isShare(column.field))
        return OverviewEntry::Level::Normal;
    return entry.level(column.nutrientNo);
}

// Only Low and High get a background; every other level gives an empty colour.
QString OverviewTable::levelColour(OverviewEntry::Level level) {
    switch (level) {
    case OverviewEntry::Level::Low:
        return QStringLiteral("#fce4a8");
    case OverviewEntry::Level::High:
        return QStringLiteral("#f6b8b8");
    case OverviewEntry::Level::Normal:
    case OverviewEntry::Level::NoNeed:
    case OverviewEntry::Level::NoIntake:
        break;
    }
    return {};
}

QString OverviewTable::levelText(OverviewEntry::Level level) {
    switch (level) {
    case OverviewEntry::Level::Low:
        // The thresholds in the text come from OverviewEntry's constants, so the tooltips follow
        // any change to them.
        return QStringLiteral("Under %1 % av normen").arg(OverviewEntry::kLowPercent);
    case OverviewEntry::Level::High:
        return QStringLiteral("Över %1 % av normen").arg(OverviewEntry::kHighPercent);
    case OverviewEntry::Level::NoNeed:
        return QStringLiteral("Normen anger inget behov");
    case OverviewEntry::Level::Normal:
    case OverviewEntry::Level::NoIntake:
        break;
    }
    return {};
}

} // namespace vexamat
