/*
 * Takes a bar line of the report apart into its label, percentage and recommendation, and derives
 * from the percentage the drawn bar width and the text printed beside the bar.
 */
#include "core/reports/ReportBarLine.h"

#include <algorithm>

namespace vexamat {

ReportBarLine ReportBarLine::parse(const QString& text) {
    ReportBarLine bar;
    const QString body = isBarLine(text) ? text.mid(1) : text;
    const qsizetype question = body.indexOf(QLatin1Char('?'));
    bar.label = question < 0 ? body : body.left(question);
    if (question < 0)
        return bar;
    // The "&" is searched for only after the "?", so an "&" in the label cannot end it. For
    // example "!Energi 1725 kJ ?80&8600 kJ@" gives the label "Energi 1725 kJ ", percent 80 and
    // recommendation "8600 kJ".
    const qsizetype amp = body.indexOf(QLatin1Char('&'), question + 1);
    const QString percent = body.mid(question + 1, amp < 0 ? -1 : amp - question - 1).trimmed();
    bar.percent = percent.toInt(); // a single blank reads as 0
    if (amp >= 0) {
        const qsizetype at = body.indexOf(QLatin1Char('@'), amp + 1);
        bar.recommendation = body.mid(amp + 1, at < 0 ? -1 : at - amp - 1);
    }
    return bar;
}

// Two pixels a percent, counted wide enough that any int percentage fits.
qint64 ReportBarLine::fullWidth() const {
    return 2 * qint64(percent);
}

int ReportBarLine::barWidth() const {
    return int(std::clamp<qint64>(fullWidth(), 0, kBarMaxWidth));
}

QString ReportBarLine::percentText() const {
    // 185 % is exactly 370 pixels and still prints as "   185%"; 186 % needs 372, so the bar is
    // cut and the arrow form is used.
    if (fullWidth() > kBarMaxWidth)
        return QStringLiteral("-> %1%").arg(percent);
    if (percent > 0)
        return QStringLiteral("   %1%").arg(percent);
    return QStringLiteral("    -");
}

} // namespace vexamat
