/*
 * Checks the name order FoodNameOrder keeps beside a food table, and that FoodRecordReader follows
 * it. The NameOrderCheck helpers give three lists of code and name entries: the order sorted
 * afresh, the order stored in the database (a single "none" when it is not taken as current) and
 * the order a read returns. Tests change the table by raw SQL, as another program could, and
 * compare the lists before and after FoodNameOrder::update. Small databases come from
 * smallDatabase, which inserts the kNames and stores their order before any test change.
 */
#include "core/catalogue/FoodNameOrder.h"
#include "core/catalogue/FoodRecordReader.h"
#include "core/catalogue/LivsmedelsverketImport.h"
#include "core/catalogue/TableSchema.h"
#include "core/catalogue/VexamatDatabase.h"
#include "support/NameOrderCheck.h"
#include "support/TableFixture.h"
#include "support/TempDataFolder.h"
#include "support/XlsxFixture.h"

#include <QDir>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

using namespace vexamat;

namespace {

// Thin wrappers over NameOrderCheck; each entry is code, a bar and the name, as in 1_009|Aaa.
QStringList sortedFoods(const VexamatDatabase& db, const QString& table) {
    return NameOrderCheck::sorted(db, table);
}
QStringList storedFoods(const VexamatDatabase& db, const QString& table) {
    return NameOrderCheck::stored(db, table);
}
QStringList readFoods(const VexamatDatabase& db, const QString& table) {
    return NameOrderCheck::read(db, table);
}

// On failure the statement is logged with the driver's error, so a failed QVERIFY(exec(...)) shows
// which SQL was refused.
bool exec(const VexamatDatabase& db, const QString& sql) {
    QSqlQuery q(db.db());
    if (q.exec(sql))
        return true;
    qWarning("%s: %s", qPrintable(sql), qPrintable(q.lastError().text()));
    return false;
}

// Names that order by more than their letters: case, Swedish letters, accents, equal names,
// names alike in their first 80 characters.
const char* const kNames[] = {"Äpple",         "äpple", "Apelsin",      "Ål, rökt",    "Öl, lättöl",
                              "Crème fraiche", "Creme", "Zucchini",     "ägg",         "Ägg",
                              "Apelsin",       "",      "Banan, mogen", "banan, Mogen"};

} // namespace

class TestFoodNameOrder : public QObject {
    Q_OBJECT
private:
    // Holds every small database for the test object's lifetime; m_made numbers them small1.db,
    // small2.db and so on, so no call reuses a file.
    QTemporaryDir m_dir;
    int m_made = 0;

    // A new database whose livtab100 holds the names above and keeps its order.
    std::unique_ptr<VexamatDatabase> smallDatabase() {
        auto db = std::make_unique<VexamatDatabase>();
        const QString path = m_dir.filePath(QStringLiteral("small%1.db").arg(++m_made));
        if (!db->create(path, nullptr))
            qFatal("database not made");
        // Codes are 1_ plus a zero-padded three-digit count in kNames order: Äpple is 1_001, the
        // second Apelsin 1_011, the empty name 1_012.
        int i = 0;
        for (const char* name : kNames)
            TableFixture::insert(
                *db, TableSchema::Livtab100,
                TableFixture::food(QStringLiteral("1_%1").arg(++i, 3, 10, QLatin1Char('0')),
                                   QString::fromUtf8(name)));
        // The order is stored once all 14 rows are in; a failure here aborts the whole run, since
        // every caller needs this starting state.
        if (!FoodNameOrder::store(db->db(), TableSchema::Livtab100, nullptr))
            qFatal("order not stored");
        return db;
    }

private Q_SLOTS:
    void anImportStoresTheProgramsOrder() {
        TempDataFolder data;
        VexamatDatabase db;
        QVERIFY(db.open(data.filePath(VexamatDatabase::kFileName), nullptr));
        QList<QStringList> rows = XlsxFixture::headings(
            {QStringLiteral("Livsmedelsnummer"), QStringLiteral("Livsmedelsnamn")});
        // Numbers start after 1000 and the empty name is skipped, so 13 names plus the 2 long ones
        // give 15 rows, one more than the 14 in kNames.
        int number = 1000;
        for (const char* name : kNames) {
            if (*name)
                rows << QStringList{QString::number(++number), QString::fromUtf8(name)};
        }
        // Two long names alike up to their 90th character.
        rows << QStringList{QStringLiteral("2001"), QString(90, 'x') + QStringLiteral("b")};
        // The two long names differ first in the case of the x run and only then at character 91.
        rows << QStringList{QStringLiteral("2002"), QString(90, 'X') + QStringLiteral("a")};
        const QString path = data.filePath(QStringLiteral("export.xlsx"));
        QVERIFY(XlsxFixture::write(path, rows));
        LivsmedelsverketImport::Summary summary;
        QString error;
        QVERIFY2(LivsmedelsverketImport().run(path, db, &summary, &error), qPrintable(error));

        const QStringList sorted = sortedFoods(db, TableSchema::Livtab100);
        QCOMPARE(sorted.size(), int(std::size(kNames)) + 1);
        QCOMPARE(storedFoods(db, TableSchema::Livtab100), sorted);
        QCOMPARE(readFoods(db, TableSchema::Livtab100), sorted);
        // Past the cut the whole name orders: "...Xa" before "...xb".
        const auto at = [&sorted](const QString& code) {
            for (int i = 0; i < sorted.size(); ++i) {
                if (sorted.at(i).startsWith(code + QLatin1Char('|')))
                    return i;
            }
            return -1;
        };
        // Without this, 2_002 missing and 2_001 at index 0 would pass the next check, since -1 + 1
        // is 0.
        QVERIFY(at(QStringLiteral("2_002")) >= 0);
        QCOMPARE(at(QStringLiteral("2_001")), at(QStringLiteral("2_002")) + 1);
    }

