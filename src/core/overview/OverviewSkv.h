#pragma once

#include "core/overview/OverviewEntry.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

namespace vexamat {

class OverviewTable;

// The overview as a semicolon-separated file (".skv") for a spreadsheet: Windows-1252, CR LF,
// every field ending with ";", numbers with a decimal comma, one line per registration after
// the line of column titles. Names and labels come from the clients' files and are written
// as every export's text cells are (CsvCell): never a field separator, a line break or a
// formula.
class OverviewSkv {
public:
    static QStringList lines(const OverviewTable& table, const std::vector<OverviewEntry>& entries);
    // The file's bytes: Windows-1252, every line ended by CR LF.
    static QByteArray toBytes(const OverviewTable& table,
                              const std::vector<OverviewEntry>& entries);

    // A number with the given decimals and a decimal comma.
    static QString number(double value, int decimals);
};

} // namespace vexamat
