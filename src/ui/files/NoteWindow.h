#pragma once

#include "ui/WindowBase.h"
#include "ui/WindowId.h"

class QLabel;
class QPlainTextEdit;

namespace vexamat {

// "Info": the free-text note of the current registration, kept in the program-wide state.
class NoteWindow : public WindowBase {
    Q_OBJECT
public:
    static constexpr WindowId kId = WindowId::Note;

    NoteWindow(AppState& state, MainWindowUpdates& mainWindow, Dialogs& dialogs);

private:
    // The note was read, restored or emptied: shown anew.
    void showNote();

    QLabel* m_hint = nullptr;
    QPlainTextEdit* m_noteEdit = nullptr;
};

} // namespace vexamat
