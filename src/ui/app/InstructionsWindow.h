#pragma once

#include "ui/WindowId.h"

#include "ui/WindowBase.h"

class QPlainTextEdit;

namespace vexamat {

// "Så här gör man": the user instructions.
class InstructionsWindow : public WindowBase {
    Q_OBJECT
public:
    static constexpr WindowId kId = WindowId::Instructions;

    InstructionsWindow(AppState& state, MainWindowUpdates& mainWindow, Dialogs& dialogs);

    static QStringList instructionLines();

    QPlainTextEdit* m_instructions = nullptr;
};

} // namespace vexamat
