#pragma once

#include "ui/WindowId.h"

#include "ui/catalogue/FoodTableEditor.h"

namespace vexamat {

// The food agency's table livtab100: editing after the configured password, copying a food
// into the own foods, and the (hidden) amino-acid import.
class AgencyTableWindow : public FoodTableEditor {
    Q_OBJECT
public:
    static constexpr WindowId kId = WindowId::AgencyTable;

    AgencyTableWindow(AppState& state, MainWindowUpdates& mainWindow, Dialogs& dialogs);

private:
    void copyToOwnFoods();
    // Fills in the amino acids of the foods named in amino.skv.
    void importAminoAcids();

    QPushButton* m_copyToOwnButton = nullptr;
    QPushButton* m_aminoButton = nullptr;
};

} // namespace vexamat
