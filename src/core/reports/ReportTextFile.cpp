/*
 * Writes a Report as plain text. lines lays out each page group as a header line, a dash rule, a
 * blank line and the group's lines; bar lines become aligned columns and the pies become one text
 * line each, since text has no graphics. toBytes encodes the lines as UTF-8 with "\n" endings, and
 * write hands the bytes to SafeFileWriter, turning a failure into a message that names the file.
 */
#include "core/reports/ReportTextFile.h"

#include "core/analysis/EnergyPie.h"
#include "core/files/SafeFileWriter.h"
#include "core/reports/ReportBarLine.h"
#include "core/reports/ReportLineBuilder.h"

#include <QDir>

#include <algorithm>

namespace vexamat {

namespace {

// As wide as a line of figures: the lead and six columns.
constexpr int kPageWidth = ReportLineBuilder::kLeadWidth +
                           ReportLineBuilder::kCellsPerLine * ReportLineBuilder::kCellWidth;
const QString kPercentHeading = QStringLiteral("%av rek.");
const QString kRecommendationHeading = QStringLiteral("Rek.");
constexpr int kPercentWidth = 10; // "%av rek." and two blanks before it

// A negative count gives an empty string, so callers can pass a width that the text already
// exceeds.
QString blanks(qsizetype count) {
    return QString(std::max<qsizetype>(count, 0), QLatin1Char(' '));
}

// A line as the file holds it: one line whatever a food name held, no trailing blanks.
QString plain(QString text) {
    text.replace(QLatin1Char('\r'), QLatin1Char(' '))
        .replace(QLatin1Char('\n'), QLatin1Char(' '))
        .replace(QLatin1Char('\t'), QLatin1Char(' '));
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1).isSpace())
        --end;
    text.truncate(end);
    return text;
}

// A bar row taken apart into its columns: "Energi 1725 kJ" is name, amount and unit.
struct BarColumns {
    QString name;
    QString amount;
    QString unit;
    QString percent;
    QString recommendation;
    QString recommendationUnit;

    // "!Energi 1725 kJ ?80&8600 kJ@" gives "Energi", "1725", "kJ", "80%", "8600" and "kJ". A blank
    // percentage becomes "-", and a recommendation of " -" becomes "-" with no unit, because left
    // with a negative count returns the whole string.
    explicit BarColumns(const QString& text) {
        const ReportBarLine bar = ReportBarLine::parse(text);
        const QStringList label = bar.label.trimmed().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        name = label.value(0);
        amount = label.value(1);
        unit = label.mid(2).join(QLatin1Char(' '));
        percent =
            bar.percent > 0 ? QString::number(bar.percent) + QLatin1Char('%') : QStringLiteral("-");
        const QString need = bar.recommendation.trimmed();
        const qsizetype blank = need.indexOf(QLatin1Char(' '));
        recommendation = need.isEmpty() ? QStringLiteral("-") : need.left(blank);
        recommendationUnit = blank < 0 ? QString() : need.mid(blank + 1);
    }
};

// The widths of the bar columns over the whole report, so that every block lines up.
struct BarWidths {
    int name = 0;
    int amount = 0;
    int unit = 0;
    // Starts at the heading's width, so the heading never sticks out of its column.
    int recommendation = int(kRecommendationHeading.size());

    // Widths are taken over every bar line of the report, not per block, so all bar blocks of the
    // file share the same columns.
    explicit BarWidths(const ReportLines& lines) {
        for (const ReportLine& line : lines) {
            if (!ReportBarLine::isBarLine(line.text))
                continue;
            const BarColumns c(line.text);
            name = std::max(name, int(c.name.size()));
            amount = std::max(amount, int(c.amount.size()));
            unit = std::max(unit, int(c.unit.size()));
            recommendation = std::max(recommendation, int(c.recommendation.size()));
        }
    }
    // The same widths and gaps that row writes before the percentage, so the percentage heading
    // ends above the percentages.
    int beforePercent() const { return name + 2 + amount + 1 + unit; }

