#pragma once

#include "ui/WindowId.h"

#include "ui/WindowBase.h"

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace vexamat {

class RadioGroup;

// Writes the food-needs file: how much of each food the registered menu holds, per meal,
// per day and over the period, as a purchase basis for other programs.
class FoodNeedsExportWindow : public WindowBase {
    Q_OBJECT
public:
    static constexpr WindowId kId = WindowId::FoodNeedsExport;

    FoodNeedsExportWindow(AppState& state, MainWindowUpdates& mainWindow, Dialogs& dialogs);

private:
    void writeFoodNeedsFile();

    QPlainTextEdit* m_explanation = nullptr;
    QLineEdit* m_tagEdit = nullptr;     // the text put first on every line, e.g. "Vecka 1"
    RadioGroup* m_modeChoice = nullptr; // a new file or added to one
    QPushButton* m_writeButton = nullptr;
};

} // namespace vexamat
