#pragma once

#include "core/overview/OverviewEntry.h"
#include "core/overview/OverviewReader.h"

#include <QDateTime>
#include <QFileSystemWatcher>
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <atomic>
#include <memory>

class QThread;

namespace vexamat {

// Reads a folder's overview for a window without holding it up: the files are read on
// threads of their own, and each entry, the progress and the end arrive as signals on the
// loader's thread. The folder is watched while it is shown: a new or changed registration
// (or its ".norm") is read again, a removed one leaves.
class OverviewLoader : public QObject {
    Q_OBJECT
public:
    explicit OverviewLoader(const OverviewReader::Source& source, QObject* parent = nullptr);
    // Cancels a run and waits for it to stop.
    ~OverviewLoader() override;

    // What the next run reads with (after the nutrient selection changed, say).
    void setSource(const OverviewReader::Source& source);
    const OverviewReader::Source& source() const { return m_source; }

    // Reads every registration of the folder and watches it; a run going on is cancelled.
    void start(const QString& folder);
    // Stops the run between files; the entries read so far stay read.
    void cancel();
    bool isRunning() const { return m_thread != nullptr; }
    QString folder() const { return m_folder; }

    // How long the folder must be quiet after a change before it is read again.
    void setSettleTime(int milliseconds) { m_settle.setInterval(milliseconds); }

Q_SIGNALS:
    void started(int total);
    void entryRead(const vexamat::OverviewEntry& entry);
    void entryRemoved(const QString& path);
    void progress(int done, int total);
    void finished(bool cancelled);

private:
    void run(const QStringList& files);
    void runFinished(quint64 generation, bool cancelled);
    void takeEntry(quint64 generation, const OverviewEntry& entry, int done, int total);
    void folderChanged();
    void rescan();
    void watch(const QStringList& files);

    OverviewReader::Source m_source;
    QString m_folder;
    QFileSystemWatcher m_watcher;
    QTimer m_settle;
    QHash<QString, QDateTime> m_known; // every file with an entry, and when it had changed
    bool m_rescanPending = false;      // the folder changed during a run
    QThread* m_thread = nullptr;
    std::shared_ptr<std::atomic<bool>> m_cancel;
    quint64 m_generation = 0;
};

} // namespace vexamat

Q_DECLARE_METATYPE(vexamat::OverviewEntry)
