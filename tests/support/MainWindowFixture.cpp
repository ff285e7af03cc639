/*
 * Starts the program's windows on a temporary data folder with scripted dialogs. In window-first
 * mode it waits up to 10 seconds for the start callback before handing the windows to the test.
 */
#include "support/MainWindowFixture.h"

#include "ui/app/MainWindow.h"

#include <QTest>

namespace vexamat {

MainWindowFixture::MainWindowFixture(MainWindow::StartMode mode)
    : state(std::make_unique<AppState>()) {
    state->DataDir = data.path();
    m_windows = std::make_unique<WindowSet>(*state, dialogs);
    m_result = m_windows->create(mode);
    if (mode == MainWindow::StartMode::WindowFirst && m_result != WindowSet::Result::Fatal) {
        bool started = false;
        form()->whenStarted([&started](bool) { started = true; });
        (void)QTest::qWaitFor([&started] { return started; }, 10000);
    }
}

MainWindowFixture::~MainWindowFixture() {
    m_windows.reset();
}

} // namespace vexamat
