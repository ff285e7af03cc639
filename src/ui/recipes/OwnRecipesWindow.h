#pragma once

#include "ui/WindowId.h"

#include "ui/recipes/RecipeBrowser.h"

namespace vexamat {

// The own recipe register ("Egna recept").
class OwnRecipesWindow : public RecipeBrowser {
    Q_OBJECT
public:
    static constexpr WindowId kId = WindowId::OwnRecipes;

    OwnRecipesWindow(AppState& state, MainWindowUpdates& mainWindow, Dialogs& dialogs);
};

} // namespace vexamat
