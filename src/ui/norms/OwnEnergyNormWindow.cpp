#include "ui/norms/OwnEnergyNormWindow.h"

#include "core/AppState.h"
#include "core/norms/NormRowLookup.h"
#include "core/norms/OwnEnergyNorm.h"
#include "ui/Dialogs.h"
#include "ui/MainWindowUpdates.h"
#include "ui/norms/NumberBox.h"
#include "ui/norms/RadioGroup.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>

#include <algorithm>

namespace vexamat {

namespace {

constexpr int kInputRows = 6;
constexpr int kSumRow = 5;

QTableWidgetItem* fixedItem(const QString& text) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled);
    return item;
}

} // namespace

OwnEnergyNormWindow::OwnEnergyNormWindow(AppState& state, MainWindowUpdates& mainWindow,
                                         Dialogs& dialogs)
    : WindowBase(state, mainWindow, dialogs) {
    setObjectName(QStringLiteral("OwnEnergyNormWindow"));
    setWindowTitle(QStringLiteral("Ange önskat energiintag per dag."));
    resize(760, 420);
    auto* layout = new QGridLayout(this);

    m_inputGrid = new QTableWidget(kInputRows, 2, this);
    m_inputGrid->setObjectName(QStringLiteral("inputGrid"));
    m_inputGrid->horizontalHeader()->hide();
    m_inputGrid->verticalHeader()->hide();
    m_inputGrid->setColumnWidth(0, 130);
    const QStringList labels{QStringLiteral("kcal per dag"),      QStringLiteral("Ålder, år"),
                             QStringLiteral("Energi% protein"),   QStringLiteral("Energi% fett"),
                             QStringLiteral("Energi% kolhydrat"), QStringLiteral("Summa %")};
    for (int r = 0; r < kInputRows; ++r) {
        m_inputGrid->setItem(r, 0, fixedItem(labels[r]));
        m_inputGrid->setItem(r, 1, r == kSumRow ? fixedItem(QString()) : new QTableWidgetItem);
    }
    m_inputGrid->setMinimumWidth(240);
    layout->addWidget(m_inputGrid, 0, 0, 3, 1);

    m_sexChoice =
        new RadioGroup(QStringLiteral("sexChoice"), QString(),
                       {QStringLiteral("Kvinna"), QStringLiteral("Man")}, 0, this, Qt::Horizontal);
    layout->addWidget(m_sexChoice, 0, 1);
    auto* sum = new QHBoxLayout;
    m_sumCaption = new QLineEdit(QStringLiteral("Summa energi%"), this);
    m_sumCaption->setObjectName(QStringLiteral("sumCaption"));
    m_sumCaption->setReadOnly(true);
    m_sumEdit = new QLineEdit(this);
    m_sumEdit->setObjectName(QStringLiteral("sumEdit"));
    m_sumEdit->setReadOnly(true);
    sum->addWidget(m_sumCaption);
    sum->addWidget(m_sumEdit);
    layout->addLayout(sum, 1, 1);

    m_helpText = new QPlainTextEdit(this);
    m_helpText->setObjectName(QStringLiteral("helpText"));
    m_helpText->setReadOnly(true);
    m_helpText->setPlainText(QStringLiteral(
        "Ange dagens energiintag och energiprocenten från protein, fett och kolhydrat till "
        "vänster.\nNedersta raden visar den dagsnorm som kommer att användas. Den kan "
        "justeras, t.ex. för vitaminer eller mineraler."));
    layout->addWidget(m_helpText, 2, 1);

    m_normGrid = new QTableWidget(2, kNutrientCount, this);
    m_normGrid->setObjectName(QStringLiteral("normGrid"));
    m_normGrid->horizontalHeader()->hide();
    m_normGrid->verticalHeader()->hide();
    for (int c = 0; c < kNutrientCount; ++c) {
        m_normGrid->setItem(0, c, fixedItem(QString()));
        m_normGrid->setItem(1, c, new QTableWidgetItem());
        m_normGrid->setColumnWidth(c, 90);
    }
    // Water and ash are no need anybody states.
    m_normGrid->horizontalHeader()->setMinimumSectionSize(2);
    m_normGrid->setColumnWidth(2, 2);
    m_normGrid->setColumnWidth(3, 2);
    m_normGrid->setMinimumHeight(90);
    layout->addWidget(m_normGrid, 3, 0, 1, 2);

    auto* buttons = new QHBoxLayout;
    m_saveNormButton = new QPushButton(QStringLiteral("Spara denna norm"), this);
    m_saveNormButton->setObjectName(QStringLiteral("saveNormButton"));
    m_saveNormButton->setToolTip(QStringLiteral("Sparar denna norm som en egen norm"));
    m_cancelButton = new QPushButton(QStringLiteral("Avbryt"), this);
    m_cancelButton->setObjectName(QStringLiteral("cancelButton"));
    m_okButton = new QPushButton(QStringLiteral("OK"), this);
    m_okButton->setObjectName(QStringLiteral("okButton"));
    buttons->addWidget(m_saveNormButton);
    buttons->addStretch(1);
    buttons->addWidget(m_okButton);
    buttons->addWidget(m_cancelButton);
    layout->addLayout(buttons, 4, 0, 1, 2);

    NumberBox::guard(m_inputGrid, m_dialogs);
    NumberBox::guard(m_normGrid, m_dialogs);
    connect(m_inputGrid, &QTableWidget::itemChanged, this, &OwnEnergyNormWindow::inputEdited);
    connect(m_normGrid, &QTableWidget::itemChanged, this, &OwnEnergyNormWindow::normCellEdited);
    connect(m_sexChoice, &RadioGroup::clicked, this, [this] {
        keepInputs();
        proposeNorm();
    });
    connect(m_cancelButton, &QPushButton::clicked, this, &QWidget::hide);
    connect(m_okButton, &QPushButton::clicked, this, &OwnEnergyNormWindow::activateAndClose);
    connect(m_saveNormButton, &QPushButton::clicked, this, &OwnEnergyNormWindow::saveAsNamedNorm);
    connect(&m_state.events, &StateEvents::normInputsRead, this, [this](const QString& kind) {
        if (kind == OwnEnergyNorm::kKind)
            showContents();
    });

    showNutrientLabels();
    showContents();
    // A day norm is proposed until one is read or adjusted.
    const QStringList& cells = m_state.normInputs.ownNorm.cells;
    if (std::all_of(cells.begin(), cells.end(), [](const QString& c) { return c.isEmpty(); }))
        proposeNorm();
}

