#pragma once

#include "ui/WindowId.h"

#include "ui/recipes/RecipeBrowser.h"

namespace vexamat {

// The general recipe register ("Allmänna recept").
class GeneralRecipesWindow : public RecipeBrowser {
    Q_OBJECT
public:
    static constexpr WindowId kId = WindowId::GeneralRecipes;

    GeneralRecipesWindow(AppState& state, MainWindowUpdates& mainWindow, Dialogs& dialogs);
};

} // namespace vexamat
