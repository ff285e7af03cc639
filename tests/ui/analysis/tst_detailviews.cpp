#include "core/analysis/FoodContributions.h"
#include "support/MainWindowFixture.h"
#include "support/MealActions.h"
#include "support/UserActions.h"
#include "ui/analysis/FoodComparisonWindow.h"
#include "ui/analysis/HorizontalBarChart.h"
#include "ui/analysis/MealPer100gWindow.h"
#include "ui/analysis/NutrientFiguresWindow.h"
#include "ui/analysis/NutrientSourcesWindow.h"
#include "ui/analysis/NutrientsPerKgWindow.h"
#include "ui/app/MainWindow.h"

#include <QBarCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QPieSeries>
#include <QPieSlice>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <algorithm>

using namespace vexamat;

namespace {

// The texts of one row of a grid, columns 0..columns - 1.
QStringList rowOf(QTableWidget* grid, int row) {
    QStringList cells;
    for (int c = 0; c < grid->columnCount(); ++c)
        cells << grid->item(row, c)->text();
    return cells;
}

// Types over the whole text of an edit as a user does: select all, then the new text.
void retype(QLineEdit* edit, const QString& text) {
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Delete);
    else
        typeText(edit, text);
}

// The bar labels of a chart, top bar first.
QStringList barsOf(QWidget* window) {
    return child<HorizontalBarChart>(window, QStringLiteral("sourceChart"))->labels();
}

// The lines of a list.
QStringList linesOf(QListWidget* list) {
    QStringList lines;
    for (int i = 0; i < list->count(); ++i)
        lines << list->item(i)->text();
    return lines;
}

// The slice labels of a pie chart.
QStringList slicesOf(QWidget* window, const QString& chart) {
    QStringList labels;
    const QList<QAbstractSeries*> series = child<QChartView>(window, chart)->chart()->series();
    if (series.isEmpty())
        return labels;
    for (QPieSlice* slice : qobject_cast<QPieSeries*>(series.first())->slices())
        labels << slice->label();
    return labels;
}

} // namespace

// The default data: kJ, kcal and protein are the first three chosen nutrients; the need is
// 9600 kJ a day. Korv stroganoff hemlagad: a portion of 250 g with 1094 kJ and 6.2 g protein
// per 100 g. Sill inlagd olika smaker: 50 g with 1024 kJ and 9.8 g protein per 100 g.
class TstDetailViews : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<MainWindowFixture> f;
    MainWindow* form() const { return f->form(); }
    void click(const char* name) { clickButton(form(), QString::fromLatin1(name)); }
    void addStroganoff() {
        addFoodFromList(form(), QStringLiteral("stroganoff"),
                        QStringLiteral("Korv stroganoff hemlagad"));
    }
    void addSill() {
        addFoodFromList(form(), QStringLiteral("sill"), QStringLiteral("Sill inlagd olika smaker"));
    }

