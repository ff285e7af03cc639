/*
 * Food picker panel: a search field, group filter and list view over a FoodListModel, plus
 * manufacturer and Dabas brand filters, favourites and recent lists, and a right-click menu. Every
 * way of filling the list ends in showFoodList, and a chosen food leaves through foodChosen with
 * its line, companion, row and insert flag. Quick search fires 500 ms after the first keystroke
 * through a single-shot timer. Enter either searches at once or passes text containing a colon to
 * clockRowTyped. m_listShows records what the list last showed, and removing a favourite depends
 * on it.
 */
#include "ui/catalogue/FoodPickerPanel.h"

#include "core/AppState.h"
#include "core/analysis/FoodSearch.h"
#include "core/registration/PickList.h"
#include "ui/Dialogs.h"
#include "ui/app/EventHook.h"
#include "ui/catalogue/FoodListModel.h"

#include <QAction>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QUrl>

namespace vexamat {

namespace {

// Used by both the Enter search and the asked-word search, which refuse text shorter than two
// characters.
const QString kShortSearch = QStringLiteral("Minst två tecken behövs för att söka");

// Sets the object name and returns the widget, so creating and naming fit in one expression.
template <typename T> T* named(T* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

} // namespace

FoodPickerPanel::FoodPickerPanel(AppState& state, Dialogs& dialogs, QWidget* parent)
    : QWidget(parent), m_state(state), m_dialogs(dialogs) {
    setObjectName(QStringLiteral("FoodPickerPanel"));
    createControls();
    connectControls();
}

void FoodPickerPanel::createControls() {
    m_searchEdit = named(new QLineEdit(this), "searchEdit");
    // A hint, not a text: typing must not append to it.
    m_searchEdit->setPlaceholderText(QStringLiteral("Sökord"));
    m_addFoodButton = named(new QPushButton(QStringLiteral("OK"), this), "addFoodButton");
    m_dabasBox = named(new QCheckBox(QStringLiteral("DABAS"), this), "dabasBox");
    // Starts checked while hidden, so every search passes true for it until the box is cleared.
    m_dabasBox->setChecked(true);
    m_groupFilter = named(new QComboBox(this), "groupFilter");
    m_groupFilter->setMaxVisibleItems(18);
    m_quickSearchBox = named(new QCheckBox(QStringLiteral("Snabbsökning"), this), "quickSearchBox");
    // On by default, so typing starts the timer without Enter.
    m_quickSearchBox->setChecked(true);
    m_quickSearchBox->setToolTip(QStringLiteral("Söker utan Enter"));
    m_foodListView = named(new QListView(this), "foodListView");
    m_foodModel = new FoodListModel(this);
    m_foodListView->setModel(m_foodModel);
    // Read-only and single-select; drags copy, so the food stays in the list.
    m_foodListView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_foodListView->setSelectionMode(QAbstractItemView::SingleSelection);
    m_foodListView->setDragEnabled(true);
    m_foodListView->setDragDropMode(QAbstractItemView::DragOnly);
    m_foodListView->setDefaultDropAction(Qt::CopyAction);
    // A custom menu lets openFoodMenu record the row under the mouse before the menu appears.
    m_foodListView->setContextMenuPolicy(Qt::CustomContextMenu);
    m_foodListView->setUniformItemSizes(true);
    m_brandFilter = named(new QComboBox(this), "brandFilter");
    m_manufacturerFilter = named(new QComboBox(this), "manufacturerFilter");
    // The caption is shown and the fragment stored as item data; showChosenManufacturer filters by
    // the data, not the text.
    for (const auto& [caption, fragment] : FoodSearch::manufacturers())
        m_manufacturerFilter->addItem(caption, fragment);
    m_favouritesButton =
        named(new QPushButton(QStringLiteral("Favoriter"), this), "favouritesButton");
    m_recentButton = named(new QPushButton(QStringLiteral("Senaste"), this), "recentButton");
    m_recentButton->setToolTip(QStringLiteral("Visa senast använda livsmedel"));
    // Of these, the brand filter is shown later by loadDabas and toggled by toggleDabas.
    for (QWidget* w :
         std::initializer_list<QWidget*>{m_dabasBox, m_quickSearchBox, m_brandFilter,
                                         m_manufacturerFilter, m_favouritesButton, m_recentButton})
        w->hide();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* searchRow = new QHBoxLayout;
    searchRow->addWidget(m_searchEdit, 1);
    searchRow->addWidget(m_addFoodButton);
    searchRow->addWidget(m_dabasBox);
    layout->addLayout(searchRow);
    auto* groupRow = new QHBoxLayout;
    groupRow->addWidget(m_groupFilter, 1);
    groupRow->addWidget(m_quickSearchBox);
    layout->addLayout(groupRow);
    layout->addWidget(m_foodListView, 1);
    auto* brandRow = new QHBoxLayout;
    brandRow->addWidget(m_brandFilter, 1);
    brandRow->addWidget(m_manufacturerFilter, 1);
    layout->addLayout(brandRow);
    auto* listRow = new QHBoxLayout;
    listRow->addWidget(m_favouritesButton);
    listRow->addWidget(m_recentButton);
    listRow->addStretch();
    layout->addLayout(listRow);

    // Single-shot and not restarted by later keys, so a search runs 500 ms after typing began, not
    // after it stopped.
    m_quickSearchTimer = named(new QTimer(this), "quickSearchTimer");
    m_quickSearchTimer->setInterval(500);
    m_quickSearchTimer->setSingleShot(true);
    // Delays loadDabas by one second after toggleDabas emits dabasLoading(true), so the event loop
    // runs before the load.
    m_dabasLoadTimer = named(new QTimer(this), "dabasLoadTimer");
    m_dabasLoadTimer->setInterval(1000);
    m_dabasLoadTimer->setSingleShot(true);

    m_foodMenu = new QMenu(this);
    m_foodMenu->setObjectName(QStringLiteral("foodMenu"));
    // Each action gets a name and a starting visibility. removeFavouriteAction's visibility is
    // reset by prepareFoodMenu every time the menu opens.
    const auto popupItem = [this](const char* name, const QString& caption, bool visible) {
        QAction* a = m_foodMenu->addAction(caption);
        a->setObjectName(QString::fromLatin1(name));
        a->setVisible(visible);
        return a;
    };
    m_showPer100gAction =
        popupItem("showPer100gAction", QStringLiteral("Visa näringen per 100g"), true);
    m_addFavouriteAction = popupItem("addFavouriteAction",
                                     QStringLiteral("Lägg denna artikel i favoritlistan"), false);
    m_openWebPageAction =
        popupItem("openWebPageAction", QStringLiteral("Koppla till artikelns www"), true);
    m_removeFavouriteAction = popupItem(
        "removeFavouriteAction", QStringLiteral("Ta bort denna artikel från favoritlistan"), true);
}

void FoodPickerPanel::connectControls() {
    // Adding a food.
    connect(m_addFoodButton, &QPushButton::clicked, this, [this] { chooseCurrent(0, false); });
    connect(m_foodListView, &QListView::doubleClicked, this, [this] { chooseCurrent(0, false); });
    // Enter adds the current food and Escape sends focus back to the search field. The hook
    // returns true for these keys and false for everything else.
    EventHook::install(m_foodListView, [this](QObject*, QEvent* e) {
        if (e->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            chooseCurrent(0, false);
            return true;
        }
        if (key == Qt::Key_Escape) {
            m_searchEdit->setFocus();
            return true;
        }
        return false;
    });

    // Search.
    connect(m_searchEdit, &QLineEdit::textEdited, this, [this] {
        // textEdited fires only on user typing, so setText in startSearch or clear() does not
        // start the timer here.
        if (m_quickSearchBox->isChecked() && !m_quickSearchTimer->isActive())
            m_quickSearchTimer->start();
    });
    connect(m_searchEdit, &QLineEdit::returnPressed, this, &FoodPickerPanel::searchOnEnter);
    connect(m_quickSearchTimer, &QTimer::timeout, this, &FoodPickerPanel::runQuickSearch);
    // Returns focus to the search field so typing can continue after clicking the box.
    connect(m_quickSearchBox, &QCheckBox::clicked, this, [this] { m_searchEdit->setFocus(); });
    connect(m_groupFilter, &QComboBox::activated, this, &FoodPickerPanel::showChosenGroup);
    connect(m_manufacturerFilter, &QComboBox::activated, this,
            &FoodPickerPanel::showChosenManufacturer);
    connect(m_dabasBox, &QCheckBox::clicked, this, &FoodPickerPanel::toggleDabas);
    connect(m_brandFilter, &QComboBox::activated, this, &FoodPickerPanel::showChosenBrand);
    connect(m_dabasLoadTimer, &QTimer::timeout, this, &FoodPickerPanel::loadDabas);
    connect(m_favouritesButton, &QPushButton::clicked, this, &FoodPickerPanel::showFavourites);
    connect(m_recentButton, &QPushButton::clicked, this, &FoodPickerPanel::showRecentFoods);

    connect(m_showPer100gAction, &QAction::triggered, this, [this] {
        // The code is empty for a line without one, or for a click outside any row; then nothing
        // is emitted.
        if (!m_popupCode.isEmpty())
            Q_EMIT foodPer100gWanted(m_popupCode);
    });
    connect(m_foodListView, &QListView::clicked, this, &FoodPickerPanel::foodListClicked);
    connect(m_addFavouriteAction, &QAction::triggered, this, &FoodPickerPanel::addToFavourites);
    connect(m_openWebPageAction, &QAction::triggered, this, &FoodPickerPanel::openArticleWebPage);
    connect(m_removeFavouriteAction, &QAction::triggered, this,
            &FoodPickerPanel::removeFromFavourites);
    connect(m_foodMenu, &QMenu::aboutToShow, this, &FoodPickerPanel::prepareFoodMenu);
    connect(m_foodListView, &QListView::customContextMenuRequested, this,
            &FoodPickerPanel::openFoodMenu);
}

void FoodPickerPanel::fillGroups() {
    // Cleared first so a repeated call does not add the groups twice.
    m_groupFilter->clear();
    m_groupFilter->addItems(m_state.catalogue.groupList);
}

void FoodPickerPanel::fillBrands() {
    m_brandFilter->clear();
    m_brandFilter->addItems(m_state.catalogue.brandList);
}

void FoodPickerPanel::showFoodList(FoodList list) {
    m_foodModel->setFoodList(std::move(list));
}

const FoodList& FoodPickerPanel::foodList() const {
    return m_foodModel->foodList();
}

int FoodPickerPanel::currentRow() const {
    // -1 when no row is current.
    return m_foodListView->currentIndex().row();
}

void FoodPickerPanel::setCurrentRow(int row) {
    // A row outside the list gets an invalid index from the model, which clears the current row.
    m_foodListView->setCurrentIndex(m_foodModel->index(row));
}

int FoodPickerPanel::lineCount() const {
    return m_foodModel->rowCount();
}

void FoodPickerPanel::clearFoodList() {
    showFoodList(FoodList{});
}

void FoodPickerPanel::FilterByGroup(const QString& group) {
    FoodList list;
    // The list is replaced only when the search succeeds; otherwise the old list stays.
    if (FoodSearch::FilterByGroup(m_state.catalogue, group, &list))
        showFoodList(std::move(list));
}

void FoodPickerPanel::showChosenGroup(int index) {
    // Resets the manufacturer filter and the search text so the list reflects the group alone.
    m_manufacturerFilter->setCurrentIndex(0);
    m_searchEdit->clear();
    FilterByGroup(m_groupFilter->itemText(index));
    if (lineCount() > 0)
        setCurrentRow(0);
    m_foodListView->setFocus();
}

void FoodPickerPanel::startSearch(const QString& text) {
    m_searchEdit->setText(text);
    m_searchEdit->setFocus();
    // Starts the timer directly, so the search runs after 500 ms even with quick search off.
    m_quickSearchTimer->start();
}

void FoodPickerPanel::focusSearch() {
    m_searchEdit->setFocus();
}

void FoodPickerPanel::chooseCurrent(int row, bool insert) {
    const int i = currentRow();
    // Does nothing when no row is current or the row lies past the list. row and insert pass
    // through to foodChosen unchanged.
    if (i < 0 || i >= foodList().size())
        return;
    Q_EMIT foodChosen(foodList().line(i), foodList().companion(i), row, insert);
}

int FoodPickerPanel::buildFoodList(const QString& text) {
    // A name search replaces what the group and manufacturer filters showed, so both are reset.
    m_groupFilter->setCurrentIndex(0);
    m_manufacturerFilter->setCurrentIndex(0);
    FoodList list;
    const int hits = FoodSearch::BuildFoodList(m_state.catalogue, text, m_dabasBox->isChecked(),
                                               &list, m_state.SearchRawMaterialsOnly);
    // A negative hit count becomes 0, and the old list and m_listShows stay as they were.
    if (hits < 0)
        return 0;
    m_listShows = QStringLiteral("namn");
    showFoodList(std::move(list));
    return hits;
}

void FoodPickerPanel::selectFirstFoodLine() {
    if (lineCount() == 0)
        return;
    // The first line that is a food, so that Enter adds it rather than a heading.
    for (int i = 0; i < foodList().size(); ++i) {
        // A line counts as a food when its companion yields a code. If none does, as in a list of
        // headings only, row 0 is taken.
        if (!FoodSearch::codeOfCompanion(foodList().companion(i)).isEmpty()) {
            setCurrentRow(i);
            return;
        }
    }
    setCurrentRow(0);
}

void FoodPickerPanel::runQuickSearch() {
    // Stopped here as well so that, when called from searchOnEnter, the pending timeout does not
    // search a second time.
    m_quickSearchTimer->stop();
    buildFoodList(m_searchEdit->text());
}

void FoodPickerPanel::searchOnEnter() {
    const QString text = m_searchEdit->text();
    // With quick search on, the list is already built or about to be, so Enter only moves to the
    // first food. With it off, Enter runs the search itself. In both cases, text with a colon goes
    // to clockRowTyped instead.
    if (m_quickSearchBox->isChecked()) {
        if (text.contains(QLatin1Char(':'))) {
            m_quickSearchTimer->stop();
            Q_EMIT clockRowTyped(text);
            return;
        }
        if (m_quickSearchTimer->isActive()) // Enter before the quick search fired: search now
            runQuickSearch();
        selectFirstFoodLine();
        m_foodListView->setFocus();
        return;
    }
    if (text.contains(QLatin1Char(':'))) {
        Q_EMIT clockRowTyped(text);
        return;
    }
    // Checked only without quick search; the quick search runs on text of any length.
    if (text.size() < 2) {
        m_dialogs.message(this, kShortSearch);
        return;
    }
    // The code handler may claim the text first; when it returns true, no name search is made.
    if (m_codeHandler && m_codeHandler(text))
        return;
    const int hits = buildFoodList(text);
    // Kept for toggleDabas, which reruns this search with the box's new state.
    m_lastSearch = text;
    selectFirstFoodLine();
    m_brandFilter->setCurrentIndex(0);
    m_manufacturerFilter->setCurrentIndex(0);
    // With no hits the field is cleared for a new word; hits is also 0 when the search failed.
    if (hits > 0) {
        m_foodListView->setFocus();
    } else {
        m_searchEdit->clear();
        m_searchEdit->setFocus();
    }
}

// Same steps as an Enter search, but the word comes from a dialog, with no colon or code-handler
// check, and focus goes to the list even with no hits.
void FoodPickerPanel::searchForAskedWord() {
    const std::optional<QString> text =
        m_dialogs.inputText(this, QStringLiteral("Skriv ett ord att söka på (t.ex. soppa)"),
                            QStringLiteral("Sökord+ENTER"));
    if (!text)
        return;
    if (text->size() < 2) {
        m_dialogs.message(this, kShortSearch);
        return;
    }
    buildFoodList(*text);
    m_lastSearch = *text;
    selectFirstFoodLine();
    m_brandFilter->setCurrentIndex(0);
    m_manufacturerFilter->setCurrentIndex(0);
    m_foodListView->setFocus();
}

void FoodPickerPanel::filterByManufacturer(const QString& fragment) {
    FoodList list;
    // Like FilterByGroup, but also sets m_listShows, only on success.
    if (FoodSearch::FilterByManufacturer(m_state.catalogue, fragment, &list)) {
        m_listShows = QStringLiteral("fabrikant");
        showFoodList(std::move(list));
    }
}

void FoodPickerPanel::showChosenManufacturer(int index) {
    // Resets the brand and group filters; unlike showChosenGroup, the search text stays.
    m_brandFilter->setCurrentIndex(0);
    m_groupFilter->setCurrentIndex(0);
    filterByManufacturer(m_manufacturerFilter->itemData(index).toString());
    if (lineCount() > 0)
        setCurrentRow(0);
    m_foodListView->setFocus();
}

void FoodPickerPanel::toggleDabas() {
    // The warning appears on every click, on or off. The last Enter search is rebuilt at once with
    // the new state, before any delayed load has run.
    m_dialogs.message(this, QStringLiteral("OBS! Dabas-produkter är ofta ofullständigt deklarerade "
                                           "och produkter kan utgå i kommande uppdateringar"));
    if (m_state.catalogue.DabasLoaded) {
        m_brandFilter->setVisible(!m_brandFilter->isVisible());
    } else {
        m_dabasLoadTimer->start();
        Q_EMIT dabasLoading(true);
    }
    buildFoodList(m_lastSearch);
}

void FoodPickerPanel::loadDabas() {
    // Stopped in case the slot is called other than by the timer.
    m_dabasLoadTimer->stop();
    QString error;
    if (!m_state.catalogue.LoadDabas(m_state.dabas, &error))
        m_dialogs.message(this, error, Dialogs::Icon::Error);
    // Fill, show and dabasLoading(false) run whether or not LoadDabas succeeded, so a listener
    // always sees loading end.
    fillBrands();
    m_brandFilter->show();
    Q_EMIT dabasLoading(false);
}

void FoodPickerPanel::showChosenBrand(int index) {
    // A brand search is a name search with "/" before the brand: brand "X" searches "/X".
    buildFoodList(QStringLiteral("/") + m_brandFilter->itemText(index));
    selectFirstFoodLine();
    m_groupFilter->setCurrentIndex(0);
    m_manufacturerFilter->setCurrentIndex(0);
    m_foodListView->setFocus();
}

void FoodPickerPanel::showPickList(const PickList& list) {
    FoodList shown;
    // Names and companions pair by index; value(i) gives an empty companion when the companion
    // list is shorter.
    for (int i = 0; i < list.names().size(); ++i)
        shown.add(list.names().at(i), list.companions().value(i));
    showFoodList(std::move(shown));
    if (lineCount() > 0)
        setCurrentRow(0);
    m_foodListView->setFocus();
}

void FoodPickerPanel::showFavourites() {
    // Marks the list as favourites so the menu offers removal; showRecentFoods leaves m_listShows
    // unchanged.
    m_listShows = QStringLiteral("favorit");
    showPickList(m_state.Favourites);
}

void FoodPickerPanel::showRecentFoods() {
    showPickList(m_state.RecentFoods);
}

void FoodPickerPanel::openFoodMenu(const QPoint& pos) {
    const QModelIndex index = m_foodListView->indexAt(pos);
    // A click outside any row gives -1 and an empty code. The actions read these stored values,
    // not the current row.
    m_popupIndex = index.isValid() ? index.row() : -1;
    m_popupCode.clear();
    if (m_popupIndex >= 0 && m_popupIndex < foodList().size())
        m_popupCode = FoodSearch::codeOfCompanion(foodList().companion(m_popupIndex));
    // The context-menu position is in viewport coordinates, so it is mapped from the viewport.
    m_foodMenu->popup(m_foodListView->viewport()->mapToGlobal(pos));
}

void FoodPickerPanel::prepareFoodMenu() {
    // Recomputed each time the menu is about to show, from what the list last showed.
    m_removeFavouriteAction->setVisible(m_listShows == QLatin1String("favorit"));
}

void FoodPickerPanel::addToFavourites() {
    // A line without a code, such as a heading, is not added.
    if (m_popupIndex < 0 || m_popupIndex >= foodList().size() || m_popupCode.isEmpty())
        return;
    m_state.Favourites.add(foodList().line(m_popupIndex), foodList().companion(m_popupIndex));
}

void FoodPickerPanel::openArticleWebPage() {
    // Built from the popup code plus the state's fabrikant and DabasHost; an empty result gets a
    // message instead.
    const QString url = FoodSearch::articleUrl(m_popupCode, m_state.fabrikant, m_state.DabasHost);
    if (url.isEmpty()) {
        m_dialogs.message(this, QStringLiteral("Artikeln har ingen webbadress som kan öppnas."));
        return;
    }
    QDesktopServices::openUrl(QUrl(url));
}

void FoodPickerPanel::removeFromFavourites() {
    // The list may show something else by now: the favourite is found by its code, never by
    // where it stood.
    if (m_listShows != QLatin1String("favorit") || m_popupCode.isEmpty())
        return;
    const QStringList& companions = m_state.Favourites.companions();
    // Only the first favourite with a matching code is removed, and the favourites are then shown
    // again.
    for (int i = 0; i < companions.size(); ++i) {
        if (FoodSearch::codeOfCompanion(companions.at(i)) == m_popupCode) {
            m_state.Favourites.removeAt(i);
            break;
        }
    }
    showFavourites();
}

void FoodPickerPanel::loadPickLists() {
    // Favourites come from the program directory and recent foods from dataPath, each read from
    // its own file.
    m_state.Favourites.read(QDir(m_state.ProgramDir).filePath(QStringLiteral("favoriter.txt")));
    m_listShows = QStringLiteral("senaste");
    m_state.RecentFoods.read(m_state.dataPath(QStringLiteral("senaste.txt")));
}

void FoodPickerPanel::writeFavourites() {
    if (m_state.Favourites.isEmpty())
        return;
    // A favourites file that cannot be written must not keep the program from closing.
    m_state.Favourites.write(QDir(m_state.ProgramDir).filePath(QStringLiteral("favoriter.txt")));
}

} // namespace vexamat
