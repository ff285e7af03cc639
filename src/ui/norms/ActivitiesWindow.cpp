#include "ui/norms/ActivitiesWindow.h"

#include "core/AppState.h"
#include "core/files/ActivityFile.h"
#include "core/norms/NormFromInputs.h"
#include "core/registration/Conversions.h"
#include "core/text/NumberText.h"
#include "ui/Dialogs.h"
#include "ui/MainWindowUpdates.h"
#include "ui/norms/RadioGroup.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHorizontalStackedBarSeries>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>

namespace vexamat {

namespace {

constexpr int kRows = EnergyExpenditure::kGridRows + 1; // row 0 holds the headings
constexpr int kName = 0;
constexpr int kPerMinute = 1;
constexpr int kMinutes = 2;
constexpr int kRowEnergy = 3;
constexpr int kColumns = 4;

QString noDecimals(double v) {
    return QString::number(v, 'f', 0);
}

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
    m_menuBar = new QMenuBar(this);
    m_menuBar->setObjectName(QStringLiteral("menuBar"));
    QMenu* fileMenu = m_menuBar->addMenu(QStringLiteral("Arkiv"));
    fileMenu->setObjectName(QStringLiteral("fileMenu"));
    QAction* open = fileMenu->addAction(QStringLiteral("Hämta aktivitetslista"));
    open->setObjectName(QStringLiteral("openActivityListAction"));
    connect(open, &QAction::triggered, this, &ActivitiesWindow::openActivityList);
    QAction* save = fileMenu->addAction(QStringLiteral("Spara aktivitetslista"));
    save->setObjectName(QStringLiteral("saveActivityListAction"));
    connect(save, &QAction::triggered, this, &ActivitiesWindow::saveActivityList);
    QAction* table = m_menuBar->addAction(QStringLiteral("Aktivitetstabell"));
    table->setObjectName(QStringLiteral("activityTableAction"));
    connect(table, &QAction::triggered, this, &ActivitiesWindow::openActivityTable);
    outer->setMenuBar(m_menuBar);

    auto* top = new QHBoxLayout;
    outer->addLayout(top, 1);

    // Person and figures; the figures until the first computation are those of no activity.
    auto* boxes = new QGridLayout;
    top->addLayout(boxes);
    m_ageEdit = edit(this, "ageEdit", QString(), false);
    m_weightEdit = edit(this, "weightEdit", QString(), false);
    m_bmrEdit = edit(this, "bmrEdit", noDecimals(EnergyExpenditure::kStartBmr), true);
    m_activityEnergyEdit = edit(this, "activityEnergyEdit", QStringLiteral("0"), true);
    m_activityEnergyEdit->setStyleSheet(QStringLiteral("background-color: lime;"));
    m_minutesLeftEdit = edit(this, "minutesLeftEdit", QStringLiteral("1440"), true);
    m_bmrLabel = new QLabel(QStringLiteral("Grundförbrukn. kcal"), this);
    m_bmrLabel->setObjectName(QStringLiteral("bmrLabel"));
    m_activityEnergyLabel = new QLabel(QStringLiteral("Aktivitet, kcal"), this);
    m_activityEnergyLabel->setObjectName(QStringLiteral("activityEnergyLabel"));
    m_sexChoice =
        new RadioGroup(QStringLiteral("sexChoice"), QString(),
                       {QStringLiteral("Kvinna"), QStringLiteral("Man")}, 0, this, Qt::Horizontal);
    m_unitChoice =
        new RadioGroup(QStringLiteral("unitChoice"), QString(),
                       {QStringLiteral("kcal"), QStringLiteral("kJ")}, 0, this, Qt::Horizontal);
    int r = 0;
    boxes->addWidget(new QLabel(QStringLiteral("Ålder"), this), r, 0);
    boxes->addWidget(m_ageEdit, r++, 1);
    boxes->addWidget(new QLabel(QStringLiteral("vikt"), this), r, 0);
    boxes->addWidget(m_weightEdit, r++, 1);
    boxes->addWidget(m_sexChoice, r++, 0, 1, 2);
    boxes->addWidget(m_unitChoice, r++, 0, 1, 2);
    boxes->addWidget(m_bmrLabel, r, 0);
    boxes->addWidget(m_bmrEdit, r++, 1);
    boxes->addWidget(m_activityEnergyLabel, r, 0);
    boxes->addWidget(m_activityEnergyEdit, r++, 1);
    boxes->addWidget(new QLabel(QStringLiteral("Minuter kvar av dygnet"), this), r, 0);
    boxes->addWidget(m_minutesLeftEdit, r++, 1);
    boxes->setRowStretch(r, 1);

