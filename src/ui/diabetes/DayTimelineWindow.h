#pragma once

#include "ui/WindowId.h"

#include "ui/ResultView.h"
#include "ui/WindowBase.h"

#include <QList>
#include <QString>

class QAreaSeries;
class QCheckBox;
class QChart;
class QChartView;
class QGraphicsSimpleTextItem;
class QGroupBox;
class QLabel;
class QLineSeries;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QShowEvent;
class QValueAxis;

namespace vexamat {

// "Näringen under dygnet": how the chosen nutrient of the current day spreads over the clock
// (a bar per quarter hour), the day's blood-glucose curve and, on request, suggested insulin
// doses from the carbohydrate factors. Core computes every figure; the window draws them.
class DayTimelineWindow : public WindowBase, public ResultView {
    Q_OBJECT
public:
    static constexpr WindowId kId = WindowId::DayTimeline;

    DayTimelineWindow(AppState& state, MainWindowUpdates& mainWindow, Dialogs& dialogs);

    // Redraws from the results; returns at once while hidden, and catches up when shown.
    void refresh(const AppState& state) override;

    // The texts of the shown marks of a series: 1 "Mat", 3 "Insulin", 4 "Blodsocker".
    QStringList marks(int series) const;
    // The bars of a bar series as (x, height), in slot order.
    QList<QPointF> bars(int series) const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    struct Mark {
        int series = 0;
        QPointF at;
        QGraphicsSimpleTextItem* item = nullptr; // owned by the chart's scene
    };

    void draw(const AppState& state);
    void drawFood(const AppState& state);
    void drawInsulin(const AppState& state);
    void drawGlucose(const AppState& state);
    void clearMarks(int series);
    void addMark(int series, QPointF at, const QString& text);
    void placeMarks();
    void showMarks();
    QAreaSeries* barSeries(int series) const;
    void setBars(QAreaSeries* series, const QList<QPointF>& bars, double halfWidth);

    void chooseNutrient();
    // Suggested doses drawn from the hour factors, whose window shows beside.
    void toggleDoseSuggestion();
    void scaleDosesUp();
    void scaleDosesDown();
    // The glucose curve drawn, and its readings' window shown beside.
    void toggleGlucoseCurve();
    void toggleGlucoseWindow();
    void toggleInsulinWindow();
    void explainNutrientChoice();
    void recalculate();

    QLabel* m_nutrientLabel = nullptr;
    QLabel* m_clockHint = nullptr;
    QListWidget* m_nutrientList = nullptr;
    QChartView* m_chartView = nullptr;
    QAreaSeries* m_foodBars = nullptr;
    QAreaSeries* m_activityBars = nullptr;
    QAreaSeries* m_insulinBars = nullptr;
    QLineSeries* m_glucoseCurve = nullptr;
    QGroupBox* m_labelGroup = nullptr;
    QCheckBox* m_foodLabelsBox = nullptr;
    QCheckBox* m_glucoseLabelsBox = nullptr;
    QCheckBox* m_insulinLabelsBox = nullptr;
    QCheckBox* m_activityLabelsBox = nullptr;
    QCheckBox* m_suggestDoseBox = nullptr;
    QCheckBox* m_showGlucoseBox = nullptr;
    QPushButton* m_scaleUpButton = nullptr;
    QPushButton* m_scaleDownButton = nullptr;
    QPlainTextEdit* m_printHint = nullptr;
    QPlainTextEdit* m_nutrientHint = nullptr;
    QPushButton* m_glucoseButton = nullptr;
    QPushButton* m_insulinButton = nullptr;
    QPushButton* m_nutrientButton = nullptr;
    QPushButton* m_activityButton = nullptr;
    QChart* m_chart = nullptr;
    QValueAxis* m_axisX = nullptr;
    QValueAxis* m_axisY = nullptr;
    QList<Mark> m_marks;
    QList<QPointF> m_bars[4]; // per series 1..3, at index series - 1
    float m_insulinScale;
};

} // namespace vexamat
