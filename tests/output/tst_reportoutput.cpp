/*
 * Tests the report exports in several formats. The PDF comes from ReportRenderer and ReportExport
 * and is read back with pdfinfo and pdftotext. Bar rows are painted into an image and checked
 * pixel by pixel, the xlsx is read back with XlsxReader, and the HTML is parsed as XML. The RTF is
 * inspected as bytes and also converted to text by soffice. A shared set of hostile texts, fed as
 * data rows to the HTML, RTF and plain text tests, must come out exactly as given. Tests needing a
 * PDF tool skip when it is missing, while the RTF read-back fails instead and names what to
 * install.
 */
#include "core/catalogue/XlsxReader.h"
#include "core/reports/ReportTextFile.h"
#include "output/RecipeRenderer.h"
#include "output/ReportExport.h"
#include "output/ReportHtml.h"
#include "output/ReportRenderer.h"
#include "output/ReportRtf.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QXmlStreamReader>

#include <utility>

using namespace vexamat;

namespace {

// Two page groups: a meal with a food and two bar lines, then the day.
Report smallReport() {
    Report report;
    const QString meal = QStringLiteral("Dag 1 Frukost");
    const QString day = QStringLiteral("Dag 1");
    // Lines of the form "!label ?percent&reference@" are bar rows. The PDF shows "!Protein 30.0 g
    // ?200&15.0 g@" as "Protein 30.0 g -> 200% 15.0 g", and an empty percent with a reference of
    // "-" as two dashes.
    const QStringList mealLines{
        QStringLiteral("Livsmedel").leftJustified(50) + " EnergiProtein",
        "",
        QStringLiteral("Gröt & mjölk").leftJustified(50) + "    900   10.0",
        QStringLiteral("3.00 dl = 300 gram").leftJustified(50),
        "",
        "!Energi 900 kJ ?36&2500 kJ@",
        "!Protein 30.0 g ?200&15.0 g@",
        "!Fett 0.0 g ? & -@",
    };
    for (const QString& t : mealLines)
        report.lines.append({t, meal});
    // The day total carries a different group title, so it is laid out on the second page.
    report.lines.append({QStringLiteral("* Dagsumma *").leftJustified(50) + "    900   10.0", day});
    report.fallbackTitle = meal;
    // The angle brackets in the header must survive as text, which the PDF and HTML tests check.
    report.headerText = QStringLiteral("Kost <vecka> / Dietistmottagningen");
    report.energySets = {EnergyShares{20, 30, 50}, EnergyShares{20, 30, 40, 10}};
    report.idealEnergy = EnergyShares{15, 30, 55};
    return report;
}

QString hostileLine(const QString& text) {
    // Pads the text to the 50-column name field and appends the energy and protein columns,
    // matching the food line in smallReport. Tests can then look for the whole line in the output.
    return text.leftJustified(50) + QStringLiteral("    900   10.0");
}

// Texts a food name, a title or a note may hold that mean something of their own in HTML or
// RTF, and letters beyond Latin-1.
struct HostileText {
    const char* name;
    QString text;
};

QList<HostileText> hostileTexts() {
    return {
        {"open brace", QStringLiteral("Müsli {extra")},
        {"close brace", QStringLiteral("Müsli} extra")},
        {"RTF group", QStringLiteral("}{\\rtf1 {\\b fet}")},
        {"backslash", QStringLiteral("Te\\kaffe")},
        {"backslash before a control word", QStringLiteral("C:\\par\\line x")},
        {"backslash last", QStringLiteral("Saft 1\\")},
        {"RTF escape as text", QStringLiteral("Gr\\u246?t")},
        {"HTML tags", QStringLiteral("<b>Fet</b> ost <script>x()</script>")},
        {"ampersand", QStringLiteral("Korv & bröd &amp; R&D &#65;")},
        {"quotes", QStringLiteral("\"Lyx\" glass 'extra'")},
        {"Polish", QStringLiteral("Łosoś wędzony")},
        {"Hungarian", QStringLiteral("Túró Rudi ő ű")},
        {"check mark", QStringLiteral("Glutenfri ✓")},
        {"emoji", QStringLiteral("Jordgubbar 🍓 och 😀")},
    };
}

void addHostileRows() {
    QTest::addColumn<QString>("text");
    for (const HostileText& h : hostileTexts())
        QTest::newRow(h.name) << h.text;
}

// The text as a food name in a line, as the page group's title, in the header and as the
// note.
Report hostileReport(const QString& text) {
    Report report;
    // The text is also the page group's title, so it appears as the page heading.
    report.lines.append({hostileLine(text), text});
    report.headerText = text + QStringLiteral(" / Dietistmottagningen");
    report.showInfo = true;
    report.infoLines = {text};
    return report;
}

// Empty when the program is not on the search path, which tests use to skip or to fail early.
QString tool(const char* name) {
    return QStandardPaths::findExecutable(QString::fromLatin1(name));
}

QString run(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    // After 30 seconds without finishing, whatever output has arrived so far is returned.
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

class TstReportOutput : public QObject {
    Q_OBJECT
    // Each hostile report's RTF as LibreOffice reads it, converted to text in one run.
    bool m_rtfRead = false;
    // Converted text keyed by data row name, found again in the test through
    // QTest::currentDataTag.
    QHash<QString, QString> m_rtfAsText;
    // Set when the conversion could not run at all; every RTF row then fails with this message.
    QString m_rtfProblem;
    QString m_officeOutput;

    void readRtfBackOnce() {
        // std::exchange sets the flag and returns its old value. Only the first call runs the
        // conversion, and later rows reuse what it stored, including any problem.
        if (std::exchange(m_rtfRead, true))
            return;
        const QString soffice = tool("soffice");
        if (soffice.isEmpty()) {
            m_rtfProblem = QStringLiteral("soffice (libreoffice-writer-nogui, which "
                                          "scripts/deps.sh installs) reads the RTF back");
            return;
        }
        QTemporaryDir dir;
        const QList<HostileText> texts = hostileTexts();
        // Points soffice at a fresh profile inside the temporary directory and asks for UTF-8 text
        // in the same directory, so each N.rtf becomes N.txt.
        QStringList args{QStringLiteral("-env:UserInstallation=") +
                             QUrl::fromLocalFile(dir.filePath(QStringLiteral("profil"))).toString(),
                         QStringLiteral("--headless"),
                         QStringLiteral("--convert-to"),
                         QStringLiteral("txt:Text (encoded):UTF8"),
                         QStringLiteral("--outdir"),
                         dir.path()};
        // Files are named by their index in hostileTexts, so each converted text can be matched
        // back to its row.
        for (int i = 0; i < texts.size(); ++i) {
            QFile file(dir.filePath(QStringLiteral("%1.rtf").arg(i)));
            if (!file.open(QIODevice::WriteOnly) ||
                file.write(ReportRtf::toBytes(hostileReport(texts[i].text))) < 0) {
                m_rtfProblem = file.fileName() + QStringLiteral(" could not be written");
                return;
            }
            args << file.fileName();
        }
        QProcess office;
        office.setProcessChannelMode(QProcess::MergedChannels);
        office.start(soffice, args);
        // Waits up to four minutes for the whole batch; a process that has not finished is killed
        // so the test does not hang.
        if (!office.waitForFinished(240000)) {
            office.kill();
            office.waitForFinished();
            m_rtfProblem = QStringLiteral("soffice did not finish");
            return;
        }
        m_officeOutput = QString::fromUtf8(office.readAll());
        // A file LibreOffice cannot open gives no text, and its row says so.
        for (int i = 0; i < texts.size(); ++i) {
            QFile text(dir.filePath(QStringLiteral("%1.txt").arg(i)));
            if (!text.open(QIODevice::ReadOnly))
                continue;
            QString read = QString::fromUtf8(text.readAll());
            // Drops the UTF-8 byte order mark so the first line compares equal to the given text.
            if (read.startsWith(QChar(0xFEFF)))
                read.remove(0, 1);
            m_rtfAsText.insert(QString::fromLatin1(texts[i].name), read);
        }
        if (m_rtfAsText.isEmpty())
            m_rtfProblem = QStringLiteral("soffice converted nothing: ") + m_officeOutput;
    }

private Q_SLOTS:
    void pdfHoldsTheLinesOnePageAGroup_data() {
        QTest::addColumn<bool>("pies");
        QTest::newRow("lines only") << false;
        QTest::newRow("with pies") << true;
    }
    void pdfHoldsTheLinesOnePageAGroup() {
        QFETCH(bool, pies);
        if (tool("pdftotext").isEmpty() || tool("pdfinfo").isEmpty())
            QSKIP("pdftotext and pdfinfo (poppler-utils) are not installed");
        Report report = smallReport();
        report.pies = pies;
        report.showInfo = true;
        report.infoLines = {QStringLiteral("Anteckning om Kalle")};
        QTemporaryDir dir;
        const QString path = dir.filePath("utskrift.pdf");
        QString error;
        QVERIFY2(ReportExport::write(report, ReportExport::Format::Pdf, path, &error),
                 qPrintable(error));
        const QString info = run(tool("pdfinfo"), {path});
        // pdfinfo must report two pages, one for each page group, whether or not pies are drawn.
        QVERIFY2(info.contains(QRegularExpression("Pages:\\s+2\\n")), qPrintable(info));
        const QString text = run(tool("pdftotext"), {"-layout", path, "-"});
        // pdftotext ends each page with a form feed, so splitting on it gives the pages in order.
        const QStringList pages = text.split(QLatin1Char('\f'), Qt::SkipEmptyParts);
        QCOMPARE(pages.size(), 2);
        QVERIFY(pages.at(0).contains("Dag 1 Frukost"));
        QVERIFY(pages.at(0).contains("Kost <vecka> / Dietistmottagningen"));
        QVERIFY(pages.at(0).contains("Sida 1"));
        QVERIFY(pages.at(0).contains("Gröt & mjölk"));
        QVERIFY(pages.at(0).contains("3.00 dl = 300 gram"));
        // The bar row's percent is printed after an arrow, between the amount and the reference.
        QVERIFY(pages.at(0).contains(QRegularExpression("Protein 30.0 g\\s+-> 200%\\s+15.0 g")));
        QVERIFY(pages.at(0).contains(QRegularExpression("Fett 0.0 g\\s+-\\s+-")));
        QCOMPARE(pages.at(0).contains("Energifördelning, VERKLIG"), pies);
        QVERIFY(pages.at(1).contains("* Dagsumma *"));
        QVERIFY(pages.at(1).contains("Sida 2"));
        QVERIFY(pages.at(1).contains("Anteckning om Kalle"));
        QCOMPARE(pages.at(1).contains("Alko 10 %"), pies);
    }

    // A group longer than a page goes on over as many pages as it needs, each under the
    // group's header.
    void longGroupTakesSeveralPages() {
        Report report;
        for (int i = 0; i < 200; ++i)
            report.lines.append({QStringLiteral("rad %1").arg(i), QStringLiteral("Dag 2")});
        report.lines.append({QStringLiteral("sist"), QStringLiteral("Sammanställning")});
        const ReportRenderer renderer(report);
        // Lines that fit below the header. The 200 lines of one group need ceil(200 / perPage)
        // pages, computed in integers as (200 + perPage - 1) / perPage, plus one page for the last
        // group. With 60 lines a page that is 259 / 60 = 4, plus 1, giving 5.
        const int perPage =
            (int(ReportRenderer::contentSize().height()) - ReportRenderer::kHeaderHeight) /
            ReportRenderer::kLineHeight;
        QCOMPARE(renderer.pageCount(), (200 + perPage - 1) / perPage + 1);
        // A continued page keeps its group's title.
        QCOMPARE(renderer.pages().at(1).title, QStringLiteral("Dag 2"));
        QCOMPARE(renderer.pages().last().title, QStringLiteral("Sammanställning"));
        QCOMPARE(renderer.pages().last().items.size(), 1);
    }

    // The bar row as drawn: blue from x = 140, two pixels a percent, never past 370.
    void barRowIsDrawn_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("blueWidth");
        QTest::newRow("36 %") << "!Energi 900 kJ ?36&2500 kJ@" << 72;
        QTest::newRow("200 %") << "!Protein 30.0 g ?200&15.0 g@" << 370;
        QTest::newRow("no share") << "!Fett 0.0 g ? & -@" << 0;
    }
    void barRowIsDrawn() {
        QFETCH(QString, line);
        QFETCH(int, blueWidth);
        Report report;
        report.lines.append({line, QStringLiteral("Dag 1")});
        const ReportRenderer renderer(report);
        QImage image(800, 200, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            renderer.paintPage(painter, 0);
        }
        // The middle of the first line below the page header, where the bar row is drawn.
        const int y = ReportRenderer::kHeaderHeight + ReportRenderer::kLineHeight / 2;
        int blue = 0;
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == qRgb(0, 0, 255))
                ++blue;
        // The black marks at 50, 100 and 150 % are drawn over the bar.
        int marksOnBar = 0;
        // Marks sit at 140 plus two pixels times 50, 100 and 150. For 36 % the bar spans x 140 to
        // 211, under no mark, giving 72 blue pixels. For 200 % the width is held at 370 rather
        // than 400, spanning 140 to 509 under all three marks, giving 367.
        for (int x : {240, 340, 440})
            marksOnBar += x < 140 + blueWidth ? 1 : 0;
        QCOMPARE(blue, blueWidth - marksOnBar);
        if (blueWidth > 0) {
            QCOMPARE(image.pixel(140, y), qRgb(0, 0, 255));
            QCOMPARE(image.pixel(140 + blueWidth - 1, y), qRgb(0, 0, 255));
        }
        // The 100 % mark is drawn even when the row has no share.
        QCOMPARE(image.pixel(340, y), qRgb(0, 0, 0)); // the 100 % mark
    }

