/*
 * Keeps the outgoing mail server settings as key=value lines in one file of the data folder, which
 * is written for the owner only through SafeFileWriter. read() starts from the struct's defaults
 * and changes only the keys it finds, so unknown or missing keys do no harm and a repeated key
 * takes its last value. The contact text, which may span lines, is stored as one "contact=" line
 * per line and joined again on reading.
 */
#include "core/mail/MailSettings.h"

#include "core/files/SafeFileWriter.h"
#include "core/text/TextCodec.h"

#include <QDir>
#include <QFile>

namespace vexamat {

const QString MailSettings::kFileName = QStringLiteral("mailserver.txt");

bool MailSettings::passwordTravelsInClear() const {
    // A connection with TLS, or one that sends no user name, never counts as sending the password
    // in clear.
    if (tls != Tls::None || userId.isEmpty())
        return false;
    QString name = host.trimmed().toLower();
    // A bracketed address such as "[::1]" is compared without its brackets.
    if (name.startsWith(QLatin1Char('[')) && name.endsWith(QLatin1Char(']')))
        name = name.mid(1, name.size() - 2);
    if (name == QLatin1String("localhost") || name == QLatin1String("::1"))
        return false;
    // 127.0.0.0/8, written as four numbers.
    const QStringList parts = name.split(QLatin1Char('.'));
    if (parts.size() == 4 && parts.first() == QLatin1String("127")) {
        bool allNumbers = true;
        for (const QString& part : parts) {
            bool ok = false;
            const int n = part.toInt(&ok);
            allNumbers = allNumbers && ok && n >= 0 && n <= 255;
        }
        if (allNumbers)
            return false;
    }
    return true;
}

QString MailSettings::tlsText(Tls tls) {
    switch (tls) {
    case Tls::None:
        return QStringLiteral("ingen");
    case Tls::StartTls:
        return QStringLiteral("STARTTLS");
    case Tls::Implicit:
        // Implicit breaks out to the shared return, so any value not handled above is also written
        // as "TLS".
        break;
    }
    return QStringLiteral("TLS");
}

MailSettings::Tls MailSettings::tlsFromText(const QString& text) {
    const QString t = text.trimmed().toUpper();
    if (t == QLatin1String("TLS"))
        return Tls::Implicit;
    if (t == QLatin1String("INGEN"))
        return Tls::None;
    // Case and surrounding spaces are ignored; "STARTTLS", an empty value and any unknown word all
    // give StartTls.
    return Tls::StartTls;
}

MailSettings MailSettings::read(const QString& dataDir) {
    MailSettings s;
    QStringList lines;
    // With no file, or one that cannot be read, the defaults are returned.
    if (!TextCodec::readLines(QDir(dataDir).filePath(kFileName), &lines))
        return s;
    QStringList contactLines; // one "contact=" line per line of the text
    for (const QString& line : lines) {
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq < 0)
            continue;
        const QString key = line.left(eq).trimmed();
        // The split is at the first '=', so a value may itself contain '='. User and password keep
        // their spaces, while host, port and from are trimmed; a port that is not an integer
        // becomes 0.
        const QString value = line.mid(eq + 1);
        if (key == QLatin1String("host"))
            s.host = value.trimmed();
        else if (key == QLatin1String("port"))
            s.port = value.trimmed().toInt();
        else if (key == QLatin1String("user"))
            s.userId = value;
        else if (key == QLatin1String("password"))
            s.password = value;
        else if (key == QLatin1String("tls"))
            s.tls = tlsFromText(value);
        else if (key == QLatin1String("from"))
            s.fromAddress = value.trimmed();
        else if (key == QLatin1String("contact"))
            contactLines << value;
    }
    s.contact = contactLines.join(QLatin1Char('\n'));
    return s;
}

bool MailSettings::write(const QString& dataDir, QString* error) const {
    QStringList lines{
        QStringLiteral("host=") + host,        QStringLiteral("port=%1").arg(port),
        QStringLiteral("user=") + userId,      QStringLiteral("password=") + password,
        QStringLiteral("tls=") + tlsText(tls), QStringLiteral("from=") + fromAddress,
    };
    QString contactText = contact.trimmed();
    // Carriage returns are removed and the text is trimmed, so text with CR LF endings or blank
    // lines at either end writes no stray characters or empty contact lines.
    contactText.remove(QLatin1Char('\r'));
    if (!contactText.isEmpty()) {
        for (const QString& line : contactText.split(QLatin1Char('\n')))
            lines << QStringLiteral("contact=") + line;
    }
    const QString path = QDir(dataDir).filePath(kFileName);
    // The password must never be readable by others, not even for a moment.
    if (!SafeFileWriter::write(path, TextCodec::joinLines(lines), error,
                               SafeFileWriter::Access::OwnerOnly))
        return false;
    // After the file has replaced the old one its owner-only permissions are set once more, and
    // the result of that call is what is returned.
    return QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

} // namespace vexamat
