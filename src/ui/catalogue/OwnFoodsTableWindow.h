#pragma once

#include "ui/WindowId.h"

#include "ui/catalogue/FoodTableEditor.h"

namespace vexamat {

// The own foods (egna); "Klar" makes edits reach the food search at once.
class OwnFoodsTableWindow : public FoodTableEditor {
    Q_OBJECT
public:
    static constexpr WindowId kId = WindowId::OwnFoodsTable;

    OwnFoodsTableWindow(AppState& state, MainWindowUpdates& mainWindow, Dialogs& dialogs);

    void ButtonKlarClick();

    QPushButton* ButtonKlar = nullptr;

protected:
    void unlocked() override;
};

} // namespace vexamat
