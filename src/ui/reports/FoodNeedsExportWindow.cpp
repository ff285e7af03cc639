/*
 * Collects a tag, a write mode and a target path, then passes them with the application state to
 * FoodNeedsFile::write and shows the message it returns. The constructor builds a read-only
 * explanation, a tag field preset to "Vecka 1", a two-choice mode group and the button that runs
 * ButtonOKClick. ButtonOKClick checks in turn that a mode is chosen, that the tag is valid, that a
 * path was picked and, where needed, that an existing file may be replaced. Any failed check
 * returns before anything is written.
 */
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
    Memo1 = new QPlainTextEdit(QStringLiteral("Här skapas en fil som visar hur mycket av \n"
                                              "olika livsmedel som ingår i denna matsedel.\n"
                                              "Filen kan sedan läsas av andra program för att \n"
                                              "skapa inköpsunderlag mm."),
                               this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Height for the four text lines of the memo plus 12 pixels of margin; with NoWrap only the
    // explicit line breaks start new lines.
    Memo1->setFixedHeight(Memo1->fontMetrics().lineSpacing() * 4 + 12);
    layout->addWidget(Memo1);

    Label1 = new QLabel(QStringLiteral("Extra info, t.ex. Vecka 1"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Edit1 = new QLineEdit(QStringLiteral("Vecka 1"), this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Label1->setBuddy(Edit1);
    layout->addWidget(Label1);
    layout->addWidget(Edit1);

    // The -1 start index pairs with the index() < 0 check in ButtonOKClick, which refuses to write
    // until the user picks new or append.
    rgrupp1 = new RadioGroup(
        QStringLiteral("rgrupp1"), QString(),
        {QStringLiteral("Skapa ny fil"), QStringLiteral("Addera till befintlig fil")}, -1, this);
    layout->addWidget(rgrupp1);

    ButtonOK = new QPushButton(QStringLiteral("Skriv till behovsfil"), this);
    ButtonOK->setObjectName(QStringLiteral("ButtonOK"));
    layout->addWidget(ButtonOK);
    layout->addStretch();
    connect(ButtonOK, &QPushButton::clicked, this, &FoodNeedsExportWindow::ButtonOKClick);
}

void FoodNeedsExportWindow::ButtonOKClick() {
    if (rgrupp1->index() < 0) {
        m_dialogs.message(this, ExportFile::kNoModeChosen);
        return;
    }
    // Index 0 ("Skapa ny fil") gives New; the only other choice, index 1, gives Append.
    const ExportFile::Mode mode =
        rgrupp1->index() == 0 ? ExportFile::Mode::New : ExportFile::Mode::Append;
    const QString tag = Edit1->text();
    if (!FoodNeedsFile::isValidTag(tag)) {
        m_dialogs.message(this, FoodNeedsFile::kBadTag, Dialogs::Icon::Warning);
        Edit1->setFocus();
        return;
    }
    // The dialog opens in the state's DataDir; an empty result means the user cancelled, so
    // nothing is written.
    const QString chosen = m_dialogs.saveFileName(this, FoodNeedsFile::kDialogTitle,
                                                  m_state.DataDir, FoodNeedsFile::kFilter);
    if (chosen.isEmpty())
        return;
    // The file dialog asked about the name as typed, not with its extension replaced.
    const QString path = FoodNeedsFile::withVexagramExtension(chosen);
    // The extra question is needed only when a new file is made and the extension change produced
    // a different path that already exists; if the name came back unchanged, the dialog itself
    // already asked about it, and in Append mode no question is asked.
    if (mode == ExportFile::Mode::New && path != chosen && QFile::exists(path) &&
        m_dialogs.question(this, QStringLiteral("%1 finns redan.\nVill du ersätta den?")
                                     .arg(QDir::toNativeSeparators(path))) != Dialogs::Answer::Yes)
        return;
    // The result's message is shown whether or not the write succeeded; written only picks the
    // icon.
    const ExportFile::Result result = FoodNeedsFile::write(path, mode, tag, m_state);
    m_dialogs.message(this, result.message,
                      result.written ? Dialogs::Icon::Information : Dialogs::Icon::Warning);
}

} // namespace vexamat
