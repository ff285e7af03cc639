#pragma once

#include "core/mail/MailMessage.h"
#include "core/mail/MailSettings.h"

#include <QString>

#include <atomic>

namespace vexamat {

// Sends one message with its attachment through libcurl: connect, send, disconnect.
// Blocks until the server has answered; call it off the user-interface thread.
class SmtpSender {
public:
    // The whole send, connecting, waiting for each answer and saying goodbye included, ends
    // after this at the latest: a server that stops answering must not keep the user waiting.
    static constexpr long kTimeLimitSeconds = 60;

    struct Result {
        bool sent = false;
        bool cancelled = false;
        QString error; // libcurl's reason when not sent
    };

    // cancel, when given, is watched while the send runs; setting it ends the send unsent
    // within a fraction of a second, also while the server is silent. timeLimitSeconds is
    // shorter only in tests.
    static Result send(const MailSettings& settings, const MailMessage& message,
                       const std::atomic_bool* cancel = nullptr,
                       long timeLimitSeconds = kTimeLimitSeconds);
    // The reason a message cannot go out as it is (a line break in a header field would let
    // the text add header lines or SMTP commands); empty when it can.
    static QString headerProblem(const MailMessage& message, const QString& fromAddress);
    // The header lines put in front of the message: From, To, Reply-To, Subject, Date.
    static QStringList headerLines(const MailMessage& message, const QString& fromAddress);
};

} // namespace vexamat
