/*
 * Turns a report into one UTF-8 HTML page. Each line group becomes a section with a header (the
 * group's title and the owner text), its lines in a preformatted block, and, when pies are on, the
 * actual and ideal energy pies. Optional info text follows the last section. Bar lines become
 * small inline SVG drawings placed with ReportBarLine's column positions; all other lines are
 * escaped text. The stylesheet breaks the page after each section, so a printout starts each group
 * on a new sheet.
 */
#include "output/ReportHtml.h"

#include "core/analysis/EnergyPie.h"
#include "core/reports/ReportBarLine.h"
#include "output/EnergyPieDrawing.h"

namespace vexamat {

namespace {

// Every report text passes through here before it goes into markup, so characters such as < and &
// in food names cannot break the page.
QString esc(const QString& text) {
    return text.toHtmlEscaped();
}

// Draws a bar line as a 720 by 14 SVG. The height of 14 matches the pre block's 14 px line height,
// so a bar takes the room of one text line, and its texts sit on a baseline at y 11.
QString barSvg(const QString& text) {
    const ReportBarLine bar = ReportBarLine::parse(text);
    QString svg = QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" class=\"bar\" "
                                 "width=\"720\" height=\"14\" viewBox=\"0 0 720 14\">");
    const auto textAt = [](int x, const QString& t) {
        return QStringLiteral("<text x=\"%1\" y=\"11\" xml:space=\"preserve\">%2</text>")
            .arg(x)
            .arg(esc(t));
    };
    svg += textAt(ReportBarLine::kLabelX, bar.label);
    // A width of zero or less draws no bar and leaves only the marks and texts.
    if (bar.barWidth() > 0)
        svg += QStringLiteral("<rect x=\"%1\" y=\"2\" width=\"%2\" height=\"10\" fill=\"blue\"/>")
                   .arg(ReportBarLine::kBarX)
                   .arg(bar.barWidth());
    // Each tuple is x, top and height. The 100 % mark spans the full 14 px, and the 50 % and 150 %
    // marks run from 3 to 11.
    for (const auto& [x, top, h] :
         {std::tuple{ReportBarLine::kMark50X, 3, 8}, std::tuple{ReportBarLine::kMark100X, 0, 14},
          std::tuple{ReportBarLine::kMark150X, 3, 8}})
        svg += QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"1\" height=\"%3\" fill=\"black\"/>")
                   .arg(x)
                   .arg(top)
                   .arg(h);
    svg += textAt(ReportBarLine::kPercentX, bar.percentText());
    svg += textAt(ReportBarLine::kRecommendationX, bar.recommendation);
    svg += QStringLiteral("</svg>");
    return svg;
}

} // namespace

QByteArray ReportHtml::toBytes(const Report& report) {
    QString html = QStringLiteral(
        "<!DOCTYPE html>\n<html xmlns=\"http://www.w3.org/1999/xhtml\" lang=\"sv\">\n<head>\n"
        "<meta charset=\"utf-8\"/>\n<title>Vexamatutskrift</title>\n<style>\n"
        "body { font-family: 'Courier New', 'DejaVu Sans Mono', monospace; }\n"
        "section { page-break-after: always; margin-bottom: 2em; }\n"
        "header { display: flex; justify-content: space-between; }\n"
        "h1 { font-size: 16pt; margin: 0; }\n"
        ".owner { font-size: 9pt; text-align: right; }\n"
        "pre { font-size: 9pt; line-height: 14px; margin: 0.5em 0; }\n"
        "svg.bar { display: block; font-family: 'Courier New', 'DejaVu Sans Mono', monospace; "
        "font-size: 12px; }\n"
        ".pies { display: flex; gap: 2em; }\n"
        ".info { font-size: 10pt; white-space: pre-wrap; }\n"
        "</style>\n</head>\n<body>\n");
    const QList<std::pair<int, int>> groups = report.groups();
    for (int g = 0; g < groups.size(); ++g) {
        const auto [first, end] = groups.at(g);
        html += QStringLiteral("<section>\n<header><h1>%1</h1><div class=\"owner\">%2</div>"
                               "</header>\n<pre>")
                    .arg(esc(report.titleOf(report.lines.at(first))), esc(report.headerText));
        // A bar's SVG is displayed as a block of its own and needs no newline; text lines end with
        // one inside the pre.
        for (int i = first; i < end; ++i) {
            const QString& text = report.lines.at(i).text;
            html += ReportBarLine::isBarLine(text) ? barSvg(text) : esc(text) + QLatin1Char('\n');
        }
        html += QStringLiteral("</pre>\n");
        // value(g) yields default shares when energySets has fewer entries than there are groups.
        if (report.pies) {
            html += QStringLiteral("<div class=\"pies\">");
            html += EnergyPieDrawing::svg(
                EnergyPie::kActualTitle, EnergyPieDrawing::actualSlices(report.energySets.value(g)),
                330, 220);
            html +=
                EnergyPieDrawing::svg(EnergyPie::kIdealTitle,
                                      EnergyPieDrawing::idealSlices(report.idealEnergy), 330, 220);
            html += QStringLiteral("</div>\n");
        }
        html += QStringLiteral("</section>\n");
    }
    // The info lines are joined with newlines, and the info class's pre-wrap keeps those breaks.
    if (report.showInfo)
        html += QStringLiteral("<div class=\"info\">%1</div>\n")
                    .arg(esc(report.infoLines.join(QLatin1Char('\n'))));
    html += QStringLiteral("</body>\n</html>\n");
    return html.toUtf8();
}

} // namespace vexamat
