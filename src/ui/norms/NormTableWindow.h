#pragma once

#include "ui/WindowId.h"

#include "ui/WindowBase.h"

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

    // Makes the row under the cursor the active norm.
    void DBISAMDBGridNormDblClick();
    // Unlocks editing of the table after the administrator password.
    void Button1Click();
    // Reads the table anew, so that a norm stored elsewhere shows at once.
    void refreshTable();

    QTableView* DBISAMDBGridNorm = nullptr;
    QSqlTableModel* DataSourceNorm = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QPushButton* Button1 = nullptr;
    QPlainTextEdit* Memo2 = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormCreate();
    void setupColumns();
};

} // namespace vexamat
