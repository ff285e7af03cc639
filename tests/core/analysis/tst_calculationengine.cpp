/*
 * Checks CalculationEngine::Recalculate against hand-worked figures. Each test fills the
 * Registration member with MealRow values given per 100 g, sets CalculationInputs, runs the engine
 * into the shared results object and compares meal, day, period, time-slot, energy-share and price
 * figures. The results object lives for the whole class while init clears only the registration,
 * so a pass must not leave anything from an earlier test. The last test edits a registration
 * between passes and compares the result with a fresh registration holding the same meals.
 */
#include "core/analysis/CalculationEngine.h"
#include "core/analysis/TimeDistribution.h"
#include "core/registration/Registration.h"

#include <QTest>

#include <memory>

using namespace vexamat;

namespace {

constexpr int slot(int nutrientNo) {
    return nutrientSlot(nutrientNo);
}

// A food with every value 0 except those given, per 100 g.
MealRow food(float gram, std::initializer_list<std::pair<int, float>> values, int timeSlot = 96) {
    // The engine scales per-100 g values by gram: 150 g of a food with 20 g protein gives the 30 g
    // that proteinAgainstNeed expects. The default slot 96 is the one the timeline test treats as
    // having no clock time.
    MealRow r;
    r.kod = QStringLiteral("1");
    r.livsmedel = QStringLiteral("Mat");
    r.gram = gram;
    r.tidslot = timeSlot;
    // Zero-filled first, so nutrients a test does not name add nothing; a value of -1 marks a
    // missing value in the tests below.
    r.naring.fill(0.0f);
    for (const auto& [no, v] : values)
        r.naring[slot(no)] = v;
    return r;
}

CalculationInputs inputs() {
    CalculationInputs in;
    // A need of 100 for every nutrient makes each percentage equal its sum, which
    // everyMealOfEveryDayIsSummed relies on when it compares MealPercent with grams.
    in.ActiveNeed.fill(100.0f);
    return in;
}

} // namespace

class TstCalculationEngine : public QObject {
    Q_OBJECT
private:
    Registration reg;
    // Created once and reused by every test, so Recalculate must overwrite whatever an earlier
    // test left; everythingIsRewrittenFromScratch checks this directly.
    std::unique_ptr<CalculationResults> res = std::make_unique<CalculationResults>();

    void run(const CalculationInputs& in) { CalculationEngine::Recalculate(reg, in, *res); }

private Q_SLOTS:
    void init() { reg.clear(); }

    void proteinAgainstNeed() {
        reg.row(0, 0, 1) = food(150, {{nutrient::Protein, 20}});
        CalculationInputs in = inputs();
        in.ActiveNeed[slot(nutrient::Protein)] = 60;
        run(in);
        const int p = slot(nutrient::Protein);
        // 30 g against a need of 60 gives 50 %. With one food in one meal, the row, meal, day and
        // meal-period figures all take that value.
        QCOMPARE(res->MealSum[0][0][p], 30.0f);
        QCOMPARE(res->MealPercent[0][0][p], 50.0f);
        QCOMPARE(res->RowPercent(0, 0, 1)[p], 50.0f);
        QCOMPARE(res->DaySum[0][p], 30.0f);
        QCOMPARE(res->DayPercent[0][p], 50.0f);
        QCOMPARE(res->MealPeriodSum[0][p], 30.0f);
    }

