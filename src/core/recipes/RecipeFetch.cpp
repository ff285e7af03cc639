/*
 * Fills a meal's empty rows with a recipe's rows. fillFree lists the empty rows once and passes
 * each item to a callback that builds a row. An accepted row goes into the next empty row in
 * order, a rejected one uses no row, and once the empty rows run out the remaining items are
 * counted as left out. fillMeal builds rows from recipe entries by looking each code up across the
 * tables in a fixed order. addRows copies ready-made rows unchanged.
 */
#include "core/recipes/RecipeFetch.h"

#include "core/catalogue/FoodRecord.h"
#include "core/catalogue/FoodTable.h"
#include "core/registration/Conversions.h"
#include "core/registration/FoodRowBuilder.h"
#include "core/registration/MealRow.h"

#include <optional>

namespace vexamat {

namespace {

// The empty rows from the meal's first empty row on, in order.
QList<int> freeRows(const Registration::Meal& meal) {
    // Every empty row is listed, gaps between used rows included, so a recipe fills holes as well
    // as the tail.
    QList<int> rows;
    for (int r = 1; r <= Registration::kLastRow; ++r) {
        if (meal[std::size_t(r)].isEmpty())
            rows << r;
    }
    return rows;
}

template <typename Item, typename Fill>
RecipeFetch::Result fillFree(Registration::Meal& meal, const QList<Item>& items, Fill&& fill) {
    RecipeFetch::Result result;
    // The list is taken before anything is filled, so rows filled here are never offered again.
    const QList<int> rows = freeRows(meal);
    qsizetype next = 0;
    for (qsizetype i = 0; i < items.size(); ++i) {
        // Example: with 5 items, 3 empty rows and all items accepted, items 3 and 4 have no room,
        // giving leftOut = 5 - 3 = 2. Items rejected earlier are not counted in leftOut.
        if (next >= rows.size()) {
            result.leftOut = int(items.size() - i);
            break;
        }
        MealRow row;
        // A rejected item takes no row, so the next accepted item gets the same empty row.
        if (!fill(items[i], row, result))
            continue;
        const int r = rows[next++];
        meal[std::size_t(r)] = row;
        if (result.firstRow == 0)
            result.firstRow = r;
        ++result.filled;
    }
    return result;
}

} // namespace

std::optional<FoodRowBuilder::Found> RecipeFetch::findFood(const Tables& tables,
                                                           const QString& code) {
    using Source = FoodRowBuilder::Source;
    // livtab2005 rows are filled like the other non-main tables: no alternative units.
    const std::pair<const FoodTable*, Source> order[] = {
        {&tables.livtab100, Source::Livtab100}, {&tables.fabrikant, Source::Fabrikant},
        {&tables.egna, Source::Egna},           {&tables.dabas, Source::Dabas},
        {&tables.livtab2005, Source::Egna},
    };
    // Closed tables are skipped. The first open table holding the code wins, so this order decides
    // which food a shared code names.
    for (const auto& [table, source] : order) {
        if (!table->isOpen())
            continue;
        if (std::optional<TableRecord> record = table->findByCode(code))
            return FoodRowBuilder::Found{source, std::move(*record)};
    }
    return std::nullopt;
}

QStringList RecipeFetch::Result::messages() const {
    QStringList out;
    for (const QString& code : missingCodes)
        out << FoodRowBuilder::notFoundMessage(code);
    if (leftOut > 0)
        out << leftOutMessage(leftOut);
    return out;
}

// "rad" for exactly one row, "rader" otherwise.
QString RecipeFetch::leftOutMessage(int count) {
    return QStringLiteral("Måltiden rymmer inte hela receptet: %1 %2 kom inte med.")
        .arg(count)
        .arg(count == 1 ? QStringLiteral("rad") : QStringLiteral("rader"));
}

RecipeFetch::Result RecipeFetch::fillMeal(Registration::Meal& meal,
                                          const QList<KodgramEntry>& entries,
                                          const Tables& tables) {
    return fillFree(meal, entries, [&](const KodgramEntry& e, MealRow& row, Result& result) {
        // Clock-time entries are not looked up. The time text fills both code and name, each cut
        // to its field's length.
        if (e.code.contains(QLatin1Char(':'))) {
            row.kod = e.code.left(FoodRecord::kKodLength);
            row.livsmedel = e.code.left(FoodRecord::kLivsmedelLength);
            row.enhet = e.unitName.left(FoodRecord::kEnhetLength);
            row.enhetsvikt = TextToReal(e.unitWeight);
            row.gram = TextToReal(e.grams);
            return true;
        }
        const std::optional<FoodRowBuilder::Found> found = findFood(tables, e.code);
        if (!found) {
            result.missingCodes << e.code;
            return false;
        }
        // The grams always come from the entry and are set after fill.
        FoodRowBuilder::fill(row, e.code, *found, false);
        row.gram = TextToReal(e.grams);
        // Only livtab100 foods take the entry's unit and unit weight, and only where the entry
        // gives them. Other sources keep what fill set.
        if (found->source == FoodRowBuilder::Source::Livtab100) {
            if (!e.unitName.isEmpty())
                row.enhet = e.unitName.left(FoodRecord::kEnhetLength);
            if (!e.unitWeight.isEmpty())
                row.enhetsvikt = TextToReal(e.unitWeight);
        }
        return true;
    });
}

RecipeFetch::Result RecipeFetch::addRows(Registration::Meal& meal, const QList<MealRow>& rows) {
    // Rows are copied whole and never rejected, so only a lack of empty rows leaves any out.
    return fillFree(meal, rows, [](const MealRow& from, MealRow& row, Result&) {
        row = from;
        return true;
    });
}

} // namespace vexamat
