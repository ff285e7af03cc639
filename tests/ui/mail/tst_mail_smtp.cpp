/*
 * Tests mailing a registration file through the mail window against real SMTP servers on
 * 127.0.0.1. A python3 aiosmtpd process stores the mail it receives in a maildir, and a Python
 * script then reads that maildir out as JSON, so headers, envelope, body and attachment are
 * checked as a mail reader would see them. The server settings window is filled by typing, the
 * mail window picks its file through a queued file dialog, and each send ends with the window's
 * sendFinished signal, whose first argument is false on failure. Other tests use a port with no
 * listener, a socket that never answers and a StalledSmtpServer to check failure messages,
 * cancelling and closing.
 */
#include "core/AppState.h"
#include "core/mail/MailMessage.h"
#include "core/mail/MailSettings.h"
#include "support/MainWindowFixture.h"
#include "support/StalledSmtpServer.h"
#include "support/UserActions.h"
#include "ui/mail/MailServerWindow.h"
#include "ui/mail/MailWindow.h"

#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace vexamat;

namespace {

// Every test that needs Python runs this interpreter, and initTestCase skips the whole case when
// the interpreter lacks aiosmtpd.
const QString kPython = QStringLiteral("/usr/bin/python3");

// A port on 127.0.0.1 that nothing listens on right now.
int freePort() {
    // Binding to port 0 lets the kernel choose a free port, which getsockname reads back. The
    // socket is then closed so that a server can bind the port next. If bind or getsockname fails,
    // the result is 0.
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    socklen_t len = sizeof addr;
    int port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 &&
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) == 0)
        port = ntohs(addr.sin_port);
    ::close(fd);
    return port;
}

bool accepts(int port) {
    // A connect that succeeds means something is listening; the socket is closed at once in either
    // case.
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(quint16(port));
    const bool ok = ::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
    ::close(fd);
    return ok;
}

// Reads every message the server stored and gives what a mail reader would show.
const char* const kDumpScript = R"(
import sys, json, mailbox, email.header, email.policy, base64
out = []
for msg in mailbox.Maildir(sys.argv[1], create=False):
    m = email.message_from_bytes(msg.as_bytes(), policy=email.policy.default)
    parts = [p for p in m.walk() if not p.is_multipart()]
    atts = [p for p in parts if p.get_filename()]
    texts = [p for p in parts if not p.get_filename()]
    out.append({
        "from": str(m["From"]), "to": str(m["To"]), "reply_to": str(m["Reply-To"]),
        "subject": str(m["Subject"]), "rcpt": str(m["X-RcptTo"]), "mailfrom": str(m["X-MailFrom"]),
        "body": texts[0].get_content() if texts else "",
        "attachments": [{"name": a.get_filename(),
                         "bytes": base64.b64encode(a.get_payload(decode=True)).decode()} for a in atts],
    })
print(json.dumps(out))
)";

// Replaces the text of the line edit, spin box or text box named objectName by typing.
void fill(QWidget* window, const QString& objectName, const QString& text) {
    // Each known field type gets its whole text selected, so Delete empties it before the new text
    // is typed; for the spin box this replaces the value.
    QWidget* field = child<QWidget>(window, objectName);
    QVERIFY(field);
    if (auto* spin = qobject_cast<QSpinBox*>(field))
        spin->selectAll();
    else if (auto* edit = qobject_cast<QLineEdit*>(field))
        edit->selectAll();
    else if (auto* memo = qobject_cast<QPlainTextEdit*>(field))
        memo->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    typeText(field, text);
}

// The mail server settings for a plain SMTP server on this machine.
void useLocalServer(QWidget* settings, int port) {
    fill(settings, QStringLiteral("hostEdit"), QStringLiteral("127.0.0.1"));
    fill(settings, QStringLiteral("portEdit"), QString::number(port));
    // The TLS choice is picked by its visible text "Ingen".
    auto* tls = child<QComboBox>(settings, QStringLiteral("tlsChoice"));
    chooseComboItem(tls, tls->findText(QStringLiteral("Ingen")));
}

} // namespace

