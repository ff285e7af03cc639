#pragma once

#include "core/analysis/NutrientSelection.h"
#include "core/norms/ActiveNorm.h"
#include "core/overview/OverviewEntry.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <vector>

namespace vexamat {

class RegistrationReader;
struct AppState;

// Reads a folder of registrations into one OverviewEntry per file, on several threads. Each
// thread opens the data folder's food tables on a connection of its own and reads its files
// into a working state of its own through RegistrationReader, as the commands open one
// registration; nothing of the program's own state is touched. A file that cannot be read
// gets its entry with the reason and never stops the others.
class OverviewReader {
public:
    struct Source {
        // Whose food tables the foods are looked up in; its database opened and checked
        // for damage by the caller (the program at start-up, a command before reading).
        QString dataDir;
        ActiveNorm startNorm;        // the norm of a file without a ".norm" beside it
        NutrientSelection selection; // whose missing values are counted
        int threads = 0;             // 0: one per processor core
    };
    struct Result {
        // In the order of the files; when cancelled, only the files read by then.
        std::vector<OverviewEntry> entries;
        bool cancelled = false;
    };
    // Called once per file read, from the reading threads but never two at a time, with the
    // file's index in the list and the number of files read so far.
    using EntryRead = std::function<void(int index, const OverviewEntry& entry, int done)>;

    static inline const QString kExtension = QStringLiteral("vexa");

    // The ".vexa" files of a folder (not its subfolders), sorted by name.
    static QStringList filesIn(const QString& folder);

    // Reads the files; stops early, between files, once cancel is set.
    static Result read(const QStringList& files, const Source& source,
                       const std::atomic<bool>* cancel = nullptr, const EntryRead& entryRead = {});

    // One file in a working state whose tables are open, read through reader (made on that
    // state): what each reading thread does.
    static OverviewEntry readOne(const QString& path, RegistrationReader& reader, AppState& state,
                                 const NutrientSelection& selection);
    // When the file or the ".norm" beside it last changed; what a new read is due by.
    static QDateTime modifiedOf(const QString& path);
    // The entry of a file that was not read, with the reason.
    static OverviewEntry failed(const QString& path, const QString& problem);
};

} // namespace vexamat
