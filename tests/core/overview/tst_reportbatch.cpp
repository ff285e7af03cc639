/*
 * Checks ReportBatch, which builds reports for many registrations from one working state and one
 * set of choices. Each report's bytes from ReportTextFile::toBytes must equal what the report
 * command writes for the same file with the same options. Other slots cover a file that cannot be
 * read or does not exist, the warnings raised while reading, and how output targets are named so
 * that no two share a path.
 */
#include "core/AppState.h"
#include "core/files/FileSet.h"
#include "core/reports/ReportBatch.h"
#include "core/reports/ReportTextFile.h"
#include "core/text/TextCodec.h"
#include "support/CliRunner.h"
#include "support/RegistrationFixture.h"
#include "support/TempDataFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace vexamat;

namespace {

// Returns an empty array if the file cannot be opened, so the comparison fails instead of matching
// by accident.
QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TstReportBatch : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void eachReportIsTheOneFileReport() {
        QTemporaryDir dir;
        const QDir folder(dir.path());
        QVERIFY(TextCodec::writeLines(
            folder.filePath("anna.vexa"),
            RegistrationFixture::lines({{0, 0, "0_123", 200, "8:00"}, {1, 2, "1_101", 150, ""}})));
        QVERIFY(TextCodec::writeLines(
            folder.filePath("anna.norm"),
            RegistrationFixture::normLines("egennorm", "Egen norm", 9000, 50)));
        // The .txt beside a registration gives the report's info lines when choices.info is set.
        QVERIFY(TextCodec::writeLines(folder.filePath("anna.txt"), {"Anna äter bra."}));
        QVERIFY(TextCodec::writeLines(folder.filePath("bo.vexa"),
                                      RegistrationFixture::lines({{0, 1, "2_104", 300, ""}})));
        const std::unique_ptr<AppState> state = RegistrationFixture::workingState();
        QVERIFY(state);
        ReportBatch::Choices choices;
        choices.options.what = ReportOptions::What::AllDays;
        choices.title = QStringLiteral("Vecka 2");
        choices.info = true;
        // One batch and one state serve both files, so anything left behind by the first file's
        // norm would show up in the second report.
        ReportBatch batch(*state, choices);
        // In this order bo, which has no norm file, comes after anna's norm was read.
        for (const QString name : {"anna", "bo"}) {
            const QString vexa = folder.filePath(name + ".vexa");
            Report report;
            QString problem;
            QVERIFY2(batch.build(vexa, &report, &problem), qPrintable(problem));
            // The command-line options mirror the choices: all days, the same title and info.
            const CliRunner::Result r = CliRunner::run(
                {"report", vexa, "--what", "all", "--title", "Vecka 2", "--info", "--out",
                 folder.filePath(name + ".report.txt"), "--data", TempDataFolder::builtData()});
            QCOMPARE(r.exitCode, 0);
            QCOMPARE(ReportTextFile::toBytes(report),
                     bytesOf(folder.filePath(name + ".report.txt")));
            // The title first; " / " and the owner follow when the data folder names one.
            QVERIFY2(report.headerText.startsWith("Vecka 2"), qPrintable(report.headerText));
            // Only the file with a .txt beside it gets info lines; bo's list must be empty.
            QCOMPARE(report.infoLines, name == QStringLiteral("anna")
                                           ? QStringList{"Anna äter bra."}
                                           : QStringList());
        }
    }

    // A file that cannot be opened names its path after the open-failure text. A file that does
    // not exist gives a reason ending in its name and "finns inte".
    void unreadableFileIsNamed() {
        QTemporaryDir dir;
        const QString path = QDir(dir.path()).filePath("trasig.vexa");
        QVERIFY(TextCodec::writeLines(path, {"kalle"}));
        const std::unique_ptr<AppState> state = RegistrationFixture::workingState();
        QVERIFY(state);
        // Default choices are enough, since no report is expected to be built.
        ReportBatch batch(*state, {});
        Report report;
        QString problem;
        QVERIFY(!batch.build(path, &report, &problem));
        QCOMPARE(problem, RegistrationFile::kOpenFailed + QStringLiteral(": ") + path);
        QVERIFY(!batch.build(QDir(dir.path()).filePath("borta.vexa"), &report, &problem));
        QVERIFY(problem.endsWith("borta.vexa finns inte"));
    }

