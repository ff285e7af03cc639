/*
 * Checks the report command on one registration written in initTestCase: the page groups of plain
 * text, the layout of the figures, and that PDF, RTF, XLSX and HTML output hold the same groups.
 * The plain-text report is the reference. groupTitles() reads its page titles, and each other
 * format is checked to have the same number or list of groups. namesRunTogether() guards every
 * format against nutrient names printed without a gap. failures() and missingRegistration() check
 * that refused commands exit with 1 and write no file.
 */
#include "core/catalogue/XlsxReader.h"
#include "core/text/TextCodec.h"
#include "support/CliRunner.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

using namespace vexamat;

namespace {

// Prepends the "report" command and appends the test data folder. A runner problem is only logged,
// and the caller's checks decide.
CliRunner::Result report(const QStringList& args) {
    const CliRunner::Result result = CliRunner::run(
        QStringList{QStringLiteral("report")} + args +
        QStringList{QStringLiteral("--data"), qEnvironmentVariable("VEXAMAT_TEST_DATA")});
    if (!result.problem.isEmpty())
        qWarning("%s", qPrintable(result.problem));
    return result;
}

// Day 1: 200 g milk (0_123, 251 kJ per 100 g) at breakfast; day 3: 100 g milk at dinner.
QStringList registrationLines() {
    // The header lines come first, then 21 days of 9 meals. Each meal ends with its own
    // "*day/meal" marker line, and a food's two lines come before the marker of the meal they
    // belong to. For example, day index 0, meal 0 writes "0_123", its entry line, then "*0/0".
    QStringList lines{"100", "2026-12-10", "flera maltider"};
    for (int i = 0; i < 9; ++i)
        lines << "reserv";
    for (int d = 0; d < 21; ++d) {
        for (int m = 0; m < 9; ++m) {
            if (d == 0 && m == 0)
                lines << "0_123"
                      << "200.0/103@dl&8:00";
            if (d == 2 && m == 2)
                lines << "0_123"
                      << "100.0/103@dl";
            lines << QStringLiteral("*%1/%2").arg(d).arg(m);
        }
    }
    return lines;
}

} // namespace

class TstCliReport : public QObject {
    Q_OBJECT
private:
    // Holds kalle.vexa and kalle.txt for the whole test object. Every output file is also written
    // here unless a test makes its own directory.
    QTemporaryDir m_dir;
    QString m_vexa;

    // The page groups of a plain-text report: each starts with its title (the report's
    // header on the right) over a rule.
    QStringList groupTitles(const QString& txtPath) {
        QFile file(txtPath); // UTF-8
        // An unreadable file gives no titles, so the caller's comparison fails rather than the
        // test stopping.
        if (!file.open(QIODevice::ReadOnly))
            return {};
        const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
        // A rule is a line of 20 or more hyphens and nothing else. The title is the line above it.
        static const QRegularExpression rule(QStringLiteral("^-{20,}$"));
        QStringList titles;
        // Starts at 1 because a rule needs a line above it. The part of the title line after the
        // first double space is dropped, which removes the header on the right.
        for (int i = 1; i < lines.size(); ++i) {
            if (rule.match(lines.at(i)).hasMatch())
                titles << lines.at(i - 1).section(QStringLiteral("  "), 0, 0).trimmed();
        }
        return titles;
    }

