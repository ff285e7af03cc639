/*
 * A tool window that shows the fat eaten in one of three views: bars of fat qualities, a pie, or
 * omega-3 and omega-6 bars with a bar for their ratio. A three-way radio group picks the view.
 * DrawFatComposition shows the matching chart, hides the others, rebuilds FatComposition from the
 * state and fills only the shown chart. refresh does nothing while the window is hidden, and
 * showEvent redraws from the shared state, so a hidden window catches up when it is shown again.
 */
#include "ui/analysis/FatCompositionWindow.h"

#include "core/AppState.h"
#include "core/analysis/FatComposition.h"
#include "core/text/NumberText.h"
#include "ui/analysis/HorizontalBarChart.h"
#include "ui/analysis/ResultCharts.h"

#include <QButtonGroup>
#include <QChart>
#include <QChartView>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPieSeries>
#include <QRadioButton>
#include <QVBoxLayout>

namespace vexamat {

namespace {

// The bars' marks: a share of the energy with at most one decimal ("31,5 energi%"), or always
// one ("0,4 energi%").
QStringList energyMarks(const QList<FatComposition::Bar>& bars, bool oneDecimal) {
    QStringList marks;
    for (const FatComposition::Bar& bar : bars)
        marks << (oneDecimal ? QString::number(double(bar.value), 'f', 1)
                                   .replace(QLatin1Char('.'), QLatin1Char(','))
                             : NumberText::format(bar.value, 1)) +
                     QStringLiteral(" energi%");
    return marks;
}

QList<HorizontalBarChart::Bar> barsOf(const QList<FatComposition::Bar>& bars) {
    QList<HorizontalBarChart::Bar> out;
    for (const FatComposition::Bar& bar : bars)
        out << HorizontalBarChart::Bar{bar.label, bar.value};
    return out;
}

} // namespace

FatCompositionWindow::FatCompositionWindow(AppState& state, MainWindowUpdates& mainWindow,
                                           Dialogs& dialogs)
    : WindowBase(state, mainWindow, dialogs) {
    setObjectName(QStringLiteral("FatCompositionWindow"));
    setWindowTitle(QStringLiteral("Fettsammansättning energi %"));
    setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowCloseButtonHint);

    auto* group = new QGroupBox(this);
    group->setObjectName(QStringLiteral("RadioGroupFett"));
    auto* row = new QHBoxLayout(group);
    RadioGroupFett = new QButtonGroup(this);
    const QStringList items{QStringLiteral("Staplar"), QStringLiteral("Cirkel"),
                            QStringLiteral("Omega 3 + Omega 6")};
    // Button ids equal their index (0 bars, 1 pie, 2 omega), which is what DrawFatComposition
    // switches on.
    for (int i = 0; i < items.size(); ++i) {
        auto* b = new QRadioButton(items[i], group);
        b->setObjectName(QStringLiteral("RadioGroupFettItem%1").arg(i));
        RadioGroupFett->addButton(b, i);
        row->addWidget(b);
    }
    // The bar view is chosen from the start, matching the three charts hidden at the end of the
    // constructor.
    RadioGroupFett->button(0)->setChecked(true);
    // Each click redraws from m_state, switching the chart and refilling it.
    connect(RadioGroupFett, &QButtonGroup::idClicked, this,
            [this] { DrawFatComposition(m_state); });

    ChartFettStapel =
        new HorizontalBarChart(QStringLiteral("Fettets andel av totala energin"), this);
    ChartFettStapel->setObjectName(QStringLiteral("ChartFettStapel"));

    auto* pieChart = new QChart;
    pieChart->setTitle(QStringLiteral("% av energin från fett"));
    pieChart->setBackgroundBrush(Qt::white);
    pieChart->setAnimationOptions(QChart::NoAnimation);
    pieChart->legend()->setAlignment(Qt::AlignRight);
    // The chart view takes ownership of pieChart, and the chart takes ownership of Series2 once it
    // is added.
    ChartFettCirkel = new QChartView(pieChart, this);
    ChartFettCirkel->setObjectName(QStringLiteral("ChartFettCirkel"));
    ChartFettCirkel->setRenderHint(QPainter::Antialiasing);
    Series2 = new QPieSeries(pieChart);
    Series2->setObjectName(QStringLiteral("Series2"));
    Series2->setPieSize(0.8);
    pieChart->addSeries(Series2);

    ChartOmega = new HorizontalBarChart(
        QStringLiteral("Gram och procent av totala energin för  omega3, omega6"), this);
    ChartOmega->setObjectName(QStringLiteral("ChartOmega"));
    ChartKvot = new HorizontalBarChart(QStringLiteral("Omega6 / Omega3"), this);
    ChartKvot->setObjectName(QStringLiteral("ChartKvot"));
    ChartKvot->setSingleColour(0x00FF00);

    Label1 = new QLabel(QStringLiteral("Utskrift: Håll nere ALT och tryck på PrtScr-tangenten, "
                                       "Starta sedan t.ex. Word och klistra in."),
                        this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    // All four charts share the layout with equal stretch; the hidden ones take no room until they
    // are chosen.
    for (QWidget* chart :
         {static_cast<QWidget*>(ChartFettStapel), static_cast<QWidget*>(ChartFettCirkel),
          static_cast<QWidget*>(ChartOmega), static_cast<QWidget*>(ChartKvot)}) {
        chart->setMinimumSize(520, 200);
        layout->addWidget(chart, 1);
    }
    layout->addWidget(Label1);
    ChartFettCirkel->hide();
    ChartOmega->hide();
    ChartKvot->hide();
    resize(600, 420);
}

void FatCompositionWindow::refresh(const AppState& state) {
    if (!isVisible())
        return;
    DrawFatComposition(state);
}

void FatCompositionWindow::showEvent(QShowEvent* event) {
    WindowBase::showEvent(event);
    DrawFatComposition(m_state);
}

void FatCompositionWindow::DrawFatComposition(const AppState& state) {
    const int choice = RadioGroupFett->checkedId();
    // Both omega charts show together for choice 2; any id other than 0 and 1 also falls into that
    // branch.
    ChartFettStapel->setVisible(choice == 0);
    ChartFettCirkel->setVisible(choice == 1);
    ChartOmega->setVisible(choice == 2);
    ChartKvot->setVisible(choice == 2);

    // The whole composition is built on every draw, although each branch uses only its own part.
    const FatComposition fat = FatComposition::build(state);
    switch (choice) {
    case 0:
        ChartFettStapel->setMarks(energyMarks(fat.qualities, false));
        ChartFettStapel->setBars(barsOf(fat.qualities));
        break;
    case 1:
        ResultCharts::fillPie(Series2, fat.pie);
        break;
    default:
        ChartOmega->setMarks(energyMarks(fat.omega, true));
        ChartOmega->setBars(barsOf(fat.omega));
        // The ratio gets a single bar labelled with ratioLabel and one mark formatted with one
        // decimal.
        ChartKvot->setMarks({NumberText::format(fat.ratio, 1)});
        ChartKvot->setBars({{fat.ratioLabel, fat.ratio}});
        break;
    }
}

} // namespace vexamat
