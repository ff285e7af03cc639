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
constexpr int kFirstNutrient = TableSchema::kFirstNutrientPosition;

} // namespace

NormTableWindow::NormTableWindow(AppState& state, MainWindowUpdates& mainWindow, Dialogs& dialogs)
    : WindowBase(state, mainWindow, dialogs) {
    setObjectName(QStringLiteral("NormTableWindow"));
    setWindowTitle(QStringLiteral("Dagsbehovet av energi och näringsämnen"));
    resize(900, 480);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    auto* layout = new QVBoxLayout(this);
    m_chooseHint = new QPlainTextEdit(this);
    m_chooseHint->setObjectName(QStringLiteral("chooseHint"));
    m_chooseHint->setReadOnly(true);
    m_chooseHint->setPlainText(
        QStringLiteral("Dubbelklicka på den norm du vill använda\n"
                       "Aktiv innebär sport eller annan fysisk aktivitet 4-5 gånger per vecka "
                       "omfattande minst 30 minuter (PAL=1,8).\n"
                       "Inaktiv innebär stillasittande arbete och begränsad fysisk aktivitet på "
                       "fritiden (PAL=1,6),"));
    m_chooseHint->setMaximumHeight(70);
    layout->addWidget(m_chooseHint);

    m_normModel = new QSqlTableModel(this, m_state.database.db());
    m_normModel->setObjectName(QStringLiteral("normModel"));
    m_normModel->setTable(TableSchema::Normer);
    m_normModel->setEditStrategy(QSqlTableModel::OnRowChange);
    m_normModel->setSort(0, Qt::AscendingOrder);
    m_normModel->select();

    m_normTable = new QTableView(this);
    m_normTable->setObjectName(QStringLiteral("normTable"));
    m_normTable->setModel(m_normModel);
    m_normTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_normTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_normTable->setSelectionMode(QAbstractItemView::SingleSelection);
    m_normTable->verticalHeader()->hide();
    setupColumns();
    connect(m_normTable, &QTableView::doubleClicked, this, [this] { chooseCurrentNorm(); });
    // Enter on a row chooses it too, for those who use the keyboard.
    m_normTable->installEventFilter(this);
    layout->addWidget(m_normTable, 1);

    m_editHint = new QPlainTextEdit(this);
    m_editHint->setObjectName(QStringLiteral("editHint"));
    m_editHint->setReadOnly(true);
    m_editHint->setPlainText(
        QStringLiteral("Ändringar sparas när man lämnar raden, så när du gjort ändringar eller "
                       "tillägg ska\ndu klicka på en annan rad, t.ex. raden ovan den där du "
                       "ändrat."));
    m_editHint->setMaximumHeight(50);
    m_editHint->hide();
    layout->addWidget(m_editHint);
    m_unlockButton =
        new QPushButton(QStringLiteral("Klicka här för att ändra i normtabellen."), this);
    m_unlockButton->setObjectName(QStringLiteral("unlockButton"));
    connect(m_unlockButton, &QPushButton::clicked, this, &NormTableWindow::unlockEditing);
    layout->addWidget(m_unlockButton, 0, Qt::AlignLeft);

    selectActiveNorm();
    connect(&m_state.events, &StateEvents::normTableChanged, this, &NormTableWindow::refreshTable);
}

bool NormTableWindow::eventFilter(QObject* watched, QEvent* event) {
    // While a cell is edited its editor has the keys, so this never cuts an edit short.
    if (watched == m_normTable && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            chooseCurrentNorm();
            return true;
        }
    }
    return WindowBase::eventFilter(watched, event);
}

void NormTableWindow::setupColumns() {
    const int columns = m_normModel->columnCount();
    for (int c = 0; c < columns; ++c) {
        const bool shown =
            c == 0 || c == kNamePosition ||
            (c >= kFirstNutrient && c != kFirstNutrient + 2 && c != kFirstNutrient + 3);
        m_normTable->setColumnHidden(c, !shown);
    }
    const QList<QPair<int, QString>> titles{{kFirstNutrient, QStringLiteral("kJ")},
                                            {kFirstNutrient + 1, QStringLiteral("kcal")},
                                            {kFirstNutrient + 4, QStringLiteral("Prot g")},
                                            {kFirstNutrient + 5, QStringLiteral("Fett g")},
                                            {kFirstNutrient + 6, QStringLiteral("Kolh g")}};
    for (const auto& [column, title] : titles)
        m_normModel->setHeaderData(column, Qt::Horizontal, title);
    m_normTable->setColumnWidth(kNamePosition, 260);
}

void NormTableWindow::selectActiveNorm() {
    for (int r = 0; r < m_normModel->rowCount(); ++r) {
        if (m_normModel->record(r).value(0).toInt() == m_state.norm.NormNumber) {
            m_normTable->selectRow(r);
            break;
        }
    }
}

void NormTableWindow::chooseCurrentNorm() {
    const QModelIndex current = m_normTable->currentIndex();
    if (!current.isValid())
        return;
    // Read the row as the table holds it, field by field position.
    const QSqlRecord record = m_normModel->record(current.row());
    NormRow row;
    row.Nr = record.value(0).toInt();
    row.Norm = record.value(kNamePosition).toString();
    for (int n = 0; n < kNutrientCount && kFirstNutrient + n < record.count(); ++n)
        row.values[n] = record.value(kFirstNutrient + n).toFloat(); // empty reads as 0

    ActiveNorm& norm = m_state.norm;
    NormActivation::takeRow(norm, row);
    for (const QString& warning : NormActivation::CheckNormEnergy(norm))
        m_dialogs.message(this, warning, Dialogs::Icon::Warning);
    norm.NormLabel = NormActivation::BuildNormLabel(norm.NormName,
                                                    norm.ActiveNeed[nutrientSlot(nutrient::Kcal)]);
    m_dialogs.message(this, QStringLiteral("Vald ") + norm.NormLabel);
    setWindowTitle(norm.NormLabel);
    if (norm.NormKind == NormActivation::kKetogenicKind)
        m_dialogs.message(this, QStringLiteral("Om du räknat på ketogen kost bör du kolla "
                                               "måltidsfördelningen under Arkiv/Inställningar, de "
                                               "kan ha ändrats."));
    norm.NormKind = NormActivation::kChosenKind;
    if (NormActivation::ComputeNormEnergyShares(norm)) {
        m_state.showNormEnergyShares();
        Q_EMIT m_state.events.settingsChanged();
    }
    m_mainWindow.Recalculate();
    hide();
}

void NormTableWindow::unlockEditing() {
    if (!AdminPasswordPrompt::ask(m_dialogs, this, m_state.AdminPassword))
        return;
    // A double-click still chooses the norm; typing or F2 edits the cell.
    m_normTable->setEditTriggers(QAbstractItemView::EditKeyPressed |
                                 QAbstractItemView::AnyKeyPressed);
    m_editHint->show();
    m_unlockButton->hide();
}

void NormTableWindow::refreshTable() {
    if (!m_normModel->select())
        m_dialogs.message(this,
                          VexamatDatabase::readFailure(m_state.database.db(), TableSchema::Normer,
                                                       m_normModel->lastError()),
                          Dialogs::Icon::Error);
}

} // namespace vexamat
