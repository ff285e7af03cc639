#pragma once

#include "ui/WindowId.h"

#include "core/reports/Report.h"
#include "core/reports/ReportOptions.h"
#include "ui/WindowBase.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace vexamat {

class RadioGroup;

// "Välj typ av utskrift": prints the registration (one meal, one day or all days, at four
// levels of detail) to the print preview or to a PDF, RTF, Excel or HTML file.
class ReportWindow : public WindowBase {
    Q_OBJECT
public:
    static constexpr WindowId kId = WindowId::Report;

    ReportWindow(AppState& state, MainWindowUpdates& mainWindow, Dialogs& dialogs);

private:
    // The choices of the window as report options, for the current day and meal.
    ReportOptions options() const;
    // The report the window's choices give, with its header, pies and information text.
    Report buildReport() const;

    void printReport();
    // The file type and the pies are offered only when printing to a file.
    void followToFileChoice();
    void preview(const Report& report);
    void writeFile(const Report& report);

    RadioGroup* m_scopeChoice = nullptr;
    RadioGroup* m_detailChoice = nullptr;
    QCheckBox* m_barChartBox = nullptr;
    QCheckBox* m_fatCompositionBox = nullptr;
    QCheckBox* m_compressedBox = nullptr;
    QCheckBox* m_noteBox = nullptr;
    QCheckBox* m_toFileBox = nullptr;
    RadioGroup* m_fileTypeChoice = nullptr;
    QCheckBox* m_pieChartBox = nullptr;
    QLineEdit* m_headingEdit = nullptr;
    QPushButton* m_printButton = nullptr;
};

} // namespace vexamat
