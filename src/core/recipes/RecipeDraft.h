#pragma once

#include "core/recipes/RecipeRegister.h"

#include <QString>

namespace vexamat {

// The recipe being written or last fetched: what the recipe window shows and what saving
// and printing it use. The ingredients are the current meal.
struct RecipeDraft {
    QString title;
    QString group1;
    QString group2;
    QString method;
    // The register of the recipe last fetched: deleting works on it (the general register
    // until a recipe has been fetched).
    RecipeRegister::Kind kind = RecipeRegister::Kind::General;
    // The number of portions last asked for when printing: the next question proposes it.
    QString portionsText;

    // Empties the title and the method, as a new registration does.
    void clear() {
        title.clear();
        method.clear();
    }
};

} // namespace vexamat
