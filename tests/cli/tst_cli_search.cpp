/*
 * Checks that the search command prints exactly the lines that the window's food list builds for
 * the same text. windowLines() builds those lines in-process with FoodCatalogue, RecipeIndex and
 * FoodSearch::BuildFoodList and prints them the way the command does. The fixed built data is
 * compared with literal bytes. A small recipe folder checks the recipe sections. A generated
 * database of 3,000 foods and recipes, with and without its stored name order, is compared with
 * windowLines() for many texts. The two generated folders are built lazily and shared across data
 * rows.
 */
#include "core/analysis/FoodSearch.h"
#include "core/catalogue/FoodCatalogue.h"
#include "core/catalogue/FoodNameOrder.h"
#include "core/catalogue/TableSchema.h"
#include "core/catalogue/VexamatDatabase.h"
#include "core/recipes/RecipeIndex.h"
#include "support/CliRunner.h"
#include "support/TableFixture.h"
#include "support/TempDataFolder.h"

#include <QDir>
#include <QSqlQuery>
#include <QTest>

#include <atomic>
#include <memory>
#include <random>

using namespace vexamat;

namespace {

// The built data with 3,000 more foods and recipes, named from common words in varying case,
// some alike and some the same, in the four food tables and the two recipe registers. Kept
// with its name order as an import keeps it, or (older) without.
std::unique_ptr<TempDataFolder> generatedFoods(bool older) {
    // Includes case variants, accented and unaccented spellings, and words starting with Å, Ä and
    // Ö, so that the name order and case-insensitive matching get exercised.
    static const QStringList words{"mjölk",  "fil",     "gröt",  "bröd",  "ost",   "smör",
                                   "ägg",    "potatis", "ris",   "pasta", "lax",   "kyckling",
                                   "äpple",  "Äpple",   "banan", "Öl",    "ål",    "kokt",
                                   "stekt",  "rå",      "fett",  "lätt",  "crème", "creme",
                                   "grädde", "yoghurt", "MJÖLK", "nöt",   "fläsk", "soppa"};
    auto folder = std::make_unique<TempDataFolder>();
    VexamatDatabase db;
    if (!db.open(folder->filePath(VexamatDatabase::kFileName), nullptr))
        qFatal("no database");
    // A fixed seed makes the generated names the same on every run.
    std::mt19937 random(27);
    const auto name = [&] {
        QString text = words.at(int(random() % words.size()));
        // Capitalizes the first letter half of the time, so the same words appear in different
        // case.
        text[0] = random() % 2 ? text[0].toUpper() : text[0];
        // Appends one to three more words. The counter runs from w down to 0, so w = 2 adds three
        // words.
        for (int w = int(random() % 3); w >= 0; --w)
            text += QLatin1Char(' ') + words.at(int(random() % words.size()));
        return text;
    };
    // 2,920 foods across the four tables. Together with 40 recipes in each register, that makes
    // 3,000.
    const std::pair<QString, int> tables[] = {{TableSchema::Livtab100, 1500},
                                              {TableSchema::Fabrikant, 400},
                                              {TableSchema::Egna, 300},
                                              {TableSchema::Dabas, 720}};
    // One transaction around all inserts, the name order and the optional deletion. Everything is
    // committed together below.
    db.db().transaction();
    for (const auto& [table, count] : tables) {
        for (int i = 0; i < count; ++i) {
            // Every 50th food from index 7 (7, 57, 107, …) is named RESERV. The "reserv" and
            // "resErv" search texts use these.
            const QString food = i % 50 == 7 ? QStringLiteral("RESERV") : name();
            // Ids are unique per table. Groups cycle through 7 names, and the last value runs from
            // 10 to 99.
            TableFixture::insert(db, table,
                                 TableFixture::food(QStringLiteral("g%1_%2").arg(table).arg(i),
                                                    food, QStringLiteral("Grupp %1").arg(i % 7),
                                                    QStringLiteral("dl"), 10 + i % 90));
        }
    }
    for (const QString& table : {TableSchema::Recept, TableSchema::Recept2}) {
        for (int i = 0; i < 40; ++i)
            TableFixture::insert(db, table,
                                 {{QStringLiteral("Rubrik"), name() + QString::number(i)},
                                  {QStringLiteral("GrundPort"), 4}});
    }
    for (const auto& [table, count] : tables) {
        // Stores the name order for each food table, as an import does. A failure stops the whole
        // test binary.
        if (!FoodNameOrder::store(db.db(), table, nullptr))
            qFatal("no order");
    }
    if (older)
        QSqlQuery(db.db()).exec(QStringLiteral("DELETE FROM namnordning"));
    db.db().commit();
    return folder;
}

// The lines the window's food list shows for the text, as the command prints them.
QByteArray windowLines(const QString& dataDir, const QString& text, bool withDabas) {
    VexamatDatabase db;
    // Failure texts are returned as the result, so the caller's comparison shows why there are no
    // lines.
    if (!db.open(QDir(dataDir).filePath(VexamatDatabase::kFileName), nullptr))
        return "no database";
    // Never set, so reading the tables always runs to the end.
    const std::atomic<bool> cancel{false};
    CatalogueRead read = FoodCatalogue::readTables(db.path(), cancel);
    FoodCatalogue catalogue;
    // Loads the same parts the window uses: the food tables, DABAS and the recipe index. Any
    // failure gives "not read".
    if (!catalogue.LoadCatalogue(read, nullptr) || !catalogue.LoadDabas(read, nullptr) ||
        !RecipeIndex::LoadRecipeIndex(db, catalogue, nullptr))
        return "not read";
    FoodList list;
    FoodSearch::BuildFoodList(catalogue, text, withDabas, &list);
    QByteArray lines;
    // Each list line, a tab, its companion text and a newline, encoded as UTF-8: the format the
    // command writes to stdout.
    for (int i = 0; i < list.size(); ++i)
        lines +=
            (list.line(i) + QLatin1Char('\t') + list.companion(i) + QLatin1Char('\n')).toUtf8();
    return lines;
}

} // namespace

