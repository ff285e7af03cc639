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

    m_groupBars = new HorizontalBarChart(QStringLiteral("Gram per livsmedelsgrupp."), this);
    m_groupBars->setObjectName(QStringLiteral("groupBars"));
    m_groupBars->setMinimumSize(520, 340);

    auto* group = new QGroupBox(this);
    group->setObjectName(QStringLiteral("periodGroup"));
    auto* row = new QHBoxLayout(group);
    m_periodChoice = new QButtonGroup(this);
    const char* const names[] = {"currentDayButton", "dailyAverageButton"};
    const QStringList items{QStringLiteral("Aktuell dag"), QStringLiteral("Medelvärde per dag")};
    for (int i = 0; i < items.size(); ++i) {
        auto* b = new QRadioButton(items[i], group);
        b->setObjectName(QString::fromLatin1(names[i]));
        m_periodChoice->addButton(b, i);
        row->addWidget(b);
    }
    row->addStretch();
    m_periodChoice->button(0)->setChecked(true);
    connect(m_periodChoice, &QButtonGroup::idClicked, this, [this] { DrawFoodGroups(); });

    m_explanation = new QPlainTextEdit(this);
    m_explanation->setObjectName(QStringLiteral("explanation"));
    m_explanation->setReadOnly(true);
    m_explanation->setPlainText(
        QStringLiteral("Endast livsmedel ur Livsmedelsverkets råvarugrupper räknas med i "
                       "diagrammet.\nÖvriga livsmedel hamnar i gruppen okänt.\nOm du sätter x i "
                       "rutan nedan visas endast Livsmedelsverkets råvarugrupper när du söker "
                       "livsmedel."));
    m_explanation->setMaximumHeight(m_explanation->fontMetrics().lineSpacing() * 5 +
                                    2 * m_explanation->frameWidth() + 8);

    m_rawMaterialsOnlyBox = new QCheckBox(
        QStringLiteral("Visa endast livsmedel ur råvarugrupperna vid livsmedelssökning."), this);
    m_rawMaterialsOnlyBox->setObjectName(QStringLiteral("rawMaterialsOnlyBox"));
    connect(m_rawMaterialsOnlyBox, &QCheckBox::toggled, this, [this](bool only) {
        m_state.SearchRawMaterialsOnly = only;
        Q_EMIT m_state.events.searchLimitChanged(only);
    });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_groupBars, 1);
    layout->addWidget(group);
    layout->addWidget(m_explanation);
    layout->addWidget(m_rawMaterialsOnlyBox);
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
    m_groupGrams =
        FoodGroupGrams::RefreshFoodGroups(state.registration, &state.catalogue.MainFoods);
    m_currentDay = state.CurrentDay;
    m_daysWithIntake = state.results->DaysWithIntake;
    DrawFoodGroups();
}

void FoodGroupsWindow::DrawFoodGroups() {
    const FoodGroupGrams::Grams grams = FoodGroupGrams::values(
        m_groupGrams, m_periodChoice->checkedId() == 1, m_currentDay, m_daysWithIntake);
    QList<HorizontalBarChart::Bar> bars;
    for (const FoodGroupGrams::Bar& bar : FoodGroupGrams::DrawFoodGroups(grams))
        bars << HorizontalBarChart::Bar{bar.label, bar.grams};
    m_groupBars->setBars(bars);
}

} // namespace vexamat
