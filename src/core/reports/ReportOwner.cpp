/*
 * Reads the owner name from the first line of the owner file in the data folder, empty when the
 * file cannot be opened, and joins it with a report title for page headers.
 */
#include "core/reports/ReportOwner.h"

#include <QDir>
#include <QFile>

namespace vexamat {

QString ReportOwner::read(const QString& dataDir) {
    QFile file(QDir(dataDir).filePath(kFileName));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readLine()).trimmed();
}

QString ReportOwner::headerText(const QString& title, const QString& owner) {
    if (title.isEmpty() || owner.isEmpty())
        return title.isEmpty() ? owner : title;
    return title + QStringLiteral(" / ") + owner;
}

} // namespace vexamat
