/*
 * Builds the reports of several registration files, one after another, in one shared working
 * state, and works out distinct output file names for such a batch. build finishes or clears an
 * interrupted save, reads the file into the state and recalculates its results. It then has
 * ReportLineBuilder lay out the lines and fills the header, pie and info fields from the stored
 * choices and from the owner name. targets only computes paths and checks whether they exist; it
 * writes nothing.
 */
#include "core/reports/ReportBatch.h"

#include "core/AppState.h"
#include "core/files/RegistrationDocument.h"
#include "core/reports/ReportLineBuilder.h"
#include "core/reports/ReportOwner.h"
#include "core/text/TextCodec.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace vexamat {

// The owner name is read once, here, so every report of the batch carries the same header text.
ReportBatch::ReportBatch(AppState& state, const Choices& choices)
    : m_state(state), m_choices(choices), m_reader(state),
      m_owner(ReportOwner::read(state.DataDir)) {}

bool ReportBatch::build(const QString& path, Report* report, QString* problem,
                        QStringList* warnings) {
    // As opening does: a save of this registration that was killed half way is finished
    // (or cleared) first.
    const QString interrupted = RegistrationDocument::finishInterruptedSave(path);
    // warnings and problem may be null; the remarks or the failure text are then dropped, but the
    // return value still tells the outcome.
    if (warnings && !interrupted.isEmpty())
        *warnings << interrupted;
    if (!QFileInfo(path).isFile()) {
        if (problem)
            *problem = RegistrationFile::kOpenFailed + QStringLiteral(": ") + path +
                       QStringLiteral(" finns inte");
        return false;
    }
    // Remarks are collected before the status is checked, so a failed read still passes on what it
    // found.
    const RegistrationFile::ReadResult result = m_reader.read(path);
    if (warnings) {
        *warnings << result.missingFoods;
        if (result.overflowed())
            *warnings << RegistrationFile::overflowMessage(result);
        if (!result.boundedAmounts.isEmpty())
            *warnings << RegistrationFile::boundedAmountsMessage(result);
    }
    if (result.status == RegistrationFile::Status::Failed) {
        if (problem)
            *problem = RegistrationFile::failureText(result, path);
        return false;
    }
    // Results must be recalculated after the read and before building, because the builder reads
    // only the state's results, which until now belong to the previous file.
    m_state.recalculate();
    *report = ReportLineBuilder(m_state).build(m_choices.options);
    // Header, pie and info fields are set after the builder runs, because its build starts from an
    // empty Report.
    report->headerText = ReportOwner::headerText(m_choices.title, m_owner);
    report->pies = m_choices.pies;
    report->showInfo = m_choices.info;
    if (report->showInfo)
        TextCodec::readLines(RegistrationFile::withExtension(path, QStringLiteral(".txt")),
                             &report->infoLines);
    return true;
}

QList<ReportBatch::Target> ReportBatch::targets(const QStringList& files, const QString& folder,
                                                const QString& suffix) {
    QList<Target> out;
    QSet<QString> taken;
    const QDir dir(folder);
    for (const QString& file : files) {
        const QString base = QFileInfo(file).completeBaseName();
        QString name = base + QLatin1Char('.') + suffix;
        // Names are compared in lower case, so names that differ only in case count as taken:
        // "a.vexa" and "A.vexa" with suffix "txt" give "a.txt" and "A (2).txt". Only names within
        // the batch are checked; a file already in the folder keeps its name and is flagged by
        // exists.
        for (int n = 2; taken.contains(name.toLower()); ++n)
            name = QStringLiteral("%1 (%2).%3").arg(base).arg(n).arg(suffix);
        taken.insert(name.toLower());
        Target target;
        target.source = file;
        target.path = QFileInfo(dir.filePath(name)).absoluteFilePath();
        target.exists = QFileInfo::exists(target.path);
        out << target;
    }
    return out;
}

} // namespace vexamat
