// `vexamat-cli search` as a user runs it, a whole process from start to end, beside a Python
// process that runs SQLite's LIKE over the names of the same four food tables: on the bundled
// data and with a national table grown to 200,000 foods. Counters: the process's CPU time
// (cpu_ms) and its peak memory (peak_mib), each the operating system's own count for the child.
#include "core/catalogue/FoodNameOrder.h"
#include "core/catalogue/TableSchema.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

// The parent's environment, passed unchanged to each spawned child.
extern char** environ;

using namespace vexamat;

namespace {

// Set in main before any benchmark runs; read by the benchmark functions to pick a data folder.
QString g_dataDir;
QString g_bigDataDir;

// Run with python3 -c. argv[1] is the database path and argv[2] the text. The script runs LIKE
// '%text%' over the same four tables and writes one "name<TAB>code" line per match.
const char* const kPythonLike = R"(
import sqlite3, sys
db, text = sys.argv[1], sys.argv[2]
con = sqlite3.connect(db)
out = []
for table in ('livtab100', 'fabrikant', 'egna', 'dabas'):
    for name, code in con.execute(
            'SELECT Livsmedel, Kod FROM %s WHERE Livsmedel LIKE ?' % table, ('%' + text + '%',)):
        out.append('%s\t%s' % (name, code))
sys.stdout.write('\n'.join(out))
)";

// One child run: wall seconds, user plus system CPU seconds, and peak resident MiB. ok is set only
// when the child exits with status 0.
struct Run {
    double seconds = 0;
    double cpu = 0;
    double peakMiB = 0;
    bool ok = false;
};

// Runs the command with its output thrown away and waits for it, with its own accounting.
Run runOnce(const std::vector<std::string>& command) {
    // The argv entries point into command's strings, so command must outlive the spawn.
    std::vector<char*> argv;
    for (const std::string& a : command)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Only stdout is redirected; stderr is still the benchmark's own.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    Run run;
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    // posix_spawn does not search PATH, so command[0] must be a full path. If the spawn fails, the
    // returned Run has ok false.
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
        posix_spawn_file_actions_destroy(&actions);
        return run;
    }
    int status = 0;
    rusage usage{};
    // wait4 returns the usage of this one child alone, not a sum over every child reaped so far.
    wait4(pid, &status, 0, &usage);
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    posix_spawn_file_actions_destroy(&actions);
    const auto secondsOf = [](const timeval& t) { return double(t.tv_sec) + t.tv_usec / 1e6; };
    run.cpu = secondsOf(usage.ru_utime) + secondsOf(usage.ru_stime);
    // On Linux ru_maxrss is in kilobytes, so 51,200 becomes 50 MiB.
    run.peakMiB = double(usage.ru_maxrss) / 1024.0;
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return run;
}

// The first failed run skips the whole benchmark. cpu_ms is the mean per iteration: three runs
// totalling 0.6 s give 200. peak_mib is the largest of the runs, not their mean.
void measure(benchmark::State& state, const std::vector<std::string>& command) {
    double cpu = 0;
    double peak = 0;
    for (auto _ : state) {
        const Run run = runOnce(command);
        if (!run.ok) {
            state.SkipWithError("the process did not end well");
            return;
        }
        state.SetIterationTime(run.seconds);
        cpu += run.cpu;
        peak = std::max(peak, run.peakMiB);
    }
    state.counters["cpu_ms"] = cpu * 1000.0 / double(state.iterations());
    state.counters["peak_mib"] = peak;
}

// Indexed by the second argument. Every generated name contains "mjölk", so on the grown data
// query 1 matches all 200,000 added rows.
const char* const kQueries[] = {"äpple", "mjölk"};

void BM_CliSearch(benchmark::State& state) {
    const QString dir = state.range(0) ? g_bigDataDir : g_dataDir;
    measure(state, {VEXAMAT_CLI, "search", kQueries[state.range(1)], "--data", dir.toStdString()});
}
// ArgsProduct gives four runs: {0,0}, {0,1}, {1,0} and {1,1}.
BENCHMARK(BM_CliSearch)
    ->ArgNames({"big", "query"})
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_PythonLike(benchmark::State& state) {
    const QString dir = state.range(0) ? g_bigDataDir : g_dataDir;
    measure(state, {"/usr/bin/python3", "-c", kPythonLike,
                    QDir(dir).filePath(QStringLiteral("vexamat.db")).toStdString(),
                    kQueries[state.range(1)]});
}
BENCHMARK(BM_PythonLike)
    ->ArgNames({"big", "query"})
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The national table grown to 200,000 foods, stored with its name order as an import does.
void grow(const QString& dir) {
    {
        // A named connection, "grow". The block ends db and q before removeDatabase, which
        // otherwise finds the connection still in use.
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("grow"));
        db.setDatabaseName(QDir(dir).filePath(QStringLiteral("vexamat.db")));
        db.open();
        QSqlQuery q(db);
        q.exec(
            QStringLiteral(
                "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                "INSERT INTO livtab100 (Kod, Livsmedel, Enhet, Portionsstorlek, Grupp1) "
                "SELECT 'gen' || i, 'Livsmedel ' || ((i * 7919) % 200000) || ' mjölk', 'g', 100, "
                "'Grupp ' || (i % 40) FROM n")
                .arg(200000));
        // Stored after the insert, so the order covers the new rows.
        FoodNameOrder::store(db, TableSchema::Livtab100, nullptr);
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("grow"));
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    QTemporaryDir big;
    const QDir source(QStringLiteral(VEXAMAT_BENCH_DATA));
    for (const QString& name : source.entryList(QDir::Files)) {
        QFile::copy(source.filePath(name), dir.filePath(name));
        QFile::copy(source.filePath(name), big.filePath(name));
    }
    g_dataDir = dir.path();
    grow(big.path());
    g_bigDataDir = big.path();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
