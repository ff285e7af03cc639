/*
 * Charts where one nutrient, or the weight, comes from on the current day or over all days, as a
 * paged horizontal bar chart beside a list of choices. RefreshFoodContributions carries state to
 * screen: it refills the choice list when its size changes, asks FoodContributions::compute for
 * the lines and caption, then FormResize sizes a page and showPage draws it. m_result,
 * m_pointsPerPage and m_first are shared by these steps and by the arrow handlers, which only move
 * m_first and redraw.
 */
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

    ListBoxNv = new QListWidget(this);
    ListBoxNv->setObjectName(QStringLiteral("ListBoxNv"));
    ListBoxNv->setMaximumWidth(160);

    RadioGroup1 = new QGroupBox(this);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    auto* items = new QHBoxLayout(RadioGroup1);
    RadioGroup1Items = new QButtonGroup(this);
    const QString captions[] = {QStringLiteral("Aktuell dag"), QStringLiteral("Summa alla dagar")};
    // Button ids 0 and 1 follow the captions; RefreshFoodContributions reads a checked id of 1 as
    // all days.
    for (int i = 0; i < 2; ++i) {
        auto* b = new QRadioButton(captions[i], RadioGroup1);
        b->setObjectName(QStringLiteral("RadioGroup1Item%1").arg(i));
        RadioGroup1Items->addButton(b, i);
        items->addWidget(b);
    }
    RadioGroup1Items->button(0)->setChecked(true);

    Chart1 = new HorizontalBarChart(QString(), this);
    Chart1->setObjectName(QStringLiteral("Chart1"));
    Chart1->setMinimumSize(420, 200);

    SpinButton1 = new QWidget(this);
    SpinButton1->setObjectName(QStringLiteral("SpinButton1"));
    auto* spin = new QVBoxLayout(SpinButton1);
    spin->setContentsMargins(0, 0, 0, 0);
    SpinButton1Up = new QToolButton(SpinButton1);
    SpinButton1Up->setObjectName(QStringLiteral("SpinButton1Up"));
    SpinButton1Up->setArrowType(Qt::UpArrow);
    SpinButton1Down = new QToolButton(SpinButton1);
    SpinButton1Down->setObjectName(QStringLiteral("SpinButton1Down"));
    SpinButton1Down->setArrowType(Qt::DownArrow);
    spin->addWidget(SpinButton1Up);
    spin->addWidget(SpinButton1Down);
    spin->addStretch();
    SpinButton1->hide();

    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    // Kept hidden; RefreshFoodContributions fills it with each line's amount, name and grams text.
    ListBox1->hide();

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setPlainText(kNote.join(QLatin1Char('\n')));
    // Room for three text lines, the frame on both sides and 8 pixels of slack: a 15-pixel line
    // spacing and a 1-pixel frame give 45 + 2 + 8 = 55 pixels.
    Memo1->setMaximumHeight(Memo1->fontMetrics().lineSpacing() * 3 + 2 * Memo1->frameWidth() + 8);
    Label1 = new QLabel(QStringLiteral("Utskrift: Håll nere ALT och tryck på PrtScr-tangenten, "
                                       "Starta sedan t.ex. Word och klistra in."),
                        this);
    Label1->setObjectName(QStringLiteral("Label1"));

    auto* chartRow = new QHBoxLayout;
    chartRow->addWidget(Chart1, 1);
    chartRow->addWidget(SpinButton1);
    auto* right = new QVBoxLayout;
    right->addWidget(RadioGroup1);
    right->addLayout(chartRow, 1);
    auto* top = new QHBoxLayout;
    top->addWidget(ListBoxNv);
    top->addLayout(right, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addWidget(Memo1);
    layout->addWidget(Label1);
    resize(760, 560);

    // Choosing a nutrient or a day mode recomputes from the state held through the base class.
    connect(ListBoxNv, &QListWidget::currentRowChanged, this,
            [this] { RefreshFoodContributions(m_state); });
    connect(RadioGroup1Items, &QButtonGroup::idClicked, this,
            [this] { RefreshFoodContributions(m_state); });
    connect(SpinButton1Up, &QToolButton::clicked, this, &NutrientSourcesWindow::SpinButton1UpClick);
    connect(SpinButton1Down, &QToolButton::clicked, this,
            &NutrientSourcesWindow::SpinButton1DownClick);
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
    FormResize();
}

void NutrientSourcesWindow::RefreshFoodContributions(const AppState& state) {
    // The nutrient names are read at start-up, after the windows are made: the list is filled
    // on first use.
    const QStringList choices = FoodContributions::choices(state.names);
    // Comparing counts catches the first fill, as the list starts empty. Signals are blocked so
    // that setCurrentRow does not re-enter this method through currentRowChanged.
    if (ListBoxNv->count() != choices.size()) {
        const QSignalBlocker blocker(ListBoxNv);
        ListBoxNv->clear();
        ListBoxNv->addItems(choices);
        ListBoxNv->setCurrentRow(0);
    }
    // Any negative result from nutrientOfChoice becomes 0, which m_unit takes as the weight.
    m_unit = std::max(0, FoodContributions::nutrientOfChoice(ListBoxNv->currentRow()));
    m_result = FoodContributions::compute(state, m_unit, RadioGroup1Items->checkedId() == 1);
    setWindowTitle(m_result.caption);
    ListBox1->clear();
    for (const FoodContributions::Line& line : m_result.lines)
        ListBox1->addItem(line.amountText + line.name + line.gramsText);
    // Each new result starts again at the page with the largest bar.
    m_first = 0;
    FormResize();
}

void NutrientSourcesWindow::FormResize() {
    const int lines = int(m_result.lines.size());
    m_pointsPerPage = FoodContributions::pointsPerPage(Chart1->height(), lines);
    // Called after each new result and on every resize, so the page size follows the chart's
    // height; the arrows show only when the lines overflow one page.
    SpinButton1->setVisible(m_pointsPerPage < lines);
    showPage();
}

void NutrientSourcesWindow::showPage() {
    const int lines = int(m_result.lines.size());
    // m_first is held within the lines, or at 0 when there are none. With 23 lines, 10 per page
    // and m_first 20, count = min(10, 3) = 3.
    m_first = std::clamp(m_first, 0, std::max(0, lines - 1));
    const int count = std::max(0, std::min(m_pointsPerPage, lines - m_first));
    // Largest first from the top.
    QList<HorizontalBarChart::Bar> bars;
    for (int k = 0; k < count; ++k) {
        // Counts from the back of the lines: with 23 lines and m_first 0, k reads indices 22 down
        // to 13.
        const FoodContributions::Line& line = m_result.lines.at(lines - 1 - (m_first + k));
        bars << HorizontalBarChart::Bar{line.barLabel, line.amount};
    }
    Chart1->setBars(bars);
}

void NutrientSourcesWindow::SpinButton1UpClick() {
    if (m_first == 0)
        return;
    // Steps back a full page, stopping at 0: from m_first 5 with 10 per page it lands on 0.
    m_first = std::max(0, m_first - m_pointsPerPage);
    showPage();
}

void NutrientSourcesWindow::SpinButton1DownClick() {
    // No further page when the next one would start past the last line: with 23 lines, 10 per page
    // and m_first 20, 30 ≥ 23 stops.
    if (m_first + m_pointsPerPage >= m_result.lines.size())
        return;
    m_first += m_pointsPerPage;
    showPage();
}

} // namespace vexamat
