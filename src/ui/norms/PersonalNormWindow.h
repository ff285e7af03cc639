#pragma once

#include "ui/WindowBase.h"
#include "ui/WindowId.h"

class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vexamat {

class RadioGroup;

// The personal norm: the energy need from the person's data and activity, the BMI on its
// coloured scale, and OK that makes the estimate the active norm of kind "personnorm". The
// controls show the program-wide person inputs; what the user changes goes there at once.
class PersonalNormWindow : public WindowBase {
    Q_OBJECT
public:
    static constexpr WindowId kId = WindowId::PersonalNorm;

    PersonalNormWindow(AppState& state, MainWindowUpdates& mainWindow, Dialogs& dialogs);

    // The BMI button's left edge on the designed scale (277..574).
    int bmiLeft() const { return m_bmiLeft; }

private:
    QWidget* buildBmiScale();
    // The inputs as the program-wide state holds them, with the need and the BMI.
    void showInputs();
    // The controls into the program-wide inputs.
    void keepInputs();
    // Computes the need and the BMI and shows them; with activate set, makes the norm active.
    void computePersonNeed(bool activate);
    void showBmi();
    void activateNorm();
    void showSickGroups();
    void chooseHealth();
    void chooseActivity();
    void specialBmrTyped();
    void activateAndClose();

    RadioGroup* m_sexChoice = nullptr;
    QLineEdit* m_ageEdit = nullptr;
    QLineEdit* m_weightEdit = nullptr;
    QLineEdit* m_heightEdit = nullptr;
    RadioGroup* m_workActivityChoice = nullptr;
    RadioGroup* m_leisureActivityChoice = nullptr;
    QLabel* m_healthyBmrLabel = nullptr;
    QLineEdit* m_healthyBmrEdit = nullptr;
    RadioGroup* m_healthChoice = nullptr; // "Frisk" or "Sjuk"
    RadioGroup* m_illBmrChoice = nullptr;
    QLineEdit* m_specialBmrEdit = nullptr;
    QLineEdit* m_energyNeedEdit = nullptr;
    QPushButton* m_bmiButton = nullptr;
    QLineEdit* m_normalWeightBand = nullptr;
    QLineEdit* m_overweightBand = nullptr;
    QLineEdit* m_obesityBand = nullptr;
    QPushButton* m_okButton = nullptr;
    QPushButton* m_cancelButton = nullptr;
    QHBoxLayout* m_bmiRow = nullptr;
    int m_bmiLeft = 277;
    bool m_showing = false; // the program fills the controls: nothing typed
};

} // namespace vexamat
