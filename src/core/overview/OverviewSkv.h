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
// the line of column titles.
class OverviewSkv {
public:
    static QStringList lines(const OverviewTable& table, const std::vector<OverviewEntry>& entries);
    // The file's bytes: Windows-1252, every line ended by CR LF.
    static QByteArray toBytes(const OverviewTable& table,
                              const std::vector<OverviewEntry>& entries);

    // A text as one field that stays text: names and labels come from a client's files, so
    // a line break becomes a blank, a field holding ";" or '"' is quoted (a quote doubled),
    // and a field that a spreadsheet would take for a formula (a leading =, +, -, @ or tab)
    // starts with an apostrophe.
    static QString field(const QString& text);
    // A number with the given decimals and a decimal comma.
    static QString number(double value, int decimals);
};

} // namespace vexamat