    // Zero, 0.001 and a negative need must all give 0 % rather than a division, while the gram sum
    // stays 20.
    void needOfZeroGivesNoPercentage_data() {
        QTest::addColumn<float>("need");
        QTest::newRow("zero") << 0.0f;
        QTest::newRow("at the threshold") << 0.001f;
        QTest::newRow("negative") << -5.0f;
    }
    void needOfZeroGivesNoPercentage() {
        QFETCH(float, need);
        reg.row(0, 0, 1) = food(100, {{nutrient::Kj, 500}, {nutrient::Protein, 20}});
        CalculationInputs in = inputs();
        in.ActiveNeed[slot(nutrient::Protein)] = need;
        run(in);
        const int p = slot(nutrient::Protein);
        QCOMPARE(res->MealSum[0][0][p], 20.0f);
        QCOMPARE(res->RowPercent(0, 0, 1)[p], 0.0f);
        QCOMPARE(res->MealPercent[0][0][p], 0.0f);
        QCOMPARE(res->DayPercent[0][p], 0.0f);
        QCOMPARE(res->PeriodPercent[p], 0.0f);
    }

    void missingValueCountsAsZeroAndIsCounted() {
        // Fat -1 on the 200 g row adds 0 yet counts once in MealMissing, so meal (0,1) sums to 5 g
        // from its second row alone. The row on day index 3 adds a second missing fat only to the
        // period count.
        reg.row(0, 1, 1) = food(200, {{nutrient::Fat, -1}, {nutrient::Protein, 10}});
        reg.row(0, 1, 2) = food(100, {{nutrient::Fat, 5}, {nutrient::Sodium, -1}});
        reg.row(3, 2, 1) = food(100, {{nutrient::Fat, -1}});
        run(inputs());
        const int f = slot(nutrient::Fat);
        QCOMPARE(res->MealSum[0][1][f], 5.0f);
        QCOMPARE(res->MealMissing[0][1][f], 1);
        QCOMPARE(res->MealMissing[0][1][slot(nutrient::Sodium)], 1);
        QCOMPARE(res->DayMissing[0][f], 1);
        QCOMPARE(res->PeriodMissing[f], 2);
        QCOMPARE(res->RowPercent(0, 1, 1)[f], 0.0f);
        QCOMPARE(res->MealMissing[0][0][f], 0);
    }

    void periodAveragesOverDaysWithIntake() {
        // Days 1 and 3 have food; day 5 only 8 kJ, which is summed but not counted.
        reg.row(0, 0, 1) = food(100, {{nutrient::Kj, 1000}, {nutrient::Protein, 30}});
        reg.row(2, 2, 1) = food(50, {{nutrient::Kj, 2000}, {nutrient::Protein, 20}});
        reg.row(4, 0, 1) = food(100, {{nutrient::Kj, 8}, {nutrient::Protein, 4}});
        CalculationInputs in = inputs();
        in.ActiveNeed[slot(nutrient::Protein)] = 50;
        run(in);
        // Day index 2 holds 50 g, so it gives 1000 kJ and 10 g protein. The average divides 30 +
        // 10 + 4 = 44 g by the 2 counted days, which is 22 g, and 22 g of a need of 50 gives the
        // expected 44 %.
        QCOMPARE(res->DaysWithIntake, 2);
        const int p = slot(nutrient::Protein);
        QCOMPARE(res->PeriodAverage[p], (30.0f + 10.0f + 4.0f) / 2.0f);
        QCOMPARE(res->PeriodAverage[slot(nutrient::Kj)], (1000.0f + 1000.0f + 8.0f) / 2.0f);
        QCOMPARE(res->PeriodPercent[p], 44.0f);
    }

    void noDayWithIntakeGivesZeroAverages() {
        reg.row(0, 0, 1) = food(100, {{nutrient::Kj, 8}, {nutrient::Protein, 4}});
        run(inputs());
        QCOMPARE(res->DaysWithIntake, 0);
        QCOMPARE(res->PeriodAverage[slot(nutrient::Protein)], 0.0f);
        QCOMPARE(res->PeriodEnergyShares.protein, 0.0f);
    }

