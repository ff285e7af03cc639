/*
 * Gives a test a tiny tmpfs mounted over a temporary folder, which fill() packs to its last byte
 * and release() frees again. The constructor mounts it with the mount program; if the folder
 * cannot be made or the mount fails, m_mounted stays false and m_why holds the reason.
 * makeReadOnly() remounts it read-only. The destructor unmounts it in its body, before the
 * QTemporaryDir member is destroyed and removes the folder.
 */
#include "support/FullDisk.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace vexamat {

namespace {

const QString kFiller = QStringLiteral(".fyllnad");

// Runs a program and waits up to 30 seconds, with stdout and stderr merged and trimmed into
// output. Returns -1 on timeout or crash, otherwise the exit code; on timeout output is left as it
// was.
int run(const QString& program, const QStringList& arguments, QString* output) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(30000))
        return -1;
    *output = QString::fromLocal8Bit(process.readAll()).trimmed();
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

} // namespace

FullDisk::FullDisk(int kilobytes) {
    if (!m_dir.isValid()) {
        m_why = QStringLiteral("no temporary folder");
        return;
    }
    QString output;
    // With the default 256 kilobytes the option reads size=256k.
    const int code =
        run(QStringLiteral("mount"),
            {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
             QStringLiteral("size=%1k").arg(kilobytes), QStringLiteral("tmpfs"), m_dir.path()},
            &output);
    m_mounted = code == 0;
    if (!m_mounted)
        m_why = QStringLiteral("cannot mount a small tmpfs (root needed): ") + output;
}

FullDisk::~FullDisk() {
    if (!m_mounted)
        return;
    QString output;
    run(QStringLiteral("umount"), {m_dir.path()}, &output);
}

QString FullDisk::filePath(const QString& name) const {
    return QDir(m_dir.path()).filePath(name);
}

void FullDisk::fill() {
    const QByteArray path = QFile::encodeName(filePath(kFiller));
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    if (fd < 0)
        return;
    // Whole pages while they go, then byte by byte up to the last one.
    const QByteArray page(4096, 'x');
    while (::write(fd, page.constData(), std::size_t(page.size())) > 0) {
    }
    while (::write(fd, "x", 1) > 0) {
    }
    ::close(fd);
}

bool FullDisk::makeReadOnly() {
    QString output;
    return m_mounted &&
           run(QStringLiteral("mount"),
               {QStringLiteral("-o"), QStringLiteral("remount,ro"), m_dir.path()}, &output) == 0;
}

void FullDisk::release() {
    QFile::remove(filePath(kFiller));
}

} // namespace vexamat
