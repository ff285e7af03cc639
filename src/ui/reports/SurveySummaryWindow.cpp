/*
 * Shows a summary of the survey project in a read-only table and saves it as a ".skv" file.
 * showSummary builds the rows with SurveySummary::build, takes the nutrient titles from the
 * project's row 0 and hands both to the model. It runs on each show and on surveyChanged while the
 * window is visible. m_rows is shared: showSummary fills it and Button1Click writes it, so the
 * file holds what was last built, including rows the grid cannot show.
 */
#include "ui/reports/SurveySummaryWindow.h"

#include "core/AppState.h"
#include "core/files/RegistrationFile.h"
#include "core/reports/SurveyProject.h"
#include "ui/Dialogs.h"
#include "ui/reports/SurveySummaryModel.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace vexamat {

namespace {

// Row 0 of the summary grid without the nutrients' titles.
QStringList fixedTitles() {
    // The list starts with kColumns empty strings; column 0 stays empty, the seven fixed titles go
    // to columns 1..7 and showSummary fills the nutrient columns.
    QStringList titles(SurveySummary::kColumns);
    const char* const fixed[] = {"Id", "Dagnr", "Dag Id", "Måltid", "Gram", "Livsmedel", "Livskod"};
    for (int c = 0; c < 7; ++c)
        titles[c + 1] = QString::fromUtf8(fixed[c]);
    return titles;
}

} // namespace

SurveySummaryWindow::SurveySummaryWindow(AppState& state, MainWindowUpdates& mainWindow,
                                         Dialogs& dialogs)
    : WindowBase(state, mainWindow, dialogs) {
    setObjectName(QStringLiteral("SurveySummaryWindow"));
    setWindowTitle(QStringLiteral("Sammanställning"));
    resize(900, 500);

    auto* outer = new QVBoxLayout(this);
    Button1 = new QPushButton(QStringLiteral("Till Excel"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    connect(Button1, &QPushButton::clicked, this, &SurveySummaryWindow::Button1Click);
    outer->addWidget(Button1, 0, Qt::AlignLeft);
    LabelUtelamnat = new QLabel(this);
    LabelUtelamnat->setObjectName(QStringLiteral("LabelUtelamnat"));
    LabelUtelamnat->setWordWrap(true);
    LabelUtelamnat->hide();
    outer->addWidget(LabelUtelamnat);

    m_model = new SurveySummaryModel(this);
    Grid1 = new QTableView(this);
    Grid1->setObjectName(QStringLiteral("Grid1"));
    Grid1->setModel(m_model);
    Grid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid1->horizontalHeader()->setDefaultSectionSize(64);
    Grid1->verticalHeader()->setDefaultSectionSize(20);
    outer->addWidget(Grid1, 1);

    // Until the first show the grid has only the fixed titles and no rows.
    m_model->setSummary(fixedTitles(), {});
    // A hidden window skips the rebuild; showEvent rebuilds it on the next show.
    connect(&m_state.events, &StateEvents::surveyChanged, this, [this] {
        if (isVisible())
            showSummary(m_state.survey());
    });
}

void SurveySummaryWindow::showEvent(QShowEvent* event) {
    showSummary(m_state.survey());
    WindowBase::showEvent(event);
}

void SurveySummaryWindow::showSummary(const SurveyProject& project) {
    m_rows = SurveySummary::build(project);
    QStringList titles = fixedTitles();
    // Nutrient titles are the project's own row 0 cells in the value columns.
    for (int c = SurveySummary::kFirstValueColumn; c < SurveySummary::kColumns; ++c)
        titles[c] = project.cell(0, c);
    m_model->setSummary(titles, m_rows);

    // One of the grid's kGridRows holds the titles, so one fewer data row fits.
    const int shown = SurveySummary::kGridRows - 1;
    if (m_rows.size() > shown) {
        LabelUtelamnat->setText(
            QStringLiteral("Sammanställningen har %1 rader men bara de första %2 får plats här. "
                           "Till Excel skriver alla %1.")
                .arg(m_rows.size())
                .arg(shown));
    }
    // Visibility is set on every call, so the note disappears again once the rows fit.
    LabelUtelamnat->setVisible(m_rows.size() > shown);
}

void SurveySummaryWindow::Button1Click() {
    m_dialogs.message(this, QStringLiteral("Använd INTE samma namn som kostundersökningen har, "
                                           "då finns risk för sammanblanding av excel-filer, så "
                                           "kallade skv-filer."));
    QString path = m_dialogs.saveFileName(this, QStringLiteral("Spara till Excel"), m_state.InitDir,
                                          SurveySummary::kFilter);
    if (path.isEmpty())
        return;
    // The ".skv" extension is forced onto the chosen name before writing.
    path = RegistrationFile::withExtension(path, QStringLiteral(".skv"));
    QString error;
    if (!SurveySummary::write(m_rows, path, &error)) {
        m_dialogs.message(this, error, Dialogs::Icon::Error);
        return;
    }
    // Reports the count of lines fileLines gives for the same rows, the lines the file holds.
    m_dialogs.message(this, QString::number(SurveySummary::fileLines(m_rows).size()) +
                                QStringLiteral(" rader sparade."));
}

} // namespace vexamat
