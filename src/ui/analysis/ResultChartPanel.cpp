/*
 * A panel of result charts that switches between nutrient bars, two energy pies and missing-value
 * bars, with zoom, a label toggle and a hidden price field. ResultCharts owns the charts;
 * DrawResultCharts is the one path from state to screen, asking ResultChartBuilder::build for the
 * data and handing it over. Mode buttons, the label toggle and the alcohol box change the options
 * or m_state and then ask the main window to recalculate, while zoom acts on ResultCharts
 * directly. Drawing happens only while visible, and bars per page are refit on show and on resize.
 */
#include "ui/analysis/ResultChartPanel.h"

#include "core/AppState.h"
#include "core/analysis/ResultChartBuilder.h"
#include "ui/MainWindowUpdates.h"
#include "ui/analysis/ResultCharts.h"

#include <QBarCategoryAxis>
#include <QBoxLayout>
#include <QButtonGroup>
#include <QChartView>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>

namespace vexamat {

namespace {

// Joined by newlines into the note laid over the bars when the meal has no share of the day's
// need.
const QStringList kMealShareNoteLines{
    QStringLiteral("För att få staplar måste du ange hur stor"),
    QStringLiteral("del av dagsbehovet som denna måltid ska ge."),
    QStringLiteral("Det gör du under Arkiv/Inställningar."),
};

// Sets the object name and hands the widget back, so it can wrap a new expression.
template <typename T> T* named(T* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

QToolButton* modeButton(QWidget* parent, const char* name, const QString& caption) {
    auto* b = named(new QToolButton(parent), name);
    b->setText(caption);
    // Checkable and put in one exclusive QButtonGroup below, so the three mode buttons act as a
    // single choice.
    b->setCheckable(true);
    return b;
}

} // namespace

ResultChartPanel::ResultChartPanel(AppState& state, MainWindowUpdates& updates, QWidget* parent)
    : QWidget(parent), m_state(state), m_updates(updates) {
    setObjectName(QStringLiteral("ResultChartPanel"));
    m_barsButton = modeButton(this, "barsButton", QStringLiteral("Staplar"));
    m_piesButton = modeButton(this, "piesButton", QStringLiteral("Energicirklar"));
    m_missingValuesButton =
        modeButton(this, "missingValuesButton", QStringLiteral("Saknade värden"));
    m_missingValuesButton->setToolTip(
        QStringLiteral("Klicka här för att se vilka näringsämnen som saknas"));
    auto* modes = new QButtonGroup(this);
    for (QToolButton* b : {m_barsButton, m_piesButton, m_missingValuesButton})
        modes->addButton(b);
    // Bars is the starting mode, matching m_missingValuesMode false and the pies hidden.
    m_barsButton->setChecked(true);
    m_zoomOutButton = named(new QPushButton(QStringLiteral("Zoom -"), this), "zoomOutButton");
    m_zoomInButton = named(new QPushButton(QStringLiteral("Zoom +"), this), "zoomInButton");
    m_labelModeButton = named(new QPushButton(QStringLiteral("%"), this), "labelModeButton");
    m_priceEdit = named(new QLineEdit(this), "priceEdit");
    // Read-only and hidden; DrawResultCharts still fills it with the price text.
    m_priceEdit->setReadOnly(true);
    m_priceEdit->hide();

    m_bars = new QWidget(this);
    m_barChart = named(new QChartView(m_bars), "barChart");
    m_barPages = named(new QScrollBar(Qt::Vertical, m_bars), "barPages");
    auto* barsLayout = new QHBoxLayout(m_bars);
    barsLayout->setContentsMargins(0, 0, 0, 0);
    barsLayout->setSpacing(0);
    barsLayout->addWidget(m_barChart, 1);
    barsLayout->addWidget(m_barPages);

    m_pies = new QWidget(this);
    m_actualPieView = named(new QChartView(m_pies), "actualPieView");
    m_idealPieView = named(new QChartView(m_pies), "idealPieView");
    m_alcoholBox = named(new QCheckBox(QStringLiteral("Räkna med Alkohol"), m_pies), "alcoholBox");
    // Checked to start; countAlcohol runs only on a click, so this does not change the state's
    // alcohol factor.
    m_alcoholBox->setChecked(true);
    auto* piesLayout = new QVBoxLayout(m_pies);
    piesLayout->setContentsMargins(0, 0, 0, 0);
    auto* pieRow = new QHBoxLayout;
    // The ideal pie stands 8 pixels right of the actual one.
    pieRow->setSpacing(8);
    pieRow->addWidget(m_actualPieView, 1);
    pieRow->addWidget(m_idealPieView, 1);
    piesLayout->addLayout(pieRow, 1);
    piesLayout->addWidget(m_alcoholBox);
    m_pies->hide();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* buttons = new QHBoxLayout;
    for (QWidget* w :
         std::initializer_list<QWidget*>{m_barsButton, m_piesButton, m_missingValuesButton})
        buttons->addWidget(w);
    buttons->addStretch();
    for (QWidget* w : std::initializer_list<QWidget*>{m_zoomOutButton, m_zoomInButton,
                                                      m_labelModeButton, m_priceEdit})
        buttons->addWidget(w);
    layout->addLayout(buttons);
    layout->addWidget(m_bars, 1);
    layout->addWidget(m_pies, 1);

    // The note floats over the bars.
    m_mealShareNote = named(new QPlainTextEdit(this), "mealShareNote");
    m_mealShareNote->setReadOnly(true);
    m_mealShareNote->setPlainText(kMealShareNoteLines.join(QLatin1Char('\n')));
    m_mealShareNote->hide();

    // ResultCharts puts its own charts into these views and drives the page scroll bar.
    m_charts = new ResultCharts(m_barChart, m_actualPieView, m_idealPieView, m_barPages, this);

    connect(m_barsButton, &QToolButton::clicked, this, &ResultChartPanel::showNutrientBars);
    connect(m_piesButton, &QToolButton::clicked, this, &ResultChartPanel::showEnergyPies);
    connect(m_missingValuesButton, &QToolButton::clicked, this,
            &ResultChartPanel::showMissingValues);
    connect(m_labelModeButton, &QPushButton::clicked, this, &ResultChartPanel::switchLabelMode);
    connect(m_alcoholBox, &QCheckBox::clicked, this, &ResultChartPanel::countAlcohol);
    connect(m_zoomOutButton, &QPushButton::clicked, this, &ResultChartPanel::zoomOut);
    connect(m_zoomInButton, &QPushButton::clicked, this, &ResultChartPanel::zoomIn);
}

void ResultChartPanel::refresh(const AppState& state) {
    if (isVisible())
        DrawResultCharts(state);
}

void ResultChartPanel::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Bars per page are fitted first, so the drawing pages with the current height.
    FitBarsPerPage();
    DrawResultCharts(m_state);
}

void ResultChartPanel::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    m_mealShareNote->setGeometry(m_bars->x(), m_bars->y(), std::min(m_bars->width(), 360), 64);
    FitBarsPerPage();
}

