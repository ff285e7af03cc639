#pragma once

#include <QWidget>

namespace vexamat {

struct AppState;
class Dialogs;
class MainWindowUpdates;

// A window of the program other than the main window: made the first time it is asked for,
// hidden (not destroyed) when closed. It shows the program-wide state, changes it through
// core, and asks the main window for the rest.
class WindowBase : public QWidget {
    Q_OBJECT
public:
    // The references are kept and must outlive the window.
    WindowBase(AppState& state, MainWindowUpdates& mainWindow, Dialogs& dialogs,
               QWidget* parent = nullptr);

protected:
    AppState& m_state;
    MainWindowUpdates& m_mainWindow;
    Dialogs& m_dialogs;
};

} // namespace vexamat