    // As opening does: a killed save is finished first, and an amount out of bounds is
    // changed; the warnings say both, and the report is of what was read.
    void warningsSayWhatReadingChanged() {
        QTemporaryDir dir;
        const QDir folder(dir.path());
        const QString vexa = folder.filePath("anna.vexa");
        const QString norm = folder.filePath("anna.norm");
        // The first row's amount of -50 g is negative and will be read as 0 g, giving the second
        // warning.
        QVERIFY(TextCodec::writeLines(
            vexa,
            RegistrationFixture::lines({{0, 0, "0_123", -50, ""}, {1, 2, "1_101", 150, ""}})));
        QVERIFY(TextCodec::writeLines(
            norm, RegistrationFixture::normLines("egennorm", "gammal norm", 9000, 50)));
        QVERIFY(
            TextCodec::writeLines(FileSet::asidePath(norm),
                                  RegistrationFixture::normLines("egennorm", "ny norm", 9000, 50)));
        {
            // As a save writes it: UTF-8, one line feed after each line.
            QFile journalFile(FileSet::journalPath(vexa));
            QVERIFY(journalFile.open(QIODevice::WriteOnly));
            QVERIFY(journalFile.write("Vexamat sparning 1\nflytta\tanna.norm\nslut\n") > 0);
        }
        const std::unique_ptr<AppState> state = RegistrationFixture::workingState();
        QVERIFY(state);
        ReportBatch batch(*state, {});
        Report report;
        QString problem;
        QStringList warnings;
        QVERIFY2(batch.build(vexa, &report, &problem, &warnings), qPrintable(problem));
        // The settled save is reported before the bounded amount. Without a warnings list, build
        // would still succeed, but these warnings would not be reported.
        QCOMPARE(warnings.size(), 2);
        QCOMPARE(warnings.at(0),
                 QStringLiteral("Den senaste sparningen av %1 avbröts innan alla filer var på "
                                "plats. Den har nu gjorts klar.")
                     .arg(vexa));
        // The fixture's zero-based day, meal and row of the first entry appear one-based in the
        // warning.
        QVERIFY2(
            warnings.at(1).contains("dag=1 maltid=1 rad=1: -50.0 g är negativt och lästes som 0 g"),
            qPrintable(warnings.at(1)));
        // The batch reads into the shared state, so after the journal is settled the state holds
        // the moved-in new norm.
        QCOMPARE(state->norm.NormLabel, QStringLiteral("ny norm"));
        QVERIFY(!QFileInfo::exists(FileSet::journalPath(vexa)));
    }

    // Same-named sources in different folders are numbered from (2) on, and names differing only
    // in case count as the same name. Only the .vexa ending is replaced, so a name with an inner
    // dot keeps it. A target already present in the output folder is flagged as existing, and none
    // is marked for overwriting.
    void targetsNeverShareAName() {
        QTemporaryDir out;
        QVERIFY(TextCodec::writeLines(QDir(out.path()).filePath("bo.pdf"), {"gammal"}));
        const QList<ReportBatch::Target> targets =
            ReportBatch::targets({"/a/kalle.vexa", "/b/kalle.vexa", "/c/Kalle.vexa", "/a/bo.vexa",
                                  "/a/p.andersson.vexa"},
                                 out.path(), "pdf");
        QStringList names;
        QList<bool> exists;
        for (const ReportBatch::Target& t : targets) {
            names << QFileInfo(t.path).fileName();
            exists << t.exists;
            QCOMPARE(QFileInfo(t.path).absolutePath(), QFileInfo(out.path()).absoluteFilePath());
            QVERIFY(!t.overwrite);
        }
        QCOMPARE(names, (QStringList{"kalle.pdf", "kalle (2).pdf", "Kalle (3).pdf", "bo.pdf",
                                     "p.andersson.pdf"}));
        QCOMPARE(exists, (QList<bool>{false, false, false, true, false}));
        QCOMPARE(targets.at(1).source, QStringLiteral("/b/kalle.vexa"));
    }
};

QTEST_GUILESS_MAIN(TstReportBatch)
#include "tst_reportbatch.moc"
