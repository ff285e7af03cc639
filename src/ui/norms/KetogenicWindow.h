#pragma once

#include "core/norms/KetogenicPlan.h"
#include "ui/WindowBase.h"
#include "ui/WindowId.h"

#include <optional>

class QCloseEvent;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;

namespace vexamat {

class RadioGroup;

// Plans a ketogenic diet for a child and proposes a day norm from it; "Verkställ" makes it
// the active norm of kind "ketogennorm" and shares the day equally between the meals. The
// cells show the program-wide ketogenic inputs; what the user changes goes there at once.
class KetogenicWindow : public WindowBase {
    Q_OBJECT
public:
    static constexpr WindowId kId = WindowId::Ketogenic;

    KetogenicWindow(AppState& state, MainWindowUpdates& mainWindow, Dialogs& dialogs);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // The inputs and the day norm as the program-wide state holds them, with the plan.
    void showInputs();
    void showDayNorm();
    void showPlan();
    // The plan of the inputs, and its day norm proposed into them.
    void computePlan();
    void applyPlan();
    void inputEdited(QTableWidgetItem* item);
    void dayNormEdited(QTableWidgetItem* item);

    QLabel* m_inputsLabel = nullptr;
    QTableWidget* m_inputGrid = nullptr;
    RadioGroup* m_sexChoice = nullptr;
    QLabel* m_planLabel = nullptr;
    QTableWidget* m_planGrid = nullptr;
    QLabel* m_dayNormLabel = nullptr;
    QTableWidget* m_dayNormGrid = nullptr;
    QPushButton* m_applyButton = nullptr;
    QPlainTextEdit* m_helpText = nullptr;

    std::optional<KetogenicResult> m_result;
    bool m_filling = false; // the program writes cells: no edit to check
};

} // namespace vexamat
