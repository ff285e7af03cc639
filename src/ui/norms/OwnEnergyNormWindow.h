#pragma once

#include "core/catalogue/Nutrients.h"
#include "ui/WindowBase.h"
#include "ui/WindowId.h"

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;

namespace vexamat {

class RadioGroup;

// The own energy norm: a day norm proposed from a stated energy intake and energy
// percentages, adjustable cell by cell; OK makes it the active norm of kind "egennorm" and
// "Spara denna norm" stores it in the norm table. The cells show the program-wide own-norm
// inputs; what the user changes goes there at once.
class OwnEnergyNormWindow : public WindowBase {
    Q_OBJECT
public:
    static constexpr WindowId kId = WindowId::OwnEnergyNorm;

    OwnEnergyNormWindow(AppState& state, MainWindowUpdates& mainWindow, Dialogs& dialogs);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void showNutrientLabels();
    // The inputs and the day norm as the program-wide state holds them.
    void showContents();
    void inputEdited(QTableWidgetItem* item);
    void normCellEdited(QTableWidgetItem* item);
    void keepInputs();
    // Proposes the day norm from the inputs into the norm grid's bottom row.
    void proposeNorm();
    void showSum();
    void activateAndClose();
    void saveAsNamedNorm();

    QTableWidget* m_inputGrid = nullptr;
    RadioGroup* m_sexChoice = nullptr;
    QLineEdit* m_sumCaption = nullptr;
    QLineEdit* m_sumEdit = nullptr;
    QTableWidget* m_normGrid = nullptr;
    QPlainTextEdit* m_helpText = nullptr;
    QPushButton* m_cancelButton = nullptr;
    QPushButton* m_okButton = nullptr;
    QPushButton* m_saveNormButton = nullptr;
    NutrientValues m_proposed{}; // the last proposal
    bool m_showing = false;      // the program fills the cells: nothing typed
};

} // namespace vexamat