    void energyShares_data() {
        // Energy is weighed on a ×100 scale: 1700 per gram of protein and of carbohydrate, 3700
        // for fat, 800 for fibre, and AlcoholFactor per gram of alcohol. Fibre's energy is
        // expected inside the carbohydrate share, which is 42000 of 96000 in the mixed row.
        // Alcohol alone with a factor of 0 has no energy, and every share is then 0.
        QTest::addColumn<int>("alcoholFactor");
        QTest::addColumn<float>("protein");
        QTest::addColumn<float>("fat");
        QTest::addColumn<float>("carbohydrate");
        QTest::addColumn<float>("fibre");
        QTest::addColumn<float>("alcohol");
        QTest::addColumn<QList<float>>("expected"); // protein, fat, carbohydrate, alcohol
        QTest::newRow("alcohol only, counted")
            << 2900 << 0.0f << 0.0f << 0.0f << 0.0f << 10.0f << QList<float>{0, 0, 0, 100};
        QTest::newRow("alcohol only, not counted")
            << 0 << 0.0f << 0.0f << 0.0f << 0.0f << 10.0f << QList<float>{0, 0, 0, 0};
        // E = 17000 + 37000 + 34000 + 8000 = 96000 (×100 scale)
        QTest::newRow("mixed with fibre")
            << 2900 << 10.0f << 10.0f << 20.0f << 10.0f << 0.0f
            << QList<float>{1700000.0f / 96000, 3700000.0f / 96000, 4200000.0f / 96000, 0};
        // E = 17000 + 29000 = 46000
        QTest::newRow("protein and alcohol")
            << 2900 << 10.0f << 0.0f << 0.0f << 0.0f << 10.0f
            << QList<float>{1700000.0f / 46000, 0, 0, 2900000.0f / 46000};
        QTest::newRow("protein and alcohol not counted")
            << 0 << 10.0f << 0.0f << 0.0f << 0.0f << 10.0f << QList<float>{100, 0, 0, 0};
    }
    void energyShares() {
        QFETCH(int, alcoholFactor);
        QFETCH(float, protein);
        QFETCH(float, fat);
        QFETCH(float, carbohydrate);
        QFETCH(float, fibre);
        QFETCH(float, alcohol);
        QFETCH(QList<float>, expected);
        reg.row(0, 0, 1) = food(100, {{nutrient::Kj, 1000},
                                      {nutrient::Protein, protein},
                                      {nutrient::Fat, fat},
                                      {nutrient::Carbohydrate, carbohydrate},
                                      {nutrient::Fibre, fibre},
                                      {nutrient::Alcohol, alcohol}});
        CalculationInputs in = inputs();
        in.AlcoholFactor = alcoholFactor;
        run(in);
        // The one food fills meal (0,0), day 0 and the period, so all three sets of shares must
        // agree; meal (0,1) holds nothing and must show 0.
        for (const EnergyShares& s :
             {res->MealEnergyShares[0][0], res->DayEnergyShares[0], res->PeriodEnergyShares}) {
            QCOMPARE(s.protein, expected[0]);
            QCOMPARE(s.fat, expected[1]);
            QCOMPARE(s.carbohydrate, expected[2]);
            QCOMPARE(s.alcohol, expected[3]);
        }
        QCOMPARE(res->MealEnergyShares[0][1].protein, 0.0f);
    }

    void fatQualityAndOmegaShares() {
        // 10 g fat: E = 37000; each gram of fat is 10 % of the energy.
        reg.row(0, 0, 1) = food(100, {{nutrient::Kj, 370},
                                      {nutrient::Fat, 10},
                                      {nutrient::Saturated, 4},
                                      {nutrient::Monounsaturated, 3},
                                      {nutrient::Polyunsaturated, 2},
                                      {58, 1.5f},
                                      {60, 0.5f},
                                      {59, 0.25f},
                                      {61, 0.25f},
                                      {62, 0.25f},
                                      {63, 0.25f},
                                      {nutrient::Sucrose, 0}});
        // The same 10 % per gram holds for fat quality: 4, 3 and 2 g give 40, 30 and 20 %. The
        // expected omega-6 and omega-3 shares of 20 % and 10 % match 2 g and 1 g of the numbered
        // nutrients.
        run(inputs());
        const EnergyShares& s = res->DayEnergyShares[0];
        QCOMPARE(s.fat, 100.0f);
        QCOMPARE(s.saturated, 40.0f);
        QCOMPARE(s.monounsaturated, 30.0f);
        QCOMPARE(s.polyunsaturated, 20.0f);
        QCOMPARE(s.omega6, 20.0f);
        QCOMPARE(s.omega3, 10.0f);
    }

