#pragma once

#include "ui/WindowBase.h"
#include "ui/WindowId.h"

class QPlainTextEdit;
class QPushButton;
class QSqlTableModel;
class QTableView;

namespace vexamat {

// The recommended daily intakes of the table "normer"; a double-click makes a row the
// active norm.
class NormTableWindow : public WindowBase {
    Q_OBJECT
public:
    static constexpr WindowId kId = WindowId::NormTable;

    NormTableWindow(AppState& state, MainWindowUpdates& mainWindow, Dialogs& dialogs);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setupColumns();
    // The active norm's row is the current one.
    void selectActiveNorm();
    // Makes the row under the cursor the active norm.
    void chooseCurrentNorm();
    // Unlocks editing of the table after the administrator password.
    void unlockEditing();
    // Reads the table anew, so that a norm stored elsewhere shows at once.
    void refreshTable();

    QPlainTextEdit* m_chooseHint = nullptr;
    QSqlTableModel* m_normModel = nullptr;
    QTableView* m_normTable = nullptr;
    QPlainTextEdit* m_editHint = nullptr;
    QPushButton* m_unlockButton = nullptr;
};

} // namespace vexamat