    void theBuiltDataKeepsEveryFoodTablesOrder() {
        VexamatDatabase db;
        QVERIFY(db.open(QDir(TempDataFolder::builtData()).filePath(VexamatDatabase::kFileName),
                        nullptr));
        for (const QString& table : TableSchema::foodTables()) {
            const QStringList sorted = sortedFoods(db, table);
            QCOMPARE(storedFoods(db, table), sorted);
        }
        // More than 2000 foods shows the real built data was opened, not a small or empty
        // database.
        QVERIFY(sortedFoods(db, TableSchema::Livtab100).size() > 2000);
    }

    // A write to the table, then the update the program's own writes make.
    void anUpdateFollowsEachChange_data() {
        // Each row is SQL run past the program: 1_008 is Zucchini, 1_003 and 1_011 are both
        // Apelsin, 1_005 is Öl, lättöl, 1_002 is äpple. In the last row i*37 % 300 hits each value
        // 0 to 299 once for i from 1 to 300 (37, 74, ..., 0), so 300 names arrive out of order.
        QTest::addColumn<QStringList>("statements");
        QTest::newRow("renamed to the first place")
            << QStringList{"UPDATE livtab100 SET Livsmedel = 'Aaa' WHERE Kod = '1_008'"};
        QTest::newRow("renamed to the last place")
            << QStringList{"UPDATE livtab100 SET Livsmedel = 'Östron' WHERE Kod = '1_003'"};
        QTest::newRow("letter case only")
            << QStringList{"UPDATE livtab100 SET Livsmedel = 'apelsin' WHERE Kod = '1_011'"};
        QTest::newRow("added, a name already there")
            << QStringList{"INSERT INTO livtab100 (Kod, Livsmedel) VALUES ('0_001', 'Äpple')"};
        QTest::newRow("added without a name")
            << QStringList{"INSERT INTO livtab100 (Kod) VALUES ('9_999')"};
        QTest::newRow("removed") << QStringList{"DELETE FROM livtab100 WHERE Kod = '1_005'"};
        QTest::newRow("code changed")
            << QStringList{"UPDATE livtab100 SET Kod = '0_000' WHERE Kod = '1_002'"};
        QTest::newRow("several") << QStringList{
            "DELETE FROM livtab100 WHERE Kod = '1_001'",
            "UPDATE livtab100 SET Livsmedel = 'Zzz' WHERE Kod = '1_004'",
            "INSERT INTO livtab100 (Kod, Livsmedel) VALUES ('5_000', 'Mjölk')",
            "UPDATE livtab100 SET Livsmedel = 'Mjölk' WHERE Kod = '1_006'"};
        QTest::newRow("many, sorted anew")
            << QStringList{"WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                           "WHERE i < 300) INSERT INTO livtab100 (Kod, Livsmedel) "
                           "SELECT 'n' || i, 'Namn ' || (i * 37 % 300) FROM n"};
    }
    void anUpdateFollowsEachChange() {
        QFETCH(QStringList, statements);
        const auto db = smallDatabase();
        // Statements run in row order; only the first decides which stored state is expected
        // below.
        for (const QString& sql : statements)
            QVERIFY(exec(*db, sql));
        // Changed and not yet brought up to date: not trusted.
        if (statements.first().contains(QLatin1String("SET Kod")))
            QCOMPARE(storedFoods(*db, TableSchema::Livtab100),
                     sortedFoods(*db, TableSchema::Livtab100));
        else
            QCOMPARE(storedFoods(*db, TableSchema::Livtab100), QStringList{"none"});
        // update must leave a stored order equal to a fresh sort, and reads must then follow it.
        QString error;
        QVERIFY2(FoodNameOrder::update(db->db(), TableSchema::Livtab100, &error),
                 qPrintable(error));
        const QStringList sorted = sortedFoods(*db, TableSchema::Livtab100);
        QCOMPARE(storedFoods(*db, TableSchema::Livtab100), sorted);
        QCOMPARE(readFoods(*db, TableSchema::Livtab100), sorted);
    }

    // Another program that made the table anew, so that no trigger saw its change.
    void anOrderThatNoLongerHoldsIsNotUsed() {
        // Dropping the rename trigger lets 1_009 (ägg) become Aaa unseen: the stored list keeps
        // its old length, yet a read must still match the fresh sort, where 1_009|Aaa comes
        // second.
        const auto db = smallDatabase();
        const QStringList before = storedFoods(*db, TableSchema::Livtab100);
        QVERIFY(exec(*db, "DROP TRIGGER livtab100_namnordning_andrad"));
        QVERIFY(exec(*db, "UPDATE livtab100 SET Livsmedel = 'Aaa' WHERE Kod = '1_009'"));
        QCOMPARE(storedFoods(*db, TableSchema::Livtab100).size(), before.size());
        const QStringList sorted = sortedFoods(*db, TableSchema::Livtab100);
        QCOMPARE(sorted.at(1), QStringLiteral("1_009|Aaa")); // after the empty name
        QCOMPARE(readFoods(*db, TableSchema::Livtab100), sorted);
    }

    void anOlderDatabaseIsSorted() {
        // With all three triggers and both order tables gone the database has no kept order; reads
        // sort afresh, and update succeeds without creating the order table.
        const auto db = smallDatabase();
        for (const char* suffix : {"ny", "andrad", "bort"})
            QVERIFY(exec(*db, QStringLiteral("DROP TRIGGER livtab100_namnordning_%1")
                                  .arg(QLatin1String(suffix))));
        QVERIFY(exec(*db, "DROP TABLE namnordning"));
        QVERIFY(exec(*db, "DROP TABLE namnordning_andrad"));
        QVERIFY(exec(*db, "UPDATE livtab100 SET Livsmedel = 'Aaa' WHERE Kod = '1_009'"));
        QCOMPARE(storedFoods(*db, TableSchema::Livtab100), QStringList{"none"});
        const QStringList sorted = sortedFoods(*db, TableSchema::Livtab100);
        QCOMPARE(readFoods(*db, TableSchema::Livtab100), sorted);
        // The program's writes leave an older database as it is.
        QVERIFY(FoodNameOrder::update(db->db(), TableSchema::Livtab100, nullptr));
        QVERIFY(!db->hasTable(FoodNameOrder::kOrderTable));
    }

    // Only the foods whose names hold the text, in the same order as in the whole table.
    void aReadOfSomeNamesKeepsTheirOrder_data() {
        // kept reads with the stored order in place; sorted empties namnordning so the reader has
        // no stored order to use.
        QTest::addColumn<bool>("kept");
        QTest::newRow("by the kept order") << true;
        QTest::newRow("sorted") << false;
    }
    void aReadOfSomeNamesKeepsTheirOrder() {
        QFETCH(bool, kept);
        const auto db = smallDatabase();
        if (!kept)
            QVERIFY(exec(*db, "DELETE FROM namnordning"));
        // Expected entries keep their places from the full sorted list; only Äpple and äpple hold
        // PPLE once upper-cased, hence a size of 2.
        QStringList expected;
        for (const QString& food : sortedFoods(*db, TableSchema::Livtab100)) {
            if (food.section(QLatin1Char('|'), 1).toUpper().contains(QStringLiteral("PPLE")))
                expected << food;
        }
        FoodRecordReader::Options options;
        // The filter is upper case while both matches are written with lower-case pple, so the
        // reader must match regardless of case.
        options.nameHolds = "PPLE";
        QStringList read;
        // The reader works on the connection's native handle rather than on the QSqlDatabase.
        for (const FoodRecord& f : FoodRecordReader::read(VexamatDatabase::nativeHandle(db->db()),
                                                          TableSchema::Livtab100, options, nullptr))
            read << f.kod + QLatin1Char('|') + f.livsmedel;
        QCOMPARE(read, expected);
        QCOMPARE(read.size(), 2);
    }
};

// Runs the tests under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestFoodNameOrder)
#include "tst_foodnameorder.moc"
