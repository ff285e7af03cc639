#include "ui/norms/PerKgNormWindow.h"

#include "core/AppState.h"
#include "core/catalogue/FoodTable.h"
#include "core/catalogue/TableSchema.h"
#include "core/catalogue/VexamatDatabase.h"
#include "core/norms/EnergyExpenditure.h"
#include "core/norms/KgNorm.h"
#include "core/registration/Conversions.h"
#include "core/text/NumberText.h"
#include "ui/Dialogs.h"
#include "ui/MainWindowUpdates.h"
#include "ui/norms/AdminPasswordPrompt.h"
#include "ui/norms/RadioGroup.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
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
const QString kKorpram = QStringLiteral("KORPRAM");

QPlainTextEdit* readOnlyText(QWidget* parent, const char* name, const QString& text) {
    auto* m = new QPlainTextEdit(text, parent);
    m->setObjectName(QString::fromLatin1(name));
    m->setReadOnly(true);
    m->setMaximumHeight(70);
    return m;
}

QTableWidget* inputGrid(QWidget* parent, const char* name, const QString& title) {
    auto* g = new QTableWidget(1, 2, parent);
    g->setObjectName(QString::fromLatin1(name));
    g->horizontalHeader()->hide();
    g->verticalHeader()->hide();
    auto* t = new QTableWidgetItem(title);
    t->setFlags(Qt::ItemIsEnabled);
    g->setItem(0, 0, t);
    g->setItem(0, 1, new QTableWidgetItem);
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
    m_dayNormLabel = new QLabel(QStringLiteral("Motsvarande dagsintag."), this);
    m_dayNormLabel->setObjectName(QStringLiteral("dayNormLabel"));
    layout->addWidget(m_dayNormLabel);
    m_dayNormGrid = new QTableWidget(2, kNutrientCount, this);
    m_dayNormGrid->setObjectName(QStringLiteral("dayNormGrid"));
    m_dayNormGrid->horizontalHeader()->hide();
    m_dayNormGrid->verticalHeader()->hide();
    m_dayNormGrid->setMaximumHeight(m_dayNormGrid->rowHeight(0) * 2 + 24);
    for (int c = 0; c < kNutrientCount; ++c) {
        const int no = nutrientNoOfSlot(c);
        auto* title = new QTableWidgetItem(m_state.names.label(no) + QLatin1Char(' ') +
                                           m_state.names.NutrientUnit[std::size_t(no)]);
        title->setFlags(Qt::ItemIsEnabled);
        m_dayNormGrid->setItem(0, c, title);
        m_dayNormGrid->setItem(1, c, new QTableWidgetItem);
        const bool waterOrAsh = no == nutrient::Water || no == nutrient::Ash;
        m_dayNormGrid->setColumnWidth(c, waterOrAsh ? 2 : 71);
    }
    layout->addWidget(m_dayNormGrid);

    auto* inputs = new QHBoxLayout;
    layout->addLayout(inputs);
    m_weightGrid = inputGrid(this, "weightGrid", QStringLiteral("Kroppsvikt, kg"));
    m_ageGrid = inputGrid(this, "ageGrid", QStringLiteral("Ålder"));
    m_sexChoice =
        new RadioGroup(QStringLiteral("sexChoice"), QString(),
                       {QStringLiteral("Kvinna"), QStringLiteral("Man")}, 0, this, Qt::Horizontal);
    m_activateButton = new QPushButton(QStringLiteral("Aktivera vald norm."), this);
    m_activateButton->setObjectName(QStringLiteral("activateButton"));
    inputs->addWidget(m_weightGrid);
    inputs->addWidget(m_ageGrid);
    inputs->addWidget(m_sexChoice);
    inputs->addWidget(m_activateButton);
    inputs->addStretch(1);

    m_perKgModel = new QSqlTableModel(this, m_state.database.db());
    m_perKgModel->setObjectName(QStringLiteral("perKgModel"));
    m_perKgModel->setTable(TableSchema::NormKroppsvikt);
    m_perKgModel->setEditStrategy(QSqlTableModel::OnRowChange);
    m_perKgModel->setSort(0, Qt::AscendingOrder);
    m_perKgModel->select();
    m_perKgTable = new QTableView(this);
    m_perKgTable->setObjectName(QStringLiteral("perKgTable"));
    m_perKgTable->setModel(m_perKgModel);
    m_perKgTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_perKgTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_perKgTable->setSelectionMode(QAbstractItemView::SingleSelection);
    layout->addWidget(m_perKgTable, 1);
    setupColumns();
    if (m_perKgModel->rowCount() > 0)
        m_perKgTable->selectRow(0);

    m_chooseHint = readOnlyText(
        this, "chooseHint",
        QStringLiteral("Dubbelklicka på den norm du vill använda. Fyll i vikt, ålder och "
                       "kön. Normen för dagen visas då i den övre tabellen. Aktivera "
                       "den med knappen \"Aktivera vald norm.\"."));
    m_editHint = readOnlyText(
        this, "editHint",
        QStringLiteral("Använd en ledig post. Fyll i namn, protein, fett, kolhydrater och "
                       "de andra näringsämnena per kg kroppsvikt. Tomma fält får "
                       "rekommenderat intag från standardnormerna. kJ och kcal räknas "
                       "ut, skriv inte in dem. Lämna cellen för att spara en ändring."));
    m_editHint->hide();
    m_standardNormNote =
        readOnlyText(this, "standardNormNote",
                     QStringLiteral("Om uppgift saknas för ett näringsämne används RDI "
                                    "från standardnormerna, NNR."));
    m_underDevelopmentNote = readOnlyText(this, "underDevelopmentNote",
                                          QStringLiteral("Funktionen är under utveckling."));
    m_unlockButton =
        new QPushButton(QStringLiteral("Klicka här för att ändra/skapa en norm."), this);
    m_unlockButton->setObjectName(QStringLiteral("unlockButton"));
    auto* notes = new QHBoxLayout;
    notes->addWidget(m_chooseHint, 2);
    notes->addWidget(m_editHint, 2);
    notes->addWidget(m_standardNormNote, 1);
    notes->addWidget(m_underDevelopmentNote, 1);
    notes->addWidget(m_unlockButton);
    layout->addLayout(notes);

    connect(m_perKgTable, &QTableView::clicked, this, &PerKgNormWindow::computeEnergyPerKg);
    connect(m_perKgTable, &QTableView::doubleClicked, this, &PerKgNormWindow::chooseKgNorm);
    connect(m_weightGrid, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        inputEdited(item, m_state.normInputs.kgNorm.weight,
                    QStringLiteral("Skriv vikten som ett heltal."), false);
    });
    connect(m_ageGrid, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        inputEdited(item, m_state.normInputs.kgNorm.age,
                    QStringLiteral("Skriv ålder som ett heltal."), true);
    });
    connect(m_dayNormGrid, &QTableWidget::itemChanged, this, &PerKgNormWindow::dayNormEdited);
    connect(m_sexChoice, &RadioGroup::clicked, this, [this](int sex) {
        m_state.normInputs.kgNorm.sex = sex;
        chooseKgNorm();
    });
    connect(m_activateButton, &QPushButton::clicked, this, &PerKgNormWindow::activateDayNorm);
    connect(m_unlockButton, &QPushButton::clicked, this, &PerKgNormWindow::unlockEditing);
    connect(&m_state.events, &StateEvents::normInputsRead, this, [this](const QString& kind) {
        if (kind == KgNorm::kKind)
            showInputs();
    });

    showInputs();
}

