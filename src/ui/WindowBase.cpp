/*
 * Makes a top-level window even when given a parent, and keeps the state, main-window and dialog
 * references.
 */
#include "ui/WindowBase.h"

namespace vexamat {

WindowBase::WindowBase(AppState& state, MainWindowUpdates& mainWindow, Dialogs& dialogs,
                       QWidget* parent)
    : QWidget(parent, Qt::Window), m_state(state), m_mainWindow(mainWindow), m_dialogs(dialogs) {}

} // namespace vexamat
