/*
 * Checks the plain-text form of a printed report. smallReport builds a Report whose lines each
 * carry the title of their page group. ReportTextFile::lines turns that report into text lines,
 * toBytes joins them into file bytes, and write puts them on disk or fills in an error. The
 * expected text is spelled out in full, so any change to padding, column widths or section order
 * fails a comparison.
 */
#include "core/reports/ReportBarLine.h"
#include "core/reports/ReportOwner.h"
#include "core/reports/ReportTextFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace vexamat;

namespace {

// Pads to 50 characters so names and the figures after them line up in columns; leftJustified
// keeps longer text whole.
QString lead(const QString& text) {
    return text.leftJustified(50, QLatin1Char(' '));
}

// Two page groups as the line builder writes them: a meal with its bar block, then the day.
Report smallReport() {
    Report report;
    const QString meal = QStringLiteral("Dag 1 Frukost");
    const QStringList mealLines{lead("Livsmedel") + " Energi",
                                "",
                                lead("Bröd") + "   1500",
                                "",
                                "",
                                "Kvinna 31-60    Frukost",
                                "",
                                ReportBarLine::kScaleLine,
                                "",
                                "!Energi 1725 kJ ?69&2500 kJ@",
                                "!Protein 15.0 g ?100&15.0 g@",
                                "!Fett 13.5 g ? & -@"};
    for (const QString& t : mealLines)
        report.lines.append({t, meal});
    report.lines.append({lead("* Dagsumma *") + "   1725", QStringLiteral("Dag 1")});
    report.fallbackTitle = meal;
    report.headerText = QStringLiteral("Vecka 2 / Kliniken");
    // One share set per page group, in order: the meal gets three shares and the day gets four,
    // the last of which shows as Alko.
    report.energySets = {EnergyShares{20, 30, 50}, EnergyShares{20, 30, 40, 10}};
    report.idealEnergy = EnergyShares{15, 30, 55};
    return report;
}

} // namespace

class TstReportTextFile : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // What the pages show, as text: the header of each page group, the lines, the bar rows
    // as columns of figures under the scale line's headings, the pies' shares, the note.
    void textShowsThePages() {
        Report report = smallReport();
        report.pies = true;
        report.showInfo = true;
        report.infoLines = {QStringLiteral("Kalle äter bra.")};
        // 92 is the header width: "Dag 1 Frukost" (13) + 61 spaces + "Vecka 2 / Kliniken" (18) =
        // 92, and "Dag 1" (5) + 69 + 18 = 92.
        const QString rule(92, QLatin1Char('-'));
        const QStringList expected{
            "Dag 1 Frukost" + QString(61, QLatin1Char(' ')) + "Vecka 2 / Kliniken",
            rule,
            "",
            lead("Livsmedel") + " Energi",
            "",
            lead("Bröd") + "   1500",
            "",
            "",
            "Kvinna 31-60    Frukost",
            "",
            "                  %av rek.   Rek.",
            "",
            "Energi   1725 kJ       69%   2500 kJ",
            "Protein  15.0 g       100%   15.0 g",
            "Fett     13.5 g          -      -",
            "",
            "Energifördelning, VERKLIG: Prot 20 %   Fett 30 %   Kolh 50 %",
            "Energifördelning, IDEAL: Prot 15 %   Fett 30 %   Kolh 55 %",
            "",
            "Dag 1" + QString(69, QLatin1Char(' ')) + "Vecka 2 / Kliniken",
            rule,
            "",
            lead("* Dagsumma *") + "   1725",
            "",
            "Energifördelning, VERKLIG: Prot 20 %   Fett 30 %   Kolh 40 %   Alko 10 %",
            "Energifördelning, IDEAL: Prot 15 %   Fett 30 %   Kolh 55 %",
            "",
            "Kalle äter bra.",
        };
        const QStringList lines = ReportTextFile::lines(report);
        // Comparing line by line before the count makes a failure show the first line that
        // differs, not just a size mismatch.
        for (int i = 0; i < std::min(lines.size(), expected.size()); ++i)
            QCOMPARE(lines.at(i), expected.at(i));
        QCOMPARE(lines.size(), expected.size());
        const QByteArray bytes = ReportTextFile::toBytes(report);
        // The bytes must be the lines joined by '\n' with a final newline, in UTF-8, which the å
        // and ö in the text exercise.
        QCOMPARE(bytes, (expected.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
    }

    // The program's own markup and the section titles after a tab stay out of the file.
    void noMarkupInTheFile() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("utskrift.txt"));
        QString error;
        QVERIFY2(ReportTextFile::write(path, smallReport(), &error), qPrintable(error));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        for (const char* mark : {"!", "?", "&", "@", "\t", "50%", "150%"})
            QVERIFY2(!text.contains(QLatin1String(mark)), mark);
        // The newlines on both sides make sure the converted bar row is a whole line of the file.
        QVERIFY(text.contains(QStringLiteral("\nEnergi   1725 kJ       69%   2500 kJ\n")));
    }

    void writeFailureNamesTheFile() {
        QString error;
        // The folder /finns/inte is not expected to exist, so write returns false and error gives
        // the file name, then the reason on the next line.
        QVERIFY(!ReportTextFile::write(QStringLiteral("/finns/inte/utskrift.txt"), smallReport(),
                                       &error));
        QCOMPARE(error, QStringLiteral(
                            "Kan ej skriva filen /finns/inte/utskrift.txt\nMappen finns inte."));
    }

    // The header of each page: no stray "/" when the title or the owner is missing.
    void pageHeader_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("owner");
        QTest::addColumn<QString>("header");
        QTest::newRow("both") << "Vecka 2"
                              << "Kliniken"
                              << "Vecka 2 / Kliniken";
        QTest::newRow("no owner") << "Vecka 2"
                                  << ""
                                  << "Vecka 2";
        QTest::newRow("no title") << ""
                                  << "Kliniken"
                                  << "Kliniken";
        QTest::newRow("neither") << ""
                                 << ""
                                 << "";
    }
    void pageHeader() {
        QFETCH(QString, title);
        QFETCH(QString, owner);
        QFETCH(QString, header);
        QCOMPARE(ReportOwner::headerText(title, owner), header);
        Report report = smallReport();
        report.headerText = ReportOwner::headerText(title, owner);
        const QString first = ReportTextFile::lines(report).first();
        // simplified collapses the padding to one space, and trimmed drops the trailing space when
        // the header is empty, so the "neither" row expects just "Dag 1 Frukost".
        QCOMPARE(first.simplified(), (QStringLiteral("Dag 1 Frukost ") + header).trimmed());
    }
};

QTEST_GUILESS_MAIN(TstReportTextFile)
#include "tst_reporttextfile.moc"
