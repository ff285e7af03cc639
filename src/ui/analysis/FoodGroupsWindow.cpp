/*
 * Shows grams per food group as horizontal bars, either for the current day or as a daily average
 * chosen by two radio buttons, and lets the user limit food searches to raw-material groups. The
 * work is split in two. RefreshFoodGroups recomputes the per-day grams from the registration and
 * caches them together with the current day and the number of days with intake. DrawFoodGroups
 * only turns the cached figures into bars. Switching radio buttons therefore redraws without
 * recomputing, while refresh (only while visible) and showEvent recompute.
 */
#include "ui/analysis/FoodGroupsWindow.h"

#include "core/AppState.h"
#include "core/analysis/CalculationResults.h"
#include "ui/analysis/HorizontalBarChart.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace vexamat {

FoodGroupsWindow::FoodGroupsWindow(AppState& state, MainWindowUpdates& mainWindow, Dialogs& dialogs)
    : WindowBase(state, mainWindow, dialogs) {
    setObjectName(QStringLiteral("FoodGroupsWindow"));
    setWindowTitle(QStringLiteral("Antalet gram per livsmedelsgrupp."));
    setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowCloseButtonHint);

    ChartLivsgrupper = new HorizontalBarChart(QStringLiteral("Gram per livsmedelsgrupp."), this);
    ChartLivsgrupper->setObjectName(QStringLiteral("ChartLivsgrupper"));
    ChartLivsgrupper->setMinimumSize(520, 340);

    auto* group = new QGroupBox(this);
    group->setObjectName(QStringLiteral("rgrupp1"));
    auto* row = new QHBoxLayout(group);
    // Each button's id equals its index, so id 1 is the second button, "Medelvärde per dag".
    rgrupp1 = new QButtonGroup(this);
    const QStringList items{QStringLiteral("Aktuell dag"), QStringLiteral("Medelvärde per dag")};
    for (int i = 0; i < items.size(); ++i) {
        auto* b = new QRadioButton(items[i], group);
        b->setObjectName(QStringLiteral("rgrupp1Item%1").arg(i));
        rgrupp1->addButton(b, i);
        row->addWidget(b);
    }
    row->addStretch();
    // Starting with the first button checked means checkedId is never -1 when DrawFoodGroups reads
    // it.
    rgrupp1->button(0)->setChecked(true);
    // A click only redraws from the cached grams; it does not recompute them.
    connect(rgrupp1, &QButtonGroup::idClicked, this, [this] { DrawFoodGroups(); });

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setPlainText(
        QStringLiteral("Endast livsmedel ur Livsmedelsverkets råvarugrupper räknas med i "
                       "diagrammet.\nÖvriga livsmedel hamnar i gruppen okänt.\nOm du sätter x i "
                       "rutan nedan visas endast Livsmedelsverkets råvarugrupper när du söker "
                       "livsmedel."));
    // Limits the note to about five text lines plus its frame and a small margin.
    Memo1->setMaximumHeight(Memo1->fontMetrics().lineSpacing() * 5 + 2 * Memo1->frameWidth() + 8);

    CheckBoxEndastRavaror = new QCheckBox(
        QStringLiteral("Visa endast livsmedel ur råvarugrupperna vid livsmedelssökning."), this);
    CheckBoxEndastRavaror->setObjectName(QStringLiteral("CheckBoxEndastRavaror"));
    // Stores the choice in the shared state and emits searchLimitChanged with it, so anything
    // listening to the shared events learns of the new limit.
    connect(CheckBoxEndastRavaror, &QCheckBox::toggled, this, [this](bool only) {
        m_state.SearchRawMaterialsOnly = only;
        Q_EMIT m_state.events.searchLimitChanged(only);
    });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ChartLivsgrupper, 1);
    layout->addWidget(group);
    layout->addWidget(Memo1);
    layout->addWidget(CheckBoxEndastRavaror);
    resize(sizeHint());
}

void FoodGroupsWindow::refresh(const AppState& state) {
    if (!isVisible())
        return;
    RefreshFoodGroups(state);
}

void FoodGroupsWindow::showEvent(QShowEvent* event) {
    WindowBase::showEvent(event);
    RefreshFoodGroups(m_state);
}

void FoodGroupsWindow::RefreshFoodGroups(const AppState& state) {
    // Recomputes from the whole registration with the main food catalogue. The result is kept so
    // the radio buttons can redraw later without having the state at hand.
    m_groupGrams =
        FoodGroupGrams::RefreshFoodGroups(state.registration, &state.catalogue.MainFoods);
    m_currentDay = state.CurrentDay;
    // Cached together with the current day because values takes both when it chooses or combines
    // days.
    m_daysWithIntake = state.results->DaysWithIntake;
    DrawFoodGroups();
}

void FoodGroupsWindow::DrawFoodGroups() {
    // A checked id of 1 asks for the daily-average figures; id 0 asks for the current day's
    // figures.
    const FoodGroupGrams::Grams grams = FoodGroupGrams::values(
        m_groupGrams, rgrupp1->checkedId() == 1, m_currentDay, m_daysWithIntake);
    QList<HorizontalBarChart::Bar> bars;
    // Copies each group's label and grams into the chart's own bar type; setBars then replaces
    // every bar at once.
    for (const FoodGroupGrams::Bar& bar : FoodGroupGrams::DrawFoodGroups(grams))
        bars << HorizontalBarChart::Bar{bar.label, bar.grams};
    ChartLivsgrupper->setBars(bars);
}

} // namespace vexamat
