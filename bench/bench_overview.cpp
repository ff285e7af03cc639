// The client overview of a folder of 1,000 registrations (21 days x 9 meals x 10 rows each),
// beside opening the same files one after the other as the commands open one. Targets: the
// overview within 3 s wall on 2 cores, and within 1.3 times the opening alone ("ratio"); the
// memory that stays per registration at most 5 KB ("kept_bytes_per_registration").
#include "core/AppState.h"
#include "core/files/RegistrationDocument.h"
#include "core/files/RegistrationReader.h"
#include "core/overview/OverviewReader.h"
#include "core/text/TextCodec.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <ctime>

#include <memory>

using namespace vexamat;

namespace {

constexpr int kFiles = 1000;

struct Folder {
    QTemporaryDir data;
    QTemporaryDir registrations;
    QStringList files;
    OverviewReader::Source source;
    bool ok = false;

    Folder() {
        const QDir built(QStringLiteral(VEXAMAT_BENCH_DATA));
        for (const QString& name : built.entryList(QDir::Files))
            QFile::copy(built.filePath(name), QDir(data.path()).filePath(name));
        AppState state;
        state.DataDir = data.path();
        QString error;
        if (!state.openTables(&error))
            return;
        QStringList codes;
        for (const TableRecord& r : state.livtab100.recordsInKeyOrder({QStringLiteral("Kod")}))
            codes << r.text(0);
        if (codes.size() < 300)
            return;
        const QDir dir(registrations.path());
        for (int f = 0; f < kFiles; ++f) {
            QStringList lines{QStringLiteral("100"), QStringLiteral("2026-12-10"),
                              QStringLiteral("flera maltider")};
            for (int i = 0; i < 9; ++i)
                lines << QStringLiteral("reserv");
            int i = f * 7;
            for (int d = 0; d < 21; ++d)
                for (int m = 0; m < 9; ++m) {
                    for (int r = 0; r < 10; ++r, ++i) {
                        lines << codes.at((i * 13) % 300)
                              << QStringLiteral("%1.0/100@g%2")
                                     .arg(20 + i % 250)
                                     .arg(r == 0 ? QStringLiteral("&%1:30").arg(7 + m) : QString());
                    }
                    lines << QStringLiteral("*%1/%2").arg(d).arg(m);
                }
            const QString path =
                dir.filePath(QStringLiteral("klient%1.vexa").arg(f, 4, 10, QChar('0')));
            if (!TextCodec::writeLines(path, lines))
                return;
            if (f % 2 == 0) {
                QStringList norm(10, QStringLiteral("reserv"));
                norm << QStringLiteral("egennorm") << QStringLiteral("Egen norm %1").arg(f);
                for (int n = 0; n < 72; ++n)
                    norm << QString::number(100 + n + f % 50, 'f', 3);
                if (!TextCodec::writeLines(RegistrationFile::withExtension(path, ".norm"), norm))
                    return;
            }
            files << path;
        }
        source.dataDir = data.path();
        source.selection.addDefaults();
        source.threads = 2;
        ok = true;
    }
};

Folder& folder() {
    static Folder f;
    return f;
}

// Every file opened with its norm, one after the other, in one working state, each after
// the look for a killed save that every opening makes first.
void openAlone(const QStringList& files, const QString& dataDir) {
    AppState state;
    state.DataDir = dataDir;
    QString error;
    state.openTables(&error);
    RegistrationReader reader(state);
    for (const QString& file : files) {
        benchmark::DoNotOptimize(RegistrationDocument::finishInterruptedSave(file));
        benchmark::DoNotOptimize(reader.read(file).status);
    }
}

long residentBytes() {
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    return statm.readAll().split(' ').value(1).toLong() * 4096;
}

void BM_OpenFilesAlone(benchmark::State& s) {
    Folder& f = folder();
    if (!f.ok) {
        s.SkipWithError("no data folder");
        return;
    }
    const std::clock_t cpu = std::clock();
    for (auto _ : s)
        openAlone(f.files, f.source.dataDir);
    // The processor time of every thread, which a loaded machine leaves as it is.
    s.counters["cpu_ms"] =
        double(std::clock() - cpu) * 1000 / CLOCKS_PER_SEC / double(s.iterations());
    s.counters["files"] = double(f.files.size());
}
BENCHMARK(BM_OpenFilesAlone)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_Overview(benchmark::State& s) {
    Folder& f = folder();
    if (!f.ok) {
        s.SkipWithError("no data folder");
        return;
    }
    f.source.threads = int(s.range(0));
    const std::clock_t cpu = std::clock();
    for (auto _ : s) {
        const OverviewReader::Result r = OverviewReader::read(f.files, f.source);
        if (r.entries.size() != std::size_t(f.files.size()) || !r.entries.front().isRead())
            s.SkipWithError("not read");
    }
    s.counters["cpu_ms"] =
        double(std::clock() - cpu) * 1000 / CLOCKS_PER_SEC / double(s.iterations());
    s.counters["files"] = double(f.files.size());
}
BENCHMARK(BM_Overview)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// The overview on 2 threads against the opening alone, measured in turn.
void BM_OverviewAgainstOpeningAlone(benchmark::State& s) {
    Folder& f = folder();
    if (!f.ok) {
        s.SkipWithError("no data folder");
        return;
    }
    f.source.threads = 2;
    double overview = 0;
    double alone = 0;
    double overviewCpu = 0;
    double aloneCpu = 0;
    for (auto _ : s) {
        QElapsedTimer t;
        t.start();
        std::clock_t cpu = std::clock();
        openAlone(f.files, f.source.dataDir);
        alone += double(t.nsecsElapsed());
        aloneCpu += double(std::clock() - cpu);
        t.restart();
        cpu = std::clock();
        benchmark::DoNotOptimize(OverviewReader::read(f.files, f.source).entries.size());
        overview += double(t.nsecsElapsed());
        overviewCpu += double(std::clock() - cpu);
    }
    s.counters["ratio"] = overview / alone;
    // The processor time of all threads, against the opening's: what the overview adds.
    s.counters["cpu_ratio"] = overviewCpu / aloneCpu;
    s.counters["overview_ms"] = overview / 1e6 / double(s.iterations());
    s.counters["alone_ms"] = alone / 1e6 / double(s.iterations());
}
BENCHMARK(BM_OverviewAgainstOpeningAlone)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

// What stays in memory per registration: the resident size with the overview of all the
// files held, beside that with the overview of a tenth of them held (both after a first run
// has made the working states once).
void BM_OverviewMemory(benchmark::State& s) {
    Folder& f = folder();
    if (!f.ok) {
        s.SkipWithError("no data folder");
        return;
    }
    f.source.threads = 2;
    const QStringList tenth = f.files.mid(0, kFiles / 10);
    double perRegistration = 0;
    double workingSet = 0;
    for (auto _ : s) {
        malloc_trim(0);
        const long before = residentBytes();
        OverviewReader::Result small = OverviewReader::read(tenth, f.source);
        malloc_trim(0);
        const long withSmall = residentBytes();
        OverviewReader::Result all = OverviewReader::read(f.files, f.source);
        malloc_trim(0);
        const long withAll = residentBytes();
        perRegistration = double(withAll - withSmall) / double(f.files.size());
        workingSet = double(withSmall - before);
        benchmark::DoNotOptimize(small.entries.size() + all.entries.size());
    }
    s.counters["kept_bytes_per_registration"] = perRegistration;
    s.counters["first_run_growth_kb"] = workingSet / 1024;
    s.counters["entry_bytes"] = double(sizeof(OverviewEntry));
}
BENCHMARK(BM_OverviewMemory)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
