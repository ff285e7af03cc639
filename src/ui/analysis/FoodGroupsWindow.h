#pragma once

#include "ui/WindowId.h"

#include "core/analysis/FoodGroupGrams.h"
#include "ui/ResultView.h"
#include "ui/WindowBase.h"

class QButtonGroup;
class QCheckBox;
class QPlainTextEdit;
class QShowEvent;

namespace vexamat {

class HorizontalBarChart;

// Grams per food group on the current day or as a daily average.
class FoodGroupsWindow : public WindowBase, public ResultView {
    Q_OBJECT
public:
    static constexpr WindowId kId = WindowId::FoodGroups;

    FoodGroupsWindow(AppState& state, MainWindowUpdates& mainWindow, Dialogs& dialogs);

    // Returns at once while the window is hidden; it catches up when shown.
    void refresh(const AppState& state) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void RefreshFoodGroups(const AppState& state);
    void DrawFoodGroups();

    HorizontalBarChart* ChartLivsgrupper = nullptr;
    QButtonGroup* rgrupp1 = nullptr;
    QCheckBox* CheckBoxEndastRavaror = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    FoodGroupGrams::PerDay m_groupGrams{};
    int m_currentDay = 0;
    int m_daysWithIntake = 0;
};

} // namespace vexamat
