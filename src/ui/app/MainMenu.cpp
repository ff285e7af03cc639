#include "ui/app/MainMenu.h"

#include "ui/MainWindowUpdates.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include <optional>

namespace vexamat {

namespace {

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

const MenuEntry kMenus[] = {
    {"Arkiv1", "Arkiv", Shown::Always},
    {"Redigera1", "Redigera", Shown::Always},
    {"Normer1", "Normer", Shown::Extended},
    {"Register1", "Register", Shown::Extended},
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
    const ItemEntry items[] = {
        {"Arkiv1", "Nyberkning1", "Ny registrering", Shown::Always, std::nullopt, nullptr},
        {"Arkiv1", "Hmtaberkning1", "Hämta registrering", Shown::Always, std::nullopt, nullptr},
        {"Arkiv1", "SparaBerkning1", "Spara registrering", Shown::Always, std::nullopt, nullptr},
        {"Arkiv1", "Mailaberkning1", "Maila registrering", Shown::Always, WindowId::Mail, nullptr},
        {"Arkiv1", "Utskrift1", "Utskrift", Shown::Hidden, std::nullopt, nullptr},
        {"Arkiv1", "Utskrift21", "Utskrift", Shown::Extended, WindowId::Report, nullptr},
        {"Arkiv1", "Utskriftrecept1", "Utskrift recept", Shown::Extended, std::nullopt, nullptr},
        {"Arkiv1", "Utskriftlivsmedelsbehov1", "Utskrift livsmedelsbehov", Shown::Extended,
         WindowId::FoodNeedsExport, nullptr},
        {"Arkiv1", "Utskrifttillstatistikfil1", "Utskrift till statistikfil", Shown::Extended,
         WindowId::StatisticsExport, nullptr},
        {"Arkiv1", "Extrainfo1", "Info om denna beräkning", Shown::Always, WindowId::Note, nullptr},
        {"Arkiv1", "Recept1", "Recept", Shown::Extended, WindowId::Recipe, nullptr},
        {"Arkiv1", "Hmtaettrecepttilldennamltid1", "Hämta ett recept till denna måltid",
         Shown::Extended, std::nullopt, nullptr},
        {"Arkiv1", "Lgguppettreceptiartikelregistret1", "Lägg upp recept i artikelregistret",
         Shown::Extended, std::nullopt, nullptr},
        {"Arkiv1", "Divideranerettrecept1", "Dividera ner ett recept", Shown::Extended,
         std::nullopt, nullptr},
        {"Arkiv1", "Instllningar1", "Inställningar", Shown::Extended, WindowId::Settings, nullptr},
        {"Arkiv1", "Radera", "Radera registrering", Shown::Always, std::nullopt, nullptr},
        {"Arkiv1", "namnsoek", "Sök på namn", Shown::Hidden, std::nullopt, "Ctrl+S"},
        {"Arkiv1", "ketogen", "Ketogen kost", Shown::Extended, WindowId::Ketogenic, nullptr},
        {"Arkiv1", "Kostunderskningar1", "Kostundersökningar", Shown::Extended, WindowId::Survey,
         nullptr},
        {"Redigera1", "ngra1", "Ångra", Shown::Always, std::nullopt, "Ctrl+Z"},
        {"Redigera1", "Grom1", "Gör om", Shown::Always, std::nullopt, "Ctrl+Y"},
        {"Redigera1", "Kopieradennamltid2", "Kopiera denna måltid", Shown::Always, std::nullopt,
         nullptr},
        {"Redigera1", "Klistraindennamltid1", "Klistra in måltid", Shown::Always, std::nullopt,
         nullptr},
        {"Normer1", "Standardnormer1", "Standardnormer, SNR", Shown::Extended, WindowId::NormTable,
         nullptr},
        {"Normer1", "Aktiviteter1", "Aktiviteter", Shown::Extended, WindowId::Activities, nullptr},
        {"Normer1", "Angesjlvnskadenergifrbrukning1", "Ange själv önskad energiförbrukning",
         Shown::Extended, WindowId::OwnEnergyNorm, nullptr},
        {"Normer1", "HarrisBenedikt1", "Harris Benedict energy estimation", Shown::Extended,
         WindowId::HarrisBenedict, nullptr},
        {"Normer1", "Personlignorm1", "Personlig norm, BMI", Shown::Extended,
         WindowId::PersonalNorm, nullptr},
        {"Normer1", "Perkgkroppsvikt1", "Per kg kroppsvikt", Shown::Extended, WindowId::PerKgNorm,
         nullptr},
        {"Normer1", "Ketogenkost1", "Ketogen kost", Shown::Extended, WindowId::Ketogenic, nullptr},
        {nullptr, "Vljnringsmnen1", "Välj näringsämnen", Shown::Extended, WindowId::NutrientChoice,
         nullptr},
        {nullptr, "Nringstoppen1", "Näringstoppen", Shown::Always, WindowId::TopList, nullptr},
        {"Register1", "Livsmedelstabell1", "Livsmedelsverket", Shown::Extended,
         WindowId::AgencyTable, nullptr},
        {"Register1", "Fabrikanter1", "Fabrikanter", Shown::Extended, WindowId::ManufacturerTable,
         nullptr},
        {"Register1", "Egna1", "Egna", Shown::Extended, WindowId::OwnFoodsTable, nullptr},
        {"Register1", "Dabas1", "Dabas", Shown::Extended, WindowId::DabasTable, nullptr},
        {"Register1", "Receptregister1", "Recept egna", Shown::Extended, WindowId::OwnRecipes,
         nullptr},
        {"Register1", "Receptregister2", "Recept allmänna", Shown::Extended,
         WindowId::GeneralRecipes, nullptr},
        {nullptr, "wwwInfo", "wwwInfo", Shown::Hidden, std::nullopt, nullptr},
        {nullptr, "Copyright1", "Copyright", Shown::Always, std::nullopt, nullptr},
    };

    QMenuBar* bar = m_window.menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));
    QMenu* menu = nullptr;
    for (const ItemEntry& item : items) {
        QAction* action = nullptr;
        if (!item.menu) {
            action = bar->addAction(QString::fromUtf8(item.caption));
        } else {
            if (!menu || menu->objectName() != QLatin1String(item.menu)) {
                const MenuEntry* entry = nullptr;
                for (const MenuEntry& m : kMenus) {
                    if (qstrcmp(m.name, item.menu) == 0)
                        entry = &m;
                }
                menu = bar->addMenu(QString::fromUtf8(entry->caption));
                menu->setObjectName(QString::fromLatin1(entry->name));
                menu->menuAction()->setProperty("shown", int(entry->shown));
            }
            action = menu->addAction(QString::fromUtf8(item.caption));
        }
        action->setObjectName(QString::fromLatin1(item.name));
        action->setProperty("shown", int(item.shown));
        if (item.shortcut)
            action->setShortcut(QKeySequence(QString::fromLatin1(item.shortcut)));
        if (item.window)
            connect(action, &QAction::triggered, this,
                    [this, id = *item.window] { m_mainWindow.openWindow(id); });
    }
    // A hidden item's shortcut does not fire in Qt: the window carries it as well.
    if (QAction* search = action(QStringLiteral("namnsoek")))
        m_window.addAction(search);
    setExtended(false);
}

QAction* MainMenu::action(const QString& name) const {
    return m_window.menuBar()->findChild<QAction*>(name);
}

void MainMenu::setExtended(bool extended) {
    const auto shows = [extended](const QAction* action) {
        switch (Shown(action->property("shown").toInt())) {
        case Shown::Always:
            return true;
        case Shown::Extended:
            return extended;
        case Shown::Hidden:
            return false;
        }
        return false;
    };
    for (QAction* action : m_window.menuBar()->findChildren<QAction*>()) {
        if (action->property("shown").isValid())
            action->setVisible(shows(action));
    }
}

} // namespace vexamat
