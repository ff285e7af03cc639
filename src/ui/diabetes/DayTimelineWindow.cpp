#include "ui/diabetes/DayTimelineWindow.h"

#include "core/AppState.h"
#include "core/analysis/ResultChartBuilder.h"
#include "core/analysis/TimeDistribution.h"
#include "core/diabetes/CarbohydrateCounting.h"
#include "core/diabetes/GlucoseCurve.h"
#include "core/registration/Conversions.h"
#include "ui/Dialogs.h"
#include "ui/MainWindowUpdates.h"

#include <QAreaSeries>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QGraphicsSimpleTextItem>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLegendMarker>
#include <QLineSeries>
#include <QListWidget>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QValueAxis>

#include <cmath>

namespace vexamat {

namespace {

constexpr double kFoodHalfWidth = 0.06;   // hours: a narrow bar inside its quarter hour
constexpr double kInsulinHalfWidth = 0.1; // hours
constexpr double kScaleStep = 1.1;
const QColor kLime(0x00FF00);

// List index to nutrient number: the list leaves out 17 and 18.
int nutrientOfIndex(int index) {
    return index < 2 ? 15 + index : index + 17;
}

int indexOfNutrient(int nutrientNo) {
    return nutrientNo < 17 ? nutrientNo - 15 : nutrientNo - 17;
}

QCheckBox* checkBox(QWidget* parent, const char* name, const QString& text, bool checked,
                    const QColor& colour = {}) {
    auto* box = new QCheckBox(text, parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setChecked(checked);
    if (colour.isValid()) {
        QPalette palette = box->palette();
        palette.setColor(QPalette::WindowText, colour);
        box->setPalette(palette);
    }
    return box;
}

QPushButton* button(QWidget* parent, const char* name, const QString& text,
                    const QString& hint = {}) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QString::fromLatin1(name));
    if (!hint.isEmpty())
        b->setToolTip(hint);
    return b;
}

QPlainTextEdit* memo(QWidget* parent, const char* name, const QString& text) {
    auto* m = new QPlainTextEdit(text, parent);
    m->setObjectName(QString::fromLatin1(name));
    m->setReadOnly(true);
    m->setMaximumHeight(m->fontMetrics().lineSpacing() * 5 + 12);
    return m;
}

QAreaSeries* barSeriesOf(QChart* chart, const char* name, const QString& title,
                         const QColor& colour) {
    auto* upper = new QLineSeries(chart);
    auto* series = new QAreaSeries(upper);
    series->setObjectName(QString::fromLatin1(name));
    series->setName(title);
    series->setColor(colour);
    series->setBorderColor(colour.darker(130));
    chart->addSeries(series);
    return series;
}

} // namespace

