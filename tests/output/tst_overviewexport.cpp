/*
 * Writes one client overview, with protein selected and two entries, through OverviewExport::write
 * as .skv, .html and .xlsx, and checks each result. The first entry holds awkward texts: a ';' and
 * markup in the client, a formula as the norm label, and a line break and control character in the
 * note. The second holds only a failure message. The tests check that texts stay plain in each
 * format, that numbers are rounded per format, and that refused or failed writes leave the folder
 * or the old file as they were.
 */
#include "core/analysis/NutrientSelection.h"
#include "core/catalogue/NutrientNames.h"
#include "core/catalogue/XlsxReader.h"
#include "core/overview/OverviewSkv.h"
#include "core/overview/OverviewTable.h"
#include "core/text/TextCodec.h"
#include "output/OverviewExport.h"
#include "support/FullDisk.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <zip.h>

using namespace vexamat;

namespace {

constexpr int kProtein = nutrient::Protein;
const QString kHostileNorm = QStringLiteral("=HYPERLINK(\"http://x\";\"a\")");
const QString kFailure =
    QStringLiteral("Kan ej öppna registrering: filen är skadad eller ofullständig");

// Only protein is selected, yet the heading also holds energy columns (see skvBytes).
OverviewTable table() {
    NutrientSelection selection;
    selection.setSelected(kProtein, true);
    NutrientNames names;
    names.NutrientName[kProtein] = QStringLiteral("Protein");
    return OverviewTable(selection, names);
}

// A client whose file name and norm label are hostile, and a file that could not be read.
std::vector<OverviewEntry> entries() {
    OverviewEntry a;
    a.path = QStringLiteral("/in/Anna;Berg.vexa");
    a.client = QStringLiteral("Anna;Berg <b>&amp;</b>");
    a.status = OverviewEntry::Status::Ok;
    a.date = QStringLiteral("2026-12-10");
    a.normLabel = kHostileNorm;
    a.note = QStringLiteral("rad1\nrad2\x01");
    a.daysWithFood = 7;
    a.missingRows = 2;
    // With hasNeed set, the kcal share of 92.5 % and protein 60 % fill the percent columns, and
    // 1849.6 kcal tests the rounding in each format.
    a.hasNeed.set();
    a.average[std::size_t(nutrientSlot(nutrient::Kcal))] = 1849.6f;
    a.percent[std::size_t(nutrientSlot(nutrient::Kcal))] = 92.5f;
    a.percent[std::size_t(nutrientSlot(kProtein))] = 60.0f;
    // Entry b has only a path, a client and a problem, so every value cell of its line is empty.
    OverviewEntry b;
    b.path = QStringLiteral("/in/Bo.vexa");
    b.client = QStringLiteral("Bo");
    b.problem = kFailure;
    return {a, b};
}

QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Reads one entry of the archive in 4096-byte chunks. A missing archive or entry gives an empty
// array.
QByteArray zipPart(const QString& path, const char* name) {
    int error = 0;
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &error);
    if (!archive)
        return {};
    QByteArray content;
    if (zip_file_t* file = zip_fopen(archive, name, 0)) {
        char buffer[4096];
        zip_int64_t n = 0;
        while ((n = zip_fread(file, buffer, sizeof buffer)) > 0)
            content.append(buffer, qsizetype(n));
        zip_fclose(file);
    }
    zip_close(archive);
    return content;
}

} // namespace

class TstOverviewExport : public QObject {
    Q_OBJECT
private:
    QTemporaryDir m_dir;

