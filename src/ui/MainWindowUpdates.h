#pragma once

#include "ui/WindowId.h"

#include <QString>

namespace vexamat {

// The one narrow way the other windows ask the main window for what it owns, after they
// changed the program-wide state, without knowing the main window's class or each other.
class MainWindowUpdates {
public:
    virtual ~MainWindowUpdates() = default;
    // Recomputes the results and refreshes every view of them.
    virtual void Recalculate() = 0;
    // The number of chosen nutrients changed: the bar chart pages anew.
    virtual void nutrientSelectionChanged() = 0;
    // Shows the livtab100 foods of a group in the food list.
    virtual void showFoodGroup(const QString& group) = 0;
    // Empties the food list, so that the user searches again (the recipes changed).
    virtual void clearFoodList() = 0;
    // Puts the recipe of an index code ("receptegna…", "receptallm…") into the current meal.
    virtual void fetchRecipe(const QString& code) = 0;
    // Brings the main window to the front with the cursor in the food search box.
    virtual void focusSearchBox() = 0;
    // Makes the window when it is not made yet, then shows it raised and active.
    virtual void openWindow(WindowId id) = 0;
    // Shows or hides a window without activating it; hiding a window never made makes
    // nothing.
    virtual void setWindowShown(WindowId id, bool shown) = 0;
    // Whether the window is made and shown.
    virtual bool isWindowShown(WindowId id) const = 0;
};

} // namespace vexamat
