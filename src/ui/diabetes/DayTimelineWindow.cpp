/*
 * Draws the current day's timeline chart on one 0 to 24 hour axis. It shows bars for the chosen
 * nutrient in each time bar, optional suggested insulin dose bars, and an optional blood glucose
 * line. draw fills each series in turn. Every bar or point also gets a text mark, kept in m_marks
 * with the number of its series (1 food, 3 insulin, 4 glucose). This lets marks be cleared per
 * series, shown or hidden by the label check boxes, and moved when the plot area changes. Choices
 * that change what is computed, such as the nutrient or the insulin suggestion, are stored in the
 * state and passed to the main window's recalculation; the scale buttons and the glucose box
 * redraw directly.
 */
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
// Each scale click multiplies or divides the insulin scale by this. Two clicks up give a scale
// 1.21 times the starting one.
constexpr double kScaleStep = 1.1;
const QColor kLime(0x00FF00);

// List index to nutrient number: the list leaves out 17 and 18.
int nutrientOfIndex(int index) {
    // Indexes 0 and 1 give nutrients 15 and 16. From index 2 on, the two skipped numbers are added
    // back, so index 2 is nutrient 19 and the last index, 69, is nutrient 86.
    return index < 2 ? 15 + index : index + 17;
}

int indexOfNutrient(int nutrientNo) {
    // Reverses nutrientOfIndex for listed nutrients: 16 gives 1 and 19 gives 2.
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
    // Limits the memo to about five text lines plus a small margin.
    m->setMaximumHeight(m->fontMetrics().lineSpacing() * 5 + 12);
    return m;
}

