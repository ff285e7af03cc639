#pragma once

#include "core/overview/OverviewEntry.h"

#include <QString>

#include <optional>
#include <vector>

namespace vexamat {

class OverviewTable;

// Writes the overview to a file of the type its name ends in: ".xlsx" (Excel), ".skv"
// (semicolon-separated, for any spreadsheet) or ".html". Every file is replaced whole: on
// failure an older file of the same name is left as it was.
class OverviewExport {
public:
    enum class Format { Xlsx, Skv, Html };

    static std::optional<Format> formatOfSuffix(const QString& suffix);
    static QString suffix(Format format);
    // For the save dialog: "Excel-filer (*.xlsx);;Semikolonseparerad text (*.skv);;...".
    static QString fileFilter();

    // False with a Swedish message naming the file when it cannot be written (or its type
    // is none of the three). folder is named in the HTML page's heading.
    static bool write(const QString& path, const OverviewTable& table,
                      const std::vector<OverviewEntry>& entries, const QString& folder,
                      QString* error);
};

} // namespace vexamat
