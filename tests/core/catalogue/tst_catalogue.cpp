/*
 * Tests FoodCatalogue, which loads the livtab100, fabrikant, egna and dabas tables into
 * name-ordered food sections with counts and group and brand lists. It also covers the text
 * helpers for portions and capitals, the group filter in FoodSearch, and readTables, the read done
 * on its own connection. initTestCase fills one database and loads m_catalogue once, and the later
 * tests only read it. The readTables tests check that loading from a CatalogueRead gives the same
 * catalogue as loading from open FoodTables, and how a missing file and a cancel behave.
 */
#include "core/analysis/FoodSearch.h"
#include "core/catalogue/FoodCatalogue.h"
#include "core/catalogue/FoodTable.h"
#include "core/catalogue/TableSchema.h"
#include "core/catalogue/VexamatDatabase.h"
#include "core/text/SwedishText.h"
#include "support/TableFixture.h"

#include <QSqlDatabase>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>

using namespace vexamat;

namespace {

// Opens all four tables on one database; the results of open() are not checked.
struct Tables {
    FoodTable livtab100, fabrikant, egna, dabas;
    explicit Tables(VexamatDatabase& db)
        : livtab100(db, TableSchema::Livtab100), fabrikant(db, TableSchema::Fabrikant),
          egna(db, TableSchema::Egna), dabas(db, TableSchema::Dabas) {
        livtab100.open(nullptr);
        fabrikant.open(nullptr);
        egna.open(nullptr);
        dabas.open(nullptr);
    }
};

// Joins six fields of each record with '|' into one string, so that two sections can be compared
// with one QCOMPARE.
QStringList lines(const FoodSection& section) {
    QStringList out;
    for (const FoodRecord& f : section)
        out << QStringList{f.kod, f.livsmedel, f.enhet, f.portionsstorlek, f.grupp1, f.upperName}
                   .join(QLatin1Char('|'));
    return out;
}

} // namespace

