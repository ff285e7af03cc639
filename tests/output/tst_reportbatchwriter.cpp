/*
 * Checks that ReportBatchWriter turns registration files into reports, either one file per
 * registration or one combined PDF. The inputs are a valid one-day file, a damaged file and a
 * valid two-day file. Each test builds a ReportBatch from the shared state and choices and passes
 * it to writeEach or writeCombined. The writer returns an Outcome listing written, skipped and
 * failed files, and whether a cancel flag stopped the run. PDF output is judged by comparing its
 * page objects with the page count ReportRenderer gives for each registration alone.
 */
#include "core/AppState.h"
#include "core/text/TextCodec.h"
#include "output/ReportBatchWriter.h"
#include "output/ReportRenderer.h"
#include "support/RegistrationFixture.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace vexamat;

namespace {

// Returns an empty array when the file cannot be opened.
QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The pages of a PDF as Qt's writer lays them down, one page object each.
int pdfPages(const QByteArray& pdf) {
    // Latin-1 keeps each byte as one character, so binary streams cannot upset the search. The
    // pattern matches each page object but not the page tree node typed /Pages.
    return int(QString::fromLatin1(pdf).count(QRegularExpression("/Type\\s*/Page\\b(?!s)")));
}

} // namespace

class TstReportBatchWriter : public QObject {
    Q_OBJECT
private:
    // Lives as long as the test object, so the registration files stay on disk for every test.
    QTemporaryDir m_dir;
    QStringList m_files; // anna (one day), trasig (damaged), bo (two days)
    std::unique_ptr<AppState> m_state;
    ReportBatch::Choices m_choices;

    // Returns the page count for one registration rendered alone with the same state and choices,
    // or -1 when the file cannot be built.
    int pagesOfOne(const QString& file) {
        ReportBatch batch(*m_state, m_choices);
        Report report;
        QString problem;
        if (!batch.build(file, &report, &problem))
            return -1;
        return ReportRenderer(report).pageCount();
    }

private Q_SLOTS:
    void initTestCase() {
        const QDir dir(m_dir.path());
        QVERIFY(TextCodec::writeLines(dir.filePath("anna.vexa"),
                                      RegistrationFixture::lines({{0, 0, "0_123", 200, ""}})));
        QVERIFY(TextCodec::writeLines(dir.filePath("trasig.vexa"), {"kalle"}));
        QVERIFY(TextCodec::writeLines(
            dir.filePath("bo.vexa"),
            RegistrationFixture::lines({{0, 0, "1_101", 150, ""}, {3, 2, "2_104", 300, ""}})));
        m_files = QStringList{dir.filePath("anna.vexa"), dir.filePath("trasig.vexa"),
                              dir.filePath("bo.vexa")};
        m_state = RegistrationFixture::workingState();
        QVERIFY(m_state);
        // Reporting all days makes the two-day registration longer than the one-day one, which
        // allInOnePdf relies on.
        m_choices.options.what = ReportOptions::What::AllDays;
    }

    void eachRegistrationInItsOwnFile() {
        QTemporaryDir out;
        QList<ReportBatch::Target> targets = ReportBatch::targets(m_files, out.path(), "pdf");
        QVERIFY(TextCodec::writeLines(targets.at(2).path, {"gammal"}));
        targets[2].exists = true; // and the caller answered to keep it
        const QByteArray old = bytesOf(targets.at(2).path);
        ReportBatch batch(*m_state, m_choices);
        QList<int> progress;
        const ReportBatchWriter::Outcome outcome = ReportBatchWriter::writeEach(
            batch, targets, ReportExport::Format::Pdf,
            [&](int done, int total) { progress << done * 10 + total; });
        QCOMPARE(outcome.written, QStringList{targets.at(0).path});
        QCOMPARE(outcome.skipped, QStringList{targets.at(2).path});
        QCOMPARE(outcome.failed.size(), 1);
        QVERIFY2(outcome.failed.first().startsWith("trasig.vexa: Kan ej öppna registrering"),
                 qPrintable(outcome.failed.first()));
        QVERIFY(!outcome.cancelled);
        QCOMPARE(progress, (QList<int>{13, 23, 33}));
        QCOMPARE(bytesOf(targets.at(2).path), old);
        QCOMPARE(pdfPages(bytesOf(targets.at(0).path)), pagesOfOne(m_files.at(0)));

        // With every target allowed to overwrite, the second run replaces the kept file but still
        // cannot write the damaged registration.
        for (ReportBatch::Target& t : targets)
            t.overwrite = true;
        const ReportBatchWriter::Outcome again =
            ReportBatchWriter::writeEach(batch, targets, ReportExport::Format::Pdf);
        QCOMPARE(again.written, (QStringList{targets.at(0).path, targets.at(2).path}));
        QCOMPARE(pdfPages(bytesOf(targets.at(2).path)), pagesOfOne(m_files.at(2)));
    }

    void cancelStopsBetweenRegistrations() {
        QTemporaryDir out;
        const QList<ReportBatch::Target> targets = ReportBatch::targets(m_files, out.path(), "pdf");
        ReportBatch batch(*m_state, m_choices);
        std::atomic<bool> cancel{false};
        // The callback raises the flag after the first registration, so only the first PDF may
        // exist.
        const ReportBatchWriter::Outcome outcome = ReportBatchWriter::writeEach(
            batch, targets, ReportExport::Format::Pdf, [&](int, int) { cancel = true; }, &cancel);
        QVERIFY(outcome.cancelled);
        QCOMPARE(outcome.written, QStringList{targets.at(0).path});
        QCOMPARE(QDir(out.path()).entryList(QDir::Files), QStringList{"anna.pdf"});
    }

    void allInOnePdf() {
        QTemporaryDir out;
        const QString path = QDir(out.path()).filePath("alla.pdf");
        ReportBatch batch(*m_state, m_choices);
        const ReportBatchWriter::Outcome outcome =
            ReportBatchWriter::writeCombined(batch, m_files, path);
        QCOMPARE(outcome.written, QStringList{path});
        QCOMPARE(outcome.failed.size(), 1);
        const int anna = pagesOfOne(m_files.at(0));
        const int bo = pagesOfOne(m_files.at(2));
        QVERIFY(anna > 0 && bo > anna);
        QCOMPARE(pdfPages(bytesOf(path)), anna + bo);
    }

    void combinedPdfWrittenWholeOrNotAtAll() {
        QTemporaryDir out;
        const QString path = QDir(out.path()).filePath("alla.pdf");
        ReportBatch batch(*m_state, m_choices);
        std::atomic<bool> cancel{false};
        // Cancelling after the first registration must leave no partial combined file.
        ReportBatchWriter::Outcome outcome = ReportBatchWriter::writeCombined(
            batch, m_files, path, [&](int, int) { cancel = true; }, &cancel);
        QVERIFY(outcome.cancelled);
        QVERIFY(outcome.written.isEmpty());
        QVERIFY(!QFile::exists(path));
        // A batch holding only the damaged registration has nothing to write, so no file is
        // created.
        outcome = ReportBatchWriter::writeCombined(batch, {m_files.at(1)}, path);
        QVERIFY(outcome.written.isEmpty());
        QCOMPARE(outcome.failed.size(), 1);
        QCOMPARE(QDir(out.path()).entryList(QDir::Files), QStringList());
    }
};

QTEST_MAIN(TstReportBatchWriter)
#include "tst_reportbatchwriter.moc"
