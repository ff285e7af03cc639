// Loading the in-memory catalogue from a database of 2,500 + 1,000 + 500 + 8,000 foods.
#include "core/catalogue/FoodCatalogue.h"
#include "core/catalogue/FoodNameOrder.h"
#include "core/catalogue/FoodTable.h"
#include "core/catalogue/TableSchema.h"
#include "core/catalogue/VexamatDatabase.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <atomic>

using namespace vexamat;

namespace {

// Inserts count rows into one food table in a single transaction, reusing one prepared statement.
// The code is prefix plus index ("Fab" and i=7 give "Fab7"). The name joins two words: i=25 takes
// words[25 % 12] = "Bröd" and words[(25 / 12) % 12] = "Gröt", giving "Bröd Gröt nr 25". Word pairs
// repeat every 144 rows, but the number keeps each name distinct.
void fillTable(VexamatDatabase& db, const QString& table, int count, const QString& prefix) {
    QSqlDatabase sql = db.db();
    sql.transaction();
    QSqlQuery q(sql);
    // The table name is passed through TableSchema::quoted before it goes into the SQL. Each row
    // then binds its seven values in the order of the column list.
    q.prepare(QStringLiteral("INSERT INTO %1 (Kod, Livsmedel, Portionsstorlek, Enhet, Grupp1, "
                             "\"Protein _g_\", \"Fett _g_\") VALUES (?, ?, ?, ?, ?, ?, ?)")
                  .arg(TableSchema::quoted(table)));
    static const char* const words[] = {"Mjölk", "Bröd",  "Gröt",   "Äpple",   "Ost",  "Korv",
                                        "Fisk",  "Soppa", "Sallad", "Yoghurt", "Kaka", "Öl"};
    for (int i = 0; i < count; ++i) {
        q.addBindValue(prefix + QString::number(i));
        q.addBindValue(
            QStringLiteral("%1 %2 nr %3")
                .arg(QString::fromUtf8(words[i % 12]), QString::fromUtf8(words[(i / 12) % 12]))
                .arg(i));
        q.addBindValue(100.0 + i % 50);
        q.addBindValue(QStringLiteral("st"));
        q.addBindValue(QStringLiteral("Grupp %1").arg(i % 40));
        q.addBindValue(3.5);
        q.addBindValue(1.0);
        q.exec();
    }
    // All the rows of the table are committed together, as one transaction.
    sql.commit();
}

// Builds one temporary database with 2,500, 1,000, 500 and 8,000 rows in its four food tables. A
// FoodTable is made and opened for each table only after every row is written.
struct Fixture {
    QTemporaryDir dir;
    // Members are destroyed in reverse order, so the database is destroyed before the temporary
    // directory that holds its file.
    VexamatDatabase db;
    FoodTable livtab100, fabrikant, egna, dabas;
    Fixture() {
        db.create(dir.filePath(QStringLiteral("vexamat.db")), nullptr);
        fillTable(db, TableSchema::Livtab100, 2500, QStringLiteral("1_"));
        fillTable(db, TableSchema::Fabrikant, 1000, QStringLiteral("Fab"));
        fillTable(db, TableSchema::Egna, 500, QStringLiteral("egna"));
        fillTable(db, TableSchema::Dabas, 8000, QStringLiteral("dab0731"));
        livtab100 = FoodTable(db, TableSchema::Livtab100);
        fabrikant = FoodTable(db, TableSchema::Fabrikant);
        egna = FoodTable(db, TableSchema::Egna);
        dabas = FoodTable(db, TableSchema::Dabas);
        livtab100.open(nullptr);
        fabrikant.open(nullptr);
        egna.open(nullptr);
        dabas.open(nullptr);
    }
};

void BM_LoadCatalogue(benchmark::State& state) {
    // Built once, on the first call. The static in BM_LoadCatalogueInKeptOrder is a separate
    // fixture with its own database, so storing the name order there does not touch this one.
    static Fixture fixture;
    for (auto _ : state) {
        // A fresh catalogue each iteration, so every load starts empty; its destruction is timed
        // too.
        FoodCatalogue catalogue;
        catalogue.LoadCatalogue(fixture.livtab100, fixture.fabrikant, fixture.egna, nullptr);
        catalogue.LoadDabas(fixture.dabas, nullptr);
        benchmark::DoNotOptimize(catalogue.DabasCount);
    }
}
BENCHMARK(BM_LoadCatalogue)->Unit(benchmark::kMillisecond);

// The same tables stored with their name order, as make-db and an import store them.
void BM_LoadCatalogueInKeptOrder(benchmark::State& state) {
    static Fixture fixture;
    // Runs once, through static initialisation, and stores the name order of every table in
    // foodTables() in this benchmark's own database.
    static const bool stored = [] {
        for (const QString& table : TableSchema::foodTables())
            FoodNameOrder::store(fixture.db.db(), table, nullptr);
        return true;
    }();
    for (auto _ : state) {
        FoodCatalogue catalogue;
        catalogue.LoadCatalogue(fixture.livtab100, fixture.fabrikant, fixture.egna, nullptr);
        catalogue.LoadDabas(fixture.dabas, nullptr);
        benchmark::DoNotOptimize(catalogue.DabasCount);
    }
    benchmark::DoNotOptimize(stored);
}
BENCHMARK(BM_LoadCatalogueInKeptOrder)->Unit(benchmark::kMillisecond);

// The read the program makes on its own thread at start, of a national table of 200,000
// foods: by the kept order (0), or sorting, as for a database from before it was kept (1); and
// the catalogue freed again.
void BM_ReadTablesAt200000Foods(benchmark::State& state) {
    static QTemporaryDir dir;
    static const QString path = [] {
        const QString file = dir.filePath(QStringLiteral("vexamat.db"));
        VexamatDatabase db;
        db.create(file, nullptr);
        QSqlQuery q(db.db());
        // The recursive CTE yields i from 1 to 200,000. The names are not in code order: i=1 gives
        // "Livsmedel 7919 mjölk" and i=2 gives "Livsmedel 15838 mjölk".
        q.exec(QStringLiteral(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 200000) "
            "INSERT INTO livtab100 (Kod, Livsmedel, Enhet, Portionsstorlek, Grupp1) "
            "SELECT 'gen' || i, 'Livsmedel ' || ((i * 7919) % 200000) || ' mjölk', 'g', 100, "
            "'Grupp ' || (i % 40) FROM n"));
        FoodNameOrder::store(db.db(), TableSchema::Livtab100, nullptr);
        return file;
    }();
    // The database is shared by both arguments. Arg 1 empties namnordning. Arg 0 runs a query that
    // changes nothing, then stores the order again if an earlier Arg 1 run left it gone.
    const bool sorted = state.range(0) == 1;
    {
        // The block closes this connection before the timed reads open the file by its path.
        VexamatDatabase db;
        db.open(path, nullptr);
        QSqlQuery(db.db()).exec(sorted ? QStringLiteral("DELETE FROM namnordning")
                                       : QStringLiteral("SELECT 1"));
        if (!sorted &&
            !FoodNameOrder::stored(VexamatDatabase::nativeHandle(db.db()), TableSchema::Livtab100))
            FoodNameOrder::store(db.db(), TableSchema::Livtab100, nullptr);
    }
    // Never set, so every read runs to its end.
    const std::atomic<bool> cancel{false};
    for (auto _ : state) {
        CatalogueRead read = FoodCatalogue::readTables(path, cancel);
        FoodCatalogue catalogue;
        catalogue.LoadCatalogue(read, nullptr);
        catalogue.LoadDabas(read, nullptr);
        benchmark::DoNotOptimize(catalogue.FoodCount[0]);
    }
}
BENCHMARK(BM_ReadTablesAt200000Foods)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