    // The activities to choose from.
    auto* lists = new QVBoxLayout;
    top->addLayout(lists, 1);
    m_groupFilter = new QComboBox(this);
    m_groupFilter->setObjectName(QStringLiteral("groupFilter"));
    lists->addWidget(m_groupFilter);
    m_activityList = new QListWidget(this);
    m_activityList->setObjectName(QStringLiteral("activityList"));
    lists->addWidget(m_activityList, 1);
    m_addButton = new QPushButton(QStringLiteral("OK"), this);
    m_addButton->setObjectName(QStringLiteral("addButton"));
    lists->addWidget(m_addButton);

    // The day's activities, in kcal or in kJ.
    auto* grids = new QVBoxLayout;
    top->addLayout(grids, 2);
    m_kcalGrid = makeGrid("kcalGrid", {QStringLiteral("Aktivitet"), QStringLiteral("+kcal/min"),
                                       QStringLiteral("Minuter"), QStringLiteral("+kcal")});
    m_kjGrid = makeGrid("kjGrid", {QStringLiteral("Aktivitet"), QStringLiteral("+kJ/min"),
                                   QStringLiteral("Minuter"), QStringLiteral("+kJ")});
    m_kjGrid->hide();
    grids->addWidget(m_kcalGrid, 1);
    grids->addWidget(m_kjGrid, 1);
    auto* buttons = new QHBoxLayout;
    m_increaseButton = new QPushButton(QStringLiteral("Öka"), this);
    m_increaseButton->setObjectName(QStringLiteral("increaseButton"));
    m_decreaseButton = new QPushButton(QStringLiteral("Minska"), this);
    m_decreaseButton->setObjectName(QStringLiteral("decreaseButton"));
    m_removeRowButton = new QPushButton(QStringLiteral("Tabort rad"), this);
    m_removeRowButton->setObjectName(QStringLiteral("removeRowButton"));
    buttons->addWidget(m_increaseButton);
    buttons->addWidget(m_decreaseButton);
    buttons->addWidget(m_removeRowButton);
    buttons->addStretch(1);
    grids->addLayout(buttons);

    auto* bottom = new QHBoxLayout;
    outer->addLayout(bottom, 1);
    m_chart = new QChart;
    m_chart->setTitle(QStringLiteral("Dagens Intag och förbrukning av energi"));
    m_energyChart = new QChartView(m_chart, this);
    m_energyChart->setObjectName(QStringLiteral("energyChart"));
    bottom->addWidget(m_energyChart, 2);
    m_helpText = new QPlainTextEdit(this);
    m_helpText->setObjectName(QStringLiteral("helpText"));
    m_helpText->setReadOnly(true);
    m_helpText->setPlainText(QStringLiteral(
        "Fyll i ålder, vikt och kön. Välj sedan dagens aktiviteter i listan (dubbelklicka "
        "eller klicka på OK) och ange hur många minuter du ägnat dig åt var och en.\n"
        "Ett dygn har 1440 minuter. Tid som inte täcks av någon aktivitet räknas som vila "
        "och ingår i grundförbrukningen.\n"
        "Med Öka och Minska ändrar du tiden för den markerade raden i steg om 10 minuter."));
    bottom->addWidget(m_helpText, 1);

    connect(m_ageEdit, &QLineEdit::textEdited, this, [this] {
        numberBoxEdited(m_ageEdit, m_state.normInputs.activities.age,
                        QStringLiteral("Skriv ålder som ett tal."), false);
    });
    connect(m_weightEdit, &QLineEdit::textEdited, this, [this] {
        numberBoxEdited(m_weightEdit, m_state.normInputs.activities.weight,
                        QStringLiteral("Skriv vikten som ett tal större än 0."), true);
    });
    connect(m_sexChoice, &RadioGroup::clicked, this, [this](int sex) {
        m_state.normInputs.activities.sex = sex;
        computeActivityNorm();
    });
    connect(m_unitChoice, &RadioGroup::clicked, this, [this] { computeActivityNorm(); });
    connect(m_groupFilter, &QComboBox::currentIndexChanged, this, &ActivitiesWindow::listGroup);
    connect(m_activityList, &QListWidget::itemDoubleClicked, this,
            &ActivitiesWindow::addChosenActivity);
    connect(m_addButton, &QPushButton::clicked, this, &ActivitiesWindow::addChosenActivity);
    connect(m_increaseButton, &QPushButton::clicked, this, &ActivitiesWindow::increaseMinutes);
    connect(m_decreaseButton, &QPushButton::clicked, this, &ActivitiesWindow::decreaseMinutes);
    connect(m_removeRowButton, &QPushButton::clicked, this, &ActivitiesWindow::removeCurrentRow);
    for (QTableWidget* grid : {m_kcalGrid, m_kjGrid})
        connect(grid, &QTableWidget::itemChanged, this, &ActivitiesWindow::gridCellChanged);
    connect(&m_state.events, &StateEvents::normInputsRead, this, [this](const QString& kind) {
        if (kind == EnergyExpenditure::kKind)
            showInputs();
    });