void PerKgNormWindow::setupColumns() {
    const int columns = m_perKgModel->columnCount();
    for (int c = 0; c < columns; ++c) {
        const bool shown =
            c == 0 || c == kNamePosition || (c >= kFirst && c != kFirst + 2 && c != kFirst + 3);
        m_perKgTable->setColumnHidden(c, !shown);
        if (c >= kFirst + 7)
            m_perKgModel->setHeaderData(c, Qt::Horizontal, m_state.names.label(c + 1));
    }
    const QList<QPair<int, QString>> titles{{kFirst, QStringLiteral("kJ")},
                                            {kFirst + 1, QStringLiteral("kcal")},
                                            {kFirst + 4, QStringLiteral("Prot g")},
                                            {kFirst + 5, QStringLiteral("Fett g")},
                                            {kFirst + 6, QStringLiteral("Kolh g")}};
    for (const auto& [column, title] : titles)
        m_perKgModel->setHeaderData(column, Qt::Horizontal, title);
    m_perKgTable->setColumnWidth(kNamePosition, 220);
}

void PerKgNormWindow::showInputs() {
    const KgNormInputs& in = m_state.normInputs.kgNorm;
    m_filling = true;
    m_sexChoice->setIndex(in.sex == 1 ? 1 : 0);
    m_weightGrid->item(0, 1)->setText(in.weight);
    m_ageGrid->item(0, 1)->setText(in.age);
    m_filling = false;
    showDayNorm();
}