    void timeSlotsOfTheCurrentDay() {
        reg.row(1, 0, 1) = food(100, {{nutrient::Kcal, 300}}, 30);
        reg.row(1, 1, 1) = food(100, {{nutrient::Kcal, 100}});
        reg.row(0, 0, 1) = food(100, {{nutrient::Kcal, 999}}, 30);
        CalculationInputs in = inputs();
        // Only day CurrentDay is counted, so day 0's 999 kcal in slot 30 is left out. 300 and 100
        // of 400 give 75 % and 25 %, and an empty slot gives 0 %.
        in.CurrentDay = 1;
        run(in);
        const int kcal = slot(nutrient::Kcal);
        QCOMPARE(res->TimeSum[30][kcal], 300.0f);
        QCOMPARE(res->TimeSum[96][kcal], 100.0f);
        QCOMPARE(res->TimePercent[30], 75.0f);
        QCOMPARE(res->TimePercent[96], 25.0f);
        QCOMPARE(res->TimePercent[31], 0.0f);
    }

    void timelineBars() {
        reg.row(0, 0, 1) = food(100, {{nutrient::Kcal, 300}}, 30); // 07:30
        reg.row(0, 0, 2) = food(100, {{nutrient::Kcal, 100}});     // no time
        run(inputs());
        const QList<TimeDistribution::Bar> bars = TimeDistribution::bars(*res);
        // Slots count quarter hours, so slot 30 becomes 7.5 hours. The two bars are the two slots
        // that hold food, in slot order.
        QCOMPARE(bars.size(), 2);
        QCOMPARE(bars[0].slot, 30);
        QCOMPARE(bars[0].hours, 7.5);
        QCOMPARE(bars[0].percent, 75.0);
        QCOMPARE(bars[1].slot, 96);
    }

    void timelineCaption_data() {
        // The long label is expected to lose everything from its colon onward; the short label is
        // kept whole.
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("caption");
        QTest::newRow("short") << "kcal"
                               << "Fördelning av kcal under DAG2";
        QTest::newRow("long label") << "Fettsyra C20:5 g"
                                    << "Fördelning av Fettsyra C20 under DAG2";
    }
    void timelineCaption() {
        QFETCH(QString, label);
        QFETCH(QString, caption);
        QCOMPARE(TimeDistribution::caption(label, QStringLiteral("DAG2")), caption);
    }

    void pricesAndSelectionCount() {
        MealRow a = food(250, {});
        a.kgpris = 40;
        MealRow b = food(500, {});
        b.kgpris = 12;
        reg.row(0, 0, 1) = a;
        reg.row(0, 2, 1) = b;
        reg.row(5, 0, 1) = a;
        CalculationInputs in = inputs();
        in.SelectedNutrient[15] = in.SelectedNutrient[86] = in.SelectedNutrient[3] = true;
        run(in);
        // kgpris is a price per kilogram. 250 g at 40 costs 10 and 500 g at 12 costs 6, so day 0
        // sums to 16; the same 250 g on day index 5 brings the total to 26.
        QCOMPARE(res->MealPrice[0][0], 10.0f);
        QCOMPARE(res->MealPrice[0][2], 6.0f);
        QCOMPARE(res->DayPrice[0], 16.0f);
        QCOMPARE(res->TotalPrice, 26.0f);
        QCOMPARE(res->SelectedCount, 2);
    }

