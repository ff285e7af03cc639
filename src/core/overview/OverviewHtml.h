#pragma once

#include "core/overview/OverviewEntry.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace vexamat {

class OverviewTable;

// The overview as one self-contained HTML page (well-formed XML, UTF-8): a heading with the
// folder, a legend of the marks and one table row per registration, shares of the norm below
// or above the limits marked by their background.
class OverviewHtml {
public:
    static QByteArray toBytes(const OverviewTable& table, const std::vector<OverviewEntry>& entries,
                              const QString& folder);
    // Escaped for HTML and XML; characters XML does not allow become U+FFFD.
    static QString escape(const QString& text);
};

} // namespace vexamat
