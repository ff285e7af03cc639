/*
 * Writes the registration's selected nutrients to a semicolon-separated statistics file through
 * StatisticsFile::write, either starting a new file or adding to one. Button1Click checks the
 * mode, the identity, the path and any replacement of an existing file, in that order. If a draft
 * nutrient selection has not been confirmed, it then adopts that draft and recalculates before
 * choosing per-day or detailed output and writing. The show and hide handlers open and close the
 * nutrient choice window together with this one, so the user can see which nutrients will be
 * written.
 */
#include "ui/reports/StatisticsExportWindow.h"

#include "core/AppState.h"
#include "core/reports/StatisticsFile.h"
#include "ui/Dialogs.h"
#include "ui/MainWindowUpdates.h"
#include "ui/norms/RadioGroup.h"

#include <QDir>
#include <QFile>
#include <QHideEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace vexamat {

StatisticsExportWindow::StatisticsExportWindow(AppState& state, MainWindowUpdates& mainWindow,
                                               Dialogs& dialogs)
    : WindowBase(state, mainWindow, dialogs) {
    setObjectName(QStringLiteral("StatisticsExportWindow"));
    setWindowTitle(QStringLiteral("Vilken typ av statistikfil vill du skapa?"));

    auto* layout = new QVBoxLayout(this);
    Memo1 = new QPlainTextEdit(
        QStringLiteral("Resultatet skrivs ut som en semikolonseparerad textfil (*.skv),\n"
                       "som sedan kan läsas av t.ex. Excel eller annat statistikprogram. \n"
                       "OBS!\n"
                       "Statistiken kommer att innehålla de näringsämnen som är\n"
                       "markerade i fönstret \"Val av näringsämnen\"."),
        this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Height for the five text lines of the memo plus 12 pixels of margin.
    Memo1->setFixedHeight(Memo1->fontMetrics().lineSpacing() * 5 + 12);
    layout->addWidget(Memo1);

    Label1 = new QLabel(QStringLiteral("ID för denna beräkning:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Label1->setBuddy(Edit1);
    layout->addWidget(Label1);
    layout->addWidget(Edit1);

    // Starts with no mode chosen; Button1Click refuses to write while index() is below 0.
    rgrupp1 = new RadioGroup(QStringLiteral("rgrupp1"), QString(),
                             {QStringLiteral("Skapa ny statistikfil"),
                              QStringLiteral("Addera till befintlig statistikfil")},
                             -1, this);
    layout->addWidget(rgrupp1);
    // Per-day is preselected; Button1Click treats only index 1 as Detailed.
    rgrupp2 = new RadioGroup(QStringLiteral("rgrupp2"), QStringLiteral("Typ av statistik"),
                             {QStringLiteral("Näringsvärden summerat per dag"),
                              QStringLiteral("Näringsvärden i detalj")},
                             0, this);
    layout->addWidget(rgrupp2);

    Button1 = new QPushButton(QStringLiteral("Skriv till statistikfil"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    layout->addWidget(Button1);
    layout->addStretch();
    connect(Button1, &QPushButton::clicked, this, &StatisticsExportWindow::Button1Click);
}

void StatisticsExportWindow::Button1Click() {
    if (rgrupp1->index() < 0) {
        m_dialogs.message(this, ExportFile::kNoModeChosen);
        return;
    }
    const ExportFile::Mode mode =
        rgrupp1->index() == 0 ? ExportFile::Mode::New : ExportFile::Mode::Append;
    const QString identity = Edit1->text();
    if (!StatisticsFile::isValidIdentity(identity)) {
        m_dialogs.message(this, StatisticsFile::kBadIdentity, Dialogs::Icon::Warning);
        Edit1->setFocus();
        return;
    }
    // Unlike the food-needs export, this dialog opens in InitDir; an empty result is a cancel.
    const QString chosen = m_dialogs.saveFileName(this, StatisticsFile::kDialogTitle,
                                                  m_state.InitDir, StatisticsFile::kFilter);
    if (chosen.isEmpty())
        return;
    // The file dialog asked about the name as typed; with ".skv" it may name another file,
    // perhaps a study's whole file.
    const QString path = StatisticsFile::withSkvExtension(chosen);
    // Asks again only for a new file whose extension was changed into an existing path the dialog
    // never asked about; Append adds without asking.
    if (mode == ExportFile::Mode::New && path != chosen && QFile::exists(path) &&
        m_dialogs.question(this, QStringLiteral("%1 finns redan.\nVill du ersätta den?")
                                     .arg(QDir::toNativeSeparators(path))) != Dialogs::Answer::Yes)
        return;

    // The file holds the nutrients marked in the selection window beside this one, also
    // when they were marked without pressing its "OK".
    if (m_state.selectionDraft.SelectedNutrient != m_state.selection.SelectedNutrient) {
        // Adopting the draft before notifying lets nutrientSelectionChanged and Recalculate work
        // from the new selection, so the values written match the nutrients now marked.
        m_state.keepSelection(m_state.selectionPath());
        m_mainWindow.nutrientSelectionChanged();
        m_mainWindow.Recalculate();
    }
    // Any index other than 1, including the default 0, writes per-day sums.
    const StatisticsFile::Kind kind =
        rgrupp2->index() == 1 ? StatisticsFile::Kind::Detailed : StatisticsFile::Kind::PerDay;
    const ExportFile::Result result = StatisticsFile::write(path, mode, kind, identity, m_state);
    m_dialogs.message(this, result.message,
                      result.written ? Dialogs::Icon::Information : Dialogs::Icon::Warning);
}

void StatisticsExportWindow::showEvent(QShowEvent* event) {
    // Showing this window always shows the nutrient choice window as well.
    m_mainWindow.setWindowShown(WindowId::NutrientChoice, true);
    WindowBase::showEvent(event);
}

void StatisticsExportWindow::hideEvent(QHideEvent* event) {
    // Spontaneous hides come from the window system, for example minimizing; only hides made by
    // the program close the nutrient choice window too.
    if (!event->spontaneous())
        m_mainWindow.setWindowShown(WindowId::NutrientChoice, false);
    WindowBase::hideEvent(event);
}

} // namespace vexamat
