#pragma once

#include "ui/WindowId.h"

#include "ui/WindowBase.h"

class QButtonGroup;
class QGroupBox;
class QTableWidget;

namespace vexamat {

// The legend of the days view: each day's colour, and which meal of each day the view shows.
class DayColoursWindow : public WindowBase {
    Q_OBJECT
public:
    static constexpr WindowId kId = WindowId::DayColours;

    DayColoursWindow(AppState& state, MainWindowUpdates& mainWindow, Dialogs& dialogs);

    // Colour index of a grid row: rows 1..9 use 1..9, later rows repeat them; row 0 is 0.
    static int colourIndex(int row);

    void RadioGroup1Click();

    QTableWidget* StringGrid1 = nullptr;
    QGroupBox* RadioGroup1 = nullptr;
    QButtonGroup* RadioGroup1Items = nullptr;
};

} // namespace vexamat
