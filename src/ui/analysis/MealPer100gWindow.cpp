/*
 * Shows the current meal's nutrients per 100 g in a two-column grid, together with the meal's
 * weight and an editable corrected weight for when cooking changed it. Each edit of the corrected
 * weight asks the main window to recalculate. The figures come from NutrientFigures::per100g,
 * given the typed text, and are drawn through refresh while the window is visible or through
 * showEvent when it appears.
 */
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

// The note is kept as separate lines so the constructor can size the window by the widest one.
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

    StringGrid1 = FigureGrid::create(this, 100, {64, 216}, 0);
    Labelkg = new QLabel(QStringLiteral("Måltidens vikt i gram:"), this);
    Labelkg->setObjectName(QStringLiteral("Labelkg"));
    // The starting text is overwritten by figures.weightText on each draw. The field is read-only
    // because only the computed weight belongs there.
    EditGram = new QLineEdit(QStringLiteral("200"), this);
    EditGram->setObjectName(QStringLiteral("EditGram"));
    EditGram->setReadOnly(true);
    Label1 = new QLabel(QStringLiteral("Korrigerad vikt:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    EditKorrigeradVikt = new QLineEdit(this);
    EditKorrigeradVikt->setObjectName(QStringLiteral("EditKorrigeradVikt"));
    // Every keystroke triggers a recalculation, including the one that empties the field.
    connect(EditKorrigeradVikt, &QLineEdit::textChanged, this,
            &MealPer100gWindow::EditKorrigeradViktChange);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setPlainText(kNote.join(QLatin1Char('\n')));
    // Caps the note at about four text lines plus its frame and a small margin.
    Memo1->setMaximumHeight(Memo1->fontMetrics().lineSpacing() * 4 + 2 * Memo1->frameWidth() + 8);

    auto* weights = new QGridLayout;
    weights->addWidget(Labelkg, 0, 0);
    weights->addWidget(EditGram, 0, 1);
    weights->addWidget(Label1, 1, 0);
    weights->addWidget(EditKorrigeradVikt, 1, 1);
    weights->setColumnStretch(2, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(StringGrid1, 1);
    layout->addLayout(weights);
    layout->addWidget(Memo1);
    // The window width is the larger of the grid's fitting width and the widest note line plus 60;
    // for example, a grid needing 300 and a widest line of 280 give 340.
    int noteWidth = 0;
    for (const QString& line : kNote)
        noteWidth = std::max(noteWidth, Memo1->fontMetrics().horizontalAdvance(line));
    resize(std::max(FigureGrid::fittingWidth(StringGrid1), noteWidth + 60), 480);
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

// Asks the main window to recalculate instead of redrawing here.
void MealPer100gWindow::EditKorrigeradViktChange() {
    m_mainWindow.Recalculate();
}

void MealPer100gWindow::showFigures(const AppState& state) {
    const NutrientFigures::Per100g figures =
        NutrientFigures::per100g(state, EditKorrigeradVikt->text());
    EditGram->setText(figures.weightText);
    QList<QStringList> cells;
    // Labels and values are paired by index, so values must hold at least as many entries as
    // labels.
    for (int k = 0; k < figures.labels.size(); ++k)
        cells << QStringList{figures.labels.at(k), figures.values.at(k)};
    FigureGrid::fill(StringGrid1, cells);
}

} // namespace vexamat
