/*
 * Checks OverviewReader, which turns each registration file in a folder into one summary entry,
 * against the command-line analysis of the same file. initTestCase writes six files into one
 * temporary folder. It reads them three times: on one thread, on two threads, and on two threads
 * with only the counted nutrient selected. It keeps each result keyed by client name, and the
 * data-driven slots compare those entries figure by figure with the analysis JSON. The remaining
 * slots build their own folders to cover an interrupted save, bounded amounts, a missing file or
 * data folder, cancelling, file listing and comparing two entries. Later slots copy m_source, and
 * only initTestCase changes it.
 */
#include "core/AppState.h"
#include "core/files/FileSet.h"
#include "core/files/RegistrationFile.h"
#include "core/overview/OverviewJson.h"
#include "core/overview/OverviewReader.h"
#include "core/overview/RegistrationComparison.h"
#include "core/text/TextCodec.h"
#include "support/CliRunner.h"
#include "support/RegistrationFixture.h"
#include "support/TempDataFolder.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include <map>

using namespace vexamat;

namespace {

using Row = RegistrationFixture::Row;

// The nutrient whose missing values the single-nutrient run counts: vitamin C, which the
// own food egna001 lacks and the agency's foods here have.
constexpr int kCountedNutrient = nutrient::VitaminC;

// Outcome of one command-line run: the exit code, standard output parsed as a JSON object, and the
// error text. The code stays -1 until a run fills it.
struct Analysis {
    int code = -1;
    QJsonObject json;
    QString err;
};

// Runs the analyse command with JSON output against the same built data folder the reader uses, so
// both work from the same tables. If the output is not valid JSON, the parsed object is empty, so
// the field comparisons fail instead of crashing.
Analysis analyse(const QString& path) {
    const CliRunner::Result r =
        CliRunner::run({QStringLiteral("analyse"), path, QStringLiteral("--json"),
                        QStringLiteral("--data"), TempDataFolder::builtData()});
    return {r.exitCode, QJsonDocument::fromJson(r.standardOutput).object(), r.err()};
}

} // namespace

// After initTestCase, the slots only read m_dir and the three stored readings and never write into
// the folder. Their order therefore does not matter.
class TstOverviewReader : public QObject {
    Q_OBJECT
private:
    // Holds the six files for as long as the test object lives.
    QTemporaryDir m_dir;
    // Data folder, start norm, nutrient selection and thread count given to every read. Slots that
    // need a variant copy it rather than change it.
    OverviewReader::Source m_source;
    // The folder's entries read on one thread (one working state for every file, in name
    // order), on two, and on two counting only one nutrient's missing values.
    std::map<QString, OverviewEntry> m_oneThread;
    std::map<QString, OverviewEntry> m_twoThreads;
    std::map<QString, OverviewEntry> m_oneNutrient;

    // A failed write is recorded as a test failure, but QVERIFY returns only from this helper, so
    // the caller carries on.
    void write(const QString& name, const QStringList& lines) {
        QVERIFY(TextCodec::writeLines(m_dir.filePath(name), lines));
    }
    // Keys the entries by client name. emplace keeps the first entry for a name, so two files with
    // the same client would leave only one.
    static std::map<QString, OverviewEntry> byClient(const OverviewReader::Result& result) {
        std::map<QString, OverviewEntry> out;
        for (const OverviewEntry& e : result.entries)
            out.emplace(e.client, e);
        return out;
    }

private Q_SLOTS:
    // Every file but b-en-dag and e-trasig gets a norm file. b-en-dag must show the start norm
    // rather than the norm of a file read before it.
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        const QStringList egenNorm =
            RegistrationFixture::normLines("egennorm", "Egen norm 2361 kcal", 9880, 10);
        // An empty registration, expected to give zero days with food.
        write("a-tom.vexa", RegistrationFixture::lines({}));
        write("a-tom.norm", egenNorm);
        // No norm beside it: the start norm, not the one of the file read before.
        write("b-en-dag.vexa", RegistrationFixture::lines({{0, 0, "0_123", 200, "7:30"},
                                                           {0, 0, "1_101", 150, ""},
                                                           {0, 1, "12:00", 0, "12:00"},
                                                           {0, 1, "2_104", 300, ""},
                                                           {0, 2, "egna001", 100, ""}},
                                                          "2026-01-05"));
        // Built from five foods, one of which (egna001) lacks the counted nutrient.
        // theCasesCountWhatTheyShould expects 21 × 9 × 10 = 1890 rows, a fifth of them (378)
        // lacking it.
        write("c-21-dagar.vexa",
              RegistrationFixture::lines(RegistrationFixture::fullRegistration(
                                             {"0_123", "1_101", "2_104", "egna001", "Abbo001"}, 10),
                                         "2026-02-01"));
        write("c-21-dagar.norm",
              RegistrationFixture::normLines("personnorm", "Kvinna 34 år", 8400, 5));
        // 9_999 is the food no table has; it should give one missing row and a note.
        write("d-saknat.vexa",
              RegistrationFixture::lines({{0, 0, "0_123", 250, ""}, {2, 3, "9_999", 80, ""}},
                                         "2026-03-03"));
        write("d-saknat.norm", egenNorm);
        // Content the reader cannot open. It must yield a Failed row without stopping the other
        // files.
        write("e-trasig.vexa", {"kalle", "1_101"});
        // 9_998 is not in any table. In this layout the analysis leaves it out and reports it on
        // its error output, and the figures test counts those reports.
        write("f-aldst.vexa", RegistrationFixture::oldestLines({{0, 0, "0_123", 200, ""},
                                                                {0, 0, "9_998", 50, ""},
                                                                {4, 2, "egna001", 120, ""},
                                                                {4, 2, "1_101", 90, ""}}));
        write("f-aldst.norm", egenNorm);

