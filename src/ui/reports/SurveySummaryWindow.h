#pragma once

#include "ui/WindowId.h"

#include "core/reports/SurveySummary.h"
#include "ui/WindowBase.h"

class QLabel;
class QPushButton;
class QTableView;

namespace vexamat {

class SurveyProject;
class SurveySummaryModel;

// The summary of a diet survey: each meal's sum, each day's sum and each person's mean per
// day, which "Till Excel" writes to a file of its own.
class SurveySummaryWindow : public WindowBase {
    Q_OBJECT
public:
    static constexpr WindowId kId = WindowId::SurveySummary;

    SurveySummaryWindow(AppState& state, MainWindowUpdates& mainWindow, Dialogs& dialogs);

    // Rebuilds the summary from the project.
    void showSummary(const SurveyProject& project);
    const QList<SurveySummary::Row>& rows() const { return m_rows; }

    QTableView* Grid1 = nullptr;
    QPushButton* Button1 = nullptr;
    QLabel* LabelUtelamnat = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Button1Click();

    SurveySummaryModel* m_model = nullptr;
    QList<SurveySummary::Row> m_rows;
};

} // namespace vexamat
