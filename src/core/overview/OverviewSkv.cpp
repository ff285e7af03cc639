/*
 * Builds the spreadsheet export text: a line of column titles, then one line per entry, each cell
 * followed by ";". Number columns that have a value are formatted by number with the column's
 * decimals. Every other cell, including a number column without a value, goes through
 * CsvCell::text. toBytes joins the lines through TextCodec.
 */
#include "core/overview/OverviewSkv.h"

#include "core/overview/OverviewTable.h"
#include "core/text/CsvCell.h"
#include "core/text/TextCodec.h"

namespace vexamat {

QString OverviewSkv::number(double value, int decimals) {
    QString text = QString::number(value, 'f', qMax(0, decimals));
    // Rounding can leave a negative zero: -0.04 with one decimal gives "-0.0", which becomes "0.0"
    // and then "0,0".
    if (text.startsWith(QLatin1Char('-')) && text.mid(1).toDouble() == 0.0)
        text.remove(0, 1); // no "-0"
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    // The 'f' format always uses a period, which is swapped for a comma: 12.5 with one decimal
    // gives "12,5".
    if (point >= 0)
        text[point] = QLatin1Char(',');
    return text;
}

QStringList OverviewSkv::lines(const OverviewTable& table,
                               const std::vector<OverviewEntry>& entries) {
    QStringList out;
    QString header;
    for (const OverviewTable::Column& column : table.columns())
        header += CsvCell::text(column.title) + QLatin1Char(';');
    out << header;
    for (const OverviewEntry& entry : entries) {
        QString line;
        for (const OverviewTable::Column& column : table.columns()) {
            if (OverviewTable::isNumber(column)) {
                const std::optional<double> value = OverviewTable::number(entry, column);
                line += value ? number(*value, OverviewTable::decimals(column))
                              : CsvCell::text(OverviewTable::text(entry, column));
            } else {
                line += CsvCell::text(OverviewTable::text(entry, column));
            }
            line += QLatin1Char(';');
        }
        out << line;
    }
    return out;
}

QByteArray OverviewSkv::toBytes(const OverviewTable& table,
                                const std::vector<OverviewEntry>& entries) {
    return TextCodec::joinLines(lines(table, entries));
}

} // namespace vexamat
