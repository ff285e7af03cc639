/*
 * Declares the manufacturer table editor, a FoodTableEditor with its own window id and no
 * behaviour added.
 */
#pragma once

#include "ui/WindowId.h"

#include "ui/catalogue/FoodTableEditor.h"

namespace vexamat {

// The manufacturers' products (fabrikant).
class ManufacturerTableWindow : public FoodTableEditor {
    Q_OBJECT
public:
    static constexpr WindowId kId = WindowId::ManufacturerTable;

    ManufacturerTableWindow(AppState& state, MainWindowUpdates& mainWindow, Dialogs& dialogs);
};

} // namespace vexamat
