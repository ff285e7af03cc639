/*
 * Checks DefaultDataBuilder, which turns a source folder of table CSV files, an agency spreadsheet
 * export and portions.csv into vexamat.db and its text files in an output folder. Failure cases
 * write one broken input into a fresh QTemporaryDir, run build, and require an error that starts
 * with file, row or column, with no vexamat.db left behind. Success cases open the result through
 * VexamatDatabase and FoodTable and read fields by position, using the field constants below. The
 * shipped-data cases read the folders named by VEXAMAT_SOURCE_DATA and VEXAMAT_TEST_DATA, so both
 * must point at the real source and built data when the tests run.
 */
#include "core/catalogue/DefaultDataBuilder.h"
#include "core/catalogue/FoodTable.h"
#include "core/catalogue/LivsmedelsverketImport.h"
#include "core/catalogue/NutrientNames.h"
#include "core/catalogue/PortionTable.h"
#include "core/catalogue/TableSchema.h"
#include "core/catalogue/VexamatDatabase.h"
#include "support/XlsxFixture.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

using namespace vexamat;

namespace {

// Folder the shipped default data is built from; if the variable is unset the value is empty, and
// a QDir of an empty path means the working directory.
QString sourceData() {
    return qEnvironmentVariable("VEXAMAT_SOURCE_DATA");
}

// Folder holding the built vexamat.db and nvnamn.txt that the shipped-data checks open.
QString builtData() {
    return qEnvironmentVariable("VEXAMAT_TEST_DATA");
}

// On a failed open QVERIFY records the failure and returns from this helper only, so the calling
// test still goes on to run build.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Heading row made from the schema's own field names, so a test file differs from a valid one only
// where a case means it to.
QByteArray header(const QString& table) {
    QStringList names;
    for (const FieldDef& f : TableSchema::fields(table))
        names << f.name;
    return names.join(QLatin1Char(',')).toUtf8() + "\n";
}

// A livtab100 row of 96 fields, the count the builder demands, all empty but code, name and
// protein. The name is quoted and holds a comma, so it stays one field only if quotes are
// honoured; an empty protein stands for a missing value.
QByteArray foodLine(const QString& kod, const QString& protein) {
    QStringList fields(96);
    fields[0] = kod;
    fields[1] = QStringLiteral("\"Mat, kokt\"");
    fields[18] = protein;
    return fields.join(QLatin1Char(',')).toUtf8() + "\n";
}

// A small export of the agency's: three foods.
void writeAgencyFile(const QString& sourceDir) {
    // The builder turns numbers 123, 150 and 1588 into codes 0_123, 0_150 and 1_588, the codes the
    // other tests look up.
    QList<QStringList> rows =
        XlsxFixture::headings({QStringLiteral("Livsmedelsnamn"), QStringLiteral("Livsmedelsnummer"),
                               QStringLiteral("Gruppering"), QStringLiteral("Protein (g)")});
    rows << QStringList{"Mjölk fett 3%", "123", "Mejeri", "3.5"}
         << QStringList{"Mellanmjölk fett 1,5%", "150", "Mejeri", "3.5"}
         << QStringList{"Äpple", "1588", "Frukt, bär", "0.3"};
    QVERIFY(XlsxFixture::write(QDir(sourceDir).filePath(DefaultDataBuilder::kAgencyFile), rows));
}

// Number, name, then a main unit with its grams and four more unit and gram pairs: 12 fields, the
// count the too-few-fields case names.
const QByteArray kPortionHeading =
    "Livsmedelsnummer,Livsmedel,Enhet,Gram,Enhet1,Gram1,Enhet2,Gram2,Enhet3,Gram3,Enhet4,Gram4\n";

// Field positions in livtab100.
constexpr int kPortion = 2;
constexpr int kUnit = 3;
constexpr int kGroup = 4;
constexpr int kProteinField = 18;
// Each extra pair is stored portion first, then unit: for the milk row, glas 206 lands at 86 and
// 87, msk 15 at 88 and 89, tsk 5 at 90 and 91, and the unused fourth pair starts at 92.
constexpr int kFirstExtraUnit = 86; // port1, enhet1, port2, ...

} // namespace

