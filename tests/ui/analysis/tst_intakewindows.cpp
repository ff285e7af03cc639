/*
 * Drives the food-groups, energy-circle and fat-composition windows the way a user would, then
 * checks their charts against worked numbers for the foods added. Each test gets a fresh fixture
 * that has started, is sized and shown, and has been switched to the extended layout. A window
 * object is fetched from the registry first. The test then clicks the main window's button and
 * checks that the same object is visible. Foods go in through the main window's search and list,
 * so every figure checked comes from a recalculation of the registered meal.
 */
#include "core/AppState.h"
#include "support/MainWindowFixture.h"
#include "support/MealActions.h"
#include "support/UserActions.h"
#include "ui/analysis/FatCompositionWindow.h"
#include "ui/analysis/FoodEnergyPieWindow.h"
#include "ui/analysis/FoodGroupsWindow.h"
#include "ui/analysis/HorizontalBarChart.h"
#include "ui/app/MainWindow.h"

#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QListView>
#include <QListWidget>
#include <QPieSeries>
#include <QPieSlice>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

using namespace vexamat;

namespace {

// The lean stroganoff is the food with no known group (bar "okänt") in the groups test and the
// whole meal in the fat test.
const QString kMagerStroganoff =
    QStringLiteral("Korv stroganoff mager korv fett 15% grädde fett 15%");
const QString kKotlett = QStringLiteral("Fläskkotlett panerad stekt");

// Keeps the slice order, so comparing the result also checks the order in which the pie lists its
// slices.
QStringList sliceLabels(QPieSeries* pie) {
    QStringList labels;
    for (QPieSlice* slice : pie->slices())
        labels << slice->label();
    return labels;
}

} // namespace

// The food groups, the energy circle and the fat composition, opened from the buttons of the
// extended layout and following what the user registers.
class TstIntakeWindows : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<MainWindowFixture> f;
    MainWindow* form() const { return f->form(); }
    // Looks the button up by object name among the main window's children and clicks it.
    void click(const char* name) { clickButton(form(), QString::fromLatin1(name)); }

