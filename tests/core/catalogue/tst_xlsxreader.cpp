/*
 * Builds small .xlsx files that hold only a worksheet part, and checks that XlsxReader refuses
 * oversized or malformed sheets with a message naming the file. It also checks that sheets with
 * far empty cells, and rows that carry no number, are still read. sheet and textCell write the XML
 * by hand, so each case controls its exact row and cell references.
 */
#include "core/catalogue/XlsxReader.h"
#include "support/XlsxFixture.h"

#include <QTemporaryDir>
#include <QTest>

using namespace vexamat;

namespace {

// Wraps row XML in a minimal worksheet document.
QByteArray sheet(const QByteArray& rows) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
           "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
           "<sheetData>" +
           rows + "</sheetData></worksheet>";
}

// An inline-string cell carries its own text, so no shared-strings part is needed.
QByteArray textCell(const QByteArray& reference, const QByteArray& text) {
    return "<c r=\"" + reference + "\" t=\"inlineStr\"><is><t>" + text + "</t></is></c>";
}

} // namespace

// Files made to hurt the reader: each must end in a message, never in exhausted memory or
// an overflowing number.
class TstXlsxReader : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void hostileSheetsAreRefused_data() {
        QTest::addColumn<QByteArray>("sheetXml");
        QTest::addColumn<QString>("message");

        // 2147483647 is the largest 32-bit int, far past a worksheet's 1048576 rows; the message
        // quotes the row read before it.
        QTest::newRow("row number past a worksheet's last")
            << sheet("<row r=\"1\">" + textCell("A1", "Namn") + "</row><row r=\"2147483647\">" +
                     textCell("A2147483647", "x") + "</row>")
            << "radnumret \"2147483647\" efter rad 1 är inget radnummer i ett kalkylblad";
        // No row comes before this one, so the message reports row 0.
        QTest::newRow("row number not a number")
            << sheet("<row r=\"tre\">" + textCell("A3", "x") + "</row>")
            << "radnumret \"tre\" efter rad 0 är inget radnummer";

        // 300 rows, each with a text in the last column: padded out, 4.9 million cells.
        QByteArray far;
        // XFD is the last column, 16384, so padding every row out to it gives 300 × 16384 =
        // 4915200 cells, above the 4000000 limit.
        for (int r = 1; r <= 300; ++r) {
            const QByteArray n = QByteArray::number(r);
            far += "<row r=\"" + n + "\">" + textCell("XFD" + n, "x") + "</row>";
        }
        QTest::newRow("text in the last column of many rows")
            << sheet(far) << "är för stor: kalkylbladet har fler än 4000000 celler";

        // Megabytes of spaces pack into a few kB.
        QTest::newRow("sheet that unpacks to more than 100 MB")
            << sheet(QByteArray(101 * 1024 * 1024, ' ')) << "packas upp till mer än 100 MB";
    }
    void hostileSheetsAreRefused() {
        QFETCH(QByteArray, sheetXml);
        QFETCH(QString, message);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("fientlig.xlsx"));
        QVERIFY(XlsxFixture::writeParts(path, {{"xl/worksheets/sheet1.xml", sheetXml}}));
        // Frees the test's copy of the sheet, up to 101 MB, before the reader runs.
        sheetXml.clear();
        QList<XlsxRow> rows;
        QString error;
        QVERIFY(!XlsxReader::read(path, &rows, &error));
        QVERIFY2(error.contains(message), qPrintable(error));
        QVERIFY(error.contains(path));
    }

    // An empty formatted cell far out in every row, as some programs write them, costs
    // nothing: a row is not padded out to an empty cell.
    void emptyFarCellsTakeNoMemory() {
        // Padding these rows out to XFD would mean 20000 × 16384, about 328 million cells; each
        // row must come back with only its text cell.
        QByteArray rows;
        for (int r = 1; r <= 20000; ++r) {
            const QByteArray n = QByteArray::number(r);
            rows += "<row r=\"" + n + "\">" + textCell("A" + n, "mat " + n) + "<c r=\"XFD" + n +
                    "\" s=\"1\"/></row>";
        }
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("tomma.xlsx"));
        QVERIFY(XlsxFixture::writeParts(path, {{"xl/worksheets/sheet1.xml", sheet(rows)}}));
        QList<XlsxRow> read;
        QString error;
        QVERIFY2(XlsxReader::read(path, &read, &error), qPrintable(error));
        QCOMPARE(read.size(), 20000);
        QCOMPARE(read.last().number, 20000);
        QCOMPARE(read.last().cells, QStringList{QStringLiteral("mat 20000")});
    }

    // Row 5's only cell is in column B, so column A comes back empty; the next row has no r and
    // takes number 6.
    void rowsWithoutNumbersFollowTheLastOne() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("rader.xlsx"));
        QVERIFY(XlsxFixture::writeParts(
            path, {{"xl/worksheets/sheet1.xml",
                    sheet("<row r=\"5\">" + textCell("B5", "fem") + "</row><row>" +
                          textCell("A6", "sex") + "</row>")}}));
        QList<XlsxRow> rows;
        QString error;
        QVERIFY2(XlsxReader::read(path, &rows, &error), qPrintable(error));
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows.at(0).number, 5);
        QCOMPARE(rows.at(0).cells, (QStringList{QString(), QStringLiteral("fem")}));
        QCOMPARE(rows.at(1).number, 6);
    }
};

QTEST_GUILESS_MAIN(TstXlsxReader)
#include "tst_xlsxreader.moc"
