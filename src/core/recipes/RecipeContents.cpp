#include "core/recipes/RecipeContents.h"

#include "core/recipes/Kodgram.h"
#include "core/registration/Conversions.h"

#include <cmath>

namespace vexamat {

QStringList RecipeContents::ingredientLines(const QString& kodgram,
                                            const RecipeFetch::Tables& tables) {
    QStringList lines;
    for (const KodgramEntry& e : Kodgram::parse(kodgram)) {
        if (e.code.contains(QLatin1Char(':')))
            continue; // a clock-time row is no ingredient
        // An entry of grams only (no unit part) shows its amount as stored.
        const QString grams =
            e.unitWeight.isEmpty() && e.unitName.isEmpty()
                ? e.grams
                : QStringLiteral("%1").arg(
                      QString::number(std::round(double(TextToReal(e.grams))), 'f', 0), 7);
        if (const std::optional<FoodRowBuilder::Found> found =
                RecipeFetch::findFood(tables, e.code))
            lines << grams + QStringLiteral("g    ") +
                         found->record.text(QStringLiteral("Livsmedel"));
    }
    return lines;
}

} // namespace vexamat
