#pragma once

#include "ui/WindowId.h"

#include "ui/ResultView.h"
#include "ui/WindowBase.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QShowEvent;
class QTableWidget;
class QTableWidgetItem;

namespace vexamat {

class HorizontalBarChart;

// "Beräkning av Insulindos enligt kolhydratmetoden.": the carbohydrates of each meal of the
// current day divided by the ratio typed for it, as a suggested dose per meal and for the day.
class CarbCountingWindow : public WindowBase, public ResultView {
    Q_OBJECT
public:
    static constexpr WindowId kId = WindowId::CarbCounting;

    CarbCountingWindow(AppState& state, MainWindowUpdates& mainWindow, Dialogs& dialogs);

    // Recounts the current day; returns at once while hidden.
    void refresh(const AppState& state) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void count();
    // A typed ratio is kept with the registration and the doses counted anew.
    void storeEditedRatio(QTableWidgetItem* item);

    QTableWidget* m_doseGrid = nullptr;
    QPlainTextEdit* m_ratioHint = nullptr;
    QLabel* m_printHint = nullptr;
    QPushButton* m_countButton = nullptr;
    HorizontalBarChart* m_doseChart = nullptr;
    bool m_loading = false;
};

} // namespace vexamat