    // Every write uses the same table and entries. A failed write only warns, and the test then
    // fails on the file's contents.
    QString written(const QString& name) {
        const QString path = m_dir.filePath(name);
        QString error;
        if (!OverviewExport::write(path, table(), entries(), "/in", &error))
            qWarning("%s", qPrintable(error));
        return path;
    }

private Q_SLOTS:
    // The .skv bytes are Windows-1252. A ';' inside a text becomes ',', the formula gets a leading
    // apostrophe, and the note's line break becomes a space while \x01 is kept. 1849.6 kcal is
    // written as 1850, and percentages keep one decimal with a comma. The failed entry fills only
    // the last column, the note, with its message.
    void skvBytes() {
        const QByteArray bytes = bytesOf(written("oversikt.skv"));
        const QByteArray expected = TextCodec::encode1252(
            "Klient;Datum;Norm;Dagar med mat;Energi (kcal/dag);Energi (% av norm);"
            "Protein (% av norm);Saknade värden;Anmärkning;\r\n"
            "Anna,Berg <b>&amp,</b>;2026-12-10;'=HYPERLINK(\"http://x\",\"a\");"
            "7;1850;92,5;60,0;2;rad1 rad2\x01;\r\n"
            "Bo;;;;;;;;" +
            kFailure + ";\r\n");
        QCOMPARE(bytes, expected);
        QVERIFY(bytes.contains("v\xe4rden"));
        // Every line has the columns of the heading, whatever the texts held.
        for (const QByteArray& line : bytes.split('\n'))
            QVERIFY(line.isEmpty() || line.count(';') == 9);
    }

