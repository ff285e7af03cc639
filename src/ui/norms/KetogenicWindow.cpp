/*
 * Works out a ketogenic diet from six inputs and the sex and turns it into the active norm. Each
 * accepted input edit or sex click runs KetogenicPlan::compute. A result fills the per-day and
 * per-meal table and a proposed day norm, built from the result, the Normer row for age and sex
 * and the standard need. The day norm cells can be edited by hand. "Verkställ" activates the norm
 * with the day norm as shown, copies the new meal shares into the settings texts and recalculates.
 * m_filling marks the program's own cell writes so the itemChanged handlers skip them.
 */
#include "ui/norms/KetogenicWindow.h"

#include "core/AppState.h"
#include "core/catalogue/FoodTable.h"
#include "core/catalogue/TableSchema.h"
#include "core/norms/EnergyExpenditure.h"
#include "core/registration/Conversions.h"
#include "core/text/NumberText.h"
#include "ui/Dialogs.h"
#include "ui/MainWindowUpdates.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

namespace vexamat {

namespace {

// kInputRows counts the input grid rows. kCarbohydrateRow is the carbohydrate row of the result
// grid, whose row 0 is the heading.
constexpr int kInputRows = 6;
constexpr int kCarbohydrateRow = 4;

// Fills every cell with an item that is only enabled, so nothing is editable until a caller opens
// a cell, and item(r, c) is never null later.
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
    Label1 = label(this, "Label1", QStringLiteral("Fyll i grunduppgifterna nedan."));
    layout->addWidget(Label1, 0, 0);
    StringGrid1 = grid(this, "StringGrid1", kInputRows, 2);
    const QStringList titles{QStringLiteral("Ålder"),
                             QStringLiteral("Önskvärd vikt"),
                             QStringLiteral("Kalorier/kg"),
                             QStringLiteral("Gram protein/kg"),
                             QStringLiteral("Ratio (skriv t.ex. 4 för 4:1)"),
                             QStringLiteral("Antal måltider per dag")};
    const KetogenicInputs start;
    for (int r = 0; r < kInputRows; ++r) {
        StringGrid1->item(r, 0)->setText(titles[r]);
        QTableWidgetItem* value = StringGrid1->item(r, 1);
        value->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
        // Starts from the defaults of KetogenicInputs. The UserRole copy is the last accepted
        // text, which inputEdited brings back.
        value->setText(start.cells[std::size_t(r)]);
        value->setData(Qt::UserRole, start.cells[std::size_t(r)]);
    }
    StringGrid1->setColumnWidth(0, 190);
    StringGrid1->setMaximumWidth(320);
    layout->addWidget(StringGrid1, 1, 0);

    RadioGroupSex = new QGroupBox(this);
    RadioGroupSex->setObjectName(QStringLiteral("RadioGroupSex"));
    auto* radios = new QHBoxLayout(RadioGroupSex);
    RadioGroupSexItems = new QButtonGroup(this);
    const QStringList sexes{QStringLiteral("Kvinna"), QStringLiteral("Man")};
    for (int i = 0; i < sexes.size(); ++i) {
        auto* b = new QRadioButton(sexes[i], RadioGroupSex);
        b->setObjectName(QStringLiteral("RadioGroupSexItem%1").arg(i));
        RadioGroupSexItems->addButton(b, i);
        radios->addWidget(b);
    }
    // Kvinna is checked first, matching sex 0; inputs() reads only id 1 as 1.
    RadioGroupSexItems->button(0)->setChecked(true);
    layout->addWidget(RadioGroupSex, 2, 0);

    Label2 = label(this, "Label2", QStringLiteral("Ketogena kosten ska innehålla:"));
    layout->addWidget(Label2, 0, 1);
    StringGrid3 = grid(this, "StringGrid3", 5, 3);
    const QStringList heads{QString(), QStringLiteral("Per dag"), QStringLiteral("Per måltid")};
    const QStringList rows{QString(), QStringLiteral("Kalorier"), QStringLiteral("Fett g"),
                           QStringLiteral("Prot g"), QStringLiteral("Kolh. g")};
    for (int c = 0; c < 3; ++c)
        StringGrid3->item(0, c)->setText(heads[c]);
    for (int r = 1; r < 5; ++r)
        StringGrid3->item(r, 0)->setText(rows[r]);
    layout->addWidget(StringGrid3, 1, 1);