private Q_SLOTS:
    // A new fixture per test means no window or meal from an earlier test is seen; cleanup drops
    // it again.
    void init() {
        f = std::make_unique<MainWindowFixture>();
        QCOMPARE(f->startResult(), WindowSet::Result::Ok);
        form()->resize(837, 760);
        form()->show();
        click("layoutButton");
    }
    void cleanup() { f.reset(); }

    void foodGroupsFollowTheMeal() {
        // Taken before the click, so the visibility check shows that the button showed this very
        // object and did not make another.
        FoodGroupsWindow* groups = f->windows().window<FoodGroupsWindow>();
        click("foodGroupsButton");
        QVERIFY(groups->isVisible());
        QCOMPARE(groups->windowTitle(), QStringLiteral("Antalet gram per livsmedelsgrupp."));
        auto* chart = child<HorizontalBarChart>(groups, QStringLiteral("groupBars"));
        // Index 1 is the meat bar; on an empty meal its label still carries the amount, "0 g".
        QCOMPARE(chart->labels().value(1), QStringLiteral("Kött och chark 0 g"));

        // A food counts in the bar of its Food Agency group, whatever its number: a pork chop
        // (1_065, "Kött", one piece of 140 g) in meat, milk (0_123, "Mejeri", a glass of
        // 206 g) in milk and cheese, a dish (2_174, "Rätter", 100 g) in okänt.
        addFoodFromList(form(), QStringLiteral("fläskkotlett"), kKotlett);
        QCOMPARE(chart->labels().value(1), QStringLiteral("Kött och chark 140 g"));
        QCOMPARE(chart->values().value(1), 140.0);
        addFoodFromList(form(), QStringLiteral("mjölk"), QStringLiteral("Mjölk fett 3% berikad"));
        QCOMPARE(chart->labels().value(0), QStringLiteral("Mjölk och ost 206 g"));
        addFoodFromList(form(), QStringLiteral("stroganoff"), kMagerStroganoff);
        QCOMPARE(chart->labels().value(9), QStringLiteral("okänt 100 g"));
        // The bars add up to exactly 140 + 206 + 100 = 446 g, so no food is counted twice or in a
        // second bar.
        double total = 0;
        for (double grams : chart->values())
            total += grams;
        QCOMPARE(total, 140.0 + 206.0 + 100.0);

        // Twice on day 2 and the daily average: (140 + 280) / 2 days.
        chooseComboItem(child<QComboBox>(form(), QStringLiteral("dayBox")), 1);
        QCOMPARE(chart->labels().value(1), QStringLiteral("Kött och chark 0 g"));
        addFoodFromList(form(), QStringLiteral("fläskkotlett"), kKotlett);
        addFoodFromList(form(), QStringLiteral("fläskkotlett"), kKotlett);
        QCOMPARE(chart->labels().value(1), QStringLiteral("Kött och chark 280 g"));
        clickButton(groups, QStringLiteral("dailyAverageButton"));
        QCOMPARE(chart->labels().value(1), QStringLiteral("Kött och chark 210 g"));
        // The current-day button returns from the average to the shown day's own 280 g.
        clickButton(groups, QStringLiteral("currentDayButton"));
        QCOMPARE(chart->labels().value(1), QStringLiteral("Kött och chark 280 g"));
    }

    void onlyRawMaterialsMarksTheButtonAndLimitsTheSearch() {
        auto* button = child<QPushButton>(form(), QStringLiteral("foodGroupsButton"));
        auto* list = child<QListView>(form(), QStringLiteral("foodListView"));
        // Reads the list afresh on each call, so each use sees the list as the last search left
        // it.
        const auto lines = [list] {
            QStringList texts;
            for (int i = 0; i < lineCount(list); ++i)
                texts << lineText(list, i);
            return texts;
        };
        searchFoods(form(), QStringLiteral("mjölk"));
        // Unfiltered, a search for milk also lists the manufacturers' section under its heading
        // line.
        QVERIFY(lines().join(QLatin1Char('|')).contains(QStringLiteral("--- FABRIKANTER ---")));

        click("foodGroupsButton");
        // The box sits in the groups window, but its effect shows in the main window: a star on
        // the button and a narrower search.
        clickButton(f->windows().window<FoodGroupsWindow>(), QStringLiteral("rawMaterialsOnlyBox"));
        QCOMPARE(button->text(), QStringLiteral("Livsmedelsgrupper *"));
        searchFoods(form(), QStringLiteral("mjölk"));
        // Checked first so that the missing heading cannot come from a list that is simply empty.
        QVERIFY(!lines().isEmpty());
        QVERIFY2(!lines().join(QLatin1Char('|')).contains(QStringLiteral("--- FABRIKANTER ---")),
                 qPrintable(lines().join(QLatin1Char('|'))));
        // The raw material itself is still found under the filter.
        QVERIFY(lines().contains(QStringLiteral("Mjölk fett 3% berikad")));

        // A second click clears the box, and the star goes from the button again.
        clickButton(f->windows().window<FoodGroupsWindow>(), QStringLiteral("rawMaterialsOnlyBox"));
        QCOMPARE(button->text(), QStringLiteral("Livsmedelsgrupper"));
    }

    void energyCircleFollowsTheGridCursor() {
        FoodEnergyPieWindow* circle = f->windows().window<FoodEnergyPieWindow>();
        QCOMPARE(child<QPushButton>(form(), QStringLiteral("foodEnergyPieButton"))->toolTip(),
                 QStringLiteral("Visar energifördelningen för valt livsmedel"));
        click("foodEnergyPieButton");
        QVERIFY(circle->isVisible());
        QCOMPARE(circle->windowTitle(), QStringLiteral("Energifördelning"));
        auto* view = child<QChartView>(circle, QStringLiteral("pieView"));
        // value(0) gives a null pointer when the chart has no series, which the next check
        // catches.
        auto* pie = qobject_cast<QPieSeries*>(view->chart()->series().value(0));
        QVERIFY(pie);

        addFoodFromList(form(), QStringLiteral("stroganoff"),
                        QStringLiteral("Korv stroganoff hemlagad"));
        auto* grid = child<QTableWidget>(form(), QStringLiteral("mealGrid"));
        // Clicking the food's cell in row 0 is what the circle follows, not the meal as a whole.
        clickCell(grid, 0, 0);
        // 6,2 g protein, 24,02 g fat, 5,6 g carbohydrate: E = 10540 + 88874 + 9520 = 108934,
        // so 9,7 %, 81,6 % and 8,7 %.
        QCOMPARE(view->chart()->title(), QStringLiteral("Korv stroganoff hemlagad"));
        // The labels round to whole percent: 9.7 to 10, 81.6 to 82 and 8.7 to 9, adding up to 101
        // because each share is rounded on its own.
        QCOMPARE(sliceLabels(pie), (QStringList{"Prot 10%", "Fett 82%", "Kolh 9%"}));

        // Row 3 holds no food, so the pie loses all its slices and the chart title becomes empty.
        clickCell(grid, 3, 0);
        QVERIFY(pie->slices().isEmpty());
        QCOMPARE(view->chart()->title(), QString());
    }

    void fatCompositionChoicesFollowTheMeal() {
        FatCompositionWindow* fat = f->windows().window<FatCompositionWindow>();
        click("fatCompositionButton");
        QVERIFY(fat->isVisible());
        QCOMPARE(fat->windowTitle(), QStringLiteral("Fettsammansättning energi %"));
        auto* bars = child<HorizontalBarChart>(fat, QStringLiteral("qualityBars"));
        auto* pieView = child<QChartView>(fat, QStringLiteral("qualityPieView"));
        auto* omega = child<HorizontalBarChart>(fat, QStringLiteral("omegaBars"));
        auto* ratio = child<HorizontalBarChart>(fat, QStringLiteral("ratioBar"));
        // The bar view is the default choice; the pie and the omega bars start hidden.
        QVERIFY(bars->isVisible() && !pieView->isVisible() && !omega->isVisible());
        // The label puts the name, five spaces and the grams with a decimal point; the mark on an
        // empty meal has no decimals.
        QCOMPARE(bars->labels().value(0), QStringLiteral("Mättat     0.0g"));
        QCOMPARE(bars->marks().value(0), QStringLiteral("0 energi%"));

        // 100 g of Korv stroganoff mager: 6.0 g saturated, 6.1 g mono- and 1.3 g
        // polyunsaturated. 7,2 g protein, 14,67 g fat, 6,3 g carbohydrate and 0,5 g fibre give
        // E = 12240 + 54279 + 10710 + 400 = 77629 per 100 g, so 6.0 * 3700 / 776.29 = 28.6 %
        // of the energy, 6.1 * 3700 / 776.29 = 29.1 % and 1.3 * 3700 / 776.29 = 6.2 %.
        addFoodFromList(form(), QStringLiteral("stroganoff"), kMagerStroganoff);
        QCOMPARE(bars->labels(),
                 (QStringList{"Mättat     6.0g", "Enkelomättat     6.1g", "Fleromättat     1.3g"}));
        // The marks use a decimal comma while the labels use a point, so both forms are checked as
        // they are.
        QCOMPARE(bars->marks(), (QStringList{"28,6 energi%", "29,1 energi%", "6,2 energi%"}));

        clickButton(fat, QStringLiteral("pieButton"));
        QVERIFY(!bars->isVisible() && pieView->isVisible());
        auto* pie = qobject_cast<QPieSeries*>(pieView->chart()->series().value(0));
        // Three fat qualities plus one slice for the rest of the fat.
        QCOMPARE(pie->count(), 4);
        // Only the first two space-separated words are compared, so any amount after them is left
        // unchecked.
        QCOMPARE(pie->slices().last()->label().section(QLatin1Char(' '), 0, 1),
                 QStringLiteral("Övrigt fett"));

        clickButton(fat, QStringLiteral("omegaButton"));
        // The omega choice hides the pie and shows two omega bars and a single ratio bar.
        QVERIFY(!pieView->isVisible() && omega->isVisible() && ratio->isVisible());
        QCOMPARE(omega->labels().size(), 2);
        QVERIFY(omega->labels().value(0).startsWith(QStringLiteral("Omega3")));
        QCOMPARE(ratio->labels().size(), 1);
    }
};

QTEST_MAIN(TstIntakeWindows)
#include "tst_intakewindows.moc"
