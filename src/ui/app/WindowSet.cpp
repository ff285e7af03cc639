/*
 * Owns the main window and drives its start-up. create() builds it and runs start(mode), returning
 * at once on a fatal result. It then reads the stored settings and registers a callback that
 * offers a recovery restore once a complete start-up has finished.
 */
#include "ui/app/WindowSet.h"

#include "ui/app/WindowRegistry.h"
#include "ui/files/RecoveryAutosave.h"
#include "ui/files/RegistrationFiles.h"

namespace vexamat {

WindowSet::WindowSet(AppState& state, Dialogs& dialogs) : m_state(state), m_dialogs(dialogs) {}

WindowSet::~WindowSet() = default;

WindowSet::Result WindowSet::create(MainWindow::StartMode mode) {
    m_mainWindow = std::make_unique<MainWindow>(m_state, m_dialogs);
    const MainWindow::StartupResult startup = m_mainWindow->start(mode);
    // On Fatal, the built main window stays in m_mainWindow, but its settings are never read.
    if (startup == MainWindow::StartupResult::Fatal)
        return Result::Fatal;
    m_mainWindow->readSettings();
    MainWindow* mainWindow = m_mainWindow.get();
    mainWindow->whenStarted([mainWindow](bool complete) {
        if (complete)
            mainWindow->registrationFiles().recovery().offerRestore();
    });
    // Any start-up result other than Ok or Fatal is reported as Stopped.
    return startup == MainWindow::StartupResult::Ok ? Result::Ok : Result::Stopped;
}

} // namespace vexamat
