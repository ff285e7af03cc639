#pragma once

#include "ui/WindowId.h"

#include "ui/WindowBase.h"

#include <map>

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace vexamat {

// The choice of nutrients the charts, lookups and reports work with.
class NutrientChoiceWindow : public WindowBase {
    Q_OBJECT
public:
    static constexpr WindowId kId = WindowId::NutrientChoice;

    NutrientChoiceWindow(AppState& state, MainWindowUpdates& mainWindow, Dialogs& dialogs);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // Reads a selection file into the flags and the check boxes (the defaults on failure).
    void LoadSelection(const QString& path);
    // Takes the flags from the check boxes and writes them to the file.
    // False when the file could not be written.
    bool SaveSelection(const QString& path);
    QString nvvalPath() const;
    // "OK": the choice takes effect, is kept in nvval.txt and the window closes.
    void keepAndClose();
    // "Spara": the choice as a named group (.nvval) the user can fetch later.
    void saveGroup();
    // "Hämta": a saved group into the boxes.
    void fetchGroup();
    // The boxes as the choice not yet kept holds them.
    void showDraft();

    QLabel* m_instruction = nullptr;
    QPlainTextEdit* m_aminoAcidsNote = nullptr;
    QPushButton* m_okButton = nullptr;
    QPushButton* m_saveButton = nullptr;
    QPushButton* m_fetchButton = nullptr;
    std::map<int, QCheckBox*> m_boxes; // "nutrientBox<NutrientNo>", by nutrient number
};

} // namespace vexamat
