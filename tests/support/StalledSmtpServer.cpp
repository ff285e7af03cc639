/*
 * Runs a Python SMTP server as a child process that prints its port and then one "data" per
 * finished mail on stdout. The constructor reads the port, mailsIn() counts the reports, and the
 * destructor kills the process. The script answers the greeting, EHLO/HELO, MAIL, RCPT and DATA,
 * and reads the mail up to its lone dot. It then keeps the connection in a list, open and silent,
 * and waits for the next one.
 */
#include "support/StalledSmtpServer.h"

namespace vexamat {

namespace {

// Prints its port, then "data" once the mail is in.
const char* const kScript = R"(
import socket, sys
s = socket.socket()
s.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
s.bind(("127.0.0.1", 0))
s.listen(4)
print(s.getsockname()[1], flush=True)
held = []
while True:
    c, _ = s.accept()
    held.append(c)
    f = c.makefile("rb")
    c.sendall(b"220 stilla ESMTP\r\n")
    while True:
        line = f.readline()
        if not line:
            break
        word = line[:4].upper()
        if word in (b"EHLO", b"HELO"):
            c.sendall(b"250 stilla\r\n")
        elif word in (b"MAIL", b"RCPT"):
            c.sendall(b"250 ok\r\n")
        elif word == b"DATA":
            c.sendall(b"354 go on\r\n")
            while f.readline() not in (b".\r\n", b""):
                pass
            print("data", flush=True)
            break  # and never a word more
)";

} // namespace

StalledSmtpServer::StalledSmtpServer() {
    m_process.start(QStringLiteral("/usr/bin/python3"),
                    {QStringLiteral("-c"), QString::fromLatin1(kScript)});
    // The first output line is the port the system chose when the script bound port 0. If nothing
    // comes within 20 seconds, or the line is not a number, the port stays 0.
    if (m_process.waitForStarted() && m_process.waitForReadyRead(20000))
        m_port = m_process.readLine().trimmed().toInt();
}

StalledSmtpServer::~StalledSmtpServer() {
    m_process.kill();
    m_process.waitForFinished();
}

int StalledSmtpServer::mailsIn() {
    // Output is accumulated across calls, so a "data" split between two reads is still counted
    // once.
    m_said += m_process.readAllStandardOutput();
    return int(m_said.count("data"));
}

} // namespace vexamat
