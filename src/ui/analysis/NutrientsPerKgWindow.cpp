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

    m_weightLabel = new QLabel(QStringLiteral("Kroppsvikt i kg:"), this);
    m_weightLabel->setObjectName(QStringLiteral("weightLabel"));
    m_weightEdit = new QLineEdit(QStringLiteral("10"), this);
    m_weightEdit->setObjectName(QStringLiteral("weightEdit"));
    m_weightEdit->setMaximumWidth(80);
    connect(m_weightEdit, &QLineEdit::textChanged, this,
            &NutrientsPerKgWindow::recalculateForWeight);
    m_figureGrid =
        FigureGrid::create(this, QStringLiteral("figureGrid"), 100, {64, 216, 64, 64, 64}, 1);

    auto* weightRow = new QHBoxLayout;
    weightRow->addWidget(m_weightLabel);
    weightRow->addWidget(m_weightEdit);
    weightRow->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(weightRow);
    layout->addWidget(m_figureGrid);
    resize(FigureGrid::fittingWidth(m_figureGrid), 420);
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

void NutrientsPerKgWindow::recalculateForWeight() {
    m_mainWindow.Recalculate();
}

void NutrientsPerKgWindow::showFigures(const AppState& state) {
    if (const auto table = NutrientFigures::perKg(state, m_weightEdit->text()))
        FigureGrid::fill(m_figureGrid, *table);
}

} // namespace vexamat
