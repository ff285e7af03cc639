#include "ui/diabetes/CarbCountingWindow.h"

#include "core/AppState.h"
#include "core/diabetes/CarbohydrateCounting.h"
#include "core/registration/RegistrationSession.h"
#include "ui/MainWindowUpdates.h"
#include "ui/analysis/HorizontalBarChart.h"
#include "ui/norms/NumberBox.h"

#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace vexamat {

namespace {

constexpr int kRows = CarbohydrateSettings::kMealRows;
constexpr int kRatioColumn = 2;

} // namespace

CarbCountingWindow::CarbCountingWindow(AppState& state, MainWindowUpdates& mainWindow,
                                       Dialogs& dialogs)
    : WindowBase(state, mainWindow, dialogs) {
    setObjectName(QStringLiteral("CarbCountingWindow"));
    setWindowTitle(QStringLiteral("Beräkning av Insulindos enligt kolhydratmetoden."));
    setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowCloseButtonHint);

    m_doseGrid = new QTableWidget(kRows, 4, this);
    m_doseGrid->setObjectName(QStringLiteral("doseGrid"));
    m_doseGrid->setHorizontalHeaderLabels({QStringLiteral("Måltid"), QStringLiteral("Kolh. g"),
                                           QStringLiteral("Kolhydratkvot"),
                                           QStringLiteral("Insulindos")});
    m_doseGrid->verticalHeader()->hide();
    const int widths[] = {90, 60, 110, 80};
    for (int c = 0; c < 4; ++c)
        m_doseGrid->setColumnWidth(c, widths[c]);
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < 4; ++c) {
            auto* item = new QTableWidgetItem;
            if (c != kRatioColumn)
                item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            m_doseGrid->setItem(r, c, item);
        }
        m_doseGrid->item(r, 0)->setText(r < kRows - 1 ? MealName(r) : QStringLiteral("Hela dagen"));
    }
    NumberBox::guard(m_doseGrid, m_dialogs);
    connect(m_doseGrid, &QTableWidget::itemChanged, this, &CarbCountingWindow::storeEditedRatio);

    m_ratioHint =
        new QPlainTextEdit(QStringLiteral("Om kolhydratkvoten är 1:10 skriver du 10 i "
                                          "kolumnen \nkolhydratkvot, om den är 1:5 skriver du "
                                          "5 osv."),
                           this);
    m_ratioHint->setObjectName(QStringLiteral("ratioHint"));
    m_ratioHint->setReadOnly(true);
    m_ratioHint->setMaximumHeight(m_ratioHint->fontMetrics().lineSpacing() * 3 + 12);
    m_printHint =
        new QLabel(QStringLiteral("Utskrift: Håll nere ALT och tryck på PrtScr-tangenten, "
                                  "Starta sedan t.ex. Word och klistra in."),
                   this);
    m_printHint->setObjectName(QStringLiteral("printHint"));
    m_printHint->setWordWrap(true);
    m_countButton = new QPushButton(QStringLiteral("Beräkna insulindosen"), this);
    m_countButton->setObjectName(QStringLiteral("countButton"));
    m_countButton->hide();
    connect(m_countButton, &QPushButton::clicked, this, &CarbCountingWindow::count);

    m_doseChart = new HorizontalBarChart(QString(), this);
    m_doseChart->setObjectName(QStringLiteral("doseChart"));
    m_doseChart->setSingleColour(0x00FF00);
    m_doseChart->setMinimumHeight(260);
    m_doseChart->hide();

    auto* layout = new QVBoxLayout(this);
    m_doseGrid->setMinimumHeight(m_doseGrid->horizontalHeader()->sizeHint().height() +
                                 kRows * m_doseGrid->verticalHeader()->defaultSectionSize() + 4);
    layout->addWidget(m_doseGrid);
    layout->addWidget(m_ratioHint);
    layout->addWidget(m_printHint);
    layout->addWidget(m_countButton);
    layout->addWidget(m_doseChart, 1);
    resize(380, 640);
}

void CarbCountingWindow::refresh(const AppState&) {
    if (!isVisible())
        return;
    count();
}

void CarbCountingWindow::showEvent(QShowEvent* event) {
    WindowBase::showEvent(event);
    count();
}

void CarbCountingWindow::count() {
    const QList<CarbohydrateCounting::Row> rows =
        CarbohydrateCounting::count(*m_state.results, m_state.CurrentDay, m_state.carbohydrate);
    if (rows.size() != kRows)
        return;
    m_loading = true;
    QList<HorizontalBarChart::Bar> bars;
    for (int r = 0; r < kRows; ++r) {
        const auto set = [&](int column, const QString& text) {
            if (m_doseGrid->item(r, column)->text() != text)
                m_doseGrid->item(r, column)->setText(text);
        };
        set(1, rows[r].carbohydrates);
        set(kRatioColumn, m_state.carbohydrate.MealRatio[std::size_t(r)]);
        set(3, rows[r].dose);
        bars << HorizontalBarChart::Bar{rows[r].barLabel, rows[r].doseValue};
    }
    m_loading = false;
    m_doseChart->setBars(bars);
    m_doseChart->setVisible(CarbohydrateCounting::hasDose(rows));
}

void CarbCountingWindow::storeEditedRatio(QTableWidgetItem* item) {
    if (m_loading || item->column() != kRatioColumn)
        return;
    CarbohydrateSettings settings = m_state.carbohydrate;
    settings.MealRatio[std::size_t(item->row())] = item->text();
    RegistrationSession session(m_state);
    const bool changed = session.setCarbohydrate(settings);
    count();
    if (changed)
        m_mainWindow.Recalculate();
}

} // namespace vexamat
