/*
 * Shows the current day's readings of one kind in a 20-row grid and writes each edited cell back
 * through a registration session. loadDay copies the store into the grid with m_loading raised, so
 * the cells it sets are not taken for edits. An edit is checked, stored together with the other
 * cell of its row, and the grid is reloaded to show what the store kept; a change the session
 * reports triggers the main window's recalculation.
 */
#include "ui/diabetes/ReadingWindow.h"

#include "core/AppState.h"
#include "core/diabetes/ReadingTime.h"
#include "ui/Dialogs.h"
#include "ui/MainWindowUpdates.h"
#include "ui/norms/NumberBox.h"

#include <QHeaderView>
#include <QRegularExpression>
#include <QTableWidget>
#include <QVBoxLayout>

namespace vexamat {

namespace {

// Accepts an optional sign and digits with an optional dot or comma decimal part, or a separator
// followed by digits, with spaces around: "5,6", " 7 " and ".5" pass, "5a" fails.
bool isNumber(const QString& text) {
    static const QRegularExpression number(
        QStringLiteral(R"(^\s*[-+]?(\d+([.,]\d*)?|[.,]\d+)\s*$)"));
    return number.match(text).hasMatch();
}

} // namespace

ReadingWindow::ReadingWindow(AppState& state, MainWindowUpdates& mainWindow, Dialogs& dialogs,
                             RegistrationSession::ReadingKind kind, const QString& valueTitle)
    : WindowBase(state, mainWindow, dialogs), m_kind(kind) {
    setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowCloseButtonHint);

    StringGrid1 = new QTableWidget(kReadingRows, 2, this);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->setHorizontalHeaderLabels({QStringLiteral("Klockan"), valueTitle});
    StringGrid1->verticalHeader()->hide();
    StringGrid1->setColumnWidth(0, 70);
    StringGrid1->setColumnWidth(1, 100);
    // Every cell gets an item up front, so loadDay and the edit handler can call item(r, c)
    // without a null check.
    for (int r = 0; r < kReadingRows; ++r) {
        for (int c = 0; c < 2; ++c)
            StringGrid1->setItem(r, c, new QTableWidgetItem);
    }
    connect(StringGrid1, &QTableWidget::itemChanged, this, &ReadingWindow::StringGrid1SetEditText);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(StringGrid1);
    resize(200, 420);
}

void ReadingWindow::refresh(const AppState&) {
    if (!isVisible())
        return;
    loadDay();
}

void ReadingWindow::showEvent(QShowEvent* event) {
    WindowBase::showEvent(event);
    loadDay();
}

void ReadingWindow::loadDay() {
    if (!ReadingStore::isValidDay(m_state.CurrentDay))
        return;
    // The kind given at construction picks the store; any kind other than glucose reads the
    // insulin store.
    const ReadingStore& store = m_kind == RegistrationSession::ReadingKind::Glucose
                                    ? m_state.GlucoseStore
                                    : m_state.InsulinStore;
    m_loading = true;
    // Grid rows 0..19 hold readings 1..20; a cell is set only when its text differs, so unchanged
    // cells raise no itemChanged.
    for (int r = 0; r < kReadingRows; ++r) {
        const Reading& reading = store.reading(m_state.CurrentDay, r + 1);
        if (StringGrid1->item(r, 0)->text() != reading.time)
            StringGrid1->item(r, 0)->setText(reading.time);
        if (StringGrid1->item(r, 1)->text() != reading.value)
            StringGrid1->item(r, 1)->setText(reading.value);
    }
    m_loading = false;
}

void ReadingWindow::StringGrid1SetEditText(QTableWidgetItem* item) {
    if (m_loading)
        return;
    const int row = item->row();
    const QString text = item->text();
    // A time that is not one would be drawn at midnight, and a value that is no number as 0:
    // both are refused and the cell gets back what the store holds.
    QString refusal;
    // An empty or blank cell is never refused, so a reading can be cleared.
    if (item->column() == 0 && !text.trimmed().isEmpty() && !IsReadingTime(text))
        refusal = NotAReadingTime(text);
    else if (item->column() == 1 && !text.trimmed().isEmpty() && !isNumber(text))
        refusal = NumberBox::notANumber(text);
    if (!refusal.isEmpty()) {
        loadDay();
        m_dialogs.message(this, refusal, Dialogs::Icon::Warning);
        return;
    }
    RegistrationSession session(m_state);
    // Both cells of the row go to the session together, whichever one was edited.
    const bool changed = session.setReading(m_kind, row + 1, StringGrid1->item(row, 0)->text(),
                                            StringGrid1->item(row, 1)->text());
    // The store keeps 8 characters; the grid shows what is kept.
    loadDay();
    if (changed)
        m_mainWindow.Recalculate();
}

} // namespace vexamat
