/*
 * Lists per-kg-body-weight norms from the table NormKroppsvikt and turns the chosen one into a day
 * norm for a given weight, age and sex. A single click in the grid stores pending edits and lets
 * KgNorm::ComputeKgEnergy fill the energy columns. A double-click, a sex change or a valid weight
 * or age edit runs ChooseKgNorm, which computes the day norm into row 1 of StringGrid2. "Aktivera
 * vald norm." checks that every day cell is a number and makes them the active norm. m_filling
 * marks program writes so the itemChanged handlers ignore them; m_goodWeight and m_goodAge keep
 * the last accepted inputs, and each day cell's UserRole keeps its last accepted text for undoing
 * a bad edit.
 */
#include "ui/norms/PerKgNormWindow.h"

#include "core/AppState.h"
#include "core/catalogue/FoodTable.h"
#include "core/catalogue/TableSchema.h"
#include "core/catalogue/VexamatDatabase.h"
#include "core/norms/EnergyExpenditure.h"
#include "core/registration/Conversions.h"
#include "core/text/NumberText.h"
#include "ui/Dialogs.h"
#include "ui/MainWindowUpdates.h"
#include "ui/norms/AdminPasswordPrompt.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlError>
#include <QSqlRecord>
#include <QSqlTableModel>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>

