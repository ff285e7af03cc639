/*
 * Sets up FoodTableEditor for the Egna table, where addFood proposes the next free code. It adds a
 * Klar button, shown only once unlocked() runs after the password. It re-reads the grid whenever
 * the state reports that own foods changed. Klar stores the pending row and reloads the own foods
 * into the catalogue, so the food search sees the edits.
 */
#include "ui/catalogue/OwnFoodsTableWindow.h"

#include "core/AppState.h"
#include "core/catalogue/TableSchema.h"
#include "ui/Dialogs.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace vexamat {

OwnFoodsTableWindow::OwnFoodsTableWindow(AppState& state, MainWindowUpdates& mainWindow,
                                         Dialogs& dialogs)
    : FoodTableEditor(
          state, mainWindow, dialogs,
          {QStringLiteral("OwnFoodsTableWindow"),
           TableSchema::Egna,
           QStringLiteral("Egna livsmedel, näring per 100g"),
           QStringLiteral("Ändra i egna tabellen."),
           false,
           {QStringLiteral("När du ändrat på en rad ska du klicka på raden ovan eller under den "),
            QStringLiteral("du ändrat i för att ändringen ska sparas permanent."),
            QStringLiteral("När du klickar på knappen Klar träder ändringarna i kraft."),
            QStringLiteral("CTRL+Delete tar bort markerat livsmedel.")},
           QStringLiteral("För kunna skriva i tabellen måste du först klicka på knappen Ändra i "
                          "egnatabellen."),
           false}) {
    ButtonKlar = new QPushButton(QStringLiteral("Klar"), this);
    ButtonKlar->setObjectName(QStringLiteral("ButtonKlar"));
    ButtonKlar->hide();
    // Index 3 puts Klar after the two order buttons and Button1, just before the stretch.
    buttonRow()->insertWidget(3, ButtonKlar);
    connect(ButtonKlar, &QPushButton::clicked, this, &OwnFoodsTableWindow::ButtonKlarClick);
    // A food copied here from the Food Agency's table shows at once.
    connect(&m_state.events, &StateEvents::ownFoodsChanged, this, &OwnFoodsTableWindow::refresh);
}

void OwnFoodsTableWindow::unlocked() {
    ButtonKlar->show();
}

void OwnFoodsTableWindow::ButtonKlarClick() {
    // The row being edited counts too.
    storeEdits();
    // Reloads the own foods into the catalogue from the stored table, which is why storeEdits must
    // come first.
    m_state.catalogue.loadEgna(m_state.egna);
    m_dialogs.message(this, QStringLiteral("Egna livsmedel sorterade och klara för användning"));
}

} // namespace vexamat
