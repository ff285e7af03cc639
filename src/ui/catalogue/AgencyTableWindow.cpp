/*
 * Sets up the editor for the livtab100 table through FoodTableEditor's option block, then adds two
 * buttons to its button row. One copies the marked food into the own-foods table; the other runs
 * the amino-acid import from a data file. Both report through Dialogs. A successful copy emits
 * ownFoodsChanged on the shared events object. The import first stores open grid edits and reloads
 * the grid afterwards.
 */
#include "ui/catalogue/AgencyTableWindow.h"

#include "core/AppState.h"
#include "core/catalogue/AminoImport.h"
#include "core/catalogue/OwnFoodCopy.h"
#include "core/catalogue/TableSchema.h"
#include "ui/Dialogs.h"
#include "ui/MainWindowUpdates.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace vexamat {

AgencyTableWindow::AgencyTableWindow(AppState& state, MainWindowUpdates& mainWindow,
                                     Dialogs& dialogs)
    : FoodTableEditor(
          state, mainWindow, dialogs,
          {QStringLiteral("AgencyTableWindow"),
           TableSchema::Livtab100,
           QStringLiteral("Näring per 100 gram"),
           QStringLiteral("Ändra i livsmedelstabellen."),
           true,
           {QStringLiteral("När du ändrat på en rad ska du klicka på raden ovan eller under den "
                           "du ändrat i"),
            QStringLiteral("för att ändringen ska sparas permanent."),
            QStringLiteral("Du måste starta om programmet för att ändringar ska träda i kraft.")},
           QStringLiteral("För kunna skriva i tabellen måste du först klicka på knappen Ändra i "
                          "livsmedelstabellen."),
           false}) {
    Button2 = new QPushButton(QStringLiteral("Kopiera livsmedel till Egna-tabellen"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    ButtonAmino = new QPushButton(QStringLiteral("Amino"), this);
    ButtonAmino->setObjectName(QStringLiteral("ButtonAmino"));
    ButtonAmino->hide();
    // Indexes 3 and 4 put the two buttons side by side, Button2 first, among the items
    // FoodTableEditor placed in the row.
    buttonRow()->insertWidget(3, Button2);
    buttonRow()->insertWidget(4, ButtonAmino);
    connect(Button2, &QPushButton::clicked, this, &AgencyTableWindow::Button2Click);
    connect(ButtonAmino, &QPushButton::clicked, this, &AgencyTableWindow::ButtonAminoClick);
}

void AgencyTableWindow::Button2Click() {
    const QString code = currentCode();
    const QString name = currentName();
    // Only the code decides whether a food is marked; the name appears only in the texts.
    if (code.isEmpty()) {
        m_dialogs.message(this, QStringLiteral("Markera först det livsmedel som ska kopieras."));
        return;
    }
    if (m_dialogs.question(this, QStringLiteral("Vill du kopiera   ") + name +
                                     QStringLiteral("   till Egna-tabellen ?")) !=
        Dialogs::Answer::Yes)
        return;
    OwnFoodCopy::Result result;
    QString error;
    // On failure the error text filled in by copy is shown as an error, and no event is emitted.
    if (!OwnFoodCopy::copy(m_state.database, code, &result, &error)) {
        m_dialogs.message(this, error, Dialogs::Icon::Error);
        return;
    }
    // Emitted only after a confirmed, successful copy, so listeners never react to a declined or
    // failed one.
    Q_EMIT m_state.events.ownFoodsChanged();
    m_dialogs.message(this, name + QStringLiteral("  kopierat till egnatabellen"));
}

void AgencyTableWindow::ButtonAminoClick() {
    // Pending grid edits reach the database before the import writes to it.
    storeEdits();
    QString error;
    const int found =
        AminoImport::run(m_state.database, m_state.dataPath(AminoImport::kFileName), &error);
    // A negative count means failure with the error filled in. Zero counts as success and is
    // reported as "0 livsmedel ...".
    if (found < 0) {
        m_dialogs.message(this, error, Dialogs::Icon::Error);
        return;
    }
    // Reloads the grid so the imported values show.
    refresh();
    m_dialogs.message(this, QString::number(found) +
                                QStringLiteral(" livsmedel har kompletterats med aminosyror"));
}

} // namespace vexamat