class TstDefaultData : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Row numbers count the heading as row 1, so the second food line is row 3. Expected texts are
    // prefixes; the duplicate case checks only the file and row, not the wording.
    void rejectsBrokenCsv_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("expected");
        // h is the valid heading, so in every case but the wrong-header one only the data rows are
        // at fault.
        const QByteArray h = header(TableSchema::Livtab100);
        QTest::newRow("too few fields") << h + foodLine("1_1", "2") + "1_2,Kort\n"
                                        << "livtab100.csv, rad 3: 2 fält, men ska vara 96";
        QTest::newRow("not a number")
            << h + foodLine("1_1", "2") + foodLine("1_2", "mycket")
            << "livtab100.csv, rad 3, kolumn \"Protein _g_\": \"mycket\" är inget tal";
        QTest::newRow("wrong header")
            << QByteArray("Kod,Namn\n") << "livtab100.csv, rad 1: rubrikraden har 2 fält";
        QTest::newRow("duplicate code")
            << h + foodLine("1_1", "2") + foodLine("1_1", "3") << "livtab100.csv, rad 3:";
    }
    // Only livtab100.csv is written, so each error must come from that one file.
    void rejectsBrokenCsv() {
        QFETCH(QByteArray, content);
        QFETCH(QString, expected);
        QTemporaryDir source;
        QTemporaryDir out;
        writeFile(source.filePath(QStringLiteral("livtab100.csv")), content);
        QString error;
        QVERIFY(!DefaultDataBuilder::build(source.path(), out.path(), &error));
        QVERIFY2(error.startsWith(expected), qPrintable(error));
        // Nothing half-built is left for the program to open.
        QVERIFY(!QFile::exists(out.filePath(QStringLiteral("vexamat.db"))));
    }

    // Only livtab100.csv and nvval.txt are given; every other table must still be created, empty.
    void quotedFieldsAndNullsSurvive() {
        QTemporaryDir source;
        QTemporaryDir out;
        writeFile(source.filePath(QStringLiteral("livtab100.csv")),
                  header(TableSchema::Livtab100) + foodLine("1_1", "0") + foodLine("1_2", ""));
        writeFile(source.filePath(QStringLiteral("nvval.txt")), "15\n16\n");
        QString error;
        QVERIFY2(DefaultDataBuilder::build(source.path(), out.path(), &error), qPrintable(error));
        VexamatDatabase db;
        QVERIFY(db.open(out.filePath(QStringLiteral("vexamat.db")), &error));
        FoodTable t(db, TableSchema::Livtab100);
        QVERIFY(t.open(&error));
        QCOMPARE(t.findByCode(QStringLiteral("1_1"))->text(1), QStringLiteral("Mat, kokt"));
        // A written 0 reads back as 0 while an empty field reads back as no value, so zero and
        // missing stay apart.
        QCOMPARE(t.findByCode(QStringLiteral("1_1"))->number(18), std::optional<double>(0.0));
        QCOMPARE(t.findByCode(QStringLiteral("1_2"))->number(18), std::nullopt);
        // Every table exists, empty where no file gave rows.
        for (const QString& table : TableSchema::allTables())
            QVERIFY2(db.checkTable(table, &error), qPrintable(error));
        QFile nvval(out.filePath(QStringLiteral("nvval.txt")));
        QVERIFY(nvval.open(QIODevice::ReadOnly));
        // nvval.txt is copied with each line ending turned into CR LF.
        QCOMPARE(nvval.readAll(), QByteArray("15\r\n16\r\n"));
    }

    // The portion table lists 123 with dl as main unit plus three extra units, and 1588 with only
    // st; 150 is left out to show the gram default.
    void agencyFileWithPortions() {
        QTemporaryDir source;
        QTemporaryDir out;
        writeAgencyFile(source.path());
        writeFile(source.filePath(PortionTable::kFileName),
                  kPortionHeading + "123,Mjölk fett 3%,dl,103,glas,206,msk,15,tsk,5,,\n"
                                    "1588,Äpple,st,150,,,,,,,,\n");
        QString error;
        QVERIFY2(DefaultDataBuilder::build(source.path(), out.path(), &error), qPrintable(error));
        VexamatDatabase db;
        QVERIFY(db.open(out.filePath(QStringLiteral("vexamat.db")), &error));
        FoodTable t(db, TableSchema::Livtab100);
        QVERIFY(t.open(&error));
        QCOMPARE(t.count(), 3);
        const auto milk = t.findByCode(QStringLiteral("0_123"));
        QVERIFY(milk.has_value());
        // The main unit and its grams come from the Enhet and Gram columns, here dl at 103.
        QCOMPARE(milk->number(kPortion), std::optional<double>(103));
        QCOMPARE(milk->text(kUnit), QStringLiteral("dl"));
        QCOMPARE(milk->number(kFirstExtraUnit), std::optional<double>(206));
        QCOMPARE(milk->text(kFirstExtraUnit + 1), QStringLiteral("glas"));
        QCOMPARE(milk->text(kFirstExtraUnit + 5), QStringLiteral("tsk"));
        // The fourth extra pair was empty in the file, so its portion reads back as no value.
        QCOMPARE(milk->number(kFirstExtraUnit + 6), std::nullopt);
        const auto apple = t.findByCode(QStringLiteral("1_588"));
        QCOMPARE(apple->number(kPortion), std::optional<double>(150));
        QCOMPARE(apple->text(kUnit), QStringLiteral("st"));
        // A food with no extra units gets empty unit text.
        QCOMPARE(apple->text(kFirstExtraUnit + 1), QString());
        // A food the table does not list is registered in grams.
        const auto semi = t.findByCode(QStringLiteral("0_150"));
        QCOMPARE(semi->number(kPortion), std::optional<double>(100));
        QCOMPARE(semi->text(kUnit), QStringLiteral("g"));
    }

    // Each row is checked against the three-food agency file from writeAgencyFile, so 999 is
    // unknown and 150 carries the agency's name. A zero weight is refused like a non-number, a
    // unit needs its grams, a filled pair may not follow an empty one, and units over 10
    // characters are refused, as the 16-character case shows.
    void rejectsBrokenPortionTable_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("expected");
        QTest::newRow("number the database lacks")
            << kPortionHeading + "123,Mjölk fett 3%,dl,103,,,,,,,,\n999,Gurka,st,100,,,,,,,,\n"
            << "portions.csv, rad 3: livsmedelsnummer 999 finns inte i livsmedelstabellen";
        QTest::newRow("name differs")
            << kPortionHeading + "150,Lättmjölk,dl,103,,,,,,,,\n"
            << "portions.csv, rad 2: livsmedelsnummer 150 heter \"Mellanmjölk fett 1,5%\"";
        QTest::newRow("weight not a number")
            << kPortionHeading + "123,Mjölk fett 3%,dl,en,,,,,,,,\n"
            << "portions.csv, rad 2: kolumnen \"Gram\": \"en\" är ingen vikt i gram";
        QTest::newRow("weight zero")
            << kPortionHeading + "123,Mjölk fett 3%,dl,103,glas,0,,,,,,\n"
            << "portions.csv, rad 2: kolumnen \"Gram1\": \"0\" är ingen vikt i gram";
        QTest::newRow("unit without weight")
            << kPortionHeading + "123,Mjölk fett 3%,dl,103,glas,,,,,,,\n"
            << "portions.csv, rad 2: kolumnen \"Enhet1\" ska ha både enhet och gram";
        QTest::newRow("gap between units")
            << kPortionHeading + "123,Mjölk fett 3%,dl,103,,,msk,15,,,,\n"
            << "portions.csv, rad 2: kolumnen \"Enhet2\" följer på en tom enhet";
        QTest::newRow("unit too long")
            << kPortionHeading + "123,Mjölk fett 3%,mjölkpaket liten,103,,,,,,,,\n"
            << "portions.csv, rad 2: enheten \"mjölkpaket liten\" är längre än 10 tecken";
        QTest::newRow("food twice")
            << kPortionHeading +
                   "123,Mjölk fett 3%,dl,103,,,,,,,,\n123,Mjölk fett 3%,glas,206,,,,,,,,\n"
            << "portions.csv, rad 3: livsmedelsnummer 123 finns redan på rad 2";
        QTest::newRow("too few fields") << kPortionHeading + "123,Mjölk fett 3%,dl,103\n"
                                        << "portions.csv, rad 2: 4 fält, men ska vara 12";
        QTest::newRow("wrong heading") << QByteArray("Nummer,Namn,Enhet,Gram\n")
                                       << "portions.csv, rad 1: rubrikraden ska vara";
        QTest::newRow("no foods") << kPortionHeading << "portions.csv: tabellen har inga livsmedel";
    }
    // The agency file is valid here, so the build can only fail on the portion table.
    void rejectsBrokenPortionTable() {
        QFETCH(QByteArray, content);
        QFETCH(QString, expected);
        QTemporaryDir source;
        QTemporaryDir out;
        writeAgencyFile(source.path());
        writeFile(source.filePath(PortionTable::kFileName), content);
        QString error;
        QVERIFY(!DefaultDataBuilder::build(source.path(), out.path(), &error));
        QVERIFY2(error.startsWith(expected), qPrintable(error));
        QVERIFY(!QFile::exists(out.filePath(QStringLiteral("vexamat.db"))));
    }

    // A newer export put beside the old one instead of in its place: which one is meant?
    void twoAgencyExportsAreRefused() {
        // Two export files side by side stop the build; the error names both, comma-separated, and
        // asks to keep one.
        QTemporaryDir source;
        QTemporaryDir out;
        writeAgencyFile(source.path());
        // The second file is an exact copy, so the refusal cannot come from differing contents.
        QVERIFY(QFile::copy(source.filePath(DefaultDataBuilder::kAgencyFile),
                            source.filePath(QStringLiteral("LivsmedelsDB_2026-01-01.xlsx"))));
        QString error;
        QVERIFY(!DefaultDataBuilder::build(source.path(), out.path(), &error));
        QVERIFY2(error.contains(QStringLiteral("LivsmedelsDB_2022-05-24.xlsx, "
                                               "LivsmedelsDB_2026-01-01.xlsx; behåll en")),
                 qPrintable(error));
        QVERIFY(!QFile::exists(out.filePath(QStringLiteral("vexamat.db"))));
    }

    // The file starts with the zip signature but is no archive, so reading it fails; the error
    // must start with the file's name and a colon.
    void damagedAgencyFileStopsTheBuild() {
        QTemporaryDir source;
        QTemporaryDir out;
        writeFile(source.filePath(DefaultDataBuilder::kAgencyFile), "PK\3\4 inte en zip-fil");
        QString error;
        QVERIFY(!DefaultDataBuilder::build(source.path(), out.path(), &error));
        QVERIFY2(error.startsWith(DefaultDataBuilder::kAgencyFile + QStringLiteral(": ")),
                 qPrintable(error));
        QVERIFY(!QFile::exists(out.filePath(QStringLiteral("vexamat.db"))));
    }

    // The shipped default data: what the program and a user rely on.
    void shippedFoodsAreTheAgencys() {
        // The exact count of 2333 foods and the version text tie the test to the one shipped
        // export.
        VexamatDatabase db;
        QString error;
        QVERIFY2(db.open(QDir(builtData()).filePath(QStringLiteral("vexamat.db")), &error),
                 qPrintable(error));
        FoodTable t(db, TableSchema::Livtab100);
        QVERIFY(t.open(&error));
        QCOMPARE(t.count(), 2333);
        QCOMPARE(LivsmedelsverketImport::importedVersion(db),
                 QStringLiteral("Livsmedelsverkets livsmedelsdatabas version 2022-05-24"));

        // Official values looked up in the agency's spreadsheet, and the project's units.
        struct Expected {
            const char* code;
            const char* name;
            const char* group;
            double protein;
            double portion;
            const char* unit;
        };
        // A portion of 0 or an empty unit means that check is skipped, as for the fat blend below.
        const Expected foods[] = {
            {"0_123", "Mjölk fett 3% berikad", "Mejeri", 3.5, 206, "glas"},
            {"0_553", "Banan", "Frukt, bär", 1.1, 110, "st"},
            {"0_005", "Matfettsblandning havssaltat fett 80% berikad typ Bregott", "Fett, olja",
             0.5, 0, ""},
        };
        for (const Expected& e : foods) {
            const auto food = t.findByCode(QString::fromUtf8(e.code));
            QVERIFY2(food.has_value(), e.code);
            QCOMPARE(food->text(1), QString::fromUtf8(e.name));
            QCOMPARE(food->text(kGroup), QString::fromUtf8(e.group));
            QCOMPARE(food->number(kProteinField), std::optional<double>(e.protein));
            if (e.portion > 0)
                QCOMPARE(food->number(kPortion), std::optional<double>(e.portion));
            if (*e.unit)
                QCOMPARE(food->text(kUnit), QString::fromUtf8(e.unit));
        }

        // The portion table covers the foods people register most.
        QSqlQuery q(db.db());
        // Foods without a portion-table row get unit g, so a unit other than g counts the foods
        // the portion table reached: at least 400 overall and at least 30 among fruit and berries.
        QVERIFY(q.exec(QStringLiteral("SELECT count(*) FROM livtab100 WHERE Enhet <> 'g'")));
        QVERIFY(q.next());
        QVERIFY2(q.value(0).toInt() >= 400, qPrintable(q.value(0).toString()));
        QVERIFY(q.exec(QStringLiteral(
            "SELECT count(*) FROM livtab100 WHERE Grupp1 = 'Frukt, bär' AND Enhet <> 'g'")));
        QVERIFY(q.next());
        QVERIFY(q.value(0).toInt() >= 30);
    }

    // A food of the older table under a code of the main table could never be reached, and
    // a recipe browser would list it twice.
    void shippedOlderTableHasCodesOfItsOwn() {
        VexamatDatabase db;
        QString error;
        QVERIFY(db.open(QDir(builtData()).filePath(QStringLiteral("vexamat.db")), &error));
        QSqlQuery q(db.db());
        QVERIFY(q.exec(QStringLiteral("SELECT count(*) FROM livtab2005")));
        QVERIFY(q.next());
        // A non-empty older table keeps the empty join below from passing trivially.
        QVERIFY(q.value(0).toInt() > 0);
        // The join lists every code found in both tables; the list must be empty.
        QVERIFY(q.exec(QStringLiteral("SELECT o.Kod FROM livtab2005 o JOIN livtab100 m "
                                      "ON m.Kod = o.Kod")));
        QStringList shared;
        while (q.next())
            shared << q.value(0).toString();
        QCOMPARE(shared, QStringList());
    }

    void olderTableWithACodeOfTheMainTableStopsTheBuild() {
        // 0_150 is the code the agency's number 150 gets, so this older table clashes with the
        // main one and the build stops with this exact message.
        QTemporaryDir source;
        QTemporaryDir out;
        writeAgencyFile(source.path());
        writeFile(source.filePath(QStringLiteral("livtab2005.csv")),
                  header(TableSchema::Livtab2005) + foodLine("1-2005-01", "3") +
                      foodLine("0_150", "3.5"));
        QString error;
        QVERIFY(!DefaultDataBuilder::build(source.path(), out.path(), &error));
        QCOMPARE(error, QStringLiteral("livtab2005.csv: koden 0_150 finns också i livtab100; ge "
                                       "den äldre tabellen egna koder"));
        QVERIFY(!QFile::exists(out.filePath(QStringLiteral("vexamat.db"))));
    }

    void shippedNormsAndPlaceholders() {
        VexamatDatabase db;
        QString error;
        QVERIFY(db.open(QDir(builtData()).filePath(QStringLiteral("vexamat.db")), &error));
        QSqlQuery q(db.db());
        QVERIFY(q.exec(QStringLiteral("SELECT Nr FROM normer ORDER BY Nr")));
        QList<int> numbers;
        while (q.next())
            numbers << q.value(0).toInt();
        // Each listed norm number must be present; other numbers may be too.
        for (int nr : {1, 2, 3, 4, 5, 6, 11, 12, 13, 14, 15, 16, 24, 25})
            QVERIFY2(numbers.contains(nr), qPrintable(QString::number(nr)));
        // The shipped own-foods table must already hold at least 50 rows named RESERV.
        QVERIFY(q.exec(QStringLiteral("SELECT count(*) FROM egna WHERE Livsmedel = 'RESERV'")));
        QVERIFY(q.next());
        QVERIFY(q.value(0).toInt() >= 50);
    }

    void shippedNutrientNamesRead() {
        NutrientNames names;
        const auto result = names.read(QDir(builtData()).filePath(QStringLiteral("nvnamn.txt")));
        QCOMPARE(result.status, NutrientNames::ReadStatus::Ok);
        // Every label from 15 to 83 must be filled, and label 19 must begin with Protein.
        for (int no = 15; no <= 83; ++no)
            QVERIFY2(!names.NutrientLabel[no].isEmpty(), qPrintable(QString::number(no)));
        QCOMPARE(names.NutrientLabel[19].left(7), QStringLiteral("Protein"));
    }

    // Shows the shipped build took livtab100 from the agency export and portions.csv: both are in
    // the source folder and no livtab100.csv is.
    void shippedSourceIsWhatTheBuildUsed() {
        const QDir source(sourceData());
        QVERIFY(source.exists(DefaultDataBuilder::kAgencyFile));
        QVERIFY(source.exists(PortionTable::kFileName));
        QVERIFY(!source.exists(QStringLiteral("livtab100.csv")));
    }
};

// Runs the tests under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TstDefaultData)
#include "tst_defaultdata.moc"
