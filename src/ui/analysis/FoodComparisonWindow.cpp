/*
 * A tool window that compares two foods side by side, with a list of nutrient lines and an energy
 * pie for each. The lists and pies come from the shared FoodComparison state. showComparison
 * reloads them at construction and each time the state reports a food looked up. The three check
 * boxes start from the state's flags and write each change straight back to it.
 */
#include "ui/analysis/FoodComparisonWindow.h"

#include "core/AppState.h"

#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPieSeries>
#include <QPieSlice>
#include <QVBoxLayout>

#include <cmath>

namespace vexamat {

namespace {

QListWidget* namedList(QWidget* parent, const char* name) {
    auto* list = new QListWidget(parent);
    list->setObjectName(QString::fromLatin1(name));
    // The values stand after labels padded with blanks: a fixed-pitch font keeps them in line.
    list->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    return list;
}

QCheckBox* namedBox(QWidget* parent, const char* name, const QString& text) {
    auto* box = new QCheckBox(text, parent);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

QChartView* pieChart(QWidget* parent, const char* name, QPieSeries* series) {
    auto* chart = new QChart;
    chart->setTitle(QStringLiteral("Energifördelning"));
    // The legend is hidden because each slice carries its own label with the rounded percent.
    chart->legend()->hide();
    // The chart takes ownership of the series, and the view takes ownership of the chart.
    chart->addSeries(series);
    auto* view = new QChartView(chart, parent);
    view->setObjectName(QString::fromLatin1(name));
    view->setMinimumHeight(200);
    return view;
}

} // namespace

FoodComparisonWindow::FoodComparisonWindow(AppState& state, MainWindowUpdates& mainWindow,
                                           Dialogs& dialogs)
    : WindowBase(state, mainWindow, dialogs) {
    setObjectName(QStringLiteral("FoodComparisonWindow"));
    setWindowTitle(QStringLiteral("Näring per 100 g"));
    setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowCloseButtonHint);

    FoodComparison& comparison = m_state.foodComparison;
    m_leftList = namedList(this, "leftList");
    m_rightList = namedList(this, "rightList");
    m_showAllBox = namedBox(this, "showAllBox", QStringLiteral("Visa alla näringsämnen"));
    m_keepLeftBox = namedBox(this, "keepLeftBox", QStringLiteral("Lås vänstra fönstret"));
    m_closeOnClickBox =
        namedBox(this, "closeOnClickBox", QStringLiteral("Stäng detta fönster automatiskt"));
    // The boxes are set before their toggled signals are connected, so these calls do not write
    // back to the state.
    m_showAllBox->setChecked(comparison.showAllNutrients);
    m_keepLeftBox->setChecked(comparison.keepLeft);
    m_closeOnClickBox->setChecked(comparison.closeOnOutsideClick);
    m_leftPie = new QPieSeries;
    m_rightPie = new QPieSeries;
    m_leftPieView = pieChart(this, "leftPieView", m_leftPie);
    m_rightPieView = pieChart(this, "rightPieView", m_rightPie);

    auto* grid = new QGridLayout;
    grid->addWidget(m_leftList, 0, 0);
    grid->addWidget(m_rightList, 0, 1);
    grid->addWidget(m_leftPieView, 1, 0);
    grid->addWidget(m_rightPieView, 1, 1);
    grid->setRowStretch(0, 1);
    auto* boxes = new QHBoxLayout;
    boxes->addWidget(m_showAllBox);
    boxes->addWidget(m_keepLeftBox);
    boxes->addWidget(m_closeOnClickBox);
    boxes->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid, 1);
    layout->addLayout(boxes);
    resize(640, 640);

    // A line clicked on one side marks the same line on the other.
    connect(m_leftList, &QListWidget::itemClicked, this,
            [this] { m_rightList->setCurrentRow(m_leftList->currentRow()); });
    connect(m_rightList, &QListWidget::itemClicked, this,
            [this] { m_leftList->setCurrentRow(m_rightList->currentRow()); });
    connect(m_showAllBox, &QCheckBox::toggled, this,
            [this](bool on) { m_state.foodComparison.showAllNutrients = on; });
    connect(m_keepLeftBox, &QCheckBox::toggled, this,
            [this](bool on) { m_state.foodComparison.keepLeft = on; });
    connect(m_closeOnClickBox, &QCheckBox::toggled, this,
            [this](bool on) { m_state.foodComparison.closeOnOutsideClick = on; });
    connect(&m_state.events, &StateEvents::foodLookedUp, this,
            &FoodComparisonWindow::showComparison);
    showComparison();
}

void FoodComparisonWindow::showComparison() {
    const FoodComparison& comparison = m_state.foodComparison;
    // The right side is reloaded on every call.
    m_rightList->clear();
    m_rightList->addItems(comparison.right());
    drawPie(m_rightPie, comparison.rightShares());
    // A kept left side keeps the line marked on it.
    if (!comparison.keepLeft || m_leftList->count() == 0) {
        // An empty left list is filled even while kept, so the first comparison shows both sides.
        m_leftList->clear();
        m_leftList->addItems(comparison.left());
        drawPie(m_leftPie, comparison.leftShares());
    }
    // The right list marks the left list's current row; when nothing is marked on the left, -1
    // leaves the right unmarked.
    m_rightList->setCurrentRow(m_leftList->currentRow());
}

void FoodComparisonWindow::drawPie(QPieSeries* series, const FoodNutrientSheet::Shares& shares) {
    // The old slices are removed first so that a redraw does not stack onto the previous pie.
    series->clear();
    for (const FoodNutrientSheet::Slice& s : FoodNutrientSheet::pieSlices(shares)) {
        // Slice labels round the share to a whole percent, half away from zero: 33.5 gives "34%"
        // and 33.4 gives "33%". The slice size keeps the exact share.
        QPieSlice* slice = series->append(
            s.label + QLatin1Char(' ') + QString::number(std::lround(s.share)) + QLatin1Char('%'),
            qreal(s.share));
        slice->setColor(QColor::fromRgb(s.rgb));
        slice->setLabelVisible(true);
    }
}

} // namespace vexamat