    fillGroupFilter();
    showInputs();
}

QTableWidget* ActivitiesWindow::makeGrid(const char* name, const QStringList& headings) {
    auto* grid = new QTableWidget(kRows, kColumns, this);
    grid->setObjectName(QString::fromLatin1(name));
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                          QAbstractItemView::AnyKeyPressed);
    grid->setColumnWidth(kName, 220);
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            auto* item = new QTableWidgetItem(r == 0 ? headings.value(c) : QString());
            if (r == 0)
                item->setFlags(Qt::ItemIsEnabled);
            grid->setItem(r, c, item);
        }
    }
    return grid;
}

void ActivitiesWindow::fillGroupFilter() {
    const QList<Activity> rows = m_state.activityTable().rows;
    m_groupFilter->blockSignals(true);
    m_groupFilter->addItem(ActivityTable::kAllGroups);
    m_groupFilter->addItems(ActivityTable::groups(rows));
    m_groupFilter->setCurrentIndex(0);
    m_groupFilter->blockSignals(false);
    listGroup();
}

void ActivitiesWindow::listGroup() {
    const QList<Activity> rows = m_state.activityTable().rows;
    m_listed = ActivityTable::inGroup(rows, m_groupFilter->currentText());
    std::stable_sort(m_listed.begin(), m_listed.end(), [](const Activity& a, const Activity& b) {
        return QString::localeAwareCompare(a.name, b.name) < 0;
    });
    m_activityList->clear();
    for (const Activity& a : std::as_const(m_listed))
        m_activityList->addItem(ActivityTable::shownName(a));
}

bool ActivitiesWindow::kjMode() const {
    return m_unitChoice->index() == 1;
}

int ActivitiesWindow::currentRow() const {
    return (kjMode() ? m_kjGrid : m_kcalGrid)->currentRow();
}

ActivityRow& ActivitiesWindow::inputRow(int row) {
    QList<ActivityRow>& rows = m_state.normInputs.activities.rows;
    while (rows.size() < EnergyExpenditure::kGridRows)
        rows << ActivityRow{};
    return rows[row - 1];
}

void ActivitiesWindow::showInputs() {
    const NormInputs& inputs = m_state.normInputs;
    m_ageEdit->setText(inputs.activities.age);
    m_weightEdit->setText(inputs.activities.weight);
    m_sexChoice->setIndex(inputs.activities.sex == 1 ? 1 : 0);
    // The figures of what was computed before, without making a norm of them.
    if (inputs.activitiesComputed)
        m_result = EnergyExpenditure::compute(inputs.activities, inputs.activityBmr);
    showFigures();
    if (isVisible())
        showActivityChart(m_state);
}

