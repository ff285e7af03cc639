#pragma once

#include "ui/WindowId.h"

#include "ui/catalogue/FoodTableEditor.h"

namespace vexamat {

// The producers' products (dabas), with a note on the quality of their values.
class DabasTableWindow : public FoodTableEditor {
    Q_OBJECT
public:
    static constexpr WindowId kId = WindowId::DabasTable;

    DabasTableWindow(AppState& state, MainWindowUpdates& mainWindow, Dialogs& dialogs);

    QPlainTextEdit* Memo2 = nullptr;
};

} // namespace vexamat
