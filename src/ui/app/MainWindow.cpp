/*
 * The main window builds its controls, starts the program and keeps every open view up to date.
 * The constructor lays out the meal, day and view buttons, the grid, the charts and the food
 * picker, and wires their signals. start() opens the tables and reads nutrient names, the password
 * and the init folder. The food catalogue and DABAS are read from a CatalogueLoader, either before
 * start() returns or after the window is shown. Steps that need the food tables wait in a queue
 * until finishStart runs them. Every change ends in Recalculate, which refreshes the views in
 * m_views in their refresh order; a reentry guard keeps a nested call from running a second pass.
 */
#include "ui/app/MainWindow.h"

#include "core/AppState.h"
#include "core/analysis/FoodNutrientSheet.h"
#include "core/analysis/ResultChartBuilder.h"
#include "core/catalogue/GramFile.h"
#include "core/catalogue/LivsmedelsverketImport.h"
#include "core/files/LayoutFile.h"
#include "core/norms/AdminPassword.h"
#include "core/norms/SettingsFile.h"
#include "core/recipes/RecipeIndex.h"
#include "core/registration/FoodAdder.h"
#include "core/registration/FoodRowBuilder.h"
#include "core/registration/RegistrationSession.h"
#include "core/text/TextCodec.h"
#include "ui/Dialogs.h"
#include "ui/MainWindowUpdates.h"
#include "ui/ResultView.h"
#include "ui/WindowBase.h"
#include "ui/analysis/ResultChartPanel.h"
#include "ui/app/CatalogueLoader.h"
#include "ui/app/MainLayout.h"
#include "ui/app/MainMenu.h"
#include "ui/app/WindowRegistry.h"
#include "ui/catalogue/FoodPickerPanel.h"
#include "ui/files/RecoveryAutosave.h"
#include "ui/files/RegistrationFiles.h"
#include "ui/recipes/MealRecipeTools.h"
#include "ui/registration/MealGridPanel.h"

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>

#include <utility>

