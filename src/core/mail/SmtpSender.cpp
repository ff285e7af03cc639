#include "core/mail/SmtpSender.h"

#include "core/mail/MailAddressList.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <set>
#include <thread>

#include <sys/socket.h>
#include <unistd.h>

namespace vexamat {

namespace {

using Clock = std::chrono::steady_clock;

// Ends a send from outside libcurl: when the user cancels or the time is up, the connection's
// socket is shut down, which wakes libcurl from any wait (an answer, a goodbye) at once.
// libcurl's own limits do not bound every stage: its wait for the answer to the mail's end
// and for QUIT follows the server-response timeout, 120 s unless set.
class SendGuard {
public:
    SendGuard(const std::atomic_bool* cancel, Clock::time_point deadline)
        : m_cancel(cancel), m_deadline(deadline), m_watcher([this] { watch(); }) {}
    ~SendGuard() {
        {
            std::lock_guard lock(m_mutex);
            m_done = true;
        }
        m_wake.notify_all();
        m_watcher.join();
    }

    bool cancelled() const { return m_cancel && m_cancel->load(); }
    bool timedOut() const { return m_timedOut.load(); }
    bool stop() const { return cancelled() || Clock::now() >= m_deadline; }

    static curl_socket_t open(void* self, curlsocktype, curl_sockaddr* address) {
        auto* guard = static_cast<SendGuard*>(self);
        const curl_socket_t fd = ::socket(address->family, address->socktype, address->protocol);
        std::lock_guard lock(guard->m_mutex);
        if (fd != CURL_SOCKET_BAD)
            guard->m_sockets.insert(fd);
        return fd;
    }
    static int close(void* self, curl_socket_t fd) {
        auto* guard = static_cast<SendGuard*>(self);
        // Under the lock: the watcher never shuts down a number the system has given anew.
        std::lock_guard lock(guard->m_mutex);
        guard->m_sockets.erase(fd);
        return ::close(fd);
    }
    // libcurl's progress call, at least once a second in every stage.
    static int progress(void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
        return static_cast<SendGuard*>(self)->stop() ? 1 : 0;
    }

private:
    void watch() {
        std::unique_lock lock(m_mutex);
        while (!m_done) {
            if (stop()) {
                m_timedOut = !cancelled();
                for (const curl_socket_t fd : m_sockets)
                    ::shutdown(fd, SHUT_RDWR);
            }
            m_wake.wait_for(lock, std::chrono::milliseconds(50));
        }
    }