    // Every meal counts, the last (Mm6) too, on the first day and the last: meal m holds
    // 2^m g protein, so a sum that misses a meal misses its bit. Only Mm6 has energy, a
    // missing fat value and a clock time, so that a day without it has no intake at all.
    void everyMealOfEveryDayIsSummed() {
        constexpr int kLastMeal = Registration::kMeals - 1;
        constexpr int kLastDay = Registration::kDays - 1;
        constexpr int kNine = 84; // 21:00
        const auto grams = [](int meal) { return float(1 << meal); };
        for (const int d : {0, kLastDay}) {
            for (int m = 0; m < kLastMeal; ++m) {
                reg.row(d, m, 1) = food(100, {{nutrient::Protein, grams(m)}});
                reg.row(d, m, 1).kgpris = 10;
            }
            MealRow last =
                food(100, {{nutrient::Protein, grams(kLastMeal)}, {nutrient::Kj, 1000}}, kNine);
            // Set after food(), so only the last meal has missing fat: each day counts one missing
            // value and the period counts two.
            last.naring[slot(nutrient::Fat)] = -1;
            last.kgpris = 100;
            reg.row(d, kLastMeal, 1) = last;
        }
        CalculationInputs in = inputs();
        in.CurrentDay = kLastDay;
        in.TimeChartNutrient = nutrient::Protein;
        run(in);

        const int p = slot(nutrient::Protein);
        const int f = slot(nutrient::Fat);
        // 511 is 2^0 + … + 2^8, one bit per meal, so a sum that skips a meal is missing that bit.
        const float allMeals = 511.0f;
        for (const int d : {0, kLastDay}) {
            for (int m = 0; m < Registration::kMeals; ++m) {
                QCOMPARE(res->MealSum[d][m][p], grams(m));
                QCOMPARE(res->MealPercent[d][m][p], grams(m));
            }
            QCOMPARE(res->MealPrice[d][kLastMeal], 10.0f);
            QCOMPARE(res->DaySum[d][p], allMeals);
            QCOMPARE(res->DayPercent[d][p], allMeals);
            QCOMPARE(res->DaySum[d][slot(nutrient::Kj)], 1000.0f);
            QCOMPARE(res->DayMissing[d][f], 1);
            // Each other meal is 100 g at 10 per kg, costing 1, and the last meal is 100 g at 100
            // per kg, costing 10. Two such days give the total of 36.
            QCOMPARE(res->DayPrice[d], 8 * 1.0f + 10.0f);
            QCOMPARE(res->DayEnergyShares[d].protein, 100.0f);
        }
        for (int m = 0; m < Registration::kMeals; ++m)
            QCOMPARE(res->MealPeriodSum[m][p], 2.0f * grams(m));
        QCOMPARE(res->DaysWithIntake, 2);
        QCOMPARE(res->PeriodAverage[p], allMeals);
        QCOMPARE(res->PeriodPercent[p], allMeals);
        QCOMPARE(res->PeriodMissing[f], 2);
        QCOMPARE(res->PeriodEnergyShares.protein, 100.0f);
        QCOMPARE(res->TotalPrice, 36.0f);
        QCOMPARE(res->TimeSum[kNine][p], grams(kLastMeal));
        // Only the current day's last meal has slot 84, so that slot holds its protein as a share
        // of the day's 511 g.
        QCOMPARE(res->TimePercent[kNine], grams(kLastMeal) * 100.0f / allMeals);
    }

    void everythingIsRewrittenFromScratch() {
        reg.row(0, 0, 2) = food(100, {{nutrient::Kj, 500}, {nutrient::Protein, 10}}, 20);
        run(inputs());
        // Deleting row 1 moves the food up; the next pass must show its 10 % at row 1, not at the
        // row the food had before.
        reg.deleteRow(0, 0, 1);
        run(inputs());
        const int p = slot(nutrient::Protein);
        QCOMPARE(res->RowPercent(0, 0, 1)[p], 10.0f);
        reg.clear();
        run(inputs());
        QCOMPARE(res->MealSum[0][0][p], 0.0f);
        QCOMPARE(res->RowPercent(0, 0, 1)[p], 0.0f);
        QCOMPARE(res->TimeSum[20][p], 0.0f);
        QCOMPARE(res->DaysWithIntake, 0);
        QCOMPARE(res->TotalPrice, 0.0f);
    }

