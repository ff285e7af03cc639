#pragma once

#include "ui/MainWindowUpdates.h"

namespace vexamat {

// For a window tested on its own, without the main window: what it asks of the main window
// does nothing, and no other window is ever shown.
class NoMainWindow : public MainWindowUpdates {
public:
    void Recalculate() override {}
    void nutrientSelectionChanged() override {}
    void showFoodGroup(const QString&) override {}
    void clearFoodList() override {}
    void fetchRecipe(const QString&) override {}
    void focusSearchBox() override {}
    void openWindow(WindowId) override {}
    void setWindowShown(WindowId, bool) override {}
    bool isWindowShown(WindowId) const override { return false; }
};

} // namespace vexamat