QAreaSeries* barSeriesOf(QChart* chart, const char* name, const QString& title,
                         const QColor& colour) {
    // Only the upper outline is given, so the area is filled down to the bottom of the chart,
    // which is 0 on the y axis here. setBars can therefore draw each bar as a rectangle by
    // returning to 0 on both sides.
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

    Label3 = new QLabel(QStringLiteral("När kolumnen klockan i måltiden är ifylld med ett "
                                       "klockslag visas här hur näringen fördelar sig under "
                                       "dygnet."),
                        this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setWordWrap(true);

    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    // Adds one empty row per nutrient from 15 to 86, except 17 and 18, for 70 rows in all. draw
    // fills in the names.
    for (int n = 15; n <= 86; ++n) {
        if (n != 17 && n != 18)
            ListBox1->addItem(QString());
    }
    ListBox1->setMaximumWidth(160);
    connect(ListBox1, &QListWidget::itemClicked, this, [this] { ListBox1Click(); });

    Label1 = new QLabel(QStringLiteral("kcal"), this);
    Label1->setObjectName(QStringLiteral("Label1"));

    m_chart = new QChart;
    m_chart->legend()->setAlignment(Qt::AlignBottom);
    Series1 = barSeriesOf(m_chart, "Series1", QStringLiteral("Mat"), Qt::blue);
    Series2 = barSeriesOf(m_chart, "Series2", QStringLiteral("Motion"), Qt::yellow);
    Series3 = barSeriesOf(m_chart, "Series3", QStringLiteral("Insulin"), kLime);
    Series4 = new QLineSeries(m_chart);
    Series4->setObjectName(QStringLiteral("Series4"));
    Series4->setName(QStringLiteral("Blodsocker"));
    Series4->setColor(Qt::red);
    Series4->setPointsVisible(true);
    Series4->setMarkerSize(8);
    m_chart->addSeries(Series4);

    m_axisX = new QValueAxis(m_chart);
    // The x axis is hours of the day, with a tick every 2 hours. The y axis runs 0 to 100 for the
    // percentage bars; glucose values are multiplied into this range by drawGlucose.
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
    // Every series shares both axes. placeMarks relies on this when it maps a mark's value to a
    // pixel position.
    for (QAbstractSeries* s : m_chart->series()) {
        s->attachAxis(m_axisX);
        s->attachAxis(m_axisY);
    }
    // "Mat" and the unused "Motion" have no legend entry.
    m_chart->legend()->markers(Series1).first()->setVisible(false);
    m_chart->legend()->markers(Series2).first()->setVisible(false);
    // Marks are scene items placed in pixels, so they must be moved whenever the plot area
    // resizes.
    connect(m_chart, &QChart::plotAreaChanged, this, [this] { placeMarks(); });

    Chart1 = new QChartView(m_chart, this);
    Chart1->setObjectName(QStringLiteral("Chart1"));
    Chart1->setRenderHint(QPainter::Antialiasing);
    Chart1->setMinimumSize(560, 360);

    GroupBox2 = new QGroupBox(QStringLiteral("Etikett"), this);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    CheckBoxMat = checkBox(GroupBox2, "CheckBoxMat", QStringLiteral("Mat"), true, Qt::blue);
    CheckBoxGlukos =
        checkBox(GroupBox2, "CheckBoxGlukos", QStringLiteral("Blodsocker"), true, Qt::red);
    CheckBoxInsulin =
        checkBox(GroupBox2, "CheckBoxInsulin", QStringLiteral("Insulin"), true, kLime.darker(150));
    CheckBoxAktivitet = checkBox(GroupBox2, "CheckBoxAktivitet", QStringLiteral("Motion"), true);
    CheckBoxAktivitet->hide();
    auto* labels = new QVBoxLayout(GroupBox2);
    for (QCheckBox* box : {CheckBoxMat, CheckBoxGlukos, CheckBoxInsulin, CheckBoxAktivitet}) {
        labels->addWidget(box);
        // Toggling a label box only shows or hides existing marks; the bars stay.
        connect(box, &QCheckBox::toggled, this, [this] { showMarks(); });
    }
    // Without the insulin marks the timeline drops the dose bars.
    connect(CheckBoxInsulin, &QCheckBox::toggled, this, [this] { recalculate(); });

    CheckBoxKolhberakning =
        checkBox(this, "CheckBoxKolhberakning", QStringLiteral("Förslag insulindos"), false);
    // Connected to clicked rather than toggled, so only a click opens the factor window and
    // recalculates.
    connect(CheckBoxKolhberakning, &QCheckBox::clicked, this,
            &DayTimelineWindow::CheckBoxKolhberakningClick);
    ButtonOka = button(this, "ButtonOka", QStringLiteral("Skala +"));
    ButtonMinska = button(this, "ButtonMinska", QStringLiteral("Skala -"));
    ButtonOka->hide();
    ButtonMinska->hide();
    connect(ButtonOka, &QPushButton::clicked, this, &DayTimelineWindow::ButtonOkaClick);
    connect(ButtonMinska, &QPushButton::clicked, this, &DayTimelineWindow::ButtonMinskaClick);
    CheckBoxBlodsocker =
        checkBox(this, "CheckBoxBlodsocker", QStringLiteral("Visa blodsocker"), false);
    connect(CheckBoxBlodsocker, &QCheckBox::clicked, this,
            &DayTimelineWindow::CheckBoxBlodsockerClick);

    Memo2 = memo(this, "Memo2", QStringLiteral("Välj näringsämne i listan till vänster."));
    Memo1 = memo(this, "Memo1",
                 QStringLiteral("För att skriva ut diagrammet håller du nere ALT (vänster om "
                                "mellanslag) trycker på tangenten PrtSC (höger om F12). "
                                "Därefter startar du Word och klickar på Klistra In."));

    BitBtnGlukos = button(this, "BitBtnGlukos", QStringLiteral("Blodsocker"),
                          QStringLiteral("Lägg in blodsockervärden"));
    // The insulin readings are reached from here; the other buttons stay hidden.
    BitBtnInsulin = button(this, "BitBtnInsulin", QStringLiteral("Insulin"),
                           QStringLiteral("Lägg in insulindoser"));
    BitBtnNv = button(this, "BitBtnNv", QStringLiteral("kcal"),
                      QStringLiteral("Välj näringsämne till vänster.."));
    BitBtnMotion = button(this, "BitBtnMotion", QStringLiteral("Motion"));
    BitBtnGlukos->hide();
    BitBtnNv->hide();
    BitBtnMotion->hide();
    connect(BitBtnGlukos, &QPushButton::clicked, this, &DayTimelineWindow::BitBtnGlukosClick);
    connect(BitBtnInsulin, &QPushButton::clicked, this, &DayTimelineWindow::BitBtnInsulinClick);
    connect(BitBtnNv, &QPushButton::clicked, this, &DayTimelineWindow::BitBtnNvClick);

    auto* left = new QVBoxLayout;
    left->addWidget(Label1);
    left->addWidget(ListBox1, 1);
    left->addWidget(Memo2);
    auto* right = new QVBoxLayout;
    right->addWidget(GroupBox2);
    right->addWidget(CheckBoxBlodsocker);
    right->addWidget(BitBtnInsulin);
    right->addWidget(CheckBoxKolhberakning);
    auto* scale = new QHBoxLayout;
    scale->addWidget(ButtonOka);
    scale->addWidget(ButtonMinska);
    right->addLayout(scale);
    right->addWidget(BitBtnGlukos);
    right->addWidget(BitBtnNv);
    right->addWidget(BitBtnMotion);
    right->addStretch(1);
    right->addWidget(Memo1);
    auto* centre = new QVBoxLayout;
    centre->addWidget(Label3);
    centre->addWidget(Chart1, 1);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left);
    layout->addLayout(centre, 1);
    layout->addLayout(right);
    Memo1->setMaximumWidth(180);
    resize(980, 520);

    // Selects the list row of the nutrient stored in the state at construction time.
    ListBox1->setCurrentRow(indexOfNutrient(m_state.TimeChartNutrient));
}

