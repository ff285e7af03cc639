/*
 * Runs a ReportBatch over many registrations and collects the written, skipped and failed files
 * and the warnings in one Outcome. writeEach builds and exports each target separately through
 * ReportExport. writeCombined paints every built report's pages into one QPdfWriter over a memory
 * buffer, which SafeFileWriter writes once all pages are painted. Both check the cancel flag
 * before each registration and report progress after it.
 */
#include "output/ReportBatchWriter.h"

#include "core/files/SafeFileWriter.h"
#include "core/reports/ReportTextFile.h"
#include "output/ReportRenderer.h"

#include <QBuffer>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>

#include <optional>

namespace vexamat {

namespace {

// A null flag means the run cannot be cancelled.
bool isCancelled(const std::atomic<bool>* cancel) {
    return cancel && cancel->load();
}

// The report of one registration, or nullopt with the failure noted in the outcome.
std::optional<Report> buildOne(ReportBatch& batch, const QString& source,
                               ReportBatchWriter::Outcome& outcome) {
    Report report;
    QString problem;
    QStringList warnings;
    const bool built = batch.build(source, &report, &problem, &warnings);
    const QString name = QFileInfo(source).fileName();
    // Warnings are kept even when the build then fails.
    for (const QString& warning : std::as_const(warnings))
        outcome.warnings << name + QStringLiteral(": ") + warning;
    if (!built) {
        outcome.failed << name + QStringLiteral(": ") + problem;
        return std::nullopt;
    }
    return report;
}

} // namespace

ReportBatchWriter::Outcome ReportBatchWriter::writeEach(ReportBatch& batch,
                                                        const QList<ReportBatch::Target>& targets,
                                                        ReportExport::Format format,
                                                        const Progress& progress,
                                                        const std::atomic<bool>* cancel) {
    Outcome outcome;
    for (int i = 0; i < targets.size(); ++i) {
        if (isCancelled(cancel)) {
            outcome.cancelled = true;
            break;
        }
        const ReportBatch::Target& target = targets.at(i);
        // An existing file that is to be kept is not built at all.
        if (QFileInfo::exists(target.path) && !target.overwrite) {
            outcome.skipped << target.path;
        } else if (const std::optional<Report> report = buildOne(batch, target.source, outcome)) {
            QString error;
            if (ReportExport::write(*report, format, target.path, &error))
                outcome.written << target.path;
            else
                outcome.failed << QFileInfo(target.source).fileName() + QStringLiteral(": ") +
                                      error;
        }
        // Progress counts every target alike, whether it was written, skipped or failed.
        if (progress)
            progress(i + 1, int(targets.size()));
    }
    return outcome;
}

ReportBatchWriter::Outcome
ReportBatchWriter::writeCombined(ReportBatch& batch, const QStringList& files, const QString& path,
                                 const Progress& progress, const std::atomic<bool>* cancel) {
    Outcome outcome;
    // Made in memory first, so that the file is written by the one checked writer.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setCreator(QStringLiteral("Vexamat"));
    writer.setTitle(ReportExport::kDefaultBaseName);
    writer.setResolution(300);
    writer.setPageLayout(ReportRenderer::pageLayout());
    QPainter painter;
    bool painted = false;
    bool deviceFailed = false;
    // A device failure stops the loop over files as well as the loop over pages.
    for (int i = 0; i < files.size() && !deviceFailed; ++i) {
        if (isCancelled(cancel)) {
            outcome.cancelled = true;
            break;
        }
        if (const std::optional<Report> report = buildOne(batch, files.at(i), outcome)) {
            const ReportRenderer renderer(*report);
            for (int page = 0; page < renderer.pageCount(); ++page) {
                // The painter is begun at the first page to paint, which opens the PDF's first
                // page. Every later page, including the first page of the next registration, needs
                // newPage.
                if (!painted) {
                    if (!painter.begin(&writer)) {
                        deviceFailed = true;
                        break;
                    }
                    painted = true;
                } else if (!writer.newPage()) {
                    deviceFailed = true;
                    break;
                }
                // The renderer draws in units of kDpi per inch. At the writer's 300 dpi, each unit
                // becomes 300 / kDpi device units.
                const double scale = writer.logicalDpiX() / ReportRenderer::kDpi;
                painter.save();
                painter.scale(scale, scale);
                renderer.paintPage(painter, page);
                painter.restore();
            }
        }
        if (progress)
            progress(i + 1, int(files.size()));
    }
    // Ending the painter finishes the PDF in the buffer, which must happen before buffer.data() is
    // taken.
    if (painted && !painter.end())
        deviceFailed = true;
    // When no report was built, nothing is written and only the per-file failures are reported. A
    // cancelled run leaves any existing file as it was.
    if (!painted || outcome.cancelled || deviceFailed) {
        if (deviceFailed)
            outcome.failed << ReportTextFile::writeFailed(path);
        return outcome;
    }
    QString reason;
    if (!SafeFileWriter::write(path, buffer.data(), &reason)) {
        outcome.failed << ReportTextFile::writeFailed(path, reason);
        return outcome;
    }
    outcome.written << path;
    return outcome;
}

} // namespace vexamat
