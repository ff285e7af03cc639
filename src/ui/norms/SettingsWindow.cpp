/*
 * Builds the settings window: a yes/no choice between splitting the day into meals or treating it
 * whole, a one-column grid of meal percentages, a one-column grid of ideal energy percentages, an
 * apply button and an advice-texts button that starts hidden. The grid cells mirror
 * m_state.settingsTexts in both directions: showSettings copies the texts into the cells while
 * m_showing is set, and cellEdited copies typed text back into the same texts. The whole-day
 * choice takes effect at once and triggers a recalculation, but typed percentages take effect only
 * when applyAndKeep passes the texts to SettingsFile::apply and then writes them to the data file.
 * The window refreshes itself whenever StateEvents::settingsChanged fires.
 */
#include "ui/norms/SettingsWindow.h"

#include "core/AppState.h"
#include "core/norms/AdminPassword.h"
#include "core/registration/Conversions.h"
#include "ui/Dialogs.h"
#include "ui/MainWindowUpdates.h"
#include "ui/norms/AdminPasswordPrompt.h"

#include <QButtonGroup>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

namespace vexamat {

namespace {

// Makes a fixed label from the given lines joined with newlines, named so it can be found by
// object name.
QLabel* memo(QWidget* parent, const char* name, const QStringList& lines) {
    auto* m = new QLabel(lines.join(QLatin1Char('\n')), parent);
    m->setObjectName(QString::fromLatin1(name));
    return m;
}

// Makes a one-column table with one row per caption and the heading over the column; the rows are
// fixed in height and the scroll bars are off, so every row must fit in the fixed height set
// below.
QTableWidget* grid(QWidget* parent, const char* name, const QString& heading,
                   const QStringList& captions) {
    auto* t = new QTableWidget(int(captions.size()), 1, parent);
    t->setObjectName(QString::fromLatin1(name));
    t->setHorizontalHeaderLabels({heading});
    t->setVerticalHeaderLabels(captions);
    t->horizontalHeader()->setStretchLastSection(true);
    // Each row is 22 pixels high, the same 22 used in the fixed-height formula; change both
    // together or rows will be cut off.
    t->verticalHeader()->setDefaultSectionSize(22);
    t->setTabKeyNavigation(true);
    t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Every row gets an empty item now, so item(r, 0) is never null later; showSettings calls
    // setText on these items directly.
    for (int r = 0; r < t->rowCount(); ++r)
        t->setItem(r, 0, new QTableWidgetItem);
    // Tall enough to show every row without scrolling.
    t->setFixedHeight(t->horizontalHeader()->sizeHint().height() + 22 * t->rowCount() + 4);
    // Keeps the caption column and the value column readable side by side.
    t->setMinimumWidth(230);
    return t;
}

} // namespace

// The grids are connected to cellEdited only after the first showSettings, so the initial filling
// is never written back as if typed.
SettingsWindow::SettingsWindow(AppState& state, MainWindowUpdates& mainWindow, Dialogs& dialogs)
    : WindowBase(state, mainWindow, dialogs) {
    setObjectName(QStringLiteral("SettingsWindow"));
    setWindowTitle(QStringLiteral("Inställningar"));

    auto* layout = new QGridLayout(this);
    m_wholeDayGroup = new QGroupBox(QStringLiteral("Ska dagen delas upp i måltider?"), this);
    m_wholeDayGroup->setObjectName(QStringLiteral("wholeDayGroup"));
    auto* row = new QHBoxLayout(m_wholeDayGroup);
    // The ids come from the loop index: 0 for "Ja" (meals) and 1 for "Nej" (whole day), the same
    // mapping showSettings and chooseWholeDayMode use.
    m_wholeDayChoice = new QButtonGroup(this);
    const QStringList items{QStringLiteral("Ja"), QStringLiteral("Nej")};
    const QStringList names{QStringLiteral("mealsButton"), QStringLiteral("wholeDayButton")};
    for (int i = 0; i < items.size(); ++i) {
        auto* b = new QRadioButton(items[i], m_wholeDayGroup);
        b->setObjectName(names[i]);
        m_wholeDayChoice->addButton(b, i);
        row->addWidget(b);
    }
    // idClicked comes only from user clicks, not from setChecked in showSettings, so showing the
    // settings never triggers a recalculation.
    connect(m_wholeDayChoice, &QButtonGroup::idClicked, this, &SettingsWindow::chooseWholeDayMode);
    layout->addWidget(m_wholeDayGroup, 0, 0);

    m_mealSharesHint = memo(this, "mealSharesHint",
                            {QStringLiteral("Önskad fördelning av näringsintag"),
                             QStringLiteral("för dagens måltider i %.")});
    layout->addWidget(m_mealSharesHint, 1, 0);
    // Nine captions; showSettings fills exactly nine rows from mealPercent, so the caption count,
    // that loop bound and the array size must stay equal.
    m_mealSharesGrid =
        grid(this, "mealSharesGrid", QStringLiteral("% av dagbehovet"),
             {QStringLiteral("Frukost"), QStringLiteral("Lunch"), QStringLiteral("Middag"),
              QStringLiteral("M-mål 1"), QStringLiteral("M-mål 2"), QStringLiteral("M-mål 3"),
              QStringLiteral("M-mål 4"), QStringLiteral("M-mål 5"), QStringLiteral("M-mål 6")});
    // Spans rows 2 and 3 so the meal grid runs down beside both the energy grid and the hint
    // beneath it.
    layout->addWidget(m_mealSharesGrid, 2, 0, 2, 1, Qt::AlignTop);
    // The empty first line gives this hint two lines like the meal hint beside it.
    m_energySharesHint =
        memo(this, "energySharesHint", {QString(), QStringLiteral("Ideal energifördelning i %")});
    layout->addWidget(m_energySharesHint, 1, 1);
    // Six captions, matching the six rows showSettings fills from energyPercent.
    m_energySharesGrid = grid(this, "energySharesGrid", QStringLiteral("Ideal energi%"),
                              {QStringLiteral("Protein"), QStringLiteral("Fett"),
                               QStringLiteral("Kolhydrat"), QStringLiteral("Enkelomättat fett"),
                               QStringLiteral("Fleromättat fett"), QStringLiteral("Mättat fett")});
    layout->addWidget(m_energySharesGrid, 2, 1, Qt::AlignTop);
    m_followsNormHint = memo(this, "followsNormHint",
                             {QStringLiteral("Ideal energifördelning följer normerna "),
                              QStringLiteral("och ändras när du byter norm.")});
    layout->addWidget(m_followsNormHint, 3, 1, Qt::AlignTop);

    auto* buttons = new QHBoxLayout;
    m_applyButton = new QPushButton(QStringLiteral("Verkställ"), this);
    m_applyButton->setObjectName(QStringLiteral("applyButton"));
    m_applyButton->setDefault(true);
    connect(m_applyButton, &QPushButton::clicked, this, &SettingsWindow::applyAndKeep);
    m_adviceTextsButton = new QPushButton(QStringLiteral("Texter till Mattipsen"), this);
    m_adviceTextsButton->setObjectName(QStringLiteral("adviceTextsButton"));
    // Hidden at construction; while it stays hidden its click, and so editAdviceTexts, cannot be
    // reached.
    m_adviceTextsButton->hide();
    connect(m_adviceTextsButton, &QPushButton::clicked, this, &SettingsWindow::editAdviceTexts);
    buttons->addWidget(m_applyButton);
    buttons->addWidget(m_adviceTextsButton);
    buttons->addStretch();
    layout->addLayout(buttons, 4, 0, 1, 2);

    showSettings();
    for (QTableWidget* grid : {m_mealSharesGrid, m_energySharesGrid})
        connect(grid, &QTableWidget::itemChanged, this, &SettingsWindow::cellEdited);
    connect(&m_state.events, &StateEvents::settingsChanged, this, &SettingsWindow::showSettings);
}

// Copies the program-wide texts into the cells; m_showing stays set meanwhile because each setText
// emits itemChanged, which cellEdited must ignore. WholeDayMode true checks button 1 ("Nej").
void SettingsWindow::showSettings() {
    m_showing = true;
    const SettingsTexts& t = m_state.settingsTexts;
    for (int i = 0; i < 9; ++i)
        m_mealSharesGrid->item(i, 0)->setText(t.mealPercent[std::size_t(i)]);
    for (int i = 0; i < 6; ++i)
        m_energySharesGrid->item(i, 0)->setText(t.energyPercent[std::size_t(i)]);
    m_wholeDayChoice->button(m_state.settings.WholeDayMode ? 1 : 0)->setChecked(true);
    m_showing = false;
}

// Stores the typed text unchecked in the slot given by the cell's row in the array of its grid;
// nothing takes effect until applyAndKeep.
void SettingsWindow::cellEdited(QTableWidgetItem* item) {
    if (m_showing)
        return;
    SettingsTexts& t = m_state.settingsTexts;
    if (item->tableWidget() == m_mealSharesGrid)
        t.mealPercent[std::size_t(item->row())] = item->text();
    else
        t.energyPercent[std::size_t(item->row())] = item->text();
}

// Id 1 means whole-day mode; the change is applied and recalculated at once, without waiting for
// "Verkställ".
void SettingsWindow::chooseWholeDayMode() {
    m_state.settings.WholeDayMode = m_wholeDayChoice->checkedId() == 1;
    m_mainWindow.Recalculate();
}

// The texts are applied and recalculated before they are written, so a failing write still leaves
// the new settings in effect, and the error message says exactly that.
void SettingsWindow::applyAndKeep() {
    SettingsFile::apply(m_state.settingsTexts, m_state.settings, m_state.norm);
    m_mainWindow.Recalculate();
    const QString path = m_state.dataPath(SettingsFile::kFileName);
    QString error;
    if (!SettingsFile::write(path, m_state.settingsTexts, &error))
        m_dialogs.message(this,
                          QStringLiteral("Inställningarna gäller nu men kunde inte sparas i %1: %2")
                              .arg(QDir::toNativeSeparators(path), error),
                          Dialogs::Icon::Error);
}

// The advice texts window opens only when the password prompt returns true.
void SettingsWindow::editAdviceTexts() {
    if (AdminPasswordPrompt::AskAdminPassword(m_dialogs, this, AdminPassword::kDefault))
        m_mainWindow.openWindow(WindowId::AdviceTexts);
}

} // namespace vexamat
