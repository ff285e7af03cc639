/*
 * Shows, in a tool window that stays on top, a pie of how the energy of the food on the meal
 * grid's current row divides. The constructor builds one chart holding a single pie series. Both
 * refresh and showEvent lead to drawCurrentRow, so no drawing happens while the window is hidden
 * and the latest state is drawn when it appears. drawCurrentRow reads the row's per-100 g values,
 * turns them into energy shares and hands their slices to ResultCharts::fillPie.
 */
#include "ui/analysis/FoodEnergyPieWindow.h"

#include "core/AppState.h"
#include "core/analysis/EnergyPie.h"
#include "ui/analysis/ResultCharts.h"

#include <QChart>
#include <QChartView>
#include <QPieSeries>
#include <QVBoxLayout>

namespace vexamat {

FoodEnergyPieWindow::FoodEnergyPieWindow(AppState& state, MainWindowUpdates& mainWindow,
                                         Dialogs& dialogs)
    : WindowBase(state, mainWindow, dialogs) {
    setObjectName(QStringLiteral("FoodEnergyPieWindow"));
    setWindowTitle(QStringLiteral("Energifördelning"));
    setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowCloseButtonHint);

    // The chart is made without a parent because the QChartView built from it below takes
    // ownership of it.
    auto* chart = new QChart;
    chart->setTitle(QStringLiteral("Energifördelning för valt livsmedel"));
    chart->setBackgroundBrush(Qt::white);
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->legend()->setAlignment(Qt::AlignRight);
    ChartEnergi = new QChartView(chart, this);
    ChartEnergi->setObjectName(QStringLiteral("ChartEnergi"));
    ChartEnergi->setRenderHint(QPainter::Antialiasing);
    ChartEnergi->setMinimumSize(360, 280);
    PieSeries1 = new QPieSeries(chart);
    PieSeries1->setObjectName(QStringLiteral("PieSeries1"));
    PieSeries1->setPieSize(0.8);
    chart->addSeries(PieSeries1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ChartEnergi);
    resize(420, 320);
}

void FoodEnergyPieWindow::refresh(const AppState& state) {
    if (!isVisible())
        return;
    drawCurrentRow(state);
}

void FoodEnergyPieWindow::showEvent(QShowEvent* event) {
    WindowBase::showEvent(event);
    drawCurrentRow(m_state);
}

void FoodEnergyPieWindow::drawCurrentRow(const AppState& state) {
    // A day, meal or row outside the registration grid draws nothing and leaves the previous title
    // and pie; for example, a CurrentRow of -1 or kRows keeps the old chart.
    if (!Registration::isValidDay(state.CurrentDay) ||
        !Registration::isValidMeal(state.CurrentMeal) || state.CurrentRow < 0 ||
        state.CurrentRow >= Registration::kRows)
        return;
    const MealRow& row =
        state.registration.row(state.CurrentDay, state.CurrentMeal, state.CurrentRow);
    // The title shows the food name even when the row is empty.
    ChartEnergi->chart()->setTitle(row.livsmedel);
    // Reads one nutrient's per-100 g value from the row, finding its slot by nutrient number
    // through nutrientSlot.
    const auto per100g = [&row](int no) { return row.naring[nutrientSlot(no)]; };
    // An empty row gets default-constructed shares, so the pie is refilled from those rather than
    // from a calculation on blank values.
    const EnergyShares shares =
        row.isEmpty() ? EnergyShares{}
                      : EnergyPie::ofFood(per100g(nutrient::Protein), per100g(nutrient::Fat),
                                          per100g(nutrient::Carbohydrate),
                                          per100g(nutrient::Alcohol), state.AlcoholFactor);
    ResultCharts::fillPie(PieSeries1, EnergyPie::slices(shares));
}

} // namespace vexamat
