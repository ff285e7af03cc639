#pragma once

#include "ui/WindowId.h"

#include "ui/WindowBase.h"

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace vexamat {

class RadioGroup;

// Writes the registration's selected nutrients to a statistics file, new or added to one,
// per day or in detail. The nutrient selection window is shown beside it and hidden with it.
class StatisticsExportWindow : public WindowBase {
    Q_OBJECT
public:
    static constexpr WindowId kId = WindowId::StatisticsExport;

    StatisticsExportWindow(AppState& state, MainWindowUpdates& mainWindow, Dialogs& dialogs);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void writeStatisticsFile();

    QPlainTextEdit* m_explanation = nullptr;
    QLineEdit* m_identityEdit = nullptr;
    RadioGroup* m_modeChoice = nullptr; // a new file or added to one
    RadioGroup* m_kindChoice = nullptr; // per day or in detail
    QPushButton* m_writeButton = nullptr;
};

} // namespace vexamat
