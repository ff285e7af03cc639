/*
 * Checks the diabetes windows through the main window, as a user clicks and types: the day
 * timeline, the glucose and insulin windows, the carbohydrate factor window and per-meal
 * carbohydrate counting. Each test gets a fresh MainWindowFixture in init(), switched to the
 * extended layout, and cleanup() checks that every scripted dialog answer was used before the
 * fixture is dropped. Meal rows are put straight into state().registration and made visible with
 * form()->Recalculate(), or typed into grids through the support helpers. The timeline's bars(),
 * marks() and chart series are then compared with values worked out from the food() rows.
 */
#include "core/diabetes/ReadingTime.h"
#include "support/CellEditing.h"
#include "support/MainWindowFixture.h"
#include "support/MealActions.h"
#include "support/UserActions.h"
#include "ui/analysis/HorizontalBarChart.h"
#include "ui/app/MainWindow.h"
#include "ui/diabetes/CarbCountingWindow.h"
#include "ui/diabetes/CarbFactorWindow.h"
#include "ui/diabetes/DayTimelineWindow.h"
#include "ui/diabetes/GlucoseWindow.h"
#include "ui/diabetes/InsulinWindow.h"
#include "ui/norms/NumberBox.h"

#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

using namespace vexamat;

namespace {

// A food of 100 g with carbs grams of carbohydrate and 1000 kJ.
MealRow food(const QString& name, float carbs) {
    // Only the fields the timeline and counting windows read are set: code, name, gram unit with
    // weight 1, and 100 g, so per-100 g values come out unchanged.
    MealRow r;
    r.kod = QStringLiteral("99");
    r.livsmedel = name;
    r.enhet = QStringLiteral("g");
    r.enhetsvikt = 1;
    r.gram = 100;
    r.naring.fill(0.0f);
    // Slot 0 holds the kJ and slot 1 the kcal; the 240 kcal is what timelineFollowsTheMealClock
    // expects as "240 kc = 100%" for a single meal.
    r.naring[0] = 1000;
    r.naring[1] = 240;
    // The carbohydrate slot is written as nutrient number 21 less 15, the same 21 the timeline
    // stores in TimeChartNutrient when carbohydrates are chosen.
    r.naring[21 - 15] = carbs;
    return r;
}

QString mmol(double value) {
    // Formats with the current locale and one decimal, as the timeline marks do, so 5.2 gives "5,2
    // mmol" under a comma locale and "5.2 mmol" otherwise.
    return QLocale().toString(value, 'f', 1) + QStringLiteral(" mmol");
}

// The points of the timeline's blood-glucose curve, as its chart holds them.
QList<QPointF> glucosePoints(DayTimelineWindow* timeline) {
    // The series are searched by object name, so the test does not depend on the order in which
    // the chart adds them.
    QChart* chart = child<QChartView>(timeline, QStringLiteral("chartView"))->chart();
    for (QAbstractSeries* series : chart->series()) {
        if (series->objectName() == QLatin1String("glucoseCurve"))
            return qobject_cast<QLineSeries*>(series)->points();
    }
    // qFail records the failure, but the caller still runs on with the empty list returned below.
    QTest::qFail("The timeline has no glucose curve", __FILE__, __LINE__);
    return {};
}

} // namespace

// Each slot below runs between init() and cleanup(), so f holds a fixture only while a test runs.
class TestDiabetesWindows : public QObject {
    Q_OBJECT

    std::unique_ptr<MainWindowFixture> f;
    MainWindow* form() const { return f->form(); }
    AppState& state() { return *f->state; }
    WindowRegistry& windows() { return f->windows(); }

    // Clicking the main window's button is the only way shown to open the timeline; the window
    // comes from the registry so later calls reach the same instance.
    DayTimelineWindow* openTimeline() {
        clickButton(form(), QStringLiteral("timelineButton"));
        DayTimelineWindow* dygn = windows().window<DayTimelineWindow>();
        // QTRY_VERIFY returns from the enclosing function on failure, which a function returning a
        // pointer cannot do, so it is wrapped in a void lambda.
        [&] { QTRY_VERIFY(dygn->isVisible()); }();
        return dygn;
    }

