#pragma once

#include "ui/WindowBase.h"
#include "ui/WindowId.h"

class QButtonGroup;
class QGroupBox;
class QLabel;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;

namespace vexamat {

// Settings: whole-day mode, the meal shares and the ideal energy distribution, kept in
// vexamat.para. The cells show the program-wide settings texts; what is typed goes there.
class SettingsWindow : public WindowBase {
    Q_OBJECT
public:
    static constexpr WindowId kId = WindowId::Settings;

    SettingsWindow(AppState& state, MainWindowUpdates& mainWindow, Dialogs& dialogs);

private:
    // The settings as the program-wide state holds them.
    void showSettings();
    void cellEdited(QTableWidgetItem* item);
    void chooseWholeDayMode();
    // "Verkställ": the shares take effect and are kept in vexamat.para.
    void applyAndKeep();
    void editAdviceTexts();

    QGroupBox* m_wholeDayGroup = nullptr;
    QButtonGroup* m_wholeDayChoice = nullptr; // 0 "Ja" (meals), 1 "Nej" (the whole day)
    QLabel* m_mealSharesHint = nullptr;
    QTableWidget* m_mealSharesGrid = nullptr;
    QLabel* m_energySharesHint = nullptr;
    QTableWidget* m_energySharesGrid = nullptr;
    QLabel* m_followsNormHint = nullptr;
    QPushButton* m_applyButton = nullptr;
    QPushButton* m_adviceTextsButton = nullptr;
    bool m_showing = false; // the program fills the cells: nothing typed
};

} // namespace vexamat
