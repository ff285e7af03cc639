/*
 * Edits the carbohydrate factor for each hour row of the registration, with a 500-rule calculator
 * beside it. The grid mirrors m_state.carbohydrate.HourFactor. loadFactors copies the stored texts
 * into the grid. An edit in the factor column is written back through a RegistrationSession, and
 * the grid is then reloaded from the state. m_loading is set while the grid is being filled, so
 * the itemChanged signals raised by those writes are ignored. The two numeric boxes call
 * CarbohydrateCounting::factorBy500Rule on every text change.
 */
#include "ui/diabetes/CarbFactorWindow.h"

#include "core/AppState.h"
#include "core/diabetes/CarbohydrateCounting.h"
#include "core/registration/RegistrationSession.h"
#include "ui/MainWindowUpdates.h"
#include "ui/norms/NumberBox.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QTableWidget>

namespace vexamat {

namespace {

QLineEdit* edit(QWidget* parent, const char* name, const QString& text, bool readOnly) {
    auto* e = new QLineEdit(text, parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setReadOnly(readOnly);
    return e;
}

QPlainTextEdit* memo(QWidget* parent, const char* name, const QStringList& lines) {
    auto* m = new QPlainTextEdit(lines.join(QLatin1Char('\n')), parent);
    m->setObjectName(QString::fromLatin1(name));
    m->setReadOnly(true);
    return m;
}

} // namespace

CarbFactorWindow::CarbFactorWindow(AppState& state, MainWindowUpdates& mainWindow, Dialogs& dialogs)
    : WindowBase(state, mainWindow, dialogs) {
    setObjectName(QStringLiteral("CarbFactorWindow"));
    setWindowTitle(QStringLiteral("Kolhydratfaktor"));
    setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowCloseButtonHint);

    StringGrid1 = new QTableWidget(CarbohydrateSettings::kHourRows, 2, this);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->setHorizontalHeaderLabels(
        {QStringLiteral("Klockan"), QStringLiteral("Kolh.faktor")});
    StringGrid1->verticalHeader()->hide();
    for (int h = 0; h < CarbohydrateSettings::kHourRows; ++h) {
        auto* hour = new QTableWidgetItem(QString::number(h));
        // The hour column is fixed text, so only column 1 can be edited; StringGrid1SetEditText
        // also checks the column.
        hour->setFlags(hour->flags() & ~Qt::ItemIsEditable);
        StringGrid1->setItem(h, 0, hour);
        StringGrid1->setItem(h, 1, new QTableWidgetItem);
    }
    NumberBox::guard(StringGrid1, m_dialogs);
    connect(StringGrid1, &QTableWidget::itemChanged, this,
            &CarbFactorWindow::StringGrid1SetEditText);

