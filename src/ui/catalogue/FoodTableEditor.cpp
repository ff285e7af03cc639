/*
 * Builds one window around a database table: two order buttons and an unlock button, a memo shown
 * after unlocking, and a grid. Rows flow from FoodTableModel through FoodTableSortModel into the
 * QTableView, and FoodGridDelegate edits cells and formats decimals. Loading waits for the first
 * show: ensureLoaded reads every row, sets the headings and sorts, and sortBy and refresh do
 * nothing until then. storeEdits runs before sorting, deleting, adding, hiding and destruction, so
 * a half-typed cell reaches the model before rows move or the window goes. Key presses on the grid
 * pass through eventFilter, which sends them to the locked message, deleteCurrent or addFood.
 */
#include "ui/catalogue/FoodTableEditor.h"

#include "core/AppState.h"
#include "core/catalogue/FoodTableRows.h"
#include "core/catalogue/OwnFoodCopy.h"
#include "core/norms/AdminPassword.h"
#include "ui/Dialogs.h"
#include "ui/catalogue/FoodGridDelegate.h"
#include "ui/catalogue/FoodTableModel.h"
#include "ui/catalogue/FoodTableSortModel.h"
#include "ui/norms/AdminPasswordPrompt.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlError>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace vexamat {

namespace {

// One leading grid column: position is the model's field index, label replaces the heading, and
// decimals goes to the delegate for that column.
struct Column {
    int position;
    const char* label;
    int decimals;
};

// The columns shown first, with short labels; the others follow in field order.
const QList<Column> kFoodColumns{
    {0, "Kod", 0},       {1, "Livsmedel", 0}, {2, "Portstorlek", 2}, {3, "Enhet", 0},
    {4, "Grupp", 0},     {6, "kgpris", 0},    {14, "kJ", 2},         {15, "kcal", 2},
    {18, "Prot g", 2},   {19, "Fett g", 2},   {20, "Kolh g", 2},     {16, "Vatten g", 2},
    {47, "Fibrer g", 2}, {27, "C vit mg", 2}, {35, "Järn mg", 2},
};
// Used instead of kFoodColumns when the setup's productColumns is set; its nutrient columns show
// fewer decimals.
const QList<Column> kProductColumns{
    {0, "Kod", 0},     {1, "Livsmedel", 0},    {2, "Vikt gram", 2}, {3, "Enhet", 0},
    {7, "Datum", 0},   {14, "kj", 0},          {15, "kcal", 0},     {18, "prot g", 1},
    {19, "fett g", 1}, {20, "kolhydrat g", 1},
};

} // namespace

