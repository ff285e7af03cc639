#pragma once

#include "ui/MainWindowUpdates.h"

#include <QMainWindow>

#include <array>
#include <functional>
#include <memory>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QStatusBar;
class QToolButton;

namespace vexamat {

struct AppState;
class CatalogueLoader;
struct CatalogueRead;
class Dialogs;
class FoodPickerPanel;
class MainMenu;
class MealGridPanel;
class MealRecipeTools;
class RegistrationFiles;
class ResultChartPanel;
class ResultView;
class WindowRegistry;

// The main window: the meal buttons, the day box and the view buttons, with the meal grid,
// the food list and the result charts as panels of their own. Its start-up loads what every
// other window reads; it makes the other windows when they are first asked for, and its
// Recalculate is the one update path.
class MainWindow : public QMainWindow, public MainWindowUpdates {
    Q_OBJECT
public:
    enum class StartupResult { Ok, Stopped, Fatal };
    // Complete: the start-up reads the food tables before it returns. WindowFirst: they are
    // read while the window is shown, which takes input once they are in.
    enum class StartMode { Complete, WindowFirst };

    // The references are kept and must outlive the window.
    MainWindow(AppState& state, Dialogs& dialogs);
    ~MainWindow() override;

    // The start-up sequence; Stopped: a fault was shown and the later steps did not run;
    // Fatal: the program must end at once.
    StartupResult start(StartMode mode = StartMode::Complete);
    // Runs step once the start-up is over (at once when it is), with complete false when it
    // stopped at a fault: for what needs the food tables in place.
    void whenStarted(std::function<void(bool complete)> step);
    // After the start-up, also one that stopped at a fault: the nutrient selection, the
    // default norm and the settings from the data folder.
    void readSettings();

    // The one update path after every change: refreshes the grid, the charts, the open
    // windows, the caption, the day box and the meal buttons.
    void Recalculate() override;
    void nutrientSelectionChanged() override;
    void showFoodGroup(const QString& group) override;
    void clearFoodList() override;
    void fetchRecipe(const QString& code) override;
    void focusSearchBox() override;
    void openWindow(WindowId id) override;
    void setWindowShown(WindowId id, bool shown) override;
    bool isWindowShown(WindowId id) const override;

    // The other windows, each made when first asked for.
    WindowRegistry& windows() { return *m_windows; }

    // Asks to save when the registration has changed, then empties it. False when the user
    // cancelled (nothing changed).
    bool NewRegistration();
    // Whether there is anything that closing would lose.
    bool hasUnsavedChanges() const;

    bool isExtendedLayout() const { return m_extended; }
    // The layout chosen in an earlier run, then a first refresh.
    void restoreLayout();
    RegistrationFiles& registrationFiles() { return *m_registrationFiles; }
    ResultChartPanel& resultChartPanel() { return *m_charts; }
    FoodPickerPanel& foodPicker() { return *m_picker; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void createControls();
    bool putCatalogueInPlace();
    void putDabasInPlace();
    StartupResult stopStart();
    void finishStart(bool complete);
    void createWindowButtons(QLayout* into);
    // The food lookup window closes on a click in the main window when it is set to.
    void hideFoodLookup();
    // Looks a food up per 100 g beside the one looked up before it.
    void compareFood(const QString& code);
    // A food picked while the diet survey is open goes to the survey.
    void addFoodToSurvey(const QString& code);
    void connectMenu();
    void selectMeal(int meal);
    void chooseDay(int index);
    void setViewMode(int mode);
    void RefreshMealShares();
    void refreshDayBox();
    void refreshMealButtons();
    void readInitDir();
    void readPassword();
    void setExtendedLayout(bool extended);
    void saveLayout();
    void startNewRegistration();
    void showAbout();
    void writeGramFile();
    void foodChosen(const QString& name, const QString& companion, int row, bool insert);

    // A window just made: a result view joins the refresh order.
    void windowMade(WindowId id, QWidget* window);

    AppState& m_state;
    Dialogs& m_dialogs;
    bool m_recalculating = false;
    bool m_extended = false;

    QWidget* m_central = nullptr;
    MealGridPanel* m_grid = nullptr;
    FoodPickerPanel* m_picker = nullptr;
    ResultChartPanel* m_charts = nullptr;
    MainMenu* m_menu = nullptr;
    std::unique_ptr<RegistrationFiles> m_registrationFiles;
    std::unique_ptr<MealRecipeTools> m_mealTools;
    // In the order of their refreshes after every change.
    std::vector<std::pair<int, ResultView*>> m_views;
    std::unique_ptr<WindowRegistry> m_windows;
    std::unique_ptr<CatalogueLoader> m_catalogueLoader;
    std::unique_ptr<CatalogueRead> m_read; // between the main tables and DABAS
    bool m_started = false;
    bool m_startComplete = false;
    std::vector<std::function<void(bool complete)>> m_whenStarted;

    std::array<QToolButton*, 9> m_mealButtons{}; // breakfast to the sixth snack
    QButtonGroup* m_mealButtonGroup = nullptr;
    QComboBox* m_dayBox = nullptr;
    QLabel* m_chartForLabel = nullptr;
    QToolButton* m_mealViewButton = nullptr;
    QToolButton* m_dayViewButton = nullptr;
    QToolButton* m_daysViewButton = nullptr;
    QPushButton* m_layoutButton = nullptr;
    QPlainTextEdit* m_instructionsText = nullptr;
    QCheckBox* m_hintsBox = nullptr;
    QPushButton* m_writeGramFileButton = nullptr;
    QStatusBar* m_statusBar = nullptr;
};

} // namespace vexamat
