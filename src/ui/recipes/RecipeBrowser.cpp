#include "ui/recipes/RecipeBrowser.h"

#include "core/AppState.h"
#include "core/recipes/RecipeContents.h"
#include "core/recipes/RecipeIndex.h"
#include "ui/MainWindowUpdates.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>

namespace vexamat {

namespace {

const QString kMarkLine = QStringLiteral("Markera det recept du vill kolla.");

QPlainTextEdit* readOnlyText(QWidget* parent, const char* name) {
    auto* m = new QPlainTextEdit(parent);
    m->setObjectName(QString::fromLatin1(name));
    m->setReadOnly(true);
    return m;
}

const QString kHint = QStringLiteral(
    "Klicka på kolumnhuvudet för att sortera. Nya recept gör du under Arkiv/Recept.");

} // namespace

RecipeBrowser::RecipeBrowser(AppState& state, MainWindowUpdates& mainWindow, Dialogs& dialogs,
                             const Look& look)
    : WindowBase(state, mainWindow, dialogs), m_kind(look.kind) {
    setObjectName(QString::fromLatin1(look.objectName));
    setWindowTitle(look.caption);
    resize(760, 480);

    m_recipeTable = new QTableWidget(0, 3, this);
    m_recipeTable->setObjectName(QStringLiteral("recipeTable"));
    m_recipeTable->setHorizontalHeaderLabels(
        {QStringLiteral("Rubrik"), QStringLiteral("Grupp1"), QStringLiteral("Grupp2")});
    m_recipeTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_recipeTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_recipeTable->setSelectionMode(QAbstractItemView::SingleSelection);
    m_recipeTable->verticalHeader()->hide();
    for (int c = 0; c < 3; ++c)
        m_recipeTable->setColumnWidth(c, look.columnWidths[std::size_t(c)]);
    if (look.redTitles)
        m_recipeTable->horizontalHeader()->setStyleSheet(
            QStringLiteral("QHeaderView::section { background-color: red; }"));
    m_methodText = readOnlyText(this, "methodText");
    m_ingredientsText = readOnlyText(this, "ingredientsText");
    m_ingredientsText->setPlainText(kMarkLine);
    m_hintText = readOnlyText(this, "hintText");
    m_hintText->setPlainText(kHint);
    m_hintText->setMaximumHeight(50);
    m_copyToMealButton =
        new QPushButton(QStringLiteral("Kopiera markerat recept till aktuell måltid"), this);
    m_copyToMealButton->setObjectName(QStringLiteral("copyToMealButton"));

    auto* layout = new QGridLayout(this);
    layout->addWidget(m_recipeTable, 0, 0, 3, 1);
    layout->addWidget(m_ingredientsText, 0, 1);
    layout->addWidget(m_methodText, 1, 1);
    layout->addWidget(m_hintText, 2, 1);
    layout->addWidget(m_copyToMealButton, 3, 0, 1, 2);
    layout->setColumnStretch(0, 1);
    layout->setColumnStretch(1, 1);

    connect(m_recipeTable, &QTableWidget::cellClicked, this,
            [this](int row, int) { showRecipe(row); });
    connect(m_recipeTable->horizontalHeader(), &QHeaderView::sectionClicked, this,
            &RecipeBrowser::sortByColumn);
    connect(m_copyToMealButton, &QPushButton::clicked, this, &RecipeBrowser::copyToCurrentMeal);
}

void RecipeBrowser::showEvent(QShowEvent* event) {
    // The register may have changed since the window was last shown.
    fillTable();
    WindowBase::showEvent(event);
}

void RecipeBrowser::fillTable() {
    QString error;
    m_recipes = RecipeRegister(m_state.database, m_kind).recipes(m_order, &error);
    // Shown in the window itself: this runs while the window is being shown.
    m_hintText->setPlainText(error.isEmpty() ? kHint : error);
    m_recipeTable->setRowCount(int(m_recipes.size()));
    for (int r = 0; r < int(m_recipes.size()); ++r) {
        const Recipe& recipe = m_recipes[r];
        const QString cells[] = {recipe.rubrik, recipe.grupp1, recipe.grupp2};
        for (int c = 0; c < 3; ++c)
            m_recipeTable->setItem(r, c, new QTableWidgetItem(cells[c]));
    }
    if (!m_recipes.isEmpty())
        m_recipeTable->setCurrentCell(0, 0);
}

void RecipeBrowser::showRecipe(int row) {
    if (row < 0 || row >= m_recipes.size())
        return;
    const Recipe& recipe = m_recipes[row];
    m_methodText->setPlainText(recipe.beskrivning);
    m_ingredientsText->setPlainText(
        RecipeContents::ingredientLines(
            recipe.kodgram,
            {m_state.livtab100, m_state.fabrikant, m_state.egna, m_state.dabas, m_state.livtab2005})
            .join(QLatin1Char('\n')));
}

void RecipeBrowser::sortByColumn(int column) {
    const RecipeRegister::Order orders[] = {RecipeRegister::Order::Rubrik,
                                            RecipeRegister::Order::Grupp1,
                                            RecipeRegister::Order::Grupp2};
    if (column < 0 || column > 2)
        return;
    m_order = orders[column];
    fillTable();
}

void RecipeBrowser::copyToCurrentMeal() {
    const int row = m_recipeTable->currentRow();
    if (row < 0 || row >= m_recipes.size())
        return;
    const FoodSection& index = m_kind == RecipeRegister::Kind::Own
                                   ? m_state.catalogue.OwnRecipes
                                   : m_state.catalogue.GeneralRecipes;
    const QString code = RecipeIndex::codeOfTitle(index, m_recipes[row].rubrik);
    if (!code.isEmpty())
        m_mainWindow.fetchRecipe(code);
}

} // namespace vexamat
