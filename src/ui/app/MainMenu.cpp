/*
 * Builds the main window's menu bar from a table of items in bar order. Each menu and action is
 * tagged with a "shown" property holding its Shown value, and setExtended hides or shows them by
 * that tag. Items that name a window are connected to openWindow here. All other items get only an
 * object name, and the main window connects them itself, finding them by name through action.
 */
#include "ui/app/MainMenu.h"

#include "ui/MainWindowUpdates.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include <optional>

namespace vexamat {

namespace {

// Stored as an int in each action's "shown" property and cast back in setExtended.
enum class Shown {
    Always,   // both layouts
    Extended, // the extended layout only
    Hidden,   // never shown: reached by its shortcut, or its window is not built yet
};

// A menu of the menu bar: its object name, caption and when it shows.
struct MenuEntry {
    const char* name;
    const char* caption;
    Shown shown;
};

// Gives the caption and visibility of a menu once an item names it. The order of menus on the bar
// follows the items, not this table.
const MenuEntry kMenus[] = {
    {"fileMenu", "Arkiv", Shown::Always},
    {"editMenu", "Redigera", Shown::Always},
    {"normsMenu", "Normer", Shown::Extended},
    {"tablesMenu", "Register", Shown::Extended},
};

// One menu item, in menu bar order. menu: the object name of its menu, or nullptr for an
// item on the menu bar itself; window: the window it opens, or nullptr for an item the main
// window connects itself.
struct ItemEntry {
    const char* menu;
    const char* name;
    const char* caption;
    Shown shown;
    std::optional<WindowId> window;
    const char* shortcut;
};

} // namespace

MainMenu::MainMenu(QMainWindow& window, MainWindowUpdates& mainWindow)
    : QObject(&window), m_window(window), m_mainWindow(mainWindow) {
    // The items of one menu must be consecutive, because a new menu is created whenever the menu
    // name differs from the previous one. A bar item in between does not end the current menu.
    // "Ketogen kost" appears in two menus, and both open the same window.
    const ItemEntry items[] = {
        {"fileMenu", "newRegistrationAction", "Ny registrering", Shown::Always, std::nullopt,
         nullptr},
        {"fileMenu", "openRegistrationAction", "Hämta registrering", Shown::Always, std::nullopt,
         nullptr},
        {"fileMenu", "saveRegistrationAction", "Spara registrering", Shown::Always, std::nullopt,
         nullptr},
        {"fileMenu", "mailRegistrationAction", "Maila registrering", Shown::Always, WindowId::Mail,
         nullptr},
        {"fileMenu", "reportAction", "Utskrift", Shown::Extended, WindowId::Report, nullptr},
        {"fileMenu", "printRecipeAction", "Utskrift recept", Shown::Extended, std::nullopt,
         nullptr},
        {"fileMenu", "foodNeedsAction", "Utskrift livsmedelsbehov", Shown::Extended,
         WindowId::FoodNeedsExport, nullptr},
        {"fileMenu", "statisticsAction", "Utskrift till statistikfil", Shown::Extended,
         WindowId::StatisticsExport, nullptr},
        {"fileMenu", "noteAction", "Info om denna beräkning", Shown::Always, WindowId::Note,
         nullptr},
        {"fileMenu", "recipeAction", "Recept", Shown::Extended, WindowId::Recipe, nullptr},
        {"fileMenu", "readRecipeFileAction", "Hämta ett recept till denna måltid", Shown::Extended,
         std::nullopt, nullptr},
        {"fileMenu", "storeAsOwnFoodAction", "Lägg upp recept i artikelregistret", Shown::Extended,
         std::nullopt, nullptr},
        {"fileMenu", "divideRecipeAction", "Dividera ner ett recept", Shown::Extended, std::nullopt,
         nullptr},
        {"fileMenu", "settingsAction", "Inställningar", Shown::Extended, WindowId::Settings,
         nullptr},
        {"fileMenu", "deleteRegistrationAction", "Radera registrering", Shown::Always, std::nullopt,
         nullptr},
        {"fileMenu", "searchByNameAction", "Sök på namn", Shown::Hidden, std::nullopt, "Ctrl+S"},
        {"fileMenu", "ketogenicFileAction", "Ketogen kost", Shown::Extended, WindowId::Ketogenic,
         nullptr},
        {"fileMenu", "surveyAction", "Kostundersökningar", Shown::Extended, WindowId::Survey,
         nullptr},
        {"editMenu", "undoAction", "Ångra", Shown::Always, std::nullopt, "Ctrl+Z"},
        {"editMenu", "redoAction", "Gör om", Shown::Always, std::nullopt, "Ctrl+Y"},
        {"editMenu", "copyMealAction", "Kopiera denna måltid", Shown::Always, std::nullopt,
         nullptr},
        {"editMenu", "pasteMealAction", "Klistra in måltid", Shown::Always, std::nullopt, nullptr},
        {"normsMenu", "normTableAction", "Standardnormer, SNR", Shown::Extended,
         WindowId::NormTable, nullptr},
        {"normsMenu", "activitiesAction", "Aktiviteter", Shown::Extended, WindowId::Activities,
         nullptr},
        {"normsMenu", "ownEnergyNormAction", "Ange själv önskad energiförbrukning", Shown::Extended,
         WindowId::OwnEnergyNorm, nullptr},
        {"normsMenu", "harrisBenedictAction", "Energibehov enligt Harris Benedict", Shown::Extended,
         WindowId::HarrisBenedict, nullptr},
        {"normsMenu", "personalNormAction", "Personlig norm, BMI", Shown::Extended,
         WindowId::PersonalNorm, nullptr},
        {"normsMenu", "perKgNormAction", "Per kg kroppsvikt", Shown::Extended, WindowId::PerKgNorm,
         nullptr},
        {"normsMenu", "ketogenicAction", "Ketogen kost", Shown::Extended, WindowId::Ketogenic,
         nullptr},
        {nullptr, "nutrientChoiceAction", "Välj näringsämnen", Shown::Extended,
         WindowId::NutrientChoice, nullptr},
        {nullptr, "topListAction", "Näringstoppen", Shown::Always, WindowId::TopList, nullptr},
        {"tablesMenu", "agencyTableAction", "Livsmedelsverket", Shown::Extended,
         WindowId::AgencyTable, nullptr},
        {"tablesMenu", "manufacturerTableAction", "Fabrikanter", Shown::Extended,
         WindowId::ManufacturerTable, nullptr},
        {"tablesMenu", "ownFoodsTableAction", "Egna", Shown::Extended, WindowId::OwnFoodsTable,
         nullptr},
        {"tablesMenu", "dabasTableAction", "Dabas", Shown::Extended, WindowId::DabasTable, nullptr},
        {"tablesMenu", "ownRecipesAction", "Recept egna", Shown::Extended, WindowId::OwnRecipes,
         nullptr},
        {"tablesMenu", "generalRecipesAction", "Recept allmänna", Shown::Extended,
         WindowId::GeneralRecipes, nullptr},
        {nullptr, "aboutAction", "Copyright", Shown::Always, std::nullopt, nullptr},
    };

    QMenuBar* bar = m_window.menuBar();
    bar->setObjectName(QStringLiteral("menuBar"));
    QMenu* menu = nullptr;
    for (const ItemEntry& item : items) {
        QAction* action = nullptr;
        if (!item.menu) {
            action = bar->addAction(QString::fromUtf8(item.caption));
        } else {
            // Reuses the menu just made while consecutive items name it.
            if (!menu || menu->objectName() != QLatin1String(item.menu)) {
                const MenuEntry* entry = nullptr;
                for (const MenuEntry& m : kMenus) {
                    // Every item.menu must appear in kMenus, since entry is dereferenced below.
                    if (qstrcmp(m.name, item.menu) == 0)
                        entry = &m;
                }
                menu = bar->addMenu(QString::fromUtf8(entry->caption));
                menu->setObjectName(QString::fromLatin1(entry->name));
                // Tagging the menu's own action lets setExtended hide a whole menu, such as the
                // norms menu in the simple layout.
                menu->menuAction()->setProperty("shown", int(entry->shown));
            }
            action = menu->addAction(QString::fromUtf8(item.caption));
        }
        action->setObjectName(QString::fromLatin1(item.name));
        // The tag that setExtended reads back.
        action->setProperty("shown", int(item.shown));
        if (item.shortcut)
            action->setShortcut(QKeySequence(QString::fromLatin1(item.shortcut)));
        // Items with a window open it through the main window. The id is captured by value, since
        // the table is local.
        if (item.window)
            connect(action, &QAction::triggered, this,
                    [this, id = *item.window] { m_mainWindow.openWindow(id); });
    }
    // A hidden item's shortcut does not fire in Qt: the window carries it as well.
    if (QAction* search = action(QStringLiteral("searchByNameAction")))
        m_window.addAction(search);
    // The menu starts in the simple layout.
    setExtended(false);
}

QAction* MainMenu::action(const QString& name) const {
    // Searches the menus under the bar as well, and returns nullptr if no action has that name.
    return m_window.menuBar()->findChild<QAction*>(name);
}

void MainMenu::setExtended(bool extended) {
    const auto shows = [extended](const QAction* action) {
        // Maps a tag to visibility: Always is true, Extended follows the argument, and Hidden is
        // false.
        switch (Shown(action->property("shown").toInt())) {
        case Shown::Always:
            return true;
        case Shown::Extended:
            return extended;
        case Shown::Hidden:
            return false;
        }
        // Any value outside the enum counts as hidden.
        return false;
    };
    for (QAction* action : m_window.menuBar()->findChildren<QAction*>()) {
        // Actions without the tag are left as they are.
        if (action->property("shown").isValid())
            action->setVisible(shows(action));
    }
}

} // namespace vexamat
