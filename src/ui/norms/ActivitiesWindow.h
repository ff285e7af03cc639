#pragma once

#include "core/norms/ActivityTable.h"
#include "core/norms/EnergyExpenditure.h"
#include "ui/ResultView.h"
#include "ui/WindowBase.h"
#include "ui/WindowId.h"

#include <optional>

class QChart;
class QChartView;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenuBar;
class QPlainTextEdit;
class QPushButton;
class QShowEvent;
class QTableWidget;
class QTableWidgetItem;

namespace vexamat {

class RadioGroup;

// The day's energy use from the basal metabolic rate and the activities done, made the
// active norm of kind "aktivnorm" at every change and drawn against the day's intake. The
// boxes and the grid show the program-wide activity inputs; what the user changes goes there
// at once.
class ActivitiesWindow : public WindowBase, public ResultView {
    Q_OBJECT
public:
    static constexpr WindowId kId = WindowId::Activities;

    ActivitiesWindow(AppState& state, MainWindowUpdates& mainWindow, Dialogs& dialogs);

    // Redraws the intake bar; returns at once while the window is hidden.
    void refresh(const AppState& state) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QTableWidget* makeGrid(const char* name, const QStringList& headings);
    void fillGroupFilter();
    void listGroup();
    // The inputs as the program-wide state holds them, with their figures once computed.
    void showInputs();
    // The rows, the energy figures and the unit's grid and labels.
    void showFigures();
    void addChosenActivity();
    void increaseMinutes();
    void decreaseMinutes();
    void removeCurrentRow();
    void removeRow(int row);
    void saveActivityList();
    void openActivityList();
    void openActivityTable();
    void numberBoxEdited(QLineEdit* box, QString& kept, const QString& message,
                         bool mustBePositive);
    void gridCellChanged(QTableWidgetItem* item);

    // Recomputes the expenditure, makes it the active norm and refreshes every view.
    void computeActivityNorm();
    void showActivityChart(const AppState& state);
    // The grid row's activity in the inputs (grid row 1 is the first).
    ActivityRow& inputRow(int row);
    int currentRow() const;
    bool kjMode() const;

    QMenuBar* m_menuBar = nullptr;
    QLineEdit* m_ageEdit = nullptr;
    QLineEdit* m_weightEdit = nullptr;
    RadioGroup* m_sexChoice = nullptr;
    RadioGroup* m_unitChoice = nullptr; // kcal or kJ
    QLabel* m_bmrLabel = nullptr;
    QLineEdit* m_bmrEdit = nullptr;
    QLabel* m_activityEnergyLabel = nullptr;
    QLineEdit* m_activityEnergyEdit = nullptr;
    QLineEdit* m_minutesLeftEdit = nullptr;
    QComboBox* m_groupFilter = nullptr;
    QListWidget* m_activityList = nullptr;
    QPushButton* m_addButton = nullptr;
    QTableWidget* m_kcalGrid = nullptr;
    QTableWidget* m_kjGrid = nullptr;
    QPushButton* m_increaseButton = nullptr;
    QPushButton* m_decreaseButton = nullptr;
    QPushButton* m_removeRowButton = nullptr;
    QChartView* m_energyChart = nullptr;
    QPlainTextEdit* m_helpText = nullptr;
    QChart* m_chart = nullptr;

    QList<Activity> m_listed;               // the activities of the list, in its order
    std::optional<ActivityResult> m_result; // of the inputs, once computed
    bool m_filling = false;                 // the program writes cells: no edit to check
};

} // namespace vexamat
