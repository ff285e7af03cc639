#pragma once

#include "core/reports/Report.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace vexamat {

// The report as plain text, showing what the printed pages show: each page group under its
// title, with the report header on the right and a rule below, then its lines; the bar rows
// as columns of figures (name, amount, percentage of the recommendation, recommendation)
// under the headings of the page's scale line; the energy pies as their shares; the
// information text last. UTF-8 with LF line ends, no trailing blanks; a line break or tab
// inside a name or note is written as a blank.
class ReportTextFile {
public:
    static QStringList lines(const Report& report);
    static QByteArray toBytes(const Report& report);
    // Writes atomically; false with a Swedish message naming the file when it fails.
    static bool write(const QString& path, const Report& report, QString* error);
    // "Kan ej skriva filen PATH", then the reason on a line of its own when there is one.
    static QString writeFailed(const QString& path, const QString& reason = {});
};

} // namespace vexamat
