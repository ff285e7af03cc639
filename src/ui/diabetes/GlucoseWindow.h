#pragma once

#include "ui/WindowId.h"

#include "ui/diabetes/ReadingWindow.h"

namespace vexamat {

// "Blodsocker": the current day's blood-glucose readings, drawn as the timeline's curve.
class GlucoseWindow : public ReadingWindow {
    Q_OBJECT
public:
    static constexpr WindowId kId = WindowId::Glucose;

    GlucoseWindow(AppState& state, MainWindowUpdates& mainWindow, Dialogs& dialogs);
};

} // namespace vexamat