    void xlsxHasOneRowARecord() {
        Report report = smallReport();
        report.pies = true;
        QTemporaryDir dir;
        const QString path = dir.filePath("utskrift.xlsx");
        QString error;
        QVERIFY2(ReportExport::write(report, ReportExport::Format::Excel, path, &error),
                 qPrintable(error));
        QList<XlsxRow> rows;
        QVERIFY2(XlsxReader::read(path, &rows, &error), qPrintable(error));
        // One spreadsheet row per report line, blank lines included.
        QCOMPARE(rows.size(), report.lines.size());
        // Column 1 holds the page group's title on each row.
        QCOMPARE(rows.at(0).cells.value(1), QStringLiteral("Dag 1 Frukost"));
        QCOMPARE(rows.at(1).cells.value(0), QString());
        QCOMPARE(rows.at(2).cells.value(0), report.lines.at(2).text);
        // Row numbers start at 1, so the seventh line, the protein bar row, is row 7. Its label,
        // percent and reference each get a cell of their own.
        QCOMPARE(rows.at(6).number, 7);
        QCOMPARE(rows.at(6).cells.mid(0, 4),
                 (QStringList{"Protein 30.0 g", "Dag 1 Frukost", "200", "15.0 g"}));
        QCOMPARE(rows.last().cells.value(1), QStringLiteral("Dag 1"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // An xlsx file is a zip archive, which starts with the bytes PK.
        QCOMPARE(file.read(2), QByteArray("PK"));
    }

    void htmlIsWellFormed() {
        Report report = smallReport();
        report.pies = true;
        report.showInfo = true;
        report.infoLines = {QStringLiteral("Rad 1 <info>"), QStringLiteral("Rad 2")};
        QXmlStreamReader xml(ReportHtml::toBytes(report));
        int sections = 0;
        int barSvgs = 0;
        int pies = 0;
        QStringList headings;
        QString preText; // of the first page group, without the bar rows
        bool inPre = false;
        bool inSvg = false;
        while (!xml.atEnd()) {
            xml.readNext();
            // Text is collected only inside the first section's pre and outside any svg, so bar
            // rows drawn as inline SVG are left out.
            if (xml.isCharacters() && inPre && !inSvg && sections == 1)
                preText += xml.text();
            if (xml.isEndElement() && xml.name() == QLatin1String("pre"))
                inPre = false;
            if (xml.isEndElement() && xml.name() == QLatin1String("svg"))
                inSvg = false;
            if (!xml.isStartElement())
                continue;
            if (xml.name() == QLatin1String("section"))
                ++sections;
            else if (xml.name() == QLatin1String("pre"))
                inPre = true;
            else if (xml.name() == QLatin1String("svg")) {
                inSvg = true;
                // SVGs of class bar are bar rows; any other SVG is counted as a pie.
                if (xml.attributes().value("class") == QLatin1String("bar"))
                    ++barSvgs;
                else
                    ++pies;
            } else if (xml.name() == QLatin1String("h1"))
                headings << xml.readElementText();
        }
        // Parsing as XML also proves that the "<info>" note and the "<vecka>" header were escaped.
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        QCOMPARE(sections, 2);
        QCOMPARE(barSvgs, 3);
        QCOMPARE(pies, 4);
        QCOMPARE(headings, (QStringList{"Dag 1 Frukost", "Dag 1"}));
        // The parser turns escaped ampersands back, so the food line and its amount line appear as
        // given, joined by a newline.
        QVERIFY(preText.contains(QStringLiteral("Gröt & mjölk").leftJustified(50) +
                                 "    900   10.0\n3.00 dl = 300 gram"));
    }

    void rtfBreaksPagesAndSaysWhatIsMissing() {
        const QByteArray rtf = ReportRtf::toBytes(smallReport());
        QVERIFY(rtf.startsWith("{\\rtf1"));
        // A single page break separates the two page groups. Non-Latin letters are written as RTF
        // Unicode escapes with "?" as the fallback character.
        QCOMPARE(rtf.count("\\page"), 1);
        QVERIFY(rtf.contains("Gr\\u246?t & mj\\u246?lk"));
        QVERIFY(rtf.contains("-> 200%"));
        // The document ends with the escaped kLastLine, a paragraph end and the closing brace.
        QVERIFY(rtf.trimmed().endsWith(ReportRtf::escaped(ReportRtf::kLastLine) + "\\par\n}"));
    }

    // A parser shows each hostile text as it was given, wherever it stands.
    void htmlShowsHostileTextsAsTheyAre_data() { addHostileRows(); }
    void htmlShowsHostileTextsAsTheyAre() {
        QFETCH(QString, text);
        QXmlStreamReader xml(ReportHtml::toBytes(hostileReport(text)));
        QStringList shown; // the title, the header, the lines, the note
        // Reading stops at the first parse error, which hasError then reports.
        while (xml.readNext() != QXmlStreamReader::Invalid && !xml.atEnd()) {
            if (xml.isStartElement() &&
                (xml.name() == QLatin1String("h1") || xml.name() == QLatin1String("div") ||
                 xml.name() == QLatin1String("pre")))
                shown << xml.readElementText(QXmlStreamReader::IncludeChildElements);
        }
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        // Expected order: the title heading, the header, the line with its trailing newline, then
        // the note.
        QCOMPARE(shown, (QStringList{text, text + QStringLiteral(" / Dietistmottagningen"),
                                     hostileLine(text) + QLatin1Char('\n'), text}));
    }

    // LibreOffice, opening the RTF, shows each hostile text as it was given.
    void rtfShowsHostileTextsAsTheyAre_data() { addHostileRows(); }
    void rtfShowsHostileTextsAsTheyAre() {
        QFETCH(QString, text);
        readRtfBackOnce();
        // Fails rather than skips when soffice is missing, naming the package to install.
        QVERIFY2(m_rtfProblem.isEmpty(), qPrintable(m_rtfProblem));
        const QString tag = QString::fromLatin1(QTest::currentDataTag());
        QVERIFY2(
            m_rtfAsText.contains(tag),
            qPrintable(QStringLiteral("LibreOffice could not open the file: ") + m_officeOutput));
        // The converted text, split on newlines, gives: title, header, the food line, a blank, the
        // note, a blank, kLastLine, and an empty item after the final newline.
        QCOMPARE(
            m_rtfAsText.value(tag).split('\n'),
            (QStringList{text, text + QStringLiteral(" / Dietistmottagningen"), hostileLine(text),
                         QString(), text, QString(), ReportRtf::kLastLine, QString()}));
    }

    // The plain text report, read as the UTF-8 it is, holds each hostile text as given.
    void textFileShowsHostileTextsAsTheyAre_data() { addHostileRows(); }
    void textFileShowsHostileTextsAsTheyAre() {
        QFETCH(QString, text);
        const Report report = hostileReport(text);
        const QStringList lines =
            QString::fromUtf8(ReportTextFile::toBytes(report)).split(QLatin1Char('\n'));
        // The first line holds the group title on the left and the header text at its end.
        QVERIFY(lines.first().startsWith(text));
        QVERIFY(lines.first().endsWith(report.headerText));
        QVERIFY(lines.contains(hostileLine(text)));
        QCOMPARE(lines.at(lines.size() - 2), text); // the note, then the last line's end
        QVERIFY(lines.last().isEmpty());
    }

    void unwritableFileIsNamed_data() {
        QTest::addColumn<int>("format");
        QTest::newRow("pdf") << int(ReportExport::Format::Pdf);
        QTest::newRow("rtf") << int(ReportExport::Format::Rtf);
        QTest::newRow("xlsx") << int(ReportExport::Format::Excel);
        QTest::newRow("html") << int(ReportExport::Format::Html);
    }
    void unwritableFileIsNamed() {
        QFETCH(int, format);
        QTemporaryDir dir;
        // The folder in the path does not exist, so every format must fail with the same message
        // and leave no file.
        const QString path = dir.filePath("saknas/utskrift.fil");
        QString error;
        QVERIFY(!ReportExport::write(smallReport(), ReportExport::Format(format), path, &error));
        QCOMPARE(error, QStringLiteral("Kan ej skriva filen ") + path +
                            QStringLiteral("\nMappen finns inte."));
        QVERIFY(!QFile::exists(path));
    }

    void recipeOnPaper() {
        if (tool("pdftotext").isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        RecipeRenderer::Printout printout{QStringLiteral("Pannkakor"),
                                          QStringLiteral("4"),
                                          QStringLiteral("Dietistmottagningen"),
                                          {{"Vetemjöl", "60g=1,0dl", "240 g"},
                                           {"Mjölk", "300g", "1.20 kg"},
                                           {},
                                           {"Vispa smeten slät.", "", ""}}};
        // Sixty more rows make 64 rows in all, pushing the printout onto a second page.
        for (int i = 0; i < 60; ++i)
            printout.rows.append({QStringLiteral("rad %1").arg(i), "", ""});
        const RecipeRenderer renderer(printout);
        QCOMPARE(renderer.pageCount(), 2);
        QTemporaryDir dir;
        const QString path = dir.filePath("recept.pdf");
        {
            // The writer is closed at the end of this block, so the PDF is complete before
            // pdftotext reads it.
            QPdfWriter writer(path);
            QVERIFY(renderer.print(writer));
        }
        const QStringList pages =
            run(tool("pdftotext"), {"-layout", path, "-"}).split('\f', Qt::SkipEmptyParts);
        QCOMPARE(pages.size(), 2);
        // Column headings show one portion and the printout's portion count of 4.
        QVERIFY(pages.at(0).contains(QRegularExpression("Livsmedel\\s+1 port\\s+4 port.")));
        QVERIFY(pages.at(0).contains(QRegularExpression("Vetemjöl\\s+60g=1,0dl\\s+240 g")));
        QVERIFY(pages.at(0).contains(QRegularExpression("Mjölk\\s+300g\\s+1.20 kg")));
        QVERIFY(pages.at(0).contains("Pannkakor"));
        QVERIFY(pages.at(0).contains("Dietistmottagningen"));
        QVERIFY(pages.at(1).contains("Sida 2"));
        QVERIFY(pages.at(1).contains("Livsmedel"));
    }

    void defaultFileName() {
        // The default path joins the folder with a fixed base name and the format's suffix.
        QCOMPARE(ReportExport::defaultPath("/hem/kalle", ReportExport::Format::Excel),
                 QStringLiteral("/hem/kalle/Vexamatutskrift.xlsx"));
        // Suffixes match regardless of case, and an unknown suffix gives an empty result.
        QCOMPARE(ReportExport::formatOfSuffix("HTM"), ReportExport::Format::Html);
        QVERIFY(!ReportExport::formatOfSuffix("doc"));
    }
};

QTEST_MAIN(TstReportOutput)
#include "tst_reportoutput.moc"
