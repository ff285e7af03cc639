/*
 * Shows the current day's current meal as an editable table with food, amount, unit, gram and
 * clock columns. Edits, keys, clicks, drops and button presses become calls on a
 * RegistrationSession built over the shared AppState. The panel keeps the state's CurrentRow and
 * CurrentCol in step with the table's current cell. Meal rows are numbered 1 to kLastRow while the
 * table has kLastRow rows, and tableRow and gridRow convert between the two. After a change it
 * asks the main window to recalculate, and RefreshMealGrid rewrites the cells from the
 * registration. A right click shows a floating list of units for the clicked row, and signals pass
 * search text, focus requests and dropped foods to the owner.
 */
#include "ui/registration/MealGridPanel.h"

#include "core/AppState.h"
#include "core/catalogue/DefaultUnitCopier.h"
#include "core/registration/FoodAdder.h"
#include "core/registration/FoodRowBuilder.h"
#include "core/registration/MealEditor.h"
#include "core/registration/MealGridText.h"
#include "core/registration/RegistrationSession.h"
#include "ui/Dialogs.h"
#include "ui/MainWindowUpdates.h"
#include "ui/app/EventHook.h"
#include "ui/registration/MealGridDelegate.h"

#include <QBoxLayout>
#include <QDropEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QListWidget>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>
#include <QTimer>

#include <utility>

namespace vexamat {

namespace {

// The text colours of the meal rows and of the meal buttons in the day view, in meal order.
const QColor kMealColours[9] = {
    QColor(QRgb(0x0000FF)), QColor(QRgb(0xFF0000)), QColor(QRgb(0x008000)),
    QColor(QRgb(0xFF00FF)), QColor(QRgb(0x800080)), QColor(QRgb(0x00FF00)),
    QColor(QRgb(0x808080)), QColor(QRgb(0x00FFFF)), QColor(QRgb(0x000000))};

// The widest texts each column must show whole: its heading and its largest value (a row
// holds at most 10 kg, so five digits of grams and of units).
const QStringList kColumnSamples[MealGridText::kColumns] = {
    {QStringLiteral("Livsmedel")},
    {QStringLiteral("Antal"), QStringLiteral("10000,0")},
    {QStringLiteral("Enhet"), QStringLiteral("Tablett"), QStringLiteral("portion")},
    {QStringLiteral("Gram"), QStringLiteral("10000")},
    {QStringLiteral("klockan"), QStringLiteral("00:00")},
};

// Sets the widget's object name and returns the same pointer, so a widget can be created, named
// and stored in one expression.
template <typename T> T* named(T* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

} // namespace

// The meal index wraps modulo 9, so meal 10 gets the same colour as meal 1 (kMealColours[1]).
QColor MealGridPanel::mealColour(int meal) {
    return kMealColours[meal % 9];
}

// An item is created for every cell up front, so RefreshMealGrid and applyRowColours can use
// item() without null checks.
MealGridPanel::MealGridPanel(AppState& state, Dialogs& dialogs, MainWindowUpdates& updates,
                             QWidget* parent)
    : QWidget(parent), m_state(state), m_dialogs(dialogs), m_updates(updates) {
    setObjectName(QStringLiteral("MealGridPanel"));
    m_mealGrid =
        named(new QTableWidget(Registration::kLastRow, MealGridText::kColumns, this), "mealGrid");
    m_mealGrid->setHorizontalHeaderLabels({QStringLiteral("Livsmedel"), QStringLiteral("Antal"),
                                           QStringLiteral("Enhet"), QStringLiteral("Gram"),
                                           QStringLiteral("klockan")});
    m_mealGrid->verticalHeader()->hide();
    m_mealGrid->horizontalHeader()->setHighlightSections(false);
    m_mealGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    // There is no horizontal scrolling; fitColumns instead sets a minimum width wide enough for
    // the fixed columns and a typical food name.
    m_mealGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (int r = 0; r < m_mealGrid->rowCount(); ++r) {
        for (int c = 0; c < MealGridText::kColumns; ++c)
            m_mealGrid->setItem(r, c, new QTableWidgetItem);
    }
    fitColumns();

    m_increaseButton = named(new QPushButton(QStringLiteral("Öka"), this), "increaseButton");
    m_decreaseButton = named(new QPushButton(QStringLiteral("Minska"), this), "decreaseButton");
    m_deleteRowButton =
        named(new QPushButton(QStringLiteral("Ta bort rad"), this), "deleteRowButton");
    m_instructionsButton =
        named(new QPushButton(QStringLiteral("Hur gör man?"), this), "instructionsButton");
    m_moveUnitButton =
        named(new QPushButton(QStringLiteral("Flytta enhet"), this), "moveUnitButton");
    // The move-unit button is created and connected but hidden.
    m_moveUnitButton->hide();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_mealGrid, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_increaseButton);
    buttons->addWidget(m_decreaseButton);
    buttons->addWidget(m_deleteRowButton);
    buttons->addWidget(m_moveUnitButton);
    buttons->addStretch();
    buttons->addWidget(m_instructionsButton);
    layout->addLayout(buttons);

