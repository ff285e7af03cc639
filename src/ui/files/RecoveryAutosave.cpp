/*
 * Keeps a crash copy of the unsaved registration in the data folder and offers it back at start.
 * offerRestore must run first: it takes the folder's lock file, handles a leftover copy, then
 * starts the timer whose ticks call update. update encodes the state and hands changed bytes to a
 * one-thread pool; discard waits for that pool before removing the file. Without the lock, m_lock
 * stays null and the only thing done is telling the user, once, that no copy is kept.
 */
#include "ui/files/RecoveryAutosave.h"

#include "core/AppState.h"
#include "core/files/RecoveryFile.h"
#include "core/files/RegistrationDocument.h"
#include "ui/Dialogs.h"
#include "ui/MainWindowUpdates.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLockFile>

#include <utility>

namespace vexamat {

RecoveryAutosave::RecoveryAutosave(AppState& state, Dialogs& dialogs, QWidget& form,
                                   MainWindowUpdates& updates,
                                   std::function<bool()> hasUnsavedChanges)
    : m_state(state), m_dialogs(dialogs), m_form(form), m_updates(updates),
      m_hasUnsavedChanges(std::move(hasUnsavedChanges)) {
    m_writer.setMaxThreadCount(1);
    m_timer.setInterval(kIntervalMs);
    // The timer is started only by offerRestore, so no update runs before the lock is settled.
    connect(&m_timer, &QTimer::timeout, this, &RecoveryAutosave::update);
}

RecoveryAutosave::~RecoveryAutosave() {
    // Stopping the timer first means no new write is queued while the pending ones finish.
    m_timer.stop();
    m_writer.waitForDone();
}

QString RecoveryAutosave::path() const {
    return m_state.dataPath(RecoveryFile::kFileName);
}

void RecoveryAutosave::offerRestore() {
    // A second Vexamat on the same folder must not take the first one's copy for a crash.
    m_lock = std::make_unique<QLockFile>(m_state.dataPath(kLockFileName));
    m_lock->setStaleLockTime(0); // held for the whole run; only a dead owner frees it
    if (!m_lock->tryLock(0)) {
        // Said once, at the first change there is to lose, so that nobody relies on a copy.
        const QString folder = QDir::toNativeSeparators(m_state.DataDir);
        m_notKept = (m_lock->error() == QLockFile::LockFailedError
                         ? QStringLiteral("En annan Vexamat använder redan datamappen %1.")
                         : QStringLiteral("Datamappen %1 går inte att skriva i."))
                        .arg(folder) +
                    QStringLiteral(" Därför sparas ingen återställningskopia av det du inte har "
                                   "sparat: avslutas Vexamat oväntat går det förlorat. Spara "
                                   "ofta.");
        // A null m_lock marks this run as keeping no file; the timer still runs so that update can
        // tell the user at the first unsaved change.
        m_lock.reset();
        m_timer.start();
        return;
    }
    const QString file = path();
    const RecoveryFile::ReadResult found = RecoveryFile::read(file);
    switch (found.status) {
    case RecoveryFile::Status::Missing:
        break;
    case RecoveryFile::Status::Damaged: {
        QString error;
        // setAside returns where the file went, or an empty string with the reason in error; the
        // message shows whichever applies.
        const QString aside = RecoveryFile::setAside(file, QDateTime::currentDateTime(), &error);
        m_dialogs.message(
            &m_form,
            QStringLiteral("Registreringen som pågick när Vexamat avslutades oväntat kunde inte "
                           "läsas: %1\n%2")
                .arg(found.error, aside.isEmpty() ? error
                                                  : QStringLiteral("Filen har flyttats till %1.")
                                                        .arg(QDir::toNativeSeparators(aside))),
            Dialogs::Icon::Warning);
        break;
    }
    case RecoveryFile::Status::Ok:
        if (m_dialogs.question(&m_form, kQuestion) == Dialogs::Answer::Yes) {
            const RegistrationFile::ReadResult read =
                RecoveryFile::restore(found.contents, m_state);
            m_state.note.replace(found.contents.noteLines);
            Q_EMIT m_state.events.noteReplaced();
            m_state.showNormEnergyShares();
            Q_EMIT m_state.events.settingsChanged();
            m_updates.Recalculate();
            // A failed read keeps what was restored and moves the file aside before update can
            // write over it.
            if (read.status == RegistrationFile::Status::Failed) {
                // What was read before the fault is shown; the file itself is kept aside.
                RecoveryFile::setAside(file, QDateTime::currentDateTime());
                m_dialogs.message(&m_form, RegistrationFile::kOpenFailed, Dialogs::Icon::Error);
            }
            if (!read.missingFoods.isEmpty())
                m_dialogs.message(&m_form, read.missingFoods.join(QLatin1Char('\n')),
                                  Dialogs::Icon::Warning);
            if (read.overflowed())
                m_dialogs.message(&m_form, RegistrationFile::overflowMessage(read),
                                  Dialogs::Icon::Warning);
        } else {
            // Declining removes the copy, so the next start does not ask about it again.
            QFile::remove(file);
        }
        break;
    }
    // Brings the file in line with the state at once instead of after the first interval.
    update();
    m_timer.start();
}

void RecoveryAutosave::update() {
    if (!m_lock) {
        if (!m_notKept.isEmpty() && m_hasUnsavedChanges()) {
            m_timer.stop();
            // std::exchange empties m_notKept, so the warning appears once; the timer is stopped
            // since without a lock there is nothing more to do.
            m_dialogs.message(&m_form, std::exchange(m_notKept, QString()), Dialogs::Icon::Warning);
        }
        return;
    }
    if (!m_hasUnsavedChanges()) {
        if (!m_written.isEmpty())
            discard();
        return;
    }
    QByteArray bytes = RecoveryFile::encode(m_state, m_state.note.lines());
    // Bytes unchanged since the last write are skipped, e.g. when the timer fires with no edit in
    // between.
    if (bytes == m_written)
        return;
    // m_written is set before the write finishes, so the next tick does not queue the same bytes
    // again.
    m_written = bytes;
    m_writer.start([this, file = path(), bytes = std::move(bytes)] {
        QString error;
        // The failure is sent back to this object's thread, where the dialog can be shown.
        if (!RecoveryFile::write(file, bytes, &error))
            QMetaObject::invokeMethod(
                this, [this, error] { reportWriteFailure(error); }, Qt::QueuedConnection);
    });
}

void RecoveryAutosave::discard(bool stop) {
    if (!m_lock)
        return;
    if (stop)
        m_timer.stop();
    // Clearing m_written means the next encoded state never compares equal, so it is written in
    // full again.
    m_written.clear();
    // After any write still queued.
    m_writer.waitForDone();
    QFile::remove(path());
}

void RecoveryAutosave::reportWriteFailure(const QString& error) {
    m_written.clear(); // try again after the next change
    if (m_failureReported)
        return;
    m_failureReported = true;
    m_dialogs.message(&m_form,
                      QStringLiteral("Kan inte skriva %1: %2\nOm Vexamat avslutas oväntat går "
                                     "det som inte är sparat förlorat. Spara ofta.")
                          .arg(QDir::toNativeSeparators(path()), error),
                      Dialogs::Icon::Warning);
}

} // namespace vexamat