    // Each pass reads only the rows up to a meal's last food and clears only what an earlier
    // pass wrote; after any edit the figures must be those of a first pass.
    void anEditedRegistrationGivesTheFiguresOfAFirstPass_data() {
        // Each edit touches meal (0,0), (0,1) or (3,2) after a first pass: a row past the last
        // food, a delete, an insert, emptying the last food, a paste into (0,1), a full clear, and
        // a write straight into a meal reference at its first free row.
        QTest::addColumn<int>("edit");
        QTest::newRow("food written after a pass") << 0;
        QTest::newRow("row deleted") << 1;
        QTest::newRow("row inserted") << 2;
        QTest::newRow("last food emptied") << 3;
        QTest::newRow("meal pasted") << 4;
        QTest::newRow("everything cleared") << 5;
        QTest::newRow("written through a meal held for writing") << 6;
    }
    void anEditedRegistrationGivesTheFiguresOfAFirstPass() {
        QFETCH(int, edit);
        // Meal (0,0) gets rows 1 to 5, each with r g protein per 100 g at 10r g. Meal (3,2) holds
        // a single food at row 7, with empty rows before it.
        for (int r = 1; r <= 5; ++r)
            reg.row(0, 0, r) = food(10.0f * r, {{nutrient::Protein, float(r)}});
        reg.row(3, 2, 7) = food(50, {{nutrient::Protein, 4}});
        run(inputs());
        switch (edit) {
        case 0:
            reg.row(0, 0, 40) = food(100, {{nutrient::Protein, 9}});
            break;
        case 1:
            reg.deleteRow(0, 0, 2);
            break;
        case 2:
            reg.insertRowAt(0, 0, 1);
            break;
        case 3:
            reg.row(0, 0, 5).clear();
            break;
        case 4:
            reg.pasteMeal(0, 1, reg.meal(0, 0));
            break;
        case 5:
            reg.clear();
            break;
        case 6: {
            Registration::Meal& meal = reg.meal(3, 2);
            meal[std::size_t(reg.firstFreeRow(3, 2))] = food(20, {{nutrient::Protein, 3}});
            break;
        }
        }
        run(inputs());

        // A fresh Registration holding only the final meals gives the figures of a first pass;
        // std::as_const picks the const overload of meal for the read.
        Registration first;
        for (int d = 0; d < Registration::kDays; ++d) {
            for (int m = 0; m < Registration::kMeals; ++m)
                first.meal(d, m) = std::as_const(reg).meal(d, m);
        }
        auto expected = std::make_unique<CalculationResults>();
        CalculationEngine::Recalculate(first, inputs(), *expected);
        const int p = slot(nutrient::Protein);
        // Comparing every row index from 0 to kLastRow in the three meals makes a stale row
        // percentage anywhere in them fail.
        for (const auto& [d, m] : {std::pair{0, 0}, std::pair{0, 1}, std::pair{3, 2}}) {
            QCOMPARE(res->MealSum[d][m][p], expected->MealSum[d][m][p]);
            for (int r = 0; r <= Registration::kLastRow; ++r)
                QVERIFY2(
                    res->RowPercent(d, m, r) == expected->RowPercent(d, m, r),
                    qPrintable(QStringLiteral("dag %1 måltid %2 rad %3").arg(d).arg(m).arg(r)));
        }
        QCOMPARE(res->PeriodAverage[p], expected->PeriodAverage[p]);
    }
};

QTEST_GUILESS_MAIN(TstCalculationEngine)
#include "tst_calculationengine.moc"