    // The unit list and the hint float over the grid, outside the layout.
    m_unitList = named(new QListWidget(this), "unitList");
    m_unitList->setStyleSheet(QStringLiteral("background-color: #87CEEB;"));
    QFont fixed(QStringLiteral("Monospace"));
    fixed.setStyleHint(QFont::TypeWriter);
    m_unitList->setFont(fixed);
    m_unitList->hide();
    m_rightClickHint = named(new QPlainTextEdit(this), "rightClickHint");
    m_rightClickHint->setPlainText(QStringLiteral("Högerklick på livsmedlet visar olika enheter"));
    m_rightClickHint->setReadOnly(true);
    m_rightClickHint->hide();
    // The single-shot timer hides the hint three seconds after each start. AddFoodToMeal restarts
    // it whenever it shows the hint.
    m_rightClickTimer = named(new QTimer(this), "rightClickTimer");
    m_rightClickTimer->setInterval(3000);
    m_rightClickTimer->setSingleShot(true);
    connect(m_rightClickTimer, &QTimer::timeout, m_rightClickHint, &QWidget::hide);
    m_rightClickTimer->start();

    // The hooks are installed before any signal connections, and applyRowColours runs once on the
    // items created above.
    installGridHooks();
    applyRowColours();
    connect(m_unitList, &QListWidget::itemClicked, this, [this] { unitChosen(); });
    connect(m_increaseButton, &QPushButton::clicked, this, &MealGridPanel::increaseAmount);
    connect(m_decreaseButton, &QPushButton::clicked, this, &MealGridPanel::decreaseAmount);
    connect(m_deleteRowButton, &QPushButton::clicked, this, &MealGridPanel::deleteCurrentRow);
    connect(m_moveUnitButton, &QPushButton::clicked, this, &MealGridPanel::moveUnit);
    connect(m_instructionsButton, &QPushButton::clicked, this,
            &MealGridPanel::instructionsRequested);
}

// Columns 1 onward get a fixed width that fits both their heading and their widest sample, and
// column 0 stretches into the rest. For example, with a focus margin of 1 the cell margin is 2 *
// (1 + 4) = 10. A 40 px heading then needs 64 px and a 50 px sample needs 60 px, so the column is
// 64 px wide.
void MealGridPanel::fitColumns() {
    const QFontMetrics cells(m_mealGrid->font());
    const QFontMetrics headings(m_mealGrid->horizontalHeader()->font());
    // A cell's text has the item view's margins on both sides; a heading also the sort mark.
    const int cellMargin = 2 * (m_mealGrid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 4);
    const int headingMargin = 24;
    int fixedWidth = 0;
    for (int c = 1; c < MealGridText::kColumns; ++c) {
        int width = headings.horizontalAdvance(kColumnSamples[c].first()) + headingMargin;
        for (const QString& sample : kColumnSamples[c])
            width = std::max(width, cells.horizontalAdvance(sample) + cellMargin);
        m_mealGrid->setColumnWidth(c, width);
        m_mealGrid->horizontalHeader()->setSectionResizeMode(c, QHeaderView::Fixed);
        fixedWidth += width;
    }
    m_mealGrid->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_mealGrid->verticalHeader()->setDefaultSectionSize(cells.height() + 4);
    const int nameWidth = cells.horizontalAdvance(QStringLiteral("Mjölk standard 3% fett")) + 16;
    // The minimum width covers the fixed columns, a sample food name, the vertical scroll bar and
    // both frame sides, so the stretched food column never gets narrower than that name.
    m_mealGrid->setMinimumWidth(fixedWidth + nameWidth +
                                m_mealGrid->verticalScrollBar()->sizeHint().width() +
                                2 * m_mealGrid->frameWidth());
}

void MealGridPanel::installGridHooks() {
    // Every cell edits; the registration only changes on Enter or an arrow key.
    m_mealGrid->setEditTriggers(QAbstractItemView::DoubleClicked |
                                QAbstractItemView::EditKeyPressed |
                                QAbstractItemView::AnyKeyPressed);
    // The delegate reports keys pressed inside an open editor together with the editor's text,
    // marked fromEditor. Keys on the grid itself come through the hook below with the current
    // cell's shown text.
    m_mealGrid->setItemDelegate(new MealGridDelegate(
        m_mealGrid, [this](QKeyEvent* key, const QString& text) { keyPressed(key, text, true); }));
    // The table's current cell is copied into the state on every move.
    connect(m_mealGrid, &QTableWidget::currentCellChanged, this,
            [this](int row, int column) { selectCell(row, column); });
    EventHook::install(m_mealGrid, [this](QObject*, QEvent* e) {
        if (e->type() != QEvent::KeyPress)
            return false;
        const QTableWidgetItem* item = m_mealGrid->currentItem();
        // The hook returns keyPressed's answer, which says whether the key was handled.
        return keyPressed(static_cast<QKeyEvent*>(e), item ? item->text() : QString(), false);
    });
    m_mealGrid->viewport()->setAcceptDrops(true);
    EventHook::install(m_mealGrid->viewport(), [this](QObject*, QEvent* e) {
        switch (e->type()) {
        case QEvent::MouseButtonPress: {
            auto* mouse = static_cast<QMouseEvent*>(e);
            // A right press opens the unit list and is reported as handled; other buttons pass on.
            if (mouse->button() == Qt::RightButton) {
                mousePressed(mouse->position().toPoint());
                return true;
            }
            return false;
        }
        case QEvent::MouseButtonRelease:
            // After the press has moved the current cell, so that the views that follow the
            // current row show the row clicked, not the one before.
            if (static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton)
                cellClicked();
            return false;
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            // Only drags from a list or table view, or carrying item-model data, are accepted, and
            // always as a copy. Every drag event is reported as handled, whether it was accepted
            // or ignored.
            auto* drag = static_cast<QDragMoveEvent*>(e);
            const bool fromList = qobject_cast<QListView*>(drag->source()) ||
                                  qobject_cast<QTableWidget*>(drag->source()) ||
                                  drag->mimeData()->hasFormat(
                                      QStringLiteral("application/x-qabstractitemmodeldatalist"));
            if (fromList) {
                drag->setDropAction(Qt::CopyAction);
                drag->accept();
            } else {
                drag->ignore();
            }
            return true;
        }
        // Every drop is accepted as a copy; foodDroppedAt then ignores drops that land below the
        // last row.
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(e);
            drop->setDropAction(Qt::CopyAction);
            drop->accept();
            foodDroppedAt(drop->position().toPoint());
            return true;
        }
        default:
            return false;
        }
    });
}