FoodTableEditor::FoodTableEditor(AppState& state, MainWindowUpdates& mainWindow, Dialogs& dialogs,
                                 FoodTableEditorSetup setup)
    : WindowBase(state, mainWindow, dialogs), m_setup(std::move(setup)) {
    setObjectName(m_setup.objectName);
    setWindowTitle(m_setup.caption);
    resize(900, 560);

    auto* layout = new QVBoxLayout(this);
    m_buttonRow = new QHBoxLayout;
    layout->addLayout(m_buttonRow);

    SpeedButton1 = new QToolButton(this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setText(QStringLiteral("Nummerordning"));
    SpeedButton2 = new QToolButton(this);
    SpeedButton2->setObjectName(QStringLiteral("SpeedButton2"));
    SpeedButton2->setText(QStringLiteral("Alfabetisk ordning"));
    // The group is exclusive by default, so checking one order button unchecks the other.
    auto* order = new QButtonGroup(this);
    for (QToolButton* b : {SpeedButton1, SpeedButton2}) {
        b->setCheckable(true);
        order->addButton(b);
        m_buttonRow->addWidget(b);
    }
    // Checked to match m_sortColumn, which starts at 0, the code column.
    SpeedButton1->setChecked(true);
    connect(SpeedButton1, &QToolButton::clicked, this, &FoodTableEditor::SpeedButton1Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &FoodTableEditor::SpeedButton2Click);

    Button1 = new QPushButton(m_setup.unlockCaption, this);
    Button1->setObjectName(QStringLiteral("Button1"));
    m_buttonRow->addWidget(Button1);
    connect(Button1, &QPushButton::clicked, this, &FoodTableEditor::Button1Click);
    m_buttonRow->addStretch();

    // Stays hidden until Button1Click shows it after the password is accepted.
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setPlainText(m_setup.memoLines.join(QLatin1Char('\n')));
    Memo1->setMaximumHeight(90);
    Memo1->hide();
    layout->addWidget(Memo1);

    // The table name is set, but no rows are read until ensureLoaded runs. The model starts
    // locked, so its flags allow no editing.
    DBISAMTable1 = new FoodTableModel(this, m_state.database.db());
    DBISAMTable1->setObjectName(QStringLiteral("DBISAMTable1"));
    DBISAMTable1->setTable(m_setup.table);
    // The model reports a refused store here; submit has already reverted the change.
    connect(DBISAMTable1, &FoodTableModel::storeFailed, this, [this](const QString& message) {
        m_dialogs.message(this, message, Dialogs::Icon::Error);
    });
    m_sorted = new FoodTableSortModel(this);
    m_sorted->setSourceModel(DBISAMTable1);

    DBISAMDBGrid1 = new QTableView(this);
    DBISAMDBGrid1->setObjectName(QStringLiteral("DBISAMDBGrid1"));
    DBISAMDBGrid1->setModel(m_sorted);
    // One cell at a time; currentCode and currentName read columns 0 and 1 of the current cell's
    // row.
    DBISAMDBGrid1->setSelectionBehavior(QAbstractItemView::SelectItems);
    DBISAMDBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBISAMDBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBISAMDBGrid1->verticalHeader()->setDefaultSectionSize(22);
    // Lets eventFilter see key presses on the grid before the view handles them.
    DBISAMDBGrid1->installEventFilter(this);
    // The delegate gets the table's fields now; setUpColumns sets the decimals once the table is
    // loaded.
    m_delegate = new FoodGridDelegate(m_dialogs, this, TableSchema::fields(m_setup.table));
    DBISAMDBGrid1->setItemDelegate(m_delegate);
    layout->addWidget(DBISAMDBGrid1, 1);
    // The headings are set when the table is first shown: sizing 90 headings for each of
    // the four editors is a tenth of the program's start.
}

FoodTableEditor::~FoodTableEditor() {
    // The program ending with the window open keeps a changed row too; no message then.
    DBISAMTable1->blockSignals(true);
    DBISAMTable1->submit();
}

// Places the widget just above the grid, and so below Memo1. It assumes the layout is the
// QVBoxLayout built in the constructor.
void FoodTableEditor::insertAboveGrid(QWidget* widget) {
    auto* layout = static_cast<QVBoxLayout*>(this->layout());
    layout->insertWidget(layout->indexOf(DBISAMDBGrid1), widget);
}

// Two passes. First, every column takes its field name, except nutrient columns, where pos + 1
// indexes NutrientLabel: the field at position 17 uses NutrientLabel[18] when that label is not
// empty. Positions whose number would exceed 86 keep the field name. Second, the columns listed in
// kFoodColumns or kProductColumns get their short label and decimals and are moved to the front in
// list order.
void FoodTableEditor::setUpColumns() {
    const QList<FieldDef> fields = TableSchema::fields(m_setup.table);
    for (int pos = 0; pos < fields.size(); ++pos) {
        QString label = fields.at(pos).name;
        const int nutrientNo = pos + 1;
        if (pos >= TableSchema::kFirstNutrientPosition && nutrientNo <= 86 &&
            !m_state.names.NutrientLabel[nutrientNo].isEmpty())
            label = m_state.names.NutrientLabel[nutrientNo];
        DBISAMTable1->setHeaderData(pos, Qt::Horizontal, label);
    }
    const QList<Column>& first = m_setup.productColumns ? kProductColumns : kFoodColumns;
    QHeaderView* header = DBISAMDBGrid1->horizontalHeader();
    for (int i = 0; i < first.size(); ++i) {
        const Column& c = first.at(i);
        DBISAMTable1->setHeaderData(c.position, Qt::Horizontal, QString::fromUtf8(c.label));
        m_delegate->setDecimals(c.position, c.decimals);
        // visualIndex is looked up on each pass because earlier moves shift visual positions. With
        // kFoodColumns, field 14 ("kJ") lands at visual 6, after 0, 1, 2, 3, 4 and 6.
        header->moveSection(header->visualIndex(c.position), i);
    }
}

// Runs once. m_loaded is set first because sortBy returns early while it is false.
void FoodTableEditor::ensureLoaded() {
    if (m_loaded)
        return;
    m_loaded = true;
    // Every row is read, not just the first block, so the sort covers the whole table.
    DBISAMTable1->selectAll();
    setUpColumns();
    sortBy(m_sortColumn);
    DBISAMDBGrid1->horizontalHeader()->setDefaultSectionSize(72);
    // These widths use logical columns, which stay the code and name columns after setUpColumns
    // has moved the sections.
    DBISAMDBGrid1->setColumnWidth(0, m_setup.productColumns ? 170 : 80);
    DBISAMDBGrid1->setColumnWidth(1, 280);
}

// The column is remembered even before loading, so ensureLoaded sorts by it. Before loading,
// nothing else happens.
void FoodTableEditor::sortBy(int column) {
    m_sortColumn = column;
    if (!m_loaded)
        return;
    // A changed row is stored first, so it is not lost or misplaced when the rows reorder.
    storeEdits();
    m_sorted->sort(column, Qt::AscendingOrder);
    // After sorting, the current cell moves to the first row of the sort column.
    const QModelIndex first = m_sorted->index(0, column);
    DBISAMDBGrid1->setCurrentIndex(first);
    DBISAMDBGrid1->scrollToTop();
}

void FoodTableEditor::SpeedButton1Click() {
    // Setting the check here keeps the buttons right when this is called directly rather than by a
    // click.
    SpeedButton1->setChecked(true);
    sortBy(0);
}

void FoodTableEditor::SpeedButton2Click() {
    SpeedButton2->setChecked(true);
    sortBy(1);
}

// Re-reads and re-sorts without storing edits or moving the current cell. It does nothing before
// the first show.
void FoodTableEditor::refresh() {
    if (!m_loaded)
        return;
    DBISAMTable1->selectAll();
    m_sorted->sort(m_sortColumn, Qt::AscendingOrder);
}

// The delegate's editors are found by their object name among the viewport's children. A visible
// editor has its text committed to the model and is then closed.
bool FoodTableEditor::storeEdits() {
    // An open cell editor hands its text over first (closed ones linger until deleted).
    const auto editors =
        DBISAMDBGrid1->viewport()->findChildren<QLineEdit*>(QStringLiteral("cellEditor"));
    for (QLineEdit* editor : editors) {
        if (!editor->isHidden()) {
            Q_EMIT m_delegate->commitData(editor);
            Q_EMIT m_delegate->closeEditor(editor);
        }
    }
    // This returns true when no row is dirty. On a refusal, the model reverts the change, emits
    // storeFailed and returns false.
    return DBISAMTable1->submit();
}

bool FoodTableEditor::isLocked() const {
    return DBISAMTable1->isLocked();
}

void FoodTableEditor::Button1Click() {
    // Each editor's setup chooses between the configured administrator password and the fixed
    // default.
    const QString expected =
        m_setup.configuredPassword ? m_state.AdminPassword : AdminPassword::kDefault;
    if (!AdminPasswordPrompt::AskAdminPassword(m_dialogs, this, expected))
        return;
    // Unlocking the model lets its flags allow editing, and the edit triggers let the grid start
    // an editor.
    DBISAMTable1->setLocked(false);
    DBISAMDBGrid1->setEditTriggers(QAbstractItemView::DoubleClicked |
                                   QAbstractItemView::EditKeyPressed |
                                   QAbstractItemView::AnyKeyPressed);
    Memo1->show();
    DBISAMDBGrid1->setToolTip(QStringLiteral("Insert lägger till ett livsmedel."));
    unlocked();
}

QString FoodTableEditor::currentCode() const {
    const QModelIndex current = DBISAMDBGrid1->currentIndex();
    // Reads column 0 of the current row through the sort model, as the raw edit value. It returns
    // empty when no cell is current.
    return current.isValid() ? current.siblingAtColumn(0).data(Qt::EditRole).toString() : QString();
}

QString FoodTableEditor::currentName() const {
    const QModelIndex current = DBISAMDBGrid1->currentIndex();
    return current.isValid() ? current.siblingAtColumn(1).data(Qt::EditRole).toString() : QString();
}

void FoodTableEditor::DBISAMDBGrid1KeyPress() {
    m_dialogs.message(this, m_setup.lockedMessage);
}

// Asks before removing the row. Edits are stored first, and the proxy row is mapped to the model
// row before removeRow.
void FoodTableEditor::deleteCurrent() {
    const QModelIndex current = DBISAMDBGrid1->currentIndex();
    if (!current.isValid())
        return;
    const QString name = currentName();
    if (m_dialogs.question(this, QStringLiteral("Vill du ta bort %1 ur tabellen?").arg(name)) !=
        Dialogs::Answer::Yes)
        return;
    storeEdits();
    const int row = m_sorted->mapToSource(current).row();
    if (!DBISAMTable1->removeRow(row)) {
        m_dialogs.message(this,
                          QStringLiteral("%1 kunde inte tas bort: %2")
                              .arg(name, DBISAMTable1->lastError().text()),
                          Dialogs::Icon::Error);
    }
    // The visible row is read before refresh re-reads the table. It is then clamped: deleting row
    // 9 of 10 leaves 9 rows, so row 8 becomes current.
    const int visibleRow = current.row();
    refresh();
    const int rows = m_sorted->rowCount();
    if (rows > 0)
        DBISAMDBGrid1->setCurrentIndex(
            m_sorted->index(std::min(visibleRow, rows - 1), current.column()));
}

// For the own-foods table, OwnFoodCopy::nextCode proposes a code; an empty result shows its error
// and stops. Other tables propose nothing. Cancelling the input adds nothing.
void FoodTableEditor::addFood() {
    storeEdits();
    QString proposed;
    if (m_setup.table == TableSchema::Egna) {
        QString error;
        proposed = OwnFoodCopy::nextCode(m_state.database, &error);
        if (proposed.isEmpty()) {
            m_dialogs.message(this, error, Dialogs::Icon::Error);
            return;
        }
    }
    const std::optional<QString> code =
        m_dialogs.inputText(this, QStringLiteral("Nytt livsmedel"),
                            QStringLiteral("Kod för det nya livsmedlet:"), proposed);
    if (!code)
        return;
    QString error;
    // The empty row is written through FoodTableRows, not through the model, so refresh is needed
    // to show it.
    if (!FoodTableRows::addEmpty(m_state.database, m_setup.table, *code, &error)) {
        m_dialogs.message(this, error, Dialogs::Icon::Warning);
        return;
    }
    refresh();
    // The new food's name is typed next.
    for (int row = 0; row < m_sorted->rowCount(); ++row) {
        // The code is compared after trimming, because the typed text may carry spaces. The name
        // cell of that row becomes current.
        if (m_sorted->index(row, 0).data(Qt::EditRole).toString() == code->trimmed()) {
            DBISAMDBGrid1->setCurrentIndex(m_sorted->index(row, 1));
            DBISAMDBGrid1->scrollTo(DBISAMDBGrid1->currentIndex());
            break;
        }
    }
}

// Only key presses on the grid itself are filtered, not those in an open cell editor.
bool FoodTableEditor::eventFilter(QObject* watched, QEvent* event) {
    if (watched == DBISAMDBGrid1 && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool ctrlDelete =
            key->key() == Qt::Key_Delete && key->modifiers().testFlag(Qt::ControlModifier);
        // A key counts as typing when it yields text. Arrows and Insert yield none; Tab, Backtab
        // and Escape are excluded by name.
        const bool typing = !key->text().isEmpty() && key->key() != Qt::Key_Tab &&
                            key->key() != Qt::Key_Backtab && key->key() != Qt::Key_Escape;
        // While locked, typing and Ctrl+Delete show the locked message and are swallowed. Insert
        // and navigation keys pass on.
        if (isLocked() && (typing || ctrlDelete)) {
            DBISAMDBGrid1KeyPress();
            return true;
        }
        if (!isLocked() && ctrlDelete) {
            deleteCurrent();
            return true;
        }
        if (!isLocked() && key->key() == Qt::Key_Insert) {
            addFood();
            return true;
        }
    }
    return WindowBase::eventFilter(watched, event);
}

void FoodTableEditor::showEvent(QShowEvent* event) {
    // Loading happens before the base handling, so the first show already has rows.
    ensureLoaded();
    WindowBase::showEvent(event);
}

void FoodTableEditor::hideEvent(QHideEvent* event) {
    // Closing the window keeps an edited row that the user has not left yet.
    if (m_loaded)
        storeEdits();
    WindowBase::hideEvent(event);
}

} // namespace vexamat
