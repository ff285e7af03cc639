/*
 * Runs the command-line tool's overview, compare and report commands against one folder of test
 * registrations and checks their output. The folder holds two readable registrations (anna, bo),
 * one damaged registration, one norm file and one unrelated text file. Every command goes through
 * cli(), which points it at the data folder named by VEXAMAT_TEST_DATA. Most expected figures are
 * not fixed numbers: they come from separate "analyse" or single-file "report" runs, so the
 * commands must agree with each other exactly. initTestCase writes the shared folder once, and
 * every later test reads it.
 */
#include "core/catalogue/XlsxReader.h"
#include "core/text/TextCodec.h"
#include "support/CliRunner.h"
#include "support/RegistrationFixture.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace vexamat;

namespace {

// Appends "--data" with the test data folder, so every command reads the same catalogue. A
// non-empty problem is only logged. The caller's checks on exit code and output decide whether the
// test passes.
CliRunner::Result cli(const QStringList& args) {
    const CliRunner::Result r = CliRunner::run(
        args + QStringList{QStringLiteral("--data"), qEnvironmentVariable("VEXAMAT_TEST_DATA")});
    if (!r.problem.isEmpty())
        qWarning("%s", qPrintable(r.problem));
    return r;
}

// Returns an empty array when the file cannot be opened, so a missing output file fails the
// caller's comparison instead of stopping the test.
QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Counts page objects by matching "/Type /Page" with any whitespace between, and the lookahead
// excludes "/Pages" tree nodes. For example, one "/Type /Pages" and three "/Type /Page" give 3.
// Latin-1 decoding maps every byte to one character, so binary parts of the PDF do not disturb the
// count.
int pdfPages(const QByteArray& pdf) {
    return int(QString::fromLatin1(pdf).count(QRegularExpression("/Type\\s*/Page\\b(?!s)")));
}

} // namespace

class TstCliOverview : public QObject {
    Q_OBJECT
private:
    // Owns the temporary directory for the whole test object. The registration folder and every
    // output file written by the tests live inside it, and it is removed when the object is
    // destroyed.
    QTemporaryDir m_dir;
    QString m_folder;

    // Builds a path inside the registration folder, not the temporary root.
    QString file(const QString& name) const { return QDir(m_folder).filePath(name); }

private Q_SLOTS:
    void initTestCase() {
        // Two clients, one damaged file, and a file that is no registration.
        m_folder = m_dir.filePath("mottaget");
        // Later tests read this folder, so a failure here stops the whole run before any command
        // is tested.
        QVERIFY(QDir().mkpath(m_folder));
        QVERIFY(TextCodec::writeLines(
            file("anna.vexa"),
            RegistrationFixture::lines({{0, 0, "0_123", 200, "8:00"}, {0, 2, "1_101", 150, ""}},
                                       "2026-11-01")));
        // Written beside anna.vexa with the same base name. The overview and compare tests expect
        // "Anna norm" as anna's norm label, so the command must pick it up from this file.
        QVERIFY(TextCodec::writeLines(
            file("anna.norm"), RegistrationFixture::normLines("egennorm", "Anna norm", 8000, 20)));
        // bo's rows use two different values in their first field, and the tests expect 2 days
        // with food for bo. Both of anna's rows use 0, and her day count is 1.
        QVERIFY(TextCodec::writeLines(
            file("bo.vexa"),
            RegistrationFixture::lines(
                {{0, 0, "0_123", 400, ""}, {1, 2, "2_104", 300, ""}, {1, 3, "egna001", 100, ""}},
                "2026-12-01")));
        // Two lines are far too short for a registration. The tests expect it to be named with the
        // damaged-file message rather than skipped silently.
        QVERIFY(TextCodec::writeLines(file("cilla-trasig.vexa"), {"kalle", "1_101"}));
        // Not a .vexa file. The overview reports 3 files and prints no line for it, so only
        // registrations are read.
        QVERIFY(TextCodec::writeLines(file("anteckning.txt"), {"inte en registrering"}));
    }

