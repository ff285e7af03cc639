#pragma once

#include "ui/WindowId.h"

#include "ui/WindowBase.h"

#include <array>

class QButtonGroup;
class QGroupBox;
class QPlainTextEdit;
class QPushButton;

namespace vexamat {

// The editor of the 32 advice texts kept in info.txt.
class AdviceTextsWindow : public WindowBase {
    Q_OBJECT
public:
    static constexpr WindowId kId = WindowId::AdviceTexts;

    AdviceTextsWindow(AppState& state, MainWindowUpdates& mainWindow, Dialogs& dialogs);

private:
    // The texts as info.txt holds them.
    void readTexts();
    // Only the text of the chosen item is shown.
    void showChosenText();
    void saveTexts();

    QGroupBox* m_textChoice = nullptr;
    QButtonGroup* m_textButtons = nullptr;         // one item a text
    std::array<QPlainTextEdit*, 32> m_textEdits{}; // text M1 of the file at 0
    QPushButton* m_saveButton = nullptr;
};

} // namespace vexamat
