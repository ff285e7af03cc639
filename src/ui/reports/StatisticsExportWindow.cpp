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
    m_explanation = new QPlainTextEdit(
        QStringLiteral("Resultatet skrivs ut som en semikolonseparerad textfil (*.skv),\n"
                       "som sedan kan läsas av t.ex. Excel eller annat statistikprogram. \n"
                       "OBS!\n"
                       "Statistiken kommer att innehålla de näringsämnen som är\n"
                       "markerade i fönstret \"Val av näringsämnen\"."),
        this);
    m_explanation->setObjectName(QStringLiteral("explanation"));
    m_explanation->setReadOnly(true);
    m_explanation->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_explanation->setFixedHeight(m_explanation->fontMetrics().lineSpacing() * 5 + 12);
    layout->addWidget(m_explanation);

    auto* identityLabel = new QLabel(QStringLiteral("ID för denna beräkning:"), this);
    identityLabel->setObjectName(QStringLiteral("identityLabel"));
    m_identityEdit = new QLineEdit(this);
    m_identityEdit->setObjectName(QStringLiteral("identityEdit"));
    identityLabel->setBuddy(m_identityEdit);
    layout->addWidget(identityLabel);
    layout->addWidget(m_identityEdit);

    m_modeChoice = new RadioGroup(QStringLiteral("modeChoice"), QString(),
                                  {QStringLiteral("Skapa ny statistikfil"),
                                   QStringLiteral("Addera till befintlig statistikfil")},
                                  -1, this);
    layout->addWidget(m_modeChoice);
    m_kindChoice = new RadioGroup(QStringLiteral("kindChoice"), QStringLiteral("Typ av statistik"),
                                  {QStringLiteral("Näringsvärden summerat per dag"),
                                   QStringLiteral("Näringsvärden i detalj")},
                                  0, this);
    layout->addWidget(m_kindChoice);

    m_writeButton = new QPushButton(QStringLiteral("Skriv till statistikfil"), this);
    m_writeButton->setObjectName(QStringLiteral("writeButton"));
    layout->addWidget(m_writeButton);
    layout->addStretch();
    connect(m_writeButton, &QPushButton::clicked, this,
            &StatisticsExportWindow::writeStatisticsFile);
}

void StatisticsExportWindow::writeStatisticsFile() {
    if (m_modeChoice->index() < 0) {
        m_dialogs.message(this, ExportFile::kNoModeChosen);
        return;
    }
    const ExportFile::Mode mode =
        m_modeChoice->index() == 0 ? ExportFile::Mode::New : ExportFile::Mode::Append;
    const QString identity = m_identityEdit->text();
    if (!StatisticsFile::isValidIdentity(identity)) {
        m_dialogs.message(this, StatisticsFile::kBadIdentity, Dialogs::Icon::Warning);
        m_identityEdit->setFocus();
        return;
    }
    const QString chosen = m_dialogs.saveFileName(this, StatisticsFile::kDialogTitle,
                                                  m_state.InitDir, StatisticsFile::kFilter);
    if (chosen.isEmpty())
        return;
    // The file dialog asked about the name as typed; with ".skv" it may name another file,
    // perhaps a study's whole file.
    const QString path = StatisticsFile::withSkvExtension(chosen);
    if (mode == ExportFile::Mode::New && path != chosen && QFile::exists(path) &&
        m_dialogs.question(this, QStringLiteral("%1 finns redan.\nVill du ersätta den?")
                                     .arg(QDir::toNativeSeparators(path))) != Dialogs::Answer::Yes)
        return;

    // The file holds the nutrients marked in the selection window beside this one, also
    // when they were marked without pressing its "OK".
    if (m_state.selectionDraft.SelectedNutrient != m_state.selection.SelectedNutrient) {
        m_state.keepSelection(m_state.selectionPath());
        m_mainWindow.nutrientSelectionChanged();
        m_mainWindow.Recalculate();
    }
    const StatisticsFile::Kind kind =
        m_kindChoice->index() == 1 ? StatisticsFile::Kind::Detailed : StatisticsFile::Kind::PerDay;
    const ExportFile::Result result = StatisticsFile::write(path, mode, kind, identity, m_state);
    m_dialogs.message(this, result.message,
                      result.written ? Dialogs::Icon::Information : Dialogs::Icon::Warning);
}

void StatisticsExportWindow::showEvent(QShowEvent* event) {
    m_mainWindow.setWindowShown(WindowId::NutrientChoice, true);
    WindowBase::showEvent(event);
}

void StatisticsExportWindow::hideEvent(QHideEvent* event) {
    if (!event->spontaneous())
        m_mainWindow.setWindowShown(WindowId::NutrientChoice, false);
    WindowBase::hideEvent(event);
}

} // namespace vexamat
