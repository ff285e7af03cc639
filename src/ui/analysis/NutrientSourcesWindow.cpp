#include "ui/analysis/NutrientSourcesWindow.h"

#include "core/AppState.h"
#include "ui/analysis/HorizontalBarChart.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace vexamat {

namespace {

const QStringList kNote{
    QStringLiteral("Klicka på Vikt för att se vilka livsmedel som ingår i beräkningen."),
    QStringLiteral("Klicka på ett näringsämne för att se varifrån näringsämnet kommer."),
};

} // namespace

NutrientSourcesWindow::NutrientSourcesWindow(AppState& state, MainWindowUpdates& mainWindow,
                                             Dialogs& dialogs)
    : WindowBase(state, mainWindow, dialogs) {
    setObjectName(QStringLiteral("NutrientSourcesWindow"));
    setWindowTitle(QStringLiteral("Varifrån kommer näringen."));
    setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowCloseButtonHint);

    m_nutrientList = new QListWidget(this);
    m_nutrientList->setObjectName(QStringLiteral("nutrientList"));
    m_nutrientList->setMaximumWidth(160);

    m_periodGroup = new QGroupBox(this);
    m_periodGroup->setObjectName(QStringLiteral("periodGroup"));
    auto* items = new QHBoxLayout(m_periodGroup);
    m_periodChoice = new QButtonGroup(this);
    const char* const names[] = {"currentDayButton", "allDaysButton"};
    const QString captions[] = {QStringLiteral("Aktuell dag"), QStringLiteral("Summa alla dagar")};
    for (int i = 0; i < 2; ++i) {
        auto* b = new QRadioButton(captions[i], m_periodGroup);
        b->setObjectName(QString::fromLatin1(names[i]));
        m_periodChoice->addButton(b, i);
        items->addWidget(b);
    }
    m_periodChoice->button(0)->setChecked(true);

    m_sourceChart = new HorizontalBarChart(QString(), this);
    m_sourceChart->setObjectName(QStringLiteral("sourceChart"));
    m_sourceChart->setMinimumSize(420, 200);

    m_pageButtons = new QWidget(this);
    m_pageButtons->setObjectName(QStringLiteral("pageButtons"));
    auto* spin = new QVBoxLayout(m_pageButtons);
    spin->setContentsMargins(0, 0, 0, 0);
    m_previousPageButton = new QToolButton(m_pageButtons);
    m_previousPageButton->setObjectName(QStringLiteral("previousPageButton"));
    m_previousPageButton->setArrowType(Qt::UpArrow);
    m_nextPageButton = new QToolButton(m_pageButtons);
    m_nextPageButton->setObjectName(QStringLiteral("nextPageButton"));
    m_nextPageButton->setArrowType(Qt::DownArrow);
    spin->addWidget(m_previousPageButton);
    spin->addWidget(m_nextPageButton);
    spin->addStretch();
    m_pageButtons->hide();

    m_sourceLines = new QListWidget(this);
    m_sourceLines->setObjectName(QStringLiteral("sourceLines"));
    m_sourceLines->hide();

    m_explanation = new QPlainTextEdit(this);
    m_explanation->setObjectName(QStringLiteral("explanation"));
    m_explanation->setReadOnly(true);
    m_explanation->setPlainText(kNote.join(QLatin1Char('\n')));
    m_explanation->setMaximumHeight(m_explanation->fontMetrics().lineSpacing() * 3 +
                                    2 * m_explanation->frameWidth() + 8);
    m_printHint =
        new QLabel(QStringLiteral("Utskrift: Håll nere ALT och tryck på PrtScr-tangenten, "
                                  "Starta sedan t.ex. Word och klistra in."),
                   this);
    m_printHint->setObjectName(QStringLiteral("printHint"));

    auto* chartRow = new QHBoxLayout;
    chartRow->addWidget(m_sourceChart, 1);
    chartRow->addWidget(m_pageButtons);
    auto* right = new QVBoxLayout;
    right->addWidget(m_periodGroup);
    right->addLayout(chartRow, 1);
    auto* top = new QHBoxLayout;
    top->addWidget(m_nutrientList);
    top->addLayout(right, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addWidget(m_explanation);
    layout->addWidget(m_printHint);
    resize(760, 560);

    connect(m_nutrientList, &QListWidget::currentRowChanged, this,
            [this] { RefreshFoodContributions(m_state); });
    connect(m_periodChoice, &QButtonGroup::idClicked, this,
            [this] { RefreshFoodContributions(m_state); });
    connect(m_previousPageButton, &QToolButton::clicked, this,
            &NutrientSourcesWindow::showPreviousPage);
    connect(m_nextPageButton, &QToolButton::clicked, this, &NutrientSourcesWindow::showNextPage);
}

void NutrientSourcesWindow::refresh(const AppState& state) {
    if (!isVisible())
        return;
    RefreshFoodContributions(state);
}

void NutrientSourcesWindow::showEvent(QShowEvent* event) {
    WindowBase::showEvent(event);
    RefreshFoodContributions(m_state);
}

void NutrientSourcesWindow::resizeEvent(QResizeEvent* event) {
    WindowBase::resizeEvent(event);
    fitPage();
}

void NutrientSourcesWindow::RefreshFoodContributions(const AppState& state) {
    // The nutrient names are read at start-up, after the windows are made: the list is filled
    // on first use.
    const QStringList choices = FoodContributions::choices(state.names);
    if (m_nutrientList->count() != choices.size()) {
        const QSignalBlocker blocker(m_nutrientList);
        m_nutrientList->clear();
        m_nutrientList->addItems(choices);
        m_nutrientList->setCurrentRow(0);
    }
    m_unit = std::max(0, FoodContributions::nutrientOfChoice(m_nutrientList->currentRow()));
    m_result = FoodContributions::compute(state, m_unit, m_periodChoice->checkedId() == 1);
    setWindowTitle(m_result.caption);
    m_sourceLines->clear();
    for (const FoodContributions::Line& line : m_result.lines)
        m_sourceLines->addItem(line.amountText + line.name + line.gramsText);
    m_first = 0;
    fitPage();
}

void NutrientSourcesWindow::fitPage() {
    const int lines = int(m_result.lines.size());
    m_pointsPerPage = FoodContributions::pointsPerPage(m_sourceChart->height(), lines);
    m_pageButtons->setVisible(m_pointsPerPage < lines);
    showPage();
}

void NutrientSourcesWindow::showPage() {
    const int lines = int(m_result.lines.size());
    m_first = std::clamp(m_first, 0, std::max(0, lines - 1));
    const int count = std::max(0, std::min(m_pointsPerPage, lines - m_first));
    // Largest first from the top.
    QList<HorizontalBarChart::Bar> bars;
    for (int k = 0; k < count; ++k) {
        const FoodContributions::Line& line = m_result.lines.at(lines - 1 - (m_first + k));
        bars << HorizontalBarChart::Bar{line.barLabel, line.amount};
    }
    m_sourceChart->setBars(bars);
}

void NutrientSourcesWindow::showPreviousPage() {
    if (m_first == 0)
        return;
    m_first = std::max(0, m_first - m_pointsPerPage);
    showPage();
}

void NutrientSourcesWindow::showNextPage() {
    if (m_first + m_pointsPerPage >= m_result.lines.size())
        return;
    m_first += m_pointsPerPage;
    showPage();
}

} // namespace vexamat
