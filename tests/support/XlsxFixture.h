#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

namespace vexamat {

// Writes a one-sheet .xlsx as the Food Agency exports it: every cell that reads as a
// number is stored as a number, other texts as strings, empty texts as no cell.
class XlsxFixture {
public:
    static bool write(const QString& path, const QList<QStringList>& rows);
    // Writes a zip archive of the given parts (name, content) as they stand, for worksheets
    // no spreadsheet program would write.
    static bool writeParts(const QString& path, const QList<std::pair<QString, QByteArray>>& parts);
    // The three heading rows of an export followed by the given column names.
    static QList<QStringList> headings(const QStringList& columns);
};

} // namespace vexamat
