/*
 * Sets up the insulin reading grid: the shared reading window bound to the insulin store, with its
 * value column titled as doses.
 */
#include "ui/diabetes/InsulinWindow.h"

namespace vexamat {

InsulinWindow::InsulinWindow(AppState& state, MainWindowUpdates& mainWindow, Dialogs& dialogs)
    : ReadingWindow(state, mainWindow, dialogs, RegistrationSession::ReadingKind::Insulin,
                    QStringLiteral("Insulindos IE")) {
    setObjectName(QStringLiteral("InsulinWindow"));
    setWindowTitle(QStringLiteral("Insulin"));
}

} // namespace vexamat
