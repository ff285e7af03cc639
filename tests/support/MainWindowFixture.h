#pragma once

#include "core/AppState.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDataFolder.h"
#include "ui/app/WindowRegistry.h"
#include "ui/app/WindowSet.h"

#include <memory>

namespace vexamat {

// The whole program started on a temporary copy of the default data, with scripted
// dialogs: what a test drives like a user.
class MainWindowFixture {
public:
    // By default as the program starts: the window first, the foods read meanwhile; the
    // fixture waits until they are in.
    explicit MainWindowFixture(MainWindow::StartMode mode = MainWindow::StartMode::WindowFirst);
    ~MainWindowFixture();

    WindowSet::Result startResult() const { return m_result; }
    MainWindow* form() const { return m_windows->mainWindow(); }
    // The other windows; asking for one makes it.
    WindowRegistry& windows() { return m_windows->windows(); }

    TempDataFolder data;
    ScriptedDialogs dialogs;
    std::unique_ptr<AppState> state;

private:
    std::unique_ptr<WindowSet> m_windows;
    WindowSet::Result m_result = WindowSet::Result::Fatal;
};

} // namespace vexamat
