#include "ui/analysis/MealPer100gWindow.h"

#include "core/AppState.h"
#include "core/analysis/NutrientFigures.h"
#include "ui/MainWindowUpdates.h"
#include "ui/analysis/FigureGrid.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace vexamat {

namespace {

const QStringList kNote{
    QStringLiteral("Här visas näringen för en måltid/recept per 100 gram."),
    QStringLiteral("Om vikten har ändrats vid tillagningen skriver du den"),
    QStringLiteral("nya vikten i \"Korrigerad vikt\"."),
};

} // namespace

MealPer100gWindow::MealPer100gWindow(AppState& state, MainWindowUpdates& mainWindow,
                                     Dialogs& dialogs)
    : WindowBase(state, mainWindow, dialogs) {
    setObjectName(QStringLiteral("MealPer100gWindow"));
    setWindowTitle(QStringLiteral("Måltidens näring per 100 gram"));
    setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowCloseButtonHint);

    m_figureGrid = FigureGrid::create(this, QStringLiteral("figureGrid"), 100, {64, 216}, 0);
    m_mealWeightLabel = new QLabel(QStringLiteral("Måltidens vikt i gram:"), this);
    m_mealWeightLabel->setObjectName(QStringLiteral("mealWeightLabel"));
    m_mealWeightEdit = new QLineEdit(QStringLiteral("200"), this);
    m_mealWeightEdit->setObjectName(QStringLiteral("mealWeightEdit"));
    m_mealWeightEdit->setReadOnly(true);
    m_correctedWeightLabel = new QLabel(QStringLiteral("Korrigerad vikt:"), this);
    m_correctedWeightLabel->setObjectName(QStringLiteral("correctedWeightLabel"));
    m_correctedWeightEdit = new QLineEdit(this);
    m_correctedWeightEdit->setObjectName(QStringLiteral("correctedWeightEdit"));
    connect(m_correctedWeightEdit, &QLineEdit::textChanged, this,
            &MealPer100gWindow::recalculateForCorrectedWeight);
    m_explanation = new QPlainTextEdit(this);
    m_explanation->setObjectName(QStringLiteral("explanation"));
    m_explanation->setReadOnly(true);
    m_explanation->setPlainText(kNote.join(QLatin1Char('\n')));
    m_explanation->setMaximumHeight(m_explanation->fontMetrics().lineSpacing() * 4 +
                                    2 * m_explanation->frameWidth() + 8);

    auto* weights = new QGridLayout;
    weights->addWidget(m_mealWeightLabel, 0, 0);
    weights->addWidget(m_mealWeightEdit, 0, 1);
    weights->addWidget(m_correctedWeightLabel, 1, 0);
    weights->addWidget(m_correctedWeightEdit, 1, 1);
    weights->setColumnStretch(2, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_figureGrid, 1);
    layout->addLayout(weights);
    layout->addWidget(m_explanation);
    int noteWidth = 0;
    for (const QString& line : kNote)
        noteWidth = std::max(noteWidth, m_explanation->fontMetrics().horizontalAdvance(line));
    resize(std::max(FigureGrid::fittingWidth(m_figureGrid), noteWidth + 60), 480);
}

void MealPer100gWindow::refresh(const AppState& state) {
    if (!isVisible())
        return;
    showFigures(state);
}

void MealPer100gWindow::showEvent(QShowEvent* event) {
    WindowBase::showEvent(event);
    showFigures(m_state);
}

void MealPer100gWindow::recalculateForCorrectedWeight() {
    m_mainWindow.Recalculate();
}

void MealPer100gWindow::showFigures(const AppState& state) {
    const NutrientFigures::Per100g figures =
        NutrientFigures::per100g(state, m_correctedWeightEdit->text());
    m_mealWeightEdit->setText(figures.weightText);
    QList<QStringList> cells;
    for (int k = 0; k < figures.labels.size(); ++k)
        cells << QStringList{figures.labels.at(k), figures.values.at(k)};
    FigureGrid::fill(m_figureGrid, cells);
}

} // namespace vexamat
