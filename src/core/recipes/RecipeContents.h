#pragma once

#include "core/recipes/RecipeFetch.h"

#include <QString>
#include <QStringList>

namespace vexamat {

// The ingredient lines a recipe browser shows: the grams right-aligned in 7 characters,
// "g", four blanks and the food's name, one line for each ingredient a table has, named
// from the table that fetching the recipe takes it from.
class RecipeContents {
public:
    static QStringList ingredientLines(const QString& kodgram, const RecipeFetch::Tables& tables);
};

} // namespace vexamat