// The argument is ignored; the grid is always read from m_state.
void MealGridPanel::refresh(const AppState&) {
    RefreshMealGrid();
}

// Signals are blocked while the texts change, and a cell is written only when its text differs, so
// unchanged cells are left alone.
void MealGridPanel::RefreshMealGrid() {
    const Registration::Meal& meal =
        std::as_const(m_state.registration).meal(m_state.CurrentDay, m_state.CurrentMeal);
    QSignalBlocker block(m_mealGrid);
    for (int r = 1; r <= Registration::kLastRow; ++r) {
        const MealGridText::Row cells = MealGridText::row(meal[r]);
        for (int c = 0; c < MealGridText::kColumns; ++c) {
            QTableWidgetItem* item = m_mealGrid->item(tableRow(r), c);
            if (item->text() != cells[c])
                item->setText(cells[c]);
        }
    }
}

// In ViewMode 0 each table row takes the colour of its index modulo 9; in any other mode every row
// is black.
void MealGridPanel::applyRowColours() {
    for (int tr = 0; tr < m_mealGrid->rowCount(); ++tr) {
        const QColor colour = m_state.ViewMode == 0 ? kMealColours[tr % 9] : QColor(Qt::black);
        for (int c = 0; c < m_mealGrid->columnCount(); ++c)
            m_mealGrid->item(tr, c)->setForeground(colour);
    }
}