    // The clock time of the first meal row, typed with the main window in front.
    void typeIntoMealClock(const QString& text) {
        // The grid helper types into the focused window, so the main window is raised first and
        // the wait makes sure it really is active before typing.
        form()->activateWindow();
        QTRY_VERIFY(form()->isActiveWindow());
        // Column 4 of row 0 is the meal clock cell that the timeline reads.
        typeIntoGridCell(form(), 0, 4, text);
    }

private Q_SLOTS:
    // The start result is checked first, because the later steps assume a running main window.
    void init() {
        f = std::make_unique<MainWindowFixture>();
        QCOMPARE(f->startResult(), WindowSet::Result::Ok);
        form()->show();
        // The layout button toggles, so it is clicked only when the simple layout is showing; an
        // unconditional click could leave the extended layout off.
        if (!form()->isExtendedLayout())
            clickButton(form(), QStringLiteral("layoutButton"));
        QVERIFY(form()->isExtendedLayout());
    }
    void cleanup() {
        // Fails the test if a queued answer or file name was never asked for.
        f->dialogs.verifyAllUsed();
        f.reset();
    }

    // "showGlucoseBox" toggles the glucose window both ways, while the scale buttons stay hidden
    // until a dose is suggested.
    void buttonsOpenTheirWindows() {
        DayTimelineWindow* dygn = openTimeline();
        QCOMPARE(dygn->windowTitle(),
                 QStringLiteral("Fördelning av %1 under dag1").arg(state().names.label(16)));
        QVERIFY(!windows().window<GlucoseWindow>()->isVisible());
        clickButton(dygn, QStringLiteral("showGlucoseBox"));
        QTRY_VERIFY(windows().window<GlucoseWindow>()->isVisible());
        clickButton(dygn, QStringLiteral("showGlucoseBox"));
        QTRY_VERIFY(!windows().window<GlucoseWindow>()->isVisible());

        clickButton(dygn, QStringLiteral("insulinButton"));
        QTRY_VERIFY(windows().window<InsulinWindow>()->isVisible());

        QVERIFY(!child<QPushButton>(dygn, QStringLiteral("scaleUpButton"))->isVisible());
        clickButton(dygn, QStringLiteral("suggestDoseBox"));
        QTRY_VERIFY(windows().window<CarbFactorWindow>()->isVisible());
        QVERIFY(child<QPushButton>(dygn, QStringLiteral("scaleUpButton"))->isVisible());
        QVERIFY(child<QPushButton>(dygn, QStringLiteral("scaleDownButton"))->isVisible());

        // On the main window the insulin button opens carbohydrate counting, not the InsulinWindow
        // opened from the timeline.
        clickButton(form(), QStringLiteral("insulinButton"));
        QTRY_VERIFY(windows().window<CarbCountingWindow>()->isVisible());
        // The simple layout offers neither.
        clickButton(form(), QStringLiteral("layoutButton"));
        QVERIFY(!child<QPushButton>(form(), QStringLiteral("timelineButton"))->isVisible());
        QVERIFY(!child<QPushButton>(form(), QStringLiteral("insulinButton"))->isVisible());
    }