void ActivitiesWindow::showFigures() {
    const bool kj = kjMode();
    const QList<ActivityRow>& rows = m_state.normInputs.activities.rows;
    m_filling = true;
    for (int r = 1; r < kRows; ++r) {
        const ActivityRow row = rows.value(r - 1);
        const QString perMinute = m_result ? m_result->kcalPerMinute.value(r - 1) : QString();
        const float rowKcal = m_result ? m_result->rowKcal.value(r - 1) : 0.0f;
        for (QTableWidget* grid : {m_kcalGrid, m_kjGrid}) {
            grid->item(r, kName)->setText(row.name);
            grid->item(r, kMinutes)->setText(row.minutes);
        }
        m_kcalGrid->item(r, kPerMinute)->setText(perMinute);
        m_kcalGrid->item(r, kRowEnergy)
            ->setText(perMinute.isEmpty() ? QString() : noDecimals(rowKcal));
        m_kjGrid->item(r, kPerMinute)
            ->setText(perMinute.isEmpty()
                          ? QString()
                          : noDecimals(TextToReal(perMinute) * EnergyExpenditure::kKjPerKcal));
        m_kjGrid->item(r, kRowEnergy)
            ->setText(perMinute.isEmpty() ? QString()
                                          : noDecimals(rowKcal * EnergyExpenditure::kKjPerKcal));
    }
    m_filling = false;
    if (!m_result)
        return;
    const float unit = kj ? EnergyExpenditure::kKjPerKcal : 1.0f;
    m_bmrEdit->setText(noDecimals(m_result->bmr * unit));
    m_activityEnergyEdit->setText(noDecimals(m_result->total * unit));
    m_minutesLeftEdit->setText(noDecimals(m_result->minutesLeft));
    m_kjGrid->setVisible(kj);
    m_kcalGrid->setVisible(!kj);
    m_bmrLabel->setText(kj ? QStringLiteral("Grundförbrukn. kJ")
                           : QStringLiteral("Grundförbrukn. kcal"));
    m_activityEnergyLabel->setText(kj ? QStringLiteral("Aktivitet kJ")
                                      : QStringLiteral("Aktivitet kcal"));
}

void ActivitiesWindow::numberBoxEdited(QLineEdit* box, QString& kept, const QString& message,
                                       bool mustBePositive) {
    const NumberText::Parsed parsed = NumberText::parsePlain(box->text());
    if (parsed.kind == NumberText::Kind::Empty)
        return; // still typing: the kept value counts until a number is there
    if (parsed.kind == NumberText::Kind::Invalid || (mustBePositive && parsed.value <= 0)) {
        m_dialogs.message(this, message, Dialogs::Icon::Warning);
        box->setText(kept);
        return;
    }
    kept = box->text().trimmed();
    computeActivityNorm();
}

void ActivitiesWindow::gridCellChanged(QTableWidgetItem* item) {
    if (m_filling || item->row() == 0)
        return;
    const int row = item->row();
    ActivityRow& input = inputRow(row);
    if (item->column() != kMinutes) {
        m_dialogs.message(this, QStringLiteral("Du kan inte ändra i denna kolumn"),
                          Dialogs::Icon::Warning);
        showFigures(); // the cell shows its figure again
        return;
    }
    if (input.name.isEmpty()) {
        m_filling = true;
        item->setText(QString());
        m_filling = false;
        return;
    }
    const NumberText::Parsed parsed = NumberText::parsePlain(item->text());
    if (parsed.kind != NumberText::Kind::Number || parsed.value < 0) {
        m_dialogs.message(this, QStringLiteral("Skriv minuterna som ett tal, 0 eller mer."),
                          Dialogs::Icon::Warning);
        m_filling = true;
        item->setText(input.minutes);
        m_filling = false;
        return;
    }
    input.minutes = item->text().trimmed();
    computeActivityNorm();
}

void ActivitiesWindow::addChosenActivity() {
    const int index = m_activityList->currentRow();
    if (index < 0 || index >= m_listed.size() || !m_activityList->currentItem()->isSelected())
        return;
    int row = 1;
    while (row < kRows && !inputRow(row).name.isEmpty())
        ++row;
    if (row == kRows) {
        m_dialogs.message(this,
                          QStringLiteral("Alla %1 rader är använda. Ta bort en rad först.")
                              .arg(EnergyExpenditure::kGridRows),
                          Dialogs::Icon::Warning);
        return;
    }
    const Activity& a = m_listed[index];
    inputRow(row) = ActivityRow{ActivityTable::shownName(a), QStringLiteral("30"), a.factor};
    computeActivityNorm();
    for (QTableWidget* grid : {m_kcalGrid, m_kjGrid})
        grid->setCurrentCell(row, kName);
}

void ActivitiesWindow::increaseMinutes() {
    const int row = currentRow();
    if (row < 1 || inputRow(row).name.isEmpty())
        return;
    ActivityRow& input = inputRow(row);
    input.minutes = noDecimals(TextToReal(input.minutes) + 10.0f);
    computeActivityNorm();
}

