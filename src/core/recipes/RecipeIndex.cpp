/*
 * Builds the catalogue's two recipe indexes from the recipe tables and looks entries up by code or
 * by title. readIndex reads each table's titles and base portions, sorts them in Swedish order and
 * numbers them from 0, so a code is the prefix plus the row's place in that order. Codes therefore
 * hold only until the next load or a change to the table. LoadRecipeIndex fills both indexes and
 * the counts, titleOfCode picks the index from the code's prefix and scans it, and codeOfTitle
 * scans a given index by title.
 */
#include "core/recipes/RecipeIndex.h"

#include "core/catalogue/FoodCatalogue.h"
#include "core/catalogue/TableSchema.h"
#include "core/catalogue/VexamatDatabase.h"
#include "core/text/SwedishText.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>

namespace vexamat {

namespace {

// Returns the table's rows as FoodRecords, or an empty vector when the read fails. error gets a
// message only while it is still empty, so across several calls the first failure is the one kept.
std::vector<FoodRecord> readIndex(const VexamatDatabase& database, const QString& table,
                                  const QString& prefix, QString* error) {
    struct Row {
        QString title;
        QString portions;
    };
    std::vector<Row> rows;
    QSqlQuery q(database.db());
    q.setForwardOnly(true);
    const bool read = q.exec(
        QStringLiteral("SELECT \"Rubrik\", \"GrundPort\" FROM %1").arg(TableSchema::quoted(table)));
    while (read && q.next())
        rows.push_back(
            {q.value(0).toString(), q.value(1).isNull() ? QString() : q.value(1).toString()});
    // A query that stops partway with an error is treated like one that never ran, so no partial
    // index is returned.
    if (!read || q.lastError().isValid()) {
        if (error && error->isEmpty())
            *error = VexamatDatabase::readFailure(database.db(), table, q.lastError());
        return {};
    }
    // Swedish title order, the same order the browsers show.
    std::sort(rows.begin(), rows.end(),
              [](const Row& a, const Row& b) { return SwedishText::lessThan(a.title, b.title); });
    std::vector<FoodRecord> index;
    index.reserve(rows.size());
    for (std::size_t n = 0; n < rows.size(); ++n) {
        FoodRecord f;
        // Example: prefix receptegna and position 12 give receptegna12, which is then cut to
        // kKodLength characters.
        f.kod = (prefix + QString::number(n)).left(FoodRecord::kKodLength);
        f.livsmedel = rows[n].title; // whole, so that a long title is still found
        f.portionsstorlek = rows[n].portions.left(FoodRecord::kPortionLength);
        f.upperName = SwedishText::upper(f.livsmedel);
        index.push_back(std::move(f));
    }
    return index;
}

} // namespace

bool RecipeIndex::LoadRecipeIndex(const VexamatDatabase& database, FoodCatalogue& catalogue,
                                  QString* error) {
    QString problem;
    // Both reads share one problem string. Because readIndex writes only into an empty string, a
    // failure of the first table is reported and a later one is not.
    catalogue.OwnRecipes = readIndex(database, TableSchema::Recept, kOwnPrefix, &problem);
    catalogue.GeneralRecipes = readIndex(database, TableSchema::Recept2, kGeneralPrefix, &problem);
    // Example: 40 own and 55 general recipes give FoodCount[4] = 55, and FoodCount[3] is raised
    // from 40 to 55.
    catalogue.FoodCount[3] = int(catalogue.OwnRecipes.size());
    catalogue.FoodCount[4] = int(catalogue.GeneralRecipes.size());
    if (catalogue.FoodCount[4] > catalogue.FoodCount[3])
        catalogue.FoodCount[3] = catalogue.FoodCount[4];
    if (error)
        *error = problem;
    return problem.isEmpty();
}

QString RecipeIndex::titleOfCode(const FoodCatalogue& catalogue, const QString& code) {
    // contains, not startsWith, so the prefix may appear anywhere in the code. The own prefix is
    // tested first.
    const FoodSection* index = code.contains(kOwnPrefix)       ? &catalogue.OwnRecipes
                               : code.contains(kGeneralPrefix) ? &catalogue.GeneralRecipes
                                                               : nullptr;
    if (!index)
        return {};
    for (const FoodRecord& f : *index) {
        if (f.kod == code)
            return f.livsmedel;
    }
    return {};
}

// Exact, case-sensitive QString comparison, scanned in the index's sorted order.
QString RecipeIndex::codeOfTitle(const FoodSection& index, const QString& title) {
    for (const FoodRecord& f : index) {
        if (f.livsmedel == title)
            return f.kod;
    }
    return {};
}

} // namespace vexamat
