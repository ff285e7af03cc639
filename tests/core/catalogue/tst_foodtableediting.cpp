/*
 * Exercises the editing tools around the food tables, each against a fresh copy of the default
 * database: writing the gram file from livtab100, picking the next egna code, copying a food into
 * the own foods and importing amino acid values. It also checks the password and number text
 * helpers. The insert and empty helpers fill tables by position, so each test controls exactly
 * which rows the code under test sees. init opens the database in a new temporary folder and
 * cleanup closes it again, so no test sees another's changes.
 */
#include "core/catalogue/AminoImport.h"
#include "core/catalogue/FoodTable.h"
#include "core/catalogue/GramFile.h"
#include "core/catalogue/OwnFoodCopy.h"
#include "core/catalogue/TableSchema.h"
#include "core/catalogue/VexamatDatabase.h"
#include "core/norms/AdminPassword.h"
#include "core/text/NumberText.h"
#include "support/TempDataFolder.h"

#include <QFile>
#include <QSqlQuery>
#include <QtTest>

using namespace vexamat;

namespace {

// Field positions of three amino acids in a food row. The import test's 18 values land at
// positions 65 through 82, so kIle gets the first value and kSer the eighteenth.
constexpr int kIle = 65;
constexpr int kLeu = 66;
constexpr int kSer = 82;

// A food with only the fields the gram file and the copy read; port/enhet pairs 1..4.
struct Food {
    // insert puts code at position 0, name at 1, portion at 2 and unit at 3 of the row it builds.
    QString code;
    QString name;
    QVariant portion;
    QString unit;
    QList<std::pair<QVariant, QString>> units; // units 1..4
};

// Inserts one row by position: each of the kFoodFieldCount columns gets a bound value, which is
// null unless set here, so the statement needs no column names. Unit i of food.units goes to
// positions 86 + 2i and 87 + 2i, so unit 1 fills 86 and 87 and unit 4 fills 92 and 93. A failed
// insert ends the whole test run through qFatal instead of letting a test go on with a wrong
// table.
void insert(const VexamatDatabase& db, const QString& table, const Food& food) {
    QList<QVariant> values(TableSchema::kFoodFieldCount);
    values[0] = food.code;
    values[1] = food.name;
    values[2] = food.portion;
    values[3] = food.unit;
    // Position 14 is the only other value set, to 250.0; the remaining fields stay null.
    values[14] = 250.0;
    for (int i = 0; i < food.units.size(); ++i) {
        values[86 + 2 * i] = food.units.at(i).first;
        values[87 + 2 * i] = food.units.at(i).second;
    }
    // One placeholder per column; the count must equal the number of bound values.
    QStringList marks;
    for (int i = 0; i < values.size(); ++i)
        marks << QStringLiteral("?");
    QSqlQuery q(db.db());
    q.prepare(QStringLiteral("INSERT INTO %1 VALUES (%2)")
                  .arg(TableSchema::quoted(table), marks.join(QLatin1Char(','))));
    for (int i = 0; i < values.size(); ++i)
        q.bindValue(i, values.at(i));
    if (!q.exec())
        qFatal("insert failed");
}

// Deletes every row of the table; the result of exec is not checked.
void empty(const VexamatDatabase& db, const QString& table) {
    QSqlQuery q(db.db());
    q.exec(QStringLiteral("DELETE FROM %1").arg(TableSchema::quoted(table)));
}

} // namespace

class TestFoodTableEditing : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TempDataFolder> m_folder; // a fresh copy of the default data per test
    // Reopened in init on each new folder's database file and closed in cleanup, so this one
    // object serves every test.
    VexamatDatabase m_db;

