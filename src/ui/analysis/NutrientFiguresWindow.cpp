/*
 * A tool window, kept above the main window, that shows the table NutrientFigures::figures builds
 * from the app state in one FigureGrid. The grid is filled only while the window is visible:
 * refresh does nothing for a hidden window, and showEvent fills it from the shared state when the
 * window appears.
 */
#include "ui/analysis/NutrientFiguresWindow.h"

#include "core/AppState.h"
#include "core/analysis/NutrientFigures.h"
#include "ui/analysis/FigureGrid.h"

#include <QTableWidget>
#include <QVBoxLayout>

namespace vexamat {

NutrientFiguresWindow::NutrientFiguresWindow(AppState& state, MainWindowUpdates& mainWindow,
                                             Dialogs& dialogs)
    : WindowBase(state, mainWindow, dialogs) {
    setObjectName(QStringLiteral("NutrientFiguresWindow"));
    setWindowTitle(QStringLiteral("Klicka på en rad i måltiden för att se radens näring."));
    setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowCloseButtonHint);
    // The column widths given here also set the window's starting width, through fittingWidth
    // below.
    StringGrid1 = FigureGrid::create(this, 100, {70, 214, 70, 70, 70, 70}, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(StringGrid1);
    resize(FigureGrid::fittingWidth(StringGrid1), 420);
}

void NutrientFiguresWindow::refresh(const AppState& state) {
    if (!isVisible())
        return;
    showFigures(state);
}

void NutrientFiguresWindow::showEvent(QShowEvent* event) {
    WindowBase::showEvent(event);
    showFigures(m_state);
}

void NutrientFiguresWindow::showFigures(const AppState& state) {
    FigureGrid::fill(StringGrid1, NutrientFigures::figures(state));
}

} // namespace vexamat