    // A client's file name stays one text cell whatever it holds: no field separator, no
    // line break, never a formula.
    void skvTextsStayText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("field");
        QTest::newRow("plain") << "Anna"
                               << "Anna";
        QTest::newRow("separator") << "a;b"
                                   << "a,b";
        QTest::newRow("quote inside") << "a\"b"
                                      << "a\"b";
        // A leading quote is marked like a leading =, +, - or @, while a quote further in is kept
        // as it is.
        QTest::newRow("leading quote") << "\"=1\""
                                       << "'\"=1\"";
        // CR LF becomes two spaces, and a lone LF or CR one space each.
        QTest::newRow("line breaks") << "a\r\nb\nc\rd"
                                     << "a  b c d";
        QTest::newRow("formula") << "=1+1"
                                 << "'=1+1";
        QTest::newRow("plus") << "+46 70"
                              << "'+46 70";
        QTest::newRow("minus") << "-A1+1"
                               << "'-A1+1";
        QTest::newRow("at") << "@SUM(A1)"
                            << "'@SUM(A1)";
        // A leading tab becomes a space and is not marked.
        QTest::newRow("tab") << "\tx"
                             << " x";
        QTest::newRow("formula with separator") << "=a;b"
                                                << "'=a,b";
        // Only the first character decides: an = later in the text stays unmarked.
        QTest::newRow("not leading") << "a=b"
                                     << "a=b";
    }
    void skvTextsStayText() {
        QFETCH(QString, text);
        QFETCH(QString, field);
        // Starting from the failed entry leaves the client as the only text, and the line must
        // still have nine separators.
        std::vector<OverviewEntry> one{entries().back()};
        one.front().client = text;
        const QStringList lines = OverviewSkv::lines(table(), one);
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines.at(1).count(QLatin1Char(';')), 9);
        QCOMPARE(lines.at(1).section(QLatin1Char(';'), 0, 0), field);
    }

    void htmlParses() {
        const QByteArray bytes = bytesOf(written("oversikt.html"));
        // The HTML is read as XML, so unescaped markup from the client would break parsing or add
        // elements; the texts must come back exactly as given.
        QXmlStreamReader xml(bytes);
        QList<QStringList> rows;
        QStringList classes;
        QString title;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (xml.name() == QLatin1String("tr"))
                rows.append(QStringList());
            else if (xml.name() == QLatin1String("h1"))
                title = xml.readElementText();
            else if (xml.name() == QLatin1String("th") || xml.name() == QLatin1String("td")) {
                classes << xml.attributes().value("class").toString();
                rows.last() << xml.readElementText();
            }
        }
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        QCOMPARE(title, QStringLiteral("Klientöversikt"));
        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows.at(0).at(7), QStringLiteral("Saknade värden"));
        // HTML shows whole numbers (92.5 becomes 93). The note's line break is kept, but \x01
        // comes back as U+FFFD.
        QCOMPARE(rows.at(1),
                 (QStringList{"Anna;Berg <b>&amp;</b>", "2026-12-10", kHostileNorm, "7", "1850",
                              "93", "60", "2", QStringLiteral("rad1\nrad2\uFFFD")}));
        QCOMPARE(rows.at(2).last(), kFailure);
        // The protein share of 60 % is marked as below the limit.
        QCOMPARE(classes.at(9 + 6), QStringLiteral("number low"));
        QCOMPARE(classes.at(9 + 5), QStringLiteral("number"));
    }

    // The .xlsx keeps kcal unrounded (1849.6, checked as 18496 tenths) and stores numbers as
    // numbers. The raw sheet holds no formula element.
    void xlsxHoldsTheSheet() {
        const QString path = written("oversikt.xlsx");
        QList<XlsxRow> rows;
        QString error;
        QVERIFY2(XlsxReader::read(path, &rows, &error), qPrintable(error));
        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows.at(0).cells.at(0), QStringLiteral("Klient"));
        QCOMPARE(rows.at(0).cells.at(7), QStringLiteral("Saknade värden"));
        const QStringList& anna = rows.at(1).cells;
        QCOMPARE(anna.at(0), QStringLiteral("Anna;Berg <b>&amp;</b>"));
        QCOMPARE(anna.at(2), kHostileNorm);
        QCOMPARE(anna.at(3).toDouble(), 7.0);
        QCOMPARE(qRound(anna.at(4).toDouble() * 10), 18496);
        QCOMPARE(anna.at(5).toDouble(), 92.5);
        QCOMPARE(anna.at(6).toDouble(), 60.0);
        QCOMPARE(rows.at(2).cells.at(0), QStringLiteral("Bo"));
        QCOMPARE(rows.at(2).cells.at(8), kFailure);

        // The sheet is named, and the norm label is a text, not a formula.
        QVERIFY(QString::fromUtf8(zipPart(path, "xl/workbook.xml"))
                    .contains("name=\"Klientöversikt\""));
        const QByteArray sheet = zipPart(path, "xl/worksheets/sheet1.xml");
        QVERIFY(!sheet.isEmpty());
        QVERIFY(!sheet.contains("<f>"));
    }

    void unknownTypeAndMissingFolderAreRefused_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        QTest::newRow("type") << "oversikt.csv"
                              << "Okänd filtyp";
        QTest::newRow("folder") << "saknas/oversikt.xlsx"
                                << "Kan ej skriva filen";
    }
    // An unknown extension or a missing folder is refused with the given message, and the folder
    // must be left with no entries, not even partial files.
    void unknownTypeAndMissingFolderAreRefused() {
        QFETCH(QString, name);
        QFETCH(QString, message);
        QTemporaryDir dir;
        QString error;
        QVERIFY(!OverviewExport::write(QDir(dir.path()).filePath(name), table(), entries(), "",
                                       &error));
        QVERIFY2(error.startsWith(message), qPrintable(error));
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList());
    }

    void fullDiskKeepsTheOldFile_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("xlsx") << "oversikt.xlsx";
        QTest::newRow("skv") << "oversikt.skv";
        QTest::newRow("html") << "oversikt.html";
    }
    void fullDiskKeepsTheOldFile() {
        QFETCH(QString, name);
        // Needs a small disk that can be filled; the test is skipped where none can be mounted.
        FullDisk disk;
        if (!disk.isMounted())
            QSKIP(qPrintable(disk.why()));
        const QString path = disk.filePath(name);
        QVERIFY(TextCodec::writeLines(path, {"gammal"}));
        const QByteArray old = bytesOf(path);
        disk.fill();
        QString error;
        QVERIFY(!OverviewExport::write(path, table(), entries(), "", &error));
        QVERIFY2(error.startsWith("Kan ej skriva filen"), qPrintable(error));
        // The failed export leaves the old file's bytes unchanged for every format.
        QCOMPARE(bytesOf(path), old);
        disk.release();
        // Once the space is freed, the same export succeeds.
        QVERIFY(OverviewExport::write(path, table(), entries(), "", &error));
    }
};

QTEST_GUILESS_MAIN(TstOverviewExport)
#include "tst_overviewexport.moc"
