/*
 * Sets up the editor for the Dabas table through the same FoodTableEditor option block. It then
 * places a short read-only note on the quality of the producers' values above the grid.
 */
#include "ui/catalogue/DabasTableWindow.h"

#include "core/catalogue/TableSchema.h"

#include <QPlainTextEdit>

namespace vexamat {

DabasTableWindow::DabasTableWindow(AppState& state, MainWindowUpdates& mainWindow, Dialogs& dialogs)
    : FoodTableEditor(
          state, mainWindow, dialogs,
          {QStringLiteral("DabasTableWindow"),
           TableSchema::Dabas,
           QStringLiteral("Dabas, näring per 100g"),
           QStringLiteral("Ändra i DABAS-tabellen"),
           false,
           {QStringLiteral("När du ändrat på en rad ska du klicka på raden ovan för att ändringen "
                           "ska sparas.")},
           QStringLiteral("För kunna skriva i tabellen måste du först klicka på knappen Ändra i "
                          "DABAS-tabellen."),
           true}) {
    Memo2 = new QPlainTextEdit(this);
    Memo2->setObjectName(QStringLiteral("Memo2"));
    Memo2->setReadOnly(true);
    // Caps the note at 60 pixels so the grid keeps the rest of the height.
    Memo2->setMaximumHeight(60);
    Memo2->setPlainText(QStringLiteral(
        "DABAS tabellen kommer från fabrikanterna. Kvaliteten på uppgifterna "
        "varierar. \nI DABAS finns ofta endast värden på kcal, kJ, protein, fett och "
        "kolhydrat med."));
    insertAboveGrid(Memo2);
}

} // namespace vexamat
