/*
 * Shows the activity table held by the app state in a three-column grid under a heading row. The
 * grid is read-only until the password prompt accepts; after that it can be edited and saved. Each
 * edit passes the whole grid, through activities(), back to the state with setActivityRows, so
 * other windows see the table as edited. "Spara" writes the same list to the data file. m_filling
 * keeps the program's own writes in the item handler from being checked again.
 */
#include "ui/norms/ActivityTableWindow.h"

#include "core/AppState.h"
#include "core/norms/AdminPassword.h"
#include "core/text/NumberText.h"
#include "ui/Dialogs.h"
#include "ui/norms/AdminPasswordPrompt.h"

#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace vexamat {

namespace {

// Column order of both the heading row and the Activity fields that activities() reads back.
constexpr int kNameColumn = 0;
constexpr int kFactorColumn = 1;
constexpr int kGroupColumn = 2;

// Cells never filled have no item, so a null item reads as empty text.
QString cellText(const QTableWidget* grid, int row, int column) {
    const QTableWidgetItem* item = grid->item(row, column);
    return item ? item->text() : QString();
}

} // namespace

ActivityTableWindow::ActivityTableWindow(AppState& state, MainWindowUpdates& mainWindow,
                                         Dialogs& dialogs)
    : WindowBase(state, mainWindow, dialogs) {
    setObjectName(QStringLiteral("ActivityTableWindow"));
    setWindowTitle(QStringLiteral("Aktiviteter med BMR-faktor."));
    resize(520, 600);

    auto* layout = new QVBoxLayout(this);
    Label1 = new QLabel(QStringLiteral("Aktiviteter med BMR-faktor."), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    layout->addWidget(Label1);

    // Row 0 holds the headings, so the grid has one row per activity plus one. Rows past the
    // loaded ones stay empty for new entries.
    StringGrid1 = new QTableWidget(ActivityTable::kMaxActivities + 1, 3, this);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->horizontalHeader()->hide();
    StringGrid1->verticalHeader()->hide();
    StringGrid1->setShowGrid(false);
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid1->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    StringGrid1->setColumnWidth(kNameColumn, 260);
    layout->addWidget(StringGrid1, 1);

    Memo1 = new QPlainTextEdit(
        QStringLiteral("Gör ev ändringar och tillägg och klicka sedan på Spara."), this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setMaximumHeight(40);
    Memo1->hide();
    layout->addWidget(Memo1);

    Button1 = new QPushButton(QStringLiteral("Spara"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->hide();
    connect(Button1, &QPushButton::clicked, this, &ActivityTableWindow::Button1Click);
    layout->addWidget(Button1, 0, Qt::AlignLeft);

    Button2 =
        new QPushButton(QStringLiteral("Klicka här för att ändra i aktivitetstabellen"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    connect(Button2, &QPushButton::clicked, this, &ActivityTableWindow::Button2Click);
    layout->addWidget(Button2, 0, Qt::AlignLeft);

    // The table is filled before itemChanged is connected, so loading the rows sends nothing to
    // the state.
    FormCreate();
    // A factor typed by hand must be a number; the last good one comes back otherwise.
    connect(StringGrid1, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        // Row 0 is the heading row and is never passed on.
        if (m_filling || item->row() == 0)
            return;
        if (item->column() != kFactorColumn) {
            m_state.setActivityRows(activities());
            return;
        }
        // Restoring the text and setData both emit itemChanged again, and m_filling makes those
        // calls return at once. Example: a factor loaded as 1.2 is overwritten with abc;
        // parsePlain calls it Invalid, the warning shows and the cell reads 1.2 again.
        m_filling = true;
        if (NumberText::parsePlain(item->text()).kind == NumberText::Kind::Invalid) {
            m_dialogs.message(this, QStringLiteral("Skriv BMR-faktorn som ett tal."),
                              Dialogs::Icon::Warning);
            item->setText(item->data(Qt::UserRole).toString());
        } else {
            item->setData(Qt::UserRole, item->text());
        }
        m_filling = false;
        // The activities window lists the table as edited, before it is saved.
        m_state.setActivityRows(activities());
    });
}

void ActivityTableWindow::FormCreate() {
    const QStringList headings{QStringLiteral("Aktivitet"), QStringLiteral("Bmr"),
                               QStringLiteral("Grupp")};
    for (int c = 0; c < headings.size(); ++c)
        StringGrid1->setItem(0, c, new QTableWidgetItem(headings[c]));
    // A failed read leaves only the heading row and shows the error. Warnings are shown, but the
    // rows still load.
    const ActivityTable::ReadResult& read = m_state.activityTable();
    if (!read.ok) {
        m_dialogs.message(this, read.error, Dialogs::Icon::Error);
        return;
    }
    if (!read.warnings.isEmpty())
        m_dialogs.message(this, read.warnings.join(QLatin1Char('\n')), Dialogs::Icon::Warning);
    for (int i = 0; i < read.rows.size(); ++i) {
        const Activity& a = read.rows[i];
        StringGrid1->setItem(i + 1, kNameColumn, new QTableWidgetItem(a.name));
        // UserRole keeps the last accepted factor, which is the value the edit handler restores.
        auto* factor = new QTableWidgetItem(a.factor);
        factor->setData(Qt::UserRole, a.factor);
        StringGrid1->setItem(i + 1, kFactorColumn, factor);
        StringGrid1->setItem(i + 1, kGroupColumn, new QTableWidgetItem(a.group));
    }
}

QList<Activity> ActivityTableWindow::activities() const {
    QList<Activity> rows;
    // Starts at 1 to skip the headings. A row is kept when any of its three cells has text, so a
    // name without a factor is kept too.
    for (int r = 1; r < StringGrid1->rowCount(); ++r) {
        Activity a{cellText(StringGrid1, r, kGroupColumn), cellText(StringGrid1, r, kNameColumn),
                   cellText(StringGrid1, r, kFactorColumn)};
        if (!a.name.isEmpty() || !a.factor.isEmpty() || !a.group.isEmpty())
            rows << a;
    }
    return rows;
}

void ActivityTableWindow::Button2Click() {
    // Nothing changes unless the prompt returns true.
    if (!AdminPasswordPrompt::AskAdminPassword(m_dialogs, this, AdminPassword::kDefault))
        return;
    StringGrid1->setShowGrid(true);
    StringGrid1->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    // Nothing in this window turns edit mode off again, and the edit button stays hidden.
    StringGrid1->setEditTriggers(QAbstractItemView::AllEditTriggers);
    StringGrid1->setTabKeyNavigation(true);
    Memo1->show();
    Button1->show();
    Button2->hide();
}

void ActivityTableWindow::Button1Click() {
    QString error;
    // Writes the grid as it stands now. On failure the message names the path and the writer's
    // error, and no success message follows.
    if (!ActivityTable::write(m_state.dataPath(ActivityTable::kFileName), activities(), &error)) {
        m_dialogs.message(this,
                          QStringLiteral("Kan ej spara %1.\n%2")
                              .arg(m_state.dataPath(ActivityTable::kFileName), error),
                          Dialogs::Icon::Error);
        return;
    }
    m_dialogs.message(this, QStringLiteral("Aktivitetslistan sparad"));
}

} // namespace vexamat