void PerKgNormWindow::showDayNorm() {
    const QStringList& dayNorm = m_state.normInputs.kgNorm.dayNorm;
    m_filling = true;
    for (int c = 0; c < kNutrientCount; ++c) {
        m_dayNormGrid->item(1, c)->setText(dayNorm.value(c));
        m_dayNormGrid->item(1, c)->setData(Qt::UserRole, dayNorm.value(c));
    }
    m_filling = false;
}

NormRow PerKgNormWindow::currentPerKg() const {
    NormRow row;
    const QModelIndex current = m_perKgTable->currentIndex();
    if (!current.isValid())
        return row;
    const QSqlRecord record = m_perKgModel->record(current.row());
    row.Nr = record.value(0).toInt();
    row.Norm = record.value(kNamePosition).toString();
    for (int n = 0; n < kNutrientCount && kFirst + n < record.count(); ++n)
        row.values[n] = record.value(kFirst + n).toFloat(); // empty reads as 0
    return row;
}

void PerKgNormWindow::computeEnergyPerKg() {
    const QModelIndex current = m_perKgTable->currentIndex();
    const int nr = current.isValid() ? m_perKgModel->record(current.row()).value(0).toInt() : -1;
    const int column = current.isValid() ? current.column() : 0;
    m_perKgModel->submitAll();
    QString error;
    bool changed = false;
    if (!KgNorm::ComputeKgEnergy(m_state.database, &changed, &error)) {
        m_dialogs.message(this, error, Dialogs::Icon::Error);
        return;
    }
    // Reading the table anew would end a double-click that is under way.
    if (!changed)
        return;
    if (!m_perKgModel->select()) {
        m_dialogs.message(this,
                          VexamatDatabase::readFailure(m_state.database.db(),
                                                       TableSchema::NormKroppsvikt,
                                                       m_perKgModel->lastError()),
                          Dialogs::Icon::Error);
        return;
    }
    // Back to the record that was current, found again by its number.
    for (int r = 0; r < m_perKgModel->rowCount(); ++r) {
        if (m_perKgModel->record(r).value(0).toInt() == nr) {
            m_perKgTable->setCurrentIndex(m_perKgModel->index(r, column));
            break;
        }
    }
}

void PerKgNormWindow::chooseKgNorm() {
    computeEnergyPerKg();
    computeDayNorm();
    const NormRow row = currentPerKg();
    m_state.normInputs.kgNormName = row.Norm;
    m_activateButton->setText(QStringLiteral("Aktivera norm: ") + row.Norm);
}

