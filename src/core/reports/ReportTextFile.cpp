#include "core/reports/ReportTextFile.h"

#include "core/files/SafeFileWriter.h"

#include <QDir>

namespace vexamat {

namespace {

// A food name or note with a line break or a tab would split its record or move its title.
QByteArray oneField(const QString& text) {
    QString t = text;
    for (QChar& c : t) {
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QLatin1Char('\t'))
            c = QLatin1Char(' ');
    }
    return t.toUtf8();
}

} // namespace

QByteArray ReportTextFile::toBytes(const ReportLines& lines) {
    QByteArray bytes;
    for (const ReportLine& line : lines)
        bytes += oneField(line.text) + '\t' + oneField(line.title) + '\n';
    return bytes;
}

QString ReportTextFile::writeFailed(const QString& path, const QString& reason) {
    const QString text =
        QStringLiteral("Kan ej skriva filen %1").arg(QDir::toNativeSeparators(path));
    return reason.isEmpty() ? text : text + QLatin1Char('\n') + reason;
}

bool ReportTextFile::write(const QString& path, const ReportLines& lines, QString* error) {
    QString reason;
    if (SafeFileWriter::write(path, toBytes(lines), &reason))
        return true;
    if (error)
        *error = writeFailed(path, reason);
    return false;
}

} // namespace vexamat