void DayTimelineWindow::refresh(const AppState& state) {
    // A hidden window skips drawing. showEvent draws when the window appears.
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
    for (int i = 0; i < ListBox1->count(); ++i) {
        const QString name = state.names.label(nutrientOfIndex(i));
        if (ListBox1->item(i)->text() != name)
            ListBox1->item(i)->setText(name);
    }
    const QString label = state.names.label(state.TimeChartNutrient);
    Label1->setText(label);
    BitBtnNv->setText(label);
    setWindowTitle(TimeDistribution::caption(
        label, ResultChartBuilder::daySelectorText(state, state.CurrentDay)));
    // Each draw step clears and recreates its own marks. showMarks then applies the check boxes to
    // the new items, and placeMarks positions them, since new items start at position 0,0.
    drawFood(state);
    drawInsulin(state);
    drawGlucose(state);
    showMarks();
    placeMarks();
}

void DayTimelineWindow::drawFood(const AppState& state) {
    clearMarks(1);
    const int n = state.TimeChartNutrient;
    // slot is the nutrient's column in TimeSum: nutrient 15 is column 0 and nutrient 86 is column
    // 71. Any other number leaves the food bars empty.
    const int slot = n - 15;
    QList<QPointF> points;
    if (slot >= 0 && slot < 72) {
        const int decimals = state.names.NutrientDecimals[std::size_t(n)];
        for (const TimeDistribution::Bar& bar : TimeDistribution::bars(*state.results)) {
            // A bar's x is its time in hours and its height is its percentage, so the food bars
            // use the 0 to 100 axis.
            const QPointF top(bar.hours, bar.percent);
            points << top;
            const double amount = double(state.results->TimeSum[std::size_t(bar.slot)][slot]);
            // The mark shows the amount, the unit and the rounded share. For example, a percent of
            // 37.6 ends in "= 38%".
            addMark(1, top,
                    FormatComma(amount, decimals) + QLatin1Char(' ') +
                        state.names.NutrientUnit[std::size_t(n)] + QStringLiteral(" = ") +
                        QString::number(std::lround(bar.percent)) + QLatin1Char('%'));
        }
    }
    // The tops are kept so bars(1) can return them.
    m_bars[0] = points;
    setBars(Series1, points, kFoodHalfWidth);
}