class TstMailSmtp : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() {
        QProcess check;
        // Importing the module is the check, with 20 seconds allowed for the interpreter. QSKIP in
        // initTestCase skips every test in the case.
        check.start(kPython, {"-c", "import aiosmtpd"});
        if (!check.waitForFinished(20000) || check.exitCode() != 0)
            QSKIP("python3-aiosmtpd is not installed");
    }

    void sendsTheRegistrationToTheServer() {
        QTemporaryDir tempDir;
        // The server makes the maildir itself; it must not exist beforehand.
        const QString maildir = tempDir.filePath(QStringLiteral("maildir"));
        // The port is chosen here and handed to the server.
        const int port = freePort();
        QProcess server;
        // aiosmtpd runs as a module: -n keeps it from switching user, -l gives the address to
        // listen on, and -c gives the handler class, here the Mailbox handler with the maildir as
        // its argument.
        server.start(kPython,
                     {"-m", "aiosmtpd", "-n", "-l", QStringLiteral("127.0.0.1:%1").arg(port), "-c",
                      "aiosmtpd.handlers.Mailbox", maildir});
        QVERIFY(server.waitForStarted());
        // The server starts in the background, so the test polls for up to 15 seconds until a
        // connect succeeds.
        QTRY_VERIFY_WITH_TIMEOUT(accepts(port), 15000);

        MainWindowFixture f;
        QCOMPARE(f.startResult(), WindowSet::Result::Ok);
        MailServerWindow* settings = f.windows().window<MailServerWindow>();
        useLocalServer(settings, port);
        // Confirms that the typed port reached the spin box.
        QCOMPARE(child<QSpinBox>(settings, QStringLiteral("portEdit"))->value(), port);

        // The attachment mixes CRLF text lines with raw bytes.
        QByteArray attachment = "100\r\n10.12.2026\r\nflera maltider\r\n";
        // The explicit length 12 keeps the bytes after the embedded zero, which a plain C string
        // would cut off, so the final comparison checks that the file arrives byte for byte.
        attachment += QByteArray("\xe5\xe4\xf6\x00\xff binary", 12);
        f.data.write("kalle.vexa", attachment);
        MailWindow* w = f.windows().window<MailWindow>();
        f.dialogs.queueFileName(f.data.filePath("kalle.vexa"));
        // The queued file name answers the dialog that this button opens.
        clickButton(w, QStringLiteral("chooseFileButton"));
        QCOMPARE(child<QLineEdit>(w, QStringLiteral("fileEdit"))->text(),
                 f.data.filePath("kalle.vexa"));
        // One recipient is a bare address; the other has a quoted display name containing a comma,
        // which must not split it.
        fill(w, QStringLiteral("recipientEdit"),
             QStringLiteral("dietist@example.se, \"Berg, Per\" <per@example.se>"));
        fill(w, QStringLiteral("senderNameEdit"), QStringLiteral("Kalle Åberg"));
        fill(w, QStringLiteral("senderAddressEdit"), QStringLiteral("kalle@example.se"));
        fill(w, QStringLiteral("messageEdit"), QStringLiteral("Hej!\nHär är veckan."));

        QSignalSpy finished(w, &MailWindow::sendFinished);
        clickButton(w, QStringLiteral("sendButton"));
        // The send runs without blocking, so right after the click the window is either still
        // sending or has already finished.
        QVERIFY(w->isSending() || finished.count() == 1);
        // The count check covers a signal that was emitted before wait began.
        QVERIFY(finished.wait(60000) || finished.count() == 1);
        QCOMPARE(f.dialogs.messages, QStringList{"Mailet skickat"});
        // Sending again sends a second message, again with one attachment.
        clickButton(w, QStringLiteral("sendButton"));
        // After the second send the spy must hold two emissions.
        QVERIFY(finished.wait(60000) || finished.count() == 2);
        QCOMPARE(f.dialogs.messages, (QStringList{"Mailet skickat", "Mailet skickat"}));

        // The server is stopped before its maildir is read.
        server.kill();
        server.waitForFinished();

        QProcess dump;
        // The script gets the maildir as its first argument and prints one JSON object for each
        // stored message.
        dump.start(kPython, {"-c", kDumpScript, maildir});
        QVERIFY(dump.waitForFinished(30000));
        const QJsonArray messages = QJsonDocument::fromJson(dump.readAllStandardOutput()).array();
        QCOMPARE(messages.size(), 2);
        for (const QJsonValue& v : messages) {
            const QJsonObject m = v.toObject();
            // The subject ends in a space.
            QCOMPARE(m["subject"].toString(), QStringLiteral("Kostberäkning Vexamat "));
            QCOMPARE(m["to"].toString(),
                     QStringLiteral("dietist@example.se, \"Berg, Per\" <per@example.se>"));
            // The envelope recipients, which the server's handler stores in X-RcptTo, are just the
            // two bare addresses, while To keeps the names and quoting as typed.
            QCOMPARE(m["rcpt"].toString(), QStringLiteral("dietist@example.se, per@example.se"));
            // Replies and the envelope sender both use the typed sender address, and From combines
            // the name and the address.
            QCOMPARE(m["reply_to"].toString(), QStringLiteral("kalle@example.se"));
            QCOMPARE(m["mailfrom"].toString(), QStringLiteral("kalle@example.se"));
            QCOMPARE(m["from"].toString(), QStringLiteral("Kalle Åberg <kalle@example.se>"));
            const QStringList body = m["body"].toString().split('\n');
            const QStringList expected =
                MailMessage::body({"Hej!", "Här är veckan."}, "Kalle Åberg", "kalle@example.se");
            // The body begins with the lines MailMessage::body makes from the typed message,
            // sender name and address, and only that prefix is compared.
            QCOMPARE(body.mid(0, expected.size()), expected);
            // Nobody to contact was given: the mail names nobody.
            QVERIFY(!body.contains("Om du har problem med denna inläsning kan du kontakta"));
            const QJsonArray atts = m["attachments"].toArray();
            QCOMPARE(atts.size(), 1);
            // The attachment is named after the file alone and decodes to exactly the bytes that
            // were written.
            QCOMPARE(atts[0].toObject()["name"].toString(), QStringLiteral("kalle.vexa"));
            QCOMPARE(QByteArray::fromBase64(atts[0].toObject()["bytes"].toString().toLatin1()),
                     attachment);
        }
    }

    void noServerGivesTheFailureMessage() {
        MainWindowFixture f;
        // Nothing listens on the chosen port, so the connection fails.
        useLocalServer(f.windows().window<MailServerWindow>(), freePort());
        f.data.write("kalle.vexa", "100\r\n");
        MailWindow* w = f.windows().window<MailWindow>();
        f.dialogs.queueFileName(f.data.filePath("kalle.vexa"));
        clickButton(w, QStringLiteral("chooseFileButton"));
        fill(w, QStringLiteral("recipientEdit"), QStringLiteral("dietist@example.se"));
        fill(w, QStringLiteral("senderAddressEdit"), QStringLiteral("kalle@example.se"));
        QSignalSpy finished(w, &MailWindow::sendFinished);
        clickButton(w, QStringLiteral("sendButton"));
        QVERIFY(finished.wait(60000) || finished.count() == 1);
        QCOMPARE(f.dialogs.messages.size(), 1);
        QVERIFY2(f.dialogs.messages.first().startsWith("Mailet kunde inte skickas\n"),
                 qPrintable(f.dialogs.messages.first()));
        // The message carries details after its heading line, not just the heading.
        QVERIFY(f.dialogs.messages.first().size() > QString("Mailet kunde inte skickas\n").size());
        QVERIFY(!f.dialogs.messages.contains("Mailet skickat"));
        // The signal's first argument is false for a failed send.
        QCOMPARE(finished.first().first().toBool(), false);
    }

    // The password would travel unencrypted to another machine: the user is asked, and "Nej"
    // sends nothing.
    void loginWithoutTlsToAnotherMachineAsksFirst() {
        MainWindowFixture f;
        MailServerWindow* settings = f.windows().window<MailServerWindow>();
        fill(settings, QStringLiteral("hostEdit"), QStringLiteral("smtp.example.se"));
        fill(settings, QStringLiteral("userEdit"), QStringLiteral("kalle"));
        fill(settings, QStringLiteral("passwordEdit"), QStringLiteral("hemligt"));
        auto* tls = child<QComboBox>(settings, QStringLiteral("tlsChoice"));
        chooseComboItem(tls, tls->findText(QStringLiteral("Ingen")));
        f.data.write("kalle.vexa", "100\r\n");
        MailWindow* w = f.windows().window<MailWindow>();
        f.dialogs.queueFileName(f.data.filePath("kalle.vexa"));
        clickButton(w, QStringLiteral("chooseFileButton"));
        fill(w, QStringLiteral("recipientEdit"), QStringLiteral("dietist@example.se"));
        QSignalSpy finished(w, &MailWindow::sendFinished);
        // The queued No declines to send.
        f.dialogs.queueAnswer(Dialogs::Answer::No);
        clickButton(w, QStringLiteral("sendButton"));
        QCOMPARE(f.dialogs.questions,
                 QStringList{"Anslutningen till smtp.example.se är inte krypterad (TLS: Ingen), så "
                             "användarnamn och lösenord skickas i klartext.\n"
                             "Vill du ändå skicka mailet?"});
        // After declining, the send button can be used again.
        QVERIFY(child<QPushButton>(w, QStringLiteral("sendButton"))->isEnabled());
        // This gives a send that started anyway time to report itself; none may do so.
        QTest::qWait(200);
        QCOMPARE(finished.count(), 0);
        QVERIFY(f.dialogs.messages.isEmpty());
    }

    // A server that accepts the connection and then never answers: "Avbryt" ends the send.
    void aSilentServerCanBeCancelled() {
        // The socket listens but never accepts. The kernel still completes connects into the
        // backlog of 4, so the client connects and then waits for a greeting that never comes.
        // Binding port 0 and then calling getsockname gives a port the kernel chose.
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof addr;
        QVERIFY(::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0);
        QVERIFY(::listen(fd, 4) == 0);
        QVERIFY(::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) == 0);
        MainWindowFixture f;
        useLocalServer(f.windows().window<MailServerWindow>(), ntohs(addr.sin_port));
        f.data.write("kalle.vexa", "100\r\n");
        MailWindow* w = f.windows().window<MailWindow>();
        w->show();
        f.dialogs.queueFileName(f.data.filePath("kalle.vexa"));
        clickButton(w, QStringLiteral("chooseFileButton"));
        fill(w, QStringLiteral("recipientEdit"), QStringLiteral("dietist@example.se"));
        fill(w, QStringLiteral("senderAddressEdit"), QStringLiteral("kalle@example.se"));
        QSignalSpy finished(w, &MailWindow::sendFinished);
        clickButton(w, QStringLiteral("sendButton"));
        QVERIFY(w->isSending());
        QTest::qWait(300); // the client waits for the server's greeting
        // Still sending after 300 ms shows that the client is waiting, not failed.
        QVERIFY(w->isSending());
        clickButton(w, QStringLiteral("cancelButton"));
        QVERIFY(finished.wait(15000) || finished.count() == 1);
        // Cancelling counts as a failed send and gives its own message.
        QCOMPARE(finished.first().first().toBool(), false);
        QCOMPARE(f.dialogs.messages,
                 QStringList{QStringLiteral("Sändningen avbröts. Mailet skickades inte.")});
        // The cancel button hides once the send has ended.
        QVERIFY(!child<QPushButton>(w, QStringLiteral("cancelButton"))->isVisible());
        ::close(fd);
    }

    // The server took the mail and went silent: "Avbryt" ends the send at once, and so does
    // closing the program, which never waits for the server.
    void aServerSilentAfterTheMailIsCancelledAndLeftAtOnce() {
        // mailsIn counts the mails this server has taken; after a mail arrives it stops answering.
        StalledSmtpServer server;
        QVERIFY(server.port() > 0);
        QElapsedTimer closing;
        {
            MainWindowFixture f;
            useLocalServer(f.windows().window<MailServerWindow>(), server.port());
            f.data.write("kalle.vexa", "100\r\n");
            MailWindow* w = f.windows().window<MailWindow>();
            w->show();
            f.dialogs.queueFileName(f.data.filePath("kalle.vexa"));
            clickButton(w, QStringLiteral("chooseFileButton"));
            fill(w, QStringLiteral("recipientEdit"), QStringLiteral("dietist@example.se"));
            fill(w, QStringLiteral("senderAddressEdit"), QStringLiteral("kalle@example.se"));
            QSignalSpy finished(w, &MailWindow::sendFinished);
            clickButton(w, QStringLiteral("sendButton"));
            // Cancel is clicked only once the server holds the mail, so the stall comes after the
            // data.
            QTRY_VERIFY_WITH_TIMEOUT(server.mailsIn() == 1, 15000);
            clickButton(w, QStringLiteral("cancelButton"));
            // Cancel must end the send within 1.5 seconds.
            QVERIFY(finished.wait(1500) || finished.count() == 1);
            QCOMPARE(f.dialogs.messages,
                     QStringList{QStringLiteral("Sändningen avbröts. Mailet skickades inte.")});

            // A second send is left running, so the fixture is torn down in the middle of a send.
            clickButton(w, QStringLiteral("sendButton"));
            QTRY_VERIFY_WITH_TIMEOUT(server.mailsIn() == 2, 15000);
            QVERIFY(w->isSending());
            // The timer starts just before the fixture goes out of scope, so elapsed measures
            // tearing the window down while the send is still running.
            closing.start();
        }
        // libcurl's own wait would be two minutes.
        QVERIFY2(closing.elapsed() < 5000, qPrintable(QString::number(closing.elapsed())));
    }

    void contactLinesComeFromTheSettings() {
        MainWindowFixture f;
        QCOMPARE(f.startResult(), WindowSet::Result::Ok);
        MailServerWindow* settings = f.windows().window<MailServerWindow>();
        MailWindow* w = f.windows().window<MailWindow>();
        auto* fixedText = child<QPlainTextEdit>(w, QStringLiteral("fixedText"));
        const QString ask = QStringLiteral("Om du har problem med denna inläsning kan du kontakta");
        // With no contact in the settings, the fixed text has no contact lines.
        QVERIFY(!fixedText->toPlainText().contains(ask));

        settings->show();
        // These fields are set directly instead of typed. The port has no listener, so the send
        // fails, but the body built for it is still shown in sentBody.
        child<QLineEdit>(settings, QStringLiteral("hostEdit"))->setText("127.0.0.1");
        child<QSpinBox>(settings, QStringLiteral("portEdit"))->setValue(freePort());
        auto* tls = child<QComboBox>(settings, QStringLiteral("tlsChoice"));
        tls->setCurrentIndex(tls->findText("Ingen"));
        auto* contact = child<QPlainTextEdit>(settings, QStringLiteral("contactEdit"));
        QVERIFY(contact);
        contact->setFocus();
        // Return between the name and the address makes the contact two lines, which are stored
        // joined by a newline.
        QTest::keyClicks(contact, "Anna Dietist");
        QTest::keyClick(contact, Qt::Key_Return);
        QTest::keyClicks(contact, "anna@example.se");
        child<QPushButton>(settings, QStringLiteral("okButton"))->click();
        // OK hides the window and writes the settings to the data directory, where
        // MailSettings::read finds them.
        QVERIFY(settings->isHidden());
        QCOMPARE(MailSettings::read(f.data.path()).contact,
                 QStringLiteral("Anna Dietist\nanna@example.se"));

        f.data.write("kalle.vexa", "100\r\n");
        child<QLineEdit>(w, QStringLiteral("fileEdit"))->setText(f.data.filePath("kalle.vexa"));
        child<QLineEdit>(w, QStringLiteral("recipientEdit"))->setText("dietist@example.se");
        child<QLineEdit>(w, QStringLiteral("senderNameEdit"))->setText("Kalle");
        child<QLineEdit>(w, QStringLiteral("senderAddressEdit"))->setText("kalle@example.se");
        QSignalSpy finished(w, &MailWindow::sendFinished);
        child<QPushButton>(w, QStringLiteral("sendButton"))->click();
        QVERIFY(finished.wait(60000) || finished.count() == 1);
        const QStringList body =
            child<QPlainTextEdit>(w, QStringLiteral("sentBody"))->toPlainText().split('\n');
        // The contact's two lines follow the asking line, then comes an empty line; an index above
        // 0 means the asking line is not the first line of the body.
        const qsizetype at = body.indexOf(ask);
        QVERIFY(at > 0);
        QCOMPARE(body.mid(at + 1, 3), (QStringList{"Anna Dietist", "anna@example.se", ""}));
        // The fixed text in the mail window picks up the new contact as well.
        QVERIFY(fixedText->toPlainText().contains("Anna Dietist"));
    }

    void serverSettingsAreStoredForTheUserOnly() {
        MainWindowFixture f;
        MailServerWindow* w = f.windows().window<MailServerWindow>();
        QCOMPARE(w->windowTitle(), QStringLiteral("Inställning av Mailserver"));
        w->show();
        fill(w, QStringLiteral("hostEdit"), QStringLiteral("smtp.example.se"));
        fill(w, QStringLiteral("portEdit"), QStringLiteral("465"));
        fill(w, QStringLiteral("userEdit"), QStringLiteral("kalle"));
        fill(w, QStringLiteral("passwordEdit"), QStringLiteral("hemligt"));
        auto* tls = child<QComboBox>(w, QStringLiteral("tlsChoice"));
        chooseComboItem(tls, tls->findText(QStringLiteral("TLS")));
        clickButton(w, QStringLiteral("okButton"));
        QVERIFY(w->isHidden());
        const QString path = f.data.filePath(MailSettings::kFileName);
        // The settings file holds the password, so neither the group nor others may read it.
        QCOMPARE(QFile::permissions(path) & (QFile::ReadGroup | QFile::ReadOther),
                 QFile::Permissions());
        const MailSettings s = MailSettings::read(f.data.path());
        QCOMPARE(s.host, QStringLiteral("smtp.example.se"));
        QCOMPARE(s.port, 465);
        QCOMPARE(s.password, QStringLiteral("hemligt"));
        // "TLS" on port 465 is stored as Tls::Implicit.
        QCOMPARE(s.tls, MailSettings::Tls::Implicit);
    }

    void missingFileIsNotTaken() {
        MainWindowFixture f;
        MailWindow* w = f.windows().window<MailWindow>();
        // A name for a file that does not exist is refused with a message, and fileEdit stays
        // empty.
        f.dialogs.queueFileName(f.data.filePath("finnsinte.vexa"));
        clickButton(w, QStringLiteral("chooseFileButton"));
        QCOMPARE(f.dialogs.fileDialogs, QStringList{"Välj beräkning att maila"});
        QCOMPARE(f.dialogs.messages, QStringList{"Hittar inte beräkningen"});
        QVERIFY(child<QLineEdit>(w, QStringLiteral("fileEdit"))->text().isEmpty());
    }
};

QTEST_MAIN(TstMailSmtp)
#include "tst_mail_smtp.moc"