namespace vexamat {

namespace {

// Object names of the meal buttons, indexed by meal number in createControls; the loop there reads
// one per meal, so the table must hold at least Registration::kMeals entries.
const char* const kMealButtonNames[9] = {"breakfastButton", "lunchButton",  "dinnerButton",
                                         "snack1Button",    "snack2Button", "snack3Button",
                                         "snack4Button",    "snack5Button", "snack6Button"};

// The help text for the instructions box, joined with newlines; its line count also sets that
// box's minimum height.
const QStringList kHelpMemoLines{
    QStringLiteral("Instruktioner:"),
    QStringLiteral("Skriv några bokstäver i sökfältet ovan, t.ex. "),
    QStringLiteral("gröt."),
    QStringLiteral("Då visas alla livsmedel som innehåller ordet gröt."),
    QStringLiteral("Dubbelklicka sedan på det livsmedel du vill ha i"),
    QStringLiteral("måltiden."),
    QStringLiteral("När du valt ett livsmedel kan du högerklicka"),
    QStringLiteral("på det och välja enhet, t.ex. port, dl, msk ..."),
    QStringLiteral("Du kan också ändra i antal eller gram följt av"),
    QStringLiteral("Enter."),
};

// The layout button's caption while the simple layout is on; setExtendedLayout swaps it with
// kExtendedCaption on each toggle.
const QString kSimpleCaption = QStringLiteral("Visa fler funktioner.");
const QString kExtendedCaption = QStringLiteral("Visa enklare version.");

// The buttons that open the detail windows, in their grid order, with the window each opens.
// Which of them show is the layout's business.
struct WindowButton {
    // Object name; the searchLimitChanged handler finds "foodGroupsButton" by it, so renaming that
    // entry silently drops the search-limit marker.
    const char* name;
    // UTF-8 text, converted with QString::fromUtf8 when the button is made.
    const char* caption;
    WindowId window;
    // Tooltip text; nullptr leaves the button without one.
    const char* hint = nullptr;
};
// Position i in this table becomes grid cell (i / 3, i % 3); for example the seventh entry, i = 6,
// lands in row 2, column 0.
const WindowButton kWindowButtons[] = {
    {"nutrientFiguresButton", "Näringen i siffror", WindowId::NutrientFigures},
    {"timelineButton", "Tidsdiagram", WindowId::DayTimeline},
    {"perKgButton", "Per kg kroppsvikt", WindowId::NutrientsPerKg},
    {"mealPer100gButton", "Näring per 100g", WindowId::MealPer100g},
    {"nutrientSourcesButton", "Näring per livsmedel", WindowId::NutrientSources},
    {"fatCompositionButton", "Fettsammansättning", WindowId::FatComposition},
    {"foodEnergyPieButton", "Livsmedelscirkel", WindowId::FoodEnergyPie,
     "Visar energifördelningen för valt livsmedel"},
    {"foodGroupsButton", "Livsmedelsgrupper", WindowId::FoodGroups},
    {"saltButton", "Salt", WindowId::Salt},
    {"insulinButton", "Insulin", WindowId::CarbCounting},
};

// Sets the object name and returns the same pointer, so a widget can be made and named in one
// expression; findChild in this file relies on these names.
template <typename T> T* named(T* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

} // namespace

// The registry is made first, with windowMade as its callback, so each window it creates later can
// join the refresh order. The menu needs the controls, and connectMenu needs the menu and the
// picker. For that reason the order of the steps below matters.
MainWindow::MainWindow(AppState& state, Dialogs& dialogs)
    : m_state(state), m_dialogs(dialogs),
      m_windows(std::make_unique<WindowRegistry>(
          state, *this, dialogs,
          [this](WindowId id, QWidget* window) { windowMade(id, window); })) {
    setObjectName(QStringLiteral("MainWindow"));
    setWindowTitle(QStringLiteral("Vexamat"));
    createControls();
    // The window is passed twice: once as the QMainWindow the menu attaches to, once as the
    // MainWindowUpdates it reports to.
    m_menu = new MainMenu(*this, *this);
    // The callback handed over selects the grid's time column.
    m_registrationFiles = std::make_unique<RegistrationFiles>(
        m_state, m_dialogs, *this, *this, [this] { m_grid->selectTimeColumn(); });
    m_mealTools = std::make_unique<MealRecipeTools>(m_state, m_dialogs, *this, this);
    // Looks actions up in m_menu and connects the search shortcut to m_picker at once, so both
    // must exist by now.
    connectMenu();
    // Starts in the simple layout; restoreLayout may switch to the extended one after the event
    // loop starts.
    MainLayout::apply(*this, false);
    // At least 837 × 571, or the size hint when that is larger.
    resize(std::max(837, sizeHint().width()), std::max(571, sizeHint().height()));
    // Centres the window on the primary screen's free area; the step is skipped when Qt reports no
    // primary screen.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    // The layout chosen in an earlier run; the first recalculation draws the charts once
    // every window exists.
    QTimer::singleShot(0, this, &MainWindow::restoreLayout);
}

MainWindow::~MainWindow() {
    // The other windows go first: they refer to this one and to its panels.
    m_windows.reset();
}

// Builds the central widget. The left column holds the meal row, the day row, the grid and the
// charts. The right column holds the picker, the help row, the instructions, the window buttons
// and the gram-file button. The panels' signals are connected last.
void MainWindow::createControls() {
    m_central = new QWidget(this);
    m_central->setObjectName(QStringLiteral("centralWidget"));
    setCentralWidget(m_central);

    // Meal buttons, the day box and the view buttons, top left.
    auto* mealRow = new QHBoxLayout;
    mealRow->setSpacing(2);
    // Exclusive, with each button's id equal to its meal number, so only one meal shows as chosen.
    m_mealButtonGroup = new QButtonGroup(this);
    m_mealButtonGroup->setExclusive(true);
    for (int m = 0; m < Registration::kMeals; ++m) {
        auto* b = named(new QToolButton(m_central), kMealButtonNames[m]);
        b->setText(MealButtonCaption(m));
        b->setCheckable(true);
        m_mealButtonGroup->addButton(b, m);
        m_mealButtons[std::size_t(m)] = b;
        mealRow->addWidget(b);
        // Each button captures its own meal number m.
        connect(b, &QToolButton::clicked, this, [this, m] { selectMeal(m); });
    }
    mealRow->addStretch();
    // Meal 0 starts chosen, matching the CurrentMealName that start() sets.
    m_mealButtons[0]->setChecked(true);

    auto* dayRow = new QHBoxLayout;
    m_dayBox = named(new QComboBox(m_central), "dayBox");
    for (int d = 1; d <= Registration::kDays; ++d)
        m_dayBox->addItem(QStringLiteral("DAG%1").arg(d)); // sized for the widest text
    // Sized to the widest item; refreshDayBox later replaces the texts, and the box adjusts to
    // them.
    m_dayBox->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_dayBox->setMaxVisibleItems(14);
    // activated fires only on a user choice, not on the setCurrentIndex in refreshDayBox, so a
    // recalculation does not loop back into chooseDay.
    connect(m_dayBox, &QComboBox::activated, this, &MainWindow::chooseDay);
    m_chartForLabel =
        named(new QLabel(QStringLiteral("Visa diagram för"), m_central), "chartForLabel");
    const auto viewButton = [this](const char* name, const QString& caption) {
        auto* b = named(new QToolButton(m_central), name);
        b->setText(caption);
        b->setCheckable(true);
        return b;
    };
    m_mealViewButton = viewButton("mealViewButton", QStringLiteral("Måltid"));
    m_dayViewButton = viewButton("dayViewButton", QStringLiteral("Dag"));
    m_daysViewButton = viewButton("daysViewButton", QStringLiteral("Dagar"));
    // QButtonGroup is exclusive by default, so exactly one of the three view buttons stays
    // checked.
    auto* views = new QButtonGroup(this);
    for (QToolButton* b : {m_mealViewButton, m_dayViewButton, m_daysViewButton})
        views->addButton(b);
    m_mealViewButton->setChecked(true);
    // Modes 0, 1 and 2 are meal, day and days; setViewMode colours the meal buttons for 1 and
    // shows the DayColours window for 2.
    connect(m_mealViewButton, &QToolButton::clicked, this, [this] { setViewMode(0); });
    connect(m_dayViewButton, &QToolButton::clicked, this, [this] { setViewMode(1); });
    connect(m_daysViewButton, &QToolButton::clicked, this, [this] { setViewMode(2); });
    dayRow->addWidget(m_dayBox);
    dayRow->addSpacing(8);
    dayRow->addWidget(m_chartForLabel);
    dayRow->addWidget(m_mealViewButton);
    dayRow->addWidget(m_dayViewButton);
    dayRow->addWidget(m_daysViewButton);
    dayRow->addStretch();

    m_grid = new MealGridPanel(m_state, m_dialogs, *this, m_central);
    m_charts = new ResultChartPanel(m_state, *this, m_central);
    m_charts->setMinimumHeight(300);
    m_picker = new FoodPickerPanel(m_state, m_dialogs, m_central);
    // Seeds the refresh order with the grid at 0 and the charts at 4; windowMade slots other
    // result views between or after them.
    m_views = {{0, m_grid}, {4, m_charts}};

    auto* left = new QVBoxLayout;
    left->addLayout(mealRow);
    left->addLayout(dayRow);
    // The grid and the charts get equal stretch, so they share the column's height.
    left->addWidget(m_grid, 1);
    left->addWidget(m_charts, 1);

    m_layoutButton = named(new QPushButton(kSimpleCaption, m_central), "layoutButton");
    // Toggles between the two layouts from the current m_extended.
    connect(m_layoutButton, &QPushButton::clicked, this,
            [this] { setExtendedLayout(!m_extended); });
    m_hintsBox = named(new QCheckBox(QStringLiteral("Visa hjälptexter"), m_central), "hintsBox");
    connect(m_hintsBox, &QCheckBox::clicked, this,
            [this](bool on) { MainLayout::setHints(*this, on); });
    m_instructionsText = named(new QPlainTextEdit(m_central), "instructionsText");
    m_instructionsText->setPlainText(kHelpMemoLines.join(QLatin1Char('\n')));
    m_instructionsText->setReadOnly(true);
    // Tall enough for its ten lines, so that the instructions read without scrolling.
    m_instructionsText->setMinimumHeight(m_instructionsText->fontMetrics().lineSpacing() *
                                             (kHelpMemoLines.size() + 1) +
                                         2 * m_instructionsText->frameWidth() + 8);
    m_writeGramFileButton =
        named(new QPushButton(QStringLiteral("SkrivLivtab"), m_central), "writeGramFileButton");
    connect(m_writeGramFileButton, &QPushButton::clicked, this, &MainWindow::writeGramFile);

    auto* right = new QVBoxLayout;
    right->addWidget(m_picker, 1);
    auto* helpRow = new QHBoxLayout;
    helpRow->addWidget(m_layoutButton);
    helpRow->addWidget(m_hintsBox);
    helpRow->addStretch();
    right->addLayout(helpRow);
    right->addWidget(m_instructionsText);
    createWindowButtons(right);
    auto* extraRow = new QHBoxLayout;
    extraRow->addWidget(m_writeGramFileButton);
    extraRow->addStretch();
    right->addLayout(extraRow);

    auto* layout = new QHBoxLayout(m_central);
    layout->addLayout(left, 1);
    layout->addLayout(right, 1);

    // Hidden until the picker's dabasLoading signal or a WindowFirst start shows it.
    m_statusBar = named(new QStatusBar(this), "statusBar");
    m_statusBar->showMessage(QStringLiteral("Vänta, läser in DABAS"));
    setStatusBar(m_statusBar);
    m_statusBar->hide();

    connect(m_picker, &FoodPickerPanel::foodChosen, this, &MainWindow::foodChosen);
    connect(m_picker, &FoodPickerPanel::clockRowTyped, m_grid, &MealGridPanel::addClockRow);
    // The picker's flag drives the bar's visibility directly.
    connect(m_picker, &FoodPickerPanel::dabasLoading, m_statusBar, &QWidget::setVisible);
    connect(m_picker, &FoodPickerPanel::foodPer100gWanted, this, &MainWindow::compareFood);
    // A click in the food list closes the lookup window when its setting asks for that.
    connect(m_picker, &FoodPickerPanel::foodListClicked, this, &MainWindow::hideFoodLookup);
    // The marker tells that the food search is limited to the raw-material groups.
    connect(&m_state.events, &StateEvents::searchLimitChanged, this, [this](bool only) {
        // Looks the button up by object name; when it is not found, nothing changes.
        if (auto* button = findChild<QPushButton*>(QStringLiteral("foodGroupsButton")))
            button->setText(only ? QStringLiteral("Livsmedelsgrupper *")
                                 : QStringLiteral("Livsmedelsgrupper"));
    });
    // Text typed into the picker is handed to the grid as a food code, and the grid's answer goes
    // back to the picker.
    m_picker->setCodeHandler([this](const QString& text) { return m_grid->addByCode(text); });
    connect(m_grid, &MealGridPanel::searchTyped, m_picker, &FoodPickerPanel::startSearch);
    connect(m_grid, &MealGridPanel::searchFocusWanted, m_picker, &FoodPickerPanel::focusSearch);
    // m_picker is the receiver context, so the connection ends when the picker is destroyed.
    connect(m_grid, &MealGridPanel::foodDropped, m_picker,
            [this](int row) { m_picker->chooseCurrent(row, true); });
    connect(m_grid, &MealGridPanel::instructionsRequested, this,
            [this] { openWindow(WindowId::Instructions); });
}

// Every button starts hidden; MainLayout decides which ones show. The buttons fill a grid of three
// columns.
void MainWindow::createWindowButtons(QLayout* into) {
    auto* grid = new QGridLayout;
    int i = 0;
    for (const WindowButton& b : kWindowButtons) {
        auto* button = named(new QPushButton(QString::fromUtf8(b.caption), m_central), b.name);
        button->hide();
        if (b.hint)
            button->setToolTip(QString::fromUtf8(b.hint));
        // The window id is copied into the lambda, so each button keeps its own target after the
        // loop moves on.
        connect(button, &QPushButton::clicked, this, [this, id = b.window] { openWindow(id); });
        grid->addWidget(button, i / 3, i % 3);
        ++i;
    }
    // The grid layout is handed to `into`, which takes it over.
    into->addItem(grid);
}

// Each name must exist in MainMenu's table; Q_ASSERT checks this only in debug builds.
void MainWindow::connectMenu() {
    const auto on = [this](const char* name, auto handler) {
        QAction* action = m_menu->action(QString::fromLatin1(name));
        Q_ASSERT(action);
        connect(action, &QAction::triggered, this, handler);
    };
    on("newRegistrationAction", [this] { startNewRegistration(); });
    on("openRegistrationAction", [this] { m_registrationFiles->open(); });
    on("saveRegistrationAction", [this] { m_registrationFiles->save(); });
    on("deleteRegistrationAction", [this] { m_registrationFiles->remove(); });
    on("undoAction", [this] { m_grid->undo(); });
    on("redoAction", [this] { m_grid->redo(); });
    on("copyMealAction", [this] { m_grid->copyMeal(); });
    on("pasteMealAction", [this] { m_grid->pasteMeal(); });
    on("searchByNameAction", [this] { m_picker->searchForAskedWord(); });
    on("aboutAction", [this] { showAbout(); });
    on("readRecipeFileAction", [this] { m_mealTools->readRecipeFileIntoMeal(); });
    on("printRecipeAction", [this] { m_mealTools->printRecipe(); });
    on("divideRecipeAction", [this] { m_mealTools->divideIntoPortions(); });
    on("storeAsOwnFoodAction", [this] { m_mealTools->storeAsOwnFood(); });
    // A hidden menu item's shortcut does not fire: Ctrl+S works through this one meanwhile.
    QAction* search = m_menu->action(QStringLiteral("searchByNameAction"));
    // Uses the same key sequence as the menu item. It is enabled only while the item is hidden, so
    // the two never both claim the key.
    auto* searchShortcut = new QShortcut(search->shortcut(), this);
    searchShortcut->setObjectName(QStringLiteral("searchByNameShortcut"));
    searchShortcut->setEnabled(!search->isVisible());
    connect(searchShortcut, &QShortcut::activated, m_picker, &FoodPickerPanel::searchForAskedWord);
    // Follows every later show or hide of the item, for example a layout switch.
    connect(search, &QAction::visibleChanged, searchShortcut,
            [search, searchShortcut] { searchShortcut->setEnabled(!search->isVisible()); });
}

// Runs the start-up steps in a fixed order. In WindowFirst mode it returns Ok before the foods are
// read, and finishStart then runs from the loader's finished signal. Stopped goes through
// stopStart, so queued steps still run with false.
MainWindow::StartupResult MainWindow::start(StartMode mode) {
    // 1-3: flags and defaults.
    m_state.AddHintPending = true;
    // StartingUp stays true until readSettings clears it; until then saveLayout writes nothing.
    m_state.StartingUp = true;
    m_state.RegistrationTitle.clear();
    m_state.catalogue.DabasLoaded = false;
    m_state.MealCopied = false;

    // 4 and 9: the tables stay open for the whole run; the catalogue is read from them on a
    // thread of its own while the database's check for damage runs beside it, and is trusted
    // only once the check passed.
    QString error;
    // On failure the background check is finished too, so its message about a damaged file can
    // take the place of the open error.
    if (!m_state.openTables(&error, VexamatDatabase::Check::InBackground)) {
        // A damaged file is named as such, even where opening it failed first.
        m_state.database.finishCheck(&error);
        m_dialogs.message(this, error, Dialogs::Icon::Error);
        return stopStart();
    }
    // The loader reads from the database path in the background; Complete mode takes its result at
    // once instead of waiting for the finished signal.
    m_catalogueLoader = std::make_unique<CatalogueLoader>();
    m_catalogueLoader->start(m_state.database.path());
    if (mode == StartMode::Complete && !putCatalogueInPlace())
        return stopStart();

    // 6: the current meal; the need stays 100 until the norm window reads its table.
    m_state.CurrentMealName = MealName(0);

    // 7: favourites and recent foods come with the food list.
    m_state.ProgramDir = m_state.DataDir;
    m_picker->loadPickLists();

    // 8: nutrient names; a bad number ends the program at once.
    const NutrientNames::ReadResult names =
        m_state.names.read(m_state.dataPath(QStringLiteral("nvnamn.txt")));
    // Fatal returns without stopStart, so the whenStarted queue is never run.
    if (names.status == NutrientNames::ReadStatus::BadNumber) {
        m_dialogs.message(this, names.message, Dialogs::Icon::Error);
        return StartupResult::Fatal;
    }
    if (names.status != NutrientNames::ReadStatus::Ok) {
        m_dialogs.message(this, names.message, Dialogs::Icon::Error);
        return stopStart();
    }

    // 10-12: an empty registration, the meal view.
    NewRegistration();
    m_state.ViewMode = 0;

    // 13-14: dialog folder, administrator password.
    readInitDir();
    readPassword();

    // Complete: the catalogue is already in, so DABAS follows at once and the start-up counts as
    // complete.
    if (mode == StartMode::Complete) {
        putDabasInPlace();
        finishStart(true);
    } else {
        // The window is shown while the foods are read; it takes input once they are in.
        m_central->setEnabled(false);
        menuBar()->setEnabled(false);
        m_statusBar->showMessage(QStringLiteral("Läser livsmedelstabellerna …"));
        m_statusBar->show();
        // DABAS is read only when the catalogue was; otherwise the status message is cleared. The
        // queued steps learn the outcome through finishStart.
        connect(m_catalogueLoader.get(), &CatalogueLoader::finished, this, [this] {
            m_statusBar->hide();
            const bool read = putCatalogueInPlace();
            if (read)
                putDabasInPlace();
            else
                m_statusBar->clearMessage();
            m_central->setEnabled(true);
            menuBar()->setEnabled(true);
            finishStart(read);
        });
    }
    // Runs in both modes, so in WindowFirst mode the grid is drawn before any foods are in.
    m_grid->RefreshMealGrid();
    return StartupResult::Ok;
}

// Order matters: the selection, then the default norm, then the settings, before the first
// Recalculate. Clearing StartingUp afterwards lets later layout changes be saved.
void MainWindow::readSettings() {
    m_state.loadSelection(m_state.selectionPath());
    m_state.loadDefaultNorm();
    m_state.readSettings();
    Recalculate();
    // Start-up is over: the program comes up showing the fruits (the Food Agency's group of
    // them).
    m_state.StartingUp = false;
    // Goes through whenStarted, so in WindowFirst mode the filter waits for the food tables.
    showFoodGroup(QStringLiteral("Frukt, bär"));
}

bool MainWindow::putCatalogueInPlace() {
    // The loaded data stays in m_read until putDabasInPlace has used it as well.
    m_read = std::make_unique<CatalogueRead>(m_catalogueLoader->take());
    QString error;
    const bool loaded = m_state.catalogue.LoadCatalogue(*m_read, &error);
    // A damaged file is named as such, even where reading it failed first.
    if (!m_state.database.finishCheck(&error) || !loaded) {
        m_dialogs.message(this, error, Dialogs::Icon::Error);
        // On failure m_read is released, so putDabasInPlace may only follow a true result: it
        // dereferences m_read.
        m_read.reset();
        return false;
    }
    m_picker->fillGroups();
    // 5: the recipe indexes, so that a search lists the recipes.
    if (!RecipeIndex::LoadRecipeIndex(m_state.database, m_state.catalogue, &error))
        m_dialogs.message(this, error, Dialogs::Icon::Warning);
    return true;
}

// Needs m_read from a successful putCatalogueInPlace. A DABAS error is shown, but the brands are
// still filled and the count still shown; m_read is freed in every case.
void MainWindow::putDabasInPlace() {
    // 16: DABAS.
    QString error;
    if (!m_state.catalogue.LoadDabas(*m_read, &error))
        m_dialogs.message(this, error, Dialogs::Icon::Error);
    m_read.reset();
    m_picker->fillBrands();
    m_statusBar->showMessage(QStringLiteral("%1 artiklar").arg(m_state.catalogue.DabasCount));
}

// Drops the loader and runs the queued steps with false.
MainWindow::StartupResult MainWindow::stopStart() {
    m_catalogueLoader.reset();
    finishStart(false);
    return StartupResult::Stopped;
}

void MainWindow::finishStart(bool complete) {
    m_started = true;
    m_startComplete = complete;
    // The queue is emptied before the steps run, and m_started is already true. A step that calls
    // whenStarted therefore runs at once instead of joining a list being iterated.
    const auto steps = std::exchange(m_whenStarted, {});
    for (const auto& step : steps)
        step(complete);
}

// After the start-up the step runs at once with the stored outcome; before it, the step is queued
// for finishStart.
void MainWindow::whenStarted(std::function<void(bool complete)> step) {
    if (m_started)
        step(m_startComplete);
    else
        m_whenStarted.push_back(std::move(step));
}

// Only a ResultView with a non-negative refresh order joins. It is inserted before the first entry
// of greater order, so equal orders keep arrival order. For example, order 2 lands between the
// grid at 0 and the charts at 4.
void MainWindow::windowMade(WindowId id, QWidget* window) {
    const int order = WindowRegistry::refreshOrder(id);
    if (auto* view = dynamic_cast<ResultView*>(window); view && order >= 0) {
        const auto at = std::find_if(m_views.begin(), m_views.end(),
                                     [order](const auto& v) { return v.first > order; });
        m_views.insert(at, {order, view});
    }
}

// window() makes the window on first request; it is then shown, raised and given focus.
void MainWindow::openWindow(WindowId id) {
    QWidget* window = m_windows->window(id);
    window->show();
    window->raise();
    window->activateWindow();
}

// Showing may make the window; hiding uses existing(), so no window is made just to be hidden.
void MainWindow::setWindowShown(WindowId id, bool shown) {
    if (shown)
        m_windows->window(id)->show();
    else if (QWidget* window = m_windows->existing(id))
        window->hide();
}

// False for a window never made.
bool MainWindow::isWindowShown(WindowId id) const {
    const QWidget* window = m_windows->existing(id);
    return window && window->isVisible();
}

// Falls back to "." when the file can't be read or is empty; only its first line counts.
void MainWindow::readInitDir() {
    m_state.InitDir = QStringLiteral(".");
    QStringList lines;
    if (TextCodec::readLines(m_state.dataPath(QStringLiteral("initdir.txt")), &lines) &&
        !lines.isEmpty())
        m_state.InitDir = lines.first();
}

void MainWindow::readPassword() {
    m_state.AdminPassword =
        AdminPassword::LoadAdminPassword(m_state.dataPath(AdminPassword::kFileName));
}

// The guard makes a nested call during a refresh return at once; it is cleared at the end.
void MainWindow::Recalculate() {
    if (m_recalculating)
        return;
    m_recalculating = true;
    // RefreshMealShares can change CurrentMeal and MealShare in whole-day mode, so it runs before
    // the state recalculates.
    RefreshMealShares();
    m_state.recalculate();
    // The day box before the charts, so that the chart title names the day as it now reads.
    refreshDayBox();
    // The views refresh in m_views order, that is by refresh order.
    for (const auto& [order, view] : m_views)
        view->refresh(m_state);
    setWindowTitle(m_state.RegistrationTitle);
    refreshMealButtons();
    // Undo and redo follow the session's history after every change.
    const RegistrationSession session(m_state);
    m_menu->action(QStringLiteral("undoAction"))->setEnabled(session.canUndo());
    m_menu->action(QStringLiteral("redoAction"))->setEnabled(session.canRedo());
    m_recalculating = false;
}

// Any press on the main window first closes the lookup window when its setting asks for that, then
// gets Qt's normal handling.
void MainWindow::mousePressEvent(QMouseEvent* event) {
    hideFoodLookup();
    QMainWindow::mousePressEvent(event);
}

void MainWindow::hideFoodLookup() {
    if (m_state.foodComparison.closeOnOutsideClick)
        setWindowShown(WindowId::FoodComparison, false);
}

// The sheet goes to the comparison state even when the food is missing. Only a found food emits
// foodLookedUp and shows and raises the window.
void MainWindow::compareFood(const QString& code) {
    const FoodNutrientSheet food =
        FoodNutrientSheet::lookup(m_state, code, m_state.foodComparison.showAllNutrients);
    m_state.foodComparison.show(food, m_state.foodComparison.keepLeft);
    if (!food.found) {
        m_dialogs.message(this, food.message, Dialogs::Icon::Warning);
        return;
    }
    Q_EMIT m_state.events.foodLookedUp();
    setWindowShown(WindowId::FoodComparison, true);
    m_windows->window(WindowId::FoodComparison)->raise();
}

void MainWindow::nutrientSelectionChanged() {
    m_charts->FitBarsPerPage();
}

void MainWindow::showFoodGroup(const QString& group) {
    // Asked for while the foods are still being read, the group is shown once they are in.
    whenStarted([this, group](bool) { m_picker->FilterByGroup(group); });
}

void MainWindow::clearFoodList() {
    m_picker->clearFoodList();
}

void MainWindow::fetchRecipe(const QString& code) {
    // The recipe window opens only when the fetch succeeded.
    if (m_mealTools->fetchRecipe(code))
        openWindow(WindowId::Recipe);
}

// Sets only the texts that changed, then the current day from the state; setCurrentIndex does not
// emit activated.
void MainWindow::refreshDayBox() {
    for (int d = 0; d < Registration::kDays; ++d) {
        const QString text = ResultChartBuilder::daySelectorText(m_state, d);
        if (m_dayBox->itemText(d) != text)
            m_dayBox->setItemText(d, text);
    }
    m_dayBox->setCurrentIndex(m_state.CurrentDay);
}

void MainWindow::refreshMealButtons() {
    for (int m = 0; m < Registration::kMeals; ++m) {
        QToolButton* button = m_mealButtons[std::size_t(m)];
        QFont font = button->font();
        // A button turns bold when row 1 of its meal on the current day is not empty; as_const
        // selects the const row() so the registration is only read.
        const bool bold =
            !std::as_const(m_state.registration).row(m_state.CurrentDay, m, 1).isEmpty();
        if (font.bold() != bold) {
            font.setBold(bold);
            button->setFont(font);
        }
    }
}

void MainWindow::selectMeal(int meal) {
    // Only the first four buttons, and only when their meal type is already shown: the foods
    // used before in that meal type.
    if (meal <= 3 && FoodAdder::mealType(m_state.CurrentMeal) == meal)
        m_picker->showPickList(m_state.MealTypeFoods[std::size_t(meal)]);
    m_state.CurrentMeal = meal;
    m_state.CurrentMealName = MealName(meal);
    // Kept in step with the state when a meal is chosen other than by a click.
    m_mealButtons[std::size_t(meal)]->setChecked(true);
    Recalculate();
}

void MainWindow::chooseDay(int index) {
    // An invalid index leaves the day and the views unchanged.
    if (!Registration::isValidDay(index))
        return;
    m_state.CurrentDay = index;
    Recalculate();
}

void MainWindow::setViewMode(int mode) {
    // The DayColours window shows only in mode 2. In mode 1 each meal button's text takes its meal
    // colour; otherwise it takes the application's default button text colour.
    setWindowShown(WindowId::DayColours, mode == 2);
    m_state.ViewMode = mode;
    for (int m = 0; m < Registration::kMeals; ++m) {
        QToolButton* button = m_mealButtons[std::size_t(m)];
        QPalette palette = button->palette();
        palette.setColor(QPalette::ButtonText,
                         mode == 1 ? MealGridPanel::mealColour(m)
                                   : QApplication::palette().color(QPalette::ButtonText));
        button->setPalette(palette);
    }
    m_grid->applyRowColours();
    Recalculate();
}

// In whole-day mode the first button is widened to 374 and relabelled. The other buttons hide, and
// all of the share goes to meal 0: MealShare becomes 1, 0, 0, …. Otherwise the shares come from
// the settings texts.
void MainWindow::RefreshMealShares() {
    MealSettings& settings = m_state.settings;
    QToolButton* first = m_mealButtons[0];
    if (settings.WholeDayMode) {
        first->setMinimumWidth(374);
        first->setText(QStringLiteral("Hela dagen"));
        first->setChecked(true);
        settings.MealShare.fill(0.0f);
        settings.MealShare[0] = 1.0f;
        m_state.CurrentMeal = 0;
        m_state.CurrentMealName = QStringLiteral("Hela dagen");
    } else {
        first->setMinimumWidth(0);
        first->setText(MealButtonCaption(0));
        SettingsFile::applyMealShares(m_state.settingsTexts, settings);
        m_state.CurrentMealName = MealName(m_state.CurrentMeal);
    }
    for (int m = 1; m < Registration::kMeals; ++m)
        m_mealButtons[std::size_t(m)]->setVisible(!settings.WholeDayMode);
}

bool MainWindow::hasUnsavedChanges() const {
    return m_registrationFiles->hasUnsavedChanges();
}

// False leaves the registration untouched. It does not recalculate; startNewRegistration and
// start() see to that.
bool MainWindow::NewRegistration() {
    if (!m_registrationFiles->offerToSave(
            QStringLiteral("Vill du spara pågående registrering innan ny startas?")))
        return false;
    RegistrationSession(m_state).newRegistration();
    m_state.note.clear();
    Q_EMIT m_state.events.noteReplaced();
    m_state.recipe.clear();
    Q_EMIT m_state.events.recipeDraftChanged();
    m_mealButtons[0]->setChecked(true);
    m_dayBox->setCurrentIndex(0);
    return true;
}

void MainWindow::startNewRegistration() {
    if (NewRegistration())
        Recalculate();
}

// Whether the survey window shows is passed to the grid, whose result decides whether a recipe is
// fetched or the food goes to the survey.
void MainWindow::foodChosen(const QString& name, const QString& companion, int row, bool insert) {
    const bool survey = isWindowShown(WindowId::Survey);
    const FoodAdder::Result added = m_grid->AddFoodToMeal(name, companion, row, insert, survey);
    if (added.status == FoodAdder::Status::Recipe)
        fetchRecipe(added.code);
    else if (added.status == FoodAdder::Status::DietSurvey)
        addFoodToSurvey(added.code);
}

void MainWindow::addFoodToSurvey(const QString& code) {
    const std::optional<FoodRowBuilder::Found> found = FoodRowBuilder::find(
        {m_state.livtab100, m_state.fabrikant, m_state.egna, m_state.dabas}, code);
    if (!found)
        return; // the grid has said that no table has it
    const SurveyProject::Added added = m_state.survey().addFood(code, found->record);
    // A negative row means the survey grid is full; the message quotes kRows - 1 rows.
    if (added.row < 0) {
        m_dialogs.message(this,
                          QStringLiteral("Rutnätet är fullt (%1 rader). Spara projektet och "
                                         "fortsätt i ett nytt.")
                              .arg(SurveyProject::kRows - 1),
                          Dialogs::Icon::Warning);
        return;
    }
    Q_EMIT m_state.events.surveyFoodAdded(added.row, added.hint);
}

void MainWindow::focusSearchBox() {
    activateWindow();
    m_picker->focusSearch();
}

void MainWindow::showAbout() {
    // The data line appears only when DataDir is set, and the food-database line only when
    // importedVersion is non-empty.
    const QString version =
        m_state.DataDir.isEmpty() ? QString() : QStringLiteral("\nData: %1").arg(m_state.DataDir);
    const QString agencyVersion = LivsmedelsverketImport::importedVersion(m_state.database);
    m_dialogs.message(
        this,
        QStringLiteral("Vexamat\nKostregistrering och näringsberäkning\nVersion %1\n\n"
                       "Livsmedelstabellen är Livsmedelsverkets livsmedelsdatabas, öppna data "
                       "från Livsmedelsverket. Hushållsmåtten (dl, msk, st …) är Vexamats egna; "
                       "tabellerna Fabrikanter, Egna och Dabas innehåller bara exempel.%2%3")
            .arg(QCoreApplication::applicationVersion(), version,
                 agencyVersion.isEmpty()
                     ? QString()
                     : QStringLiteral("\nLivsmedelsdatabas: ") + agencyVersion));
}

void MainWindow::writeGramFile() {
    QString error;
    const int written =
        GramFile::write(m_state.livtab100, m_state.dataPath(GramFile::kFileName), &error);
    // A negative count means failure, with the reason in error.
    if (written < 0) {
        m_dialogs.message(this, error, Dialogs::Icon::Error);
        return;
    }
    m_dialogs.message(this, QStringLiteral("Antal artiklar = ") + QString::number(written));
}

// The constructor applied the simple layout, so only the extended choice needs applying. The first
// Recalculate runs either way.
void MainWindow::restoreLayout() {
    if (!m_state.DataDir.isEmpty() &&
        LayoutFile::readExtended(m_state.dataPath(LayoutFile::kFileName)))
        setExtendedLayout(true);
    Recalculate();
}

// The order is caption, layout, menu, then DayColours hidden when simple, then the window grown,
// the choice saved and a refresh.
void MainWindow::setExtendedLayout(bool extended) {
    m_extended = extended;
    m_layoutButton->setText(extended ? kExtendedCaption : kSimpleCaption);
    MainLayout::apply(*this, extended);
    m_menu->setExtended(extended);
    if (!extended)
        setWindowShown(WindowId::DayColours, false);
    if (extended) {
        // The charts take room below the grid: the window grows rather than the grid shrinks.
        const QSize wanted = sizeHint();
        // The window grows to at least its size hint and at least 760 pixels high, and never
        // shrinks here.
        resize(std::max(width(), wanted.width()), std::max({height(), wanted.height(), 760}));
    }
    saveLayout();
    Recalculate();
}

void MainWindow::saveLayout() {
    // Nothing is written without a data folder or during start-up.
    if (m_state.DataDir.isEmpty() || m_state.StartingUp)
        return;
    const QString path = m_state.dataPath(LayoutFile::kFileName);
    QString error;
    if (!LayoutFile::writeExtended(path, m_extended, &error))
        m_dialogs.message(this,
                          QStringLiteral("Det gick inte att spara valet av visning i %1: %2")
                              .arg(QDir::toNativeSeparators(path), error),
                          Dialogs::Icon::Warning);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // Cancelled, or a save that was cancelled or failed: closing now would lose the
    // registration.
    if (!m_registrationFiles->offerToSave(QStringLiteral("Vill du spara pågående registrering?"))) {
        event->ignore();
        return;
    }
    // Favourites are written only once closing goes ahead.
    m_picker->writeFavourites();
    event->accept();
    // The recovery copy is discarded only after the close was accepted.
    m_registrationFiles->recovery().discard(true);
    // Closing the main window ends the program: the other windows close with it.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window != this && window->isVisible())
            window->close();
    }
}

} // namespace vexamat
