/*
 * A tool window listing one row per meal plus a whole-day row: carbohydrates, the editable
 * carbohydrate ratio and the insulin dose, with a bar chart of doses. count takes its rows from
 * CarbohydrateCounting::count for the current results, day and settings and writes them into the
 * grid. It runs on each show and on each refresh while the window is visible. Editing a ratio cell
 * reaches StringGrid1SetEditText, which stores the new settings through a RegistrationSession,
 * counts again and asks the main window to recalculate when something changed. m_loading keeps the
 * grid's own itemChanged signals during count from being taken as edits.
 */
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

// All rows but the last are meals; the last is the whole day.
constexpr int kRows = CarbohydrateSettings::kMealRows;
constexpr int kRatioColumn = 2;

} // namespace

CarbCountingWindow::CarbCountingWindow(AppState& state, MainWindowUpdates& mainWindow,
                                       Dialogs& dialogs)
    : WindowBase(state, mainWindow, dialogs) {
    setObjectName(QStringLiteral("CarbCountingWindow"));
    setWindowTitle(QStringLiteral("Beräkning av Insulindos enligt kolhydratmetoden."));
    setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowCloseButtonHint);

    StringGrid1 = new QTableWidget(kRows, 4, this);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->setHorizontalHeaderLabels({QStringLiteral("Måltid"), QStringLiteral("Kolh. g"),
                                            QStringLiteral("Kolhydratkvot"),
                                            QStringLiteral("Insulindos")});
    StringGrid1->verticalHeader()->hide();
    const int widths[] = {90, 60, 110, 80};
    for (int c = 0; c < 4; ++c)
        StringGrid1->setColumnWidth(c, widths[c]);
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < 4; ++c) {
            auto* item = new QTableWidgetItem;
            // Only the ratio column can be edited; the others are filled by count.
            if (c != kRatioColumn)
                item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            StringGrid1->setItem(r, c, item);
        }
        // Rows before the last are named by MealName(r); the last is labelled "Hela dagen".
        StringGrid1->item(r, 0)->setText(r < kRows - 1 ? MealName(r)
                                                       : QStringLiteral("Hela dagen"));
    }
    NumberBox::guard(StringGrid1, m_dialogs);
    connect(StringGrid1, &QTableWidget::itemChanged, this,
            &CarbCountingWindow::StringGrid1SetEditText);

    Memo1 = new QPlainTextEdit(QStringLiteral("Om kolhydratkvoten är 1:10 skriver du 10 i "
                                              "kolumnen \nkolhydratkvot, om den är 1:5 skriver du "
                                              "5 osv."),
                               this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    // Room for three lines of text plus a small margin.
    Memo1->setMaximumHeight(Memo1->fontMetrics().lineSpacing() * 3 + 12);
    Label1 = new QLabel(QStringLiteral("Utskrift: Håll nere ALT och tryck på PrtScr-tangenten, "
                                       "Starta sedan t.ex. Word och klistra in."),
                        this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    Button1 = new QPushButton(QStringLiteral("Beräkna insulindosen"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->hide();
    connect(Button1, &QPushButton::clicked, this, &CarbCountingWindow::count);

    Chart1 = new HorizontalBarChart(QString(), this);
    Chart1->setObjectName(QStringLiteral("Chart1"));
    Chart1->setSingleColour(0x00FF00);
    Chart1->setMinimumHeight(260);
    Chart1->hide();

    auto* layout = new QVBoxLayout(this);
    // Tall enough for the header and every row, so the grid needs no scrolling.
    StringGrid1->setMinimumHeight(StringGrid1->horizontalHeader()->sizeHint().height() +
                                  kRows * StringGrid1->verticalHeader()->defaultSectionSize() + 4);
    layout->addWidget(StringGrid1);
    layout->addWidget(Memo1);
    layout->addWidget(Label1);
    layout->addWidget(Button1);
    layout->addWidget(Chart1, 1);
    resize(380, 640);
}

// A hidden window skips the count; showEvent counts again when it appears.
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
    // When the row count does not match the grid, the grid and chart are left as they are.
    if (rows.size() != kRows)
        return;
    m_loading = true;
    QList<HorizontalBarChart::Bar> bars;
    for (int r = 0; r < kRows; ++r) {
        // Only changed text is written, so unchanged cells emit no itemChanged.
        const auto set = [&](int column, const QString& text) {
            if (StringGrid1->item(r, column)->text() != text)
                StringGrid1->item(r, column)->setText(text);
        };
        set(1, rows[r].carbohydrates);
        set(kRatioColumn, m_state.carbohydrate.MealRatio[std::size_t(r)]);
        set(3, rows[r].dose);
        bars << HorizontalBarChart::Bar{rows[r].barLabel, rows[r].doseValue};
    }
    m_loading = false;
    Chart1->setBars(bars);
    // The chart is shown only when hasDose says a row has a dose.
    Chart1->setVisible(CarbohydrateCounting::hasDose(rows));
}

// Changes made by count and changes outside the ratio column are ignored.
void CarbCountingWindow::StringGrid1SetEditText(QTableWidgetItem* item) {
    if (m_loading || item->column() != kRatioColumn)
        return;
    CarbohydrateSettings settings = m_state.carbohydrate;
    settings.MealRatio[std::size_t(item->row())] = item->text();
    RegistrationSession session(m_state);
    const bool changed = session.setCarbohydrate(settings);
    // Counting again rewrites the ratio cell from the stored settings, so the cell shows what was
    // actually kept.
    count();
    if (changed)
        m_mainWindow.Recalculate();
}

} // namespace vexamat