DayTimelineWindow::DayTimelineWindow(AppState& state, MainWindowUpdates& mainWindow,
                                     Dialogs& dialogs)
    : WindowBase(state, mainWindow, dialogs), m_insulinScale(CarbohydrateCounting::kStartScale) {
    setObjectName(QStringLiteral("DayTimelineWindow"));
    setWindowTitle(QStringLiteral("Näringen under dygnet"));
    setWindowFlags(Qt::Window | Qt::WindowStaysOnTopHint);

    m_clockHint = new QLabel(QStringLiteral("När kolumnen klockan i måltiden är ifylld med ett "
                                            "klockslag visas här hur näringen fördelar sig under "
                                            "dygnet."),
                             this);
    m_clockHint->setObjectName(QStringLiteral("clockHint"));
    m_clockHint->setWordWrap(true);

    m_nutrientList = new QListWidget(this);
    m_nutrientList->setObjectName(QStringLiteral("nutrientList"));
    for (int n = 15; n <= 86; ++n) {
        if (n != 17 && n != 18)
            m_nutrientList->addItem(QString());
    }
    m_nutrientList->setMaximumWidth(160);
    connect(m_nutrientList, &QListWidget::itemClicked, this, [this] { chooseNutrient(); });

    m_nutrientLabel = new QLabel(QStringLiteral("kcal"), this);
    m_nutrientLabel->setObjectName(QStringLiteral("nutrientLabel"));

    m_chart = new QChart;
    m_chart->legend()->setAlignment(Qt::AlignBottom);
    m_foodBars = barSeriesOf(m_chart, "foodBars", QStringLiteral("Mat"), Qt::blue);
    m_activityBars = barSeriesOf(m_chart, "activityBars", QStringLiteral("Motion"), Qt::yellow);
    m_insulinBars = barSeriesOf(m_chart, "insulinBars", QStringLiteral("Insulin"), kLime);
    m_glucoseCurve = new QLineSeries(m_chart);
    m_glucoseCurve->setObjectName(QStringLiteral("glucoseCurve"));
    m_glucoseCurve->setName(QStringLiteral("Blodsocker"));
    m_glucoseCurve->setColor(Qt::red);
    m_glucoseCurve->setPointsVisible(true);
    m_glucoseCurve->setMarkerSize(8);
    m_chart->addSeries(m_glucoseCurve);

    m_axisX = new QValueAxis(m_chart);
    m_axisX->setRange(0, 24);
    m_axisX->setTickType(QValueAxis::TicksDynamic);
    m_axisX->setTickAnchor(0);
    m_axisX->setTickInterval(2);
    m_axisX->setLabelFormat(QStringLiteral("%d"));
    m_axisX->setTitleText(QStringLiteral("Klockan"));
    m_axisY = new QValueAxis(m_chart);
    m_axisY->setRange(0, 100);
    m_axisY->setTickType(QValueAxis::TicksDynamic);
    m_axisY->setTickAnchor(0);
    m_axisY->setTickInterval(10);
    m_axisY->setLabelFormat(QStringLiteral("%d"));
    m_chart->addAxis(m_axisX, Qt::AlignBottom);
    m_chart->addAxis(m_axisY, Qt::AlignLeft);
    for (QAbstractSeries* s : m_chart->series()) {
        s->attachAxis(m_axisX);
        s->attachAxis(m_axisY);
    }
    // "Mat" and the unused "Motion" have no legend entry.
    m_chart->legend()->markers(m_foodBars).first()->setVisible(false);
    m_chart->legend()->markers(m_activityBars).first()->setVisible(false);
    connect(m_chart, &QChart::plotAreaChanged, this, [this] { placeMarks(); });

    m_chartView = new QChartView(m_chart, this);
    m_chartView->setObjectName(QStringLiteral("chartView"));
    m_chartView->setRenderHint(QPainter::Antialiasing);
    m_chartView->setMinimumSize(560, 360);

    m_labelGroup = new QGroupBox(QStringLiteral("Etikett"), this);
    m_labelGroup->setObjectName(QStringLiteral("labelGroup"));
    m_foodLabelsBox =
        checkBox(m_labelGroup, "foodLabelsBox", QStringLiteral("Mat"), true, Qt::blue);
    m_glucoseLabelsBox =
        checkBox(m_labelGroup, "glucoseLabelsBox", QStringLiteral("Blodsocker"), true, Qt::red);
    m_insulinLabelsBox = checkBox(m_labelGroup, "insulinLabelsBox", QStringLiteral("Insulin"), true,
                                  kLime.darker(150));
    m_activityLabelsBox =
        checkBox(m_labelGroup, "activityLabelsBox", QStringLiteral("Motion"), true);
    m_activityLabelsBox->hide();
    auto* labels = new QVBoxLayout(m_labelGroup);
    for (QCheckBox* box :
         {m_foodLabelsBox, m_glucoseLabelsBox, m_insulinLabelsBox, m_activityLabelsBox}) {
        labels->addWidget(box);
        connect(box, &QCheckBox::toggled, this, [this] { showMarks(); });
    }
    // Without the insulin marks the timeline drops the dose bars.
    connect(m_insulinLabelsBox, &QCheckBox::toggled, this, [this] { recalculate(); });

    m_suggestDoseBox =
        checkBox(this, "suggestDoseBox", QStringLiteral("Förslag insulindos"), false);
    connect(m_suggestDoseBox, &QCheckBox::clicked, this, &DayTimelineWindow::toggleDoseSuggestion);
    m_scaleUpButton = button(this, "scaleUpButton", QStringLiteral("Skala +"));
    m_scaleDownButton = button(this, "scaleDownButton", QStringLiteral("Skala -"));
    m_scaleUpButton->hide();
    m_scaleDownButton->hide();
    connect(m_scaleUpButton, &QPushButton::clicked, this, &DayTimelineWindow::scaleDosesUp);
    connect(m_scaleDownButton, &QPushButton::clicked, this, &DayTimelineWindow::scaleDosesDown);
    m_showGlucoseBox = checkBox(this, "showGlucoseBox", QStringLiteral("Visa blodsocker"), false);
    connect(m_showGlucoseBox, &QCheckBox::clicked, this, &DayTimelineWindow::toggleGlucoseCurve);

    m_nutrientHint =
        memo(this, "nutrientHint", QStringLiteral("Välj näringsämne i listan till vänster."));
    m_printHint = memo(this, "printHint",
                       QStringLiteral("För att skriva ut diagrammet håller du nere ALT (vänster om "
                                      "mellanslag) trycker på tangenten PrtSC (höger om F12). "
                                      "Därefter startar du Word och klickar på Klistra In."));

    m_glucoseButton = button(this, "glucoseButton", QStringLiteral("Blodsocker"),
                             QStringLiteral("Lägg in blodsockervärden"));
    // The insulin readings are reached from here; the other buttons stay hidden.
    m_insulinButton = button(this, "insulinButton", QStringLiteral("Insulin"),
                             QStringLiteral("Lägg in insulindoser"));
    m_nutrientButton = button(this, "nutrientButton", QStringLiteral("kcal"),
                              QStringLiteral("Välj näringsämne till vänster.."));
    m_activityButton = button(this, "activityButton", QStringLiteral("Motion"));
    m_glucoseButton->hide();
    m_nutrientButton->hide();
    m_activityButton->hide();
    connect(m_glucoseButton, &QPushButton::clicked, this, &DayTimelineWindow::toggleGlucoseWindow);
    connect(m_insulinButton, &QPushButton::clicked, this, &DayTimelineWindow::toggleInsulinWindow);
    connect(m_nutrientButton, &QPushButton::clicked, this,
            &DayTimelineWindow::explainNutrientChoice);

    auto* left = new QVBoxLayout;
    left->addWidget(m_nutrientLabel);
    left->addWidget(m_nutrientList, 1);
    left->addWidget(m_nutrientHint);
    auto* right = new QVBoxLayout;
    right->addWidget(m_labelGroup);
    right->addWidget(m_showGlucoseBox);
    right->addWidget(m_insulinButton);
    right->addWidget(m_suggestDoseBox);
    auto* scale = new QHBoxLayout;
    scale->addWidget(m_scaleUpButton);
    scale->addWidget(m_scaleDownButton);
    right->addLayout(scale);
    right->addWidget(m_glucoseButton);
    right->addWidget(m_nutrientButton);
    right->addWidget(m_activityButton);
    right->addStretch(1);
    right->addWidget(m_printHint);
    auto* centre = new QVBoxLayout;
    centre->addWidget(m_clockHint);
    centre->addWidget(m_chartView, 1);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left);
    layout->addLayout(centre, 1);
    layout->addLayout(right);
    m_printHint->setMaximumWidth(180);
    resize(980, 520);

    m_nutrientList->setCurrentRow(indexOfNutrient(m_state.TimeChartNutrient));
}

