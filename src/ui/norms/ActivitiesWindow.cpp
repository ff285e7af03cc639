/*
 * Builds the window that turns age, weight, sex and a day's activities with minutes into an energy
 * expenditure, a norm and a chart of intake against expenditure. Three grids share one row layout.
 * StringGridAktivH is hidden and holds the working copy: name, per-minute figure, minutes and each
 * activity's factor. StringGridAktiv shows kcal and StringGridAktivKj shows kJ, and only one of
 * them is visible, depending on the unit choice. Each edit lands in the hidden grid, and
 * ComputeActivityNorm then reads inputs() from it, runs EnergyExpenditure::compute, refills both
 * visible grids and the boxes, and activates the norm in the shared state. m_filling is raised
 * around code-made cell writes so gridCellChanged ignores them.
 */
#include "ui/norms/ActivitiesWindow.h"

#include "core/AppState.h"
#include "core/catalogue/FoodTable.h"
#include "core/catalogue/TableSchema.h"
#include "core/files/ActivityFile.h"
#include "core/registration/Conversions.h"
#include "core/text/NumberText.h"
#include "ui/Dialogs.h"
#include "ui/MainWindowUpdates.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QButtonGroup>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHorizontalStackedBarSeries>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>

namespace vexamat {

namespace {

// Activity i sits in grid row i+1, so the loops run r from 1 to kRows-1 and read result index r-1.
constexpr int kRows = EnergyExpenditure::kGridRows + 1; // row 0 holds the headings
constexpr int kName = 0;
constexpr int kPerMinute = 1;
constexpr int kMinutes = 2;
constexpr int kRowEnergy = 3;
// Only the hidden grid has this fifth column; the visible grids are made with four.
constexpr int kFactor = 4; // of the hidden grid

// A missing item reads as empty text, so callers need no null check.
QString cell(const QTableWidget* grid, int row, int column) {
    const QTableWidgetItem* item = grid->item(row, column);
    return item ? item->text() : QString();
}

// Whole-number text with no decimals, for example 1356.4 gives "1356".
QString noDecimals(double v) {
    return QString::number(v, 'f', 0);
}

// Makes a box of radio buttons in one exclusive group, with ids 0, 1, … in item order, and hands
// the group back through the reference. The first item starts checked, so checkedId() on these
// groups always gives 0 or 1.
QGroupBox* radioGroup(QWidget* parent, const char* name, const QString& title,
                      const QStringList& items, QButtonGroup*& group) {
    auto* box = new QGroupBox(title, parent);
    box->setObjectName(QString::fromLatin1(name));
    auto* row = new QHBoxLayout(box);
    group = new QButtonGroup(box);
    for (int i = 0; i < items.size(); ++i) {
        auto* b = new QRadioButton(items[i], box);
        b->setObjectName(QString::fromLatin1(name) + QStringLiteral("Item%1").arg(i));
        group->addButton(b, i);
        row->addWidget(b);
    }
    group->button(0)->setChecked(true);
    return box;
}

// Boxes are capped at 90 pixels wide; read-only ones show computed figures.
QLineEdit* edit(QWidget* parent, const char* name, const QString& text, bool readOnly) {
    auto* e = new QLineEdit(text, parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setReadOnly(readOnly);
    e->setMaximumWidth(90);
    return e;
}

} // namespace

ActivitiesWindow::ActivitiesWindow(AppState& state, MainWindowUpdates& mainWindow, Dialogs& dialogs)
    : WindowBase(state, mainWindow, dialogs) {
    setObjectName(QStringLiteral("ActivitiesWindow"));
    setWindowTitle(QStringLiteral("Dina aktiviteter"));
    resize(1000, 640);

    auto* outer = new QVBoxLayout(this);
    MainMenu1 = new QMenuBar(this);
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    QMenu* arkiv = MainMenu1->addMenu(QStringLiteral("Arkiv"));
    arkiv->setObjectName(QStringLiteral("Arkiv1"));
    QAction* open = arkiv->addAction(QStringLiteral("Hämta aktivitetslista"));
    open->setObjectName(QStringLiteral("Hmtaaktivitetslista1"));
    connect(open, &QAction::triggered, this, &ActivitiesWindow::Hmtaaktivitetslista1Click);
    QAction* save = arkiv->addAction(QStringLiteral("Spara aktivitetslista"));
    save->setObjectName(QStringLiteral("Sparaaktivitetslista1"));
    connect(save, &QAction::triggered, this, &ActivitiesWindow::Sparaaktivitetslista1Click);
    QAction* table = MainMenu1->addAction(QStringLiteral("Aktivitetstabell"));
    table->setObjectName(QStringLiteral("Aktivitetstabell1"));
    connect(table, &QAction::triggered, this, &ActivitiesWindow::Aktivitetstabell1Click);
    outer->setMenuBar(MainMenu1);

    auto* top = new QHBoxLayout;
    outer->addLayout(top, 1);

    // Person and figures.
    auto* boxes = new QGridLayout;
    top->addLayout(boxes);
    // Starting texts; the computed boxes keep theirs until the first ComputeActivityNorm.
    EditAge = edit(this, "EditAge", QStringLiteral("15"), false);
    Editkg = edit(this, "Editkg", QStringLiteral("55"), false);
    EditBMR = edit(this, "EditBMR", QStringLiteral("1356"), true);
    EditTot = edit(this, "EditTot", QStringLiteral("0"), true);
    EditTot->setStyleSheet(QStringLiteral("background-color: lime;"));
    EditMinKvar = edit(this, "EditMinKvar", QStringLiteral("1440"), true);
    Label1 = new QLabel(QStringLiteral("Grundförbrukn. kcal"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label3 = new QLabel(this);
    Label3->setObjectName(QStringLiteral("Label3"));
    RadioGroupSex =
        radioGroup(this, "RadioGroupSex", QString(),
                   {QStringLiteral("Kvinna"), QStringLiteral("Man")}, RadioGroupSexItems);
    RadioGroupKcal =
        radioGroup(this, "RadioGroupKcal", QString(),
                   {QStringLiteral("kcal"), QStringLiteral("kJ")}, RadioGroupKcalItems);
    int r = 0;
    boxes->addWidget(new QLabel(QStringLiteral("Ålder"), this), r, 0);
    boxes->addWidget(EditAge, r++, 1);
    boxes->addWidget(new QLabel(QStringLiteral("vikt"), this), r, 0);
    boxes->addWidget(Editkg, r++, 1);
    boxes->addWidget(RadioGroupSex, r++, 0, 1, 2);
    boxes->addWidget(RadioGroupKcal, r++, 0, 1, 2);
    boxes->addWidget(Label1, r, 0);
    boxes->addWidget(EditBMR, r++, 1);
    boxes->addWidget(Label3, r, 0);
    boxes->addWidget(EditTot, r++, 1);
    boxes->addWidget(new QLabel(QStringLiteral("Minuter kvar av dygnet"), this), r, 0);
    boxes->addWidget(EditMinKvar, r++, 1);
    boxes->setRowStretch(r, 1);

    // The activities to choose from.
    auto* lists = new QVBoxLayout;
    top->addLayout(lists, 1);
    Cboxgrupp = new QComboBox(this);
    Cboxgrupp->setObjectName(QStringLiteral("Cboxgrupp"));
    lists->addWidget(Cboxgrupp);
    ListBoxAktiv = new QListWidget(this);
    ListBoxAktiv->setObjectName(QStringLiteral("ListBoxAktiv"));
    lists->addWidget(ListBoxAktiv, 1);
    ListBoxAktivH = new QListWidget(this);
    ListBoxAktivH->setObjectName(QStringLiteral("ListBoxAktivH"));
    ListBoxAktivH->hide();
    ButtonOK = new QPushButton(QStringLiteral("OK"), this);
    ButtonOK->setObjectName(QStringLiteral("ButtonOK"));
    lists->addWidget(ButtonOK);

    // The day's activities.
    auto* grids = new QVBoxLayout;
    top->addLayout(grids, 2);
    // The kcal and kJ grids share one place in the layout, and ComputeActivityNorm makes exactly
    // one of them visible.
    StringGridAktiv = makeGrid("StringGridAktiv",
                               {QStringLiteral("Aktivitet"), QStringLiteral("+kcal/min"),
                                QStringLiteral("Minuter"), QStringLiteral("+kcal")},
                               4);
    StringGridAktivKj = makeGrid("StringGridAktivKj",
                                 {QStringLiteral("Aktivitet"), QStringLiteral("+kJ/min"),
                                  QStringLiteral("Minuter"), QStringLiteral("+kJ")},
                                 4);
    StringGridAktivKj->hide();
    // No headings: this grid only stores values, including the factor column.
    StringGridAktivH = makeGrid("StringGridAktivH", {}, 5);
    StringGridAktivH->hide();
    grids->addWidget(StringGridAktiv, 1);
    grids->addWidget(StringGridAktivKj, 1);
    auto* buttons = new QHBoxLayout;
    ButtonOka = new QPushButton(QStringLiteral("Öka"), this);
    ButtonOka->setObjectName(QStringLiteral("ButtonOka"));
    ButtonMinska = new QPushButton(QStringLiteral("Minska"), this);
    ButtonMinska->setObjectName(QStringLiteral("ButtonMinska"));
    ButtonTabort = new QPushButton(QStringLiteral("Tabort rad"), this);
    ButtonTabort->setObjectName(QStringLiteral("ButtonTabort"));
    buttons->addWidget(ButtonOka);
    buttons->addWidget(ButtonMinska);
    buttons->addWidget(ButtonTabort);
    buttons->addStretch(1);
    grids->addLayout(buttons);

    auto* bottom = new QHBoxLayout;
    outer->addLayout(bottom, 1);
    m_chart = new QChart;
    m_chart->setTitle(QStringLiteral("Dagens Intag och förbrukning av energi"));
    ChartAktiv = new QChartView(m_chart, this);
    ChartAktiv->setObjectName(QStringLiteral("ChartAktiv"));
    bottom->addWidget(ChartAktiv, 2);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setPlainText(QStringLiteral(
        "Fyll i ålder, vikt och kön. Välj sedan dagens aktiviteter i listan (dubbelklicka "
        "eller klicka på OK) och ange hur många minuter du ägnat dig åt var och en.\n"
        "Ett dygn har 1440 minuter. Tid som inte täcks av någon aktivitet räknas som vila "
        "och ingår i grundförbrukningen.\n"
        "Med Öka och Minska ändrar du tiden för den markerade raden i steg om 10 minuter."));
    bottom->addWidget(Memo1, 1);

    // textEdited fires only when the user types, not on setText, so restoring or loading a box
    // does not re-enter numberBoxEdited.
    connect(EditAge, &QLineEdit::textEdited, this, [this] {
        numberBoxEdited(EditAge, m_goodAge, QStringLiteral("Skriv ålder som ett tal."), false);
    });
    connect(Editkg, &QLineEdit::textEdited, this, [this] {
        numberBoxEdited(Editkg, m_goodWeight,
                        QStringLiteral("Skriv vikten som ett tal större än 0."), true);
    });
    // idClicked fires only on a user's click, so setInputs checking a button does not start a
    // computation.
    connect(RadioGroupSexItems, &QButtonGroup::idClicked, this, [this] { ComputeActivityNorm(); });
    connect(RadioGroupKcalItems, &QButtonGroup::idClicked, this, [this] { ComputeActivityNorm(); });
    connect(Cboxgrupp, &QComboBox::currentIndexChanged, this, &ActivitiesWindow::CboxgruppClick);
    connect(ListBoxAktiv, &QListWidget::itemDoubleClicked, this, &ActivitiesWindow::addActivity);
    connect(ButtonOK, &QPushButton::clicked, this, &ActivitiesWindow::addActivity);
    connect(ButtonOka, &QPushButton::clicked, this, &ActivitiesWindow::ButtonOkaClick);
    connect(ButtonMinska, &QPushButton::clicked, this, &ActivitiesWindow::ButtonMinskaClick);
    connect(ButtonTabort, &QPushButton::clicked, this, &ActivitiesWindow::ButtonTabortClick);
    // The hidden grid is not connected. Each visible grid reports to gridCellChanged together with
    // the grid it belongs to.
    for (QTableWidget* grid : {StringGridAktiv, StringGridAktivKj})
        connect(grid, &QTableWidget::itemChanged, this,
                [this, grid](QTableWidgetItem* item) { gridCellChanged(grid, item); });

    FormCreate();
}

// Puts an item in every cell, so item(r, c) is never null inside the grid. Row 0 gets the headings
// (empty where none are given) and only the enabled flag, so it cannot be selected or edited.
QTableWidget* ActivitiesWindow::makeGrid(const char* name, const QStringList& headings,
                                         int columns) {
    auto* grid = new QTableWidget(kRows, columns, this);
    grid->setObjectName(QString::fromLatin1(name));
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    // Editing starts on a double click, F2 or any typed key; gridCellChanged accepts only the
    // minutes column.
    grid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                          QAbstractItemView::AnyKeyPressed);
    grid->setColumnWidth(kName, 220);
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < columns; ++c) {
            auto* item = new QTableWidgetItem(r == 0 ? headings.value(c) : QString());
            if (r == 0)
                item->setFlags(Qt::ItemIsEnabled);
            grid->setItem(r, c, item);
        }
    }
    return grid;
}

void ActivitiesWindow::FormCreate() {
    Label3->setText(QStringLiteral("Aktivitet, kcal"));
    const QList<Activity> rows = m_state.activityTable().rows;
    // Signals are blocked while the combo is filled, so CboxgruppClick does not run for each added
    // item; the one call at the end fills the list once.
    Cboxgrupp->blockSignals(true);
    Cboxgrupp->addItem(ActivityTable::kAllGroups);
    Cboxgrupp->addItems(ActivityTable::groups(rows));
    Cboxgrupp->setCurrentIndex(0);
    Cboxgrupp->blockSignals(false);
    CboxgruppClick();
}

void ActivitiesWindow::CboxgruppClick() {
    const QList<Activity> rows = m_state.activityTable().rows;
    // m_listed holds the chosen group's activities in the order shown, so a list index is also an
    // index into m_listed.
    m_listed = ActivityTable::inGroup(rows, Cboxgrupp->currentText());
    // A stable sort by locale-aware name keeps activities with equal names in table order.
    std::stable_sort(m_listed.begin(), m_listed.end(), [](const Activity& a, const Activity& b) {
        return QString::localeAwareCompare(a.name, b.name) < 0;
    });
    ListBoxAktiv->clear();
    ListBoxAktivH->clear();
    for (const Activity& a : std::as_const(m_listed)) {
        ListBoxAktiv->addItem(ActivityTable::shownName(a));
        // The hidden list pairs each name with its factor after a '!'; the visible list shows
        // shownName instead.
        ListBoxAktivH->addItem(a.name + QLatin1Char('!') + a.factor);
    }
}

bool ActivitiesWindow::kjMode() const {
    // Id 1 is the second button, kJ.
    return RadioGroupKcalItems->checkedId() == 1;
}

QTableWidget* ActivitiesWindow::visibleGrid() const {
    return kjMode() ? StringGridAktivKj : StringGridAktiv;
}

// The current row of the visible grid is the row that Öka, Minska and Tabort act on.
int ActivitiesWindow::currentRow() const {
    return visibleGrid()->currentRow();
}

QString ActivitiesWindow::hidden(int row, int column) const {
    return cell(StringGridAktivH, row, column);
}

// Writes into the kcal grid and the hidden grid with m_filling raised, so the kcal grid's change
// signal is ignored. The kJ grid is refilled by ComputeActivityNorm.
void ActivitiesWindow::setCell(int row, int column, const QString& text) {
    m_filling = true;
    for (QTableWidget* grid : {StringGridAktiv, StringGridAktivH})
        grid->item(row, column)->setText(text);
    m_filling = false;
}

ActivityInputs ActivitiesWindow::inputs() const {
    ActivityInputs in;
    // The last good texts: a box being typed into never gives a norm from half a number.
    in.age = m_goodAge;
    in.weight = m_goodWeight;
    // Id 1 (Man) gives sex 1; anything else gives 0.
    in.sex = RadioGroupSexItems->checkedId() == 1 ? 1 : 0;
    // Every row is passed, empty ones included, and all of them come from the hidden grid, so the
    // visible grids never feed the calculation directly.
    for (int r = 1; r < kRows; ++r)
        in.rows << ActivityRow{hidden(r, kName), hidden(r, kMinutes), hidden(r, kFactor)};
    return in;
}

// Clears every cell of each row in all three grids, then refills name and minutes, with the factor
// only in the hidden grid. Rows past in.rows get a default ActivityRow from value(). The unit
// choice is not touched, and the per-minute and energy columns stay empty until the caller runs
// ComputeActivityNorm.
void ActivitiesWindow::setInputs(const ActivityInputs& in) {
    EditAge->setText(in.age);
    Editkg->setText(in.weight);
    m_goodAge = in.age;
    m_goodWeight = in.weight;
    // Only sex 1 checks the second button; any other value checks the first.
    RadioGroupSexItems->button(in.sex == 1 ? 1 : 0)->setChecked(true);
    m_filling = true;
    for (int r = 1; r < kRows; ++r) {
        const ActivityRow row = in.rows.value(r - 1);
        for (QTableWidget* grid : {StringGridAktiv, StringGridAktivKj, StringGridAktivH}) {
            for (int c = 0; c < grid->columnCount(); ++c)
                grid->item(r, c)->setText(QString());
            grid->item(r, kName)->setText(row.name);
            grid->item(r, kMinutes)->setText(row.minutes);
        }
        StringGridAktivH->item(r, kFactor)->setText(row.factor);
    }
    m_filling = false;
}

// Checks a number box on every keystroke. Empty text keeps the last good value. Invalid text, or a
// value of 0 or less when mustBePositive is set, gives a warning and puts the last good text back:
// a weight of "0" after "55" returns to "55". A valid number becomes the new last good text and
// recomputes.
void ActivitiesWindow::numberBoxEdited(QLineEdit* box, QString& lastGood, const QString& message,
                                       bool mustBePositive) {
    const NumberText::Parsed parsed = NumberText::parsePlain(box->text());
    if (parsed.kind == NumberText::Kind::Empty)
        return; // still typing: the last good value counts until a number is there
    if (parsed.kind == NumberText::Kind::Invalid || (mustBePositive && parsed.value <= 0)) {
        m_dialogs.message(this, message, Dialogs::Icon::Warning);
        // setText does not emit textEdited, so this restore does not run the check again.
        box->setText(lastGood);
        return;
    }
    lastGood = box->text().trimmed();
    ComputeActivityNorm();
}

void ActivitiesWindow::gridCellChanged(QTableWidget* grid, QTableWidgetItem* item) {
    // Skips writes made by code and the heading row.
    if (m_filling || item->row() == 0)
        return;
    const int row = item->row();
    const int column = item->column();
    // Only minutes may be edited; any other column is put back. In the kcal grid the hidden grid
    // holds the right text. The kJ grid's figures differ from it, so that cell is emptied and
    // ComputeActivityNorm refills it.
    if (column != kMinutes) {
        m_dialogs.message(this, QStringLiteral("Du kan inte ändra i denna kolumn"),
                          Dialogs::Icon::Warning);
        m_filling = true;
        // The kJ grid shows its own figures; they come back with the next recomputation.
        item->setText(grid == StringGridAktiv ? hidden(row, column) : QString());
        m_filling = false;
        if (grid == StringGridAktivKj)
            ComputeActivityNorm();
        return;
    }
    // Minutes typed on a row with no activity are cleared, so a row never has minutes without a
    // name.
    if (hidden(row, kName).isEmpty()) {
        m_filling = true;
        item->setText(QString());
        m_filling = false;
        return;
    }
    const NumberText::Parsed parsed = NumberText::parsePlain(item->text());
    // Anything but a number of 0 or more is refused, and the minutes stored in the hidden grid
    // come back.
    if (parsed.kind != NumberText::Kind::Number || parsed.value < 0) {
        m_dialogs.message(this, QStringLiteral("Skriv minuterna som ett tal, 0 eller mer."),
                          Dialogs::Icon::Warning);
        m_filling = true;
        item->setText(hidden(row, kMinutes));
        m_filling = false;
        return;
    }
    // Stores the trimmed text in the kcal and hidden grids. After an edit in the kJ grid, the
    // recomputation copies the minutes back into it from the hidden grid.
    setCell(row, kMinutes, item->text().trimmed());
    ComputeActivityNorm();
}

void ActivitiesWindow::addActivity() {
    const int index = ListBoxAktiv->currentRow();
    // Needs a current list item that is selected and inside m_listed; otherwise nothing is added.
    if (index < 0 || index >= m_listed.size() || !ListBoxAktiv->currentItem()->isSelected())
        return;
    int row = 1;
    // The first row whose name in the hidden grid is empty is taken as the free one.
    while (row < kRows && !hidden(row, kName).isEmpty())
        ++row;
    if (row == kRows) {
        m_dialogs.message(this,
                          QStringLiteral("Alla %1 rader är använda. Ta bort en rad först.")
                              .arg(EnergyExpenditure::kGridRows),
                          Dialogs::Icon::Warning);
        return;
    }
    const Activity& a = m_listed[index];
    // Computes with the current inputs before the new row exists, to get the BMR for the
    // per-minute figure (factor − 1) × BMR / minutes per day. With factor 4, a BMR of 1440 and
    // 1440 minutes per day this gives 3 with two decimals. ComputeActivityNorm then overwrites the
    // cell with compute's own figure.
    const ActivityResult before = EnergyExpenditure::compute(inputs(), m_bmr);
    setCell(row, kName, ActivityTable::shownName(a));
    setCell(row, kPerMinute,
            FormatComma(
                (TextToReal(a.factor) - 1.0f) * before.bmr / EnergyExpenditure::kMinutesPerDay, 2));
    m_filling = true;
    StringGridAktivH->item(row, kFactor)->setText(a.factor);
    m_filling = false;
    // A new activity starts at 30 minutes.
    setCell(row, kMinutes, QStringLiteral("30"));
    ComputeActivityNorm();
    // Moves the current cell of all three grids to the new row, so Öka and Minska act on it next.
    for (QTableWidget* grid : {StringGridAktiv, StringGridAktivKj, StringGridAktivH})
        grid->setCurrentCell(row, kName);
}

void ActivitiesWindow::ButtonOkaClick() {
    const int row = currentRow();
    // Ignores the heading row and rows without a per-minute figure. Otherwise it adds 10 to the
    // stored minutes, so 30 becomes "40".
    if (row < 1 || cell(StringGridAktiv, row, kPerMinute).isEmpty())
        return;
    setCell(row, kMinutes, noDecimals(TextToReal(hidden(row, kMinutes)) + 10.0f));
    ComputeActivityNorm();
}

void ActivitiesWindow::ButtonMinskaClick() {
    const int row = currentRow();
    if (row < 1 || cell(StringGridAktiv, row, kPerMinute).isEmpty())
        return;
    const float minutes = TextToReal(hidden(row, kMinutes));
    // From 15 minutes up the step is 10; from 1.5 up to 15 it is 1, so 20 becomes 10 and 12
    // becomes 11. Below 1.5 the user is asked whether to remove the row instead.
    if (minutes >= 1.5f) {
        setCell(row, kMinutes, noDecimals(minutes - (minutes >= 15.0f ? 10.0f : 1.0f)));
        ComputeActivityNorm();
        return;
    }
    if (m_dialogs.question(this, QStringLiteral("Vill du ta bort denna rad?")) ==
        Dialogs::Answer::Yes)
        removeRow(row);
}

void ActivitiesWindow::ButtonTabortClick() {
    const int row = currentRow();
    if (row >= 1)
        removeRow(row);
}

// Copies each following row one step up in all three grids, every column, and empties the last
// row. For example, removing row 2 of three filled rows moves row 3 to row 2 and leaves row 3
// empty.
void ActivitiesWindow::removeRow(int row) {
    m_filling = true;
    for (QTableWidget* grid : {StringGridAktiv, StringGridAktivKj, StringGridAktivH}) {
        for (int r = row; r < kRows; ++r) {
            for (int c = 0; c < grid->columnCount(); ++c)
                grid->item(r, c)->setText(r + 1 < kRows ? cell(grid, r + 1, c) : QString());
        }
    }
    m_filling = false;
    ComputeActivityNorm();
}

void ActivitiesWindow::ComputeActivityNorm(bool activate) {
    const ActivityInputs in = inputs();
    // The previous BMR is passed in and the new one is kept for the next call.
    m_result = EnergyExpenditure::compute(in, m_bmr);
    m_bmr = m_result.bmr;
    m_computed = true;
    const bool kj = kjMode();
    // Results come in kcal; this factor converts only the values shown in the boxes when kJ is
    // chosen.
    const float unit = kj ? EnergyExpenditure::kKjPerKcal : 1.0f;

    m_filling = true;
    EditBMR->setText(noDecimals(m_result.bmr * unit));
    for (int r = 1; r < kRows; ++r) {
        const QString perMinute = m_result.kcalPerMinute.value(r - 1);
        for (QTableWidget* grid : {StringGridAktiv, StringGridAktivH})
            grid->item(r, kPerMinute)->setText(perMinute);
        // The visible minutes always come back from the hidden grid.
        StringGridAktiv->item(r, kMinutes)->setText(hidden(r, kMinutes));
        // Rows without a per-minute figure get no energy, so empty rows stay blank.
        StringGridAktiv->item(r, kRowEnergy)
            ->setText(perMinute.isEmpty() ? QString() : noDecimals(m_result.rowKcal.value(r - 1)));
        // The kJ copy: name and minutes as they are, the energy in kJ.
        StringGridAktivKj->item(r, kName)->setText(hidden(r, kName));
        StringGridAktivKj->item(r, kMinutes)->setText(hidden(r, kMinutes));
        StringGridAktivKj->item(r, kPerMinute)
            ->setText(perMinute.isEmpty()
                          ? QString()
                          : noDecimals(TextToReal(perMinute) * EnergyExpenditure::kKjPerKcal));
        StringGridAktivKj->item(r, kRowEnergy)
            ->setText(perMinute.isEmpty() ? QString()
                                          : noDecimals(m_result.rowKcal.value(r - 1) *
                                                       EnergyExpenditure::kKjPerKcal));
    }
    m_filling = false;
    EditTot->setText(noDecimals(m_result.total * unit));
    EditMinKvar->setText(noDecimals(m_result.minutesLeft));
    // Keeps the hidden grid's current row in step with the kcal grid's, using row 0 when that grid
    // has no current row (-1).
    StringGridAktivH->setCurrentCell(std::max(0, StringGridAktiv->currentRow()), kName);

    FoodTable normer(m_state.database, TableSchema::Normer);
    QString error;
    normer.open(&error); // without the table the energy items still follow the expenditure
    // Writes the computed energy into the shared norm in m_state.
    EnergyExpenditure::activate(m_state.norm, in, m_result, normer);
    // With activate false, only the norm is updated: it is not marked changed, the title is kept
    // and the main window is not recalculated.
    if (activate) {
        m_state.NormChanged = true;
        m_state.RegistrationTitle = QStringLiteral("Norm: ") + m_state.norm.NormLabel;
        m_mainWindow.Recalculate();
    }
    ShowActivityChart(m_state);

    // The unit switch shows only here, after both grids hold fresh figures.
    StringGridAktivKj->setVisible(kj);
    StringGridAktiv->setVisible(!kj);
    Label1->setText(kj ? QStringLiteral("Grundförbrukn. kJ")
                       : QStringLiteral("Grundförbrukn. kcal"));
    Label3->setText(kj ? QStringLiteral("Aktivitet kJ") : QStringLiteral("Aktivitet kcal"));
}

void ActivitiesWindow::ShowActivityChart(const AppState& state) {
    // Nothing is drawn before the first computation, since m_result holds no figures until then.
    if (!m_computed)
        return;
    const ActivityChartBars bars = EnergyExpenditure::chartBars(
        m_result, state.results->DaySum[std::size_t(state.CurrentDay)], kjMode());
    m_chart->removeAllSeries();
    // removeAllSeries deletes the series, but a removed axis is handed back to us.
    for (QAbstractAxis* axis : m_chart->axes()) {
        m_chart->removeAxis(axis);
        delete axis;
    }
    // Intake and rest as one series, each bar its own colour; the activities stacked on
    // the rest.
    auto* series1 = new QHorizontalStackedBarSeries;
    auto* intake = new QBarSet(QStringLiteral("Intag"));
    intake->setColor(Qt::red);
    *intake << bars.intake << 0;
    auto* rest = new QBarSet(QStringLiteral("Vila"));
    rest->setColor(Qt::darkGreen);
    *rest << 0 << bars.rest;
    auto* activity = new QBarSet(QStringLiteral("Aktivitet"));
    activity->setColor(QColor(0, 255, 0));
    *activity << 0 << bars.activity;
    series1->append(intake);
    series1->append(rest);
    series1->append(activity);
    m_chart->addSeries(series1);
    auto* categories = new QBarCategoryAxis;
    categories->append({QStringLiteral("Intag"), QStringLiteral("Förbrukn.")});
    // With horizontal bars the categories run down the left side and the values along the bottom.
    m_chart->addAxis(categories, Qt::AlignLeft);
    series1->attachAxis(categories);
    auto* values = new QValueAxis;
    values->setMin(0);
    m_chart->addAxis(values, Qt::AlignBottom);
    series1->attachAxis(values);
    m_chart->setTitle(bars.title);
}

void ActivitiesWindow::refresh(const AppState& state) {
    // A hidden window skips the chart; showEvent draws it when the window appears.
    if (!isVisible())
        return;
    ShowActivityChart(state);
}

void ActivitiesWindow::showEvent(QShowEvent* event) {
    WindowBase::showEvent(event);
    ShowActivityChart(m_state);
}

void ActivitiesWindow::Sparaaktivitetslista1Click() {
    QString path = m_dialogs.saveFileName(this, QStringLiteral("Spara aktivitetslista"),
                                          m_state.InitDir, QStringLiteral("aktivitet (*.akt)"));
    if (path.isEmpty())
        return;
    // The comparison ignores case, so an existing extension in capitals is not added twice.
    if (!path.endsWith(ActivityFile::kExtension, Qt::CaseInsensitive))
        path += ActivityFile::kExtension;
    QString error;
    if (!ActivityFile::write(path, inputs(), &error))
        m_dialogs.message(this, error, Dialogs::Icon::Error);
}

void ActivitiesWindow::Hmtaaktivitetslista1Click() {
    const QString path =
        m_dialogs.openFileName(this, QStringLiteral("Hämta aktivitetslista"), m_state.InitDir,
                               QStringLiteral("Aktiviteter (*.akt)"));
    if (path.isEmpty())
        return;
    ActivityInputs read;
    QString error;
    // On a failed read the grids and boxes stay as they were.
    if (!ActivityFile::read(path, &read, &error)) {
        m_dialogs.message(this, error, Dialogs::Icon::Error);
        return;
    }
    setInputs(read);
    ComputeActivityNorm();
}

void ActivitiesWindow::Aktivitetstabell1Click() {
    m_mainWindow.openWindow(WindowId::ActivityTable);
}

// Lets a registration save and load the activity list as a side file. write saves the current
// inputs; read loads them and recomputes without activating, so nothing else is recalculated until
// the registration has been read.
RegistrationDocument::SideFileHandler ActivitiesWindow::sideFileHandler() {
    RegistrationDocument::SideFileHandler handler;
    handler.write = [this](const QString& path, QString* error) {
        return ActivityFile::write(path, inputs(), error);
    };
    handler.read = [this](const QString& path, QString* error) {
        ActivityInputs read;
        if (!ActivityFile::read(path, &read, error))
            return false; // the norm of the norm file stays
        setInputs(read);
        // Opening recalculates once it has read the registration.
        ComputeActivityNorm(false);
        return true;
    };
    return handler;
}

} // namespace vexamat
