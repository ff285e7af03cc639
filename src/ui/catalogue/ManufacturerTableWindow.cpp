/*
 * Sets up FoodTableEditor for the Fabrikant table: its captions, the memo lines about storing and
 * restarting, and the locked-grid message. It uses the fixed default password (configuredPassword
 * false) and the food column layout (productColumns false). No controls or behaviour are added.
 */
#include "ui/catalogue/ManufacturerTableWindow.h"

#include "core/catalogue/TableSchema.h"

namespace vexamat {

ManufacturerTableWindow::ManufacturerTableWindow(AppState& state, MainWindowUpdates& mainWindow,
                                                 Dialogs& dialogs)
    : FoodTableEditor(
          state, mainWindow, dialogs,
          {QStringLiteral("ManufacturerTableWindow"),
           TableSchema::Fabrikant,
           QStringLiteral("Fabrikanter, näring per 100g"),
           QStringLiteral("Ändra i fabrikanttabellen."),
           false,
           {QStringLiteral("När du ändrat på en rad ska du klicka på raden ovan eller under den "
                           "du ändrat i"),
            QStringLiteral("för att ändringen ska sparas permanent."),
            QStringLiteral("Du måste starta om programmet för att ändringar ska träda i kraft.")},
           QStringLiteral("För kunna skriva i tabellen måste du först klicka på knappen Ändra i "
                          "fabrikanttabellen."),
           false}) {}

} // namespace vexamat