    // Covers reading entry, how the curve and its marks follow it, refusal of bad input, separate
    // readings per day, and undo.
    void glucoseReadingsShowInTheTimeline() {
        DayTimelineWindow* dygn = openTimeline();
        clickButton(dygn, QStringLiteral("showGlucoseBox"));
        auto* grid =
            child<QTableWidget>(windows().window<GlucoseWindow>(), QStringLiteral("readingGrid"));
        QTRY_VERIFY(grid->isVisible());
        // Typing a reading must mark the registration as changed, so the state before typing is
        // pinned first.
        QVERIFY(!form()->hasUnsavedChanges());
        typeIntoCell(grid, 0, 0, QStringLiteral("7:30"));
        typeIntoCell(grid, 0, 1, QStringLiteral("5,2"));
        // A dot is also accepted between hours and minutes, which is why "10.00" lands at x =
        // 10.0.
        typeIntoCell(grid, 1, 0, QStringLiteral("10.00"));
        typeIntoCell(grid, 1, 1, QStringLiteral("8,4"));
        QVERIFY(form()->hasUnsavedChanges());

        const QList<QPointF> points = glucosePoints(dygn);
        QCOMPARE(points.size(), 2);
        // The x value is the hour as a fraction, so 7:30 gives 7.5; the y value is five times the
        // reading, 5.2 × 5 = 26 and 8.4 × 5 = 42, rounded to allow for float error.
        QCOMPARE(points[0].x(), 7.5);
        QCOMPARE(qRound(points[0].y()), 26);
        QCOMPARE(points[1].x(), 10.0);
        QCOMPARE(qRound(points[1].y()), 42);
        QCOMPARE(dygn->marks(4), (QStringList{mmol(5.2), mmol(8.4)}));
        // The labels box turns the glucose marks off; the curve itself is not checked here.
        clickButton(dygn, QStringLiteral("glucoseLabelsBox"));
        QVERIFY(dygn->marks(4).isEmpty());

        // A time that is not one is refused, not read as midnight.
        typeIntoCell(grid, 2, 0, QStringLiteral("kl sju"));
        // Bad input raises a message through the scripted dialogs and leaves the cell empty, so
        // the curve keeps its two points.
        QCOMPARE(f->dialogs.messages.value(0), NotAReadingTime(QStringLiteral("kl sju")));
        QCOMPARE(grid->item(2, 0)->text(), QString());
        typeIntoCell(grid, 2, 1, QStringLiteral("högt"));
        QCOMPARE(f->dialogs.messages.value(1), NumberBox::notANumber(QStringLiteral("högt")));
        QCOMPARE(grid->item(2, 1)->text(), QString());
        QCOMPARE(glucosePoints(dygn).size(), 2);

        // Another day has its own readings; coming back brings the first day's again.
        auto* days = child<QComboBox>(form(), QStringLiteral("dayBox"));
        // Choosing day 2 in the main window's day box switches the glucose grid and curve to that
        // day.
        chooseComboItem(days, 1);
        QCOMPARE(grid->item(0, 0)->text(), QString());
        QVERIFY(glucosePoints(dygn).isEmpty());
        typeIntoCell(grid, 0, 0, QStringLiteral("12"));
        typeIntoCell(grid, 0, 1, QStringLiteral("6"));
        chooseComboItem(days, 0);
        QCOMPARE(grid->item(0, 0)->text(), QStringLiteral("7:30"));
        QCOMPARE(grid->item(1, 1)->text(), QStringLiteral("8,4"));
        QCOMPARE(glucosePoints(dygn).size(), 2);
        // The second day's time is stored as typed, "12", and is not rewritten to a clock form.
        QCOMPARE(state().GlucoseStore.reading(1, 1).time, QStringLiteral("12"));

        // Undo takes the last reading back.
        chooseComboItem(days, 1);
        // Back on day 2, undo removes the last change, the value "6", and leaves its cell empty.
        triggerAction(form(), QStringLiteral("undoAction"));
        QCOMPARE(grid->item(0, 1)->text(), QString());
    }

