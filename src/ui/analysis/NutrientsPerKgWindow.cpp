/*
 * A tool window that shows NutrientFigures::perKg for the body weight typed into its edit box, in
 * one FigureGrid table. Typing asks the main window to recalculate; the grid itself is filled only
 * while the window is visible and again whenever it is shown. When perKg gives no table, the grid
 * keeps the figures it had.
 */
#include "ui/analysis/NutrientsPerKgWindow.h"

#include "core/AppState.h"
#include "core/analysis/NutrientFigures.h"
#include "ui/MainWindowUpdates.h"
#include "ui/analysis/FigureGrid.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QVBoxLayout>

namespace vexamat {

NutrientsPerKgWindow::NutrientsPerKgWindow(AppState& state, MainWindowUpdates& mainWindow,
                                           Dialogs& dialogs)
    : WindowBase(state, mainWindow, dialogs) {
    setObjectName(QStringLiteral("NutrientsPerKgWindow"));
    setWindowTitle(QStringLiteral("Näring per kg kroppsvikt"));
    setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowCloseButtonHint);

    Labelkg = new QLabel(QStringLiteral("Kroppsvikt i kg:"), this);
    Labelkg->setObjectName(QStringLiteral("Labelkg"));
    // Starts at 10 kg; the text goes to perKg exactly as typed.
    Editkg = new QLineEdit(QStringLiteral("10"), this);
    Editkg->setObjectName(QStringLiteral("Editkg"));
    Editkg->setMaximumWidth(80);
    connect(Editkg, &QLineEdit::textChanged, this, &NutrientsPerKgWindow::EditkgChange);
    StringGrid1 = FigureGrid::create(this, 100, {64, 216, 64, 64, 64}, 1);

    auto* weightRow = new QHBoxLayout;
    weightRow->addWidget(Labelkg);
    weightRow->addWidget(Editkg);
    weightRow->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(weightRow);
    layout->addWidget(StringGrid1);
    resize(FigureGrid::fittingWidth(StringGrid1), 420);
}

void NutrientsPerKgWindow::refresh(const AppState& state) {
    if (!isVisible())
        return;
    showFigures(state);
}

void NutrientsPerKgWindow::showEvent(QShowEvent* event) {
    WindowBase::showEvent(event);
    showFigures(m_state);
}

void NutrientsPerKgWindow::EditkgChange() {
    // The edit does not redraw the grid itself; redrawing is left to the main window's
    // recalculation.
    m_mainWindow.Recalculate();
}

void NutrientsPerKgWindow::showFigures(const AppState& state) {
    // An empty result leaves the grid as it was, for instance while the field holds text that
    // yields no table.
    if (const auto table = NutrientFigures::perKg(state, Editkg->text()))
        FigureGrid::fill(StringGrid1, *table);
}

} // namespace vexamat
