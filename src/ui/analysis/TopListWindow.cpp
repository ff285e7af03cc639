#include "ui/analysis/TopListWindow.h"

#include "core/AppState.h"
#include "core/analysis/NutrientTopList.h"
#include "core/catalogue/Nutrients.h"
#include "ui/Dialogs.h"

#include <QButtonGroup>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace vexamat {

namespace {

struct TableChoice {
    const char* name;
    const char* text;
    FoodTable AppState::*table;
    bool perPortion;
};

const TableChoice kChoices[] = {
    {"agencyPer100gButton", "Livsmedelsverket per 100g", &AppState::livtab100, false},
    {"agencyPerPortionButton", "Livsmedelsverket per port", &AppState::livtab100, true},
    {"ownFoodsButton", "Egna livsmedel per 100g", &AppState::egna, false},
    {"manufacturersButton", "Fabrikanter per 100g", &AppState::fabrikant, false},
    {"dabasButton", "DABAS per 100g", &AppState::dabas, false},
};

QLabel* label(QWidget* parent, const char* name, const QString& text) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

} // namespace

TopListWindow::TopListWindow(AppState& state, MainWindowUpdates& mainWindow, Dialogs& dialogs)
    : WindowBase(state, mainWindow, dialogs) {
    setObjectName(QStringLiteral("TopListWindow"));
    setWindowTitle(QStringLiteral("Topplistan"));
    resize(760, 520);

    auto* layout = new QGridLayout(this);
    m_instruction =
        label(this, "instruction",
              QStringLiteral("Välj livsmedelstabell och näringsämne som du vill kontrollera"));
    layout->addWidget(m_instruction, 0, 0, 1, 2);

    m_tableGroup = new QGroupBox(this);
    m_tableGroup->setObjectName(QStringLiteral("tableGroup"));
    auto* columns = new QGridLayout(m_tableGroup);
    m_tableChoice = new QButtonGroup(this);
    for (int i = 0; i < int(std::size(kChoices)); ++i) {
        auto* b = new QRadioButton(QString::fromUtf8(kChoices[i].text), m_tableGroup);
        b->setObjectName(QString::fromLatin1(kChoices[i].name));
        m_tableChoice->addButton(b, i);
        columns->addWidget(b, i / 3, i % 3);
    }
    m_tableChoice->button(0)->setChecked(true);
    connect(m_tableChoice, &QButtonGroup::idClicked, this, &TopListWindow::showTopList);
    layout->addWidget(m_tableGroup, 1, 0, 1, 2);

    m_nutrientHeading = label(this, "nutrientHeading", QStringLiteral("Näringsämne"));
    layout->addWidget(m_nutrientHeading, 2, 0);
    m_listHeading = label(this, "listHeading", QStringLiteral("Mängd per 100 gram"));
    layout->addWidget(m_listHeading, 2, 1);

    m_nutrientList = new QListWidget(this);
    m_nutrientList->setObjectName(QStringLiteral("nutrientList"));
    m_nutrientList->setMaximumWidth(220);
    connect(m_nutrientList, &QListWidget::itemClicked, this, &TopListWindow::showTopList);
    layout->addWidget(m_nutrientList, 3, 0);

    m_topList = new QListWidget(this);
    m_topList->setObjectName(QStringLiteral("topList"));
    m_topList->setFont(QFont(QStringLiteral("Monospace")));
    layout->addWidget(m_topList, 3, 1);

    m_printButton = new QPushButton(QStringLiteral("Utskrift"), this);
    m_printButton->setObjectName(QStringLiteral("printButton"));
    connect(m_printButton, &QPushButton::clicked, this, &TopListWindow::writePrintout);
    layout->addWidget(m_printButton, 4, 1, Qt::AlignRight);

    fillNutrients();
}

int TopListWindow::nutrientOfItem(int item) {
    // Water and ash are left out of the list.
    return item < 2 ? nutrient::Kj + item : nutrient::Protein + (item - 2);
}

void TopListWindow::fillNutrients() {
    m_nutrientList->clear();
    for (int no = kFirstNutrientNo; no <= kLastNutrientNo; ++no)
        if (no != nutrient::Water && no != nutrient::Ash)
            m_nutrientList->addItem(m_state.names.label(no));
}

void TopListWindow::showEvent(QShowEvent* event) {
    // The window may be made before the nutrient names are read.
    if (m_nutrientList->count() == 0 ||
        m_nutrientList->item(0)->text() != m_state.names.label(nutrient::Kj))
        fillNutrients();
    WindowBase::showEvent(event);
}

void TopListWindow::showTopList() {
    const int item = m_nutrientList->currentRow();
    if (item < 0)
        return;
    const int no = nutrientOfItem(item);
    m_nutrient = no;
    const TableChoice& choice = kChoices[std::max(0, m_tableChoice->checkedId())];
    const NutrientTopList::Result list =
        NutrientTopList::build(m_state.*choice.table, no, choice.perPortion, m_state.names);
    m_heading = list.heading;
    m_lines = list.lines;
    m_listHeading->setText(m_heading);
    setWindowTitle(m_heading);
    m_topList->clear();
    m_topList->addItems(m_lines);
    if (!list.error.isEmpty())
        m_dialogs.message(this, list.error, Dialogs::Icon::Error);
}

void TopListWindow::writePrintout() {
    const std::optional<QString> answer = m_dialogs.inputText(
        this, QStringLiteral("Hur många rader vill du skriva ut?"), QStringLiteral("9999=alla"));
    if (!answer)
        return;
    bool ok = false;
    const int count = answer->trimmed().toInt(&ok);
    if (!ok)
        return;
    NutrientTopList::Result list;
    list.heading = m_heading.isEmpty() ? m_listHeading->text() : m_heading;
    list.lines = m_lines;
    const QStringList lines =
        NutrientTopList::fileLines(list, m_state.names.label(m_nutrient), count);
    const QString folder = m_state.DataDir.isEmpty() ? QDir::currentPath() : m_state.DataDir;
    QString error;
    if (!NutrientTopList::write(QDir(folder).filePath(NutrientTopList::kFileName), lines, &error)) {
        m_dialogs.message(this, error, Dialogs::Icon::Error);
        return;
    }
    m_dialogs.message(this, QStringLiteral("Utskriften finns i filen Näringstoppen.txt i mappen ") +
                                QDir::toNativeSeparators(folder));
}

} // namespace vexamat
