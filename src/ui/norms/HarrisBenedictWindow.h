#pragma once

#include "ui/WindowBase.h"
#include "ui/WindowId.h"

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;

namespace vexamat {

class RadioGroup;

// The Harris–Benedict estimate of the energy need; OK makes it the active norm of kind
// "harrisnorm" with the nutrients of the standard norm of the age group. The cells show the
// program-wide Harris–Benedict inputs; what the user changes goes there at once.
class HarrisBenedictWindow : public WindowBase {
    Q_OBJECT
public:
    static constexpr WindowId kId = WindowId::HarrisBenedict;

    HarrisBenedictWindow(AppState& state, MainWindowUpdates& mainWindow, Dialogs& dialogs);

private:
    // The inputs as the program-wide state holds them, with their estimate.
    void showInputs();
    void keepInputs();
    void inputEdited(QTableWidgetItem* item);
    void showEstimate();
    void activateAndClose();

    QTableWidget* m_inputGrid = nullptr;
    RadioGroup* m_sexChoice = nullptr;
    RadioGroup* m_unitChoice = nullptr; // kJ or kcal
    QLineEdit* m_needCaption = nullptr;
    QLineEdit* m_needEdit = nullptr;
    QPlainTextEdit* m_formulaText = nullptr;
    QPushButton* m_cancelButton = nullptr;
    QPushButton* m_okButton = nullptr;
    bool m_showing = false; // the program fills the cells: nothing typed
};

} // namespace vexamat
