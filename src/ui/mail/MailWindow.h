#pragma once

#include "ui/WindowId.h"

#include "ui/WindowBase.h"

#include <atomic>
#include <memory>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QThread;

namespace vexamat {

// "Maila beräkning till Vexamat/Kostrådgivare": sends a saved registration as an
// attachment. The transfer runs on its own thread so the window never freezes.
class MailWindow : public WindowBase {
    Q_OBJECT
public:
    static constexpr WindowId kId = WindowId::Mail;

    MailWindow(AppState& state, MainWindowUpdates& mainWindow, Dialogs& dialogs);
    ~MailWindow() override;

    // True while a mail is being sent.
    bool isSending() const { return m_sending != nullptr; }

Q_SIGNALS:
    // Emitted when a send has ended, after its message was shown.
    void sendFinished(bool sent);

private:
    void chooseRegistration();
    void sendMail();
    void openServerSettings();

    QPlainTextEdit* m_instructions = nullptr;
    QPlainTextEdit* m_messageEdit = nullptr;
    QLineEdit* m_recipientEdit = nullptr;
    QLineEdit* m_senderNameEdit = nullptr;
    QLineEdit* m_senderAddressEdit = nullptr;
    QPushButton* m_chooseFileButton = nullptr;
    QLineEdit* m_fileEdit = nullptr; // the registration to attach
    QPushButton* m_sendButton = nullptr;
    QPushButton* m_serverSettingsButton = nullptr;
    QPushButton* m_cancelButton = nullptr; // shown while sending
    QPlainTextEdit* m_fixedText = nullptr; // the mail's fixed lines, with the contact
    QPlainTextEdit* m_sentBody = nullptr;  // the body of the last mail sent
    QThread* m_sending = nullptr;
    std::shared_ptr<std::atomic_bool> m_cancel;
};

} // namespace vexamat