    void overviewPrintsEveryFileAndNamesTheDamagedOne() {
        const CliRunner::Result r = cli({"overview", m_folder});
        // Exit code 1 means at least one file failed, even though the readable files are still
        // printed.
        QCOMPARE(r.exitCode, 1);
        QCOMPARE(r.err().trimmed(), QStringLiteral("cilla-trasig.vexa: Kan ej öppna registrering: "
                                                   "filen är skadad eller ofullständig"));
        const QStringList lines = r.out().split('\n', Qt::SkipEmptyParts);
        // A header plus one line each for anna, bo and cilla-trasig. The damaged file still gets a
        // row, which ends with the failure reason instead of figures.
        QCOMPARE(lines.size(), 4);
        QVERIFY(lines.at(0).startsWith("Klient"));
        QVERIFY(lines.at(0).contains("Saknade värden"));
        QVERIFY(lines.at(1).startsWith("anna "));
        QVERIFY(lines.at(1).contains("Anna norm"));
        QVERIFY(lines.at(3).startsWith("cilla-trasig "));
        QVERIFY(lines.at(3).endsWith("filen är skadad eller ofullständig"));
    }

    void jsonEqualsTheAnalysis() {
        const CliRunner::Result r = cli({"overview", m_folder, "--json"});
        QCOMPARE(r.exitCode, 1);
        const QJsonObject root = QJsonDocument::fromJson(r.standardOutput).object();
        // Counts only the three registrations. The text file is neither counted nor failed.
        QCOMPARE(root["files"].toInt(), 3);
        QCOMPARE(root["failed"].toInt(), 1);
        const QJsonArray entries = root["entries"].toArray();
        // Entries come in the same order as the text lines: anna, bo, then the damaged file last.
        QCOMPARE(entries[2].toObject()["status"].toString(), QStringLiteral("failed"));
        for (int i = 0; i < 2; ++i) {
            const QJsonObject e = entries[i].toObject();
            QCOMPARE(e["status"].toString(), QStringLiteral("ok"));
            // Each readable entry is checked against a separate "analyse" run of its own file. The
            // comparisons below are exact, so the overview must produce the same doubles as the
            // analysis, not merely close ones.
            const CliRunner::Result a = cli({"analyse", e["file"].toString(), "--json"});
            QCOMPARE(a.exitCode, 0);
            const QJsonObject analysis = QJsonDocument::fromJson(a.standardOutput).object();
            const QJsonObject period = analysis["period"].toObject();
            QCOMPARE(e["days_with_food"].toInt(), analysis["days_with_intake"].toInt());
            QCOMPARE(e["energy_kcal"].toDouble(), period["average"].toObject()["16"].toDouble());
            const QJsonObject nutrients = e["nutrients"].toObject();
            // Every nutrient key in the entry must also be present in the analysis period, with
            // equal average and percent.
            QVERIFY(nutrients.size() >= 9);
            for (const QString& no : nutrients.keys()) {
                QCOMPARE(nutrients[no].toObject()["average"].toDouble(),
                         period["average"].toObject()[no].toDouble());
                QCOMPARE(nutrients[no].toObject()["percent"].toDouble(),
                         period["percent"].toObject()[no].toDouble());
            }
        }
        QCOMPARE(entries[0].toObject()["norm"].toObject()["label"].toString(),
                 QStringLiteral("Anna norm"));
        QCOMPARE(entries[1].toObject()["days_with_food"].toInt(), 2);
        QCOMPARE(entries[1].toObject()["missing_rows"].toInt(), 1); // egna001 lacks vitamin C
    }

