/*
 * Shows a legend of day colours and a radio group that picks which meal the days view shows. The
 * legend is a fixed grid with a heading row and rows for days 1 to 21, each coloured by its row
 * number. The grid is read-only and takes no focus or selection. The only state the window writes
 * is m_state.DayColourMeal, set from the checked radio button, after which the main window is
 * asked to recalculate.
 */
#include "ui/diabetes/DayColoursWindow.h"

#include "core/AppState.h"
#include "ui/MainWindowUpdates.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace vexamat {

namespace {

// Day colours by index: black, then the colours of the chart's series.
QColor dayColour(int index) {
    // Ten entries, indexes 0 to 9. The clamp keeps any out-of-range index on the first or last
    // entry.
    static const QColor colours[10] = {
        Qt::black,        QColor(0x0000FF), QColor(0xFF0000), QColor(0x008000), QColor(0xFF00FF),
        QColor(0x800080), QColor(0x00FF00), QColor(0x808080), QColor(0x00FFFF), Qt::black};
    return colours[std::clamp(index, 0, 9)];
}

} // namespace

int DayColoursWindow::colourIndex(int row) {
    // Rows above 9 step down by 9 until they land in 1 to 9. Row 12 gives 3, row 18 gives 9, and
    // row 21 gives 21 - 9 - 9 = 3. Row 0 and negative rows are returned unchanged.
    int index = row;
    while (index > 9)
        index -= 9;
    return index;
}

DayColoursWindow::DayColoursWindow(AppState& state, MainWindowUpdates& mainWindow, Dialogs& dialogs)
    : WindowBase(state, mainWindow, dialogs) {
    setObjectName(QStringLiteral("DayColoursWindow"));
    setWindowTitle(QStringLiteral("Dagarnas färger"));
    setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowCloseButtonHint);
    resize(240, 420);

    auto* layout = new QHBoxLayout(this);
    StringGrid1 = new QTableWidget(22, 1, this);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->horizontalHeader()->hide();
    StringGrid1->verticalHeader()->hide();
    StringGrid1->setShowGrid(false);
    StringGrid1->setFocusPolicy(Qt::NoFocus);
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid1->setSelectionMode(QAbstractItemView::NoSelection);
    StringGrid1->verticalHeader()->setDefaultSectionSize(17);
    StringGrid1->setFixedWidth(90);
    // Row 0 is the heading. Rows 1 to 21 carry their day number and a colour from colourIndex.
    for (int r = 0; r < 22; ++r) {
        auto* item = new QTableWidgetItem(r == 0 ? QStringLiteral("DAG-FÄRG")
                                                 : QStringLiteral("Dag %1").arg(r));
        item->setForeground(dayColour(colourIndex(r)));
        StringGrid1->setItem(r, 0, item);
    }
    StringGrid1->setCurrentCell(21, 0);
    layout->addWidget(StringGrid1);

    RadioGroup1 = new QGroupBox(QStringLiteral("Visa"), this);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    auto* items = new QVBoxLayout(RadioGroup1);
    RadioGroup1Items = new QButtonGroup(this);
    const QStringList captions{QStringLiteral("Hela dagen"), QStringLiteral("Frukost"),
                               QStringLiteral("Lunch"),      QStringLiteral("Middag"),
                               QStringLiteral("Mm1"),        QStringLiteral("Mm2"),
                               QStringLiteral("Mm3"),        QStringLiteral("Mm4"),
                               QStringLiteral("Mm5"),        QStringLiteral("Mm6")};
    for (int i = 0; i < captions.size(); ++i) {
        auto* b = new QRadioButton(captions[i], RadioGroup1);
        b->setObjectName(QStringLiteral("RadioGroup1Item%1").arg(i));
        // Button ids equal list positions: id 0 is the whole day and ids 1 to 9 are the meals in
        // caption order. RadioGroup1Click stores that id.
        RadioGroup1Items->addButton(b, i);
        items->addWidget(b);
    }
    items->addStretch();
    RadioGroup1Items->button(0)->setChecked(true);
    connect(RadioGroup1Items, &QButtonGroup::idClicked, this, [this] { RadioGroup1Click(); });
    layout->addWidget(RadioGroup1);
}

void DayColoursWindow::RadioGroup1Click() {
    // checkedId is -1 when no button is checked. The max turns that into 0, the whole-day choice,
    // so the stored meal is never negative.
    m_state.DayColourMeal = std::max(RadioGroup1Items->checkedId(), 0);
    m_mainWindow.Recalculate();
}

} // namespace vexamat