// The table passes -1 when it has no current cell, and the state then keeps its last row and
// column.
void MealGridPanel::selectCell(int tableRowIndex, int column) {
    if (tableRowIndex < 0 || column < 0)
        return;
    m_state.CurrentRow = gridRow(tableRowIndex);
    m_state.CurrentCol = column;
}

void MealGridPanel::cellClicked() {
    m_unitList->hide();
    m_updates.Recalculate();
}

bool MealGridPanel::commitCell(const QString& text, bool typed) {
    // Passing over a cell commits nothing: the cells show rounded amounts, and an empty time
    // would clear the times of every row below. A typed time is committed even when it reads
    // as before, so that it is carried down again.
    const QTableWidgetItem* shown =
        m_mealGrid->item(tableRow(m_state.CurrentRow), m_state.CurrentCol);
    // For example, a typed 12:00 over a shown 12:00 in the clock column is committed, while the
    // same text left unchanged in the gram column is not.
    const bool sameText = shown && shown->text() == text;
    if (sameText && !(typed && m_state.CurrentCol == MealEditor::Klockan))
        return false;
    const RegistrationSession::CellResult result =
        RegistrationSession(m_state).setCell(m_state.CurrentRow, m_state.CurrentCol, text);
    // Only Changed returns true. ReadOnly and Refused warn and restore the grid, and any other
    // status returns false quietly.
    switch (result.status) {
    case RegistrationSession::CellResult::Status::ReadOnly:
    case RegistrationSession::CellResult::Status::Refused:
        m_dialogs.message(this, result.message, Dialogs::Icon::Warning);
        RefreshMealGrid(); // the refused text gives way to the value that stays
        return false;
    case RegistrationSession::CellResult::Status::Changed:
        return true;
    default:
        return false;
    }
}

// Returns whether the key was handled. Search keys are checked first, so they never reach the
// Enter, Escape or arrow handling.
bool MealGridPanel::keyPressed(QKeyEvent* key, const QString& text, bool fromEditor) {
    if (MealGridDelegate::isSearchKey(key)) {
        // Typing a food name into the grid searches for it.
        Q_EMIT searchTyped(key->text());
        return true;
    }
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter on a cell that is not being edited commits it only when it is editable.
        if (fromEditor || m_state.CurrentCol != MealEditor::Livsmedel)
            commitCell(text, fromEditor);
        m_updates.Recalculate();
        // After Enter, the cursor goes to the clock cell of the current row, and focus is then
        // requested for the search field.
        m_mealGrid->setCurrentCell(tableRow(m_state.CurrentRow), MealEditor::Klockan);
        Q_EMIT searchFocusWanted();
        return true;
    case Qt::Key_Escape:
        Q_EMIT searchFocusWanted();
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down: {
        // Moving commits only what was typed; it never complains about the column.
        if (!fromEditor)
            return false; // the grid moves its selection itself
        commitCell(text, true);
        m_updates.Recalculate();
        const int step = key->key() == Qt::Key_Up ? -1 : 1;
        // The target stays within the table, so Up on table row 0 stays on row 0 and Down on the
        // last row stays there.
        const int target =
            qBound(0, tableRow(m_state.CurrentRow) + step, m_mealGrid->rowCount() - 1);
        m_mealGrid->setCurrentCell(target, m_state.CurrentCol);
        m_mealGrid->setFocus();
        return true;
    }
    default:
        return false;
    }
}