    QString heading() const {
        return blanks(beforePercent()) + kPercentHeading.rightJustified(kPercentWidth) +
               QStringLiteral("   ") + kRecommendationHeading.rightJustified(recommendation);
    }
    QString row(const QString& text) const {
        const BarColumns c(text);
        return c.name.leftJustified(name) + QStringLiteral("  ") + c.amount.rightJustified(amount) +
               QLatin1Char(' ') + c.unit.leftJustified(unit) +
               c.percent.rightJustified(kPercentWidth) + QStringLiteral("   ") +
               c.recommendation.rightJustified(recommendation) + QLatin1Char(' ') +
               c.recommendationUnit;
    }
};

QString pieLine(const QString& title, const QList<ResultChartData::Slice>& slices) {
    const QStringList labels = EnergyPie::sliceLabels(slices);
    // A pie with no labelled slices prints "-".
    return title + QStringLiteral(": ") +
           (labels.isEmpty() ? QStringLiteral("-") : labels.join(QStringLiteral("   ")));
}

} // namespace

QStringList ReportTextFile::lines(const Report& report) {
    const BarWidths bars(report.lines);
    QStringList out;
    const QList<std::pair<int, int>> groups = report.groups();
    for (int g = 0; g < groups.size(); ++g) {
        const auto [first, end] = groups.at(g);
        if (g > 0)
            out << QString();
        // The page's header: the section's title, the report's title and owner on the right.
        const QString title = report.titleOf(report.lines.at(first));
        QString header = title;
        if (!report.headerText.isEmpty()) {
            // The report's header text is pushed to the page's right edge, with at least four
            // blanks after the title; when the two are too long together, the line grows instead.
            const qsizetype width =
                std::max<qsizetype>(kPageWidth, title.size() + 4 + report.headerText.size());
            header += blanks(width - title.size() - report.headerText.size()) + report.headerText;
        }
        // The dash rule is as wide as the page, or as the header when that is wider.
        out << plain(header)
            << QString(std::max<qsizetype>(header.size(), kPageWidth), QLatin1Char('-'))
            << QString();
        for (int i = first; i < end; ++i) {
            const QString& text = report.lines.at(i).text;
            if (ReportBarLine::isBarLine(text))
                out << plain(bars.row(text));
            else if (text == ReportBarLine::kScaleLine)
                out << plain(bars.heading()); // no bars in text: only their figures' headings
            else
                out << plain(text);
        }
        if (report.pies) {
            out << QString()
                << pieLine(EnergyPie::kActualTitle, EnergyPie::slices(report.energySets.value(g)))
                << pieLine(EnergyPie::kIdealTitle, EnergyPie::idealSlices(report.idealEnergy));
        }
    }
    // The info text comes once, after all the pages, with a blank line before it.
    if (report.showInfo) {
        out << QString();
        for (const QString& line : report.infoLines)
            out << plain(line);
    }
    return out;
}

QByteArray ReportTextFile::toBytes(const Report& report) {
    QByteArray bytes;
    for (const QString& line : lines(report))
        bytes += line.toUtf8() + '\n';
    return bytes;
}

QString ReportTextFile::writeFailed(const QString& path, const QString& reason) {
    const QString text =
        QStringLiteral("Kan ej skriva filen %1").arg(QDir::toNativeSeparators(path));
    // The reason, when there is one, goes on a second line.
    return reason.isEmpty() ? text : text + QLatin1Char('\n') + reason;
}

bool ReportTextFile::write(const QString& path, const Report& report, QString* error) {
    QString reason;
    if (SafeFileWriter::write(path, toBytes(report), &reason))
        return true;
    // error may be null; the return value alone then tells the outcome.
    if (error)
        *error = writeFailed(path, reason);
    return false;
}

} // namespace vexamat
