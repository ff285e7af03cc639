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
    static const QColor colours[10] = {
        Qt::black,        QColor(0x0000FF), QColor(0xFF0000), QColor(0x008000), QColor(0xFF00FF),
        QColor(0x800080), QColor(0x00FF00), QColor(0x808080), QColor(0x00FFFF), Qt::black};
    return colours[std::clamp(index, 0, 9)];
}

} // namespace

int DayColoursWindow::colourIndex(int row) {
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
    m_dayColourTable = new QTableWidget(22, 1, this);
    m_dayColourTable->setObjectName(QStringLiteral("dayColourTable"));
    m_dayColourTable->horizontalHeader()->hide();
    m_dayColourTable->verticalHeader()->hide();
    m_dayColourTable->setShowGrid(false);
    m_dayColourTable->setFocusPolicy(Qt::NoFocus);
    m_dayColourTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_dayColourTable->setSelectionMode(QAbstractItemView::NoSelection);
    m_dayColourTable->verticalHeader()->setDefaultSectionSize(17);
    m_dayColourTable->setFixedWidth(90);
    for (int r = 0; r < 22; ++r) {
        auto* item = new QTableWidgetItem(r == 0 ? QStringLiteral("DAG-FÄRG")
                                                 : QStringLiteral("Dag %1").arg(r));
        item->setForeground(dayColour(colourIndex(r)));
        m_dayColourTable->setItem(r, 0, item);
    }
    m_dayColourTable->setCurrentCell(21, 0);
    layout->addWidget(m_dayColourTable);

    m_mealGroup = new QGroupBox(QStringLiteral("Visa"), this);
    m_mealGroup->setObjectName(QStringLiteral("mealGroup"));
    auto* items = new QVBoxLayout(m_mealGroup);
    m_mealChoice = new QButtonGroup(this);
    const QStringList captions{QStringLiteral("Hela dagen"), QStringLiteral("Frukost"),
                               QStringLiteral("Lunch"),      QStringLiteral("Middag"),
                               QStringLiteral("Mm1"),        QStringLiteral("Mm2"),
                               QStringLiteral("Mm3"),        QStringLiteral("Mm4"),
                               QStringLiteral("Mm5"),        QStringLiteral("Mm6")};
    const QStringList names{QStringLiteral("wholeDayButton"), QStringLiteral("breakfastButton"),
                            QStringLiteral("lunchButton"),    QStringLiteral("dinnerButton"),
                            QStringLiteral("snack1Button"),   QStringLiteral("snack2Button"),
                            QStringLiteral("snack3Button"),   QStringLiteral("snack4Button"),
                            QStringLiteral("snack5Button"),   QStringLiteral("snack6Button")};
    for (int i = 0; i < captions.size(); ++i) {
        auto* b = new QRadioButton(captions[i], m_mealGroup);
        b->setObjectName(names[i]);
        m_mealChoice->addButton(b, i);
        items->addWidget(b);
    }
    items->addStretch();
    m_mealChoice->button(0)->setChecked(true);
    connect(m_mealChoice, &QButtonGroup::idClicked, this, &DayColoursWindow::showChosenMeal);
    layout->addWidget(m_mealGroup);
}

void DayColoursWindow::showChosenMeal() {
    m_state.DayColourMeal = std::max(m_mealChoice->checkedId(), 0);
    m_mainWindow.Recalculate();
}

} // namespace vexamat