// Fills the unit list for the clicked row and places it under the click point. The list's width is
// its widest line plus the frame and padding, capped at the panel width. For example, a widest
// line of 150 px with a 1 px frame gives 164 px. x is clamped so the list stays inside the panel.
void MealGridPanel::mousePressed(const QPoint& viewportPos) {
    m_unitList->clear();
    const int tr = m_mealGrid->rowAt(viewportPos.y());
    // A click below the last row only hides the list, which was already emptied above.
    if (tr < 0) {
        m_unitList->hide();
        return;
    }
    // qMax keeps column 0 when the table has no current column (-1).
    m_mealGrid->setCurrentCell(tr, qMax(0, m_mealGrid->currentColumn()));
    const MealRow& row = std::as_const(m_state.registration)
                             .row(m_state.CurrentDay, m_state.CurrentMeal, gridRow(tr));
    m_unitList->addItems(MealEditor::unitLines(row));
    const QPoint at = m_mealGrid->viewport()->mapTo(this, viewportPos);
    const QFontMetrics metrics(m_unitList->font());
    int width = 0;
    for (int i = 0; i < m_unitList->count(); ++i)
        width = std::max(width, metrics.horizontalAdvance(m_unitList->item(i)->text()));
    width = std::min(width + 2 * m_unitList->frameWidth() + 12, this->width());
    const int height =
        m_unitList->count() * m_unitList->sizeHintForRow(0) + 2 * m_unitList->frameWidth() + 4;
    const int x = std::clamp(at.x(), 0, std::max(0, this->width() - width));
    m_unitList->setGeometry(x, at.y() + 36, width, height);
    m_unitList->show();
    m_unitList->raise();
}

// Row 0 of the list is never applied. Clicking it, or having no selected row (-1), only hides the
// list.
void MealGridPanel::unitChosen() {
    const int i = m_unitList->currentRow();
    const QString line = i >= 1 ? m_unitList->item(i)->text() : QString();
    m_unitList->hide();
    if (i < 1)
        return;
    // The waste line is only information.
    if (!RegistrationSession(m_state).applyUnitLine(m_state.CurrentRow, line))
        return;
    m_updates.Recalculate();
    m_mealGrid->setCurrentCell(tableRow(m_state.CurrentRow), MealEditor::Antal);
    m_mealGrid->setFocus();
}

void MealGridPanel::increaseAmount() {
    if (RegistrationSession(m_state).increase(m_state.CurrentRow))
        m_updates.Recalculate();
    Q_EMIT searchFocusWanted();
}

// WouldEmpty deletes the row only after a Yes, and NoRow changes nothing. Focus returns to the
// search field in every case.
void MealGridPanel::decreaseAmount() {
    switch (RegistrationSession(m_state).decrease(m_state.CurrentRow)) {
    case RegistrationSession::Decrease::Done:
        m_updates.Recalculate();
        break;
    case RegistrationSession::Decrease::WouldEmpty:
        if (m_dialogs.question(this, QStringLiteral("Vill du ta bort denna rad?")) ==
            Dialogs::Answer::Yes)
            DeleteRow(m_state.CurrentRow);
        break;
    case RegistrationSession::Decrease::NoRow:
        break;
    }
    Q_EMIT searchFocusWanted();
}

void MealGridPanel::deleteCurrentRow() {
    DeleteRow(m_state.CurrentRow);
}

// The recalculation runs only when the session reports that a row was deleted.
void MealGridPanel::DeleteRow(int row) {
    if (RegistrationSession(m_state).deleteRow(row))
        m_updates.Recalculate();
    Q_EMIT searchFocusWanted();
}

void MealGridPanel::foodDroppedAt(const QPoint& viewportPos) {
    const int tr = m_mealGrid->rowAt(viewportPos.y());
    if (tr >= 0)
        Q_EMIT foodDropped(gridRow(tr));
}

// A negative count from copy marks failure; any other count only shows a done message.
void MealGridPanel::moveUnit() {
    QString error;
    if (DefaultUnitCopier::copy(m_state.database, &error) < 0) {
        m_dialogs.message(this, error, Dialogs::Icon::Error);
        return;
    }
    m_dialogs.message(this, QStringLiteral("Klart"));
}

