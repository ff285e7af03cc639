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
    group->setObjectName(QStringLiteral("viewGroup"));
    auto* row = new QHBoxLayout(group);
    m_viewChoice = new QButtonGroup(this);
    const char* const names[] = {"barsButton", "pieButton", "omegaButton"};
    const QStringList items{QStringLiteral("Staplar"), QStringLiteral("Cirkel"),
                            QStringLiteral("Omega 3 + Omega 6")};
    for (int i = 0; i < items.size(); ++i) {
        auto* b = new QRadioButton(items[i], group);
        b->setObjectName(QString::fromLatin1(names[i]));
        m_viewChoice->addButton(b, i);
        row->addWidget(b);
    }
    m_viewChoice->button(0)->setChecked(true);
    connect(m_viewChoice, &QButtonGroup::idClicked, this, [this] { DrawFatComposition(m_state); });

    m_qualityBars = new HorizontalBarChart(QStringLiteral("Fettets andel av totala energin"), this);
    m_qualityBars->setObjectName(QStringLiteral("qualityBars"));

    auto* pieChart = new QChart;
    pieChart->setTitle(QStringLiteral("% av energin från fett"));
    pieChart->setBackgroundBrush(Qt::white);
    pieChart->setAnimationOptions(QChart::NoAnimation);
    pieChart->legend()->setAlignment(Qt::AlignRight);
    m_qualityPieView = new QChartView(pieChart, this);
    m_qualityPieView->setObjectName(QStringLiteral("qualityPieView"));
    m_qualityPieView->setRenderHint(QPainter::Antialiasing);
    m_qualityPie = new QPieSeries(pieChart);
    m_qualityPie->setObjectName(QStringLiteral("qualityPie"));
    m_qualityPie->setPieSize(0.8);
    pieChart->addSeries(m_qualityPie);

    m_omegaBars = new HorizontalBarChart(
        QStringLiteral("Gram och procent av totala energin för  omega3, omega6"), this);
    m_omegaBars->setObjectName(QStringLiteral("omegaBars"));
    m_ratioBar = new HorizontalBarChart(QStringLiteral("Omega6 / Omega3"), this);
    m_ratioBar->setObjectName(QStringLiteral("ratioBar"));
    m_ratioBar->setSingleColour(0x00FF00);

    m_printHint =
        new QLabel(QStringLiteral("Utskrift: Håll nere ALT och tryck på PrtScr-tangenten, "
                                  "Starta sedan t.ex. Word och klistra in."),
                   this);
    m_printHint->setObjectName(QStringLiteral("printHint"));
    m_printHint->setWordWrap(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    for (QWidget* chart :
         {static_cast<QWidget*>(m_qualityBars), static_cast<QWidget*>(m_qualityPieView),
          static_cast<QWidget*>(m_omegaBars), static_cast<QWidget*>(m_ratioBar)}) {
        chart->setMinimumSize(520, 200);
        layout->addWidget(chart, 1);
    }
    layout->addWidget(m_printHint);
    m_qualityPieView->hide();
    m_omegaBars->hide();
    m_ratioBar->hide();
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
    const int choice = m_viewChoice->checkedId();
    m_qualityBars->setVisible(choice == 0);
    m_qualityPieView->setVisible(choice == 1);
    m_omegaBars->setVisible(choice == 2);
    m_ratioBar->setVisible(choice == 2);

    const FatComposition fat = FatComposition::build(state);
    switch (choice) {
    case 0:
        m_qualityBars->setMarks(energyMarks(fat.qualities, false));
        m_qualityBars->setBars(barsOf(fat.qualities));
        break;
    case 1:
        ResultCharts::fillPie(m_qualityPie, fat.pie);
        break;
    default:
        m_omegaBars->setMarks(energyMarks(fat.omega, true));
        m_omegaBars->setBars(barsOf(fat.omega));
        m_ratioBar->setMarks({NumberText::format(fat.ratio, 1)});
        m_ratioBar->setBars({{fat.ratioLabel, fat.ratio}});
        break;
    }
}

} // namespace vexamat
