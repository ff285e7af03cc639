#include "core/reports/ExportFile.h"

#include "core/files/SafeFileWriter.h"
#include "core/text/TextCodec.h"

#include <QFile>

namespace vexamat {

ExportFile::Status ExportFile::write(const QString& path, Mode mode, const QStringList& lines,
                                     QString* reason) {
    QByteArray content;
    if (mode == Mode::Append && QFile::exists(path)) {
        QFile old(path);
        if (!old.open(QIODevice::ReadOnly)) {
            if (reason)
                *reason = QStringLiteral("Filen går inte att läsa.");
            return Status::OpenFailed;
        }
        content = old.readAll();
        if (old.error() != QFileDevice::NoError) {
            if (reason)
                *reason = QStringLiteral("Filen går inte att läsa.");
            return Status::OpenFailed;
        }
        // A file that ends in the middle of a line gets its line end, so the first added
        // line does not run on from it.
        if (!content.isEmpty() && !content.endsWith('\n'))
            content += "\r\n";
    }
    content += TextCodec::joinLines(lines);

    // The whole file is written anew, also when adding: a full disk leaves the old one whole.
    const SafeFileWriter::Outcome outcome = SafeFileWriter::save(path, content);
    if (outcome.written)
        return Status::Written;
    if (reason)
        *reason = outcome.reason;
    return outcome.opened ? Status::WriteFailed : Status::OpenFailed;
}

QString ExportFile::failureMessage(Status status, const QString& path, const QString& reason) {
    QString text;
    switch (status) {
    case Status::Written:
        return {};
    case Status::OpenFailed:
        text = QStringLiteral("Kan inte öppna filen:  ") + path;
        break;
    case Status::WriteFailed:
        text = QStringLiteral("Kan inte skriva till filen:  ") + path;
        break;
    }
    if (!reason.isEmpty())
        text += QLatin1Char('\n') + reason;
    return text;
}

} // namespace vexamat
