/*
 * Turns the overview entries into JSON. document wraps one entry object per registration with
 * counts of all files and of failed files. entry writes status and problem for a failed file, or
 * the figures for a read file. clean trims float noise from the figures, and statusName and
 * levelName give the enums fixed lower-case names.
 */
#include "core/overview/OverviewJson.h"

#include "core/overview/OverviewTable.h"

#include <QJsonArray>

namespace vexamat {

double OverviewJson::clean(float value) {
    // A float widened to double carries extra digits (0.1f becomes 0.10000000149011612); printing
    // with seven significant digits and parsing back gives 0.1.
    return QString::number(double(value), 'g', 7).toDouble();
}

QString OverviewJson::statusName(OverviewEntry::Status status) {
    switch (status) {
    case OverviewEntry::Status::Ok:
        return QStringLiteral("ok");
    case OverviewEntry::Status::OldLayout:
        return QStringLiteral("old_layout");
    case OverviewEntry::Status::Failed:
        // Failed leaves the switch and shares the final return.
        break;
    }
    return QStringLiteral("failed");
}

QString OverviewJson::levelName(OverviewEntry::Level level) {
    switch (level) {
    case OverviewEntry::Level::Low:
        return QStringLiteral("low");
    case OverviewEntry::Level::High:
        return QStringLiteral("high");
    case OverviewEntry::Level::NoNeed:
        return QStringLiteral("no_need");
    case OverviewEntry::Level::NoIntake:
        return QStringLiteral("no_intake");
    case OverviewEntry::Level::Normal:
        // Normal leaves the switch and shares the final return.
        break;
    }
    return QStringLiteral("normal");
}

QJsonObject OverviewJson::entry(const OverviewEntry& e, const OverviewTable& table) {
    QJsonObject o{
        {QStringLiteral("file"), e.path},
        {QStringLiteral("client"), e.client},
        {QStringLiteral("status"), statusName(e.status)},
    };
    // A failed file gets only file, client, status and problem; its figures are empty.
    if (!e.isRead()) {
        o.insert(QStringLiteral("problem"), e.problem);
        return o;
    }
    if (!e.note.isEmpty())
        o.insert(QStringLiteral("note"), e.note);
    o.insert(QStringLiteral("date"), e.date);
    o.insert(QStringLiteral("norm"), QJsonObject{{QStringLiteral("label"), e.normLabel},
                                                 {QStringLiteral("kind"), e.normKind}});
    o.insert(QStringLiteral("days_with_food"), e.daysWithFood);
    o.insert(QStringLiteral("energy_kcal"), clean(e.energyKcal()));
    o.insert(QStringLiteral("energy_percent"), clean(e.energyPercent()));
    o.insert(QStringLiteral("missing_rows"), e.missingRows);
    QList<int> numbers = table.nutrientNumbers();
    // Kj comes first, then Kcal, then the table's nutrients. A number the table also lists yields
    // the same values under the same key, so it appears once.
    numbers.prepend(nutrient::Kcal);
    numbers.prepend(nutrient::Kj);
    QJsonObject nutrients;
    for (int no : std::as_const(numbers)) {
        const std::size_t slot = std::size_t(nutrientSlot(no));
        // Keys are the nutrient numbers as text, for example "1".
        nutrients.insert(QString::number(no),
                         QJsonObject{{QStringLiteral("average"), clean(e.average[slot])},
                                     {QStringLiteral("percent"), clean(e.percent[slot])},
                                     {QStringLiteral("level"), levelName(e.level(no))}});
    }
    o.insert(QStringLiteral("nutrients"), nutrients);
    return o;
}

QJsonObject OverviewJson::document(const OverviewTable& table,
                                   const std::vector<OverviewEntry>& entries) {
    QJsonArray list;
    int failed = 0;
    for (const OverviewEntry& e : entries) {
        list.append(entry(e, table));
        if (!e.isRead())
            ++failed;
    }
    // The files count includes the failed ones, which are also counted separately.
    return QJsonObject{{QStringLiteral("files"), int(entries.size())},
                       {QStringLiteral("failed"), failed},
                       {QStringLiteral("entries"), list}};
}

} // namespace vexamat