private Q_SLOTS:
    void init() {
        f = std::make_unique<MainWindowFixture>();
        QCOMPARE(f->startResult(), WindowSet::Result::Ok);
        form()->resize(837, 760);
        form()->show();
        click("layoutButton");
    }
    void cleanup() { f.reset(); }

    void buttonsShowInTheExtendedLayoutOnly_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("caption");
        QTest::newRow("figures") << "nutrientFiguresButton"
                                 << "Näringen i siffror";
        QTest::newRow("per kg") << "perKgButton"
                                << "Per kg kroppsvikt";
        QTest::newRow("per 100 g") << "mealPer100gButton"
                                   << "Näring per 100g";
    }
    void buttonsShowInTheExtendedLayoutOnly() {
        QFETCH(QString, button);
        QFETCH(QString, caption);
        auto* b = child<QPushButton>(form(), button);
        QVERIFY(b->isVisible());
        QCOMPARE(b->text(), caption);
        click("layoutButton");
        QVERIFY(!b->isVisible());
    }

    void figuresFollowTheMeal() {
        NutrientFiguresWindow* w = f->windows().window<NutrientFiguresWindow>();
        QVERIFY(!w->isVisible());
        click("nutrientFiguresButton");
        QVERIFY(w->isVisible());
        QCOMPARE(w->windowTitle(),
                 QStringLiteral("Klicka på en rad i måltiden för att se radens näring."));
        auto* grid = child<QTableWidget>(w, QStringLiteral("figureGrid"));
        QCOMPARE(grid->rowCount(), 100);
        QCOMPARE(grid->columnCount(), 6);
        // An empty registration: zeros, and nothing for the empty current row.
        QCOMPARE(rowOf(grid, 0), (QStringList{"", "", "Frukost", "dag1", "RDI", "% av RDI"}));
        QCOMPARE(rowOf(grid, 1), (QStringList{"Energi kJ", "", "     0", "     0", "9600", "0%"}));

        addStroganoff();
        QCOMPARE(rowOf(grid, 0), (QStringList{"", "Korv stroganoff hemlagad  250 gram", "Frukost",
                                              "DAG1", "RDI", "% av RDI"}));
        // 2.5 * 1094 kJ = 2735 kJ, 28 % of 9600; 2.5 * 6.2 g = 15.5 g protein.
        QCOMPARE(rowOf(grid, 1),
                 (QStringList{"Energi kJ", "2735", "  2735", "  2735", "9600", "28%"}));
        QCOMPARE(rowOf(grid, 3).mid(0, 4), (QStringList{"Protein g", "15.5", "  15.5", "  15.5"}));

        // Lunch: the meal column follows the meal, the day column keeps the whole day.
        clickButton(form(), QStringLiteral("lunchButton"));
        addSill();
        QCOMPARE(rowOf(grid, 0).at(2), QStringLiteral("Lunch"));
        // 0.5 * 9.8 g in the meal, 15.5 + 4.9 g in the day.
        QCOMPARE(rowOf(grid, 3).mid(2, 2), (QStringList{"   4.9", "  20.4"}));

        // A click on the first row of the meal grid shows that row.
        clickCell(child<QTableWidget>(form(), QStringLiteral("mealGrid")), 0, 0);
        QCOMPARE(rowOf(grid, 0).at(1), QStringLiteral("Sill inlagd olika smaker  50 gram"));
        QCOMPARE(rowOf(grid, 3).at(1), QStringLiteral("4.9"));

        // Closed, the window is not refilled; opened again, it catches up.
        w->close();
        addStroganoff();
        QCOMPARE(rowOf(grid, 3).at(2), QStringLiteral("   4.9"));
        click("nutrientFiguresButton");
        QCOMPARE(rowOf(grid, 3).mid(2, 2), (QStringList{"  20.4", "  35.9"}));
    }

    void perKgFollowsTheWeight() {
        NutrientsPerKgWindow* w = f->windows().window<NutrientsPerKgWindow>();
        click("perKgButton");
        QVERIFY(w->isVisible());
        QCOMPARE(w->windowTitle(), QStringLiteral("Näring per kg kroppsvikt"));
        auto* grid = child<QTableWidget>(w, QStringLiteral("figureGrid"));
        auto* kg = child<QLineEdit>(w, QStringLiteral("weightEdit"));
        QCOMPARE(kg->text(), QStringLiteral("10"));
        QCOMPARE(grid->columnCount(), 5);
        // 50 g of sill: 4.9 g protein, 0.49 g per kg.
        addSill();
        QCOMPARE(rowOf(grid, 0),
                 (QStringList{"", "Sill inlagd olika smaker", "Frukost", "DAG1", "Alla dagar"}));
        QCOMPARE(rowOf(grid, 3), (QStringList{"Protein g", "0.5", "   0.5", "   0.5", "   0.5"}));

        retype(kg, QStringLiteral("20"));
        QCOMPARE(rowOf(grid, 3), (QStringList{"Protein g", "0.2", "   0.2", "   0.2", "   0.2"}));
        // No weight: the figures stay as they were, and nothing is divided by it.
        retype(kg, QStringLiteral("0"));
        QCOMPARE(rowOf(grid, 3).at(2), QStringLiteral("   0.2"));
        retype(kg, QString());
        addStroganoff();
        QCOMPARE(rowOf(grid, 3).at(2), QStringLiteral("   0.2"));
        retype(kg, QStringLiteral("5,5"));
        QCOMPARE(rowOf(grid, 3).at(2), QStringLiteral("   3.7")); // (4.9 + 15.5) g / 5.5 kg
    }

    void per100gFollowsTheCorrectedWeight() {
        MealPer100gWindow* w = f->windows().window<MealPer100gWindow>();
        click("mealPer100gButton");
        QVERIFY(w->isVisible());
        QCOMPARE(w->windowTitle(), QStringLiteral("Måltidens näring per 100 gram"));
        auto* grid = child<QTableWidget>(w, QStringLiteral("figureGrid"));
        auto* gram = child<QLineEdit>(w, QStringLiteral("mealWeightEdit"));
        auto* corrected = child<QLineEdit>(w, QStringLiteral("correctedWeightEdit"));
        QCOMPARE(child<QPlainTextEdit>(w, QStringLiteral("explanation"))->toPlainText(),
                 QStringLiteral("Här visas näringen för en måltid/recept per 100 gram.\n"
                                "Om vikten har ändrats vid tillagningen skriver du den\n"
                                "nya vikten i \"Korrigerad vikt\"."));
        QVERIFY(gram->isReadOnly());
        // An empty meal: no figures.
        QCOMPARE(gram->text(), QStringLiteral("0"));
        QCOMPARE(rowOf(grid, 2), (QStringList{"Protein g", ""}));

        addStroganoff();
        addSill();
        // 300 g with 15.5 + 4.9 = 20.4 g protein.
        QCOMPARE(gram->text(), QStringLiteral("300"));
        QCOMPARE(rowOf(grid, 2), (QStringList{"Protein g", "   6.8"}));
        retype(corrected, QStringLiteral("200"));
        QCOMPARE(rowOf(grid, 2), (QStringList{"Protein g", "  10.2"}));
        retype(corrected, QString());
        QCOMPARE(rowOf(grid, 2), (QStringList{"Protein g", "   6.8"}));
    }

    // Right-clicks a food of the food list and chooses "Visa näringen per 100g".
    void lookUp(const QString& search, const QString& name) {
        searchFoods(form(), search);
        auto* foods = child<QListView>(form(), QStringLiteral("foodListView"));
        const int line = findLine(foods, name);
        QVERIFY2(line >= 0, qPrintable(name));
        rightClickForMenu(foods->viewport(),
                          foods->visualRect(foods->model()->index(line, 0)).center());
        QTRY_VERIFY(child<QMenu>(form(), QStringLiteral("foodMenu"))->isVisible());
        triggerAction(form(), QStringLiteral("showPer100gAction"));
    }

    void foodPer100gFromThePopupMenu() {
        FoodComparisonWindow* w = f->windows().window<FoodComparisonWindow>();
        QVERIFY(!w->isVisible());
        lookUp(QStringLiteral("stroganoff"), QStringLiteral("Korv stroganoff hemlagad"));
        QVERIFY(w->isVisible());
        QCOMPARE(w->windowTitle(), QStringLiteral("Näring per 100 g"));
        auto* left = child<QListWidget>(w, QStringLiteral("leftList"));
        auto* right = child<QListWidget>(w, QStringLiteral("rightList"));
        // The chosen nutrients, labels cut or padded to ten letters.
        QCOMPARE(linesOf(left).mid(0, 5),
                 (QStringList{"Korv stroganoff hemlagad", "", "Energi kJ 1094", "Energi kca261",
                              "Protein g 6.2"}));
        QCOMPARE(linesOf(left).size(), 2 + 9);
        QVERIFY(linesOf(right).isEmpty());
        const QStringList stroganoffPie = slicesOf(w, QStringLiteral("leftPieView"));
        QCOMPARE(stroganoffPie.size(), 3);
        QVERIFY(stroganoffPie.first().startsWith(QLatin1String("Prot ")));
        QVERIFY(slicesOf(w, QStringLiteral("rightPieView")).isEmpty());

        // The next food on the left, the one before it on the right with its pie.
        lookUp(QStringLiteral("sill"), QStringLiteral("Sill inlagd olika smaker"));
        QCOMPARE(linesOf(left).first(), QStringLiteral("Sill inlagd olika smaker"));
        QCOMPARE(linesOf(right).first(), QStringLiteral("Korv stroganoff hemlagad"));
        QCOMPARE(slicesOf(w, QStringLiteral("rightPieView")), stroganoffPie);
        QVERIFY(slicesOf(w, QStringLiteral("leftPieView")) != stroganoffPie);

        // The same nutrient is highlighted on both sides.
        clickCell(left, 4);
        QCOMPARE(right->currentRow(), 4);

        // With the left side locked a third food replaces only the right side.
        clickButton(w, QStringLiteral("keepLeftBox"));
        lookUp(QStringLiteral("stroganoff"), QStringLiteral("Korv stroganoff hemlagad"));
        QCOMPARE(linesOf(left).first(), QStringLiteral("Sill inlagd olika smaker"));
        QCOMPARE(linesOf(right).first(), QStringLiteral("Korv stroganoff hemlagad"));
        QCOMPARE(slicesOf(w, QStringLiteral("rightPieView")), stroganoffPie);

        // Every nutrient on request.
        clickButton(w, QStringLiteral("showAllBox"));
        lookUp(QStringLiteral("sill"), QStringLiteral("Sill inlagd olika smaker"));
        QCOMPARE(linesOf(right).size(), 2 + 72);
        QCOMPARE(linesOf(left).size(), 2 + 9);
        QVERIFY(f->dialogs.messages.isEmpty());
    }

    void foodLookupClosesOnAClickInTheMainWindow_data() {
        QTest::addColumn<bool>("closeByItself");
        QTest::addColumn<bool>("inTheFoodList");
        QTest::newRow("the food list, stays") << false << true;
        QTest::newRow("the food list, closes") << true << true;
        QTest::newRow("the main window, stays") << false << false;
        QTest::newRow("the main window, closes") << true << false;
    }
    void foodLookupClosesOnAClickInTheMainWindow() {
        QFETCH(bool, closeByItself);
        QFETCH(bool, inTheFoodList);
        FoodComparisonWindow* w = f->windows().window<FoodComparisonWindow>();
        lookUp(QStringLiteral("sill"), QStringLiteral("Sill inlagd olika smaker"));
        QVERIFY(w->isVisible());
        if (closeByItself)
            clickButton(w, QStringLiteral("closeOnClickBox"));
        if (inTheFoodList)
            clickCell(child<QListView>(form(), QStringLiteral("foodListView")), 0);
        else
            QTest::mouseClick(form(), Qt::LeftButton, {}, QPoint(2, form()->height() - 2));
        QCOMPARE(w->isVisible(), !closeByItself);
    }

    void foodContributionsFollowTheMeals() {
        NutrientSourcesWindow* w = f->windows().window<NutrientSourcesWindow>();
        QVERIFY(!w->isVisible());
        click("nutrientSourcesButton");
        QVERIFY(w->isVisible());
        QCOMPARE(w->windowTitle(), QStringLiteral("Livsmedelsvikt"));
        auto* nutrients = child<QListWidget>(w, QStringLiteral("nutrientList"));
        QCOMPARE(nutrients->count(), 71);
        QCOMPARE(nutrients->item(0)->text(), QStringLiteral("Vikt"));
        QCOMPARE(nutrients->item(3)->text(), QStringLiteral("Protein g"));
        QVERIFY(barsOf(w).isEmpty());

        // The same food in two meals of the day: one bar of the summed grams.
        addStroganoff();
        clickButton(form(), QStringLiteral("lunchButton"));
        addStroganoff();
        addSill();
        QCOMPARE(barsOf(w),
                 (QStringList{"Korv stroganoff hemlagad   500", "Sill inlagd olika smaker    50"}));
        QVERIFY(!child<QWidget>(w, QStringLiteral("pageButtons"))->isVisible());

        clickCell(nutrients, 3);
        QCOMPARE(w->windowTitle(), QStringLiteral("Protein g"));
        QCOMPARE(barsOf(w), (QStringList{"Korv stroganoff hemlagad (500.0g)   31.0g",
                                         "Sill inlagd olika smaker (50.0g)    4.9g"}));

        // Another day: nothing on the current day, the sum of all days has it all.
        chooseComboItem(child<QComboBox>(form(), QStringLiteral("dayBox")), 1);
        QVERIFY(barsOf(w).isEmpty());
        addSill();
        QCOMPARE(barsOf(w), (QStringList{"Sill inlagd olika smaker (50.0g)    4.9g"}));
        clickButton(w, QStringLiteral("allDaysButton"));
        QCOMPARE(barsOf(w), (QStringList{"Korv stroganoff hemlagad (500.0g)   31.0g",
                                         "Sill inlagd olika smaker (100.0g)    9.8g"}));

        // Closed, it is not refilled until it is opened again.
        w->close();
        addStroganoff();
        QCOMPARE(barsOf(w).first(), QStringLiteral("Korv stroganoff hemlagad (500.0g)   31.0g"));
        click("nutrientSourcesButton");
        QCOMPARE(barsOf(w).first(), QStringLiteral("Korv stroganoff hemlagad (750.0g)   46.5g"));
    }

    void foodContributionsArePaged() {
        // 30 foods of 1..30 g on the first breakfast.
        for (int i = 1; i <= 30; ++i) {
            MealRow& row = f->state->registration.row(0, 0, i);
            row.kod = QStringLiteral("99");
            row.livsmedel = QStringLiteral("Mat %1").arg(i, 2, 10, QLatin1Char('0'));
            row.gram = float(i);
            row.naring.fill(0.0f);
            row.naring[std::size_t(nutrientSlot(nutrient::Kj))] = 100;
        }
        form()->Recalculate();
        NutrientSourcesWindow* w = f->windows().window<NutrientSourcesWindow>();
        w->resize(760, 560);
        click("nutrientSourcesButton");
        auto* spin = child<QWidget>(w, QStringLiteral("pageButtons"));
        QVERIFY(spin->isVisible());
        const int perPage = FoodContributions::pointsPerPage(
            child<QChartView>(w, QStringLiteral("sourceChart"))->height(), 30);
        QVERIFY(perPage > 1 && perPage < 30);
        QStringList page = barsOf(w);
        QCOMPARE(page.size(), perPage);
        QCOMPARE(page.first(), QStringLiteral("Mat 30    30"));

        clickButton(w, QStringLiteral("nextPageButton"));
        page = barsOf(w);
        QCOMPARE(page.first(), QStringLiteral("Mat %1    %1").arg(30 - perPage));
        clickButton(w, QStringLiteral("previousPageButton"));
        QCOMPARE(barsOf(w).first(), QStringLiteral("Mat 30    30"));
        clickButton(w, QStringLiteral("previousPageButton"));
        QCOMPARE(barsOf(w).first(), QStringLiteral("Mat 30    30"));

        // The last page ends with the smallest food and never goes past it.
        for (int i = 0; i < 30; ++i)
            clickButton(w, QStringLiteral("nextPageButton"));
        QCOMPARE(barsOf(w).last(), QStringLiteral("Mat 01     1"));
    }
};

QTEST_MAIN(TstDetailViews)
#include "tst_detailviews.moc"
