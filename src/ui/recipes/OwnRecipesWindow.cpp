/*
 * Shows the own recipe register with columns 201, 84 and 68 wide and plain column titles.
 */
#include "ui/recipes/OwnRecipesWindow.h"

namespace vexamat {

OwnRecipesWindow::OwnRecipesWindow(AppState& state, MainWindowUpdates& mainWindow, Dialogs& dialogs)
    : RecipeBrowser(state, mainWindow, dialogs,
                    {"OwnRecipesWindow",
                     QStringLiteral("Egna recept"),
                     RecipeRegister::Kind::Own,
                     {201, 84, 68},
                     false}) {}

} // namespace vexamat
