#pragma once

#include "ui/WindowId.h"

#include "core/analysis/FoodContributions.h"
#include "ui/ResultView.h"
#include "ui/WindowBase.h"

class QButtonGroup;
class QGroupBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QResizeEvent;
class QShowEvent;
class QToolButton;

namespace vexamat {

class HorizontalBarChart;

// Which foods one nutrient, or the weight, comes from on the current day or on all days:
// one bar per food, largest first, a page at a time. Core sums the foods.
class NutrientSourcesWindow : public WindowBase, public ResultView {
    Q_OBJECT
public:
    static constexpr WindowId kId = WindowId::NutrientSources;

    NutrientSourcesWindow(AppState& state, MainWindowUpdates& mainWindow, Dialogs& dialogs);

    // Returns at once while the window is hidden; it catches up when shown.
    void refresh(const AppState& state) override;

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void RefreshFoodContributions(const AppState& state);
    // As many bars per page as the chart's height holds; the page buttons show when needed.
    void fitPage();
    void showPage();
    void showPreviousPage();
    void showNextPage();

    QListWidget* m_nutrientList = nullptr;
    QGroupBox* m_periodGroup = nullptr;
    QButtonGroup* m_periodChoice = nullptr; // 0 the current day, 1 the sum of all days
    HorizontalBarChart* m_sourceChart = nullptr;
    QListWidget* m_sourceLines = nullptr; // every food's line, kept out of sight
    QWidget* m_pageButtons = nullptr;
    QToolButton* m_previousPageButton = nullptr;
    QToolButton* m_nextPageButton = nullptr;
    QPlainTextEdit* m_explanation = nullptr;
    QLabel* m_printHint = nullptr;

    FoodContributions::Result m_result;
    int m_unit = 0; // NutrientNo shown, 0 for the weight
    int m_pointsPerPage = 1;
    int m_first = 0; // the first bar of the page, counted from the largest
};

} // namespace vexamat
