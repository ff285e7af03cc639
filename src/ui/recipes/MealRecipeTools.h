#pragma once

#include <QString>

class QWidget;

namespace vexamat {

struct AppState;
class Dialogs;
class MainWindowUpdates;

// The tools on the current meal as a recipe: fetching a recipe or a recipe file into it,
// printing it, dividing it into portions and storing it as an own food. Asks through
// Dialogs; core reads, divides and stores.
class MealRecipeTools {
public:
    // The references are kept and must outlive the tools; parent is the dialogs' parent.
    MealRecipeTools(AppState& state, Dialogs& dialogs, MainWindowUpdates& updates, QWidget* parent);

    // Puts the recipe of an index code into the current meal as one undoable step and makes
    // it the recipe being written; false when it could not be read (the user was told).
    bool fetchRecipe(const QString& code);
    // Reads a ".recept" file of meal rows into the current meal.
    void readRecipeFileIntoMeal();
    void printRecipe() { printRecipe(m_state, m_dialogs, m_parent); }
    // Asks for the number of portions and shows the print preview of the recipe being
    // written, with the current meal as its ingredients scaled to them.
    static void printRecipe(AppState& state, Dialogs& dialogs, QWidget* parent);
    void divideIntoPortions();
    void storeAsOwnFood();

private:
    AppState& m_state;
    Dialogs& m_dialogs;
    MainWindowUpdates& m_updates;
    QWidget* m_parent;
};

} // namespace vexamat
