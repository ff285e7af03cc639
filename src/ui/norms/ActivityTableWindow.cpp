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

constexpr int kNameColumn = 0;
constexpr int kFactorColumn = 1;
constexpr int kGroupColumn = 2;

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
    m_headingLabel = new QLabel(QStringLiteral("Aktiviteter med BMR-faktor."), this);
    m_headingLabel->setObjectName(QStringLiteral("headingLabel"));
    layout->addWidget(m_headingLabel);

    m_activityGrid = new QTableWidget(ActivityTable::kMaxActivities + 1, 3, this);
    m_activityGrid->setObjectName(QStringLiteral("activityGrid"));
    m_activityGrid->horizontalHeader()->hide();
    m_activityGrid->verticalHeader()->hide();
    m_activityGrid->setShowGrid(false);
    m_activityGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_activityGrid->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_activityGrid->setColumnWidth(kNameColumn, 260);
    layout->addWidget(m_activityGrid, 1);

    m_editHint = new QPlainTextEdit(
        QStringLiteral("Gör ev ändringar och tillägg och klicka sedan på Spara."), this);
    m_editHint->setObjectName(QStringLiteral("editHint"));
    m_editHint->setReadOnly(true);
    m_editHint->setMaximumHeight(40);
    m_editHint->hide();
    layout->addWidget(m_editHint);

    m_saveButton = new QPushButton(QStringLiteral("Spara"), this);
    m_saveButton->setObjectName(QStringLiteral("saveButton"));
    m_saveButton->hide();
    connect(m_saveButton, &QPushButton::clicked, this, &ActivityTableWindow::saveActivityTable);
    layout->addWidget(m_saveButton, 0, Qt::AlignLeft);

    m_unlockButton =
        new QPushButton(QStringLiteral("Klicka här för att ändra i aktivitetstabellen"), this);
    m_unlockButton->setObjectName(QStringLiteral("unlockButton"));
    connect(m_unlockButton, &QPushButton::clicked, this, &ActivityTableWindow::unlockEditing);
    layout->addWidget(m_unlockButton, 0, Qt::AlignLeft);

    showActivityTable();
    // A factor typed by hand must be a number; the last good one comes back otherwise.
    connect(m_activityGrid, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (m_filling || item->row() == 0)
            return;
        if (item->column() != kFactorColumn) {
            m_state.setActivityRows(activities());
            return;
        }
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

void ActivityTableWindow::showActivityTable() {
    const QStringList headings{QStringLiteral("Aktivitet"), QStringLiteral("Bmr"),
                               QStringLiteral("Grupp")};
    for (int c = 0; c < headings.size(); ++c)
        m_activityGrid->setItem(0, c, new QTableWidgetItem(headings[c]));
    const ActivityTable::ReadResult& read = m_state.activityTable();
    if (!read.ok) {
        m_dialogs.message(this, read.error, Dialogs::Icon::Error);
        return;
    }
    if (!read.warnings.isEmpty())
        m_dialogs.message(this, read.warnings.join(QLatin1Char('\n')), Dialogs::Icon::Warning);
    for (int i = 0; i < read.rows.size(); ++i) {
        const Activity& a = read.rows[i];
        m_activityGrid->setItem(i + 1, kNameColumn, new QTableWidgetItem(a.name));
        auto* factor = new QTableWidgetItem(a.factor);
        factor->setData(Qt::UserRole, a.factor);
        m_activityGrid->setItem(i + 1, kFactorColumn, factor);
        m_activityGrid->setItem(i + 1, kGroupColumn, new QTableWidgetItem(a.group));
    }
}

QList<Activity> ActivityTableWindow::activities() const {
    QList<Activity> rows;
    for (int r = 1; r < m_activityGrid->rowCount(); ++r) {
        Activity a{cellText(m_activityGrid, r, kGroupColumn),
                   cellText(m_activityGrid, r, kNameColumn),
                   cellText(m_activityGrid, r, kFactorColumn)};
        if (!a.name.isEmpty() || !a.factor.isEmpty() || !a.group.isEmpty())
            rows << a;
    }
    return rows;
}

void ActivityTableWindow::unlockEditing() {
    if (!AdminPasswordPrompt::ask(m_dialogs, this, AdminPassword::kDefault))
        return;
    m_activityGrid->setShowGrid(true);
    m_activityGrid->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    m_activityGrid->setEditTriggers(QAbstractItemView::AllEditTriggers);
    m_activityGrid->setTabKeyNavigation(true);
    m_editHint->show();
    m_saveButton->show();
    m_unlockButton->hide();
}

void ActivityTableWindow::saveActivityTable() {
    QString error;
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
