#pragma once

#include <QString>

namespace vexamat {

// The folder the client overview was last shown for, kept in the data folder
// (oversiktsmapp.txt, one line in UTF-8), so that the overview opens on it the next time.
class OverviewFolderFile {
public:
    static inline const QString kFileName = QStringLiteral("oversiktsmapp.txt");

    // The remembered folder while it exists; otherwise fallback (the registration folder).
    static QString read(const QString& dataDir, const QString& fallback);
    // False with the reason when the file cannot be written.
    static bool write(const QString& dataDir, const QString& folder, QString* error = nullptr);
};

} // namespace vexamat
