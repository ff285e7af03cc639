#pragma once

#include "ui/WindowId.h"

#include "ui/ResultView.h"
#include "ui/WindowBase.h"

class QShowEvent;
class QTableWidget;

namespace vexamat {

// The selected nutrients of the meal grid's current row, of the meal and of the day, with
// the need and the day's share of it, as figures. Core builds the cells.
class NutrientFiguresWindow : public WindowBase, public ResultView {
    Q_OBJECT
public:
    static constexpr WindowId kId = WindowId::NutrientFigures;

    NutrientFiguresWindow(AppState& state, MainWindowUpdates& mainWindow, Dialogs& dialogs);

    // Returns at once while the window is hidden; it catches up when shown.
    void refresh(const AppState& state) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void showFigures(const AppState& state);

    QTableWidget* StringGrid1 = nullptr;
};

} // namespace vexamat