void ActivitiesWindow::decreaseMinutes() {
    const int row = currentRow();
    if (row < 1 || inputRow(row).name.isEmpty())
        return;
    ActivityRow& input = inputRow(row);
    const float minutes = TextToReal(input.minutes);
    if (minutes >= 1.5f) {
        input.minutes = noDecimals(minutes - (minutes >= 15.0f ? 10.0f : 1.0f));
        computeActivityNorm();
        return;
    }
    if (m_dialogs.question(this, QStringLiteral("Vill du ta bort denna rad?")) ==
        Dialogs::Answer::Yes)
        removeRow(row);
}

void ActivitiesWindow::removeCurrentRow() {
    const int row = currentRow();
    if (row >= 1)
        removeRow(row);
}

void ActivitiesWindow::removeRow(int row) {
    inputRow(row); // every grid row is there
    QList<ActivityRow>& rows = m_state.normInputs.activities.rows;
    rows.removeAt(row - 1);
    rows << ActivityRow{};
    computeActivityNorm();
}

void ActivitiesWindow::computeActivityNorm() {
    m_result = NormFromInputs::activateActivities(m_state);
    showFigures();
    m_state.NormChanged = true;
    m_state.RegistrationTitle = QStringLiteral("Norm: ") + m_state.norm.NormLabel;
    m_mainWindow.Recalculate();
    showActivityChart(m_state);
}

void ActivitiesWindow::showActivityChart(const AppState& state) {
    if (!m_result)
        return;
    const ActivityChartBars bars = EnergyExpenditure::chartBars(
        *m_result, state.results->DaySum[std::size_t(state.CurrentDay)], kjMode());
    m_chart->removeAllSeries();
    // removeAllSeries deletes the series, but a removed axis is handed back to us.
    for (QAbstractAxis* axis : m_chart->axes()) {
        m_chart->removeAxis(axis);
        delete axis;
    }
    // Intake and rest as one series, each bar its own colour; the activities stacked on
    // the rest.
    auto* series = new QHorizontalStackedBarSeries;
    auto* intake = new QBarSet(QStringLiteral("Intag"));
    intake->setColor(Qt::red);
    *intake << bars.intake << 0;
    auto* rest = new QBarSet(QStringLiteral("Vila"));
    rest->setColor(Qt::darkGreen);
    *rest << 0 << bars.rest;
    auto* activity = new QBarSet(QStringLiteral("Aktivitet"));
    activity->setColor(QColor(0, 255, 0));
    *activity << 0 << bars.activity;
    series->append(intake);
    series->append(rest);
    series->append(activity);
    m_chart->addSeries(series);
    auto* categories = new QBarCategoryAxis;
    categories->append({QStringLiteral("Intag"), QStringLiteral("Förbrukn.")});
    m_chart->addAxis(categories, Qt::AlignLeft);
    series->attachAxis(categories);
    auto* values = new QValueAxis;
    values->setMin(0);
    m_chart->addAxis(values, Qt::AlignBottom);
    series->attachAxis(values);
    m_chart->setTitle(bars.title);
}

void ActivitiesWindow::refresh(const AppState& state) {
    if (!isVisible())
        return;
    showActivityChart(state);
}

void ActivitiesWindow::showEvent(QShowEvent* event) {
    WindowBase::showEvent(event);
    showActivityChart(m_state);
}

void ActivitiesWindow::saveActivityList() {
    QString path = m_dialogs.saveFileName(this, QStringLiteral("Spara aktivitetslista"),
                                          m_state.InitDir, QStringLiteral("aktivitet (*.akt)"));
    if (path.isEmpty())
        return;
    if (!path.endsWith(ActivityFile::kExtension, Qt::CaseInsensitive))
        path += ActivityFile::kExtension;
    QString error;
    if (!ActivityFile::write(path, m_state.normInputs.activities, &error))
        m_dialogs.message(this, error, Dialogs::Icon::Error);
}

void ActivitiesWindow::openActivityList() {
    const QString path =
        m_dialogs.openFileName(this, QStringLiteral("Hämta aktivitetslista"), m_state.InitDir,
                               QStringLiteral("Aktiviteter (*.akt)"));
    if (path.isEmpty())
        return;
    ActivityInputs read;
    QString error;
    if (!ActivityFile::read(path, &read, &error)) {
        m_dialogs.message(this, error, Dialogs::Icon::Error);
        return;
    }
    m_state.normInputs.activities = read;
    showInputs();
    computeActivityNorm();
}

void ActivitiesWindow::openActivityTable() {
    m_mainWindow.openWindow(WindowId::ActivityTable);
}

} // namespace vexamat
