#pragma once

#include "ui/WindowId.h"

#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace vexamat {

struct AppState;
class Dialogs;
class MainWindowUpdates;

// Makes each window the first time it is asked for and keeps it for the run: a window that
// is never opened costs nothing.
class WindowRegistry {
public:
    // Runs once for each window right after it was made.
    using Made = std::function<void(WindowId id, QWidget* window)>;

    // The references are kept and must outlive the registry.
    WindowRegistry(AppState& state, MainWindowUpdates& mainWindow, Dialogs& dialogs, Made made);
    // Destroys the windows, the last made first.
    ~WindowRegistry();
    WindowRegistry(const WindowRegistry&) = delete;
    WindowRegistry& operator=(const WindowRegistry&) = delete;

    // The window, made now when it was not made before.
    QWidget* window(WindowId id);
    // The window when it was made; nullptr when it was not.
    QWidget* existing(WindowId id) const;
    // The windows made so far, in the order they were made.
    std::vector<WindowId> made() const { return m_order; }

    template <typename W> W* window() { return static_cast<W*>(window(W::kId)); }
    template <typename W> W* existing() const { return static_cast<W*>(existing(W::kId)); }

    // The place of a result view among the refreshes after every change; -1 for a window
    // that shows no results. The main window's meal grid is 0 and its charts 4.
    static int refreshOrder(WindowId id);

private:
    AppState& m_state;
    MainWindowUpdates& m_mainWindow;
    Dialogs& m_dialogs;
    Made m_made;
    std::array<std::unique_ptr<QWidget>, kWindowIdCount> m_windows;
    std::vector<WindowId> m_order;
};

} // namespace vexamat