    const std::atomic_bool* m_cancel;
    const Clock::time_point m_deadline;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::set<curl_socket_t> m_sockets;
    bool m_done = false;
    std::atomic_bool m_timedOut = false;
    std::thread m_watcher; // last: starts once everything it reads is there
};

bool hasLineBreak(const QString& text) {
    return text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n'));
}

bool anyHasLineBreak(const QStringList& texts) {
    for (const QString& t : texts) {
        if (hasLineBreak(t))
            return true;
    }
    return false;
}

// A header word with letters outside ASCII, encoded so every mail reader shows it.
QByteArray encodedWord(const QString& text) {
    for (QChar c : text) {
        if (c.unicode() > 127)
            return "=?UTF-8?B?" + text.toUtf8().toBase64() + "?=";
    }
    return text.toLatin1();
}

// A display name: encoded when it has letters outside ASCII, quoted when it has characters
// that would otherwise split or end the address.
QByteArray displayName(const QString& name) {
    const QByteArray encoded = encodedWord(name);
    if (encoded.startsWith("=?"))
        return encoded;
    static const QByteArray specials = "()<>@,;:\\\".[]";
    for (char c : encoded) {
        if (specials.contains(c)) {
            QByteArray escaped = encoded;
            escaped.replace("\\", "\\\\").replace("\"", "\\\"");
            return "\"" + escaped + "\"";
        }
    }
    return encoded;
}

// "Name <address>" with the name encoded or quoted when needed; the entry as typed otherwise.
QByteArray addressHeader(const QString& entry) {
    const qsizetype open = entry.lastIndexOf(QLatin1Char('<'));
    if (open <= 0)
        return entry.trimmed().toUtf8();
    QString name = entry.left(open).trimmed();
    if (name.size() >= 2 && name.startsWith(QLatin1Char('"')) && name.endsWith(QLatin1Char('"')))
        name = name.mid(1, name.size() - 2);
    return displayName(name) + " " + entry.mid(open).trimmed().toUtf8();
}

QByteArray addressListHeader(const QStringList& entries) {
    QByteArrayList parts;
    for (const QString& e : entries)
        parts << addressHeader(e);
    return parts.join(", ");
}

struct CurlSlist {
    curl_slist* list = nullptr;
    ~CurlSlist() { curl_slist_free_all(list); }
    void append(const QByteArray& line) { list = curl_slist_append(list, line.constData()); }
};

} // namespace

QStringList SmtpSender::headerLines(const MailMessage& message, const QString& fromAddress) {
    QStringList out;
    const QString from = message.senderName.isEmpty()
                             ? QStringLiteral("<%1>").arg(fromAddress)
                             : QString::fromLatin1(displayName(message.senderName)) +
                                   QStringLiteral(" <%1>").arg(fromAddress);
    out << QStringLiteral("From: ") + from;
    out << QStringLiteral("To: ") + QString::fromUtf8(addressListHeader(message.recipients));
    if (!message.replyTo.isEmpty())
        out << QStringLiteral("Reply-To: ") + QString::fromUtf8(addressListHeader(message.replyTo));
    out << QStringLiteral("Subject: ") + QString::fromLatin1(encodedWord(message.subject));
    out << QStringLiteral("Date: ") + QDateTime::currentDateTime().toString(Qt::RFC2822Date);
    return out;
}

QString SmtpSender::headerProblem(const MailMessage& message, const QString& fromAddress) {
    if (hasLineBreak(message.senderName))
        return QStringLiteral("Avsändarens namn får inte innehålla radbrytningar.");
    if (hasLineBreak(fromAddress) || anyHasLineBreak(message.replyTo))
        return QStringLiteral("Avsändarens mailadress får inte innehålla radbrytningar.");
    if (anyHasLineBreak(message.recipients))
        return QStringLiteral("Mottagarens mailadress får inte innehålla radbrytningar.");
    if (hasLineBreak(message.subject))
        return QStringLiteral("Ämnesraden får inte innehålla radbrytningar.");
    return {};
}

SmtpSender::Result SmtpSender::send(const MailSettings& settings, const MailMessage& message,
                                    const std::atomic_bool* cancel, long timeLimitSeconds) {
    const Clock::time_point deadline = Clock::now() + std::chrono::seconds(timeLimitSeconds);
    static std::once_flag initialised;
    std::call_once(initialised, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });

    Result result;
    const QString fromAddress =
        message.senderAddress.isEmpty() ? settings.fromAddress : message.senderAddress;
    if (fromAddress.isEmpty()) {
        result.error = QStringLiteral("Avsändarens mailadress saknas.");
        return result;
    }
    if (message.recipients.isEmpty()) {
        result.error = QStringLiteral("Mottagarens mailadress saknas.");
        return result;
    }
    result.error = headerProblem(message, fromAddress);
    if (!result.error.isEmpty())
        return result;
    QFile attachment(message.attachmentPath);
    if (!attachment.open(QIODevice::ReadOnly)) {
        result.error = QStringLiteral("Kan inte läsa filen %1: %2")
                           .arg(message.attachmentPath, attachment.errorString());
        return result;
    }
    const QByteArray attachmentBytes = attachment.readAll();
    attachment.close();

