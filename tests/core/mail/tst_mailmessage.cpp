/*
 * Checks the mail pieces that need no server: splitting a recipient field into addresses, the
 * fixed instruction text and the body built around the sender's lines, the fields a message takes
 * from the form, the header lines, when a password would cross the network unencrypted, and the
 * settings file. Each _data method fills rows whose columns the test of the same name takes with
 * QFETCH, one run per row. The settings tests write and read through a TempDataFolder.
 */
#include "core/mail/MailAddressList.h"
#include "core/mail/MailMessage.h"
#include "core/mail/MailSettings.h"
#include "core/mail/SmtpSender.h"
#include "support/TempDataFolder.h"

#include <QFile>
#include <QTest>

using namespace vexamat;

class TstMailMessage : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void addressList_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("one") << "anna@x.se" << QStringList{"anna@x.se"};
        QTest::newRow("two with blanks")
            << " anna@x.se ,per@y.se" << QStringList{"anna@x.se", "per@y.se"};
        // The comma in "Berg, Per" is inside quotes, so the name, the angle brackets and the
        // address stay one entry.
        QTest::newRow("comma inside quotes")
            << "\"Berg, Per\" <per@y.se>, anna@x.se"
            << QStringList{"\"Berg, Per\" <per@y.se>", "anna@x.se"};
        QTest::newRow("empty parts dropped") << ",anna@x.se,," << QStringList{"anna@x.se"};
        QTest::newRow("empty") << "" << QStringList{};
    }
    void addressList() {
        QFETCH(QString, text);
        QFETCH(QStringList, expected);
        QCOMPARE(MailAddressList::parse(text), expected);
    }

    // bareAddress trims a plain entry and, for a named one, keeps only the address between the
    // angle brackets.
    void bareAddress_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain") << " anna@x.se "
                               << "anna@x.se";
        QTest::newRow("named") << "\"Berg, Per\" <per@y.se>"
                               << "per@y.se";
    }
    void bareAddress() {
        QFETCH(QString, entry);
        QFETCH(QString, expected);
        QCOMPARE(MailAddressList::bareAddress(entry), expected);
    }

    // The body is the fixed text unchanged, then the sender's lines, one blank line, and the
    // sender's name and address; fixed.size() marks where the two parts meet.
    void bodyOfATwoLineMessage() {
        const QStringList body =
            MailMessage::body({"Hej!", "Här är veckan."}, "Kalle Åberg", "kalle@x.se");
        const QStringList fixed = MailMessage::fixedText();
        QCOMPARE(fixed.first(), QStringLiteral("Detta mail är sänt från programmet Vexamat och "
                                               "till mailet finns en kostregistering bifogad."));
        // The fixed text ends with a line of 88 dashes and an empty line, which separate it from
        // the sender's message.
        QCOMPARE(fixed.at(fixed.size() - 2), QString(88, '-'));
        QCOMPARE(fixed.last(), QString());
        QCOMPARE(body.mid(0, fixed.size()), fixed);
        QCOMPARE(body.mid(fixed.size()),
                 (QStringList{"Hej!", "Här är veckan.", "", "Avsändare: Kalle Åberg",
                              "Avsändarens mailadress: kalle@x.se"}));
    }

    // Contact text that is empty or only blanks adds nothing; otherwise an introducing line, each
    // contact line and an empty line go between the instructions and "Nedan följer".
    void contactLinesOnlyWhenGiven_data() {
        QTest::addColumn<QString>("contact");
        QTest::addColumn<QStringList>("middle"); // between the instructions and "Nedan följer"
        QTest::newRow("none") << "" << QStringList{};
        QTest::newRow("only blanks") << " \n  " << QStringList{};
        // CRLF and LF both end a contact line, and the final line break adds no empty entry.
        QTest::newRow("given") << "Anna Dietist\r\nanna@example.se\n070-123 45 67\n"
                               << QStringList{
                                      "Om du har problem med denna inläsning kan du kontakta",
                                      "Anna Dietist", "anna@example.se", "070-123 45 67", ""};
    }

    // fromFields with a contact must begin bodyLines with exactly what fixedText gives for the
    // same contact.
    void contactLinesOnlyWhenGiven() {
        QFETCH(QString, contact);
        QFETCH(QStringList, middle);
        const QStringList expected =
            QStringList{"Detta mail är sänt från programmet Vexamat och till mailet finns en "
                        "kostregistering bifogad.",
                        "Gör så här om du vill läsa in beräkningen i Vexamat.",
                        "1. Spara den bifogade beräkningen.",
                        "    Var noga med att du vet var du sparar den, du behöver veta det "
                        "under punkt3.",
                        "2. Starta Vexamat.",
                        "3. Välj Arkiv/Hämta och läs in beräkningen.",
                        ""} +
            middle +
            QStringList{"Nedan följer eventuellt meddelande från avsändaren.", QString(88, '-'),
                        ""};
        QCOMPARE(MailMessage::fixedText(contact), expected);
        const MailMessage m =
            MailMessage::fromFields("a@x.se", "Kalle", "kalle@x.se", {"Hej"}, "k.vexa", contact);
        QCOMPARE(m.bodyLines.mid(0, expected.size()), expected);
    }

    // The subject is a fixed text ending in a space, recipients are split as in addressList,
    // replyTo keeps the sender field as typed while senderAddress is only its bare address, and
    // the attachment path is kept unchanged.
    void messageFromFields() {
        const MailMessage m = MailMessage::fromFields("a@x.se, \"B, C\" <b@y.se>", "Kalle",
                                                      "Kalle <kalle@x.se>", {"Hej"}, "/t/k.vexa");
        QCOMPARE(m.subject, QStringLiteral("Kostberäkning Vexamat "));
        QCOMPARE(m.recipients, (QStringList{"a@x.se", "\"B, C\" <b@y.se>"}));
        QCOMPARE(m.replyTo, QStringList{"Kalle <kalle@x.se>"});
        QCOMPARE(m.senderAddress, QStringLiteral("kalle@x.se"));
        QCOMPARE(m.attachmentPath, QStringLiteral("/t/k.vexa"));
    }

    // Header order is From, To, Reply-To, Subject; From joins the sender name with the address
    // given as the second argument, To joins the recipients with ", ", and the subject, which
    // holds ä, is sent as a MIME encoded word: the Base64 of its UTF-8 bytes between =?UTF-8?B?
    // and ?=.
    void headers() {
        const MailMessage m = MailMessage::fromFields("a@x.se, \"Berg, Per\" <b@y.se>", "Kalle",
                                                      "kalle@x.se", {}, "k.vexa");
        const QStringList h = SmtpSender::headerLines(m, "kalle@x.se");
        QCOMPARE(h.at(0), QStringLiteral("From: Kalle <kalle@x.se>"));
        QCOMPARE(h.at(1), QStringLiteral("To: a@x.se, \"Berg, Per\" <b@y.se>"));
        QCOMPARE(h.at(2), QStringLiteral("Reply-To: kalle@x.se"));
        QCOMPARE(h.at(3), QStringLiteral("Subject: =?UTF-8?B?") +
                              QString::fromLatin1(
                                  QStringLiteral("Kostberäkning Vexamat ").toUtf8().toBase64()) +
                              "?=");
    }

    // Only a login over no TLS to a host that is not this machine sends the password in clear. A
    // name such as 127.0.0.1.example.se is not loopback, any 127.x.y.z address is, and the host is
    // matched after trimming and without regard to case.
    void passwordInClearOnlyToAnotherMachine_data() {
        QTest::addColumn<QString>("host");
        QTest::addColumn<int>("tls");
        QTest::addColumn<QString>("user");
        QTest::addColumn<bool>("inClear");
        // The Tls value travels through the data table as an int and is cast back in the test.
        const int none = int(MailSettings::Tls::None);
        QTest::newRow("another machine") << "smtp.example.se" << none << "kalle" << true;
        QTest::newRow("an address that only looks local")
            << "127.0.0.1.example.se" << none << "kalle" << true;
        QTest::newRow("another machine by address") << "192.168.1.10" << none << "kalle" << true;
        QTest::newRow("no login") << "smtp.example.se" << none << "" << false;
        QTest::newRow("STARTTLS") << "smtp.example.se" << int(MailSettings::Tls::StartTls)
                                  << "kalle" << false;
        QTest::newRow("TLS") << "smtp.example.se" << int(MailSettings::Tls::Implicit) << "kalle"
                             << false;
        QTest::newRow("localhost") << " LocalHost " << none << "kalle" << false;
        QTest::newRow("loopback address") << "127.0.0.1" << none << "kalle" << false;
        QTest::newRow("other loopback address") << "127.1.2.3" << none << "kalle" << false;
        QTest::newRow("IPv6 loopback") << "[::1]" << none << "kalle" << false;
    }
    void passwordInClearOnlyToAnotherMachine() {
        QFETCH(QString, host);
        QFETCH(int, tls);
        QFETCH(QString, user);
        QFETCH(bool, inClear);
        MailSettings s;
        s.host = host;
        s.tls = MailSettings::Tls(tls);
        s.userId = user;
        s.password = QStringLiteral("hemligt");
        QCOMPARE(s.passwordTravelsInClear(), inClear);
    }

    // The values hold = and line breaks, so the round trip shows that a value is read back whole,
    // not cut at its first = or at a line end.
    void settingsAreKeptForTheUserOnly() {
        TempDataFolder data;
        MailSettings s;
        s.host = "smtp.example.se";
        s.port = 465;
        s.userId = "kalle";
        s.password = "hemligt=ord";
        s.tls = MailSettings::Tls::Implicit;
        s.fromAddress = "kalle@example.se";
        s.contact = "Anna Dietist\nanna@example.se\ntel=070-123 45 67";
        QVERIFY(s.write(data.path()));
        const QString path = data.filePath(MailSettings::kFileName);
        // The User bits describe the current user and are masked out; what remains must be exactly
        // owner read and write, with no group or other bits.
        QCOMPARE(QFile::permissions(path) & ~(QFile::ReadUser | QFile::WriteUser),
                 QFile::ReadOwner | QFile::WriteOwner);
        const MailSettings r = MailSettings::read(data.path());
        QCOMPARE(r.host, s.host);
        QCOMPARE(r.port, 465);
        QCOMPARE(r.userId, s.userId);
        QCOMPARE(r.password, s.password);
        QCOMPARE(r.tls, MailSettings::Tls::Implicit);
        QCOMPARE(r.fromAddress, s.fromAddress);
        QCOMPARE(r.contact, s.contact);
    }

    // An older file has CRLF lines, no contact key and tls=ingen, which reads as no TLS; the
    // missing contact reads as an empty string.
    void anOlderSettingsFileHasNoContact() {
        TempDataFolder data;
        data.write(MailSettings::kFileName,
                   "host=smtp.example.se\r\nport=25\r\nuser=kalle\r\npassword=x\r\n"
                   "tls=ingen\r\nfrom=kalle@example.se\r\n");
        const MailSettings r = MailSettings::read(data.path());
        QCOMPARE(r.host, QStringLiteral("smtp.example.se"));
        QCOMPARE(r.port, 25);
        QCOMPARE(r.tls, MailSettings::Tls::None);
        QCOMPARE(r.fromAddress, QStringLiteral("kalle@example.se"));
        QCOMPARE(r.contact, QString());
        // Saved again without a contact, the file has no contact line either.
        QVERIFY(r.write(data.path()));
        QFile file(data.filePath(MailSettings::kFileName));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(!file.readAll().contains("contact"));
    }
};

QTEST_GUILESS_MAIN(TstMailMessage)
#include "tst_mailmessage.moc"
