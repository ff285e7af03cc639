/*
 * Shows the general recipe register with columns 189, 88 and 71 wide and red column titles, the
 * last Look field being true.
 */
#include "ui/recipes/GeneralRecipesWindow.h"

namespace vexamat {

GeneralRecipesWindow::GeneralRecipesWindow(AppState& state, MainWindowUpdates& mainWindow,
                                           Dialogs& dialogs)
    : RecipeBrowser(state, mainWindow, dialogs,
                    {"GeneralRecipesWindow",
                     QStringLiteral("Allmänna recept"),
                     RecipeRegister::Kind::General,
                     {189, 88, 71},
                     true}) {}

} // namespace vexamat
