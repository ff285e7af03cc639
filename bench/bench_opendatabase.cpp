// Opening the bundled database as the program and every command do at start: the connection,
// the schema read and SQLite's quick check, which refuses a damaged file (target under 50 ms),
// and the quick check alone on an open connection.
#include "core/catalogue/VexamatDatabase.h"

#include <QCoreApplication>
#include <QDir>
#include <QSqlQuery>

#include <benchmark/benchmark.h>

using namespace vexamat;

namespace {

QString databasePath() {
    return QDir(QStringLiteral(VEXAMAT_BENCH_DATA)).filePath(VexamatDatabase::kFileName);
}

void BM_OpenWithQuickCheck(benchmark::State& state) {
    for (auto _ : state) {
        VexamatDatabase db;
        QString error;
        if (!db.open(databasePath(), &error)) {
            state.SkipWithError(qPrintable(error));
            break;
        }
        benchmark::DoNotOptimize(db.isOpen());
    }
}
BENCHMARK(BM_OpenWithQuickCheck)->Unit(benchmark::kMillisecond);

void BM_QuickCheckAlone(benchmark::State& state) {
    VexamatDatabase db;
    QString error;
    if (!db.open(databasePath(), &error)) {
        state.SkipWithError(qPrintable(error));
        return;
    }
    for (auto _ : state) {
        QSqlQuery q(db.db());
        q.exec(QStringLiteral("PRAGMA quick_check"));
        q.next();
        benchmark::DoNotOptimize(q.value(0));
    }
}
BENCHMARK(BM_QuickCheckAlone)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
