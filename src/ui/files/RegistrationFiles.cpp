/*
 * Runs the dialogs around saving, opening and deleting registration files and keeps the recovery
 * copy in step. Opening goes through open or openGiven, then startNew (which may call offerToSave
 * and save), then openFile; save and openFile both end with m_recovery->update(), which rewrites
 * or removes the crash copy. The recovery object asks hasUnsavedChanges through a callback, so
 * both agree on what counts as unsaved.
 */
#include "ui/files/RegistrationFiles.h"

#include "core/AppState.h"
#include "core/registration/RegistrationSession.h"
#include "ui/Dialogs.h"
#include "ui/MainWindowUpdates.h"
#include "ui/files/RecoveryAutosave.h"

#include <QDir>
#include <QWidget>
#include <QFile>
#include <QFileInfo>

namespace vexamat {

// m_recovery is declared last, so it is built after the members its callback reads and destroyed
// first, waiting for its writes before they go.
RegistrationFiles::RegistrationFiles(AppState& state, Dialogs& dialogs, QWidget& form,
                                     MainWindowUpdates& updates, std::function<void()> afterOpen)
    : m_state(state), m_dialogs(dialogs), m_form(form), m_updates(updates),
      m_afterOpen(std::move(afterOpen)), m_document(state),
      m_recovery(std::make_unique<RecoveryAutosave>(state, dialogs, form, updates,
                                                    [this] { return hasUnsavedChanges(); })) {}

// Defined here, where RecoveryAutosave is a complete type, as the unique_ptr's deleter needs.
RegistrationFiles::~RegistrationFiles() = default;

bool RegistrationFiles::hasUnsavedChanges() const {
    return m_state.registrationChanged() || m_state.note.isModified();
}

bool RegistrationFiles::offerToSave(const QString& question) {
    // Nothing unsaved: no question is asked and the caller may go on.
    if (!hasUnsavedChanges())
        return true;
    switch (m_dialogs.question(&m_form, question, Dialogs::Buttons::YesNoCancel)) {
    case Dialogs::Answer::Cancel:
        return false;
    case Dialogs::Answer::Yes:
        save();
        return !hasUnsavedChanges(); // cancelled or failed: keep what was entered
    case Dialogs::Answer::No:
        return true;
    }
    // Reached only for an answer not listed above, which is treated like Cancel.
    return false;
}

void RegistrationFiles::save() {
    const QString chosen = m_dialogs.saveFileName(&m_form, QStringLiteral("Spara registrering"),
                                                  m_state.InitDir, RegistrationFile::kFilter);
    // An empty name means the dialog was cancelled; nothing is written.
    if (chosen.isEmpty())
        return;
    // The file dialog asked about the name as typed; the name with its extension added may
    // be another file that is there already.
    const QString path = RegistrationDocument::vexaPath(chosen);
    if (path != chosen && QFile::exists(path) &&
        m_dialogs.question(&m_form, QStringLiteral("%1 finns redan.\nVill du ersätta den?")
                                        .arg(QDir::toNativeSeparators(path))) !=
            Dialogs::Answer::Yes)
        return;

    const RegistrationDocument::SaveResult result = m_document.save(path, m_state.note.lines());
    if (result.saved) {
        m_state.note.markSaved();
        m_form.setWindowTitle(result.path + QStringLiteral("   ") + m_state.norm.NormLabel);
    }
    // Saved: the recovery file goes at once; a failed save keeps it.
    m_recovery->update();
    // The document's messages are shown as errors whether or not the file was saved.
    for (const QString& message : result.messages)
        m_dialogs.message(&m_form, message, Dialogs::Icon::Error);
}

bool RegistrationFiles::startNew() {
    if (!offerToSave(QStringLiteral("Vill du spara pågående registrering innan ny startas?")))
        return false;
    // The registration is emptied, and noteReplaced tells the note window to show the cleared
    // note.
    RegistrationSession(m_state).newRegistration();
    m_state.note.clear();
    Q_EMIT m_state.events.noteReplaced();
    return true;
}

void RegistrationFiles::open() {
    // Cancel at the save question cancels the opening: nothing entered is overwritten.
    if (!startNew())
        return;
    const QString path = m_dialogs.openFileName(&m_form, QStringLiteral("Öppna registrering"),
                                                m_state.InitDir, RegistrationFile::kFilter);
    // startNew has already emptied the registration, so the main window is recalculated to show
    // the empty state.
    if (path.isEmpty()) {
        m_updates.Recalculate();
        return;
    }
    openFile(path);
}

void RegistrationFiles::openGiven(const QString& path) {
    const QFileInfo info(path);
    // Checked before startNew, so a bad path never empties what was entered; the message tells a
    // missing file from an unreadable one.
    if (!info.isFile() || !info.isReadable()) {
        m_dialogs.message(&m_form,
                          QStringLiteral("Kan inte öppna registreringen %1: %2")
                              .arg(QDir::toNativeSeparators(path),
                                   info.exists() ? QStringLiteral("filen går inte att läsa.")
                                                 : QStringLiteral("filen finns inte.")),
                          Dialogs::Icon::Error);
        return;
    }
    if (!startNew())
        return;
    openFile(path);
}

void RegistrationFiles::openFile(const QString& path) {
    const RegistrationDocument::OpenResult result = m_document.open(path);
    // The note is replaced only when the file held one to read.
    if (result.noteRead) {
        m_state.note.replace(result.noteLines);
        Q_EMIT m_state.events.noteReplaced();
    }
    // The settings show the ideal shares of the norm just read, so that the next "Verkställ"
    // keeps them.
    m_state.showNormEnergyShares();
    Q_EMIT m_state.events.settingsChanged();
    m_updates.Recalculate();
    QStringList warnings = result.messages;
    switch (result.file.status) {
    // The first message is the read error, shown as an error; the rest follow as warnings.
    case RegistrationFile::Status::Failed:
        // What was read before the fault is shown.
        m_dialogs.message(&m_form, warnings.takeFirst(), Dialogs::Icon::Error);
        break;
    // The old layout gets the title without the date that an Ok read adds after "  /".
    case RegistrationFile::Status::OldLayout:
        m_form.setWindowTitle(path + QStringLiteral("   ") + m_state.norm.NormLabel);
        break;
    case RegistrationFile::Status::Ok:
        m_form.setWindowTitle(path + QStringLiteral("   ") + m_state.norm.NormLabel +
                              QStringLiteral("  /") + result.file.date);
        break;
    }
    for (const QString& warning : std::as_const(warnings))
        m_dialogs.message(&m_form, warning, Dialogs::Icon::Warning);
    // After opening, the recovery copy is rewritten or removed to match what is now loaded.
    m_recovery->update();
    if (m_afterOpen)
        m_afterOpen();
}

void RegistrationFiles::remove() {
    // Asks again after each deletion or failure, until the file dialog is cancelled.
    for (;;) {
        const QString path =
            m_dialogs.openFileName(&m_form, QStringLiteral("Välj registrering som du vill radera."),
                                   m_state.InitDir, RegistrationFile::kFilter);
        if (path.isEmpty())
            return;
        const RegistrationDocument::RemoveResult result = m_document.remove(path);
        if (!result.failed.isEmpty()) {
            QStringList shown;
            for (const QString& file : result.failed)
                shown << QDir::toNativeSeparators(file);
            m_dialogs.message(
                &m_form, QStringLiteral("Kunde inte ta bort:\n") + shown.join(QLatin1Char('\n')),
                Dialogs::Icon::Error);
            // On failure, each file left in place is listed with native separators, and the user
            // picks again.
            continue;
        }
        m_dialogs.message(&m_form, RegistrationFile::withExtension(path, QStringLiteral(".vexa")) +
                                       QStringLiteral(" borttagen"));
    }
}

} // namespace vexamat
