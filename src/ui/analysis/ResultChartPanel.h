#pragma once

#include "ui/ResultView.h"

#include <QWidget>

class QChartView;
class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QScrollBar;
class QToolButton;

namespace vexamat {

struct AppState;
class MainWindowUpdates;
class ResultCharts;

// The result charts below the meal grid: the bars of the chosen nutrients, the two energy
// pies, the missing-values bars, paging, zoom, the label mode, the alcohol choice, the note
// on missing meal shares and the price.
class ResultChartPanel : public QWidget, public ResultView {
    Q_OBJECT
public:
    // The references are kept and must outlive the panel.
    ResultChartPanel(AppState& state, MainWindowUpdates& updates, QWidget* parent);

    void refresh(const AppState& state) override;
    // Bars per page from the chart's height, the label font and the chosen nutrients.
    void FitBarsPerPage();
    ResultCharts* charts() const { return m_charts; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void DrawResultCharts(const AppState& state);
    void showBars(bool bars);
    // The three chart modes: the chosen nutrients against the need, the actual and ideal
    // energy pies, and how many foods lack each nutrient.
    void showNutrientBars();
    void showEnergyPies();
    void showMissingValues();
    // Switches the bar labels between the amounts and the shares of the need; the button's
    // caption names the labels it switches to.
    void switchLabelMode();
    void countAlcohol(bool counted);
    // The value axis 100 % longer or shorter; never below 100 %.
    void zoomOut();
    void zoomIn();

    AppState& m_state;
    MainWindowUpdates& m_updates;
    ResultCharts* m_charts = nullptr;
    bool m_missingValuesMode = false;

    QToolButton* m_barsButton = nullptr;
    QToolButton* m_piesButton = nullptr;
    QToolButton* m_missingValuesButton = nullptr;
    QPushButton* m_zoomOutButton = nullptr;
    QPushButton* m_zoomInButton = nullptr;
    QPushButton* m_labelModeButton = nullptr;
    QChartView* m_barChart = nullptr;
    QScrollBar* m_barPages = nullptr;
    QChartView* m_actualPieView = nullptr;
    QChartView* m_idealPieView = nullptr;
    QCheckBox* m_alcoholBox = nullptr;
    QPlainTextEdit* m_mealShareNote = nullptr; // the meal has no share of the day's need
    QLineEdit* m_priceEdit = nullptr;
    QWidget* m_bars = nullptr;
    QWidget* m_pies = nullptr;
};

} // namespace vexamat
