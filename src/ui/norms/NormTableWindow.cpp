/*
 * Lists the rows of the norm table "normer" in a read-only grid and turns the row picked by
 * double-click or Enter into the active norm. The constructor builds the model and view,
 * setupColumns hides the columns nobody reads, and FormCreate selects the active norm's row and
 * subscribes to normTableChanged, so a norm saved in another window shows at once. Choosing a row
 * reads its fields by position into a NormRow, hands it to NormActivation, then updates the shared
 * AppState, recalculates the main window and hides this one. Cell editing stays locked until
 * Button1Click accepts the administrator password.
 */
#include "ui/norms/NormTableWindow.h"

#include "core/AppState.h"
#include "core/catalogue/FoodTable.h"
#include "core/catalogue/TableRecord.h"
#include "core/catalogue/TableSchema.h"
#include "core/catalogue/VexamatDatabase.h"
#include "core/norms/NormActivation.h"
#include "core/norms/NormTable.h"
#include "ui/Dialogs.h"
#include "ui/MainWindowUpdates.h"
#include "ui/norms/AdminPasswordPrompt.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSqlError>
#include <QSqlRecord>
#include <QSqlTableModel>
#include <QTableView>
#include <QVBoxLayout>

namespace vexamat {

namespace {

// The table's positions: Nr, Norm, then kJ at 14, kcal 15, water 16, ash 17, protein 18,
// fat 19, carbohydrates 20 and the other nutrients from 21.
constexpr int kNamePosition = 1;
// Both the column filter and the row reader count nutrients from this position, reading
// kNutrientCount consecutive fields.
constexpr int kFirstNutrient = TableSchema::kFirstNutrientPosition;

} // namespace

NormTableWindow::NormTableWindow(AppState& state, MainWindowUpdates& mainWindow, Dialogs& dialogs)
    : WindowBase(state, mainWindow, dialogs) {
    setObjectName(QStringLiteral("NormTableWindow"));
    setWindowTitle(QStringLiteral("Dagsbehovet av energi och näringsämnen"));
    resize(900, 480);
    // With no primary screen the window keeps the position the system gives it.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    auto* layout = new QVBoxLayout(this);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setPlainText(
        QStringLiteral("Dubbelklicka på den norm du vill använda\n"
                       "Aktiv innebär sport eller annan fysisk aktivitet 4-5 gånger per vecka "
                       "omfattande minst 30 minuter (PAL=1,8).\n"
                       "Inaktiv innebär stillasittande arbete och begränsad fysisk aktivitet på "
                       "fritiden (PAL=1,6),"));
    Memo1->setMaximumHeight(70);
    layout->addWidget(Memo1);

    // Uses the application's own database connection. OnRowChange writes an edit when the cursor
    // leaves the row, which is what Memo2 tells the user. The sort on column 0 keeps the rows in
    // Nr order.
    DataSourceNorm = new QSqlTableModel(this, m_state.database.db());
    DataSourceNorm->setObjectName(QStringLiteral("DataSourceNorm"));
    DataSourceNorm->setTable(TableSchema::Normer);
    DataSourceNorm->setEditStrategy(QSqlTableModel::OnRowChange);
    DataSourceNorm->setSort(0, Qt::AscendingOrder);
    DataSourceNorm->select();

    DBISAMDBGridNorm = new QTableView(this);
    DBISAMDBGridNorm->setObjectName(QStringLiteral("DBISAMDBGridNorm"));
    DBISAMDBGridNorm->setModel(DataSourceNorm);
    // No edit triggers at first, so a double-click can only choose a norm; Button1Click adds key
    // triggers later.
    DBISAMDBGridNorm->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBISAMDBGridNorm->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBISAMDBGridNorm->setSelectionMode(QAbstractItemView::SingleSelection);
    DBISAMDBGridNorm->verticalHeader()->hide();
    setupColumns();
    connect(DBISAMDBGridNorm, &QTableView::doubleClicked, this,
            [this] { DBISAMDBGridNormDblClick(); });
    // Enter on a row chooses it too, for those who use the keyboard.
    DBISAMDBGridNorm->installEventFilter(this);
    layout->addWidget(DBISAMDBGridNorm, 1);

    Memo2 = new QPlainTextEdit(this);
    Memo2->setObjectName(QStringLiteral("Memo2"));
    Memo2->setReadOnly(true);
    Memo2->setPlainText(
        QStringLiteral("Ändringar sparas när man lämnar raden, så när du gjort ändringar eller "
                       "tillägg ska\ndu klicka på en annan rad, t.ex. raden ovan den där du "
                       "ändrat."));
    Memo2->setMaximumHeight(50);
    Memo2->hide();
    layout->addWidget(Memo2);
    Button1 = new QPushButton(QStringLiteral("Klicka här för att ändra i normtabellen."), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    connect(Button1, &QPushButton::clicked, this, &NormTableWindow::Button1Click);
    layout->addWidget(Button1, 0, Qt::AlignLeft);

    FormCreate();
}

// Return and Enter are consumed here (return true) so the view does not also act on them; every
// other event goes on to WindowBase.
bool NormTableWindow::eventFilter(QObject* watched, QEvent* event) {
    // While a cell is edited its editor has the keys, so this never cuts an edit short.
    if (watched == DBISAMDBGridNorm && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            DBISAMDBGridNormDblClick();
            return true;
        }
    }
    return WindowBase::eventFilter(watched, event);
}

