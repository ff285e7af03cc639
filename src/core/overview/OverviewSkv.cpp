#include "core/overview/OverviewSkv.h"

#include "core/overview/OverviewTable.h"
#include "core/text/TextCodec.h"

namespace vexamat {

QString OverviewSkv::field(const QString& text) {
    QString out = text;
    out.replace(QLatin1String("\r\n"), QLatin1String(" "));
    out.replace(QLatin1Char('\r'), QLatin1Char(' '));
    out.replace(QLatin1Char('\n'), QLatin1Char(' '));
    if (!out.isEmpty()) {
        const QChar first = out.front();
        if (first == QLatin1Char('=') || first == QLatin1Char('+') || first == QLatin1Char('-') ||
            first == QLatin1Char('@') || first == QLatin1Char('\t'))
            out.prepend(QLatin1Char('\''));
    }
    if (out.contains(QLatin1Char(';')) || out.contains(QLatin1Char('"'))) {
        out.replace(QLatin1String("\""), QLatin1String("\"\""));
        out = QLatin1Char('"') + out + QLatin1Char('"');
    }
    return out;
}

QString OverviewSkv::number(double value, int decimals) {
    QString text = QString::number(value, 'f', qMax(0, decimals));
    if (text.startsWith(QLatin1Char('-')) && text.mid(1).toDouble() == 0.0)
        text.remove(0, 1); // no "-0"
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    if (point >= 0)
        text[point] = QLatin1Char(',');
    return text;
}

QStringList OverviewSkv::lines(const OverviewTable& table,
                               const std::vector<OverviewEntry>& entries) {
    QStringList out;
    QString header;
    for (const OverviewTable::Column& column : table.columns())
        header += field(column.title) + QLatin1Char(';');
    out << header;
    for (const OverviewEntry& entry : entries) {
        QString line;
        for (const OverviewTable::Column& column : table.columns()) {
            if (OverviewTable::isNumber(column)) {
                const std::optional<double> value = OverviewTable::number(entry, column);
                line += value ? number(*value, OverviewTable::decimals(column))
                              : field(OverviewTable::text(entry, column));
            } else {
                line += field(OverviewTable::text(entry, column));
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
