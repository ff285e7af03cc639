#include "ui/mail/MailServerWindow.h"

#include "core/AppState.h"
#include "ui/Dialogs.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace vexamat {

MailServerWindow::MailServerWindow(AppState& state, MainWindowUpdates& mainWindow, Dialogs& dialogs)
    : WindowBase(state, mainWindow, dialogs) {
    setObjectName(QStringLiteral("MailServerWindow"));
    setWindowTitle(QStringLiteral("Inställning av Mailserver"));
    resize(480, 380);
    const auto named = [](auto* w, const char* name) {
        w->setObjectName(QString::fromLatin1(name));
        return w;
    };
    auto* warning =
        named(new QLabel(QStringLiteral("Ändra endast i dessa fält om du vet vad du gör."), this),
              "warningLabel");
    m_hostEdit = named(new QLineEdit(this), "hostEdit");
    m_portEdit = named(new QSpinBox(this), "portEdit");
    m_portEdit->setRange(1, 65535);
    m_userEdit = named(new QLineEdit(this), "userEdit");
    m_passwordEdit = named(new QLineEdit(this), "passwordEdit");
    m_passwordEdit->setEchoMode(QLineEdit::Password);
    m_tlsChoice = named(new QComboBox(this), "tlsChoice");
    m_tlsChoice->addItem(QStringLiteral("STARTTLS"), int(MailSettings::Tls::StartTls));
    m_tlsChoice->addItem(QStringLiteral("TLS"), int(MailSettings::Tls::Implicit));
    m_tlsChoice->addItem(QStringLiteral("Ingen"), int(MailSettings::Tls::None));
    m_fromAddressEdit = named(new QLineEdit(this), "fromAddressEdit");
    m_contactEdit = named(new QPlainTextEdit(this), "contactEdit");
    m_contactEdit->setPlaceholderText(QStringLiteral("Till exempel namn, mailadress och telefon"));
    m_contactEdit->setTabChangesFocus(true);
    m_okButton = named(new QPushButton(QStringLiteral("OK"), this), "okButton");
    m_okButton->setDefault(true);
    connect(m_okButton, &QPushButton::clicked, this, &MailServerWindow::saveSettings);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Mail host"), m_hostEdit);
    form->addRow(QStringLiteral("Port"), m_portEdit);
    form->addRow(QStringLiteral("UserID"), m_userEdit);
    form->addRow(QStringLiteral("Lösenord"), m_passwordEdit);
    form->addRow(QStringLiteral("TLS"), m_tlsChoice);
    form->addRow(QStringLiteral("FromAddress"), m_fromAddressEdit);
    form->addRow(QStringLiteral("Kontaktuppgifter i mailet (valfritt)"), m_contactEdit);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(warning);
    layout->addLayout(form);
    layout->addWidget(m_okButton, 0, Qt::AlignRight);

    showSettings(m_state.mailSettings());
    // Sending uses what the fields show, also before "OK" keeps it.
    const auto keep = [this] { m_state.mailSettings() = settings(); };
    for (QLineEdit* edit : {m_hostEdit, m_userEdit, m_passwordEdit, m_fromAddressEdit})
        connect(edit, &QLineEdit::textChanged, this, keep);
    connect(m_portEdit, &QSpinBox::valueChanged, this, keep);
    connect(m_tlsChoice, &QComboBox::currentIndexChanged, this, keep);
    connect(m_contactEdit, &QPlainTextEdit::textChanged, this, keep);
}

MailSettings MailServerWindow::settings() const {
    MailSettings s;
    s.host = m_hostEdit->text().trimmed();
    s.port = m_portEdit->value();
    s.userId = m_userEdit->text();
    s.password = m_passwordEdit->text();
    s.tls = MailSettings::Tls(m_tlsChoice->currentData().toInt());
    s.fromAddress = m_fromAddressEdit->text().trimmed();
    s.contact = m_contactEdit->toPlainText().trimmed();
    return s;
}

void MailServerWindow::showSettings(const MailSettings& s) {
    m_hostEdit->setText(s.host);
    m_portEdit->setValue(s.port);
    m_userEdit->setText(s.userId);
    m_passwordEdit->setText(s.password);
    m_tlsChoice->setCurrentIndex(m_tlsChoice->findData(int(s.tls)));
    m_fromAddressEdit->setText(s.fromAddress);
    m_contactEdit->setPlainText(s.contact);
}

void MailServerWindow::saveSettings() {
    QString error;
    if (!settings().write(m_state.DataDir, &error)) {
        m_dialogs.message(this,
                          QStringLiteral("Kan ej spara inställningarna för mailservern\n") + error,
                          Dialogs::Icon::Error);
        return;
    }
    hide();
}

} // namespace vexamat
