#pragma once

#include "ui/WindowId.h"

#include "ui/WindowBase.h"

#include <memory>

class QAction;
class QLabel;
class QListWidget;
class QMenuBar;
class QPlainTextEdit;
class QPushButton;
class QTableView;
class QTimer;

namespace vexamat {

class SurveyGridModel;
class SurveyProject;

// A diet survey project: what several people ate on several days, one food a row. While
// the window is visible, a food picked in the main window lands here instead of in the meal.
class SurveyWindow : public WindowBase {
    Q_OBJECT
public:
    static constexpr WindowId kId = WindowId::Survey;

    SurveyWindow(AppState& state, MainWindowUpdates& mainWindow, Dialogs& dialogs);
    ~SurveyWindow() override;

    const SurveyProject& project() const { return *m_project; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void startNewProject();
    void saveProject();
    void openProject();
    // Reads a project and computes its rows anew for the nutrients selected now.
    void openWithNewNutrients();
    // The typed grams of the current row have settled: its amounts are computed anew.
    void recomputeCurrentRow();
    void recalculateAndHideUnits();
    void deleteRow();
    void insertEmptyRow();
    void showSummary();
    void showHelp();
    void hideHelp();
    // Keys typed into the table or its cell editor: Escape and Enter hand the keyboard back
    // to the food search; typed text marks the project changed and recomputes the row soon.
    void escapeToSearchBox(int key);
    void afterTyping(const QString& text);
    // A right click on a row lists its food's units beside it.
    void showUnitsAt(const QPoint& pos);

    // Offers to save a changed project, then empties the grid; false when the user
    // cancelled (or the save did not happen) and the grid is as it was.
    bool startOver();
    // The save dialog and the file; false when cancelled or failed.
    bool save();
    // The grid row of the cursor, 0 when there is none.
    int currentRow() const;
    void recomputeVisibleSummary();
    // A food picked in the main window went to row.
    void showAddedFood(int row, const QString& hint);
    void focusSearchBox();

    SurveyProject* m_project; // the program-wide project
    SurveyGridModel* m_model = nullptr;
    QTableView* m_surveyTable = nullptr;
    QPlainTextEdit* m_purposeNote = nullptr;
    QPlainTextEdit* m_nutrientWarning = nullptr;
    QPlainTextEdit* m_helpText = nullptr;
    QPushButton* m_deleteRowButton = nullptr;
    QPushButton* m_insertRowButton = nullptr;
    QPushButton* m_showSummaryButton = nullptr;
    QPushButton* m_closeHelpButton = nullptr;
    QListWidget* m_unitList = nullptr;
    QLabel* m_leftOutNote = nullptr; // the selected nutrients the grid has no room for
    QTimer* m_recomputeTimer = nullptr;
    QMenuBar* m_menuBar = nullptr;
    QAction* m_newAction = nullptr;
    QAction* m_openAction = nullptr;
    QAction* m_saveAction = nullptr;
    QAction* m_openWithNewNutrientsAction = nullptr;
    QAction* m_helpAction = nullptr;
};

} // namespace vexamat
