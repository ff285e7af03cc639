#pragma once

#include "core/recipes/RecipeRegister.h"
#include "ui/WindowBase.h"
#include "ui/WindowId.h"

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace vexamat {

// The recipe window: the title, groups and method of the recipe being written or last
// fetched (the program-wide recipe draft); saves the current meal as a recipe, deletes a
// recipe and prints it.
class RecipeWindow : public WindowBase {
    Q_OBJECT
public:
    static constexpr WindowId kId = WindowId::Recipe;

    RecipeWindow(AppState& state, MainWindowUpdates& mainWindow, Dialogs& dialogs);

private:
    // The draft as the program-wide state holds it.
    void showDraft();
    void saveToOwnRecipes();
    void saveToGeneralRecipes();
    void save(RecipeRegister::Kind kind);
    void deleteRecipe();
    void clearMethod();
    void printRecipe();
    void afterRegisterChange();

    QLineEdit* m_titleEdit = nullptr;
    QLineEdit* m_group1Edit = nullptr;
    QLineEdit* m_group2Edit = nullptr;
    QPlainTextEdit* m_methodEdit = nullptr;
    QPlainTextEdit* m_instructions = nullptr;
    QPushButton* m_saveOwnButton = nullptr;
    QPushButton* m_saveGeneralButton = nullptr;
    QPushButton* m_printButton = nullptr;
    QPushButton* m_clearMethodButton = nullptr;
    QPushButton* m_deleteButton = nullptr;
    bool m_showing = false; // the program fills the fields: nothing typed
};

} // namespace vexamat
