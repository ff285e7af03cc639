/*
 * Builds a side-by-side comparison of two registrations that have already been read. The
 * constructor walks the nutrient numbers in ascending order and keeps only the selected ones. For
 * each, it copies both sides' average, share of norm and need flag into a Row, together with the
 * nutrient's name, unit and decimals. lines() renders the rows as fixed-width text under one
 * heading line per side, and toJson() renders the same rows as a JSON object. Both read only the
 * stored entries and rows. Every difference is B minus A.
 */
#include "core/overview/RegistrationComparison.h"

#include "core/analysis/NutrientSelection.h"
#include "core/catalogue/NutrientNames.h"
#include "core/overview/OverviewJson.h"

#include <QJsonArray>

#include <cmath>

namespace vexamat {

namespace {

// Decimals are clamped to 0–3, so a nutrient listed with 5 decimals prints 3. A tiny negative that
// rounds to zero, such as -0.0004 at 2 decimals giving "-0.00", loses its minus sign and prints
// "0.00".
QString amount(float value, int decimals) {
    QString text = QString::number(double(value), 'f', qBound(0, decimals, 3));
    if (text.startsWith(QLatin1Char('-')) && text.mid(1).toDouble() == 0.0)
        text.remove(0, 1);
    return text;
}

// Only positive values get a plus sign: 1.5 at 1 decimal gives "+1.5" and -1.5 stays "-1.5".
// Anything that prints as zero stays unsigned, so it shows "0.0" rather than "+0.0".
QString signedAmount(float value, int decimals) {
    const QString text = amount(value, decimals);
    return text.startsWith(QLatin1Char('-')) || text.toDouble() == 0.0 ? text
                                                                       : QLatin1Char('+') + text;
}

// Rounds to a whole percent, so 87.6 gives "88". A nutrient the norm sets no need for shows "-"
// instead of a share.
QString share(float percent, bool need) {
    return need ? QString::number(std::round(double(percent)), 'f', 0) : QStringLiteral("-");
}

// One heading line per side: the tag and client, then the date and the norm label only when
// non-empty, and always the count of days with food. simplified() folds blanks and line breaks in
// the norm label onto one line.
QString describe(const QString& tag, const OverviewEntry& e) {
    QString text = QStringLiteral("%1: %2").arg(tag, e.client);
    if (!e.date.isEmpty())
        text += QStringLiteral(", sparad %1").arg(e.date);
    if (!e.normLabel.isEmpty())
        text += QStringLiteral(", %1").arg(e.normLabel.simplified());
    return text + QStringLiteral(", %1 dagar med mat").arg(e.daysWithFood);
}

// Identifies one side in the JSON by file path, client, save date, norm label and the number of
// days with food.
QJsonObject side(const OverviewEntry& e) {
    return QJsonObject{
        {QStringLiteral("file"), e.path},
        {QStringLiteral("client"), e.client},
        {QStringLiteral("date"), e.date},
        {QStringLiteral("norm"), e.normLabel},
        {QStringLiteral("days_with_food"), e.daysWithFood},
    };
}

// The share of the norm only where the norm gives a need.
QJsonObject figures(float average, float percent, bool need) {
    QJsonObject o{{QStringLiteral("average"), OverviewJson::clean(average)}};
    if (need)
        o.insert(QStringLiteral("percent"), OverviewJson::clean(percent));
    return o;
}

} // namespace

RegistrationComparison::RegistrationComparison(const OverviewEntry& a, const OverviewEntry& b,
                                               const NutrientSelection& selection,
                                               const NutrientNames& names)
    : m_a(a), m_b(b) {
    // Rows follow ascending nutrient number from kFirstNutrientNo to kLastNutrientNo, and
    // unselected numbers get no row.
    for (int no = kFirstNutrientNo; no <= kLastNutrientNo; ++no) {
        if (!selection.isSelected(no))
            continue;
        // The entries' arrays are indexed by slot, while the names are indexed by nutrient number.
        // nutrientSlot converts one to the other.
        const std::size_t slot = std::size_t(nutrientSlot(no));
        Row row;
        row.nutrientNo = no;
        row.name = names.NutrientName[std::size_t(no)].trimmed();
        // A nutrient without a name still gets a row, labelled by its number, for example
        // "Näringsämne 12".
        if (row.name.isEmpty())
            row.name = QStringLiteral("Näringsämne %1").arg(no);
        // The unit as the name file writes it after the name ("kcal"); the unit field
        // holds only its first two letters.
        const QString label = names.label(no).trimmed();
        // Example: name "Energi" with label "Energi kcal" gives unit "kcal". A label that does not
        // begin with the name and a blank falls back to the unit field.
        row.unit = label.startsWith(row.name + QLatin1Char(' '))
                       ? label.mid(row.name.size() + 1).trimmed()
                       : names.NutrientUnit[std::size_t(no)].trimmed();
        row.decimals = names.decimals(no);
        row.averageA = a.average[slot];
        row.averageB = b.average[slot];
        row.percentA = a.percent[slot];
        row.percentB = b.percent[slot];
        // These flags later decide whether each share, and the percentage-point difference, is
        // shown.
        row.needA = a.hasNeed.test(slot);
        row.needB = b.hasNeed.test(slot);
        m_rows << row;
    }
}

QStringList RegistrationComparison::lines() const {
    // The negative width left-aligns the name in 22 characters, and the other columns are
    // right-aligned. The rows below use the same widths so everything lines up; a longer name
    // widens its own line rather than being cut.
    QStringList out{describe(QStringLiteral("A"), m_a), describe(QStringLiteral("B"), m_b),
                    QString(),
                    QStringLiteral("%1 %2 %3 %4 %5 %6 %7")
                        .arg(QStringLiteral("Näringsämne"), -22)
                        .arg(QStringLiteral("A per dag"), 12)
                        .arg(QStringLiteral("A %"), 6)
                        .arg(QStringLiteral("B per dag"), 12)
                        .arg(QStringLiteral("B %"), 6)
                        .arg(QStringLiteral("Skillnad"), 12)
                        .arg(QStringLiteral("%-enh."), 7)};
    for (const Row& r : m_rows) {
        const QString label =
            r.unit.isEmpty() ? r.name : QStringLiteral("%1 (%2)").arg(r.name, r.unit);
        // Points are shown only when both norms give a need. For example, 80 and 95 percent give
        // "+15"; if either side lacks a need, the cell shows "-".
        const QString points =
            r.needA && r.needB ? signedAmount(r.percentDifference(), 0) : QStringLiteral("-");
        out << QStringLiteral("%1 %2 %3 %4 %5 %6 %7")
                   .arg(label, -22)
                   .arg(amount(r.averageA, r.decimals), 12)
                   .arg(share(r.percentA, r.needA), 6)
                   .arg(amount(r.averageB, r.decimals), 12)
                   .arg(share(r.percentB, r.needB), 6)
                   .arg(signedAmount(r.difference(), r.decimals), 12)
                   .arg(points, 7);
    }
    return out;
}

QJsonObject RegistrationComparison::toJson() const {
    QJsonArray nutrients;
    for (const Row& r : m_rows) {
        QJsonObject o{
            {QStringLiteral("nutrient"), r.nutrientNo},
            {QStringLiteral("name"), r.name},
            {QStringLiteral("unit"), r.unit},
            {QStringLiteral("a"), figures(r.averageA, r.percentA, r.needA)},
            {QStringLiteral("b"), figures(r.averageB, r.percentB, r.needB)},
            {QStringLiteral("difference"), OverviewJson::clean(r.difference())},
        };
        // percent_difference is omitted under the same rule as the text's point column: when
        // either norm gives no need.
        if (r.needA && r.needB)
            o.insert(QStringLiteral("percent_difference"),
                     OverviewJson::clean(r.percentDifference()));
        nutrients.append(o);
    }
    return QJsonObject{{QStringLiteral("a"), side(m_a)},
                       {QStringLiteral("b"), side(m_b)},
                       {QStringLiteral("nutrients"), nutrients}};
}

} // namespace vexamat
