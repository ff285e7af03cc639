/*
 * Lists one recipe register in a read-only three-column table that allows a single selected row.
 * fillGrid reads the register in m_order into m_recipes, whose indices match the table rows; it
 * runs each time the window is shown and whenever a column title is clicked. Clicking a row shows
 * that recipe's method in Memo1 and its ingredient lines in Memo2, and Button1 turns the current
 * row's title into an index code and passes it to the main window's fetchRecipe. Memo3 shows
 * either the hint or the last read error.
 */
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

QPlainTextEdit* memo(QWidget* parent, const char* name) {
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

    // Starts with no rows; fillGrid sets the row count each time.
    DBISAMDBGridRecept = new QTableWidget(0, 3, this);
    DBISAMDBGridRecept->setObjectName(QStringLiteral("DBISAMDBGridRecept"));
    DBISAMDBGridRecept->setHorizontalHeaderLabels(
        {QStringLiteral("Rubrik"), QStringLiteral("Grupp1"), QStringLiteral("Grupp2")});
    DBISAMDBGridRecept->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBISAMDBGridRecept->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBISAMDBGridRecept->setSelectionMode(QAbstractItemView::SingleSelection);
    DBISAMDBGridRecept->verticalHeader()->hide();
    for (int c = 0; c < 3; ++c)
        DBISAMDBGridRecept->setColumnWidth(c, look.columnWidths[std::size_t(c)]);
    // Only the column titles are tinted, through the header's style sheet.
    if (look.redTitles)
        DBISAMDBGridRecept->horizontalHeader()->setStyleSheet(
            QStringLiteral("QHeaderView::section { background-color: red; }"));
    Memo1 = memo(this, "Memo1");
    Memo2 = memo(this, "Memo2");
    // Memo2 keeps this prompt until a row is clicked; fillGrid touches neither Memo1 nor Memo2, so
    // after re-sorting they still show the last clicked recipe.
    Memo2->setPlainText(kMarkLine);
    Memo3 = memo(this, "Memo3");
    Memo3->setPlainText(kHint);
    Memo3->setMaximumHeight(50);
    Button1 = new QPushButton(QStringLiteral("Kopiera markerat recept till aktuell måltid"), this);
    Button1->setObjectName(QStringLiteral("Button1"));

    auto* layout = new QGridLayout(this);
    layout->addWidget(DBISAMDBGridRecept, 0, 0, 3, 1);
    layout->addWidget(Memo2, 0, 1);
    layout->addWidget(Memo1, 1, 1);
    layout->addWidget(Memo3, 2, 1);
    layout->addWidget(Button1, 3, 0, 1, 2);
    layout->setColumnStretch(0, 1);
    layout->setColumnStretch(1, 1);

    // cellClicked comes only from mouse clicks, so the row that fillGrid makes current is marked
    // but its text is not shown.
    connect(DBISAMDBGridRecept, &QTableWidget::cellClicked, this,
            [this](int row, int) { DBISAMDBGridReceptCellClick(row); });
    connect(DBISAMDBGridRecept->horizontalHeader(), &QHeaderView::sectionClicked, this,
            &RecipeBrowser::DBISAMDBGridReceptMouseDown);
    connect(Button1, &QPushButton::clicked, this, &RecipeBrowser::Button1Click);
}

void RecipeBrowser::showEvent(QShowEvent* event) {
    // The register may have changed since the window was last shown.
    fillGrid();
    WindowBase::showEvent(event);
}

// Rebuilds every row from m_recipes; setRowCount also drops rows left over from a longer earlier
// list.
void RecipeBrowser::fillGrid() {
    QString error;
    m_recipes = RecipeRegister(m_state.database, m_kind).recipes(m_order, &error);
    // Shown in the window itself: this runs while the window is being shown.
    Memo3->setPlainText(error.isEmpty() ? kHint : error);
    DBISAMDBGridRecept->setRowCount(int(m_recipes.size()));
    for (int r = 0; r < int(m_recipes.size()); ++r) {
        const Recipe& recipe = m_recipes[r];
        const QString cells[] = {recipe.rubrik, recipe.grupp1, recipe.grupp2};
        for (int c = 0; c < 3; ++c)
            DBISAMDBGridRecept->setItem(r, c, new QTableWidgetItem(cells[c]));
    }
    // Making the first row current lets Button1 work without a click; an empty register leaves the
    // current row at -1, and Button1 then does nothing.
    if (!m_recipes.isEmpty())
        DBISAMDBGridRecept->setCurrentCell(0, 0);
}

// Rows outside m_recipes are ignored.
void RecipeBrowser::DBISAMDBGridReceptCellClick(int row) {
    if (row < 0 || row >= m_recipes.size())
        return;
    const Recipe& recipe = m_recipes[row];
    Memo1->setPlainText(recipe.beskrivning);
    Memo2->setPlainText(RecipeContents::ingredientLines(
                            recipe.kodgram, {m_state.livtab100, m_state.fabrikant, m_state.egna,
                                             m_state.dabas, m_state.livtab2005})
                            .join(QLatin1Char('\n')));
}

// Column 0, 1 or 2 selects sorting by Rubrik, Grupp1 or Grupp2; any other column is ignored.
void RecipeBrowser::DBISAMDBGridReceptMouseDown(int column) {
    const RecipeRegister::Order orders[] = {RecipeRegister::Order::Rubrik,
                                            RecipeRegister::Order::Grupp1,
                                            RecipeRegister::Order::Grupp2};
    if (column < 0 || column > 2)
        return;
    m_order = orders[column];
    fillGrid();
}

// Uses the current row, not the last clicked one; the code is looked up by title in the catalogue
// index of this window's kind, and an empty code does nothing without a message.
void RecipeBrowser::Button1Click() {
    const int row = DBISAMDBGridRecept->currentRow();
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
