/*
 * Picks an overview file format from a file name's suffix and writes the overview in it. The bytes
 * come from OverviewSkv, OverviewHtml or OverviewXlsx. Writing goes through SafeFileWriter, and
 * failures become ReportTextFile's write-failed message.
 */
#include "output/OverviewExport.h"

#include "core/files/SafeFileWriter.h"
#include "core/overview/OverviewHtml.h"
#include "core/overview/OverviewSkv.h"
#include "core/overview/OverviewTable.h"
#include "core/reports/ReportTextFile.h"
#include "output/OverviewXlsx.h"

#include <QFileInfo>

namespace vexamat {

namespace {

// Stores the message only when the caller asked for one. It always returns false, so callers can
// return its result directly.
bool fail(const QString& path, QString* error, const QString& reason = {}) {
    if (error)
        *error = ReportTextFile::writeFailed(path, reason);
    return false;
}

bool writeBytes(const QString& path, const QByteArray& bytes, QString* error) {
    QString reason;
    if (!SafeFileWriter::write(path, bytes, &reason))
        return fail(path, error, reason);
    return true;
}

} // namespace

std::optional<OverviewExport::Format> OverviewExport::formatOfSuffix(const QString& suffix) {
    // The match is case-insensitive, so "XLSX" and "Htm" are recognised. A name without a suffix
    // gives an empty text and nullopt.
    const QString s = suffix.toLower();
    if (s == QLatin1String("xlsx"))
        return Format::Xlsx;
    if (s == QLatin1String("skv"))
        return Format::Skv;
    if (s == QLatin1String("html") || s == QLatin1String("htm"))
        return Format::Html;
    return std::nullopt;
}

QString OverviewExport::suffix(Format format) {
    switch (format) {
    case Format::Xlsx:
        return QStringLiteral("xlsx");
    case Format::Skv:
        return QStringLiteral("skv");
    case Format::Html:
        // Html falls through to the final return, which also covers any value outside the enum.
        break;
    }
    return QStringLiteral("html");
}

QString OverviewExport::fileFilter() {
    return QStringLiteral("Excel-filer (*.xlsx);;Semikolonseparerad text (*.skv);;"
                          "HTML-filer (*.html *.htm)");
}

bool OverviewExport::write(const QString& path, const OverviewTable& table,
                           const std::vector<OverviewEntry>& entries, const QString& folder,
                           QString* error) {
    const std::optional<Format> format = formatOfSuffix(QFileInfo(path).suffix());
    if (!format) {
        if (error)
            *error = QStringLiteral("Okänd filtyp: %1 (välj .xlsx, .skv eller .html)").arg(path);
        return false;
    }
    switch (*format) {
    case Format::Skv:
        return writeBytes(path, OverviewSkv::toBytes(table, entries), error);
    case Format::Html:
        return writeBytes(path, OverviewHtml::toBytes(table, entries, folder), error);
    case Format::Xlsx: {
        QByteArray bytes;
        if (!OverviewXlsx::toBytes(table, entries, &bytes))
            return fail(path, error);
        return writeBytes(path, bytes, error);
    }
    }
    // This is reached only by a Format value outside the three named ones.
    return fail(path, error);
}

} // namespace vexamat
