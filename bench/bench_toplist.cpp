/*
 * Times how long NutrientTopList::build takes to make the protein top list over a 12,000-food
 * table kept in a temporary SQLite file. It measures the list per 100 g and per portion, and once
 * more after each change to the table. bigTable builds the table once and all three benchmarks
 * share it. BM_TopListAfterAChange writes to one row between its rounds, and that write is left
 * out of the timing.
 */
#include "core/analysis/NutrientTopList.h"
#include "core/catalogue/FoodTable.h"
#include "core/catalogue/NutrientNames.h"
#include "core/catalogue/Nutrients.h"
#include "core/catalogue/TableSchema.h"
#include "core/catalogue/VexamatDatabase.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <random>

using namespace vexamat;

namespace {

// A food table of 12,000 foods with random protein values, every tenth one missing, in a
// real SQLite file as the program reads it.
struct BigTable {
    // The folder is declared first so it exists before db is built. Members are destroyed in
    // reverse order, so it is removed only after db, table and names are gone.
    QTemporaryDir dir;
    VexamatDatabase db;
    FoodTable table;
    NutrientNames names;

    BigTable() {
        db.create(dir.filePath(VexamatDatabase::kFileName), nullptr);
        table = FoodTable(db, TableSchema::Livtab100);
        table.open(nullptr);
        // The field names are indexed by the nutrient number less one.
        const QString protein = table.fieldNames().at(nutrient::Protein - 1);
        QSqlDatabase sql = db.db();
        // One transaction around all 12,000 inserts, so SQLite writes the file at the commit and
        // not once per row.
        sql.transaction();
        QSqlQuery q(sql);
        q.prepare(QStringLiteral("INSERT INTO livtab100 (Kod, Livsmedel, Portionsstorlek, %1) "
                                 "VALUES (?, ?, ?, ?)")
                      .arg(TableSchema::quoted(protein)));
        // The fixed seed 7 gives the same table on every run, so timings can be compared between
        // runs.
        std::mt19937 random(7);
        for (int i = 0; i < 12000; ++i) {
            q.addBindValue(QStringLiteral("1_%1").arg(i));
            q.addBindValue(QStringLiteral("Livsmedel nummer %1").arg(random() % 100000));
            q.addBindValue(double(random() % 300));
            // A null is bound whenever i % 10 == 0, so rows 0, 10, 20 and so on have no protein:
            // 1,200 of the 12,000. Every other row gets random() % 5000 / 100, a value from 0.00
            // to 49.99.
            q.addBindValue(i % 10 == 0 ? QVariant() : QVariant(double(random() % 5000) / 100));
            q.exec();
        }
        sql.commit();
        names.NutrientUnit[nutrient::Protein] = QStringLiteral("g");
    }
};

// A function-local static is built on the first call, after main has made the QCoreApplication,
// and then reused by every benchmark in the run.
BigTable& bigTable() {
    static BigTable t;
    return t;
}

void topList(benchmark::State& state, bool perPortion) {
    BigTable& t = bigTable();
    // Holds the count from the last round so it can be reported as a counter once the loop ends.
    int lines = 0;
    for (auto _ : state) {
        const NutrientTopList::Result r =
            NutrientTopList::build(t.table, nutrient::Protein, perPortion, t.names);
        lines = int(r.lines.size());
        benchmark::DoNotOptimize(lines);
    }
    state.counters["lines"] = lines;
}

// The first list after the table changed: its columns are read from SQLite again.
void BM_TopListAfterAChange(benchmark::State& state) {
    BigTable& t = bigTable();
    QSqlQuery touch(t.db.db());
    // Enhet is rewritten on a single row, which is enough to make the table count as changed
    // before each build.
    touch.prepare(QStringLiteral("UPDATE livtab100 SET Enhet = ? WHERE Kod = '1_1'"));
    int round = 0;
    for (auto _ : state) {
        // Pausing keeps the update out of the measured time, so only the rebuild that follows is
        // timed.
        state.PauseTiming();
        // ++round % 2 gives 1, 0, 1, ..., so each write really changes the stored value.
        touch.addBindValue(QString::number(++round % 2));
        touch.exec();
        state.ResumeTiming();
        const NutrientTopList::Result r =
            NutrientTopList::build(t.table, nutrient::Protein, false, t.names);
        benchmark::DoNotOptimize(r.lines.size());
    }
}

void BM_TopListPer100g(benchmark::State& state) {
    topList(state, false);
}
void BM_TopListPerPortion(benchmark::State& state) {
    topList(state, true);
}

} // namespace

BENCHMARK(BM_TopListPer100g)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TopListPerPortion)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TopListAfterAChange)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    // The QCoreApplication must exist before the benchmarks run, since they use Qt's SQL classes.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
