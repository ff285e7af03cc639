#pragma once

#include "core/analysis/FoodList.h"

#include <QWidget>

#include <functional>

class QAction;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QListView;
class QMenu;
class QPushButton;
class QTimer;

namespace vexamat {

struct AppState;
class FoodListModel;
class Dialogs;
class PickList;

// The food list and what fills it: the search box, the group, manufacturer and DABAS boxes,
// favourites and recent foods, the quick-search and DABAS timers and the list's pop-up menu.
// A food chosen in the list leaves the panel as one signal.
class FoodPickerPanel : public QWidget {
    Q_OBJECT
public:
    // Adds the food of a typed code to the meal; false when no food has that code.
    using CodeHandler = std::function<bool(const QString& text)>;

    // The references are kept and must outlive the panel.
    FoodPickerPanel(AppState& state, Dialogs& dialogs, QWidget* parent);

    void setCodeHandler(CodeHandler handler) { m_codeHandler = std::move(handler); }
    // The group box filled from the catalogue and the DABAS brands, at start-up.
    void fillGroups();
    void fillBrands();

    // Shows the livtab100 foods of a group in the food list.
    void FilterByGroup(const QString& group);
    void showPickList(const PickList& list);
    // Letters typed elsewhere start a quick search with this text.
    void startSearch(const QString& text);
    void focusSearch();
    // Chooses the selected food: row 0 is the first empty row of the meal.
    void chooseCurrent(int row, bool insert);
    // "Sök på namn": asks for a word and lists the foods it finds.
    void searchForAskedWord();
    void clearFoodList();

    // favoriter.txt and senaste.txt: read at start, the favourites written back on exit.
    void loadPickLists();
    void writeFavourites();

    const FoodList& foodList() const;
    // What the list shows: "senaste", "namn", "fabrikant" or "favorit".
    const QString& listShows() const { return m_listShows; }
    const QString& lastSearch() const { return m_lastSearch; }
    // The code of the food the pop-up menu was last opened on.
    const QString& popupCode() const { return m_popupCode; }

Q_SIGNALS:
    void foodChosen(const QString& name, const QString& companion, int row, bool insert);
    // Text with ":" typed in the search box: a clock-time heading row.
    void clockRowTyped(const QString& text);
    // The DABAS table is being read (true) or has been read (false).
    void dabasLoading(bool loading);
    // The pop-up menu asks for the nutrients per 100 g of the food with this code.
    void foodPer100gWanted(const QString& code);
    // The food list was clicked.
    void foodListClicked();

private:
    void createControls();
    void connectControls();
    void showFoodList(FoodList list);
    int currentRow() const;
    void setCurrentRow(int row);
    int lineCount() const;
    int buildFoodList(const QString& text);
    void selectFirstFoodLine();
    void searchOnEnter();
    void runQuickSearch();
    void filterByManufacturer(const QString& fragment);
    void showChosenGroup(int index);
    void showChosenManufacturer(int index);
    void toggleDabas();
    void showChosenBrand(int index);
    void loadDabas();
    void showFavourites();
    void showRecentFoods();
    void openFoodMenu(const QPoint& pos);
    void prepareFoodMenu();
    void addToFavourites();
    void openArticleWebPage();
    void removeFromFavourites();

    AppState& m_state;
    Dialogs& m_dialogs;
    CodeHandler m_codeHandler;
    QString m_listShows = QStringLiteral("senaste");
    QString m_lastSearch;
    int m_popupIndex = -1;
    QString m_popupCode;

    QLineEdit* m_searchEdit = nullptr;
    QPushButton* m_addFoodButton = nullptr;
    QComboBox* m_groupFilter = nullptr;
    QListView* m_foodListView = nullptr;
    FoodListModel* m_foodModel = nullptr;
    QCheckBox* m_dabasBox = nullptr;
    QCheckBox* m_quickSearchBox = nullptr;
    QComboBox* m_brandFilter = nullptr;
    QComboBox* m_manufacturerFilter = nullptr;
    QPushButton* m_favouritesButton = nullptr;
    QPushButton* m_recentButton = nullptr;
    QTimer* m_quickSearchTimer = nullptr;
    QTimer* m_dabasLoadTimer = nullptr;
    QMenu* m_foodMenu = nullptr;
    QAction* m_showPer100gAction = nullptr;
    QAction* m_addFavouriteAction = nullptr;
    QAction* m_openWebPageAction = nullptr;
    QAction* m_removeFavouriteAction = nullptr;
};

} // namespace vexamat