    // No two nutrient names of the heading run together ("EnergiProtein"); the names of
    // the data folder's nvval.txt.
    static bool namesRunTogether(const QString& text) {
        // Matches any two of the listed names directly adjacent, such as "EnergiProtein". It finds
        // them anywhere in the text, not only in headings.
        static const QRegularExpression together(
            QStringLiteral("(Energi|Protein|Fett|Kolhydr|C-vit|Kalcium|Järn|Fibrer)"
                           "(Energi|Protein|Fett|Kolhydr|C-vit|Kalcium|Järn|Fibrer)"));
        return together.match(text).hasMatch();
    }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        m_vexa = m_dir.filePath("kalle.vexa");
        QVERIFY(TextCodec::writeLines(m_vexa, registrationLines()));
        // Same base name as the registration. The PDF test expects this text in the output when
        // --info is given.
        QVERIFY(TextCodec::writeLines(m_dir.filePath("kalle.txt"), {"Kalle äter bra."}));
    }

    void textShowsThePages() {
        const QString out = m_dir.filePath("alla.txt");
        const CliRunner::Result r = report({m_vexa, "--what", "all", "--out", out});
        QCOMPARE(r.exitCode, 0);
        // A meal page and a day page for each of the two days with food, then the summary. The 19
        // days without food give no pages.
        QCOMPARE(groupTitles(out), (QStringList{"Dag 1 Frukost", "Dag 1", "Dag 3 Middag", "Dag 3",
                                                "Sammanställning"}));
        QFile file(out);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        QVERIFY(
            text.contains(QRegularExpression("\\n\\* Periodsumma \\* {35}    377 +[^\\n]*\\n")));
        QVERIFY(text.contains("\n1.94 dl = 200 gram"));
        // The bar rows as columns of figures under the headings of the page's scale line.
        QVERIFY2(text.contains(QRegularExpression("\\n +%av rek\\. +Rek\\.\\n")), qPrintable(text));
        QVERIFY2(text.contains(QRegularExpression("\\nEnergi +377 kJ +\\d+% +\\d+ kJ\\n")),
                 qPrintable(text));
        // None of the program's own markup, no section titles after a tab.
        for (const char* mark : {"!", "?", "&", "@", "\t"})
            QVERIFY2(!text.contains(QLatin1String(mark)), mark);
        QVERIFY(!namesRunTogether(text));
    }

    void periodOnly() {
        const QString out = m_dir.filePath("period.txt");
        const CliRunner::Result r =
            report({m_vexa, "--what", "all", "--detail", "period", "--no-bars", "--out", out});
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(groupTitles(out), QStringList{"Sammanställning"});
    }

    void eachFileType_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("pdf") << "utskrift.pdf";
        QTest::newRow("rtf") << "utskrift.rtf";
        QTest::newRow("xlsx") << "utskrift.xlsx";
        QTest::newRow("html") << "utskrift.html";
    }
    void eachFileType() {
        QFETCH(QString, name);
        const QString out = m_dir.filePath(name);
        const QString txt = m_dir.filePath(name + ".txt");
        // One day with pie charts, the info text and a title. The same arguments are first
        // rendered as text to give the reference groups.
        const QStringList args{m_vexa,   "--what", "day",     "--day",  "1",
                               "--pies", "--info", "--title", "Vecka 2"};
        QCOMPARE(report(args + QStringList{"--out", txt}).exitCode, 0);
        const CliRunner::Result r = report(args + QStringList{"--out", out});
        QCOMPARE(r.exitCode, 0);
        QFile file(out);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        const int groups = int(groupTitles(txt).size());
        // Day 1 has one meal, so there is its meal page and its day page.
        QCOMPARE(groups, 2);
        if (name.endsWith(".pdf")) {
            QVERIFY(bytes.startsWith("%PDF"));
            const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
            if (pdftotext.isEmpty())
                return;
            QProcess p;
            p.start(pdftotext, {"-layout", out, "-"});
            QVERIFY(p.waitForFinished(30000));
            const QString text = QString::fromUtf8(p.readAllStandardOutput());
            QCOMPARE(text.count(QLatin1Char('\f')), groups);
            // The data folder names no owner: the title stands alone in the header.
            QVERIFY(text.contains("Vecka 2"));
            QVERIFY(!text.contains("Vecka 2 /"));
            QVERIFY(text.contains("Kalle äter bra."));
            QVERIFY(!namesRunTogether(text));
        } else if (name.endsWith(".rtf")) {
            QVERIFY(bytes.startsWith("{\\rtf1"));
            // Page breaks go only between groups, so there is one fewer than the number of groups.
            QCOMPARE(bytes.count("\\page"), groups - 1);
            QVERIFY(!namesRunTogether(QString::fromLatin1(bytes)));
        } else if (name.endsWith(".xlsx")) {
            QList<XlsxRow> rows;
            QString error;
            QVERIFY2(XlsxReader::read(out, &rows, &error), qPrintable(error));
            // One row a report line, its section title beside it.
            QStringList titles;
            QString cells;
            // The second cell holds the section title. Repeated consecutive titles are collapsed,
            // so the list must equal the text report's group titles in order.
            for (const XlsxRow& row : std::as_const(rows)) {
                const QString title = row.cells.value(1);
                if (!title.isEmpty() && (titles.isEmpty() || titles.last() != title))
                    titles << title;
                cells += row.cells.value(0) + QLatin1Char('\n');
            }
            QCOMPARE(titles, groupTitles(txt));
            QVERIFY(!namesRunTogether(cells));
        } else {
            // The HTML must parse as well-formed XML, with one section element per group.
            QXmlStreamReader xml(bytes);
            int sections = 0;
            while (!xml.atEnd())
                if (xml.readNext() == QXmlStreamReader::StartElement &&
                    xml.name() == QLatin1String("section"))
                    ++sections;
            QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
            QCOMPARE(sections, groups);
            QVERIFY(bytes.contains("<div class=\"owner\">Vecka 2</div>"));
            QVERIFY(!namesRunTogether(QString::fromUtf8(bytes)));
        }
    }

    void failures_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("message");
        QTest::newRow("folder missing")
            << QStringList{"--out", "saknas/utskrift.pdf"} << "Kan ej skriva filen";
        QTest::newRow("unknown type") << QStringList{"--out", "utskrift.doc"} << "okänd filtyp";
        // The registration has 21 days, so day 22 is out of range.
        QTest::newRow("bad day") << QStringList{"--day", "22", "--out", "utskrift.pdf"} << "--day";
        QTest::newRow("bad detail")
            << QStringList{"--detail", "lite", "--out", "utskrift.pdf"} << "--detail";
        QTest::newRow("no out") << QStringList{} << "--out";
    }
    void failures() {
        QFETCH(QStringList, args);
        QFETCH(QString, message);
        QTemporaryDir dir;
        // Arguments containing a dot are file names and are moved into a fresh directory.
        // "saknas/utskrift.pdf" then names a subfolder that does not exist.
        for (QString& a : args)
            if (a.contains(QLatin1Char('.')))
                a = dir.filePath(a);
        const CliRunner::Result r = report(QStringList{m_vexa} + args);
        QCOMPARE(r.exitCode, 1);
        QVERIFY2(r.err().contains(message), qPrintable(r.err()));
        // Every refusal must leave the directory without files.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList());
    }

    void missingRegistration() {
        // The registration does not exist. The command must fail before creating the PDF.
        const CliRunner::Result r =
            report({m_dir.filePath("borta.vexa"), "--out", m_dir.filePath("borta.pdf")});
        QCOMPARE(r.exitCode, 1);
        QVERIFY(!QFile::exists(m_dir.filePath("borta.pdf")));
    }
};

QTEST_GUILESS_MAIN(TstCliReport)
#include "tst_cli_report.moc"
