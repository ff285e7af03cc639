#pragma once

#include <QByteArray>
#include <QProcess>

namespace vexamat {

// An SMTP server on 127.0.0.1 (python3) that takes a whole mail and then never says another
// word: not to the mail's end, not to QUIT. port is 0 when it could not start.
class StalledSmtpServer {
public:
    StalledSmtpServer();
    ~StalledSmtpServer();

    int port() const { return m_port; }
    // How many whole mails have come in.
    int mailsIn();

private:
    QProcess m_process;
    QByteArray m_said;
    int m_port = 0;
};

} // namespace vexamat