    CheckBox1 = new QCheckBox(QStringLiteral("Fyll i underliggande rader automatiskt"), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setChecked(true);

    Memo1 = memo(this, "Memo1",
                 {QStringLiteral("Om kolhydratfaktorn"), QStringLiteral("är 1:10 skriver du 10 "),
                  QStringLiteral("i kolumnen kolh.faktor, om "),
                  QStringLiteral("den är 1:5 skriver du 5 osv.")});
    Memo2 =
        memo(this, "Memo2",
             {QStringLiteral("Nedan kan du beräkna "), QStringLiteral("kolhydratfaktorn enligt "),
              QStringLiteral("500-metoden."), QStringLiteral("500 / dygnsdos insulin"), QString(),
              QStringLiteral("Ange täljaren (500 eller annat)"),
              QStringLiteral("och dygnsdos så beräknas"), QStringLiteral("kolhydratfaktorn.")});
    Edit1 = edit(this, "Edit1", QStringLiteral("Täljare:"), true);
    Edit2 = edit(this, "Edit2", QStringLiteral("Dygnsdos:"), true);
    Edit3 = edit(this, "Edit3", QStringLiteral("Kolhydratfaktor"), true);
    Edit500 = edit(this, "Edit500", QStringLiteral("500"), false);
    EditDygnsdos = edit(this, "EditDygnsdos", QStringLiteral("60"), false);
    Editkolhkvot = edit(this, "Editkolhkvot", QStringLiteral("   -"), true);
    NumberBox::guard(Edit500, m_dialogs);
    NumberBox::guard(EditDygnsdos, m_dialogs);
    // The handlers are connected after the boxes get their starting texts of 500 and 60. No
    // textChanged fires for those texts, so Editkolhkvot keeps its dash until the user first edits
    // either box.
    connect(Edit500, &QLineEdit::textChanged, this, &CarbFactorWindow::Edit500Change);
    connect(EditDygnsdos, &QLineEdit::textChanged, this, &CarbFactorWindow::Edit500Change);

    auto* layout = new QGridLayout(this);
    layout->addWidget(StringGrid1, 0, 0, 6, 1);
    layout->addWidget(CheckBox1, 6, 0);
    layout->addWidget(Memo1, 0, 1, 1, 2);
    layout->addWidget(Memo2, 1, 1, 1, 2);
    layout->addWidget(Edit1, 2, 1);
    layout->addWidget(Edit500, 2, 2);
    layout->addWidget(Edit2, 3, 1);
    layout->addWidget(EditDygnsdos, 3, 2);
    layout->addWidget(Edit3, 4, 1);
    layout->addWidget(Editkolhkvot, 4, 2);
    layout->setRowStretch(5, 1);
    resize(460, 560);
}

void CarbFactorWindow::refresh(const AppState&) {
    // A hidden window skips the reload. showEvent reloads when the window is shown, so changes
    // made meanwhile still appear.
    if (!isVisible())
        return;
    loadFactors();
}

void CarbFactorWindow::showEvent(QShowEvent* event) {
    WindowBase::showEvent(event);
    loadFactors();
}

void CarbFactorWindow::loadFactors() {
    // Setting the texts below raises itemChanged. Without this flag that would re-enter
    // StringGrid1SetEditText and write the grid back into the registration.
    m_loading = true;
    for (int h = 0; h < CarbohydrateSettings::kHourRows; ++h) {
        const QString& factor = m_state.carbohydrate.HourFactor[std::size_t(h)];
        // Only cells whose text differs are written, so unchanged rows raise no itemChanged.
        if (StringGrid1->item(h, 1)->text() != factor)
            StringGrid1->item(h, 1)->setText(factor);
    }
    m_loading = false;
}

void CarbFactorWindow::StringGrid1SetEditText(QTableWidgetItem* item) {
    if (m_loading || item->column() != 1)
        return;
    // Works on a copy, so the state changes only through the session.
    CarbohydrateSettings settings = m_state.carbohydrate;
    const int row = item->row();
    const QString text = item->text();
    // With the fill box checked, the typed text goes to this row and every row below it. For
    // example, typing 12 in row 7 sets rows 7 through kHourRows - 1 to 12. Unchecked, only the
    // edited row changes.
    const int last = CheckBox1->isChecked() ? CarbohydrateSettings::kHourRows - 1 : row;
    for (int h = row; h <= last; ++h)
        settings.HourFactor[std::size_t(h)] = text;
    RegistrationSession session(m_state);
    const bool changed = session.setCarbohydrate(settings);
    // Reloading from the state shows the rows filled below. A value the session did not store goes
    // back to the stored text. This runs inside the itemChanged handler, where m_loading stops it
    // from recursing.
    loadFactors();
    // Recalculation runs only when the session reports a change, so retyping the same value
    // triggers none.
    if (changed)
        m_mainWindow.Recalculate();
}

void CarbFactorWindow::Edit500Change() {
    const std::optional<double> factor =
        CarbohydrateCounting::factorBy500Rule(Edit500->text(), EditDygnsdos->text());
    if (factor)
        Editkolhkvot->setText(QLocale().toString(*factor, 'f', 1));
}

} // namespace vexamat
