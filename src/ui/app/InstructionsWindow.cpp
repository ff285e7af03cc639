/*
 * Shows fixed user instructions in a read-only text box that fills the window. instructionLines
 * returns the text as separate lines, and the constructor joins them with newlines into the box.
 */
#include "ui/app/InstructionsWindow.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace vexamat {

// Static, so the text is available without a window. Each entry becomes one line; empty entries
// give blank lines between paragraphs. Some sentences continue on the next entry, even one holding
// only ".", so those breaks show as given.
QStringList InstructionsWindow::instructionLines() {
    return {
        QStringLiteral(
            "- Sök upp livsmedel genom att skriva några bokstäver i sökrutan, t.ex. gröt."),
        QString(),
        QStringLiteral(
            "- Dubbelklicka på det livsmedel du ätit av, livsmedlet hoppar då över till måltiden"),
        QStringLiteral("."),
        QStringLiteral("- När du valt livsmedel kan du ändra antal eller gram (tryck på Enter "
                       "efter ändringen)"),
        QString(),
        QStringLiteral("- I regel kan du också högerklicka på det valda livsmedlet och få andra "
                       "enheter, t.ex. dl."),
        QString(),
        QStringLiteral("- När du är klar med registreringen går du upp till Arkiv/Spara "
                       "registrering och ger "),
        QStringLiteral("registreringen ett namn, t.ex. kalle. Då skapas en fil som heter "
                       "kalle.vexa. Var noga"),
        QStringLiteral(
            "med att kolla i vilken mapp du sparar registreringen, det behöver du veta när du"),
        QStringLiteral("senare ska maila registrering."),
        QString(),
        QStringLiteral(
            "-När du ska skicka din registrering gör du det under Arkiv/Maila beräkning"),
        QString(),
        QStringLiteral("INFO:"),
        QStringLiteral(
            "Vid sökning visas först livsmedel som hämtats från Livsmedelsverkets register."),
        QStringLiteral("Längre ned visas livsmedel som hämtats ur producenternas register Dabas."),
        QStringLiteral("Använd i första hand livsmedel från Livsmedelsverkets register. "),
        QStringLiteral(
            "Om du höger klickar på ett livsmedel ur Dabas kan man i regel läsa mer om produkten"),
        QStringLiteral("via Internet."),
        QStringLiteral("Ibland finns inte exakt det livsmedel man söker, tag då något liknande."),
        QString(),
        QStringLiteral(
            "Har du försökt i 15 minuter utan att komma vidare? Kontakta den som gav dig"),
        QStringLiteral("programmet, till exempel din dietist, så hjälper hon eller han dig."),
    };
}

InstructionsWindow::InstructionsWindow(AppState& state, MainWindowUpdates& mainWindow,
                                       Dialogs& dialogs)
    : WindowBase(state, mainWindow, dialogs) {
    setObjectName(QStringLiteral("InstructionsWindow"));
    setWindowTitle(QStringLiteral("Så här gör man"));
    resize(477, 423);
    // Read-only so the text cannot be changed, though it can still be selected.
    m_instructions = new QPlainTextEdit(this);
    m_instructions->setObjectName(QStringLiteral("instructions"));
    m_instructions->setReadOnly(true);
    m_instructions->setPlainText(instructionLines().join(QLatin1Char('\n')));
    auto* layout = new QVBoxLayout(this);
    // No margins, so the text box fills the whole window.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_instructions);
}

} // namespace vexamat