private Q_SLOTS:
    void init() {
        m_folder = std::make_unique<TempDataFolder>();
        QString error;
        QVERIFY2(m_db.open(m_folder->filePath(VexamatDatabase::kFileName), &error),
                 qPrintable(error));
    }
    // The database is closed first, while the folder and its file still exist.
    void cleanup() {
        m_db.close();
        m_folder.reset();
    }

    void gramFileLines() {
        empty(m_db, TableSchema::Livtab100);
        // Vetemjöl repeats a 60 g dl unit, so its last dl unit is unit 3. Havregryn's last unit
        // with dl in it is "2 dl" at 132 g. Äpple has no units at all.
        insert(m_db, TableSchema::Livtab100,
               {"1_301", "Vetemjöl", 60.0, "dl", {{60.0, "dl"}, {15.0, "msk"}, {60.0, "dl"}}});
        insert(m_db, TableSchema::Livtab100, {"1_302", "Äpple", 150.5, "st", {}});
        insert(m_db, TableSchema::Livtab100,
               {"1_303",
                "Havregryn",
                35.0,
                "dl",
                {{35.0, "dl"}, {35.0, "dl"}, {10.0, "msk"}, {132.0, "2 dl"}}});
        FoodTable table(m_db, TableSchema::Livtab100);
        QVERIFY(table.open(nullptr));
        const QString path = m_folder->filePath(GramFile::kFileName);
        QString error;
        // write returns the number of foods written, 3 here.
        QCOMPARE(GramFile::write(table, path, &error), 3);
        // Each line ends in a semicolon and CRLF, decimals use a comma (150,5), the non-ASCII
        // letters are single escaped bytes rather than UTF-8, and missing units and spoons stay as
        // empty fields. The spoon figures match 15 and 5 ml out of a 100 ml dl: 60 g gives 9 and
        // 3, and 132 g gives 19.8 and 6.6, rounded to 20 and 7. So the 2 in "2 dl" is not divided
        // out.
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Name order; unit 1 is not written; the spoons come from the last dl unit.
        QCOMPARE(file.readAll(),
                 QByteArray("kod;livsnamn;SLV gram;SLV enhet;gram;enhet;gram;enhet;gram;enhet;"
                            "gram/msk;gram/tsk\r\n"
                            "1_303;Havregryn;35;dl;35;dl;10;msk;132;2 dl;20;7;\r\n"
                            "1_301;Vetemj\xf6l;60;dl;15;msk;60;dl;;;9;3;\r\n"
                            "1_302;\xc4pple;150,5;st;;;;;;;;;\r\n"));
    }

    // Expected codes take the largest number after egna plus one, written with two digits below 10
    // and three from 10 on. So egna05 gives egna06, egna9 gives egna010 and egna099 gives egna100.
    // Numbers compare as numbers, so egna011 wins even though egna09 sorts last as text. Codes
    // like egnaX or abc7 do not count, and an empty table starts at egna01.
    void nextOwnCode_data() {
        QTest::addColumn<QStringList>("codes");
        QTest::addColumn<QString>("next");
        QTest::newRow("after egna05") << QStringList{"egna01", "egna05"} << "egna06";
        QTest::newRow("after egna9") << QStringList{"egna9"} << "egna010";
        QTest::newRow("after egna098") << QStringList{"egna098"} << "egna099";
        QTest::newRow("after egna099") << QStringList{"egna099"} << "egna100";
        QTest::newRow("largest not last in text order")
            << QStringList{"egna010", "egna09", "egna011", "egna02"} << "egna012";
        QTest::newRow("other codes ignored") << QStringList{"egna03", "egnaX", "abc7"} << "egna04";
        QTest::newRow("empty table") << QStringList{} << "egna01";
    }
    void nextOwnCode() {
        QFETCH(QStringList, codes);
        QFETCH(QString, next);
        // Emptied first so the default own foods do not raise the largest number.
        empty(m_db, TableSchema::Egna);
        for (const QString& code : codes)
            insert(m_db, TableSchema::Egna, {code, "Mat " + code, 100.0, "g", {}});
        QCOMPARE(OwnFoodCopy::nextCode(m_db, nullptr), next);
    }

    // Uses the default data unchanged: 0_123 must exist in livtab100.
    void copyToOwnFoods() {
        FoodTable livtab(m_db, TableSchema::Livtab100);
        FoodTable egna(m_db, TableSchema::Egna);
        QVERIFY(livtab.open(nullptr) && egna.open(nullptr));
        const auto original = livtab.findByCode(QStringLiteral("0_123"));
        QVERIFY(original.has_value());
        // egna was opened before the copy; the count checks below expect it to see the row that
        // the copy adds.
        const int before = egna.count();

        OwnFoodCopy::Result result;
        QString error;
        QVERIFY2(OwnFoodCopy::copy(m_db, QStringLiteral("0_123"), &result, &error),
                 qPrintable(error));
        QCOMPARE(result.code, QStringLiteral("egna061")); // the defaults end with egna060
        QCOMPARE(result.name, QStringLiteral("Mjölk fett 3% berikad (slv0_123)"));
        QCOMPARE(egna.count(), before + 1);
        const auto copy = egna.findByCode(result.code);
        QVERIFY(copy.has_value());
        // Only the name differs, with "(slv" plus the livtab code added in parentheses. Position 0
        // is the new code, which was found above, and every later position must equal the
        // original's value.
        QCOMPARE(copy->text(1), result.name);
        for (int pos = 2; pos < TableSchema::kFoodFieldCount; ++pos)
            QCOMPARE(copy->value(pos), original->value(pos));

        // An unknown code fails with a message naming it and adds no row.
        QVERIFY(!OwnFoodCopy::copy(m_db, QStringLiteral("9_999"), &result, &error));
        QCOMPARE(error, QStringLiteral("Livsmedlet 9_999 finns inte i livsmedelstabellen."));
        QCOMPARE(egna.count(), before + 1);
    }

    // Replaces livtab100 with three foods and feeds a file of five lines, each holding a code,
    // five fields the import passes over and then the amino values. The file gives codes as plain
    // numbers that map to table codes, 1234 to 1_234 and 12 to 0_012.
    void aminoImport() {
        empty(m_db, TableSchema::Livtab100);
        insert(m_db, TableSchema::Livtab100, {"1_234", "Torsk", 100.0, "g", {}});
        insert(m_db, TableSchema::Livtab100, {"0_012", "Ägg", 60.0, "st", {}});
        insert(m_db, TableSchema::Livtab100, {"2_000", "Lax", 125.0, "port", {}});
        QStringList amino;
        for (int i = 0; i < 18; ++i)
            amino << QString::number(100 + i);
        // Ends in a separator like the other lines, so each line has a trailing semicolon before
        // CRLF.
        const QString values = amino.join(QLatin1Char(';')) + QLatin1Char(';');
        // In the fourth line the second amino value is text and the third uses a decimal comma.
        QStringList withText = amino;
        withText[1] = QStringLiteral("abc");
        withText[2] = QStringLiteral("12,5");
        // 17 values, one short of 18, so the 2000 line must leave Lax untouched.
        QStringList short17 = amino.mid(0, 17);
        const QByteArray file =
            ("1234;a;b;c;d;e;" + values + "\r\n" +                         // found
             "x12;a;b;c;d;e;" + values + "\r\n" +                          // skipped
             "9999;a;b;c;d;e;" + values + "\r\n" +                         // not in table
             "12;a;b;c;d;e;" + withText.join(QLatin1Char(';')) + ";\r\n" + // found
             "2000;a;b;c;d;e;" + short17.join(QLatin1Char(';')) + ";\r\n") // too short
                .toLatin1();
        m_folder->write(AminoImport::kFileName, file);
        QString error;
        // run returns 2, the lines that updated a food; the x12, 9999 and short lines add nothing.
        QCOMPARE(AminoImport::run(m_db, m_folder->filePath(AminoImport::kFileName), &error), 2);

        FoodTable livtab(m_db, TableSchema::Livtab100);
        QVERIFY(livtab.open(nullptr));
        const auto cod = livtab.findByCode(QStringLiteral("1_234"));
        // An updated food gets a * after its name; its first value, 100, lands at kIle and its
        // last, 117, at kSer.
        QCOMPARE(cod->text(1), QStringLiteral("Torsk*"));
        QCOMPARE(cod->number(kIle), std::optional<double>(100));
        QCOMPARE(cod->number(kSer), std::optional<double>(117));
        const auto egg = livtab.findByCode(QStringLiteral("0_012"));
        QCOMPARE(egg->text(1), QStringLiteral("Ägg*"));
        QVERIFY(egg->isNull(kLeu)); // not a number: emptied
        QCOMPARE(egg->number(kLeu + 1), std::optional<double>(12.5));
        const auto salmon = livtab.findByCode(QStringLiteral("2_000"));
        // Lax keeps its name and null values because its line was too short.
        QCOMPARE(salmon->text(1), QStringLiteral("Lax"));
        QVERIFY(salmon->isNull(kIle));

        // Each import appends one more "*".
        QCOMPARE(AminoImport::run(m_db, m_folder->filePath(AminoImport::kFileName), &error), 2);
        QCOMPARE(livtab.findByCode(QStringLiteral("1_234"))->text(1), QStringLiteral("Torsk**"));

        m_folder->remove(AminoImport::kFileName);
        // A missing file returns -1 and a message with the full path.
        QCOMPARE(AminoImport::run(m_db, m_folder->filePath(AminoImport::kFileName), &error), -1);
        QCOMPARE(error, QStringLiteral("Filen %1 kan inte öppnas.")
                            .arg(m_folder->filePath(AminoImport::kFileName)));
    }

    // Only a to z are upper-cased before comparing. korPram matches KORPRAM, but a lower-case å or
    // ä stays as it is, so blåbär misses BLÅBÄR while blÅbÄr matches. A text one letter short does
    // not match.
    void password_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("matches");
        QTest::newRow("same") << "KORPRAM"
                              << "KORPRAM" << true;
        QTest::newRow("lower case a-z") << "korPram"
                                        << "KORPRAM" << true;
        QTest::newRow("wrong") << "korpra"
                               << "KORPRAM" << false;
        QTest::newRow("å stays å") << "blåbär"
                                   << "BLÅBÄR" << false;
        QTest::newRow("Å typed") << "blÅbÄr"
                                 << "BLÅBÄR" << true;
    }
    void password() {
        QFETCH(QString, typed);
        QFETCH(QString, expected);
        QFETCH(bool, matches);
        QCOMPARE(AdminPassword::matches(typed, expected), matches);
    }

    // Spaces around the text are ignored, and both comma and point work as the decimal sign. Blank
    // text is Empty and anything else that is not one whole number is Invalid; both carry value 0.
    void numberText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("kind");
        QTest::addColumn<double>("value");
        QTest::newRow("comma") << " 12,5 " << int(NumberText::Kind::Number) << 12.5;
        QTest::newRow("point") << "0.25" << int(NumberText::Kind::Number) << 0.25;
        QTest::newRow("empty") << "  " << int(NumberText::Kind::Empty) << 0.0;
        QTest::newRow("text") << "abc" << int(NumberText::Kind::Invalid) << 0.0;
        QTest::newRow("two commas") << "1,2,3" << int(NumberText::Kind::Invalid) << 0.0;
        QTest::newRow("number and text") << "12 g" << int(NumberText::Kind::Invalid) << 0.0;
    }
    void numberText() {
        QFETCH(QString, text);
        QFETCH(int, kind);
        QFETCH(double, value);
        const NumberText::Parsed parsed = NumberText::parse(text);
        QCOMPARE(int(parsed.kind), kind);
        QCOMPARE(parsed.value, value);
    }

    // Formats with a decimal comma and at most the given decimals, dropping trailing zeros. 12.5
    // to two decimals is 12,5, 4.56 to one is 4,6, 2977 shows no decimals and 0.001 rounds to 0.
    void numberFormat() {
        QCOMPARE(NumberText::format(12.5, 2), QStringLiteral("12,5"));
        QCOMPARE(NumberText::format(3.14159, 2), QStringLiteral("3,14"));
        QCOMPARE(NumberText::format(2977, 2), QStringLiteral("2977"));
        QCOMPARE(NumberText::format(4.56, 1), QStringLiteral("4,6"));
        QCOMPARE(NumberText::format(0.001, 2), QStringLiteral("0"));
    }
};

QTEST_GUILESS_MAIN(TestFoodTableEditing)
#include "tst_foodtableediting.moc"
