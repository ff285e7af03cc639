/*
 * Builds the window that mails a saved registration file: instructions, a message, recipient and
 * sender fields and a chosen file, with buttons to send, cancel and open the server settings.
 * sendMail copies the mail settings and builds the message on the GUI thread, then runs
 * SmtpSender::send on a QThread. The result comes back through a shared Result, and the finished
 * handler restores the buttons, shows the outcome and emits sendFinished. m_sending and m_cancel
 * are set only while a send runs; the cancel button and the destructor set the shared flag, whose
 * raw pointer is passed to the sender.
 */
#include "ui/mail/MailWindow.h"

#include "core/AppState.h"
#include "core/files/RegistrationFile.h"
#include "core/mail/MailMessage.h"
#include "core/mail/MailSettings.h"
#include "core/mail/SmtpSender.h"
#include "ui/Dialogs.h"
#include "ui/MainWindowUpdates.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QThread>
#include <QVBoxLayout>

#include <memory>

namespace vexamat {

namespace {

// Joined with newlines into the read-only instructions box; each empty string gives a blank line.
const QStringList kInstructions{
    QStringLiteral("Här kan du maila en beräkning på ett av följande sätt:"),
    QStringLiteral("I båda fallen måste du spara beräkningen under ett namn innan den skickas, "
                   "det gör"),
    QStringLiteral("du under Arkiv/Spara beräkning."),
    QString(),
    QStringLiteral("Metod1."),
    QStringLiteral("Fyll i uppgifterna nedan, de uppgifter som är markerade med * är "
                   "obligatoriska."),
    QStringLiteral("Klicka därefter på \"Skicka mail.\""),
    QString(),
    QStringLiteral("Metod 2,"),
    QStringLiteral("Om det inte går att maila från detta program kan du maila beräkningen "
                   "manuellt enligt nedan."),
    QStringLiteral("- Spara beräkningen under ett namn, t.ex. KALLE"),
    QStringLiteral("- Starta ditt mail-program."),
    QStringLiteral("- Bifoga filen KALLE.VEXA till mailet och skicka mailet till mottagarens "
                   "mailadress."),
};

// Sets the object name and returns the pointer with its own type, so creation and naming fit in
// one expression.
template <typename W> W* named(W* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// An empty editor gives no lines, because splitting an empty string would give one empty element.
QStringList textLines(const QPlainTextEdit* edit) {
    const QString text = edit->toPlainText();
    return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
}

} // namespace

MailWindow::MailWindow(AppState& state, MainWindowUpdates& mainWindow, Dialogs& dialogs)
    : WindowBase(state, mainWindow, dialogs) {
    setObjectName(QStringLiteral("MailWindow"));
    setWindowTitle(QStringLiteral("Maila beräkning till Vexamat/Kostrådgivare"));
    resize(640, 560);

    m_instructions = named(new QPlainTextEdit(this), "instructions");
    m_instructions->setReadOnly(true);
    m_instructions->setPlainText(kInstructions.join(QLatin1Char('\n')));
    m_messageEdit = named(new QPlainTextEdit(QStringLiteral("Skriv ditt meddelande här."), this),
                          "messageEdit");
    m_recipientEdit = named(new QLineEdit(this), "recipientEdit");
    m_senderNameEdit = named(new QLineEdit(this), "senderNameEdit");
    m_senderAddressEdit = named(new QLineEdit(this), "senderAddressEdit");
    m_chooseFileButton = named(new QPushButton(QStringLiteral("Välj beräkning att maila*"), this),
                               "chooseFileButton");
    m_fileEdit = named(new QLineEdit(this), "fileEdit");
    m_sendButton = named(new QPushButton(QStringLiteral("Skicka mail"), this), "sendButton");
    // Shown, unlike the original design: without it the server could not be set at all.
    m_serverSettingsButton =
        named(new QPushButton(QStringLiteral("Avancerat"), this), "serverSettingsButton");
    m_cancelButton = named(new QPushButton(QStringLiteral("Avbryt"), this), "cancelButton");
    m_cancelButton->hide();
    // These two editors are never shown; they hold the fixed text and the body of the latest
    // message, and sendMail refreshes both.
    m_fixedText = named(new QPlainTextEdit(this), "fixedText");
    m_fixedText->setPlainText(
        MailMessage::fixedText(m_state.mailSettings().contact).join(QLatin1Char('\n')));
    m_fixedText->hide();
    m_sentBody = named(new QPlainTextEdit(this), "sentBody");
    m_sentBody->hide();

    auto* fields = new QGridLayout;
    fields->addWidget(new QLabel(QStringLiteral("Mottagarens mailadress:*"), this), 0, 0);
    fields->addWidget(m_recipientEdit, 0, 1);
    fields->addWidget(new QLabel(QStringLiteral("Avsändarens namn:*"), this), 1, 0);
    fields->addWidget(m_senderNameEdit, 1, 1);
    fields->addWidget(new QLabel(QStringLiteral("Avsändarens mailadress:*"), this), 2, 0);
    fields->addWidget(m_senderAddressEdit, 2, 1);
    fields->addWidget(m_chooseFileButton, 3, 0);
    fields->addWidget(m_fileEdit, 3, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_sendButton);
    buttons->addWidget(m_cancelButton);
    buttons->addStretch();
    buttons->addWidget(m_serverSettingsButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_instructions, 2);
    layout->addWidget(new QLabel(QStringLiteral("Meddelande till mottagaren."), this));
    layout->addWidget(m_messageEdit, 1);
    layout->addLayout(fields);
    layout->addLayout(buttons);

    connect(m_chooseFileButton, &QPushButton::clicked, this, &MailWindow::chooseRegistration);
    connect(m_sendButton, &QPushButton::clicked, this, &MailWindow::sendMail);
    connect(m_serverSettingsButton, &QPushButton::clicked, this, &MailWindow::openServerSettings);
    // Only sets the flag; the thread ends by itself and the finished handler does the cleanup.
    // With no send running, m_cancel is null and the click does nothing.
    connect(m_cancelButton, &QPushButton::clicked, this, [this] {
        if (m_cancel)
            m_cancel->store(true);
    });
}

MailWindow::~MailWindow() {
    // Closing the program ends a send at once instead of waiting for the server.
    if (m_cancel)
        m_cancel->store(true);
    if (m_sending) {
        // The thread must have ended before its QThread object is deleted, so this blocks until
        // the send returns.
        m_sending->wait();
        // Its finished handler belongs to this window and will not run now.
        delete m_sending;
    }
}

void MailWindow::chooseRegistration() {
    const QString path = m_dialogs.openFileName(this, QStringLiteral("Välj beräkning att maila"),
                                                m_state.InitDir, RegistrationFile::kFilter);
    // An empty path ends here without any message.
    if (path.isEmpty())
        return;
    // A path that does not exist gives a message and leaves the file field as it was.
    if (!QFileInfo::exists(path)) {
        m_dialogs.message(this, QStringLiteral("Hittar inte beräkningen"));
        return;
    }
    // Stores the absolute path, so the message gets a full path whatever the current directory is.
    m_fileEdit->setText(QFileInfo(path).absoluteFilePath());
}

void MailWindow::sendMail() {
    // Only one send at a time; a click while one runs does nothing, and the button is disabled
    // then as well.
    if (m_sending)
        return;
    // A copy, so later edits in the server window do not reach a send that is already running.
    MailSettings settings = m_state.mailSettings();
    // When passwordTravelsInClear reports true, only the answer Yes goes on; any other answer ends
    // without sending.
    if (settings.passwordTravelsInClear() &&
        m_dialogs.question(this,
                           QStringLiteral("Anslutningen till %1 är inte krypterad (TLS: Ingen), så "
                                          "användarnamn och lösenord skickas i klartext.\n"
                                          "Vill du ändå skicka mailet?")
                               .arg(settings.host)) != Dialogs::Answer::Yes)
        return;
    const MailMessage message = MailMessage::fromFields(
        m_recipientEdit->text(), m_senderNameEdit->text(), m_senderAddressEdit->text(),
        textLines(m_messageEdit), m_fileEdit->text(), settings.contact);
    // Refreshed with the current contact text, which may have changed since the constructor filled
    // it.
    m_fixedText->setPlainText(MailMessage::fixedText(settings.contact).join(QLatin1Char('\n')));
    m_sentBody->setPlainText(message.bodyLines.join(QLatin1Char('\n')));

    // Both the thread lambda and the finished handler hold this pointer, so the result outlives
    // whichever of them ends first. The lambda captures the settings and the message by value, so
    // the thread touches no widget.
    auto result = std::make_shared<SmtpSender::Result>();
    // A fresh flag for each send. The lambda keeps its own reference, so the pointer given to the
    // sender stays valid after m_cancel is reset.
    m_cancel = std::make_shared<std::atomic_bool>(false);
    m_sending = QThread::create([settings, message, result, cancel = m_cancel] {
        *result = SmtpSender::send(settings, message, cancel.get());
    });
    m_sendButton->setEnabled(false);
    m_cancelButton->show();
    setCursor(Qt::BusyCursor);
    // Runs on this window's thread once the worker has returned. deleteLater is used because the
    // finished signal is still being delivered from that QThread. m_sending is cleared before the
    // dialogs, so isSending is already false while they show.
    connect(m_sending, &QThread::finished, this, [this, result] {
        m_sending->deleteLater();
        m_sending = nullptr;
        m_cancel.reset();
        m_sendButton->setEnabled(true);
        m_cancelButton->hide();
        unsetCursor();
        // Cancellation is reported first, then success; any other outcome shows the sender's error
        // text.
        if (result->cancelled)
            m_dialogs.message(this, QStringLiteral("Sändningen avbröts. Mailet skickades inte."));
        else if (result->sent)
            m_dialogs.message(this, QStringLiteral("Mailet skickat"));
        else
            m_dialogs.message(this, QStringLiteral("Mailet kunde inte skickas\n") + result->error,
                              Dialogs::Icon::Error);
        Q_EMIT sendFinished(result->sent);
    });
    // Started only after the finished connection exists, so even a very short send is reported.
    m_sending->start();
}

void MailWindow::openServerSettings() {
    // Opens the settings through the main window, which creates and manages that window by its id.
    m_mainWindow.openWindow(WindowId::MailServer);
}

} // namespace vexamat
