#include "ui/norms/KetogenicWindow.h"

#include "core/AppState.h"
#include "core/norms/NormFromInputs.h"
#include "core/registration/Conversions.h"
#include "core/text/NumberText.h"
#include "ui/Dialogs.h"
#include "ui/MainWindowUpdates.h"
#include "ui/norms/RadioGroup.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>

namespace vexamat {

namespace {

constexpr int kInputRows = 6;
constexpr int kCarbohydrateRow = 4;

QTableWidget* grid(QWidget* parent, const char* name, int rows, int columns) {
    auto* g = new QTableWidget(rows, columns, parent);
    g->setObjectName(QString::fromLatin1(name));
    g->horizontalHeader()->hide();
    g->verticalHeader()->hide();
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            auto* item = new QTableWidgetItem;
            item->setFlags(Qt::ItemIsEnabled);
            g->setItem(r, c, item);
        }
    }
    return g;
}

QLabel* label(QWidget* parent, const char* name, const QString& text) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

} // namespace

KetogenicWindow::KetogenicWindow(AppState& state, MainWindowUpdates& mainWindow, Dialogs& dialogs)
    : WindowBase(state, mainWindow, dialogs) {
    setObjectName(QStringLiteral("KetogenicWindow"));
    setWindowTitle(QStringLiteral("Kalkylering Ketogen kost"));
    resize(900, 520);

    auto* layout = new QGridLayout(this);
    m_inputsLabel = label(this, "inputsLabel", QStringLiteral("Fyll i grunduppgifterna nedan."));
    layout->addWidget(m_inputsLabel, 0, 0);
    m_inputGrid = grid(this, "inputGrid", kInputRows, 2);
    const QStringList titles{QStringLiteral("Ålder"),
                             QStringLiteral("Önskvärd vikt"),
                             QStringLiteral("Kalorier/kg"),
                             QStringLiteral("Gram protein/kg"),
                             QStringLiteral("Ratio (skriv t.ex. 4 för 4:1)"),
                             QStringLiteral("Antal måltider per dag")};
    for (int r = 0; r < kInputRows; ++r) {
        m_inputGrid->item(r, 0)->setText(titles[r]);
        m_inputGrid->item(r, 1)->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable |
                                          Qt::ItemIsEditable);
    }
    m_inputGrid->setColumnWidth(0, 190);
    m_inputGrid->setMaximumWidth(320);
    layout->addWidget(m_inputGrid, 1, 0);

    m_sexChoice =
        new RadioGroup(QStringLiteral("sexChoice"), QString(),
                       {QStringLiteral("Kvinna"), QStringLiteral("Man")}, 0, this, Qt::Horizontal);
    layout->addWidget(m_sexChoice, 2, 0);

    m_planLabel = label(this, "planLabel", QStringLiteral("Ketogena kosten ska innehålla:"));
    layout->addWidget(m_planLabel, 0, 1);
    m_planGrid = grid(this, "planGrid", 5, 3);
    const QStringList heads{QString(), QStringLiteral("Per dag"), QStringLiteral("Per måltid")};
    const QStringList rows{QString(), QStringLiteral("Kalorier"), QStringLiteral("Fett g"),
                           QStringLiteral("Prot g"), QStringLiteral("Kolh. g")};
    for (int c = 0; c < 3; ++c)
        m_planGrid->item(0, c)->setText(heads[c]);
    for (int r = 1; r < 5; ++r)
        m_planGrid->item(r, 0)->setText(rows[r]);
    layout->addWidget(m_planGrid, 1, 1);

    m_dayNormLabel = label(this, "dayNormLabel", QStringLiteral("Aktuell normvärden per dag"));
    layout->addWidget(m_dayNormLabel, 3, 0, 1, 2);
    m_dayNormGrid = grid(this, "dayNormGrid", 2, kNutrientCount);
    for (int c = 0; c < kNutrientCount; ++c) {
        const int no = nutrientNoOfSlot(c);
        m_dayNormGrid->item(0, c)->setText(m_state.names.label(no) + QLatin1Char(' ') +
                                           m_state.names.NutrientUnit[std::size_t(no)]);
        m_dayNormGrid->item(1, c)->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable |
                                            Qt::ItemIsEditable);
        const bool waterOrAsh = no == nutrient::Water || no == nutrient::Ash;
        m_dayNormGrid->setColumnWidth(c, waterOrAsh ? 2 : 71);
    }
    m_dayNormGrid->setMaximumHeight(m_dayNormGrid->rowHeight(0) * 2 + 24);
    layout->addWidget(m_dayNormGrid, 4, 0, 1, 2);

    m_applyButton = new QPushButton(QStringLiteral("Verkställ"), this);
    m_applyButton->setObjectName(QStringLiteral("applyButton"));
    layout->addWidget(m_applyButton, 5, 0, Qt::AlignLeft);
    m_helpText = new QPlainTextEdit(this);
    m_helpText->setObjectName(QStringLiteral("helpText"));
    m_helpText->setReadOnly(true);
    m_helpText->setPlainText(QStringLiteral(
        "Fyll i barnets uppgifter till vänster. Till höger visas den energi och de mängder "
        "fett, protein och kolhydrater som kosten ska innehålla per dag och per måltid. "
        "Normen byggs av dem; mineraler och vitaminer hämtas ur standardnormerna efter ålder "
        "och kön. Funktionen är under utveckling."));
    layout->addWidget(m_helpText, 2, 1, 2, 1);

    connect(m_inputGrid, &QTableWidget::itemChanged, this, &KetogenicWindow::inputEdited);
    connect(m_dayNormGrid, &QTableWidget::itemChanged, this, &KetogenicWindow::dayNormEdited);
    connect(m_sexChoice, &RadioGroup::clicked, this, [this](int sex) {
        m_state.normInputs.ketogenic.sex = sex;
        computePlan();
    });
    connect(m_applyButton, &QPushButton::clicked, this, &KetogenicWindow::applyPlan);
    connect(&m_state.events, &StateEvents::normInputsRead, this, [this](const QString& kind) {
        if (kind == KetogenicPlan::kKind)
            showInputs();
    });

    showInputs();
}

