/*
 * Builds the mail-server settings window: a form for host, port, user, password, TLS mode, sender
 * address and optional contact text, filled from the shared mail settings in the application
 * state. Every edit writes the whole form back into that state through settings(), so a send
 * started elsewhere uses the values shown even before OK. OK then writes the settings to the data
 * folder and hides the window. showSettings runs before the change handlers are connected; the
 * other order would have the first filled field write a half-empty form back into the state.
 */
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
    // Sets the object name and returns the same pointer with its own type, so each widget is
    // created and named in one assignment.
    const auto named = [](auto* w, const char* name) {
        w->setObjectName(QString::fromLatin1(name));
        return w;
    };
    Label1 =
        named(new QLabel(QStringLiteral("Ändra endast i dessa fält om du vet vad du gör."), this),
              "Label1");
    EditHost = named(new QLineEdit(this), "EditHost");
    EditPort = named(new QSpinBox(this), "EditPort");
    // The spin box clamps any value it is given to this range, so a stored port outside 1–65535
    // shows as the nearest end.
    EditPort->setRange(1, 65535);
    EditUserID = named(new QLineEdit(this), "EditUserID");
    EditPassword = named(new QLineEdit(this), "EditPassword");
    EditPassword->setEchoMode(QLineEdit::Password);
    ComboBoxTLS = named(new QComboBox(this), "ComboBoxTLS");
    // Each item carries the enum as int data, so settings() and showSettings map by data, not by
    // position; the item order only decides what the user sees.
    ComboBoxTLS->addItem(QStringLiteral("STARTTLS"), int(MailSettings::Tls::StartTls));
    ComboBoxTLS->addItem(QStringLiteral("TLS"), int(MailSettings::Tls::Implicit));
    ComboBoxTLS->addItem(QStringLiteral("Ingen"), int(MailSettings::Tls::None));
    EditFromAdress = named(new QLineEdit(this), "EditFromAdress");
    EditKontakt = named(new QPlainTextEdit(this), "EditKontakt");
    EditKontakt->setPlaceholderText(QStringLiteral("Till exempel namn, mailadress och telefon"));
    // Tab moves the focus on instead of inserting a tab into the contact text.
    EditKontakt->setTabChangesFocus(true);
    ButtonOK = named(new QPushButton(QStringLiteral("OK"), this), "ButtonOK");
    // Enter in the form presses OK.
    ButtonOK->setDefault(true);
    connect(ButtonOK, &QPushButton::clicked, this, &MailServerWindow::ButtonOKClick);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Mail host"), EditHost);
    form->addRow(QStringLiteral("Port"), EditPort);
    form->addRow(QStringLiteral("UserID"), EditUserID);
    form->addRow(QStringLiteral("Lösenord"), EditPassword);
    form->addRow(QStringLiteral("TLS"), ComboBoxTLS);
    form->addRow(QStringLiteral("FromAddress"), EditFromAdress);
    form->addRow(QStringLiteral("Kontaktuppgifter i mailet (valfritt)"), EditKontakt);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addLayout(form);
    layout->addWidget(ButtonOK, 0, Qt::AlignRight);

    // Runs before the connections below exist, so filling the fields one by one writes nothing
    // back into the state.
    showSettings(m_state.mailSettings());
    // Sending uses what the fields show, also before "OK" keeps it.
    const auto keep = [this] { m_state.mailSettings() = settings(); };
    for (QLineEdit* edit : {EditHost, EditUserID, EditPassword, EditFromAdress})
        connect(edit, &QLineEdit::textChanged, this, keep);
    connect(EditPort, &QSpinBox::valueChanged, this, keep);
    connect(ComboBoxTLS, &QComboBox::currentIndexChanged, this, keep);
    connect(EditKontakt, &QPlainTextEdit::textChanged, this, keep);
}

// Host, from address and contact are trimmed; user ID and password are taken exactly as typed.
MailSettings MailServerWindow::settings() const {
    MailSettings s;
    s.host = EditHost->text().trimmed();
    s.port = EditPort->value();
    s.userId = EditUserID->text();
    s.password = EditPassword->text();
    // Turns the int stored with the current item back into the enum.
    s.tls = MailSettings::Tls(ComboBoxTLS->currentData().toInt());
    s.fromAddress = EditFromAdress->text().trimmed();
    s.contact = EditKontakt->toPlainText().trimmed();
    return s;
}

void MailServerWindow::showSettings(const MailSettings& s) {
    EditHost->setText(s.host);
    EditPort->setValue(s.port);
    EditUserID->setText(s.userId);
    EditPassword->setText(s.password);
    // findData gives -1 for a value not among the three items, and index -1 leaves the combo with
    // no current item.
    ComboBoxTLS->setCurrentIndex(ComboBoxTLS->findData(int(s.tls)));
    EditFromAdress->setText(s.fromAddress);
    EditKontakt->setPlainText(s.contact);
}

void MailServerWindow::ButtonOKClick() {
    QString error;
    // Writes what the fields show; after any edit this equals the state's copy because of the
    // change handlers. On failure the window stays open and the message ends with the error text.
    if (!settings().write(m_state.DataDir, &error)) {
        m_dialogs.message(this,
                          QStringLiteral("Kan ej spara inställningarna för mailservern\n") + error,
                          Dialogs::Icon::Error);
        return;
    }
    hide();
}

} // namespace vexamat
