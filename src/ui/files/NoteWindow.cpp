/*
 * Edits the registration's note: every keystroke is copied into the shared note, and the
 * noteReplaced event refills the editor from it.
 */
#include "ui/files/NoteWindow.h"

#include "core/AppState.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace vexamat {

NoteWindow::NoteWindow(AppState& state, MainWindowUpdates& mainWindow, Dialogs& dialogs)
    : WindowBase(state, mainWindow, dialogs) {
    setObjectName(QStringLiteral("NoteWindow"));
    setWindowTitle(QStringLiteral("Info"));
    resize(600, 400);
    m_hint = new QLabel(
        QStringLiteral("Här kan du skriva uppgifter som du vill  knyta tilll denna beräkning."),
        this);
    m_hint->setObjectName(QStringLiteral("hintLabel"));
    m_noteEdit = new QPlainTextEdit(this);
    m_noteEdit->setObjectName(QStringLiteral("noteEdit"));
    m_noteEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_hint);
    layout->addWidget(m_noteEdit);
    showNote();
    // Connected after the first showNote, so filling the editor does not write the note back.
    connect(m_noteEdit, &QPlainTextEdit::textChanged, this,
            [this] { m_state.note.setText(m_noteEdit->toPlainText()); });
    connect(&m_state.events, &StateEvents::noteReplaced, this, &NoteWindow::showNote);
}

void NoteWindow::showNote() {
    // The blocker keeps the refill from firing textChanged, which would copy the same text
    // straight back into the note.
    const QSignalBlocker block(m_noteEdit);
    m_noteEdit->setPlainText(m_state.note.text());
}

} // namespace vexamat