namespace vexamat {

namespace {

constexpr int kFirst = TableSchema::kFirstNutrientPosition;
constexpr int kNamePosition = 1;
// The fixed password Button1Click asks for; NormTableWindow checks m_state.AdminPassword instead.
const QString kKorpram = QStringLiteral("KORPRAM");

// Read-only notes capped at 70 px high so the grids keep the space.
QPlainTextEdit* memo(QWidget* parent, const char* name, const QString& text) {
    auto* m = new QPlainTextEdit(text, parent);
    m->setObjectName(QString::fromLatin1(name));
    m->setReadOnly(true);
    m->setMaximumHeight(70);
    return m;
}

// A one-row grid with a fixed title cell and an editable value in column 1, the only column
// inputEdited reacts to. The height is capped at one row plus 6 px.
QTableWidget* inputGrid(QWidget* parent, const char* name, const QString& title,
                        const QString& value) {
    auto* g = new QTableWidget(1, 2, parent);
    g->setObjectName(QString::fromLatin1(name));
    g->horizontalHeader()->hide();
    g->verticalHeader()->hide();
    auto* t = new QTableWidgetItem(title);
    t->setFlags(Qt::ItemIsEnabled);
    g->setItem(0, 0, t);
    g->setItem(0, 1, new QTableWidgetItem(value));
    g->setColumnWidth(0, 110);
    g->setColumnWidth(1, 60);
    g->setMaximumHeight(g->rowHeight(0) + 6);
    g->setMaximumWidth(180);
    return g;
}

} // namespace

PerKgNormWindow::PerKgNormWindow(AppState& state, MainWindowUpdates& mainWindow, Dialogs& dialogs)
    : WindowBase(state, mainWindow, dialogs) {
    setObjectName(QStringLiteral("PerKgNormWindow"));
    setWindowTitle(QStringLiteral("Normer per kg kroppsvikt"));
    resize(1000, 600);

    auto* layout = new QVBoxLayout(this);
    Label1 = new QLabel(QStringLiteral("Motsvarande dagsintag."), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    layout->addWidget(Label1);
    StringGrid2 = new QTableWidget(2, kNutrientCount, this);
    StringGrid2->setObjectName(QStringLiteral("StringGrid2"));
    StringGrid2->horizontalHeader()->hide();
    StringGrid2->verticalHeader()->hide();
    StringGrid2->setMaximumHeight(StringGrid2->rowHeight(0) * 2 + 24);
    for (int c = 0; c < kNutrientCount; ++c) {
        const int no = nutrientNoOfSlot(c);
        // Row 0 holds label and unit, row 1 the day values; both loops map a column to its
        // nutrient through nutrientNoOfSlot.
        auto* title = new QTableWidgetItem(m_state.names.label(no) + QLatin1Char(' ') +
                                           m_state.names.NutrientUnit[std::size_t(no)]);
        title->setFlags(Qt::ItemIsEnabled);
        StringGrid2->setItem(0, c, title);
        StringGrid2->setItem(1, c, new QTableWidgetItem);
        const bool waterOrAsh = no == nutrient::Water || no == nutrient::Ash;
        StringGrid2->setColumnWidth(c, waterOrAsh ? 2 : 71);
    }
    layout->addWidget(StringGrid2);

    auto* inputs = new QHBoxLayout;
    layout->addLayout(inputs);
    // The value cells start from the last-good strings, so cell and remembered value agree from
    // the start.
    StringGridkg = inputGrid(this, "StringGridkg", QStringLiteral("Kroppsvikt, kg"), m_goodWeight);
    StringGridalder = inputGrid(this, "StringGridalder", QStringLiteral("Ålder"), m_goodAge);
    RadioGroup1 = new QGroupBox(this);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    auto* radios = new QHBoxLayout(RadioGroup1);
    RadioGroup1Items = new QButtonGroup(this);
    const QStringList sexes{QStringLiteral("Kvinna"), QStringLiteral("Man")};
    for (int i = 0; i < sexes.size(); ++i) {
        auto* b = new QRadioButton(sexes[i], RadioGroup1);
        b->setObjectName(QStringLiteral("RadioGroup1Item%1").arg(i));
        RadioGroup1Items->addButton(b, i);
        radios->addWidget(b);
    }
    // Button id 0 (Kvinna) is checked at start; id 1 is read as man everywhere else in this file.
    RadioGroup1Items->button(0)->setChecked(true);
    ButtonAktivera = new QPushButton(QStringLiteral("Aktivera vald norm."), this);
    ButtonAktivera->setObjectName(QStringLiteral("ButtonAktivera"));
    inputs->addWidget(StringGridkg);
    inputs->addWidget(StringGridalder);
    inputs->addWidget(RadioGroup1);
    inputs->addWidget(ButtonAktivera);
    inputs->addStretch(1);

    DataSourceKg = new QSqlTableModel(this, m_state.database.db());
    DataSourceKg->setObjectName(QStringLiteral("DataSourceKg"));
    DataSourceKg->setTable(TableSchema::NormKroppsvikt);
    // Edits are written when the cursor leaves the row; ComputeKgEnergy also submits them before
    // it computes.
    DataSourceKg->setEditStrategy(QSqlTableModel::OnRowChange);
    DataSourceKg->setSort(0, Qt::AscendingOrder);
    DataSourceKg->select();
    DBISAMDBGridKgKroppsvikt = new QTableView(this);
    DBISAMDBGridKgKroppsvikt->setObjectName(QStringLiteral("DBISAMDBGridKgKroppsvikt"));
    DBISAMDBGridKgKroppsvikt->setModel(DataSourceKg);
    // Read-only until Button1Click accepts the password.
    DBISAMDBGridKgKroppsvikt->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBISAMDBGridKgKroppsvikt->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBISAMDBGridKgKroppsvikt->setSelectionMode(QAbstractItemView::SingleSelection);
    layout->addWidget(DBISAMDBGridKgKroppsvikt, 1);
    setupColumns();
    // Selecting the first row gives a first click or sex change a current record to work on.
    if (DataSourceKg->rowCount() > 0)
        DBISAMDBGridKgKroppsvikt->selectRow(0);

    Memo1 = memo(this, "Memo1",
                 QStringLiteral("Dubbelklicka på den norm du vill använda. Fyll i vikt, ålder och "
                                "kön. Normen för dagen visas då i den övre tabellen. Aktivera "
                                "den med knappen \"Aktivera vald norm.\"."));
    Memo2 = memo(this, "Memo2",
                 QStringLiteral("Använd en ledig post. Fyll i namn, protein, fett, kolhydrater och "
                                "de andra näringsämnena per kg kroppsvikt. Tomma fält får "
                                "rekommenderat intag från standardnormerna. kJ och kcal räknas "
                                "ut, skriv inte in dem. Lämna cellen för att spara en ändring."));
    Memo2->hide();
    Memo3 = memo(this, "Memo3",
                 QStringLiteral("Om uppgift saknas för ett näringsämne används RDI från "
                                "standardnormerna, NNR."));
    Memo4 = memo(this, "Memo4", QStringLiteral("Funktionen är under utveckling."));
    Button1 = new QPushButton(QStringLiteral("Klicka här för att ändra/skapa en norm."), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    auto* notes = new QHBoxLayout;
    notes->addWidget(Memo1, 2);
    notes->addWidget(Memo2, 2);
    notes->addWidget(Memo3, 1);
    notes->addWidget(Memo4, 1);
    notes->addWidget(Button1);
    layout->addLayout(notes);

    // A double-click also delivers a click first, so ComputeKgEnergy has to leave the table alone
    // when nothing changed, as it does below.
    connect(DBISAMDBGridKgKroppsvikt, &QTableView::clicked, this,
            &PerKgNormWindow::ComputeKgEnergy);
    connect(DBISAMDBGridKgKroppsvikt, &QTableView::doubleClicked, this,
            &PerKgNormWindow::ChooseKgNorm);
    connect(StringGridkg, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        // Weight must be above zero; the age handler passes true, so age 0 is accepted.
        inputEdited(item, m_goodWeight, QStringLiteral("Skriv vikten som ett heltal."), false);
    });
    connect(StringGridalder, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        inputEdited(item, m_goodAge, QStringLiteral("Skriv ålder som ett heltal."), true);
    });
    connect(StringGrid2, &QTableWidget::itemChanged, this, &PerKgNormWindow::dayNormEdited);
    // Changing sex chooses the current row again, so the day norm follows the new sex.
    connect(RadioGroup1Items, &QButtonGroup::idClicked, this, &PerKgNormWindow::ChooseKgNorm);
    connect(ButtonAktivera, &QPushButton::clicked, this, &PerKgNormWindow::ButtonAktiveraClick);
    connect(Button1, &QPushButton::clicked, this, &PerKgNormWindow::Button1Click);
}

void PerKgNormWindow::setupColumns() {
    const int columns = DataSourceKg->columnCount();
    for (int c = 0; c < columns; ++c) {
        // The same column filter as the norm table: Nr, name, and the nutrients except offsets +2
        // and +3.
        const bool shown =
            c == 0 || c == kNamePosition || (c >= kFirst && c != kFirst + 2 && c != kFirst + 3);
        DBISAMDBGridKgKroppsvikt->setColumnHidden(c, !shown);
        // From offset +7 on, the headers come from the nutrient names, using number c + 1 for
        // column c.
        if (c >= kFirst + 7)
            DataSourceKg->setHeaderData(c, Qt::Horizontal, m_state.names.label(c + 1));
    }
    const QList<QPair<int, QString>> titles{{kFirst, QStringLiteral("kJ")},
                                            {kFirst + 1, QStringLiteral("kcal")},
                                            {kFirst + 4, QStringLiteral("Prot g")},
                                            {kFirst + 5, QStringLiteral("Fett g")},
                                            {kFirst + 6, QStringLiteral("Kolh g")}};
    for (const auto& [column, title] : titles)
        DataSourceKg->setHeaderData(column, Qt::Horizontal, title);
    DBISAMDBGridKgKroppsvikt->setColumnWidth(kNamePosition, 220);
}

// Without a current row it returns a default NormRow; the fields are otherwise read by position,
// as NormTableWindow does.
NormRow PerKgNormWindow::currentPerKg() const {
    NormRow row;
    const QModelIndex current = DBISAMDBGridKgKroppsvikt->currentIndex();
    if (!current.isValid())
        return row;
    const QSqlRecord record = DataSourceKg->record(current.row());
    row.Nr = record.value(0).toInt();
    row.Norm = record.value(kNamePosition).toString();
    for (int n = 0; n < kNutrientCount && kFirst + n < record.count(); ++n)
        row.values[n] = record.value(kFirst + n).toFloat(); // empty reads as 0
    return row;
}

void PerKgNormWindow::ComputeKgEnergy() {
    const QModelIndex current = DBISAMDBGridKgKroppsvikt->currentIndex();
    // The current record's number and column are noted before the submit and reread, which reset
    // the view's position; -1 stands for no current row.
    const int nr = current.isValid() ? DataSourceKg->record(current.row()).value(0).toInt() : -1;
    const int column = current.isValid() ? current.column() : 0;
    DataSourceKg->submitAll();
    QString error;
    bool changed = false;
    // Any computing error is reported and the grid is left as it is.
    if (!KgNorm::ComputeKgEnergy(m_state.database, &changed, &error)) {
        m_dialogs.message(this, error, Dialogs::Icon::Error);
        return;
    }
    // Reading the table anew would end a double-click that is under way.
    if (!changed)
        return;
    if (!DataSourceKg->select()) {
        m_dialogs.message(this,
                          VexamatDatabase::readFailure(m_state.database.db(),
                                                       TableSchema::NormKroppsvikt,
                                                       DataSourceKg->lastError()),
                          Dialogs::Icon::Error);
        return;
    }
    // Back to the record that was current, found again by its number.
    for (int r = 0; r < DataSourceKg->rowCount(); ++r) {
        if (DataSourceKg->record(r).value(0).toInt() == nr) {
            DBISAMDBGridKgKroppsvikt->setCurrentIndex(DataSourceKg->index(r, column));
            break;
        }
    }
}

// Energy comes first so the day norm uses fresh kJ and kcal; the name kept here is the one
// ButtonAktiveraClick later activates.
void PerKgNormWindow::ChooseKgNorm() {
    ComputeKgEnergy();
    computeDayNorm();
    const NormRow row = currentPerKg();
    m_chosenName = row.Norm;
    ButtonAktivera->setText(QStringLiteral("Aktivera norm: ") + row.Norm);
}

void PerKgNormWindow::computeDayNorm() {
    // Both cells hold the last good numbers; an empty one leaves the day norm as it is.
    if (m_goodAge.isEmpty() || m_goodWeight.isEmpty())
        return;
    const bool man = RadioGroup1Items->checkedId() == 1;
    FoodTable normer(m_state.database, TableSchema::Normer);
    QString error;
    normer.open(&error);
    // The age is rounded before the standard row for age and sex is looked up.
    const int age = EnergyExpenditure::roundedAge(m_goodAge);
    // Combines the per-kg row, the weight, the standard row and the active norm's StandardNeed
    // into one value per nutrient slot.
    const NutrientValues day =
        KgNorm::dayNorm(currentPerKg(), TextToReal(m_goodWeight),
                        KgNorm::standardRow(normer, age, man), m_state.norm.StandardNeed);
    m_filling = true;
    for (int c = 0; c < kNutrientCount; ++c) {
        const QString text =
            FormatComma(double(day[c]), m_state.names.decimals(nutrientNoOfSlot(c)));
        StringGrid2->item(1, c)->setText(text);
        // The same text goes into UserRole so dayNormEdited can restore it after a bad entry.
        StringGrid2->item(1, c)->setData(Qt::UserRole, text);
    }
    m_filling = false;
}

void PerKgNormWindow::inputEdited(QTableWidgetItem* item, QString& lastGood, const QString& message,
                                  bool zeroAllowed) {
    // Reacts only to column 1 and never to writes the program makes itself.
    if (m_filling || item->column() != 1)
        return;
    const NumberText::Parsed parsed = NumberText::parsePlain(item->text());
    // An empty cell is accepted and forgets the last good value, which stops computeDayNorm.
    if (parsed.kind == NumberText::Kind::Empty) {
        lastGood.clear();
        return;
    }
    // For example, weight "0" or "-3" shows the warning and puts back the last good text; age "0"
    // passes because zero is allowed there.
    if (parsed.kind == NumberText::Kind::Invalid || parsed.value < 0 ||
        (parsed.value == 0 && !zeroAllowed)) {
        m_dialogs.message(this, message, Dialogs::Icon::Warning);
        // Writing the old text fires itemChanged again, and m_filling keeps this handler from
        // running on it.
        m_filling = true;
        item->setText(lastGood);
        m_filling = false;
        return;
    }
    // The trimmed text becomes the new last good value before the norm is chosen again.
    lastGood = item->text().trimmed();
    ChooseKgNorm();
}

void PerKgNormWindow::dayNormEdited(QTableWidgetItem* item) {
    if (m_filling || item->row() != 1)
        return;
    // A number becomes the cell's new fallback, so a later bad edit returns to it rather than to
    // the computed value.
    if (NumberText::parsePlain(item->text()).kind == NumberText::Kind::Number) {
        item->setData(Qt::UserRole, item->text());
        return;
    }
    m_dialogs.message(this, QStringLiteral("Skriv värdet som ett tal."), Dialogs::Icon::Warning);
    m_filling = true;
    item->setText(item->data(Qt::UserRole).toString());
    m_filling = false;
}

void PerKgNormWindow::ButtonAktiveraClick() {
    NutrientValues day{};
    // The first cell that is not a number aborts the whole activation, so the active norm never
    // gets a partial day. Cells are empty until a norm has been chosen with weight and age filled
    // in.
    for (int c = 0; c < kNutrientCount; ++c) {
        const QString text = StringGrid2->item(1, c)->text();
        if (NumberText::parse(text).kind != NumberText::Kind::Number) {
            m_dialogs.message(this,
                              QStringLiteral("Välj först en norm genom att dubbelklicka på den "
                                             "och fyll i vikt och ålder."),
                              Dialogs::Icon::Warning);
            return;
        }
        day[c] = TextToReal(text);
    }
    // Unlike the other norm windows, this one stays open after activating.
    KgNorm::activate(m_state.norm, day, m_chosenName);
    m_state.NormChanged = true;
    m_state.RegistrationTitle = m_state.norm.NormLabel;
    setWindowTitle(m_state.norm.NormLabel);
    m_state.showNormEnergyShares();
    Q_EMIT m_state.events.settingsChanged();
    m_mainWindow.Recalculate();
    m_dialogs.message(this, QStringLiteral("Normen ") + m_chosenName + QStringLiteral(" vald"));
}

void PerKgNormWindow::Button1Click() {
    // A wrong or cancelled password leaves the table locked.
    if (!AdminPasswordPrompt::AskAdminPassword(m_dialogs, this, kKorpram))
        return;
    // DoubleClicked is included here, unlike in NormTableWindow, so a double-click can open a cell
    // editor.
    DBISAMDBGridKgKroppsvikt->setEditTriggers(QAbstractItemView::DoubleClicked |
                                              QAbstractItemView::EditKeyPressed |
                                              QAbstractItemView::AnyKeyPressed);
    Memo2->show();
    Memo3->hide();
    Button1->hide();
}

KgNormInputs PerKgNormWindow::inputs() const {
    KgNormInputs in;
    // Any id other than 1 is stored as 0.
    in.sex = RadioGroup1Items->checkedId() == 1 ? 1 : 0;
    in.weight = StringGridkg->item(0, 1)->text();
    in.age = StringGridalder->item(0, 1)->text();
    for (int c = 0; c < kNutrientCount; ++c)
        in.dayNorm << StringGrid2->item(1, c)->text();
    return in;
}

void PerKgNormWindow::setInputs(const KgNormInputs& in) {
    // Every write below happens under m_filling, so neither input handler reacts and no day norm
    // is computed.
    m_filling = true;
    RadioGroup1Items->button(in.sex == 1 ? 1 : 0)->setChecked(true);
    StringGridkg->item(0, 1)->setText(in.weight);
    StringGridalder->item(0, 1)->setText(in.age);
    // The read texts become the last good values without being checked.
    m_goodWeight = in.weight;
    m_goodAge = in.age;
    for (int c = 0; c < kNutrientCount; ++c) {
        // value(c) gives an empty string when the stored list is shorter than kNutrientCount.
        StringGrid2->item(1, c)->setText(in.dayNorm.value(c));
        StringGrid2->item(1, c)->setData(Qt::UserRole, in.dayNorm.value(c));
    }
    m_filling = false;
}

RegistrationDocument::SideFileHandler PerKgNormWindow::sideFileHandler() {
    RegistrationDocument::SideFileHandler handler;
    handler.write = [this](const QString& path, QString* error) {
        return KgNormFile::write(path, inputs(), error);
    };
    handler.read = [this](const QString& path, QString* error) {
        KgNormInputs read;
        // A failed read leaves the window's inputs and day norm unchanged.
        if (!KgNormFile::read(path, &read, error))
            return false;
        setInputs(read); // the stored day norm stays as it was saved
        return true;
    };
    return handler;
}

} // namespace vexamat
