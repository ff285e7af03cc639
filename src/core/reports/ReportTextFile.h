#pragma once

#include "core/reports/ReportLine.h"

#include <QString>

namespace vexamat {

// The report lines as plain text: one line per record, its section title after a tab.
// UTF-8 with LF line ends; a line break or tab inside a record is written as a blank.
class ReportTextFile {
public:
    static QByteArray toBytes(const ReportLines& lines);
    // Writes atomically; false with a Swedish message naming the file when it fails.
    static bool write(const QString& path, const ReportLines& lines, QString* error);
    // "Kan ej skriva filen PATH", then the reason on a line of its own when there is one.
    static QString writeFailed(const QString& path, const QString& reason = {});
};

} // namespace vexamat