void DayTimelineWindow::refresh(const AppState& state) {
    if (!isVisible())
        return;
    draw(state);
}

void DayTimelineWindow::showEvent(QShowEvent* event) {
    WindowBase::showEvent(event);
    draw(m_state);
}

void DayTimelineWindow::recalculate() {
    m_mainWindow.Recalculate();
}

void DayTimelineWindow::draw(const AppState& state) {
    // The names are read after the windows are made.
    for (int i = 0; i < m_nutrientList->count(); ++i) {
        const QString name = state.names.label(nutrientOfIndex(i));
        if (m_nutrientList->item(i)->text() != name)
            m_nutrientList->item(i)->setText(name);
    }
    const QString label = state.names.label(state.TimeChartNutrient);
    m_nutrientLabel->setText(label);
    m_nutrientButton->setText(label);
    setWindowTitle(TimeDistribution::caption(
        label, ResultChartBuilder::daySelectorText(state, state.CurrentDay)));
    drawFood(state);
    drawInsulin(state);
    drawGlucose(state);
    showMarks();
    placeMarks();
}

void DayTimelineWindow::drawFood(const AppState& state) {
    clearMarks(1);
    const int n = state.TimeChartNutrient;
    const int slot = n - 15;
    QList<QPointF> points;
    if (slot >= 0 && slot < 72) {
        const int decimals = state.names.NutrientDecimals[std::size_t(n)];
        for (const TimeDistribution::Bar& bar : TimeDistribution::bars(*state.results)) {
            const QPointF top(bar.hours, bar.percent);
            points << top;
            const double amount = double(state.results->TimeSum[std::size_t(bar.slot)][slot]);
            addMark(1, top,
                    FormatComma(amount, decimals) + QLatin1Char(' ') +
                        state.names.NutrientUnit[std::size_t(n)] + QStringLiteral(" = ") +
                        QString::number(std::lround(bar.percent)) + QLatin1Char('%'));
        }
    }
    m_bars[0] = points;
    setBars(m_foodBars, points, kFoodHalfWidth);
}

void DayTimelineWindow::drawInsulin(const AppState& state) {
    clearMarks(3);
    QList<QPointF> points;
    if (m_suggestDoseBox->isChecked() && m_insulinLabelsBox->isChecked()) {
        const int decimals = state.names.NutrientDecimals[CarbohydrateCounting::kCarbohydrateNo];
        for (const CarbohydrateCounting::InsulinBar& bar : CarbohydrateCounting::insulinBars(
                 *state.results, CarbohydrateCounting::factorBySlot(state.carbohydrate),
                 m_insulinScale)) {
            const QPointF top(bar.hours, bar.height);
            points << top;
            addMark(3, top, FormatComma(bar.dose, decimals) + QStringLiteral(" IE"));
        }
    }
    m_bars[2] = points;
    setBars(m_insulinBars, points, kInsulinHalfWidth);
}