class TestCliSearch : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void printsTheFoodListLines_data();
    void printsTheFoodListLines();
    void noTextIsAUsageError();
    void printsTheRecipeSections();
    void printsTheWindowsLinesAt3000Foods_data();
    void printsTheWindowsLinesAt3000Foods();

private:
    // Built by the first data row that needs each variant, then reused by the later rows.
    std::unique_ptr<TempDataFolder> m_generated;
    std::unique_ptr<TempDataFolder> m_older;
};

void TestCliSearch::printsTheFoodListLines_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("output");
    // Section headings are printed even where they have no hits. Each heading's companion is its
    // own text with a leading space.
    QTest::newRow("two words")
        << QStringList{"search", "yoghurt jordgubb"}
        << QByteArray("Barnmat klämmis m. yoghurt banan jordgubb konserv.\t"
                      "Barnmat klämmis m. yoghurt banan jordgubb konserv.{3_499}90@st\n"
                      "                         --- FABRIKANTER ---\t --- FABRIKANTER ---\n"
                      "                         --- EGNA VÄRDEN ---\t --- EGNA VÄRDEN ---\n"
                      "                         --- DABAS ---\t --- DABAS ---\n"
                      "Fruktyoghurt jordgubb /Exempelmejeriet\t"
                      "Fruktyoghurt jordgubb /Exempelmejeriet{dab02005000000010}150@port\n");
    // With --no-dabas, the DABAS heading changes and DABAS hits are left out. With no hits, the
    // last line repeats the text in upper case, and its companion is empty.
    QTest::newRow("dabas off, no hits")
        << QStringList{"search", "exempelmejeriet", "--no-dabas"}
        << QByteArray("                         --- FABRIKANTER ---\t --- FABRIKANTER ---\n"
                      "                         --- EGNA VÄRDEN ---\t --- EGNA VÄRDEN ---\n"
                      "                         --- DABAS EJ AKTIVERAD ---\t"
                      "         --- DABAS EJ AKTIVERAD ---\n"
                      "Ingen träff på  EXEMPELMEJERIET\t\n");
}

void TestCliSearch::printsTheFoodListLines() {
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, output);
    const CliRunner::Result r = CliRunner::run(
        arguments + QStringList{QStringLiteral("--data"), TempDataFolder::builtData()});
    QVERIFY2(r.problem.isEmpty(), qPrintable(r.problem));
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.standardOutput, output);
}

void TestCliSearch::noTextIsAUsageError() {
    // Without a search text, the command exits with 2 and prints nothing on stdout.
    const CliRunner::Result r = CliRunner::run({QStringLiteral("search")});
    QCOMPARE(r.exitCode, 2);
    QVERIFY(r.standardOutput.isEmpty());
}