class TstCatalogue : public QObject {
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    VexamatDatabase m_db;
    FoodCatalogue m_catalogue;

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(m_db.create(m_dir.filePath(QStringLiteral("vexamat.db")), nullptr));
        using F = TableFixture;
        const auto add = [this](const QString& table, const F::Record& r) {
            QVERIFY(F::insert(m_db, table, r));
        };
        // The seven livtab100 foods have the groups Bröd, bröd, Frukt twice, empty twice and Fisk,
        // which groupList expects to see.
        add(TableSchema::Livtab100, F::food("6_101", "Knäckebröd", "Bröd", "skiva", 12.5));
        add(TableSchema::Livtab100, F::food("6_102", "Franskbröd", "bröd", "skiva", 25));
        add(TableSchema::Livtab100, F::food("8_101", "Banan", "Frukt", "st", 120));
        add(TableSchema::Livtab100, F::food("8_102", "Apelsin", "Frukt", "st", 180));
        add(TableSchema::Livtab100, F::food("9_101", "Vatten", "", "dl", 100));
        add(TableSchema::Livtab100, F::food("9_102", "Kaffe", "", "dl", 100));
        // A 90-character name, which recordFieldsAreCut expects cut to 80.
        add(TableSchema::Livtab100,
            F::food("3_101", QString(90, QLatin1Char('L')), "Fisk", "port", 125));
        add(TableSchema::Fabrikant, F::food("Oatl001", "Demo havredryck", "", "dl", 100));
        add(TableSchema::Egna, F::food("egna002", "RESERV", "", "g", 100));
        add(TableSchema::Egna, F::food("egna001", "Mormors bulle", "", "st", 40));
        // A 26-character code, which recordFieldsAreCut expects cut to the 22 characters "dab"
        // plus 19 digits.
        add(TableSchema::Dabas,
            F::food("dab12345678901234567890123", "Yoghurt /Mejeriet", "Mejeriet", "st", 150));
        // The dabas brands are Mejeriet twice, empty and Bageriet, which brandList expects.
        add(TableSchema::Dabas,
            F::food("dab00000000000002", "Fil /Mejeriet", "Mejeriet", "st", 150));
        add(TableSchema::Dabas, F::food("dab00000000000003", "Knäcke /", "", "st", 10));
        add(TableSchema::Dabas,
            F::food("dab00000000000004", "Bröd /Bageriet", "Bageriet", "st", 30));
        Tables tables(m_db);
        QString error;
        QVERIFY2(m_catalogue.LoadCatalogue(tables.livtab100, tables.fabrikant, tables.egna, &error),
                 qPrintable(error));
        QVERIFY(m_catalogue.LoadDabas(tables.dabas, &error));
    }

    void countsAndNameOrder() {
        // Index 0 counts livtab100, 1 fabrikant and 2 egna, matching 7, 1 and 2 inserted rows.
        QCOMPARE(m_catalogue.FoodCount[0], 7);
        QCOMPARE(m_catalogue.FoodCount[1], 1);
        QCOMPARE(m_catalogue.FoodCount[2], 2);
        QCOMPARE(m_catalogue.DabasCount, 4);
        QVERIFY(m_catalogue.DabasLoaded);
        // Apelsin is first by name among the seven main foods.
        QCOMPARE(m_catalogue.MainFoods.front().livsmedel, QStringLiteral("Apelsin"));
        // The egna count above is 2 with RESERV included, and "Mormors bulle" sorts before it.
        QCOMPARE(m_catalogue.EgnaFoods.front().livsmedel, QStringLiteral("Mormors bulle"));
        // fabrikant and egna carry no group.
        QCOMPARE(m_catalogue.FabrikantFoods.front().grupp1, QString());
    }

    void recordFieldsAreCut() {
        const auto it = std::find_if(m_catalogue.MainFoods.begin(), m_catalogue.MainFoods.end(),
                                     [](const FoodRecord& f) { return f.kod == "3_101"; });
        QVERIFY(it != m_catalogue.MainFoods.end());
        QCOMPARE(it->livsmedel.size(), 80);
        const auto dab =
            std::find_if(m_catalogue.DabasFoods.begin(), m_catalogue.DabasFoods.end(),
                         [](const FoodRecord& f) { return f.livsmedel.startsWith("Yoghurt"); });
        QCOMPARE(dab->kod, QStringLiteral("dab1234567890123456789"));
    }

    void portionIsTextWithDecimalComma() {
        const auto it = std::find_if(m_catalogue.MainFoods.begin(), m_catalogue.MainFoods.end(),
                                     [](const FoodRecord& f) { return f.kod == "6_101"; });
        // 12.5 is written with a decimal comma and no trailing zeros.
        QCOMPARE(it->portionsstorlek, QStringLiteral("12,5"));
        QCOMPARE(it->enhet, QStringLiteral("skiva"));
    }

    // Portion sizes are shown as Qt writes the number, with a decimal comma.
    void portionTextIsQtsNumber_data() {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole") << QVariant(100.0) << QStringLiteral("100");
        QTest::newRow("zero") << QVariant(0.0) << QStringLiteral("0");
        // Negative zero shows as "0", without a sign.
        QTest::newRow("negative zero") << QVariant(-0.0) << QStringLiteral("0");
        QTest::newRow("fraction") << QVariant(12.5) << QStringLiteral("12,5");
        QTest::newRow("large whole, cut") << QVariant(1e7 + 1) << QStringLiteral("10000001");
        QTest::newRow("too large to write out") << QVariant(1e15) << QStringLiteral("1e+15");
        // 0.1 + 0.2 is not exactly 0.3 as a double, yet the text is "0,3".
        QTest::newRow("long fraction") << QVariant(0.1 + 0.2) << QStringLiteral("0,3");
        QTest::newRow("integer") << QVariant(qlonglong(250)) << QStringLiteral("250");
        QTest::newRow("text") << QVariant(QStringLiteral("ca 2 dl")) << QStringLiteral("ca 2 dl");
        // A null QVariant gives an empty string.
        QTest::newRow("empty") << QVariant() << QString();
    }
    void portionTextIsQtsNumber() {
        QFETCH(QVariant, value);
        QTEST(FoodCatalogue::portionText(value), "text");
    }

    // The search compares names in capitals; the quick way must give Qt's capitals.
    void upperNameIsQtsUpper() {
        // Checks every code point below 0x800 between "a" and "b", so one that changes the length
        // when put in capitals, such as ß, is tested in the middle of a text.
        for (char32_t c = 0; c < 0x800; ++c) {
            const QString text =
                QStringLiteral("a") + QString::fromUcs4(&c, 1) + QStringLiteral("b");
            QCOMPARE(SwedishText::upper(text), text.toUpper());
        }
        // Straße becomes longer in capitals, ÿ has a capital outside Latin-1, and the empty string
        // must stay empty.
        const QString words[] = {QStringLiteral("Mjölk, fett 3% (ÄNGENS)"),
                                 QStringLiteral("Straße"), QStringLiteral("ÿoghurt"),
                                 QStringLiteral("MJÖLK"), QString()};
        for (const QString& w : words)
            QCOMPARE(SwedishText::upper(w), w.toUpper());
    }

    void groupList() {
        // Heading first, "Bröd" once, "bröd" separately, one empty group.
        const QStringList& groups = m_catalogue.groupList;
        // The heading begins with one space.
        QCOMPARE(groups.first(), QStringLiteral(" Livsmedelsgrupper"));
        // Groups are kept apart by case, so "Bröd" and "bröd" both appear, each once.
        QCOMPARE(groups.count(QStringLiteral("Bröd")), 1);
        QCOMPARE(groups.count(QStringLiteral("bröd")), 1);
        QCOMPARE(groups.count(QString()), 1);
        QCOMPARE(groups.count(QStringLiteral("Frukt")), 1);
        // The heading plus Bröd, bröd, Frukt, the empty group and Fisk make six.
        QCOMPARE(groups.size(), 6);
    }

    void brandList() {
        const QStringList& brands = m_catalogue.brandList;
        // The brand heading begins with two spaces and appears once, ahead of Mejeriet, the empty
        // brand and Bageriet.
        QCOMPARE(brands.first(), QStringLiteral("  Välj varumärke"));
        QCOMPARE(brands.count(QStringLiteral("  Välj varumärke")), 1);
        QCOMPARE(brands.count(QStringLiteral("Mejeriet")), 1);
        QCOMPARE(brands.count(QString()), 1);
        QCOMPARE(brands.size(), 4);
    }

    void filterByGroupShowsGroupFoods() {
        FoodList list;
        // "frukt" in lower case finds the group "Frukt", so the filter ignores case, unlike the
        // group list.
        QVERIFY(FoodSearch::FilterByGroup(m_catalogue, QStringLiteral("frukt"), &list));
        QCOMPARE(list.lines(), (QStringList{QStringLiteral("Apelsin"), QStringLiteral("Banan")}));
        // A companion is name{code}portion@unit, and codeOfCompanion gets back the code between
        // the braces.
        QCOMPARE(list.companion(0), QStringLiteral("Apelsin{8_102}180@st"));
        QCOMPARE(FoodSearch::codeOfCompanion(list.companion(0)), QStringLiteral("8_102"));
        // The heading is accepted and gives an empty list, while an empty group name is refused
        // even though an empty group exists.
        QVERIFY(
            FoodSearch::FilterByGroup(m_catalogue, QStringLiteral(" Livsmedelsgrupper"), &list));
        QCOMPARE(list.size(), 0);
        QVERIFY(!FoodSearch::FilterByGroup(m_catalogue, QString(), &list));
    }

    // The read the program makes on a thread of its own, on a connection of its own.
    void aReadOfItsOwnGivesTheSameCatalogue() {
        // Not set, so readTables reads every table.
        const std::atomic<bool> cancel{false};
        CatalogueRead read = FoodCatalogue::readTables(m_db.path(), cancel);
        FoodCatalogue catalogue;
        QString error;
        QVERIFY2(catalogue.LoadCatalogue(read, &error), qPrintable(error));
        QVERIFY2(catalogue.LoadDabas(read, &error), qPrintable(error));
        // Each section, list and count must equal the one from the direct load in initTestCase.
        QCOMPARE(lines(catalogue.MainFoods), lines(m_catalogue.MainFoods));
        QCOMPARE(lines(catalogue.FabrikantFoods), lines(m_catalogue.FabrikantFoods));
        QCOMPARE(lines(catalogue.EgnaFoods), lines(m_catalogue.EgnaFoods));
        QCOMPARE(lines(catalogue.DabasFoods), lines(m_catalogue.DabasFoods));
        QCOMPARE(catalogue.groupList, m_catalogue.groupList);
        QCOMPARE(catalogue.brandList, m_catalogue.brandList);
        QCOMPARE(catalogue.FoodCount, m_catalogue.FoodCount);
        QCOMPARE(catalogue.DabasCount, m_catalogue.DabasCount);
    }

    void aReadThatFailsNamesTheFileAndTheTable() {
        const QString missing = m_dir.filePath(QStringLiteral("finns-inte.db"));
        const std::atomic<bool> cancel{false};
        CatalogueRead read = FoodCatalogue::readTables(missing, cancel);
        FoodCatalogue catalogue;
        QString error;
        QVERIFY(!catalogue.LoadCatalogue(read, &error));
        // The message starts with the path and livtab100, the first table read.
        QVERIFY2(
            error.startsWith(
                QStringLiteral("Databasen %1 kan inte läsas (tabellen livtab100)").arg(missing)),
            qPrintable(error));
        QVERIFY(catalogue.MainFoods.empty());
        QCOMPARE(catalogue.groupList, (QStringList{FoodCatalogue::kGroupHeading, "Bröd"}));
    }

    void aCancelledReadStopsEarly() {
        // Set before the call, so neither the first table nor the last one is read.
        const std::atomic<bool> cancel{true};
        const CatalogueRead read = FoodCatalogue::readTables(m_db.path(), cancel);
        QVERIFY(read.livtab100.foods.empty());
        QVERIFY(read.dabas.foods.empty());
    }

    void largeTablesLoadWhole() {
        QTemporaryDir dir;
        VexamatDatabase db;
        QVERIFY(db.create(dir.filePath(QStringLiteral("big.db")), nullptr));
        QSqlDatabase sql = db.db();
        // A single transaction around all the inserts; neither it nor the inserts are checked.
        sql.transaction();
        for (int i = 0; i < 2600; ++i)
            TableFixture::insert(
                db, TableSchema::Livtab100,
                TableFixture::food(QStringLiteral("1_%1").arg(i),
                                   QStringLiteral("Mat %1").arg(i, 5, 10, QLatin1Char('0')),
                                   QStringLiteral("Grupp")));
        // 8100 dabas rows, well above the 2600 livtab100 rows.
        for (int i = 0; i < 8100; ++i)
            TableFixture::insert(db, TableSchema::Dabas,
                                 TableFixture::food(QStringLiteral("dab%1").arg(i),
                                                    QStringLiteral("Vara %1").arg(i),
                                                    QStringLiteral("M")));
        sql.commit();
        Tables tables(db);
        FoodCatalogue catalogue;
        QVERIFY(catalogue.LoadCatalogue(tables.livtab100, tables.fabrikant, tables.egna, nullptr));
        QVERIFY(catalogue.LoadDabas(tables.dabas, nullptr));
        // All 2600 and 8100 rows must arrive.
        QCOMPARE(catalogue.FoodCount[0], 2600);
        QCOMPARE(catalogue.DabasCount, 8100);
    }
};

QTEST_GUILESS_MAIN(TstCatalogue)
#include "tst_catalogue.moc"
