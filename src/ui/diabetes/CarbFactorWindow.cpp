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

    m_factorGrid = new QTableWidget(CarbohydrateSettings::kHourRows, 2, this);
    m_factorGrid->setObjectName(QStringLiteral("factorGrid"));
    m_factorGrid->setHorizontalHeaderLabels(
        {QStringLiteral("Klockan"), QStringLiteral("Kolh.faktor")});
    m_factorGrid->verticalHeader()->hide();
    for (int h = 0; h < CarbohydrateSettings::kHourRows; ++h) {
        auto* hour = new QTableWidgetItem(QString::number(h));
        hour->setFlags(hour->flags() & ~Qt::ItemIsEditable);
        m_factorGrid->setItem(h, 0, hour);
        m_factorGrid->setItem(h, 1, new QTableWidgetItem);
    }
    NumberBox::guard(m_factorGrid, m_dialogs);
    connect(m_factorGrid, &QTableWidget::itemChanged, this, &CarbFactorWindow::storeEditedFactor);

    m_fillLaterHoursBox =
        new QCheckBox(QStringLiteral("Fyll i underliggande rader automatiskt"), this);
    m_fillLaterHoursBox->setObjectName(QStringLiteral("fillLaterHoursBox"));
    m_fillLaterHoursBox->setChecked(true);

    m_factorHint =
        memo(this, "factorHint",
             {QStringLiteral("Om kolhydratfaktorn"), QStringLiteral("är 1:10 skriver du 10 "),
              QStringLiteral("i kolumnen kolh.faktor, om "),
              QStringLiteral("den är 1:5 skriver du 5 osv.")});
    m_ruleHint =
        memo(this, "ruleHint",
             {QStringLiteral("Nedan kan du beräkna "), QStringLiteral("kolhydratfaktorn enligt "),
              QStringLiteral("500-metoden."), QStringLiteral("500 / dygnsdos insulin"), QString(),
              QStringLiteral("Ange täljaren (500 eller annat)"),
              QStringLiteral("och dygnsdos så beräknas"), QStringLiteral("kolhydratfaktorn.")});
    m_numeratorCaption = edit(this, "numeratorCaption", QStringLiteral("Täljare:"), true);
    m_dailyDoseCaption = edit(this, "dailyDoseCaption", QStringLiteral("Dygnsdos:"), true);
    m_estimatedFactorCaption =
        edit(this, "estimatedFactorCaption", QStringLiteral("Kolhydratfaktor"), true);
    m_numeratorEdit = edit(this, "numeratorEdit", QStringLiteral("500"), false);
    m_dailyDoseEdit = edit(this, "dailyDoseEdit", QStringLiteral("60"), false);
    m_estimatedFactorEdit = edit(this, "estimatedFactorEdit", QStringLiteral("   -"), true);
    NumberBox::guard(m_numeratorEdit, m_dialogs);
    NumberBox::guard(m_dailyDoseEdit, m_dialogs);
    connect(m_numeratorEdit, &QLineEdit::textChanged, this, &CarbFactorWindow::estimateFactor);
    connect(m_dailyDoseEdit, &QLineEdit::textChanged, this, &CarbFactorWindow::estimateFactor);

    auto* layout = new QGridLayout(this);
    layout->addWidget(m_factorGrid, 0, 0, 6, 1);
    layout->addWidget(m_fillLaterHoursBox, 6, 0);
    layout->addWidget(m_factorHint, 0, 1, 1, 2);
    layout->addWidget(m_ruleHint, 1, 1, 1, 2);
    layout->addWidget(m_numeratorCaption, 2, 1);
    layout->addWidget(m_numeratorEdit, 2, 2);
    layout->addWidget(m_dailyDoseCaption, 3, 1);
    layout->addWidget(m_dailyDoseEdit, 3, 2);
    layout->addWidget(m_estimatedFactorCaption, 4, 1);
    layout->addWidget(m_estimatedFactorEdit, 4, 2);
    layout->setRowStretch(5, 1);
    resize(460, 560);
}

void CarbFactorWindow::refresh(const AppState&) {
    if (!isVisible())
        return;
    loadFactors();
}

void CarbFactorWindow::showEvent(QShowEvent* event) {
    WindowBase::showEvent(event);
    loadFactors();
}

void CarbFactorWindow::loadFactors() {
    m_loading = true;
    for (int h = 0; h < CarbohydrateSettings::kHourRows; ++h) {
        const QString& factor = m_state.carbohydrate.HourFactor[std::size_t(h)];
        if (m_factorGrid->item(h, 1)->text() != factor)
            m_factorGrid->item(h, 1)->setText(factor);
    }
    m_loading = false;
}

void CarbFactorWindow::storeEditedFactor(QTableWidgetItem* item) {
    if (m_loading || item->column() != 1)
        return;
    CarbohydrateSettings settings = m_state.carbohydrate;
    const int row = item->row();
    const QString text = item->text();
    const int last = m_fillLaterHoursBox->isChecked() ? CarbohydrateSettings::kHourRows - 1 : row;
    for (int h = row; h <= last; ++h)
        settings.HourFactor[std::size_t(h)] = text;
    RegistrationSession session(m_state);
    const bool changed = session.setCarbohydrate(settings);
    loadFactors();
    if (changed)
        m_mainWindow.Recalculate();
}

void CarbFactorWindow::estimateFactor() {
    const std::optional<double> factor =
        CarbohydrateCounting::factorBy500Rule(m_numeratorEdit->text(), m_dailyDoseEdit->text());
    if (factor)
        m_estimatedFactorEdit->setText(QLocale().toString(*factor, 'f', 1));
}

} // namespace vexamat
