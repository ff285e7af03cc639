/*
 * Remembers the overview's folder as one line of a small file in the data folder, read back with a
 * fallback.
 */
#include "core/overview/OverviewFolderFile.h"

#include "core/files/SafeFileWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace vexamat {

QString OverviewFolderFile::read(const QString& dataDir, const QString& fallback) {
    QFile file(QDir(dataDir).filePath(kFileName));
    if (!file.open(QIODevice::ReadOnly))
        return fallback;
    // Only the first line counts; trimming removes the "\r\n" that write appends.
    const QString folder = QString::fromUtf8(file.readLine()).trimmed();
    // An empty line or a folder that is gone gives the fallback.
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : fallback;
}

bool OverviewFolderFile::write(const QString& dataDir, const QString& folder, QString* error) {
    // UTF-8, a file of its own: a folder's name may hold any letter.
    const QString path = QDir(dataDir).filePath(kFileName);
    // Stored absolute, so a relative folder is resolved against the current directory when it is
    // written.
    const QByteArray bytes = QFileInfo(folder).absoluteFilePath().toUtf8() + "\r\n";
    QString reason;
    if (!SafeFileWriter::write(path, bytes, &reason)) {
        if (error)
            *error = QStringLiteral("Kan ej spara vilken mapp översikten visar i %1\n%2")
                         .arg(path, reason);
        return false;
    }
    return true;
}

} // namespace vexamat
