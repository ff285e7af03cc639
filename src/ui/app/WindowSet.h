#pragma once

#include "ui/app/MainWindow.h"

#include <memory>

namespace vexamat {

struct AppState;
class Dialogs;
class WindowRegistry;

// The program's windows: the main window, made at start, which makes the others when they
// are first asked for.
class WindowSet {
public:
    enum class Result { Ok, Stopped, Fatal };

    WindowSet(AppState& state, Dialogs& dialogs);
    ~WindowSet();
    WindowSet(const WindowSet&) = delete;
    WindowSet& operator=(const WindowSet&) = delete;

    // Makes the main window and runs the start-up. Fatal: the program must end. With
    // WindowFirst the food tables are still being read when it returns (see
    // MainWindow::whenStarted).
    Result create(MainWindow::StartMode mode = MainWindow::StartMode::Complete);

    MainWindow* mainWindow() const { return m_mainWindow.get(); }
    WindowRegistry& windows() { return m_mainWindow->windows(); }

private:
    AppState& m_state;
    Dialogs& m_dialogs;
    std::unique_ptr<MainWindow> m_mainWindow;
};

} // namespace vexamat
