#pragma once

#include "ui/WindowId.h"

#include "core/norms/ActivityTable.h"
#include "ui/WindowBase.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

namespace vexamat {

// The activity table aktiv.txt in a grid, edited after the password and written back with
// "Spara"; what is edited is listed by the activities window before it is saved.
class ActivityTableWindow : public WindowBase {
    Q_OBJECT
public:
    static constexpr WindowId kId = WindowId::ActivityTable;

    ActivityTableWindow(AppState& state, MainWindowUpdates& mainWindow, Dialogs& dialogs);

private:
    // The activities as the grid holds them now, row by row (free rows left out).
    QList<Activity> activities() const;
    void showActivityTable();
    void saveActivityTable();
    void unlockEditing();

    QLabel* m_headingLabel = nullptr;
    QTableWidget* m_activityGrid = nullptr;
    QPlainTextEdit* m_editHint = nullptr;
    QPushButton* m_saveButton = nullptr;
    QPushButton* m_unlockButton = nullptr;
    bool m_filling = false; // the program writes a cell: no edit to check
};

} // namespace vexamat