    Label3 = label(this, "Label3", QStringLiteral("Aktuell normvärden per dag"));
    layout->addWidget(Label3, 3, 0, 1, 2);
    StringGrid2 = grid(this, "StringGrid2", 2, kNutrientCount);
    for (int c = 0; c < kNutrientCount; ++c) {
        // Columns follow the nutrient slots, each headed by label and unit; only row 1 is
        // editable.
        const int no = nutrientNoOfSlot(c);
        StringGrid2->item(0, c)->setText(m_state.names.label(no) + QLatin1Char(' ') +
                                         m_state.names.NutrientUnit[std::size_t(no)]);
        StringGrid2->item(1, c)->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable |
                                          Qt::ItemIsEditable);
        const bool waterOrAsh = no == nutrient::Water || no == nutrient::Ash;
        // Water and ash stay in the grid at 2 pixels wide, so their values still travel in
        // dayNorm.
        StringGrid2->setColumnWidth(c, waterOrAsh ? 2 : 71);
    }
    StringGrid2->setMaximumHeight(StringGrid2->rowHeight(0) * 2 + 24);
    layout->addWidget(StringGrid2, 4, 0, 1, 2);

    Button2 = new QPushButton(QStringLiteral("Verkställ"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    layout->addWidget(Button2, 5, 0, Qt::AlignLeft);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setPlainText(QStringLiteral(
        "Fyll i barnets uppgifter till vänster. Till höger visas den energi och de mängder "
        "fett, protein och kolhydrater som kosten ska innehålla per dag och per måltid. "
        "Normen byggs av dem; mineraler och vitaminer hämtas ur standardnormerna efter ålder "
        "och kön. Funktionen är under utveckling."));
    layout->addWidget(Memo1, 2, 1, 2, 1);

    connect(StringGrid1, &QTableWidget::itemChanged, this, &KetogenicWindow::inputEdited);
    connect(StringGrid2, &QTableWidget::itemChanged, this, &KetogenicWindow::dayNormEdited);
    // setChecked from setInputs does not emit idClicked, so only a user click recomputes here.
    connect(RadioGroupSexItems, &QButtonGroup::idClicked, this, &KetogenicWindow::ComputeKetogen);
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
}

KetogenicInputs KetogenicWindow::inputs() const {
    KetogenicInputs in;
    // Any checked id other than 1 counts as 0.
    in.sex = RadioGroupSexItems->checkedId() == 1 ? 1 : 0;
    for (int r = 0; r < kInputRows; ++r)
        in.cells[std::size_t(r)] = StringGrid1->item(r, 1)->text();
    for (int c = 0; c < kNutrientCount; ++c)
        in.dayNorm << StringGrid2->item(1, c)->text();
    return in;
}

void KetogenicWindow::setInputs(const KetogenicInputs& in) {
    // setText and setData both emit itemChanged; with m_filling set, neither handler checks or
    // recomputes. The radio button does not recompute either, so callers compute afterwards
    // themselves.
    m_filling = true;
    RadioGroupSexItems->button(in.sex == 1 ? 1 : 0)->setChecked(true);
    for (int r = 0; r < kInputRows; ++r) {
        StringGrid1->item(r, 1)->setText(in.cells[std::size_t(r)]);
        StringGrid1->item(r, 1)->setData(Qt::UserRole, in.cells[std::size_t(r)]);
    }
    for (int c = 0; c < kNutrientCount; ++c) {
        // A dayNorm shorter than the grid gives empty cells, as value() returns an empty string
        // past the end.
        StringGrid2->item(1, c)->setText(in.dayNorm.value(c));
        StringGrid2->item(1, c)->setData(Qt::UserRole, in.dayNorm.value(c));
    }
    m_filling = false;
}

void KetogenicWindow::inputEdited(QTableWidgetItem* item) {
    if (m_filling || item->column() != 1)
        return;
    // checkCell takes the row as the input it names, and an empty reply means accepted. Example:
    // on rejection the warning shows and the cell gets back its UserRole text, with m_filling set
    // so that change is not checked again.
    const QString why = KetogenicPlan::checkCell(KetogenicPlan::Input(item->row()), item->text());
    m_filling = true;
    if (!why.isEmpty()) {
        m_dialogs.message(this, why, Dialogs::Icon::Warning);
        item->setText(item->data(Qt::UserRole).toString());
        m_filling = false;
        return;
    }
    item->setData(Qt::UserRole, item->text());
    // m_filling is cleared before ComputeKetogen, which sets it itself while writing the day norm.
    m_filling = false;
    ComputeKetogen();
}

void KetogenicWindow::dayNormEdited(QTableWidgetItem* item) {
    if (m_filling || item->row() != 1)
        return;
    m_filling = true;
    // Only text that parsePlain calls a Number is kept; anything else brings back the last kept
    // value. Hand edits trigger no recomputation, and the next input change overwrites them with a
    // fresh proposal.
    if (NumberText::parsePlain(item->text()).kind == NumberText::Kind::Number) {
        item->setData(Qt::UserRole, item->text());
    } else {
        m_dialogs.message(this, QStringLiteral("Skriv värdet som ett tal."),
                          Dialogs::Icon::Warning);
        item->setText(item->data(Qt::UserRole).toString());
    }
    m_filling = false;
}

void KetogenicWindow::ComputeKetogen() {
    const KetogenicInputs in = inputs();
    m_result = KetogenicPlan::compute(in);
    // m_result is now empty too, so Verkställ warns until every needed cell is filled. Both grids
    // keep their old text.
    if (!m_result)
        return; // a cell is still empty
    showResult();
    FoodTable normer(m_state.database, TableSchema::Normer);
    QString error;
    normer.open(&error); // without the table the standard items stay as they were
    // The age text is rounded to the age used for the Normer row.
    const int age = EnergyExpenditure::roundedAge(in.cells[0]);
    const QStringList day = KetogenicPlan::shown(
        KetogenicPlan::proposal(*m_result, KetogenicPlan::normRow(normer, age, in.sex == 1),
                                m_state.norm.StandardNeed),
        m_state.names);
    m_filling = true;
    // day is indexed by nutrient slot, as the grid columns are.
    for (int c = 0; c < kNutrientCount; ++c) {
        StringGrid2->item(1, c)->setText(day[c]);
        StringGrid2->item(1, c)->setData(Qt::UserRole, day[c]);
    }
    m_filling = false;
}

void KetogenicWindow::showResult() {
    const KetogenicResult& r = *m_result;
    const float perDay[] = {r.energy, r.fat, r.protein, r.carbohydrate};
    for (int i = 0; i < 4; ++i) {
        const int row = i + 1;
        // Only the carbohydrate row turns red, and only when its amount is negative; every other
        // row is dark green. The per-meal column divides by the meals: for example, 1200 calories
        // over 4 meals shows 300 per meal.
        const QColor colour =
            row == kCarbohydrateRow && r.carbohydrate < 0 ? QColor(Qt::red) : QColor(Qt::darkGreen);
        StringGrid3->item(row, 1)->setText(FormatComma(double(perDay[i]), 2));
        StringGrid3->item(row, 2)->setText(FormatComma(double(perDay[i] / r.meals), 2));
        for (int c = 0; c < 3; ++c)
            StringGrid3->item(row, c)->setForeground(colour);
    }
}

void KetogenicWindow::Button2Click(bool recalculate) {
    if (!m_result) {
        m_dialogs.message(this, QStringLiteral("Fyll först i ålder, vikt och kalorier per kg."),
                          Dialogs::Icon::Warning);
        return;
    }
    // Both the label and activate read the grids again through inputs(), so hand edits to the day
    // norm go into the norm.
    const QString text = KetogenicPlan::label(inputs(), *m_result);
    KetogenicPlan::activate(m_state.norm, m_state.settings, inputs().dayNorm, text,
                            m_result->meals);
    m_state.RegistrationTitle = text;
    // The settings hold the new meal shares: every recalculation takes them from there, so
    // all nine are written, not only the first five.
    SettingsTexts& texts = m_state.settingsTexts;
    // Each share is stored as a whole-percent text; for example, 0.25 becomes "25".
    for (std::size_t i = 0; i < texts.mealPercent.size(); ++i)
        texts.mealPercent[i] = QString::number(double(m_state.settings.MealShare[i]) * 100, 'f', 0);
    Q_EMIT m_state.events.settingsChanged();
    // The side-file read passes false: the norm and settings are set, but NormChanged stays as it
    // was and no recalculation runs.
    if (!recalculate)
        return;
    m_state.NormChanged = true;
    m_mainWindow.Recalculate();
}

void KetogenicWindow::closeEvent(QCloseEvent* event) {
    // Shown at every close, whether or not a norm was activated.
    m_dialogs.message(this, QStringLiteral("När du räknat på ketogen kost bör du kolla "
                                           "måltidsfördelningen under Arkiv/Inställningar, de "
                                           "kan ha ändrats."));
    WindowBase::closeEvent(event);
}

RegistrationDocument::SideFileHandler KetogenicWindow::sideFileHandler() {
    RegistrationDocument::SideFileHandler handler;
    handler.write = [this](const QString& path, QString* error) {
        return KetogenFile::write(path, inputs(), error);
    };
    handler.read = [this](const QString& path, QString* error) {
        // Starts from the current inputs as the target of the file read. A failed read changes
        // nothing in the window.
        KetogenicInputs read = inputs();
        if (!KetogenFile::read(path, &read, error))
            return false; // the norm of the norm file stays
        setInputs(read);
        // setInputs puts the file's day norm in the grid, but a successful ComputeKetogen replaces
        // it with a fresh proposal, and that proposal is what gets activated. The file's day norm
        // stays shown only when compute fails.
        ComputeKetogen();
        // The norm is rebuilt from the inputs; an unusable set leaves the saved norm.
        if (m_result)
            Button2Click(false);
        return true;
    };
    return handler;
}

} // namespace vexamat