void DayTimelineWindow::drawGlucose(const AppState& state) {
    clearMarks(4);
    m_glucoseCurve->clear();
    if (!m_showGlucoseBox->isChecked())
        return;
    const QLocale locale;
    for (const GlucoseCurve::Point& p : GlucoseCurve::build(state.GlucoseStore, state.CurrentDay)) {
        const QPointF at(p.hours, p.value * GlucoseCurve::kChartScale);
        m_glucoseCurve->append(at);
        addMark(4, at, locale.toString(p.value, 'f', 1) + QStringLiteral(" mmol"));
    }
}

void DayTimelineWindow::setBars(QAreaSeries* series, const QList<QPointF>& tops, double halfWidth) {
    QList<QPointF> outline;
    outline.reserve(tops.size() * 4);
    for (const QPointF& top : tops) {
        outline << QPointF(top.x() - halfWidth, 0) << QPointF(top.x() - halfWidth, top.y())
                << QPointF(top.x() + halfWidth, top.y()) << QPointF(top.x() + halfWidth, 0);
    }
    series->upperSeries()->replace(outline);
}

QAreaSeries* DayTimelineWindow::barSeries(int series) const {
    return series == 1   ? m_foodBars
           : series == 2 ? m_activityBars
           : series == 3 ? m_insulinBars
                         : nullptr;
}

QList<QPointF> DayTimelineWindow::bars(int series) const {
    if (series < 1 || series > 3)
        return {};
    return m_bars[series - 1];
}

QStringList DayTimelineWindow::marks(int series) const {
    QStringList out;
    for (const Mark& mark : m_marks) {
        if (mark.series == series && mark.item->isVisible())
            out << mark.item->text();
    }
    return out;
}

void DayTimelineWindow::clearMarks(int series) {
    for (qsizetype i = m_marks.size() - 1; i >= 0; --i) {
        if (m_marks[i].series == series) {
            delete m_marks[i].item;
            m_marks.removeAt(i);
        }
    }
}

void DayTimelineWindow::addMark(int series, QPointF at, const QString& text) {
    auto* item = new QGraphicsSimpleTextItem(text, m_chart);
    item->setZValue(10);
    m_marks << Mark{series, at, item};
}

void DayTimelineWindow::showMarks() {
    for (const Mark& mark : m_marks) {
        const bool shown = mark.series == 1   ? m_foodLabelsBox->isChecked()
                           : mark.series == 3 ? m_insulinLabelsBox->isChecked()
                                              : m_glucoseLabelsBox->isChecked();
        mark.item->setVisible(shown);
    }
}

void DayTimelineWindow::placeMarks() {
    for (const Mark& mark : m_marks) {
        QAbstractSeries* series = mark.series == 4 ? static_cast<QAbstractSeries*>(m_glucoseCurve)
                                                   : barSeries(mark.series);
        const QPointF pos = m_chart->mapToPosition(mark.at, series);
        const QRectF box = mark.item->boundingRect();
        mark.item->setPos(pos.x() - box.width() / 2, pos.y() - box.height() - 2);
    }
}

void DayTimelineWindow::chooseNutrient() {
    const int row = m_nutrientList->currentRow();
    if (row < 0)
        return;
    m_state.TimeChartNutrient = nutrientOfIndex(row);
    recalculate();
}

void DayTimelineWindow::toggleDoseSuggestion() {
    const bool on = m_suggestDoseBox->isChecked();
    m_mainWindow.setWindowShown(WindowId::CarbFactor, on);
    m_scaleUpButton->setVisible(on);
    m_scaleDownButton->setVisible(on);
    recalculate();
}

void DayTimelineWindow::scaleDosesUp() {
    m_insulinScale *= float(kScaleStep);
    draw(m_state);
}

void DayTimelineWindow::scaleDosesDown() {
    m_insulinScale /= float(kScaleStep);
    draw(m_state);
}

void DayTimelineWindow::toggleGlucoseCurve() {
    m_mainWindow.setWindowShown(WindowId::Glucose, m_showGlucoseBox->isChecked());
    draw(m_state);
}

void DayTimelineWindow::toggleGlucoseWindow() {
    m_mainWindow.setWindowShown(WindowId::Glucose, !m_mainWindow.isWindowShown(WindowId::Glucose));
}

void DayTimelineWindow::toggleInsulinWindow() {
    m_mainWindow.setWindowShown(WindowId::Insulin, !m_mainWindow.isWindowShown(WindowId::Insulin));
}

void DayTimelineWindow::explainNutrientChoice() {
    m_dialogs.message(this,
                      QStringLiteral("Klicka på listan till vänster för att byta näringsämne."));
}

} // namespace vexamat
