#pragma once

#include "core/reports/ReportBatch.h"
#include "output/ReportExport.h"

#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>

namespace vexamat {

// Writes the printed report of many registrations: one file per registration into a folder,
// or all of them in one PDF, each registration starting on a new page. A registration that
// cannot be read is reported, naming its file, and the others are still written.
class ReportBatchWriter {
public:
    struct Outcome {
        QStringList written;  // the report files written
        QStringList skipped;  // files that existed and were to be kept
        QStringList failed;   // one message per failure, naming the file
        QStringList warnings; // remarks on registrations that were read, naming the file
        bool cancelled = false;
    };
    // After each registration: how many are done of how many.
    using Progress = std::function<void(int done, int total)>;

    // The report of each target's registration to its path; an existing file is replaced
    // only when its target says so. Stops between registrations once cancel is set.
    static Outcome writeEach(ReportBatch& batch, const QList<ReportBatch::Target>& targets,
                             ReportExport::Format format, const Progress& progress = {},
                             const std::atomic<bool>* cancel = nullptr);
    // Every registration's report in one PDF, made in memory and written whole; nothing is
    // written when cancelled or when no registration could be read.
    static Outcome writeCombined(ReportBatch& batch, const QStringList& files, const QString& path,
                                 const Progress& progress = {},
                                 const std::atomic<bool>* cancel = nullptr);
};

} // namespace vexamat
