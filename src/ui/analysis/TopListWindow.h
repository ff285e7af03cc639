#pragma once

#include "ui/WindowId.h"

#include "ui/WindowBase.h"

class QButtonGroup;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace vexamat {

// The foods of a food table that are richest in the chosen nutrient. Core builds the list;
// this window only shows it and asks how many lines to write.
class TopListWindow : public WindowBase {
    Q_OBJECT
public:
    static constexpr WindowId kId = WindowId::TopList;

    TopListWindow(AppState& state, MainWindowUpdates& mainWindow, Dialogs& dialogs);

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The nutrient number of a line of the nutrient list: kJ, kcal, then protein onwards.
    static int nutrientOfItem(int item);
    void fillNutrients();
    // The richest foods of the chosen table in the chosen nutrient.
    void showTopList();
    // Asks how many lines and writes them to Näringstoppen.txt in the data folder.
    void writePrintout();

    QLabel* m_instruction = nullptr;
    QGroupBox* m_tableGroup = nullptr;
    QButtonGroup* m_tableChoice = nullptr; // the index of the table in the choices
    QLabel* m_nutrientHeading = nullptr;
    QLabel* m_listHeading = nullptr;
    QListWidget* m_nutrientList = nullptr;
    QListWidget* m_topList = nullptr;
    QPushButton* m_printButton = nullptr;

    int m_nutrient = 0; // the last chosen nutrient, for the printout
    QString m_heading;
    QStringList m_lines;
};

} // namespace vexamat
