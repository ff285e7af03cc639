/*
 * Tests FoodGroupGrams: how a food code maps to a group, how RefreshFoodGroups sums a
 * registration's grams per day and group, how values picks a day or averages over days, and how
 * DrawFoodGroups labels the bars. When a main-food section is passed, a food found in it is placed
 * by its agency group name instead of by its code. One test builds that section from a temporary
 * database, both through opened FoodTable objects and through FoodCatalogue::readTables. The last
 * test takes the day count from the engine run by AppState::recalculate.
 */
#include "core/AppState.h"
#include "core/analysis/CalculationResults.h"
#include "core/analysis/FoodGroupGrams.h"
#include "core/analysis/FoodSearch.h"
#include "core/catalogue/FoodTable.h"
#include "core/catalogue/TableSchema.h"
#include "core/catalogue/VexamatDatabase.h"
#include "support/TableFixture.h"

#include <QTemporaryDir>
#include <QTest>

#include <atomic>

using namespace vexamat;

namespace {

// The 500 kJ gives each row energy, so a day holding one counts as a day with intake when the
// engine runs, as the last test needs.
MealRow food(const char* code, float gram) {
    MealRow r;
    r.kod = QString::fromLatin1(code);
    r.livsmedel = QStringLiteral("Mat");
    r.gram = gram;
    r.naring.fill(0.0f);
    r.naring[nutrientSlot(nutrient::Kj)] = 500;
    return r;
}

// grupp1 carries the agency group name, which the main-table tests expect to decide the group.
FoodRecord mainFood(const char* code, const char* agencyGroup) {
    FoodRecord f;
    f.kod = QString::fromLatin1(code);
    f.livsmedel = QStringLiteral("Mat");
    f.grupp1 = QString::fromUtf8(agencyGroup);
    return f;
}

} // namespace

