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

protected:
    void unlocked() override;

private:
    // "Klar": the edited own foods reach the food search.
    void applyToFoodSearch();

    QPushButton* m_doneButton = nullptr;
};

} // namespace vexamat
