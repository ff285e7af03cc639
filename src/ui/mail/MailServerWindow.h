#pragma once

#include "ui/WindowId.h"

#include "core/mail/MailSettings.h"
#include "ui/WindowBase.h"

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;

namespace vexamat {

// "Inställning av Mailserver": the outgoing mail server that sending uses.
class MailServerWindow : public WindowBase {
    Q_OBJECT
public:
    static constexpr WindowId kId = WindowId::MailServer;

    MailServerWindow(AppState& state, MainWindowUpdates& mainWindow, Dialogs& dialogs);

private:
    // The settings as the fields show them.
    MailSettings settings() const;
    void showSettings(const MailSettings& settings);
    // Stores the settings in the data folder and hides the window.
    void saveSettings();

    QLineEdit* m_hostEdit = nullptr;
    QSpinBox* m_portEdit = nullptr;
    QLineEdit* m_userEdit = nullptr;
    QLineEdit* m_passwordEdit = nullptr;
    QComboBox* m_tlsChoice = nullptr;
    QLineEdit* m_fromAddressEdit = nullptr;
    // Optional: who the recipient may contact about reading the registration.
    QPlainTextEdit* m_contactEdit = nullptr;
    QPushButton* m_okButton = nullptr;
};

} // namespace vexamat
