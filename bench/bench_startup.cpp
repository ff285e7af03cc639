// Start-up of the whole program until the main window is shown: on the bundled data (the Food
// Agency's 2,333 foods), on a national table grown to 200,000 foods, and beside it a bare Qt
// window, the least any program with a window pays. Timed twice: inside one process (the
// windows and tables alone), and as whole processes started and ended, as a user meets it
// (the CPU time of the process is the counter cpu_ms).
#include "core/AppState.h"
#include "ui/QtDialogs.h"
#include "ui/app/MainWindow.h"
#include "ui/app/WindowSet.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

#include <sys/resource.h>

using namespace vexamat;

namespace {

QString g_dataDir;
QString g_bigDataDir;

// Complete: the tables are read before the window is shown. WindowFirst, as the program
// starts: timed until the window is shown, or until the read is in and it takes input.
enum class Until { Complete, Shown, Usable };

void startUp(benchmark::State& state, const QString& dataDir, Until until) {
    for (auto _ : state) {
        auto appState = std::make_unique<AppState>();
        appState->DataDir = dataDir;
        auto dialogs = std::make_unique<QtDialogs>();
        auto windows = std::make_unique<WindowSet>(*appState, *dialogs);
        windows->create(until == Until::Complete ? MainWindow::StartMode::Complete
                                                 : MainWindow::StartMode::WindowFirst);
        windows->mainWindow()->show();
        QApplication::processEvents();
        if (until == Until::Shown)
            state.PauseTiming();
        bool started = false;
        windows->mainWindow()->whenStarted([&](bool) { started = true; });
        while (!started)
            QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        benchmark::DoNotOptimize(windows->mainWindow());
        // Closing the program is not part of its start.
        if (until != Until::Shown)
            state.PauseTiming();
        windows.reset();
        dialogs.reset();
        appState.reset();
        state.ResumeTiming();
    }
}

void BM_StartUpToShownMainWindow(benchmark::State& state) {
    startUp(state, g_dataDir, Until::Complete);
}
BENCHMARK(BM_StartUpToShownMainWindow)->Unit(benchmark::kMillisecond);

void BM_StartUpAt200000Foods(benchmark::State& state) {
    startUp(state, g_bigDataDir, Until::Complete);
}
BENCHMARK(BM_StartUpAt200000Foods)->Unit(benchmark::kMillisecond);

void BM_WindowFirstShown(benchmark::State& state) {
    startUp(state, g_dataDir, Until::Shown);
}
BENCHMARK(BM_WindowFirstShown)->Unit(benchmark::kMillisecond);

void BM_WindowFirstShownAt200000Foods(benchmark::State& state) {
    startUp(state, g_bigDataDir, Until::Shown);
}
BENCHMARK(BM_WindowFirstShownAt200000Foods)->Unit(benchmark::kMillisecond);

void BM_WindowFirstUsable(benchmark::State& state) {
    startUp(state, g_dataDir, Until::Usable);
}
BENCHMARK(BM_WindowFirstUsable)->Unit(benchmark::kMillisecond);

void BM_WindowFirstUsableAt200000Foods(benchmark::State& state) {
    startUp(state, g_bigDataDir, Until::Usable);
}
BENCHMARK(BM_WindowFirstUsableAt200000Foods)->Unit(benchmark::kMillisecond);

void BM_BareQtWindow(benchmark::State& state) {
    for (auto _ : state) {
        QMainWindow window;
        window.setCentralWidget(new QLabel(QStringLiteral("Vexamat")));
        window.resize(800, 600);
        window.show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(&window);
    }
}
BENCHMARK(BM_BareQtWindow)->Unit(benchmark::kMillisecond);

double childCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    const auto seconds = [](const timeval& t) { return double(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Starts the program (or the bare window) as a user would and waits for it to end, which it
// does once its window is shown ("shown") or once it takes input ("usable").
void runProcess(benchmark::State& state, const QString& program, const QStringList& arguments,
                const QString& exitAfter) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("VEXAMAT_EXIT_AFTER_START"), exitAfter);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    double cpu = 0;
    for (auto _ : state) {
        QProcess process;
        process.setProcessEnvironment(environment);
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        const double cpuBefore = childCpuSeconds();
        QElapsedTimer clock;
        clock.start();
        process.start(program, arguments);
        if (!process.waitForFinished(60000) || process.exitCode() != 0) {
            state.SkipWithError("the process did not end well");
            return;
        }
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
        cpu += childCpuSeconds() - cpuBefore;
    }
    state.counters["cpu_ms"] = benchmark::Counter(cpu * 1000.0 / double(state.iterations()),
                                                  benchmark::Counter::kDefaults);
}

void BM_Process(benchmark::State& state, bool big, const char* exitAfter) {
    runProcess(state, QStringLiteral(VEXAMAT_PROGRAM),
               {QStringLiteral("--data"), big ? g_bigDataDir : g_dataDir},
               QString::fromLatin1(exitAfter));
}
BENCHMARK_CAPTURE(BM_Process, shown, false, "shown")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Process, usable, false, "usable")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Process, shown_at_200000_foods, true, "shown")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Process, usable_at_200000_foods, true, "usable")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_ProcessBareQtWindow(benchmark::State& state) {
    runProcess(state, QStringLiteral(VEXAMAT_BARE_WINDOW), {}, QStringLiteral("shown"));
}
BENCHMARK(BM_ProcessBareQtWindow)->UseManualTime()->Unit(benchmark::kMillisecond);

// A copy of the data whose national table holds 200,000 foods in 40 groups.
void grow(const QString& dir) {
    {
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
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("grow"));
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const QDir source(QStringLiteral(VEXAMAT_BUILD_DATA_DIR));
    for (const QString& name : source.entryList(QDir::Files))
        QFile::copy(source.filePath(name), dir.filePath(name));
    g_dataDir = dir.path();
    QTemporaryDir big;
    for (const QString& name : source.entryList(QDir::Files))
        QFile::copy(source.filePath(name), big.filePath(name));
    grow(big.path());
    g_bigDataDir = big.path();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
