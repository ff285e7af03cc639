#pragma once

#include "ui/WindowId.h"

#include "ui/ResultView.h"
#include "ui/WindowBase.h"

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QShowEvent;
class QTableWidget;
class QTableWidgetItem;

namespace vexamat {

// "Kolhydratfaktor": the carbohydrate factor of each hour of the day, from which the timeline
// suggests insulin doses, and the 500 rule for estimating it.
class CarbFactorWindow : public WindowBase, public ResultView {
    Q_OBJECT
public:
    static constexpr WindowId kId = WindowId::CarbFactor;

    CarbFactorWindow(AppState& state, MainWindowUpdates& mainWindow, Dialogs& dialogs);

    // Shows the factors of the registration; returns at once while hidden.
    void refresh(const AppState& state) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void loadFactors();
    // A typed factor goes to its hour, and with the box checked to every later hour too.
    void storeEditedFactor(QTableWidgetItem* item);
    // The 500 rule: numerator / daily insulin dose.
    void estimateFactor();

    QTableWidget* m_factorGrid = nullptr;
    QCheckBox* m_fillLaterHoursBox = nullptr;
    QPlainTextEdit* m_factorHint = nullptr;
    QPlainTextEdit* m_ruleHint = nullptr;
    QLineEdit* m_numeratorCaption = nullptr;
    QLineEdit* m_dailyDoseCaption = nullptr;
    QLineEdit* m_estimatedFactorCaption = nullptr;
    QLineEdit* m_numeratorEdit = nullptr;
    QLineEdit* m_dailyDoseEdit = nullptr;
    QLineEdit* m_estimatedFactorEdit = nullptr;
    bool m_loading = false;
};

} // namespace vexamat