void DayTimelineWindow::drawInsulin(const AppState& state) {
    clearMarks(3);
    QList<QPointF> points;
    // Dose bars need both the suggestion box and the insulin label box. Otherwise the empty list
    // clears Series3.
    if (CheckBoxKolhberakning->isChecked() && CheckBoxInsulin->isChecked()) {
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
    setBars(Series3, points, kInsulinHalfWidth);
}

void DayTimelineWindow::drawGlucose(const AppState& state) {
    clearMarks(4);
    // Cleared first, so turning the box off removes the line.
    Series4->clear();
    if (!CheckBoxBlodsocker->isChecked())
        return;
    const QLocale locale;
    for (const GlucoseCurve::Point& p : GlucoseCurve::build(state.GlucoseStore, state.CurrentDay)) {
        // Values are multiplied by kChartScale to sit on the percentage axis. The mark shows the
        // unscaled value with one decimal.
        const QPointF at(p.hours, p.value * GlucoseCurve::kChartScale);
        Series4->append(at);
        addMark(4, at, locale.toString(p.value, 'f', 1) + QStringLiteral(" mmol"));
    }
}

void DayTimelineWindow::setBars(QAreaSeries* series, const QList<QPointF>& tops, double halfWidth) {
    // Each top becomes four outline points: up from 0, across, and back down to 0. A top at (8.25,
    // 40) with half width 0.06 gives (8.19, 0), (8.19, 40), (8.31, 40), (8.31, 0). Returning to 0
    // between bars keeps the fill inside the bars.
    QList<QPointF> outline;
    outline.reserve(tops.size() * 4);
    for (const QPointF& top : tops) {
        outline << QPointF(top.x() - halfWidth, 0) << QPointF(top.x() - halfWidth, top.y())
                << QPointF(top.x() + halfWidth, top.y()) << QPointF(top.x() + halfWidth, 0);
    }
    series->upperSeries()->replace(outline);
}

QAreaSeries* DayTimelineWindow::barSeries(int series) const {
    // Only series 1 to 3 are area series; 4 and any other number give null.
    return series == 1 ? Series1 : series == 2 ? Series2 : series == 3 ? Series3 : nullptr;
}

QList<QPointF> DayTimelineWindow::bars(int series) const {
    // m_bars is indexed from 0, so series 1 to 3 map to entries 0 to 2.
    if (series < 1 || series > 3)
        return {};
    return m_bars[series - 1];
}

QStringList DayTimelineWindow::marks(int series) const {
    QStringList out;
    for (const Mark& mark : m_marks) {
        // Hidden marks are left out, so the list follows the label check boxes.
        if (mark.series == series && mark.item->isVisible())
            out << mark.item->text();
    }
    return out;
}

void DayTimelineWindow::clearMarks(int series) {
    // Walking backwards stops removeAt from shifting entries that have not yet been checked.
    for (qsizetype i = m_marks.size() - 1; i >= 0; --i) {
        if (m_marks[i].series == series) {
            // Deleting the item also removes it from the chart's scene.
            delete m_marks[i].item;
            m_marks.removeAt(i);
        }
    }
}

void DayTimelineWindow::addMark(int series, QPointF at, const QString& text) {
    auto* item = new QGraphicsSimpleTextItem(text, m_chart);
    // Draws the text above the series.
    item->setZValue(10);
    m_marks << Mark{series, at, item};
}

void DayTimelineWindow::showMarks() {
    for (const Mark& mark : m_marks) {
        // Series 4, the glucose line, falls to the last branch and follows the blood sugar box.
        const bool shown = mark.series == 1   ? CheckBoxMat->isChecked()
                           : mark.series == 3 ? CheckBoxInsulin->isChecked()
                                              : CheckBoxGlukos->isChecked();
        mark.item->setVisible(shown);
    }
}

void DayTimelineWindow::placeMarks() {
    for (const Mark& mark : m_marks) {
        QAbstractSeries* series =
            mark.series == 4 ? static_cast<QAbstractSeries*>(Series4) : barSeries(mark.series);
        // Maps the value through the axes of the mark's series. The text is then centred over the
        // point with a 2 pixel gap above it.
        const QPointF pos = m_chart->mapToPosition(mark.at, series);
        const QRectF box = mark.item->boundingRect();
        mark.item->setPos(pos.x() - box.width() / 2, pos.y() - box.height() - 2);
    }
}

void DayTimelineWindow::ListBox1Click() {
    const int row = ListBox1->currentRow();
    // -1 means no row is current.
    if (row < 0)
        return;
    m_state.TimeChartNutrient = nutrientOfIndex(row);
    recalculate();
}

void DayTimelineWindow::CheckBoxKolhberakningClick() {
    const bool on = CheckBoxKolhberakning->isChecked();
    // The factor window and the scale buttons are shown only while the suggestion is on.
    m_mainWindow.setWindowShown(WindowId::CarbFactor, on);
    ButtonOka->setVisible(on);
    ButtonMinska->setVisible(on);
    recalculate();
}

void DayTimelineWindow::ButtonOkaClick() {
    // Only the bar heights change, so the window redraws itself without a recalculation.
    m_insulinScale *= float(kScaleStep);
    draw(m_state);
}

void DayTimelineWindow::ButtonMinskaClick() {
    m_insulinScale /= float(kScaleStep);
    draw(m_state);
}

void DayTimelineWindow::CheckBoxBlodsockerClick() {
    // Opens or closes the glucose window along with the line, and redraws at once so the line
    // appears or disappears.
    m_mainWindow.setWindowShown(WindowId::Glucose, CheckBoxBlodsocker->isChecked());
    draw(m_state);
}

void DayTimelineWindow::BitBtnGlukosClick() {
    // Toggles the window: shown becomes hidden and hidden becomes shown.
    m_mainWindow.setWindowShown(WindowId::Glucose, !m_mainWindow.isWindowShown(WindowId::Glucose));
}

void DayTimelineWindow::BitBtnInsulinClick() {
    m_mainWindow.setWindowShown(WindowId::Insulin, !m_mainWindow.isWindowShown(WindowId::Insulin));
}

void DayTimelineWindow::BitBtnNvClick() {
    m_dialogs.message(this,
                      QStringLiteral("Klicka på listan till vänster för att byta näringsämne."));
}

} // namespace vexamat