void KetogenicWindow::showInputs() {
    const KetogenicInputs& in = m_state.normInputs.ketogenic;
    m_filling = true;
    m_sexChoice->setIndex(in.sex == 1 ? 1 : 0);
    for (int r = 0; r < kInputRows; ++r) {
        m_inputGrid->item(r, 1)->setText(in.cells[std::size_t(r)]);
        m_inputGrid->item(r, 1)->setData(Qt::UserRole, in.cells[std::size_t(r)]);
    }
    m_filling = false;
    showDayNorm();
    // The plan of the inputs is shown; the day norm stays as it was proposed or adjusted.
    m_result = KetogenicPlan::compute(in);
    if (m_result)
        showPlan();
}

void KetogenicWindow::showDayNorm() {
    const QStringList& dayNorm = m_state.normInputs.ketogenic.dayNorm;
    m_filling = true;
    for (int c = 0; c < kNutrientCount; ++c) {
        m_dayNormGrid->item(1, c)->setText(dayNorm.value(c));
        m_dayNormGrid->item(1, c)->setData(Qt::UserRole, dayNorm.value(c));
    }
    m_filling = false;
}

void KetogenicWindow::inputEdited(QTableWidgetItem* item) {
    if (m_filling || item->column() != 1)
        return;
    const QString why = KetogenicPlan::checkCell(KetogenicPlan::Input(item->row()), item->text());
    m_filling = true;
    if (!why.isEmpty()) {
        m_dialogs.message(this, why, Dialogs::Icon::Warning);
        item->setText(item->data(Qt::UserRole).toString());
        m_filling = false;
        return;
    }
    item->setData(Qt::UserRole, item->text());
    m_filling = false;
    m_state.normInputs.ketogenic.cells[std::size_t(item->row())] = item->text();
    computePlan();
}

void KetogenicWindow::dayNormEdited(QTableWidgetItem* item) {
    if (m_filling || item->row() != 1)
        return;
    m_filling = true;
    if (NumberText::parsePlain(item->text()).kind == NumberText::Kind::Number) {
        item->setData(Qt::UserRole, item->text());
        QStringList& dayNorm = m_state.normInputs.ketogenic.dayNorm;
        while (dayNorm.size() < kNutrientCount)
            dayNorm << QString();
        dayNorm[item->column()] = item->text();
    } else {
        m_dialogs.message(this, QStringLiteral("Skriv värdet som ett tal."),
                          Dialogs::Icon::Warning);
        item->setText(item->data(Qt::UserRole).toString());
    }
    m_filling = false;
}

void KetogenicWindow::computePlan() {
    m_result = NormFromInputs::proposeKetogenic(m_state);
    if (!m_result)
        return; // a cell is still empty
    showPlan();
    showDayNorm();
}

void KetogenicWindow::showPlan() {
    const KetogenicResult& r = *m_result;
    const float perDay[] = {r.energy, r.fat, r.protein, r.carbohydrate};
    for (int i = 0; i < 4; ++i) {
        const int row = i + 1;
        const QColor colour =
            row == kCarbohydrateRow && r.carbohydrate < 0 ? QColor(Qt::red) : QColor(Qt::darkGreen);
        m_planGrid->item(row, 1)->setText(FormatComma(double(perDay[i]), 2));
        m_planGrid->item(row, 2)->setText(FormatComma(double(perDay[i] / r.meals), 2));
        for (int c = 0; c < 3; ++c)
            m_planGrid->item(row, c)->setForeground(colour);
    }
}

void KetogenicWindow::applyPlan() {
    if (!m_result) {
        m_dialogs.message(this, QStringLiteral("Fyll först i ålder, vikt och kalorier per kg."),
                          Dialogs::Icon::Warning);
        return;
    }
    NormFromInputs::activateKetogenic(m_state, *m_result);
    m_state.NormChanged = true;
    m_mainWindow.Recalculate();
}

void KetogenicWindow::closeEvent(QCloseEvent* event) {
    m_dialogs.message(this, QStringLiteral("När du räknat på ketogen kost bör du kolla "
                                           "måltidsfördelningen under Arkiv/Inställningar, de "
                                           "kan ha ändrats."));
    WindowBase::closeEvent(event);
}

} // namespace vexamat