void OwnEnergyNormWindow::showEvent(QShowEvent* event) {
    showNutrientLabels();
    WindowBase::showEvent(event);
}

void OwnEnergyNormWindow::showNutrientLabels() {
    for (int c = 0; c < kNutrientCount; ++c)
        m_normGrid->item(0, c)->setText(m_state.names.label(nutrientNoOfSlot(c)));
}

void OwnEnergyNormWindow::showContents() {
    const OwnNormFile::Contents& contents = m_state.normInputs.ownNorm;
    const OwnNormInputs& in = contents.inputs;
    m_showing = true;
    m_sexChoice->setIndex(in.sex);
    const QStringList values{in.kcal, in.age, in.protein, in.fat, in.carbohydrate};
    for (int r = 0; r < values.size(); ++r)
        m_inputGrid->item(r, 1)->setText(values[r]);
    for (int c = 0; c < kNutrientCount; ++c)
        m_normGrid->item(1, c)->setText(contents.cells.value(c));
    m_showing = false;
    showSum();
}

void OwnEnergyNormWindow::keepInputs() {
    OwnNormInputs& in = m_state.normInputs.ownNorm.inputs;
    in.sex = m_sexChoice->index();
    in.kcal = m_inputGrid->item(0, 1)->text();
    in.age = m_inputGrid->item(1, 1)->text();
    in.protein = m_inputGrid->item(2, 1)->text();
    in.fat = m_inputGrid->item(3, 1)->text();
    in.carbohydrate = m_inputGrid->item(4, 1)->text();
}

void OwnEnergyNormWindow::inputEdited(QTableWidgetItem* item) {
    if (m_showing || item->column() != 1 || item->row() >= kSumRow)
        return;
    keepInputs();
    proposeNorm();
}

void OwnEnergyNormWindow::normCellEdited(QTableWidgetItem* item) {
    if (m_showing || item->row() != 1)
        return;
    QStringList& cells = m_state.normInputs.ownNorm.cells;
    while (cells.size() < kNutrientCount)
        cells << QString();
    cells[item->column()] = item->text();
}

void OwnEnergyNormWindow::showSum() {
    m_sumEdit->setText(OwnEnergyNorm::sumText(m_state.normInputs.ownNorm.inputs));
}

void OwnEnergyNormWindow::proposeNorm() {
    const OwnNormInputs& in = m_state.normInputs.ownNorm.inputs;
    const int nr = OwnEnergyNorm::ageIsWhole(in.age)
                       ? OwnEnergyNorm::normNumber(in.sex, OwnEnergyNorm::age(in.age))
                       : 0;
    const OwnEnergyNorm::Proposal proposal =
        OwnEnergyNorm::propose(in, NormRowLookup::find(m_state.database, nr), m_proposed);
    if (!proposal.made) {
        m_dialogs.message(this, proposal.message, Dialogs::Icon::Warning);
        return;
    }
    showSum();
    if (!proposal.message.isEmpty())
        m_dialogs.message(this, proposal.message, Dialogs::Icon::Warning);
    m_proposed = proposal.values;
    const QStringList cells = OwnEnergyNorm::cells(m_proposed, m_state.names);
    m_state.normInputs.ownNorm.cells = cells;
    m_showing = true;
    for (int c = 0; c < kNutrientCount; ++c)
        m_normGrid->item(1, c)->setText(cells[c]);
    m_showing = false;
}

void OwnEnergyNormWindow::activateAndClose() {
    const OwnNormFile::Contents& contents = m_state.normInputs.ownNorm;
    const NormEstimate estimate = OwnEnergyNorm::estimate(contents.inputs, contents.cells);
    ActiveNorm& norm = m_state.norm;
    norm.NormLabel = estimate.label;
    norm.ActiveNeed = estimate.need;
    norm.NormEnergyShare = OwnEnergyNorm::energyShares(contents.inputs);
    norm.NormKind = estimate.kind;
    m_state.NormChanged = true;
    m_state.RegistrationTitle = norm.NormLabel;
    m_state.showNormEnergyShares();
    Q_EMIT m_state.events.settingsChanged();
    m_mainWindow.Recalculate();
    hide();
}

void OwnEnergyNormWindow::saveAsNamedNorm() {
    const std::optional<QString> name =
        m_dialogs.inputText(this, QStringLiteral("Vad ska den nya normen heta?"),
                            QStringLiteral("Skriv namnet på den nya normen: "));
    if (!name)
        return;
    QString error;
    if (!OwnEnergyNorm::saveAsNamedNorm(m_state.database, *name, m_state.normInputs.ownNorm.cells,
                                        &error)) {
        m_dialogs.message(this, error, Dialogs::Icon::Warning);
        return;
    }
    m_dialogs.message(this, QStringLiteral("\"") + *name + QStringLiteral("\"  är upplagd."));
    Q_EMIT m_state.events.normTableChanged();
}

} // namespace vexamat