void NormTableWindow::setupColumns() {
    const int columns = DataSourceNorm->columnCount();
    for (int c = 0; c < columns; ++c) {
        // Shows Nr, the name and every nutrient column except the two at offsets +2 and +3, which
        // are water and ash in the layout listed above.
        const bool shown =
            c == 0 || c == kNamePosition ||
            (c >= kFirstNutrient && c != kFirstNutrient + 2 && c != kFirstNutrient + 3);
        DBISAMDBGridNorm->setColumnHidden(c, !shown);
    }
    // Only these five columns get short titles; the other nutrient columns keep the field names
    // the model reads from the table.
    const QList<QPair<int, QString>> titles{{kFirstNutrient, QStringLiteral("kJ")},
                                            {kFirstNutrient + 1, QStringLiteral("kcal")},
                                            {kFirstNutrient + 4, QStringLiteral("Prot g")},
                                            {kFirstNutrient + 5, QStringLiteral("Fett g")},
                                            {kFirstNutrient + 6, QStringLiteral("Kolh g")}};
    for (const auto& [column, title] : titles)
        DataSourceNorm->setHeaderData(column, Qt::Horizontal, title);
    DBISAMDBGridNorm->setColumnWidth(kNamePosition, 260);
}

void NormTableWindow::FormCreate() {
    // The active norm's row is the current one.
    for (int r = 0; r < DataSourceNorm->rowCount(); ++r) {
        // Compares field 0 (Nr) with the active norm's number; if no row matches, nothing is
        // selected.
        if (DataSourceNorm->record(r).value(0).toInt() == m_state.norm.NormNumber) {
            DBISAMDBGridNorm->selectRow(r);
            break;
        }
    }
    // OwnEnergyNormWindow emits this signal after it stores a named norm, so the new row appears
    // here without reopening the window.
    connect(&m_state.events, &StateEvents::normTableChanged, this, &NormTableWindow::refreshTable);
}

void NormTableWindow::DBISAMDBGridNormDblClick() {
    const QModelIndex current = DBISAMDBGridNorm->currentIndex();
    // With no current row a double-click or Enter does nothing.
    if (!current.isValid())
        return;
    // Read the row as the table holds it, field by field position.
    const QSqlRecord record = DataSourceNorm->record(current.row());
    NormRow row;
    row.Nr = record.value(0).toInt();
    row.Norm = record.value(kNamePosition).toString();
    // The loop stops at the record's field count, so a table with fewer columns leaves the
    // remaining values as NormRow initializes them.
    for (int n = 0; n < kNutrientCount && kFirstNutrient + n < record.count(); ++n)
        row.values[n] = record.value(kFirstNutrient + n).toFloat(); // empty reads as 0

    ActiveNorm& norm = m_state.norm;
    NormActivation::takeRow(norm, row);
    // Each energy warning gets its own dialog, and the norm is still taken.
    for (const QString& warning : NormActivation::CheckNormEnergy(norm))
        m_dialogs.message(this, warning, Dialogs::Icon::Warning);
    // The label combines the norm's name with its kcal need, and becomes the window title as well.
    norm.NormLabel = NormActivation::BuildNormLabel(norm.NormName,
                                                    norm.ActiveNeed[nutrientSlot(nutrient::Kcal)]);
    m_dialogs.message(this, QStringLiteral("Vald ") + norm.NormLabel);
    setWindowTitle(norm.NormLabel);
    // The kind is tested before it is overwritten below: if the previous norm was ketogenic, its
    // meal split may still be in the settings.
    if (norm.NormKind == NormActivation::kKetogenicKind)
        m_dialogs.message(this, QStringLiteral("Om du räknat på ketogen kost bör du kolla "
                                               "måltidsfördelningen under Arkiv/Inställningar, de "
                                               "kan ha ändrats."));
    norm.NormKind = NormActivation::kChosenKind;
    // The shares are shown and the settings broadcast only when ComputeNormEnergyShares reports
    // success.
    if (NormActivation::ComputeNormEnergyShares(norm)) {
        m_state.showNormEnergyShares();
        Q_EMIT m_state.events.settingsChanged();
    }
    m_mainWindow.Recalculate();
    hide();
}

void NormTableWindow::Button1Click() {
    // The password is checked against m_state.AdminPassword; a wrong or cancelled entry leaves the
    // table locked.
    if (!AdminPasswordPrompt::AskAdminPassword(m_dialogs, this, m_state.AdminPassword))
        return;
    // A double-click still chooses the norm; typing or F2 edits the cell.
    DBISAMDBGridNorm->setEditTriggers(QAbstractItemView::EditKeyPressed |
                                      QAbstractItemView::AnyKeyPressed);
    Memo2->show();
    // Hiding the button makes the unlock last as long as the window lives.
    Button1->hide();
}

void NormTableWindow::refreshTable() {
    if (!DataSourceNorm->select())
        m_dialogs.message(this,
                          VexamatDatabase::readFailure(m_state.database.db(), TableSchema::Normer,
                                                       DataSourceNorm->lastError()),
                          Dialogs::Icon::Error);
}

} // namespace vexamat