    // One row per output type. Each row writes with --out into the temporary root, outside the
    // registration folder.
    void everyFileTypeIsWrittenDespiteTheDamagedFile_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("xlsx") << "oversikt.xlsx";
        QTest::newRow("skv") << "oversikt.skv";
        QTest::newRow("html") << "oversikt.html";
    }
    void everyFileTypeIsWrittenDespiteTheDamagedFile() {
        QFETCH(QString, name);
        const QString out = m_dir.filePath(name);
        const CliRunner::Result r = cli({"overview", m_folder, "--out", out});
        // The damaged file still makes the exit code 1, and its message goes to stderr. The output
        // file is written anyway, and nothing goes to stdout.
        QCOMPARE(r.exitCode, 1);
        QVERIFY(r.err().contains("cilla-trasig.vexa: "));
        QCOMPARE(r.out(), QString());
        if (name.endsWith(".xlsx")) {
            QList<XlsxRow> rows;
            QString error;
            QVERIFY2(XlsxReader::read(out, &rows, &error), qPrintable(error));
            // The same four rows as the text overview. The damaged file's row comes last and has
            // its client name in the first cell.
            QCOMPARE(rows.size(), 4);
            QCOMPARE(rows.at(3).cells.at(0), QStringLiteral("cilla-trasig"));
        } else if (name.endsWith(".skv")) {
            const QStringList lines =
                TextCodec::decode1252(bytesOf(out)).split("\r\n", Qt::SkipEmptyParts);
            QCOMPARE(lines.size(), 4);
            QVERIFY(lines.at(1).startsWith("anna;2026-11-01;Anna norm;1;"));
        } else {
            QVERIFY(bytesOf(out).contains("<td>bo</td>"));
        }
    }

    // Each row must be refused with a non-zero exit and a message containing the given text.
    // "MAPP" stands for the registration folder and is replaced in refusals(). "compare one" gives
    // compare only one file.
    void refusals_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("message");
        QTest::newRow("no folder") << QStringList{"overview", "/finns/inte"} << "finns inte";
        QTest::newRow("unknown type")
            << QStringList{"overview", "MAPP", "--out", "oversikt.csv"} << "okänd filtyp";
        QTest::newRow("compare one") << QStringList{"compare", "A"} << "ange A.vexa B.vexa";
    }
    void refusals() {
        QFETCH(QStringList, args);
        QFETCH(QString, message);
        QTemporaryDir dir;
        // ".csv" names are moved into a fresh temporary directory, so the last check can prove
        // that a refused command wrote nothing there.
        for (QString& a : args) {
            if (a == "MAPP")
                a = m_folder;
            else if (a.endsWith(".csv"))
                a = QDir(dir.path()).filePath(a);
        }
        const CliRunner::Result r = cli(args);
        QVERIFY(r.exitCode != 0);
        QVERIFY2(r.err().contains(message), qPrintable(r.err()));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList());
    }

    void compareGivesEachAverageShareAndDifference() {
        // Both sides of the comparison are checked against separate "analyse" runs of the same two
        // files.
        const CliRunner::Result r = cli({"compare", file("anna.vexa"), file("bo.vexa"), "--json"});
        QCOMPARE(r.exitCode, 0);
        const QJsonObject root = QJsonDocument::fromJson(r.standardOutput).object();
        QCOMPARE(root["a"].toObject()["client"].toString(), QStringLiteral("anna"));
        QCOMPARE(root["b"].toObject()["days_with_food"].toInt(), 2);
        const QJsonObject a =
            QJsonDocument::fromJson(cli({"analyse", file("anna.vexa"), "--json"}).standardOutput)
                .object()["period"]
                .toObject();
        const QJsonObject b =
            QJsonDocument::fromJson(cli({"analyse", file("bo.vexa"), "--json"}).standardOutput)
                .object()["period"]
                .toObject();
        const QJsonArray nutrients = root["nutrients"].toArray();
        QCOMPARE(nutrients.size(), 9); // the data folder's selection
        for (const QJsonValue& v : nutrients) {
            const QJsonObject n = v.toObject();
            const QString no = QString::number(n["nutrient"].toInt());
            const double averageA = a["average"].toObject()[no].toDouble();
            const double averageB = b["average"].toObject()[no].toDouble();
            QCOMPARE(n["a"].toObject()["average"].toDouble(), averageA);
            QCOMPARE(n["b"].toObject()["average"].toDouble(), averageB);
            QCOMPARE(n["a"].toObject()["percent"].toDouble(),
                     a["percent"].toObject()[no].toDouble());
            QCOMPARE(n["b"].toObject()["percent"].toDouble(),
                     b["percent"].toObject()[no].toDouble());
            // The difference is B minus A, within a relative tolerance of 1e-5 and never less than
            // 1e-5 absolute. For example, averages 200 and 400 allow 1e-5 × 600 = 0.006, so the
            // difference must lie within 0.006 of 200.
            QVERIFY(qAbs(n["difference"].toDouble() - (averageB - averageA)) <=
                    1e-5 * qMax(1.0, qAbs(averageA) + qAbs(averageB)));
        }

        const CliRunner::Result text = cli({"compare", file("anna.vexa"), file("bo.vexa")});
        QCOMPARE(text.exitCode, 0);
        // Splits on '\n' without skipping empty parts. The trailing newline therefore adds one
        // empty element to the count checked below.
        const QStringList lines = text.out().split('\n');
        // The first line describes side A: client, saved date, norm label and days with food. The
        // table heading is on the fourth line.
        QVERIFY(lines.at(0).startsWith("A: anna, sparad 2026-11-01, Anna norm, 1 dagar med mat"));
        QVERIFY(lines.at(3).startsWith("Näringsämne"));
        // Four lines before the table, one row per selected nutrient, and the empty element after
        // the last newline.
        QCOMPARE(lines.size(), 4 + 9 + 1);
    }

    void compareWithADamagedFileFails() {
        // One unreadable side is enough to fail the comparison. Nothing may be printed on stdout.
        const CliRunner::Result r = cli({"compare", file("anna.vexa"), file("cilla-trasig.vexa")});
        QCOMPARE(r.exitCode, 1);
        QVERIFY(r.err().startsWith("cilla-trasig.vexa: Kan ej öppna registrering"));
        QCOMPARE(r.out(), QString());
    }

    // With --out-dir, each readable registration becomes its own PDF named after the client. The
    // damaged file is reported with a "report: " prefix and produces no file.
    void reportsIntoAFolderOnePerRegistration() {
        QTemporaryDir out;
        const QStringList files{file("anna.vexa"), file("cilla-trasig.vexa"), file("bo.vexa")};
        CliRunner::Result r = cli(QStringList{"report"} + files +
                                  QStringList{"--what", "all", "--out-dir", out.path()});
        QCOMPARE(r.exitCode, 1);
        QVERIFY2(r.err().contains("report: cilla-trasig.vexa: Kan ej öppna registrering"),
                 qPrintable(r.err()));
        QCOMPARE(QDir(out.path()).entryList(QDir::Files), (QStringList{"anna.pdf", "bo.pdf"}));
        const QByteArray anna = bytesOf(QDir(out.path()).filePath("anna.pdf"));
        QVERIFY(anna.startsWith("%PDF"));

        // The one-file report of the same choices is the same PDF but for its dates.
        const QString single = m_dir.filePath("anna-ensam.pdf");
        // Written outside the report folder, so the folder listing above stays at two files.
        QCOMPARE(cli({"report", file("anna.vexa"), "--what", "all", "--out", single}).exitCode, 0);
        // Page counts are compared instead of bytes, because the dates differ.
        QCOMPARE(pdfPages(anna), pdfPages(bytesOf(single)));

        // An existing report is kept unless told otherwise.
        QVERIFY(TextCodec::writeLines(QDir(out.path()).filePath("bo.pdf"), {"gammal"}));
        r = cli({"report", file("anna.vexa"), file("bo.vexa"), "--out-dir", out.path()});
        QCOMPARE(r.exitCode, 1);
        QVERIFY2(r.err().contains("bo.pdf finns redan"), qPrintable(r.err()));
        QCOMPARE(bytesOf(QDir(out.path()).filePath("bo.pdf")), QByteArray("gammal\r\n"));
        // With --overwrite, the same command succeeds and replaces the old text with a PDF.
        r = cli(
            {"report", file("anna.vexa"), file("bo.vexa"), "--out-dir", out.path(), "--overwrite"});
        QCOMPARE(r.exitCode, 0);
        QVERIFY(bytesOf(QDir(out.path()).filePath("bo.pdf")).startsWith("%PDF"));

        // One file into a folder works too.
        QTemporaryDir one;
        QCOMPARE(cli({"report", file("bo.vexa"), "--out-dir", one.path()}).exitCode, 0);
        QCOMPARE(QDir(one.path()).entryList(QDir::Files), QStringList{"bo.pdf"});
    }

    void reportsInOnePdf() {
        const QString all = m_dir.filePath("alla.pdf");
        // Several files into one --out PDF. The damaged file is reported and skipped, and the rest
        // go into one document.
        const CliRunner::Result r = cli({"report", file("anna.vexa"), file("cilla-trasig.vexa"),
                                         file("bo.vexa"), "--what", "all", "--out", all});
        QCOMPARE(r.exitCode, 1);
        QVERIFY(r.err().contains("cilla-trasig.vexa"));
        int pages = 0;
        // Each client is also reported on its own, so the combined PDF must have exactly the sum
        // of their pages.
        for (const char* name : {"anna", "bo"}) {
            const QString one = m_dir.filePath(QString::fromLatin1(name) + "-en.pdf");
            QCOMPARE(cli({"report", file(QString::fromLatin1(name) + ".vexa"), "--what", "all",
                          "--out", one})
                         .exitCode,
                     0);
            pages += pdfPages(bytesOf(one));
        }
        QCOMPARE(pdfPages(bytesOf(all)), pages);
        const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
        // pdftotext is optional. Without it, the test ends here and the check by page objects
        // alone decides.
        if (pdftotext.isEmpty())
            return;
        QProcess p;
        p.start(pdftotext, {"-layout", all, "-"});
        QVERIFY(p.waitForFinished(30000));
        const QString text = QString::fromUtf8(p.readAllStandardOutput());
        // pdftotext ends each page with a form feed, so the form feed count must equal the page
        // count.
        QCOMPARE(text.count(QLatin1Char('\f')), pages);
        QVERIFY(text.contains("Anna norm"));
    }

    // With several registrations, the report must have exactly one of --out-dir or a .pdf --out.
    // The rows give neither, both, and a non-PDF --out.
    void severalFilesNeedAFolderOrAPdf_data() {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("no out") << QStringList{};
        QTest::newRow("both") << QStringList{"--out", "alla.pdf", "--out-dir", "mapp"};
        QTest::newRow("one file of another type") << QStringList{"--out", "alla.rtf"};
    }
    void severalFilesNeedAFolderOrAPdf() {
        QFETCH(QStringList, args);
        QTemporaryDir dir;
        // Option values are moved into a fresh temporary directory, including the "mapp" folder
        // name, so the final listing can see anything the command created.
        for (QString& a : args)
            if (!a.startsWith("--"))
                a = QDir(dir.path()).filePath(a);
        const CliRunner::Result r =
            cli(QStringList{"report", file("anna.vexa"), file("bo.vexa")} + args);
        QCOMPARE(r.exitCode, 1);
        QVERIFY(r.err().contains("--out-dir"));
        // AllEntries also lists directories, so even creating the "mapp" folder would fail the
        // test.
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList());
    }
};

QTEST_GUILESS_MAIN(TstCliOverview)
#include "tst_cli_overview.moc"
