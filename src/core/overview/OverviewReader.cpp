/*
 * Turns each registration file into an OverviewEntry, using the same reading and calculation as
 * opening one file. read hands out file indices from a shared atomic counter to workers in a
 * QThreadPool. Each worker builds its own AppState and RegistrationReader, and stores each entry
 * in that file's slot under a mutex, so the result keeps the input order whatever order the
 * threads finish in. readOne finishes an interrupted save, checks the file, reads it,
 * recalculates, and fills in the figures and notes. Every failure it detects becomes an entry made
 * by failed instead of stopping the other files.
 */
#include "core/overview/OverviewReader.h"

#include "core/AppState.h"
#include "core/files/RegistrationDocument.h"
#include "core/files/RegistrationReader.h"

#include <QDir>
#include <QFileInfo>
#include <QThread>
#include <QThreadPool>

#include <memory>
#include <mutex>
#include <optional>

namespace vexamat {

namespace {

// Every failure reason starts with the shared open-failed text, followed by the detail.
QString reason(const QString& text) {
    return RegistrationFile::kOpenFailed + QStringLiteral(": ") + text;
}

// Food rows (clock-time rows are none) that lack a value of a selected nutrient.
int rowsMissingValues(const Registration& registration, const NutrientSelection& selection) {
    // One bit per nutrient slot, set from the selection by nutrient number.
    std::bitset<kNutrientCount> selected;
    for (int no = kFirstNutrientNo; no <= kLastNutrientNo; ++no)
        selected.set(std::size_t(nutrientSlot(no)), selection.isSelected(no));
    // With nothing selected, no row can lack a selected value.
    if (selected.none())
        return 0;
    int count = 0;
    // Rows 1 through the meal's filled extent are checked; row 0 is never counted.
    for (int d = 0; d < Registration::kDays; ++d) {
        for (int m = 0; m < Registration::kMeals; ++m) {
            const Registration::Meal& meal = registration.meal(d, m);
            const int extent = registration.filledExtent(d, m);
            for (int r = 1; r <= extent; ++r) {
                const MealRow& row = meal[std::size_t(r)];
                if (row.isEmpty() || row.isClockRow())
                    continue;
                for (int s = 0; s < kNutrientCount; ++s) {
                    // A negative value marks a missing one. The break counts a row once however
                    // many values it lacks: a row missing two selected values adds 1.
                    if (selected.test(std::size_t(s)) && row.naring[std::size_t(s)] < 0.0f) {
                        ++count;
                        break;
                    }
                }
            }
        }
    }
    return count;
}

// Returns the later of two times and ignores an invalid one. A file with no ".norm" gives an
// invalid second time, so the file's own time is used.
QDateTime newest(const QDateTime& a, const QDateTime& b) {
    if (!a.isValid())
        return b;
    return b.isValid() && b > a ? b : a;
}

} // namespace

QStringList OverviewReader::filesIn(const QString& folder) {
    // Name filters follow the platform's letter case; a ".VEXA" from another system counts.
    QStringList files;
    const QFileInfoList infos = QDir(folder).entryInfoList(
        QDir::Files | QDir::Hidden, QDir::Name | QDir::IgnoreCase | QDir::LocaleAware);
    for (const QFileInfo& info : infos) {
        // Compares the part after the last dot: "x.VEXA" and "x.vexa" pass, while "x.vexa.bak" has
        // the suffix "bak" and does not.
        if (info.suffix().compare(kExtension, Qt::CaseInsensitive) == 0)
            files << info.absoluteFilePath();
    }
    return files;
}

QDateTime OverviewReader::modifiedOf(const QString& path) {
    // Saving only the ".norm" also counts as a change of the registration.
    return newest(
        QFileInfo(path).lastModified(),
        QFileInfo(RegistrationFile::withExtension(path, QStringLiteral(".norm"))).lastModified());
}

OverviewEntry OverviewReader::failed(const QString& path, const QString& problem) {
    OverviewEntry e;
    const QFileInfo info(path);
    e.path = info.absoluteFilePath();
    // The client column shows the file name without its extension, so "client.vexa" gives
    // "client". A path with another suffix keeps its whole name.
    e.client = info.suffix().compare(kExtension, Qt::CaseInsensitive) == 0 ? info.completeBaseName()
                                                                           : info.fileName();
    e.modified = modifiedOf(path);
    e.status = OverviewEntry::Status::Failed;
    e.problem = problem;
    return e;
}

OverviewEntry OverviewReader::readOne(const QString& path, RegistrationReader& reader,
                                      AppState& state, const NutrientSelection& selection) {
    // As opening does: a save of this registration that was killed half way is finished
    // (or cleared) first.
    const QString interrupted = RegistrationDocument::finishInterruptedSave(path);
    const QFileInfo info(path);
    if (!info.exists())
        return failed(path, reason(QStringLiteral("filen finns inte")));
    if (!info.isFile())
        return failed(path, reason(QStringLiteral("det är ingen fil")));
    if (!info.isReadable())
        return failed(path, reason(QStringLiteral("filen får inte läsas")));
    // Taken before reading, so that a change while the file is read is seen as one.
    const QDateTime modified = modifiedOf(path);
    const RegistrationFile::ReadResult result = reader.read(info.absoluteFilePath());
    // A reported database problem is the more specific reason and replaces the generic
    // damaged-file text.
    if (result.status == RegistrationFile::Status::Failed) {
        OverviewEntry e =
            failed(path, result.databaseProblem.isEmpty()
                             ? reason(QStringLiteral("filen är skadad eller ofullständig"))
                             : reason(result.databaseProblem));
        // Keeps the time taken before reading rather than the time failed recorded, so a file
        // rewritten during the read differs from the stored time and is read again.
        e.modified = modified;
        return e;
    }

    // Starts from failed for the path, client and time, then overwrites the status; problem stays
    // empty for an entry that was read.
    OverviewEntry e = failed(path, QString());
    e.modified = modified;
    e.status = result.status == RegistrationFile::Status::OldLayout
                   ? OverviewEntry::Status::OldLayout
                   : OverviewEntry::Status::Ok;
    e.date = result.date;
    e.normLabel = state.norm.NormLabel.isEmpty() ? state.norm.NormName : state.norm.NormLabel;
    e.normKind = state.norm.NormKind;

    // The same state serves every file a worker reads, so the results are recalculated after each
    // read.
    state.recalculate();
    const CalculationResults& r = *state.results;
    e.daysWithFood = r.DaysWithIntake;
    e.average = r.PeriodAverage;
    e.percent = r.PeriodPercent;
    // A nutrient counts as needed only when the active norm's need exceeds kNoNeed.
    for (int s = 0; s < kNutrientCount; ++s)
        e.hasNeed.set(std::size_t(s),
                      state.norm.ActiveNeed[std::size_t(s)] > CalculationEngine::kNoNeed);
    // The oldest layout leaves a food no table has out; the current one keeps it as a row
    // without values, which the count below finds.
    e.missingRows =
        rowsMissingValues(state.registration, selection) +
        (e.status == OverviewEntry::Status::OldLayout ? int(result.missingFoods.size()) : 0);

    // The notes are joined with ". " into the single note cell, in this order: interrupted save,
    // old layout, missing foods, overflow, changed amounts.
    QStringList notes;
    if (!interrupted.isEmpty())
        notes << interrupted;
    if (e.status == OverviewEntry::Status::OldLayout)
        notes << QStringLiteral("Äldsta filformatet");
    if (!result.missingFoods.isEmpty())
        notes << QStringLiteral("%1 livsmedel finns inte i livsmedelstabellerna")
                     .arg(result.missingFoods.size());
    if (result.overflowed())
        notes << RegistrationFile::overflowMessage(result);
    // One cell: how many, not each amount.
    if (!result.boundedAmounts.isEmpty())
        notes << QStringLiteral("Orimliga mängder ändrade (negativa, mer än 10 kg på en rad "
                                "eller inga tal): %1")
                     .arg(result.boundedAmounts.size());
    e.note = notes.join(QStringLiteral(". "));
    return e;
}

OverviewReader::Result OverviewReader::read(const QStringList& files, const Source& source,
                                            const std::atomic<bool>* cancel,
                                            const EntryRead& entryRead) {
    const int count = int(files.size());
    // One slot per file index, so workers store entries without moving one another's. Files never
    // taken stay nullopt.
    std::vector<std::optional<OverviewEntry>> read(std::size_t(count), std::nullopt);
    // Each worker takes the next unclaimed index, so every file is read once, by whichever thread
    // is free.
    std::atomic<int> next{0};
    std::mutex mutex;
    int done = 0;
    const auto cancelled = [cancel] { return cancel && cancel->load(); };

    const auto work = [&] {
        // The working state lives and dies on this thread, as its database connection must.
        auto state = std::make_unique<AppState>();
        state->DataDir = source.dataDir;
        QString error;
        // If the tables fail to open, every file this worker takes becomes a failed entry with the
        // open error, so no file is silently skipped.
        const bool open = state->openTables(&error, VexamatDatabase::Check::AlreadyChecked);
        state->norm = source.startNorm;
        std::optional<RegistrationReader> reader;
        if (open)
            reader.emplace(*state);
        // Cancel is checked only before a file is taken, so a file already being read finishes and
        // its entry is kept.
        while (!cancelled()) {
            const int i = next.fetch_add(1);
            if (i >= count)
                break;
            OverviewEntry entry = open ? readOne(files.at(i), *reader, *state, source.selection)
                                       : failed(files.at(i), reason(error));
            // The lock covers the store, the done count and the callback, so entryRead never runs
            // on two threads at once and done rises by one per call.
            const std::lock_guard lock(mutex);
            read[std::size_t(i)] = std::move(entry);
            ++done;
            if (entryRead)
                entryRead(i, *read[std::size_t(i)], done);
        }
    };

    // Never more threads than files: 3 files on 8 cores give 3 workers, and 0 files give 0 and no
    // pool at all.
    const int threads =
        std::min(count, source.threads > 0 ? source.threads : QThread::idealThreadCount());
    if (threads > 0) {
        // A local pool, so waitForDone returns when this call's workers are finished, without
        // involving the global pool.
        QThreadPool pool;
        pool.setMaxThreadCount(threads);
        for (int t = 0; t < threads; ++t)
            pool.start(work);
        pool.waitForDone();
    }

    Result result;
    result.entries.reserve(std::size_t(count));
    // Moved out in file order; the empty slots are the files skipped after a cancel.
    for (std::optional<OverviewEntry>& entry : read) {
        if (entry)
            result.entries.push_back(std::move(*entry));
    }
    // Derived from the count, not from the flag. With 10 files and 7 read, it is true; a cancel
    // set after the last file was taken leaves it false.
    result.cancelled = int(result.entries.size()) < count;
    return result;
}

} // namespace vexamat