        m_source.dataDir = TempDataFolder::builtData();
        // The norm a file falls back to when it has no norm file of its own. An empty name would
        // make the b-en-dag label check vacuous, hence the check below.
        m_source.startNorm = RegistrationFixture::workingState()->norm;
        QVERIFY(!m_source.startNorm.NormName.isEmpty());
        // The selection decides which nutrients the figures test walks, and the single-nutrient
        // run needs the counted nutrient to be selected.
        m_source.selection.load(QDir(m_source.dataDir).filePath("nvval.txt"));
        QVERIFY(m_source.selection.isSelected(kCountedNutrient));
        // The .norm files are not listed, so six registrations are expected.
        const QStringList files = OverviewReader::filesIn(m_dir.path());
        QCOMPARE(files.size(), 6);

        // Both full readings must match the analysis, which shows that the thread count does not
        // change any figure.
        m_source.threads = 1;
        m_oneThread = byClient(OverviewReader::read(files, m_source));
        m_source.threads = 2;
        m_twoThreads = byClient(OverviewReader::read(files, m_source));
        // This copy keeps threads at 2 and selects only the counted nutrient, so missingRows
        // counts just the rows lacking it.
        OverviewReader::Source one = m_source;
        one.selection.clear();
        one.selection.setSelected(kCountedNutrient, true);
        m_oneNutrient = byClient(OverviewReader::read(files, one));
    }

    // Expected dates come from the fixture's written dates. The oldest layout expects an empty
    // date.
    void figuresEqualTheAnalysis_data() {
        QTest::addColumn<QString>("client");
        QTest::addColumn<QString>("date");
        QTest::newRow("empty") << "a-tom"
                               << "2026-12-10";
        QTest::newRow("one day, no norm file") << "b-en-dag"
                                               << "2026-01-05";
        QTest::newRow("21 days x 9 meals x 10 rows") << "c-21-dagar"
                                                     << "2026-02-01";
        QTest::newRow("a food no table has") << "d-saknat"
                                             << "2026-03-03";
        QTest::newRow("oldest layout") << "f-aldst"
                                       << "";
    }
    // For each file, compares the entry from both full readings with the analysis JSON: status,
    // path, date, days, norm, every selected nutrient's average, percent and need, and bounds on
    // missing rows.
    void figuresEqualTheAnalysis() {
        QFETCH(QString, client);
        QFETCH(QString, date);
        const Analysis a = analyse(m_dir.filePath(client + ".vexa"));
        QCOMPARE(a.code, 0);
        const QJsonObject period = a.json["period"].toObject();
        const QJsonObject norm = a.json["norm"].toObject();
        // Energy in kcal is always checked, together with each nutrient the selection holds.
        QList<int> numbers{nutrient::Kcal};
        for (int no = kFirstNutrientNo; no <= kLastNutrientNo; ++no)
            if (m_source.selection.isSelected(no))
                numbers << no;

        for (const auto* entries : {&m_oneThread, &m_twoThreads}) {
            QVERIFY(entries->count(client));
            const OverviewEntry& e = entries->at(client);
            // Only the oldest-layout file is read with OldLayout status; every other file here
            // must be Ok.
            QCOMPARE(e.status, client == "f-aldst" ? OverviewEntry::Status::OldLayout
                                                   : OverviewEntry::Status::Ok);
            QCOMPARE(e.path, m_dir.filePath(client + ".vexa"));
            QCOMPARE(e.date, date);
            QCOMPARE(e.daysWithFood, a.json["days_with_intake"].toInt());
            QCOMPARE(e.normKind, norm["kind"].toString());
            // If the analysis gives no norm label, the entry must carry the start norm's name.
            QCOMPARE(e.normLabel, norm["label"].toString().isEmpty() ? m_source.startNorm.NormName
                                                                     : norm["label"].toString());
            for (int no : std::as_const(numbers)) {
                const QString key = QString::number(no);
                const std::size_t slot = std::size_t(nutrientSlot(no));
                // Each float from the reader is passed through OverviewJson::clean before being
                // compared with the JSON double.
                QCOMPARE(OverviewJson::clean(e.average[slot]),
                         period["average"].toObject()[key].toDouble());
                QCOMPARE(OverviewJson::clean(e.percent[slot]),
                         period["percent"].toObject()[key].toDouble());
                // The need bit must be set exactly when the analysis need exceeds 0.001.
                QCOMPARE(e.hasNeed.test(slot), norm["need"].toObject()[key].toDouble() > 0.001);
            }
            QCOMPARE(OverviewJson::clean(e.energyKcal()),
                     period["average"].toObject()["16"].toDouble());
            // A row lacking several selected values counts once.
            int most = 0;
            int sum = 0;
            // Each selected nutrient's missing count bounds missingRows. The row count can be no
            // less than the largest count and no more than their sum; for example, counts 3 and 5
            // allow 5 to 8 rows.
            for (int no : std::as_const(numbers)) {
                const int missing = period["missing"].toObject()[QString::number(no)].toInt();
                most = qMax(most, missing);
                sum += missing;
            }
            // The oldest layout leaves a food no table has out; it counts all the same.
            const int dropped =
                client == "f-aldst" ? int(a.err.count(QStringLiteral(" finns ej."))) : 0;
            // Foods dropped by the oldest layout are not in the analysis counts, so they are added
            // to both bounds.
            QVERIFY2(e.missingRows >= most + dropped && e.missingRows <= sum + dropped,
                     qPrintable(QStringLiteral("%1 rows").arg(e.missingRows)));
        }
        // One nutrient: the rows lacking it are the analysis's count of it, and in the oldest
        // layout the foods that no table has, which that layout leaves out.
        const int dropped =
            client == "f-aldst" ? int(a.err.count(QStringLiteral(" finns ej."))) : 0;
        // With a single nutrient there is no overlap between nutrients, so the count must be
        // exact.
        QCOMPARE(m_oneNutrient.at(client).missingRows,
                 period["missing"].toObject()[QString::number(kCountedNutrient)].toInt() + dropped);
    }

    // Pins the actual counts. Without this, the equality tests would also pass if every figure
    // were zero.
    void theCasesCountWhatTheyShould() {
        // So that the comparisons above compare something.
        QCOMPARE(m_oneThread.at("a-tom").daysWithFood, 0);
        QCOMPARE(m_oneThread.at("b-en-dag").daysWithFood, 1);
        QCOMPARE(m_oneThread.at("c-21-dagar").daysWithFood, 21);
        QCOMPARE(m_oneNutrient.at("b-en-dag").missingRows, 1); // egna001
        QCOMPARE(m_oneNutrient.at("d-saknat").missingRows, 1); // the unknown food
        QCOMPARE(m_oneNutrient.at("f-aldst").missingRows, 1);  // the unknown food
        // 1890 rows, one in five being the food that lacks the counted nutrient: 378.
        QCOMPARE(m_oneNutrient.at("c-21-dagar").missingRows, 21 * 9 * 10 / 5);
        QVERIFY(m_oneThread.at("d-saknat").note.contains("1 livsmedel finns inte"));
        QVERIFY(m_oneThread.at("f-aldst").note.contains("Äldsta filformatet"));
        QVERIFY(m_oneThread.at("c-21-dagar").energyKcal() > 100);
    }

    // The analysis refuses the damaged file with exit code 1. The reader must still give it a row
    // carrying the same open-failure text and a reason.
    void damagedFileGetsItsRowAndTheRestIsRead() {
        const Analysis a = analyse(m_dir.filePath("e-trasig.vexa"));
        QCOMPARE(a.code, 1);
        QVERIFY(a.err.contains(RegistrationFile::kOpenFailed));
        for (const auto* entries : {&m_oneThread, &m_twoThreads}) {
            // All six files still get entries, including the damaged one.
            QCOMPARE(entries->size(), std::size_t(6));
            const OverviewEntry& e = entries->at("e-trasig");
            QCOMPARE(e.status, OverviewEntry::Status::Failed);
            QCOMPARE(e.problem, RegistrationFile::kOpenFailed +
                                    QStringLiteral(": filen är skadad eller ofullständig"));
            QCOMPARE(e.daysWithFood, 0);
            // f-aldst is listed after e-trasig, so this shows that reading went on past the
            // failure.
            QVERIFY(entries->at("f-aldst").isRead());
        }
    }

    // As opening does: a save of the registration that a killed program left half done is
    // finished (after its journal) or cleared (before it) first, and the row says so.
    void aKilledSaveIsSettledBeforeTheRow_data() {
        // journal says whether a journal is written. label is the norm label expected afterwards,
        // and note is text the row's note must contain.
        QTest::addColumn<bool>("journal");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("note");
        QTest::newRow("after the journal") << true << "ny norm"
                                           << "Den har nu gjorts klar.";
        QTest::newRow("before the journal") << false << "gammal norm"
                                            << "Den tidigare sparade registreringen är oförändrad.";
    }
    // Writes an old norm, a new norm at the aside path, and optionally a journal that names the
    // norm to be moved. With the journal, the new norm must end up in place; without it, the old
    // one stays.
    void aKilledSaveIsSettledBeforeTheRow() {
        QFETCH(bool, journal);
        QFETCH(QString, label);
        QFETCH(QString, note);
        QTemporaryDir dir;
        const QDir folder(dir.path());
        const QString vexa = folder.filePath("kalle.vexa");
        const QString norm = folder.filePath("kalle.norm");
        QVERIFY(
            TextCodec::writeLines(vexa, RegistrationFixture::lines({{0, 0, "0_123", 200, ""}})));
        QVERIFY(TextCodec::writeLines(
            norm, RegistrationFixture::normLines("egennorm", "gammal norm", 9000, 10)));
        QVERIFY(
            TextCodec::writeLines(FileSet::asidePath(norm),
                                  RegistrationFixture::normLines("egennorm", "ny norm", 9000, 10)));
        if (journal) {
            // As a save writes it: UTF-8, one line feed after each line.
            QFile journalFile(FileSet::journalPath(vexa));
            QVERIFY(journalFile.open(QIODevice::WriteOnly));
            // The journal lines are a header, one move of kalle.norm, and an end line.
            QVERIFY(journalFile.write("Vexamat sparning 1\nflytta\tkalle.norm\nslut\n") > 0);
        }

        const OverviewReader::Result r = OverviewReader::read({vexa}, m_source);
        QCOMPARE(r.entries.size(), std::size_t(1));
        const OverviewEntry& e = r.entries[0];
        QCOMPARE(e.status, OverviewEntry::Status::Ok);
        QCOMPARE(e.normLabel, label);
        QVERIFY2(e.note.contains(note), qPrintable(e.note));
        // Whichever way the save is settled, the aside file and the journal are gone, and only the
        // registration and its norm remain.
        QCOMPARE(folder.entryList(QDir::Files), (QStringList{"kalle.norm", "kalle.vexa"}));
    }

    // An amount the reader bounds (negative, over 10 kg) is counted as the analysis counts
    // it, and the row says how many were changed.
    void boundedAmountsCountAsInTheAnalysis() {
        QTemporaryDir dir;
        const QString vexa = QDir(dir.path()).filePath("orimlig.vexa");
        // Two of the three rows are out of bounds: 20000 g is over 10 kg and -50 g is negative.
        // The note must therefore report 2.
        QVERIFY(TextCodec::writeLines(
            vexa,
            RegistrationFixture::lines(
                {{0, 0, "0_123", 20000, ""}, {0, 1, "1_101", -50, ""}, {1, 0, "2_104", 300, ""}})));
        const Analysis a = analyse(vexa);
        QCOMPARE(a.code, 0);
        QVERIFY2(a.err.contains("orimliga"), qPrintable(a.err));
        const OverviewReader::Result r = OverviewReader::read({vexa}, m_source);
        QCOMPARE(r.entries.size(), std::size_t(1));
        const OverviewEntry& e = r.entries[0];
        QCOMPARE(e.status, OverviewEntry::Status::Ok);
        // Energy and days must match the analysis, which shows that the reader bounds the amounts
        // the same way.
        QCOMPARE(OverviewJson::clean(e.energyKcal()),
                 a.json["period"].toObject()["average"].toObject()["16"].toDouble());
        QCOMPARE(e.daysWithFood, a.json["days_with_intake"].toInt());
        QVERIFY2(e.note.contains("Orimliga mängder ändrade (negativa, mer än 10 kg på en rad "
                                 "eller inga tal): 2"),
                 qPrintable(e.note));
    }

    void missingFileAndBrokenDataFolderAreReasons() {
        // A file that does not exist still gets a row. Its client name is the file name without
        // .vexa.
        OverviewReader::Result r = OverviewReader::read({m_dir.filePath("borta.vexa")}, m_source);
        QCOMPARE(r.entries.size(), std::size_t(1));
        QCOMPARE(r.entries[0].problem,
                 RegistrationFile::kOpenFailed + QStringLiteral(": filen finns inte"));
        QCOMPARE(r.entries[0].client, QStringLiteral("borta"));

        // A data folder without vexamat.db makes every file fail with that reason, but each file
        // still gets its own row.
        QTemporaryDir empty;
        OverviewReader::Source noData = m_source;
        noData.dataDir = empty.path();
        r = OverviewReader::read(OverviewReader::filesIn(m_dir.path()), noData);
        QCOMPARE(r.entries.size(), std::size_t(6));
        for (const OverviewEntry& e : r.entries) {
            QCOMPARE(e.status, OverviewEntry::Status::Failed);
            QVERIFY2(e.problem.contains("vexamat.db finns inte"), qPrintable(e.problem));
        }
    }

    // On one thread, files finish in list order, so the callback's index is always done − 1.
    // Cancelling after the second call must stop before the third file, leaving a-tom and
    // b-en-dag.
    void cancelStopsBetweenFiles() {
        std::atomic<bool> cancel{false};
        OverviewReader::Source source = m_source;
        source.threads = 1;
        int calls = 0;
        const OverviewReader::Result r =
            OverviewReader::read(OverviewReader::filesIn(m_dir.path()), source, &cancel,
                                 [&](int index, const OverviewEntry&, int done) {
                                     ++calls;
                                     QCOMPARE(index, done - 1);
                                     if (done == 2)
                                         cancel = true;
                                 });
        QVERIFY(r.cancelled);
        QCOMPARE(calls, 2);
        QCOMPARE(r.entries.size(), std::size_t(2));
        QCOMPARE(r.entries[1].client, QStringLiteral("b-en-dag"));
    }

    // Only regular files ending in .vexa, in either case, are listed: .norm, .vexa.txt and a
    // directory named e.vexa are left out. The result is in the order shown.
    void filesInListsOnlyRegistrationsByName() {
        QTemporaryDir dir;
        for (const char* name : {"b.vexa", "A.VEXA", "c.norm", "d.vexa.txt", "Ö.vexa"})
            QVERIFY(TextCodec::writeLines(QDir(dir.path()).filePath(name), {"0"}));
        QVERIFY(QDir(dir.path()).mkdir("e.vexa"));
        QStringList names;
        for (const QString& f : OverviewReader::filesIn(dir.path()))
            names << QFileInfo(f).fileName();
        QCOMPARE(names, (QStringList{"A.VEXA", "b.vexa", "Ö.vexa"}));
    }

    // b-en-dag uses the start norm and d-saknat uses egenNorm. Each row must take A's and B's
    // figures from their own entries, and difference() is B minus A.
    void comparisonTakesEachFilesOwnNorm() {
        const OverviewEntry& a = m_oneThread.at("b-en-dag");
        const OverviewEntry& b = m_oneThread.at("d-saknat");
        const RegistrationComparison c(a, b, m_source.selection, NutrientNames());
        QCOMPARE(c.rows().size(), m_source.selection.count());
        for (const RegistrationComparison::Row& row : c.rows()) {
            const std::size_t slot = std::size_t(nutrientSlot(row.nutrientNo));
            QCOMPARE(row.averageA, a.average[slot]);
            QCOMPARE(row.percentB, b.percent[slot]);
            QCOMPARE(row.difference(), b.average[slot] - a.average[slot]);
            // NutrientNames is empty here, so every row falls back to the numbered name.
            QCOMPARE(row.name, QStringLiteral("Näringsämne %1").arg(row.nutrientNo));
        }
        // The same food amount against two norms: each share is of its own norm.
        QVERIFY(a.normLabel != b.normLabel);
    }
};

QTEST_GUILESS_MAIN(TstOverviewReader)
#include "tst_overviewreader.moc"
