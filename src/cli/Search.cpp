#include "cli/Commands.h"

#include "core/DataFolder.h"
#include "core/analysis/FoodSearch.h"
#include "core/catalogue/FoodCatalogue.h"
#include "core/catalogue/FoodTable.h"
#include "core/catalogue/TableSchema.h"
#include "core/catalogue/VexamatDatabase.h"
#include "core/recipes/RecipeIndex.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QTextStream>

#include <atomic>

int runSearch(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Visar raderna som livsmedelslistan visar för en söktext."));
    QCommandLineOption data(QStringLiteral("data"), QStringLiteral("Datamappen."),
                            QStringLiteral("DIR"));
    QCommandLineOption noDabas(QStringLiteral("no-dabas"), QStringLiteral("Sök inte i DABAS."));
    parser.addOption(data);
    parser.addOption(noDabas);
    parser.addPositionalArgument(QStringLiteral("TEXT"), QStringLiteral("Söktexten."));
    QTextStream err(stderr);
    if (!parser.parse(QStringList{QStringLiteral("search")} + arguments) ||
        parser.positionalArguments().size() != 1) {
        err << "search: ange en söktext: search TEXT [--data DIR] [--no-dabas]\n";
        return 2;
    }
    const QString text = parser.positionalArguments().first();

    const QString defaults = vexamat::DataFolder::findDefaults(
        QCoreApplication::applicationDirPath(), QStringLiteral(VEXAMAT_BUILD_DATA_DIR));
    const vexamat::DataFolder::Result folder =
        vexamat::DataFolder::resolve(parser.value(data), defaults);
    if (!folder.error.isEmpty()) {
        err << "search: " << folder.error << "\n";
        return 1;
    }
    // Only the foods this search can list, and the recipe registers: a search needs no
    // other food, registration or result.
    using namespace vexamat;
    VexamatDatabase database;
    QString error;
    const bool withDabas = !parser.isSet(noDabas);
    // The check of the file runs beside the read; nothing is shown before it is done.
    if (!database.open(QDir(folder.path).filePath(VexamatDatabase::kFileName), &error,
                       VexamatDatabase::Check::InBackground)) {
        database.finishCheck(&error);
        err << "search: " << error << "\n";
        return 1;
    }
    FoodCatalogue catalogue;
    const auto read = [&] {
        for (const QString& name : {TableSchema::Livtab100, TableSchema::Fabrikant,
                                    TableSchema::Egna, TableSchema::Dabas}) {
            if (!FoodTable(database, name).open(&error))
                return false;
        }
        const std::atomic<bool> cancel{false};
        CatalogueRead foods = FoodCatalogue::readTables(database.path(), cancel,
                                                        FoodSearch::candidateText(text), withDabas);
        return catalogue.LoadCatalogue(foods, &error) &&
               (!withDabas || catalogue.LoadDabas(foods, &error));
    };
    const bool readWhole = read();
    // A damaged file is named as such, even where reading it failed first.
    if (!database.finishCheck(&error) || !readWhole) {
        err << "search: " << error << "\n";
        return 1;
    }
    // As in the window: a register that cannot be read is named, and the foods are listed.
    QString recipeError;
    if (!RecipeIndex::LoadRecipeIndex(database, catalogue, &recipeError))
        err << "search: " << recipeError << "\n";
    FoodList list;
    FoodSearch::BuildFoodList(catalogue, text, withDabas, &list);
    QTextStream out(stdout);
    out.setEncoding(QStringConverter::Utf8);
    for (int i = 0; i < list.size(); ++i)
        out << list.line(i) << '\t' << list.companion(i) << '\n';
    return 0;
}