    void timelineFollowsTheMealClock() {
        // Row 1 of breakfast on day 1 gets 60 g of carbohydrate and no clock time.
        state().registration.row(0, 0, 1) = food(QStringLiteral("Gröt"), 60);
        form()->Recalculate();
        DayTimelineWindow* dygn = openTimeline();
        // Without a time the food counts at the end of the day.
        QCOMPARE(dygn->bars(1), (QList<QPointF>{{24.0, 100.0}}));
        typeIntoMealClock(QStringLiteral("8:00"));
        QCOMPARE(dygn->bars(1), (QList<QPointF>{{8.0, 100.0}}));
        // A single meal holding all the day's 240 kcal is marked as 100%.
        QCOMPARE(dygn->marks(1), (QStringList{QStringLiteral("240 kc = 100%")}));
        typeIntoMealClock(QStringLiteral("12:30"));
        QCOMPARE(dygn->bars(1), (QList<QPointF>{{12.5, 100.0}}));

        // Another nutrient from the list: kJ, kcal, protein, fat, carbohydrates.
        clickCell(child<QListWidget>(dygn, QStringLiteral("nutrientList")), 4);
        QCOMPARE(state().TimeChartNutrient, 21);
        QCOMPARE(child<QLabel>(dygn, QStringLiteral("nutrientLabel"))->text(),
                 state().names.label(21));
        QCOMPARE(dygn->marks(1).value(0).right(7), QStringLiteral(" = 100%"));
    }

    // Checks suggested doses from per-hour carbohydrate factors, the scale buttons, a zero factor
    // and the estimate from a daily dose.
    void suggestedInsulinFromTheHourFactors() {
        state().registration.row(0, 0, 1) = food(QStringLiteral("Gröt"), 60);
        state().registration.row(0, 0, 1).klockan = QStringLiteral("8:00");
        // Slot 32 is 8 × 4, the quarter hour that starts at 8:00, matching the clock set above.
        state().registration.row(0, 0, 1).tidslot = 32;
        form()->Recalculate();
        DayTimelineWindow* dygn = openTimeline();
        clickButton(dygn, QStringLiteral("suggestDoseBox"));
        CarbFactorWindow* kvot = windows().window<CarbFactorWindow>();
        QTRY_VERIFY(kvot->isVisible());
        auto* factors = child<QTableWidget>(kvot, QStringLiteral("factorGrid"));
        // No factor is known yet, so there is no dose bar.
        QVERIFY(dygn->bars(3).isEmpty());

        // Hour 7 and, filled automatically, every hour after it.
        typeIntoCell(factors, 7, 1, QStringLiteral("12"));
        // With filling on, a factor typed for hour 7 is copied to hours 8 to 23, while hour 6
        // stays empty.
        QCOMPARE(factors->item(23, 1)->text(), QStringLiteral("12"));
        QCOMPARE(factors->item(6, 1)->text(), QString());
        QVERIFY(form()->hasUnsavedChanges());
        // 60 g at 1:12 is 5 units, drawn 4 times as high just before 8:00.
        QCOMPARE(dygn->bars(3), (QList<QPointF>{{31 / 4.0, 20.0}}));
        QCOMPARE(dygn->marks(3), (QStringList{QStringLiteral("5,0 IE")}));
        // One press raises the drawn height from 20.00 to 22.00 and the other brings it back,
        // compared in hundredths to avoid float error.
        clickButton(dygn, QStringLiteral("scaleUpButton"));
        QCOMPARE(qRound(dygn->bars(3).value(0).y() * 100), 2200);
        clickButton(dygn, QStringLiteral("scaleDownButton"));
        QCOMPARE(qRound(dygn->bars(3).value(0).y() * 100), 2000);

        // A factor of 0 gives no dose rather than a division by zero.
        clickButton(kvot, QStringLiteral("fillLaterHoursBox"));
        QVERIFY(!child<QCheckBox>(kvot, QStringLiteral("fillLaterHoursBox"))->isChecked());
        typeIntoCell(factors, 8, 1, QStringLiteral("0"));
        QCOMPARE(factors->item(9, 1)->text(), QStringLiteral("12"));
        QVERIFY(dygn->bars(3).isEmpty());

        // The 500 rule.
        auto* dailyDose = child<QLineEdit>(kvot, QStringLiteral("dailyDoseEdit"));
        auto* estimate = child<QLineEdit>(kvot, QStringLiteral("estimatedFactorEdit"));
        // With no daily dose the estimate shows a dash.
        QCOMPARE(estimate->text(), QStringLiteral("   -"));
        dailyDose->clear();
        QTest::keyClicks(dailyDose, QStringLiteral("40"));
        // 500 / 40 = 12.5; emptying the field keeps the last estimate rather than clearing it.
        QCOMPARE(estimate->text(), QLocale().toString(12.5, 'f', 1));
        dailyDose->clear();
        QCOMPARE(estimate->text(), QLocale().toString(12.5, 'f', 1));
        QTest::keyClicks(dailyDose, QStringLiteral("60"));
        // 500 / 60 = 8.33…, shown with one decimal as 8.3.
        QCOMPARE(estimate->text(), QLocale().toString(8.3, 'f', 1));
    }

