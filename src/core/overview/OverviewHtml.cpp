/*
 * Builds the overview page as one string. Every text taken from the table, the entries or the
 * folder passes through escape. The header row and each body row walk the same column list, so
 * cells stay under their headings. Each cell's class comes from whether its column is numeric plus
 * the level's CSS class, which the style block colours with OverviewTable's level colours.
 */
#include "core/overview/OverviewHtml.h"

#include "core/overview/OverviewTable.h"

namespace vexamat {

namespace {

// The leading space lets the class follow "number"; a lone class is trimmed by the caller.
QString levelClass(OverviewEntry::Level level) {
    switch (level) {
    case OverviewEntry::Level::Low:
        return QStringLiteral(" low");
    case OverviewEntry::Level::High:
        return QStringLiteral(" high");
    case OverviewEntry::Level::Normal:
    case OverviewEntry::Level::NoNeed:
    case OverviewEntry::Level::NoIntake:
        break;
    }
    return {};
}

} // namespace

QString OverviewHtml::escape(const QString& text) {
    QString clean = text;
    // First pass: control characters other than tab, newline and carriage return, and U+FFFE and
    // U+FFFF, become U+FFFD. Surrogates pass here because they are at or above 0x20.
    for (QChar& c : clean) {
        const char16_t u = c.unicode();
        const bool allowed =
            u >= 0x20 ? u != 0xFFFE && u != 0xFFFF : u == u'\t' || u == u'\n' || u == u'\r';
        if (!allowed)
            c = QChar(0xFFFD);
    }
    // A lone surrogate is no character either.
    for (qsizetype i = 0; i < clean.size(); ++i) {
        const QChar c = clean.at(i);
        // A valid high-low pair is skipped as a whole; this ++i and the loop's own step move past
        // both halves.
        if (c.isHighSurrogate() && i + 1 < clean.size() && clean.at(i + 1).isLowSurrogate()) {
            ++i;
            continue;
        }
        // This catches a high surrogate at the end or before a non-low one, and any unpaired low
        // surrogate.
        if (c.isSurrogate())
            clean[i] = QChar(0xFFFD);
    }
    return clean.toHtmlEscaped();
}

QByteArray OverviewHtml::toBytes(const OverviewTable& table,
                                 const std::vector<OverviewEntry>& entries, const QString& folder) {
    const QString low = OverviewTable::levelColour(OverviewEntry::Level::Low);
    const QString high = OverviewTable::levelColour(OverviewEntry::Level::High);
    // The title fills both %1 places, the title element and the heading.
    QString html =
        QStringLiteral(
            "<!DOCTYPE html>\n<html xmlns=\"http://www.w3.org/1999/xhtml\" lang=\"sv\">\n"
            "<head>\n<meta charset=\"utf-8\"/>\n<title>%1</title>\n<style>\n"
            "body { font-family: sans-serif; font-size: 10pt; }\n"
            "table { border-collapse: collapse; }\n"
            "th, td { border: 1px solid #999; padding: 2px 6px; }\n"
            "th { background: #eee; }\n"
            "td.number { text-align: right; }\n"
            ".low { background: %2; }\n"
            ".high { background: %3; }\n"
            "tr.failed td { color: #900; }\n"
            "</style>\n</head>\n<body>\n<h1>%1</h1>\n")
            .arg(escape(OverviewTable::kTitle), low, high);
    if (!folder.isEmpty())
        html += QStringLiteral("<p class=\"folder\">%1</p>\n").arg(escape(folder));
    html += QStringLiteral("<p class=\"legend\"><span class=\"low\">%1</span> "
                           "<span class=\"high\">%2</span></p>\n")
                .arg(escape(OverviewTable::levelText(OverviewEntry::Level::Low)),
                     escape(OverviewTable::levelText(OverviewEntry::Level::High)));
    html += QStringLiteral("<table>\n<thead>\n<tr>");
    for (const OverviewTable::Column& column : table.columns())
        html += QStringLiteral("<th>%1</th>").arg(escape(column.title));
    html += QStringLiteral("</tr>\n</thead>\n<tbody>\n");
    for (const OverviewEntry& entry : entries) {
        html += entry.isRead() ? QStringLiteral("<tr>") : QStringLiteral("<tr class=\"failed\">");
        for (const OverviewTable::Column& column : table.columns()) {
            // Example: a numeric column at Low gives "number low"; a text column at Low gives "
            // low", trimmed to "low"; Normal in a text column gives an empty class and a plain td.
            QString cls = OverviewTable::isNumber(column) ? QStringLiteral("number") : QString();
            cls += levelClass(OverviewTable::level(entry, column));
            cls = cls.trimmed();
            html += cls.isEmpty() ? QStringLiteral("<td>")
                                  : QStringLiteral("<td class=\"%1\">").arg(cls);
            html += escape(OverviewTable::text(entry, column)) + QStringLiteral("</td>");
        }
        html += QStringLiteral("</tr>\n");
    }
    html += QStringLiteral("</tbody>\n</table>\n</body>\n</html>\n");
    // Encoded as UTF-8 to match the meta charset.
    return html.toUtf8();
}

} // namespace vexamat