void ResultChartPanel::FitBarsPerPage() {
    // A bar's label is a text item of the axis font with its document margins; the axis cuts a
    // label that is taller than its bar to "...". The plot area is the chart less its title,
    // the value axis below and the margins.
    const QFontMetrics labels(m_charts->categoryAxis()->labelsFont());
    // With a 13-pixel label font each bar needs 25 pixels, and a 400-pixel chart leaves a plot of
    // 400 - 52 - 48 = 300 pixels.
    const int perBar = labels.height() + 12;
    const int plotHeight = m_barChart->height() - 4 * labels.height() - 48;
    // The plot is given at least one bar's height, so a very short chart still asks for a bar, and
    // the result is held at 1 or more.
    const int bars = ResultChartBuilder::FitBarsPerPage(std::max(plotHeight, perBar),
                                                        m_state.selection.count(), perBar);
    m_charts->setBarsPerPage(std::max(bars, 1));
}

void ResultChartPanel::DrawResultCharts(const AppState& state) {
    ResultChartBuilder::Options options;
    options.missingValuesMode = m_missingValuesMode;
    // Value labels are asked for while the caption reads anything but '%'; it starts as '%', so
    // they start off.
    options.valueLabels = m_labelModeButton->text() != QLatin1String("%");
    options.daySelectorText = ResultChartBuilder::daySelectorText(state, state.CurrentDay);
    const ResultChartData data = ResultChartBuilder::build(state, options);

    // Shown only when the meal share is missing, the bars are on screen and ViewMode is 0; raise
    // keeps the note above the chart view it overlaps.
    m_mealShareNote->setVisible(data.mealShareMissing && m_bars->isVisible() &&
                                state.ViewMode == 0);
    if (m_mealShareNote->isVisible())
        m_mealShareNote->raise();
    m_charts->draw(data);
    QPalette palette = m_missingValuesButton->palette();
    // The missing-values caption turns red when any value is missing, and navy otherwise.
    palette.setColor(QPalette::ButtonText, data.anyMissing ? Qt::red : QColor(0x00, 0x00, 0x80));
    m_missingValuesButton->setPalette(palette);
    m_priceEdit->setText(data.priceText);
}

void ResultChartPanel::showBars(bool bars) {
    m_bars->setVisible(bars);
    m_pies->setVisible(!bars);
    // The missing-values button hides along with the bars, so it can only be reached from the bar
    // views.
    m_missingValuesButton->setVisible(bars);
}

void ResultChartPanel::showNutrientBars() {
    m_missingValuesMode = false;
    m_barsButton->setChecked(true);
    m_charts->setValueLabelsVisible(true);
    showBars(true);
    m_updates.Recalculate();
}

void ResultChartPanel::showEnergyPies() {
    m_missingValuesMode = false;
    m_piesButton->setChecked(true);
    m_charts->setValueLabelsVisible(true);
    showBars(false);
    m_updates.Recalculate();
}

void ResultChartPanel::showMissingValues() {
    m_missingValuesMode = true;
    m_missingValuesButton->setChecked(true);
    // Missing values hide the value axis labels; the other two modes turn them back on.
    m_charts->setValueLabelsVisible(false);
    showBars(true);
    m_updates.Recalculate();
}

void ResultChartPanel::switchLabelMode() {
    // The caption is the label mode's only store: DrawResultCharts reads it back to choose the
    // labels.
    m_labelModeButton->setText(m_labelModeButton->text() == QLatin1String("%")
                                   ? QStringLiteral("Värde")
                                   : QStringLiteral("%"));
    m_updates.Recalculate();
}

void ResultChartPanel::countAlcohol(bool counted) {
    // The choice is kept in the shared state rather than in the panel, so the recalculation sees
    // it.
    m_state.AlcoholFactor = counted ? CalculationInputs::kAlcoholCounted : 0;
    m_updates.Recalculate();
}

void ResultChartPanel::zoomOut() {
    // Each step adds 100 to the axis maximum, and zoom-in becomes available again.
    m_charts->setMaximum(m_charts->maximum() + 100);
    m_zoomInButton->show();
}

void ResultChartPanel::zoomIn() {
    // Steps down only from above 110: at 200 it drops to 100, and the button then hides since 100
    // < 110.
    if (m_charts->maximum() > 110)
        m_charts->setMaximum(m_charts->maximum() - 100);
    if (m_charts->maximum() < 110)
        m_zoomInButton->hide();
}

} // namespace vexamat
