#pragma once

#include "core/norms/NormRow.h"
#include "ui/WindowBase.h"
#include "ui/WindowId.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QSqlTableModel;
class QTableView;
class QTableWidget;
class QTableWidgetItem;

namespace vexamat {

class RadioGroup;

// Norms per kg body weight: a chosen per-kg norm times the weight, the standard norm of the
// age group where it says nothing, activated as the norm of kind "kgkroppsviktnorm". The
// cells show the program-wide per-kg inputs; what the user changes goes there at once.
class PerKgNormWindow : public WindowBase {
    Q_OBJECT
public:
    static constexpr WindowId kId = WindowId::PerKgNorm;

    PerKgNormWindow(AppState& state, MainWindowUpdates& mainWindow, Dialogs& dialogs);

private:
    void setupColumns();
    // The inputs and the day norm as the program-wide state holds them.
    void showInputs();
    void showDayNorm();
    void computeEnergyPerKg();
    void chooseKgNorm();
    void computeDayNorm();
    void activateDayNorm();
    void unlockEditing();
    // A weight must be above 0; an age may be 0.
    void inputEdited(QTableWidgetItem* item, QString& kept, const QString& message,
                     bool zeroAllowed);
    void dayNormEdited(QTableWidgetItem* item);
    NormRow currentPerKg() const;

    QLabel* m_dayNormLabel = nullptr;
    QTableWidget* m_dayNormGrid = nullptr;
    QTableWidget* m_weightGrid = nullptr;
    QTableWidget* m_ageGrid = nullptr;
    RadioGroup* m_sexChoice = nullptr;
    QPushButton* m_activateButton = nullptr;
    QSqlTableModel* m_perKgModel = nullptr;
    QTableView* m_perKgTable = nullptr;
    QPlainTextEdit* m_chooseHint = nullptr;
    QPlainTextEdit* m_editHint = nullptr;
    QPlainTextEdit* m_standardNormNote = nullptr;
    QPlainTextEdit* m_underDevelopmentNote = nullptr;
    QPushButton* m_unlockButton = nullptr;
    bool m_filling = false; // the program writes cells: no edit to check
};

} // namespace vexamat