    // Checks that grams and doses per meal and for the whole day follow the meal grid and the
    // ratios typed into the counting window.
    void carbohydrateCountingPerMeal() {
        state().registration.row(0, 0, 1) = food(QStringLiteral("Gröt"), 62);
        state().registration.row(0, 2, 1) = food(QStringLiteral("Pasta"), 75);
        form()->Recalculate();
        clickButton(form(), QStringLiteral("insulinButton"));
        CarbCountingWindow* window = windows().window<CarbCountingWindow>();
        QTRY_VERIFY(window->isVisible());
        auto* grid = child<QTableWidget>(window, QStringLiteral("doseGrid"));
        auto* chart = child<HorizontalBarChart>(window, QStringLiteral("doseChart"));
        // Grid row 0 is breakfast with its 62 g, row 1 is a meal without food, and row 9 sums the
        // day: 62 + 75 = 137.
        QCOMPARE(grid->item(0, 1)->text(), QStringLiteral("62"));
        QCOMPARE(grid->item(1, 1)->text(), QString());
        QCOMPARE(grid->item(9, 0)->text(), QStringLiteral("Hela dagen"));
        QCOMPARE(grid->item(9, 1)->text(), QStringLiteral("137"));
        // The chart stays hidden until some meal has a dose.
        QVERIFY(!chart->isVisible());

        typeIntoCell(grid, 0, 2, QStringLiteral("10"));
        // The dose is grams over ratio: 62 / 10 = 6.2, and the chart label joins the meal name and
        // dose.
        QCOMPARE(grid->item(0, 3)->text(), QStringLiteral("6.2"));
        QVERIFY(chart->isVisible());
        QCOMPARE(chart->labels().value(0), QStringLiteral("Frukost 6.2"));
        QVERIFY(form()->hasUnsavedChanges());
        // A ratio of 0 for the whole day gives no dose rather than a division by zero.
        typeIntoCell(grid, 9, 2, QStringLiteral("0"));
        QCOMPARE(grid->item(9, 3)->text(), QString());
        typeIntoCell(grid, 2, 2, QStringLiteral("tolv"));
        QCOMPARE(f->dialogs.messages.value(0), NumberBox::notANumber(QStringLiteral("tolv")));
        QCOMPARE(grid->item(2, 2)->text(), QString());
        QCOMPARE(grid->item(2, 3)->text(), QString());
        // The refused "tolv" leaves the stored breakfast ratio at "10".
        QCOMPARE(state().carbohydrate.MealRatio[0], QStringLiteral("10"));

        // The counting follows the meal grid.
        state().registration.row(0, 0, 2) = food(QStringLiteral("Bröd"), 18);
        form()->Recalculate();
        // Adding 18 g to breakfast gives 80 g, and 80 / 10 shows as "8.0".
        QCOMPARE(grid->item(0, 3)->text(), QStringLiteral("8.0"));
    }
};

QTEST_MAIN(TestDiabetesWindows)
#include "tst_diabeteswindows.moc"
