/*
 * Switches the main window between a simple and an extended layout, and turns hover hints on or
 * off. Both work from tables keyed by widget object name. Each name is looked up under the given
 * window, and a name with no matching widget is skipped, so entries for widgets that do not exist
 * have no effect.
 */
#include "ui/app/MainLayout.h"

#include <QWidget>

namespace vexamat {

namespace {

// Whether the named widget shows in the simple layout and in the extended one; an entry false in
// both is always hidden.
struct Entry {
    const char* name;
    bool simple;
    bool extended;
};

// Buttons whose windows are not built yet are listed as shown in neither layout.
const Entry kEntries[] = {
    // The meal's chart choices and the charts.
    {"chartForLabel", false, true},
    {"mealViewButton", false, true},
    {"dayViewButton", false, true},
    {"daysViewButton", false, true},
    {"ResultChartPanel", false, true},
    // The food list.
    {"groupFilter", true, true},
    {"favouritesButton", false, true},
    {"recentButton", false, true},
    {"dabasBox", false, true},
    {"quickSearchBox", false, false},
    {"manufacturerFilter", false, false},
    // Help.
    {"layoutButton", true, true},
    {"instructionsText", true, false},
    {"hintsBox", false, false},
    // The detail windows.
    {"nutrientFiguresButton", false, true},
    {"timelineButton", false, true},
    {"perKgButton", false, true},
    {"mealPer100gButton", false, true},
    {"nutrientSourcesButton", false, true},
    {"fatCompositionButton", false, true},
    {"foodEnergyPieButton", false, true},
    {"foodGroupsButton", false, true},
    {"saltButton", false, true},
    {"insulinButton", false, true},
    {"writeGramFileButton", false, false},
};

// The hover text for the widget with this object name.
struct Hint {
    const char* name;
    const char* text;
};

const Hint kHints[] = {
    {"mealGrid", "Högerklick visar enhetsvikter. Skriv gram, antal eller klockslag+ Enter"},
    {"foodListView", "Dubbelklicka för att välja livsmedel, höger klick visar näring per 100g"},
    {"searchEdit", "Skriv gärna ett kort sökord"},
    {"groupFilter", "Söker på grupp i Livsmedelsverkets tabell"},
    {"manufacturerFilter", "Artiklar från fabrikanter"},
    {"dabasBox", "Sök även i Dabas, Dabas innehåller ofta endast kcal, kJ, prot, fett och "
                 "kolhydrater. "},
    {"unitList", "Klicka på önskad enhet"},
    {"missingValuesButton", "Klicka här för att se vilka näringsämnen som saknas"},
    {"recentButton", "Visa senast använda livsmedel"},
    {"foodEnergyPieButton", "Visar energifördelningen för valt livsmedel"},
    {"hintsBox", "Visar en hjälptext när du för musen över skärmens olika delar."},
};

} // namespace

void MainLayout::apply(QWidget& window, bool extended) {
    for (const Entry& entry : kEntries) {
        // findChild searches the whole widget tree and takes the first match. For example,
        // groupFilter shows in both layouts, while instructionsText shows only in the simple one.
        if (auto* widget = window.findChild<QWidget*>(QString::fromLatin1(entry.name)))
            widget->setVisible(extended ? entry.extended : entry.simple);
    }
}

void MainLayout::setHints(QWidget& window, bool on) {
    for (const Hint& hint : kHints) {
        // Turning hints off sets each tooltip to an empty string.
        if (auto* widget = window.findChild<QWidget*>(QString::fromLatin1(hint.name)))
            widget->setToolTip(on ? QString::fromUtf8(hint.text) : QString());
    }
}

} // namespace vexamat
