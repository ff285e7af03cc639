#pragma once

#include "core/analysis/FoodNutrientSheet.h"
#include "ui/WindowBase.h"
#include "ui/WindowId.h"

class QChartView;
class QCheckBox;
class QListWidget;
class QPieSeries;

namespace vexamat {

// One food of the food tables per 100 g beside the food looked up before it, each with its
// energy pie, as the program-wide comparison holds them.
class FoodComparisonWindow : public WindowBase {
    Q_OBJECT
public:
    static constexpr WindowId kId = WindowId::FoodComparison;

    FoodComparisonWindow(AppState& state, MainWindowUpdates& mainWindow, Dialogs& dialogs);

private:
    // The two foods as the comparison holds them now.
    void showComparison();
    void drawPie(QPieSeries* series, const FoodNutrientSheet::Shares& shares);

    QListWidget* m_leftList = nullptr;
    QListWidget* m_rightList = nullptr;
    QCheckBox* m_showAllBox = nullptr;
    QCheckBox* m_keepLeftBox = nullptr;
    QCheckBox* m_closeOnClickBox = nullptr;
    QChartView* m_leftPieView = nullptr;
    QChartView* m_rightPieView = nullptr;
    QPieSeries* m_leftPie = nullptr;
    QPieSeries* m_rightPie = nullptr;
};

} // namespace vexamat