// The messages are shown before the status is checked. NoCode and MealFull then return without a
// recalculation, and other statuses apart from Added still recalculate.
FoodAdder::Result MealGridPanel::AddFoodToMeal(const QString& name, const QString& companion,
                                               int row, bool insert, bool forDietSurvey) {
    const FoodAdder::Result result =
        RegistrationSession(m_state).addFood(name, companion, row, insert, forDietSurvey);
    if (result.showHint) {
        // The hint sits in the right half of the panel, at most 240 px wide, just below the grid's
        // top edge.
        m_rightClickHint->setGeometry(width() / 2, m_mealGrid->y() + 30, std::min(width() / 2, 240),
                                      48);
        m_rightClickHint->show();
        m_rightClickHint->raise();
        m_rightClickTimer->start();
    }
    for (const QString& message : result.messages)
        m_dialogs.message(this, message);
    if (result.status == FoodAdder::Status::NoCode || result.status == FoodAdder::Status::MealFull)
        return result;
    if (result.status != FoodAdder::Status::Added) {
        m_updates.Recalculate(); // the pick lists did change
        return result;
    }
    // On Added, the cursor moves to the gram cell of the new row, then the tablet hint is shown if
    // the result asks for it.
    m_mealGrid->setCurrentCell(tableRow(result.row), MealEditor::Gram);
    m_updates.Recalculate();
    m_mealGrid->setFocus();
    if (result.tabletHint)
        m_dialogs.message(this, FoodRowBuilder::kTabletHint);
    return result;
}

// Returns true when the text was handled: either added, or refused because the meal is full after
// telling the user. Any other status returns false with nothing shown.
bool MealGridPanel::addByCode(const QString& text) {
    const FoodAdder::Result added = RegistrationSession(m_state).addByCode(text);
    if (added.status == FoodAdder::Status::MealFull) {
        m_dialogs.message(this, added.messages.join(QLatin1Char('\n')));
        return true;
    }
    if (added.status != FoodAdder::Status::Added)
        return false;
    m_mealGrid->setCurrentCell(tableRow(added.row), MealEditor::Gram);
    m_updates.Recalculate();
    m_mealGrid->setFocus();
    return true;
}

void MealGridPanel::addClockRow(const QString& text) {
    // A negative row from addClockRow means the meal had no free row.
    if (RegistrationSession(m_state).addClockRow(text) < 0) {
        m_dialogs.message(this, FoodAdder::kMealFullMessage);
        return;
    }
    m_updates.Recalculate();
}

// The meal is stored by value in the state, and MealCopied lets pasteMeal tell a stored meal from
// none.
void MealGridPanel::copyMeal() {
    m_state.CopiedMeal =
        std::as_const(m_state.registration).meal(m_state.CurrentDay, m_state.CurrentMeal);
    m_state.MealCopied = true;
    m_dialogs.message(
        this, QStringLiteral("Måltiden är nu lagrad och kan klistras in i en annan måltid."));
}

void MealGridPanel::pasteMeal() {
    if (!m_state.MealCopied) {
        m_dialogs.message(this, QStringLiteral("Ingen måltid finns att kopiera"));
        return;
    }
    // The paste always recalculates, even when some foods did not fit; dropped is the number of
    // foods left out.
    const Registration::PasteResult result =
        RegistrationSession(m_state).pasteMeal(m_state.CopiedMeal);
    m_updates.Recalculate();
    if (result.dropped > 0)
        m_dialogs.message(
            this,
            QStringLiteral("Måltiden är full: %1 livsmedel fick inte plats och klistrades inte in.")
                .arg(result.dropped));
}

void MealGridPanel::undo() {
    if (RegistrationSession(m_state).undo()) {
        m_updates.Recalculate();
        // After an undo or redo the cursor follows the state's CurrentRow, keeping the table's
        // column, or column 0 when there is none.
        m_mealGrid->setCurrentCell(tableRow(m_state.CurrentRow),
                                   std::max(0, m_mealGrid->currentColumn()));
    }
}

void MealGridPanel::redo() {
    if (RegistrationSession(m_state).redo()) {
        m_updates.Recalculate();
        m_mealGrid->setCurrentCell(tableRow(m_state.CurrentRow),
                                   std::max(0, m_mealGrid->currentColumn()));
    }
}

void MealGridPanel::selectTimeColumn() {
    // The state's column is set even when the table has no current row to move.
    m_state.CurrentCol = MealEditor::Klockan;
    if (m_mealGrid->currentRow() >= 0)
        m_mealGrid->setCurrentCell(m_mealGrid->currentRow(), MealEditor::Klockan);
}

} // namespace vexamat
