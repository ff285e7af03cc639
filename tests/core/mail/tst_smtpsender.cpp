/*
 * Runs SmtpSender::send on a second thread against a local StalledSmtpServer that takes one mail
 * and then stays silent, to show that the time limit and the cancel flag each end the send,
 * unsent, with a message of its own. A third test shows that a line break in a header field is
 * refused before any connection is made. initTestCase skips the whole case when /usr/bin/python3
 * is missing.
 */
#include "core/mail/MailMessage.h"
#include "core/mail/MailSettings.h"
#include "core/mail/SmtpSender.h"
#include "support/StalledSmtpServer.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <future>

using namespace vexamat;

namespace {

const QString kPython = QStringLiteral("/usr/bin/python3");

// Holds a temporary folder with a one-line kalle.vexa and a message that attaches it; the folder
// and file go when the Mail is destroyed.
struct Mail {
    Mail() {
        QFile file(dir.filePath(QStringLiteral("kalle.vexa")));
        if (file.open(QIODevice::WriteOnly))
            file.write("100\r\n");
        message =
            MailMessage::fromFields(QStringLiteral("dietist@example.se"), QStringLiteral("Kalle"),
                                    QStringLiteral("kalle@example.se"), {"Hej"}, file.fileName());
    }
    QTemporaryDir dir;
    MailMessage message;
};

// Loopback, plain text and no user name, so the settings need no login.
MailSettings localServer(int port) {
    MailSettings s;
    s.host = QStringLiteral("127.0.0.1");
    s.port = port;
    s.tls = MailSettings::Tls::None;
    return s;
}

} // namespace

class TstSmtpSender : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() {
        if (!QFile::exists(kPython))
            QSKIP("python3 is not installed");
    }

    // libcurl alone would wait 120 s for the answer to the mail's end and as long again for
    // QUIT: the send ends at its limit, unsent, and says why.
    void aServerThatStopsAnsweringEndsTheSendAtItsLimit() {
        StalledSmtpServer server;
        QVERIFY(server.port() > 0);
        Mail mail;
        constexpr long kLimit = 2;
        // The lambda captures server and mail by reference; sending is declared after them, so the
        // future's destructor, which waits for an async thread, runs before they are destroyed,
        // even when a check fails and returns early.
        auto sending = std::async(std::launch::async, [&] {
            return SmtpSender::send(localServer(server.port()), mail.message, nullptr, kLimit);
        });
        // One mail in means the client has sent the end of the mail and now waits for an answer
        // that never comes.
        QTRY_VERIFY_WITH_TIMEOUT(server.mailsIn() == 1, 10000);
        // The limit and a margin for a busy machine; without the bounds this takes minutes.
        QCOMPARE(sending.wait_for(std::chrono::seconds(kLimit + 8)), std::future_status::ready);
        const SmtpSender::Result result = sending.get();
        QVERIFY(!result.sent);
        QVERIFY(!result.cancelled);
        // The limit of 2 seconds passed to send appears in the message.
        QCOMPARE(result.error, QStringLiteral("Servern svarade inte inom 2 sekunder."));
    }

    // "Avbryt" while the server is silent after the mail: the send ends at once.
    void cancellingEndsTheSendAtOnce() {
        StalledSmtpServer server;
        QVERIFY(server.port() > 0);
        Mail mail;
        // Atomic because the sending thread reads it while this thread sets it.
        std::atomic_bool cancel = false;
        auto sending = std::async(std::launch::async, [&] {
            return SmtpSender::send(localServer(server.port()), mail.message, &cancel);
        });
        QTRY_VERIFY_WITH_TIMEOUT(server.mailsIn() == 1, 10000);
        cancel = true;
        QCOMPARE(sending.wait_for(std::chrono::seconds(1)), std::future_status::ready);
        const SmtpSender::Result result = sending.get();
        QVERIFY(!result.sent);
        QVERIFY(result.cancelled);
        QCOMPARE(result.error, QStringLiteral("Sändningen avbröts."));
    }

    // A line break in a header field would add header lines or SMTP commands of its own.
    void headerFieldsRefuseLineBreaks_data() {
        QTest::addColumn<QString>("recipients");
        QTest::addColumn<QString>("senderName");
        QTest::addColumn<QString>("senderAddress");
        QTest::addColumn<QString>("error");
        QTest::newRow("sender name") << "dietist@example.se"
                                     << "Kalle\r\nBcc: alla@example.se"
                                     << "kalle@example.se"
                                     << "Avsändarens namn får inte innehålla radbrytningar.";
        QTest::newRow("recipient") << "dietist@example.se\nRCPT TO:<alla@example.se>"
                                   << "Kalle"
                                   << "kalle@example.se"
                                   << "Mottagarens mailadress får inte innehålla radbrytningar.";
        QTest::newRow("reply-to") << "dietist@example.se"
                                  << "Kalle"
                                  << "kalle@example.se\rX-Extra: 1"
                                  << "Avsändarens mailadress får inte innehålla radbrytningar.";
    }

    void headerFieldsRefuseLineBreaks() {
        QFETCH(QString, recipients);
        QFETCH(QString, senderName);
        QFETCH(QString, senderAddress);
        QFETCH(QString, error);
        Mail mail;
        const MailMessage message = MailMessage::fromFields(recipients, senderName, senderAddress,
                                                            {"Hej"}, mail.message.attachmentPath);
        QCOMPARE(SmtpSender::headerProblem(message, message.senderAddress), error);
        // Refused before any connection: no server listens on port 1.
        const SmtpSender::Result result = SmtpSender::send(localServer(1), message);
        QVERIFY(!result.sent);
        QCOMPARE(result.error, error);
    }
};

QTEST_MAIN(TstSmtpSender)
#include "tst_smtpsender.moc"
