#include "core/files/SafeFileWriter.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstring>

#include <unistd.h>

namespace vexamat {

namespace {

SafeFileWriter::Outcome failed(bool opened, const QString& why) {
    return {false, opened, why};
}

// Why QSaveFile could not start the temporary file: errno where the system gave one.
QString openReason(const QString& path, int errorNumber) {
    const QFileInfo info(path);
    if (info.isDir())
        return QStringLiteral("Det finns en mapp med samma namn.");
    if (info.exists() && !info.isWritable())
        return QStringLiteral("Filen är skrivskyddad.");
    if (!info.dir().exists())
        return QStringLiteral("Mappen finns inte.");
    if (errorNumber != 0)
        return SafeFileWriter::reason(errorNumber);
    return QStringLiteral("Det går inte att skapa en fil i mappen.");
}

} // namespace

QString SafeFileWriter::reason(int errorNumber) {
    switch (errorNumber) {
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("Disken är full.");
    case EROFS:
        return QStringLiteral("Disken är skrivskyddad.");
    case EACCES:
    case EPERM:
        return QStringLiteral("Du saknar behörighet att skriva i mappen.");
    case ENAMETOOLONG:
        return QStringLiteral("Filnamnet är för långt.");
    case ENOENT:
    case ENOTDIR:
        return QStringLiteral("Mappen finns inte.");
    case EISDIR:
        return QStringLiteral("Det finns en mapp med samma namn.");
    case EIO:
        return QStringLiteral("Disken gav ett skrivfel.");
    case EFBIG:
        return QStringLiteral("Filen blir för stor.");
    default:
        break;
    }
    return QStringLiteral("Filen kunde inte skrivas (%1).")
        .arg(QString::fromLocal8Bit(std::strerror(errorNumber)));
}

bool SafeFileWriter::write(const QString& path, const QByteArray& bytes, QString* error,
                           Access access) {
    const Outcome outcome = save(path, bytes, access);
    if (!outcome.written && error)
        *error = outcome.reason;
    return outcome.written;
}

SafeFileWriter::Outcome SafeFileWriter::save(const QString& path, const QByteArray& bytes,
                                             Access access) {
    QSaveFile file(path);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly))
        return failed(false, openReason(path, errno));
    // The password file must never be readable by others, not even for a moment.
    if (access == Access::OwnerOnly &&
        !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        const int e = errno;
        file.cancelWriting();
        return failed(true, reason(e != 0 ? e : EPERM));
    }
    // Straight to the file, past QSaveFile's buffer, so that a write the disk refuses is seen
    // here with its cause and not lost in commit().
    const int fd = file.handle();
    const char* at = bytes.constData();
    qint64 left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, at, std::size_t(left));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            const int e = errno;
            file.cancelWriting();
            return failed(true, reason(e));
        }
        at += n;
        left -= n;
    }
    // A disk that allocates late (ext4, network file systems) says it is full only here.
    if (::fsync(fd) != 0) {
        const int e = errno;
        file.cancelWriting();
        return failed(true, reason(e));
    }
    errno = 0;
    if (file.error() != QFileDevice::NoError || !file.commit()) {
        const int e = errno;
        return failed(true, e != 0 ? reason(e) : QStringLiteral("Filen kunde inte ersättas."));
    }
    return {true, true, {}};
}

} // namespace vexamat
