/*
 * Edits the Harris–Benedict inputs kept in the app state: a four-row grid holds age, weight,
 * height and activity factor, and two radio groups hold sex and unit. Every edit or click copies
 * all of them back into the state with keepInputs and shows the estimate text from
 * HarrisBenedict::needText, so the state follows the window. OK looks up the standard norm row for
 * the sex and a whole-number age. If HarrisBenedict::activate gives an estimate, it is written
 * into the active norm and the main window recalculates. When norm inputs of the Harris kind are
 * read, the window shows them.
 */
#include "ui/norms/HarrisBenedictWindow.h"

#include "core/AppState.h"
#include "core/norms/HarrisBenedict.h"
#include "core/norms/NormRowLookup.h"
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

namespace vexamat {

namespace {

constexpr int kRows = 4;

} // namespace

HarrisBenedictWindow::HarrisBenedictWindow(AppState& state, MainWindowUpdates& mainWindow,
                                           Dialogs& dialogs)
    : WindowBase(state, mainWindow, dialogs) {
    setObjectName(QStringLiteral("HarrisBenedictWindow"));
    setWindowTitle(QStringLiteral("Energibehov enligt Harris Benedicts formel"));
    resize(620, 360);
    auto* layout = new QGridLayout(this);

    m_inputGrid = new QTableWidget(kRows, 2, this);
    m_inputGrid->setObjectName(QStringLiteral("inputGrid"));
    m_inputGrid->horizontalHeader()->hide();
    m_inputGrid->verticalHeader()->hide();
    m_inputGrid->setColumnWidth(0, 120);
    const QStringList labels{QStringLiteral("Ålder"), QStringLiteral("Vikt, kg"),
                             QStringLiteral("Längd, cm"), QStringLiteral("Aktivitetfaktor")};
    for (int r = 0; r < kRows; ++r) {
        auto* label = new QTableWidgetItem(labels[r]);
        // Only enabled: the caption column can be neither edited nor selected, so inputEdited sees
        // edits only in column 1.
        label->setFlags(Qt::ItemIsEnabled);
        m_inputGrid->setItem(r, 0, label);
        m_inputGrid->setItem(r, 1, new QTableWidgetItem());
    }
    m_inputGrid->setMinimumWidth(230);
    layout->addWidget(m_inputGrid, 0, 0, 3, 1);

    m_sexChoice =
        new RadioGroup(QStringLiteral("sexChoice"), QString(),
                       {QStringLiteral("Kvinna"), QStringLiteral("Man")}, 0, this, Qt::Horizontal);
    m_unitChoice =
        new RadioGroup(QStringLiteral("unitChoice"), QString(),
                       {QStringLiteral("kJ"), QStringLiteral("kcal")}, 1, this, Qt::Horizontal);
    layout->addWidget(m_sexChoice, 0, 1);
    layout->addWidget(m_unitChoice, 1, 1);
    auto* result = new QHBoxLayout;
    m_needCaption = new QLineEdit(QStringLiteral("Energibehov/dag"), this);
    m_needCaption->setObjectName(QStringLiteral("needCaption"));
    m_needCaption->setReadOnly(true);
    // Starts with HarrisBenedict::kNoNeed; showInputs at the end of the constructor replaces it
    // with the estimate of the stored inputs.
    m_needEdit = new QLineEdit(HarrisBenedict::kNoNeed, this);
    m_needEdit->setObjectName(QStringLiteral("needEdit"));
    m_needEdit->setReadOnly(true);
    result->addWidget(m_needCaption);
    result->addWidget(m_needEdit);
    layout->addLayout(result, 2, 1);

    m_formulaText = new QPlainTextEdit(this);
    m_formulaText->setObjectName(QStringLiteral("formulaText"));
    m_formulaText->setReadOnly(true);
    m_formulaText->setPlainText(
        QStringLiteral("Energibehov = BMR * aktivitetsfaktor\n"
                       "Män: BMR = 66.5 + 13.7 * vikt + 5.0 * längd - 6.8 * ålder\n"
                       "Kvinnor: BMR = 655.1 + 9.6 * vikt + 1.8 * längd - 4.7 * "
                       "ålder\n"
                       "Sängbunden: 1.2\n"
                       "Lätt aktivitet: 1.3\n"
                       "Medel aktivitet: 1.4 - 1.5\n"
                       "Tung aktivitet: 1.75"));
    layout->addWidget(m_formulaText, 3, 0, 1, 2);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    m_okButton = new QPushButton(QStringLiteral("OK"), this);
    m_okButton->setObjectName(QStringLiteral("okButton"));
    m_cancelButton = new QPushButton(QStringLiteral("Avbryt"), this);
    m_cancelButton->setObjectName(QStringLiteral("cancelButton"));
    buttons->addWidget(m_okButton);
    buttons->addWidget(m_cancelButton);
    layout->addLayout(buttons, 4, 0, 1, 2);

    NumberBox::guard(m_inputGrid, m_dialogs);
    connect(m_inputGrid, &QTableWidget::itemChanged, this, &HarrisBenedictWindow::inputEdited);
    // Sex and unit both feed the estimate, so a click stores all inputs and recomputes, like a
    // cell edit.
    for (RadioGroup* choice : {m_sexChoice, m_unitChoice}) {
        connect(choice, &RadioGroup::clicked, this, [this] {
            keepInputs();
            showEstimate();
        });
    }
    // Cancel only hides the window. The inputs were already written to the state at each edit and
    // stay there.
    connect(m_cancelButton, &QPushButton::clicked, this, &QWidget::hide);
    connect(m_okButton, &QPushButton::clicked, this, &HarrisBenedictWindow::activateAndClose);
    // Other kinds of norm inputs leave the window as it is.
    connect(&m_state.events, &StateEvents::normInputsRead, this, [this](const QString& kind) {
        if (kind == HarrisBenedict::kKind)
            showInputs();
    });

    showInputs();
}

void HarrisBenedictWindow::showInputs() {
    const HarrisInputs& in = m_state.normInputs.harris;
    // m_showing stops inputEdited during the loop. Otherwise setting the age cell would call
    // keepInputs while the other three cells still hold their old text, and those stale values
    // would overwrite the state before their turn came.
    m_showing = true;
    m_sexChoice->setIndex(in.sex);
    m_unitChoice->setIndex(in.unit);
    const QStringList cells{in.age, in.weight, in.height, in.factor};
    for (int r = 0; r < kRows; ++r)
        m_inputGrid->item(r, 1)->setText(cells[r]);
    m_showing = false;
    showEstimate();
}

void HarrisBenedictWindow::keepInputs() {
    HarrisInputs& in = m_state.normInputs.harris;
    in.sex = m_sexChoice->index();
    in.age = m_inputGrid->item(0, 1)->text();
    in.weight = m_inputGrid->item(1, 1)->text();
    in.height = m_inputGrid->item(2, 1)->text();
    in.factor = m_inputGrid->item(3, 1)->text();
    in.unit = m_unitChoice->index();
}

void HarrisBenedictWindow::inputEdited(QTableWidgetItem* item) {
    // Programmatic fills and column 0 are ignored. Any other change stores the whole set, not just
    // the edited cell.
    if (m_showing || item->column() != 1)
        return;
    keepInputs();
    showEstimate();
}

void HarrisBenedictWindow::showEstimate() {
    m_needEdit->setText(HarrisBenedict::needText(m_state.normInputs.harris));
}

void HarrisBenedictWindow::activateAndClose() {
    const HarrisInputs& in = m_state.normInputs.harris;
    bool whole = false;
    // The age must be a whole number after trimming. For example, " 34 " gives 34 and a row lookup
    // for the sex and 34. "34.5" or an empty cell gives no row, and activate is called without
    // one.
    const int age = in.age.trimmed().toInt(&whole);
    const std::optional<NormRow> row =
        whole ? NormRowLookup::find(m_state.database, HarrisBenedict::normNumber(in.sex, age))
              : std::nullopt;
    const HarrisBenedict::Activation activation =
        HarrisBenedict::activate(in, m_needEdit->text(), m_state.norm, row);
    // Without an estimate, the message from activate is shown and the window stays open with the
    // norm untouched.
    if (!activation.estimate) {
        m_dialogs.message(this, activation.message, Dialogs::Icon::Warning);
        return;
    }
    ActiveNorm& norm = m_state.norm;
    norm.ActiveNeed = activation.estimate->need;
    norm.NormLabel = activation.estimate->label;
    norm.NormKind = activation.estimate->kind;
    // Need, label and kind all come from the one estimate. NormChanged is set before Recalculate,
    // and the registration title takes the norm label.
    m_state.NormChanged = true;
    m_state.RegistrationTitle = norm.NormLabel;
    m_mainWindow.Recalculate();
    hide();
}

} // namespace vexamat