void PerKgNormWindow::computeDayNorm() {
    KgNormInputs& in = m_state.normInputs.kgNorm;
    // Both cells hold the last good numbers; an empty one leaves the day norm as it is.
    if (in.age.isEmpty() || in.weight.isEmpty())
        return;
    FoodTable normer(m_state.database, TableSchema::Normer);
    QString error;
    normer.open(&error);
    const int age = EnergyExpenditure::roundedAge(in.age);
    const NutrientValues day =
        KgNorm::dayNorm(currentPerKg(), TextToReal(in.weight),
                        KgNorm::standardRow(normer, age, in.sex == 1), m_state.norm.StandardNeed);
    in.dayNorm.clear();
    for (int c = 0; c < kNutrientCount; ++c)
        in.dayNorm << FormatComma(double(day[c]), m_state.names.decimals(nutrientNoOfSlot(c)));
    showDayNorm();
}

void PerKgNormWindow::inputEdited(QTableWidgetItem* item, QString& kept, const QString& message,
                                  bool zeroAllowed) {
    if (m_filling || item->column() != 1)
        return;
    const NumberText::Parsed parsed = NumberText::parsePlain(item->text());
    if (parsed.kind == NumberText::Kind::Empty) {
        kept.clear();
        return;
    }
    if (parsed.kind == NumberText::Kind::Invalid || parsed.value < 0 ||
        (parsed.value == 0 && !zeroAllowed)) {
        m_dialogs.message(this, message, Dialogs::Icon::Warning);
        m_filling = true;
        item->setText(kept);
        m_filling = false;
        return;
    }
    kept = item->text().trimmed();
    chooseKgNorm();
}

void PerKgNormWindow::dayNormEdited(QTableWidgetItem* item) {
    if (m_filling || item->row() != 1)
        return;
    if (NumberText::parsePlain(item->text()).kind == NumberText::Kind::Number) {
        item->setData(Qt::UserRole, item->text());
        QStringList& dayNorm = m_state.normInputs.kgNorm.dayNorm;
        while (dayNorm.size() < kNutrientCount)
            dayNorm << QString();
        dayNorm[item->column()] = item->text();
        return;
    }
    m_dialogs.message(this, QStringLiteral("Skriv värdet som ett tal."), Dialogs::Icon::Warning);
    m_filling = true;
    item->setText(item->data(Qt::UserRole).toString());
    m_filling = false;
}

void PerKgNormWindow::activateDayNorm() {
    const QStringList& dayNorm = m_state.normInputs.kgNorm.dayNorm;
    NutrientValues day{};
    for (int c = 0; c < kNutrientCount; ++c) {
        const QString text = dayNorm.value(c);
        if (NumberText::parse(text).kind != NumberText::Kind::Number) {
            m_dialogs.message(this,
                              QStringLiteral("Välj först en norm genom att dubbelklicka på den "
                                             "och fyll i vikt och ålder."),
                              Dialogs::Icon::Warning);
            return;
        }
        day[c] = TextToReal(text);
    }
    const QString& name = m_state.normInputs.kgNormName;
    KgNorm::activate(m_state.norm, day, name);
    m_state.NormChanged = true;
    m_state.RegistrationTitle = m_state.norm.NormLabel;
    setWindowTitle(m_state.norm.NormLabel);
    m_state.showNormEnergyShares();
    Q_EMIT m_state.events.settingsChanged();
    m_mainWindow.Recalculate();
    m_dialogs.message(this, QStringLiteral("Normen ") + name + QStringLiteral(" vald"));
}

void PerKgNormWindow::unlockEditing() {
    if (!AdminPasswordPrompt::ask(m_dialogs, this, kKorpram))
        return;
    m_perKgTable->setEditTriggers(QAbstractItemView::DoubleClicked |
                                  QAbstractItemView::EditKeyPressed |
                                  QAbstractItemView::AnyKeyPressed);
    m_editHint->show();
    m_standardNormNote->hide();
    m_unlockButton->hide();
}

} // namespace vexamat
