/*
 * Sets up the blood-glucose reading grid: the shared reading window bound to the glucose store,
 * with its value column titled in mmol/l.
 */
#include "ui/diabetes/GlucoseWindow.h"

namespace vexamat {

GlucoseWindow::GlucoseWindow(AppState& state, MainWindowUpdates& mainWindow, Dialogs& dialogs)
    : ReadingWindow(state, mainWindow, dialogs, RegistrationSession::ReadingKind::Glucose,
                    QStringLiteral("Glukos mmol/l")) {
    setObjectName(QStringLiteral("GlucoseWindow"));
    setWindowTitle(QStringLiteral("Blodsocker"));
}

} // namespace vexamat
