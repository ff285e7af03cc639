#pragma once

#include "ui/WindowId.h"

#include "ui/diabetes/ReadingWindow.h"

namespace vexamat {

// "Insulin": the current day's insulin doses as taken, kept with the registration.
class InsulinWindow : public ReadingWindow {
    Q_OBJECT
public:
    static constexpr WindowId kId = WindowId::Insulin;

    InsulinWindow(AppState& state, MainWindowUpdates& mainWindow, Dialogs& dialogs);
};

} // namespace vexamat