void TestCliSearch::printsTheRecipeSections() {
    TempDataFolder data;
    {
        // The database goes out of scope before the command opens the same file.
        VexamatDatabase db;
        QVERIFY(db.open(data.filePath(VexamatDatabase::kFileName), nullptr));
        QVERIFY(TableFixture::insert(db, TableSchema::Recept,
                                     {{QStringLiteral("Rubrik"), QStringLiteral("Mormors gröt")},
                                      {QStringLiteral("GrundPort"), 4}}));
        QVERIFY(TableFixture::insert(db, TableSchema::Recept2,
                                     {{QStringLiteral("Rubrik"), QStringLiteral("Gröt på havre")},
                                      {QStringLiteral("GrundPort"), 2}}));
        // This recipe does not contain "gröt", so it must not appear in the output.
        QVERIFY(TableFixture::insert(db, TableSchema::Recept2,
                                     {{QStringLiteral("Rubrik"), QStringLiteral("Fiskgratäng")}}));
    }
    const CliRunner::Result r = CliRunner::run(
        {QStringLiteral("search"), QStringLiteral("gröt"), QStringLiteral("--data"), data.path()});
    QCOMPARE(r.exitCode, 0);
    const QStringList lines = r.out().split(QLatin1Char('\n'));
    const qsizetype own = lines.indexOf(
        QStringLiteral("                         --- EGNA RECEPT ---\t --- EGNA RECEPT ---"));
    QVERIFY2(own > 0, qPrintable(r.out()));
    QCOMPARE(lines.at(own + 1), QStringLiteral("Mormors gröt\tMormors gröt{receptegna0}4@"));
    QCOMPARE(lines.at(own + 2), QStringLiteral("                         --- ALLMÄNNA RECEPT ---\t"
                                               " --- ALLMÄNNA RECEPT ---"));
    // Only the start of the general recipe line is checked, and it may come anywhere after the
    // heading.
    const QStringList general = lines.mid(own + 3);
    QVERIFY(std::any_of(general.begin(), general.end(), [](const QString& line) {
        return line.startsWith(QStringLiteral("Gröt på havre\tGröt på havre{receptallm"));
    }));
    QVERIFY(!r.out().contains(QStringLiteral("Fiskgratäng")));
    // The same output must also equal the window's lines built in-process.
    QCOMPARE(r.standardOutput, windowLines(data.path(), QStringLiteral("gröt"), true));
}

void TestCliSearch::printsTheWindowsLinesAt3000Foods_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("older");
    QTest::addColumn<bool>("withDabas");
    // Covers upper and lower case, word order, single letters, accents, texts with no hits, a
    // blank, digits and a trailing space.
    const QString texts[] = {"mjölk", "MJÖLK", "fil mjölk", "mjölk fil", "ost",    "äpple",
                             "Ä",     "a",     "kokt ris",  "reserv",    "resErv", "ål",
                             "crème", "e",     "zzz",       " ",         "12",     "gröt "};
    for (const bool older : {false, true}) {
        for (const QString& text : texts)
            QTest::addRow("%s \"%s\"", older ? "older" : "kept", qPrintable(text))
                << text << older << true;
    }
    QTest::addRow("kept \"mjölk\", no DABAS") << QStringLiteral("mjölk") << false << false;
    QTest::addRow("older \"ost\", no DABAS") << QStringLiteral("ost") << true << false;
}

void TestCliSearch::printsTheWindowsLinesAt3000Foods() {
    QFETCH(QString, text);
    QFETCH(bool, older);
    QFETCH(bool, withDabas);
    // A reference to the member, so a folder built here is kept for the later rows.
    std::unique_ptr<TempDataFolder>& folder = older ? m_older : m_generated;
    if (!folder)
        folder = generatedFoods(older);
    QStringList arguments{QStringLiteral("search"), text, QStringLiteral("--data"), folder->path()};
    if (!withDabas)
        arguments << QStringLiteral("--no-dabas");
    const CliRunner::Result r = CliRunner::run(arguments);
    QVERIFY2(r.problem.isEmpty(), qPrintable(r.problem));
    QCOMPARE(r.exitCode, 0);
    const QByteArray window = windowLines(folder->path(), text, withDabas);
    // More than three lines rules out comparing two near-empty results, such as a failure text
    // from windowLines() with no newline at all.
    QVERIFY(window.count('\n') > 3);
    QCOMPARE(r.standardOutput, window);
}

QTEST_GUILESS_MAIN(TestCliSearch)
#include "tst_cli_search.moc"