    // Made before the handle, so that it outlives the handle's last socket.
    SendGuard guard(cancel, deadline);
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
    if (!curl) {
        result.error = QStringLiteral("libcurl kunde inte startas.");
        return result;
    }
    CURL* c = curl.get();
    char errorBuffer[CURL_ERROR_SIZE] = {};
    const QByteArray scheme = settings.tls == MailSettings::Tls::Implicit ? "smtps" : "smtp";
    const QByteArray url =
        scheme + "://" + settings.host.toUtf8() + ":" + QByteArray::number(settings.port);
    curl_easy_setopt(c, CURLOPT_URL, url.constData());
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    // Every stage within the one limit; the guard below holds it where libcurl would not.
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, std::min(20L, timeLimitSeconds));
    curl_easy_setopt(c, CURLOPT_TIMEOUT, timeLimitSeconds);
    curl_easy_setopt(c, CURLOPT_SERVER_RESPONSE_TIMEOUT, timeLimitSeconds);
    // The connection ends with this handle and its limits, not later in a cache of libcurl's.
    curl_easy_setopt(c, CURLOPT_FORBID_REUSE, 1L);
    // Cleaning up never waits for a name lookup that hangs.
    curl_easy_setopt(c, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(c, CURLOPT_OPENSOCKETFUNCTION, &SendGuard::open);
    curl_easy_setopt(c, CURLOPT_OPENSOCKETDATA, &guard);
    curl_easy_setopt(c, CURLOPT_CLOSESOCKETFUNCTION, &SendGuard::close);
    curl_easy_setopt(c, CURLOPT_CLOSESOCKETDATA, &guard);
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, &guard);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, &SendGuard::progress);
    if (settings.tls == MailSettings::Tls::StartTls)
        curl_easy_setopt(c, CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
    const QByteArray user = settings.userId.toUtf8();
    const QByteArray password = settings.password.toUtf8();
    if (!user.isEmpty()) {
        curl_easy_setopt(c, CURLOPT_USERNAME, user.constData());
        curl_easy_setopt(c, CURLOPT_PASSWORD, password.constData());
    }
    const QByteArray mailFrom = "<" + fromAddress.toUtf8() + ">";
    curl_easy_setopt(c, CURLOPT_MAIL_FROM, mailFrom.constData());
    CurlSlist recipients;
    for (const QString& r : message.recipients)
        recipients.append("<" + MailAddressList::bareAddress(r).toUtf8() + ">");
    curl_easy_setopt(c, CURLOPT_MAIL_RCPT, recipients.list);

    CurlSlist headers;
    for (const QString& h : headerLines(message, fromAddress))
        headers.append(h.toUtf8());
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers.list);

    std::unique_ptr<curl_mime, decltype(&curl_mime_free)> mime(curl_mime_init(c), curl_mime_free);
    const QByteArray body = message.bodyLines.join(QStringLiteral("\r\n")).toUtf8() + "\r\n";
    curl_mimepart* text = curl_mime_addpart(mime.get());
    curl_mime_data(text, body.constData(), size_t(body.size()));
    curl_mime_type(text, "text/plain; charset=UTF-8");
    curl_mime_encoder(text, "quoted-printable");
    curl_mimepart* file = curl_mime_addpart(mime.get());
    curl_mime_data(file, attachmentBytes.constData(), size_t(attachmentBytes.size()));
    const QByteArray fileName = QFileInfo(message.attachmentPath).fileName().toUtf8();
    curl_mime_filename(file, fileName.constData());
    curl_mime_type(file, "application/octet-stream");
    curl_mime_encoder(file, "base64");
    curl_easy_setopt(c, CURLOPT_MIMEPOST, mime.get());

    // Connect, send and disconnect: the easy handle closes its connection when cleaned up.
    const CURLcode code = curl_easy_perform(c);
    // The guard may have cut the connection: what the user or the clock did comes first.
    if (guard.cancelled()) {
        result.cancelled = true;
        result.error = QStringLiteral("Sändningen avbröts.");
        return result;
    }
    if (code != CURLE_OK &&
        (guard.timedOut() || code == CURLE_OPERATION_TIMEDOUT || guard.stop())) {
        result.error =
            QStringLiteral("Servern svarade inte inom %1 sekunder.").arg(timeLimitSeconds);
        return result;
    }
    if (code != CURLE_OK) {
        result.error = QString::fromUtf8(errorBuffer[0] ? errorBuffer : curl_easy_strerror(code));
        return result;
    }
    result.sent = true;
    return result;
}

} // namespace vexamat
