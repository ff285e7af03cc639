/*
 * Maps report formats to suffixes, save-dialog filters and default file names, and writes a report
 * in a chosen format. Every format is first made as bytes in memory: PDF through ReportRenderer
 * into a QBuffer, and RTF, HTML and Excel through their own converters. The bytes are then written
 * by SafeFileWriter, and failures reach the caller as ReportTextFile's write-failed message.
 */
#include "output/ReportExport.h"

#include "core/files/SafeFileWriter.h"
#include "core/reports/ReportTextFile.h"
#include "output/ReportHtml.h"
#include "output/ReportRenderer.h"
#include "output/ReportRtf.h"
#include "output/ReportXlsx.h"

#include <QBuffer>
#include <QDir>
#include <QPdfWriter>

namespace vexamat {

namespace {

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

QString ReportExport::suffix(Format format) {
    switch (format) {
    case Format::Pdf:
        return QStringLiteral("pdf");
    case Format::Rtf:
        return QStringLiteral("rtf");
    case Format::Excel:
        return QStringLiteral("xlsx");
    case Format::Html:
        return QStringLiteral("html");
    }
    // A value outside the enum gets an empty suffix.
    return {};
}

QString ReportExport::fileFilter(Format format) {
    switch (format) {
    case Format::Pdf:
        return QStringLiteral("PDF-filer (*.pdf)");
    case Format::Rtf:
        return QStringLiteral("RTF-filer (*.rtf)");
    case Format::Excel:
        return QStringLiteral("Excel-filer (*.xlsx)");
    case Format::Html:
        return QStringLiteral("HTML-filer (*.html *.htm)");
    }
    return {};
}

std::optional<ReportExport::Format> ReportExport::formatOfSuffix(const QString& text) {
    // The match is case-insensitive, and both "html" and "htm" give Html, while suffix(Html)
    // always gives "html".
    const QString s = text.toLower();
    if (s == QLatin1String("pdf"))
        return Format::Pdf;
    if (s == QLatin1String("rtf"))
        return Format::Rtf;
    if (s == QLatin1String("xlsx"))
        return Format::Excel;
    if (s == QLatin1String("html") || s == QLatin1String("htm"))
        return Format::Html;
    return std::nullopt;
}

QString ReportExport::defaultPath(const QString& folder, Format format) {
    // For example, folder "reports" and Pdf give "reports/" followed by kDefaultBaseName and
    // ".pdf".
    return QDir(folder).filePath(kDefaultBaseName + QLatin1Char('.') + suffix(format));
}

bool ReportExport::writePdf(const Report& report, const QString& path, QString* error) {
    // Made in memory first, so that the file is written by the one checked writer.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setCreator(QStringLiteral("Vexamat"));
        writer.setTitle(report.headerText);
        writer.setResolution(300);
        if (!ReportRenderer(report).print(writer))
            return fail(path, error);
    }
    return writeBytes(path, buffer.data(), error);
}

bool ReportExport::write(const Report& report, Format format, const QString& path, QString* error) {
    switch (format) {
    case Format::Pdf:
        return writePdf(report, path, error);
    case Format::Rtf:
        return writeBytes(path, ReportRtf::toBytes(report), error);
    case Format::Html:
        return writeBytes(path, ReportHtml::toBytes(report), error);
    case Format::Excel: {
        QByteArray bytes;
        if (!ReportXlsx::toBytes(report, &bytes))
            return fail(path, error);
        return writeBytes(path, bytes, error);
    }
    }
    // This is reached only by a value outside the enum.
    return fail(path, error);
}

} // namespace vexamat
