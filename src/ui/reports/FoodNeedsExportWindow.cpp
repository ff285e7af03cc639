#include "ui/reports/FoodNeedsExportWindow.h"

#include "core/AppState.h"
#include "core/reports/FoodNeedsFile.h"
#include "ui/Dialogs.h"
#include "ui/norms/RadioGroup.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vexamat {

FoodNeedsExportWindow::FoodNeedsExportWindow(AppState& state, MainWindowUpdates& mainWindow,
                                             Dialogs& dialogs)
    : WindowBase(state, mainWindow, dialogs) {
    setObjectName(QStringLiteral("FoodNeedsExportWindow"));
    setWindowTitle(QStringLiteral("Livsmedelsbehov"));

    auto* layout = new QVBoxLayout(this);
    m_explanation =
        new QPlainTextEdit(QStringLiteral("Här skapas en fil som visar hur mycket av \n"
                                          "olika livsmedel som ingår i denna matsedel.\n"
                                          "Filen kan sedan läsas av andra program för att \n"
                                          "skapa inköpsunderlag mm."),
                           this);
    m_explanation->setObjectName(QStringLiteral("explanation"));
    m_explanation->setReadOnly(true);
    m_explanation->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_explanation->setFixedHeight(m_explanation->fontMetrics().lineSpacing() * 4 + 12);
    layout->addWidget(m_explanation);

    auto* tagLabel = new QLabel(QStringLiteral("Extra info, t.ex. Vecka 1"), this);
    tagLabel->setObjectName(QStringLiteral("tagLabel"));
    m_tagEdit = new QLineEdit(QStringLiteral("Vecka 1"), this);
    m_tagEdit->setObjectName(QStringLiteral("tagEdit"));
    tagLabel->setBuddy(m_tagEdit);
    layout->addWidget(tagLabel);
    layout->addWidget(m_tagEdit);

    m_modeChoice = new RadioGroup(
        QStringLiteral("modeChoice"), QString(),
        {QStringLiteral("Skapa ny fil"), QStringLiteral("Addera till befintlig fil")}, -1, this);
    layout->addWidget(m_modeChoice);

    m_writeButton = new QPushButton(QStringLiteral("Skriv till behovsfil"), this);
    m_writeButton->setObjectName(QStringLiteral("writeButton"));
    layout->addWidget(m_writeButton);
    layout->addStretch();
    connect(m_writeButton, &QPushButton::clicked, this, &FoodNeedsExportWindow::writeFoodNeedsFile);
}

void FoodNeedsExportWindow::writeFoodNeedsFile() {
    if (m_modeChoice->index() < 0) {
        m_dialogs.message(this, ExportFile::kNoModeChosen);
        return;
    }
    const ExportFile::Mode mode =
        m_modeChoice->index() == 0 ? ExportFile::Mode::New : ExportFile::Mode::Append;
    const QString tag = m_tagEdit->text();
    if (!FoodNeedsFile::isValidTag(tag)) {
        m_dialogs.message(this, FoodNeedsFile::kBadTag, Dialogs::Icon::Warning);
        m_tagEdit->setFocus();
        return;
    }
    const QString chosen = m_dialogs.saveFileName(this, FoodNeedsFile::kDialogTitle,
                                                  m_state.DataDir, FoodNeedsFile::kFilter);
    if (chosen.isEmpty())
        return;
    // The file dialog asked about the name as typed, not with its extension replaced.
    const QString path = FoodNeedsFile::withVexagramExtension(chosen);
    if (mode == ExportFile::Mode::New && path != chosen && QFile::exists(path) &&
        m_dialogs.question(this, QStringLiteral("%1 finns redan.\nVill du ersätta den?")
                                     .arg(QDir::toNativeSeparators(path))) != Dialogs::Answer::Yes)
        return;
    const ExportFile::Result result = FoodNeedsFile::write(path, mode, tag, m_state);
    m_dialogs.message(this, result.message,
                      result.written ? Dialogs::Icon::Information : Dialogs::Icon::Warning);
}

} // namespace vexamat