class TstFoodGroupGrams : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The first character of the code is expected to decide the group. A digit 1–9 is the group
    // even when more digits follow, a letter gives 10 (the unknown group), and 0 gives 0, which is
    // counted nowhere.
    void groupOfCode_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("group");
        QTest::newRow("milk") << "1_101" << 1;
        QTest::newRow("five digits") << "12_345" << 1;
        QTest::newRow("sweets") << "9_104" << 9;
        QTest::newRow("own food") << "E12" << 10;
        QTest::newRow("DABAS article") << "dab7310865004703" << 10;
        QTest::newRow("a code beginning with 0 counts nowhere") << "0123" << 0;
    }
    void groupOfCode() {
        QFETCH(QString, code);
        QFETCH(int, group);
        QCOMPARE(FoodGroupGrams::groupOf(code), group);
    }

    void gramsAddUpPerGroupAndDay() {
        AppState s;
        s.registration.row(0, 0, 1) = food("1_101", 50);
        s.registration.row(0, 3, 4) = food("1_104", 30); // another meal, same day
        s.registration.row(0, 3, 5) = food("E7", 120);
        s.registration.row(1, 0, 1) = food("1_101", 200); // another day
        const FoodGroupGrams::PerDay perDay = FoodGroupGrams::RefreshFoodGroups(s.registration);
        // Groups are numbered from 1 but the arrays from 0, so group 1 is index 0 and group 10 is
        // index 9. Day 0 adds 50 + 30 g from two meals to get 80.
        QCOMPARE(perDay[0][0], 80.0f);
        QCOMPARE(perDay[0][9], 120.0f);
        QCOMPARE(perDay[1][0], 200.0f);
        for (int g = 1; g < 9; ++g)
            QCOMPARE(perDay[0][std::size_t(g)], 0.0f);

        // With the average flag false, values returns the chosen day, day 0, unchanged.
        const FoodGroupGrams::Grams day = FoodGroupGrams::values(perDay, false, 0, 2);
        QCOMPARE(day[0], 80.0f);
        // The chart lists group 1 at the top and the unknown group at the bottom.
        const QList<FoodGroupGrams::Bar> bars = FoodGroupGrams::DrawFoodGroups(day);
        QCOMPARE(bars.size(), FoodGroupGrams::kGroups);
        QCOMPARE(bars.first().label, QStringLiteral("Mjölk och ost 80 g"));
        QCOMPARE(bars.last().label, QStringLiteral("okänt 120 g"));
        QCOMPARE(bars.last().grams, 120.0f);
    }

    void averageDividesByTheDaysWithIntake_data() {
        QTest::addColumn<int>("daysWithIntake");
        QTest::addColumn<float>("milk");
        // 300 g of milk over three days: dividing by 3 gives 100, and a day count of 0 is expected
        // to divide by 1 and keep the total.
        QTest::newRow("food on 3 days") << 3 << 100.0f;
        QTest::newRow("no day with intake divides by 1") << 0 << 300.0f;
    }
    void averageDividesByTheDaysWithIntake() {
        QFETCH(int, daysWithIntake);
        QFETCH(float, milk);
        AppState s;
        s.registration.row(0, 0, 1) = food("1_101", 100);
        s.registration.row(4, 2, 1) = food("1_101", 50);
        s.registration.row(9, 8, 1) = food("1_101", 150);
        const FoodGroupGrams::PerDay perDay = FoodGroupGrams::RefreshFoodGroups(s.registration);
        QCOMPARE(FoodGroupGrams::values(perDay, true, 0, daysWithIntake)[0], milk);
    }

    // The agency's food numbers say nothing of the group: its own grouping decides.
    void mainTableFoodsCountInTheirAgencyGroup_data() {
        // Mejeri maps to group 1, the fruit name to 8, Kött to 2 even though its code begins with
        // 1, and Rätter to 10. A grupp1 that is no agency name, or a code absent from the section,
        // falls back to the code's first digit, and a 0 there is counted nowhere.
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("group");
        QTest::newRow("milk, number below 1000") << "0_123" << 1;
        QTest::newRow("banana") << "0_553" << 8;
        QTest::newRow("meat whose number begins with 1") << "1_101" << 2;
        QTest::newRow("a dish") << "2_104" << 10;
        QTest::newRow("a group that is not the agency's: first digit") << "7_001" << 7;
        QTest::newRow("not in the main table: first digit") << "3_999" << 3;
        QTest::newRow("not in the main table, beginning with 0: nowhere") << "0_999" << 0;
    }
    void mainTableFoodsCountInTheirAgencyGroup() {
        QFETCH(QString, code);
        QFETCH(int, group);
        const FoodSection main = FoodSection::Records{
            mainFood("0_123", "Mejeri"), mainFood("0_553", "Frukt, bär"), mainFood("1_101", "Kött"),
            mainFood("2_104", "Rätter"), mainFood("7_001", "Mjölk")};
        AppState s;
        MealRow row = food("x", 40);
        row.kod = code;
        s.registration.row(2, 1, 3) = row;
        // Index 2 is the day that holds the 40 g row; every other group on that day must stay 0.
        const FoodGroupGrams::Grams day =
            FoodGroupGrams::RefreshFoodGroups(s.registration, &main)[2];
        for (int g = 1; g <= FoodGroupGrams::kGroups; ++g)
            QCOMPARE(day[std::size_t(g - 1)], g == group ? 40.0f : 0.0f);
    }

    // The agency's longer group names ("Flingor, frukostflingor, müsli, gröt, välling")
    // count whole, read from the table as the program reads it, both ways it reads.
    void foodsOfLongGroupsCountInTheirGroup_data() {
        QTest::addColumn<bool>("onThreadOfItsOwn");
        QTest::newRow("read on the window's connection") << false;
        QTest::newRow("read on a connection of its own") << true;
    }
    void foodsOfLongGroupsCountInTheirGroup() {
        QFETCH(bool, onThreadOfItsOwn);
        const QString cereals = QStringLiteral("Flingor, frukostflingor, müsli, gröt, välling");
        const QString vegetarian = QStringLiteral("Quorn, sojaprotein, vegetariska produkter");
        // The database file sits in a temporary directory that is removed when dir goes out of
        // scope, so each data row starts empty.
        QTemporaryDir dir;
        VexamatDatabase db;
        QVERIFY(db.create(dir.filePath(QStringLiteral("vexamat.db")), nullptr));
        using F = TableFixture;
        QVERIFY(F::insert(db, TableSchema::Livtab100, F::food("2_101", "Müsli", cereals)));
        QVERIFY(F::insert(db, TableSchema::Livtab100, F::food("1_102", "Sojafärs", vegetarian)));
        QVERIFY(F::insert(db, TableSchema::Livtab100, F::food("1_103", "Mjölk", "Mejeri")));
        FoodCatalogue catalogue;
        QString error;
        if (onThreadOfItsOwn) {
            // The flag stays false, so readTables is never asked to stop.
            const std::atomic<bool> cancel{false};
            CatalogueRead read = FoodCatalogue::readTables(db.path(), cancel);
            QVERIFY2(catalogue.LoadCatalogue(read, &error), qPrintable(error));
        } else {
            FoodTable livtab100(db, TableSchema::Livtab100);
            FoodTable fabrikant(db, TableSchema::Fabrikant);
            FoodTable egna(db, TableSchema::Egna);
            // All three tables must open before LoadCatalogue reads them.
            QVERIFY(livtab100.open(nullptr) && fabrikant.open(nullptr) && egna.open(nullptr));
            QVERIFY2(catalogue.LoadCatalogue(livtab100, fabrikant, egna, &error),
                     qPrintable(error));
        }

        AppState s;
        s.registration.row(0, 0, 1) = food("2_101", 45);
        s.registration.row(0, 0, 2) = food("1_102", 100);
        s.registration.row(0, 0, 3) = food("1_103", 200);
        const FoodGroupGrams::Grams day =
            FoodGroupGrams::RefreshFoodGroups(s.registration, &catalogue.MainFoods)[0];
        QCOMPARE(day[5], 45.0f);  // "Bröd och spannmål", not "Kött och chark" by its code
        QCOMPARE(day[9], 100.0f); // "okänt", not "Mjölk och ost"
        QCOMPARE(day[0], 200.0f);
        QCOMPARE(day[1], 0.0f);

        // The group list names the groups whole, and each lists its own foods.
        QVERIFY(catalogue.groupList.contains(cereals));
        QVERIFY(catalogue.groupList.contains(vegetarian));
        FoodList list;
        QVERIFY(FoodSearch::FilterByGroup(catalogue, cereals, &list));
        QCOMPARE(list.lines(), QStringList{QStringLiteral("Müsli")});
        QVERIFY(FoodSearch::FilterByGroup(catalogue, vegetarian, &list));
        QCOMPARE(list.lines(), QStringList{QStringLiteral("Sojafärs")});
    }

    void theEngineCountsTheDaysOfTheAverage() {
        AppState s;
        for (int d : {0, 4, 9})
            s.registration.row(d, 0, 1) = food("3_100", 90);
        // recalculate runs the engine over the registration. Three 90 g rows of group 3 on three
        // days average 270 / 3 = 90.
        s.recalculate();
        const FoodGroupGrams::PerDay perDay = FoodGroupGrams::RefreshFoodGroups(s.registration);
        QCOMPARE(FoodGroupGrams::values(perDay, true, 0, s.results->DaysWithIntake)[2], 90.0f);
    }
};

QTEST_GUILESS_MAIN(TstFoodGroupGrams)
#include "tst_foodgroupgrams.moc"
