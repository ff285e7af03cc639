/*
 * Runs OverviewReader for a folder from a QObject and keeps the result up to date. start clears
 * the watcher and the known files, watches the folder and its registration files, and calls run.
 * run starts one QThread whose reader posts each entry, and then the end, back to the loader's
 * thread as queued calls. Each run gets a new generation number, and takeEntry and runFinished
 * drop anything tagged with an older one, so a stopped run's late entries never reach the signals.
 * Watcher changes restart the single-shot settle timer. When it fires, rescan removes vanished
 * files and rereads only new or changed ones, or defers itself through m_rescanPending while a run
 * is going on.
 */
#include "core/overview/OverviewLoader.h"

#include <QFileInfo>
#include <QSet>
#include <QThread>

namespace vexamat {

OverviewLoader::OverviewLoader(const OverviewReader::Source& source, QObject* parent)
    : QObject(parent), m_source(source) {
    // Registered so that OverviewEntry can be carried by queued connections to entryRead.
    qRegisterMetaType<OverviewEntry>();
    // Saving a registration writes several files; one read after the last of them.
    m_settle.setSingleShot(true);
    // This is the default, which setSettleTime replaces. Each change restarts the timer, so writes
    // 100 ms apart lead to one rescan 500 ms after the last of them.
    m_settle.setInterval(500);
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this,
            &OverviewLoader::folderChanged);
    // Directory and file changes both feed the same timer, so additions, removals and in-place
    // overwrites all end in one rescan.
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, &OverviewLoader::folderChanged);
    connect(&m_settle, &QTimer::timeout, this, &OverviewLoader::rescan);
}

OverviewLoader::~OverviewLoader() {
    // cancel only sets the flag. Waiting here makes the worker, which posts calls to this object,
    // finish before its members are destroyed.
    cancel();
    if (m_thread) {
        m_thread->wait();
        delete m_thread;
    }
}

void OverviewLoader::setSource(const OverviewReader::Source& source) {
    m_source = source;
}

void OverviewLoader::cancel() {
    if (m_cancel)
        m_cancel->store(true);
    // Dropping a pending rescan means a change seen during a cancelled run is not read afterwards.
    m_rescanPending = false;
}

void OverviewLoader::start(const QString& folder) {
    cancel();
    if (m_thread) {
        // Cancelled between two files: the wait is one file's read at most.
        m_thread->wait();
        delete m_thread;
        m_thread = nullptr;
    }
    ++m_generation; // what the stopped run still sends is not this folder's
    m_settle.stop();
    // Known times belong to the previous folder; rescan must not compare the new folder's files
    // against them.
    m_known.clear();
    if (!m_watcher.files().isEmpty())
        m_watcher.removePaths(m_watcher.files());
    if (!m_watcher.directories().isEmpty())
        m_watcher.removePaths(m_watcher.directories());
    // This is an absolute path, as filesIn returns, so paths compare equal in rescan and watch.
    m_folder = QFileInfo(folder).absoluteFilePath();
    // A missing folder is not watched; filesIn then gives no files, and the run reports started(0)
    // and finishes at once.
    if (QFileInfo(m_folder).isDir())
        m_watcher.addPath(m_folder);
    const QStringList files = OverviewReader::filesIn(m_folder);
    watch(files);
    run(files);
}

void OverviewLoader::watch(const QStringList& files) {
    // Also a file written over in place, which leaves its folder unchanged.
    QStringList added;
    // Only paths not yet watched are added, so a file is never added twice.
    const QStringList watched = m_watcher.files();
    for (const QString& file : files) {
        if (!watched.contains(file))
            added << file;
    }
    if (!added.isEmpty())
        m_watcher.addPaths(added);
}

void OverviewLoader::run(const QStringList& files) {
    // Each run gets a fresh flag, and its thread holds its own shared copy, so the flag outlives a
    // replaced m_cancel.
    auto cancelFlag = std::make_shared<std::atomic<bool>>(false);
    m_cancel = cancelFlag;
    // start has already raised the generation; raising it again here gives every run, including a
    // rescan's, its own number.
    const quint64 generation = ++m_generation;
    const int total = int(files.size());
    Q_EMIT started(total);
    // Copied, so a setSource during the run does not change what the worker reads with.
    const OverviewReader::Source source = m_source;
    m_thread = QThread::create([this, files, source, cancelFlag, generation, total] {
        const OverviewReader::Result result = OverviewReader::read(
            files, source, cancelFlag.get(), [&](int, const OverviewEntry& entry, int done) {
                QMetaObject::invokeMethod(
                    this,
                    [this, generation, entry, done, total] {
                        takeEntry(generation, entry, done, total);
                    },
                    Qt::QueuedConnection);
            });
        // Posted only after every entry of the run has been posted, so on the loader's thread
        // runFinished follows all of that run's takeEntry calls.
        QMetaObject::invokeMethod(
            this,
            [this, generation, cancelled = result.cancelled] {
                runFinished(generation, cancelled);
            },
            Qt::QueuedConnection);
    });
    m_thread->start();
}

void OverviewLoader::takeEntry(quint64 generation, const OverviewEntry& entry, int done,
                               int total) {
    // An entry from a run that start has since replaced is dropped, so no row of the old folder
    // appears.
    if (generation != m_generation)
        return;
    // Records the time taken before the file was read, which rescan compares with the file's
    // current time.
    m_known.insert(entry.path, entry.modified);
    Q_EMIT entryRead(entry);
    Q_EMIT progress(done, total);
}

void OverviewLoader::runFinished(quint64 generation, bool cancelled) {
    if (generation != m_generation)
        return; // a stopped run, already waited for
    // Posting this call is the thread's last act, so the wait is short.
    if (m_thread) {
        m_thread->wait();
        delete m_thread;
        m_thread = nullptr;
    }
    Q_EMIT finished(cancelled);
    // A completed run follows with one rescan that covers everything changed meanwhile; a
    // cancelled run does not.
    if (m_rescanPending && !cancelled) {
        m_rescanPending = false;
        rescan();
    }
}

void OverviewLoader::folderChanged() {
    m_settle.start();
}

void OverviewLoader::rescan() {
    if (m_folder.isEmpty())
        return;
    // Only one run at a time: the change is remembered, and runFinished calls rescan again.
    if (isRunning()) {
        m_rescanPending = true;
        return;
    }
    const QStringList files = OverviewReader::filesIn(m_folder);
    const QSet<QString> present(files.cbegin(), files.cend());
    // Files that left the folder lose their entry; erase returns the next iterator, so the loop
    // stays valid.
    for (auto it = m_known.begin(); it != m_known.end();) {
        if (present.contains(it.key())) {
            ++it;
            continue;
        }
        const QString gone = it.key();
        it = m_known.erase(it);
        Q_EMIT entryRemoved(gone);
    }
    QStringList changed;
    for (const QString& file : files) {
        const auto known = m_known.constFind(file);
        // A file is read again when it is new, or when its own or its ".norm" time differs from
        // the recorded one. Failed files are recorded too, so they are retried only after they
        // change.
        if (known == m_known.constEnd() || *known != OverviewReader::modifiedOf(file))
            changed << file;
    }
    // Watches files that appeared since the last look, so their later in-place overwrites also
    // reach folderChanged.
    watch(files);
    if (!changed.isEmpty())
        run(changed);
}

} // namespace vexamat
