/*
 * Exercises the recipe features, each test starting from a fresh temporary data folder whose
 * tables AppState opens. The features covered are the kodgram text format (a meal's rows as
 * code!grams/weight@unit entries), the own and general recipe registers in the database, and the
 * recipe index sorted by title. Also covered are fetching recipe entries into free meal rows,
 * ingredient listings, the binary recipe file reader, and the meal tools that divide a meal into
 * portions and store it as an own food. Table-driven cases pair a _data method with its test
 * through QFETCH.
 */
#include "core/AppState.h"
#include "core/catalogue/TableSchema.h"
#include "core/recipes/Kodgram.h"
#include "core/recipes/MealTools.h"
#include "core/recipes/ReceptFile.h"
#include "core/recipes/RecipeContents.h"
#include "core/recipes/RecipeFetch.h"
#include "core/recipes/RecipeIndex.h"
#include "core/recipes/RecipeRegister.h"
#include "core/registration/MealRowCodec.h"
#include "core/registration/RegistrationSession.h"
#include "support/TableFixture.h"
#include "support/TempDataFolder.h"

#include <QFile>
#include <QSqlQuery>
#include <QTest>

#include <cstring>
#include <limits>

using namespace vexamat;

// Registers the list type with Qt's meta-type system so QTest::addColumn and QFETCH can carry it
// in parse_data and parse.
Q_DECLARE_METATYPE(QList<KodgramEntry>)

namespace {

// Builds a filled meal row whose name repeats its code; these tests compare only codes, grams,
// unit weights and units of such rows.
MealRow row(const QString& kod, float gram, float enhetsvikt, const QString& enhet) {
    MealRow r;
    r.kod = kod;
    r.livsmedel = kod;
    r.gram = gram;
    r.enhetsvikt = enhetsvikt;
    r.enhet = enhet;
    return r;
}

// Weight and unit default to empty, which is what parse yields for an entry with no slash such as
// "1234!7,5".
KodgramEntry entry(const QString& code, const QString& grams, const QString& weight = {},
                   const QString& unit = {}) {
    return {code, grams, weight, unit};
}

} // namespace

class TestRecipes : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void encode_data();
    void encode();
    void parse_data();
    void parse();
    void roundTrip();
    void saveReplaceAndRemove();
    void failedSaveWritesNothing();
    void indexFollowsTitleOrder();
    void fetchIntoFreeRows();
    void ingredientLines();
    void shippedRecipeListsEachIngredientOnce();
    void aCodeOfBothTablesIsOneFood();
    void fetchIntoAFullMeal();
    void fetchIsOneUndoableStep();
    void receptFile_data();
    void receptFile();
    void divide_data();
    void divide();
    void storeOwnFood();
    void storeOwnFoodWithoutPlaceholder();

private:
    // The tables in the order fetch and listing search them, with livtab2005, the older table,
    // last; aCodeOfBothTablesIsOneFood shows that a code found in an earlier table wins.
    RecipeFetch::Tables tables() const {
        return {m_state->livtab100, m_state->fabrikant, m_state->egna, m_state->dabas,
                m_state->livtab2005};
    }
    std::unique_ptr<TempDataFolder> m_data;
    std::unique_ptr<AppState> m_state;
};

// Each test gets its own temporary folder and freshly opened tables, so database writes from one
// test never reach the next.
void TestRecipes::init() {
    m_data = std::make_unique<TempDataFolder>();
    QVERIFY(m_data->isValid());
    m_state = std::make_unique<AppState>();
    m_state->DataDir = m_data->path();
    QString error;
    QVERIFY2(m_state->openTables(&error), qPrintable(error));
}

// The state goes first because its tables were opened inside the folder that the second reset
// removes.
void TestRecipes::cleanup() {
    m_state.reset();
    m_data.reset();
}

void TestRecipes::encode_data() {
    QTest::addColumn<QList<MealRow>>("rows");
    QTest::addColumn<QString>("expected");
    // Every encoding ends with the terminator entry, even for a meal with no rows.
    QTest::newRow("no rows") << QList<MealRow>{} << QStringLiteral("0!0/0@port;");
    QTest::newRow("one row") << QList<MealRow>{row("1234", 150, 50, "st")}
                             << QStringLiteral("1234!150/50@st;0!0/0@port;");
    // Amounts are written as whole numbers rounded half away from zero: 12.6 gives 13, 0.4 gives
    // 0, 2.5 gives 3 and 99.5 gives 100.
    QTest::newRow("decimals rounded")
        << QList<MealRow>{row("1_101", 12.6f, 0.4f, "g"), row("1_102", 2.5f, 99.5f, "dl")}
        << QStringLiteral("1_101!13/0@g;1_102!3/100@dl;0!0/0@port;");
    QTest::newRow("empty unit") << QList<MealRow>{row("8_101", 75, 150, "")}
                                << QStringLiteral("8_101!75/150@;0!0/0@port;");
    // A clock-time row is stored like a food, with the time as its code and zero amounts.
    QTest::newRow("clock row") << QList<MealRow>{row("12:30", 0, 0, "")}
                               << QStringLiteral("12:30!0/0@;0!0/0@port;");
    // A semicolon in the unit would end the entry, so it is written as a comma; a slash after the
    // '@' is kept, since parse reads it back as part of the unit.
    QTest::newRow("unit with slash and semicolon")
        << QList<MealRow>{row("6_116", 250, 250, "1/2 port;stor")}
        << QStringLiteral("6_116!250/250@1/2 port,stor;0!0/0@port;");
}

void TestRecipes::encode() {
    QFETCH(QList<MealRow>, rows);
    QFETCH(QString, expected);
    Registration::Meal meal;
    for (int i = 0; i < rows.size(); ++i)
        meal[std::size_t(i + 2)] = rows[i]; // row 1 left empty: gaps are not stored
    QCOMPARE(Kodgram::encode(meal), expected);
}

void TestRecipes::parse_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<KodgramEntry>>("expected");
    // The terminator is a marker, not an entry, so on its own it parses to an empty list.
    QTest::newRow("terminator only") << QStringLiteral("0!0/0@port;") << QList<KodgramEntry>{};
    QTest::newRow("two entries") << QStringLiteral("1234!150/50@st;1_101!103/103@dl;0!0/0@port;")
                                 << QList<KodgramEntry>{entry("1234", "150", "50", "st"),
                                                        entry("1_101", "103", "103", "dl")};
    // With no '/', the whole text after '!' is the grams, kept as the raw string with its decimal
    // comma, and weight and unit stay empty.
    QTest::newRow("no slash") << QStringLiteral("1234!7,5;0!0/0@port;")
                              << QList<KodgramEntry>{entry("1234", "7,5")};
    QTest::newRow("slash in the unit") << QStringLiteral("1234!10/5@1/2 st;0!0/0@port;")
                                       << QList<KodgramEntry>{entry("1234", "10", "5", "1/2 st")};
    QTest::newRow("empty unit") << QStringLiteral("8_101!75/150@;0!0/0@port;")
                                << QList<KodgramEntry>{entry("8_101", "75", "150", "")};
    // Entries after the terminator are ignored.
    QTest::newRow("stops at the terminator") << QStringLiteral("1!1/1@g;0!0/0@port;2!2/2@g;")
                                             << QList<KodgramEntry>{entry("1", "1", "1", "g")};
    // Both the terminator and the final semicolon may be missing.
    QTest::newRow("no terminator, no last semicolon")
        << QStringLiteral("1!1/1@g;2!2/2@dl")
        << QList<KodgramEntry>{entry("1", "1", "1", "g"), entry("2", "2", "2", "dl")};
    // Text with no '!' yields no entries rather than a partial one.
    QTest::newRow("rubbish") << QStringLiteral("abc") << QList<KodgramEntry>{};
    QTest::newRow("empty") << QString() << QList<KodgramEntry>{};
}

void TestRecipes::parse() {
    QFETCH(QString, text);
    QFETCH(QList<KodgramEntry>, expected);
    QCOMPARE(Kodgram::parse(text), expected);
}

// Encoding then parsing returns rows 1 to 3 in row order as strings, with the clock row and the
// egna food kept like any other.
void TestRecipes::roundTrip() {
    Registration::Meal meal;
    meal[1] = row("1_101", 206, 103, "dl");
    meal[2] = row("08:30", 0, 0, "");
    meal[3] = row("egna001", 150, 150, "port");
    const QList<KodgramEntry> entries = Kodgram::parse(Kodgram::encode(meal));
    QCOMPARE(entries,
             (QList<KodgramEntry>{entry("1_101", "206", "103", "dl"), entry("08:30", "0", "0", ""),
                                  entry("egna001", "150", "150", "port")}));
}

// Saving under a title that already exists replaces description and kodgram but keeps GrundPort,
// set here straight in SQL on the recept table the Own register writes to. Removing then reports
// Done once and NotFound the second time.
void TestRecipes::saveReplaceAndRemove() {
    RecipeRegister reg(m_state->database, RecipeRegister::Kind::Own);
    QString error;
    Recipe r{"Gröt", "Frukost", "Varm", "1_101!103/103@dl;0!0/0@port;", "Koka.", {}};
    QVERIFY2(reg.save(r, &error), qPrintable(error));
    QSqlQuery set(m_state->database.db());
    QVERIFY(set.exec("UPDATE recept SET GrundPort = 4 WHERE Rubrik = 'Gröt'"));
    r.beskrivning = QStringLiteral("Koka länge.");
    r.kodgram = Kodgram::kTerminator;
    QVERIFY2(reg.save(r, &error), qPrintable(error));
    const std::optional<Recipe> back = reg.find(QStringLiteral("Gröt"));
    QVERIFY(back);
    QCOMPARE(back->beskrivning, QStringLiteral("Koka länge."));
    QCOMPARE(back->kodgram, QStringLiteral("0!0/0@port;"));
    QCOMPARE(back->grundPort, QStringLiteral("4")); // kept on replace
    QCOMPARE(reg.recipes().size(), 1);
    QCOMPARE(reg.remove(QStringLiteral("Gröt"), &error), RecipeRegister::Removed::Done);
    QCOMPARE(reg.remove(QStringLiteral("Gröt"), &error), RecipeRegister::Removed::NotFound);
    QVERIFY(!reg.find(QStringLiteral("Gröt")));
}

// A trigger aborts the insert of "Bad" into recept2, the table of the General register. save must
// fail with its error prefix and leave the recipe count unchanged.
void TestRecipes::failedSaveWritesNothing() {
    RecipeRegister reg(m_state->database, RecipeRegister::Kind::General);
    const int before = int(reg.recipes().size());
    QSqlQuery trigger(m_state->database.db());
    QVERIFY(trigger.exec("CREATE TRIGGER stop BEFORE INSERT ON recept2 WHEN NEW.Rubrik = 'Bad' "
                         "BEGIN SELECT RAISE(ABORT, 'nej'); END"));
    QString error;
    QVERIFY(!reg.save(Recipe{"Bad", {}, {}, Kodgram::kTerminator, {}, {}}, &error));
    QVERIFY(error.startsWith(QStringLiteral("Receptet kunde inte sparas: ")));
    QCOMPARE(int(reg.recipes().size()), before);
    // rollback fails when no transaction is open, so a false return shows that save ended its own
    // transaction after the error.
    QVERIFY(!m_state->database.db().rollback()); // no transaction left open
}

// Recipe codes are positions in title order, so they shift when a recipe is added. After four own
// recipes, Apelsin, Bullar, Äppelkaka and Ölbröd get receptegna0 to receptegna3, because Swedish
// order puts Ä and Ö after Z.
void TestRecipes::indexFollowsTitleOrder() {
    FoodCatalogue& cat = m_state->catalogue;
    QVERIFY(RecipeIndex::LoadRecipeIndex(m_state->database, cat, nullptr));
    const int general = int(cat.GeneralRecipes.size());
    QVERIFY(general > 0);
    QCOMPARE(cat.FoodCount[4], general);
    QCOMPARE(cat.FoodCount[3], general); // the larger of the two counts
    QCOMPARE(cat.GeneralRecipes[0].kod, QStringLiteral("receptallm0"));

    RecipeRegister own(m_state->database, RecipeRegister::Kind::Own);
    QString error;
    QVERIFY(own.save(Recipe{"Ölbröd", {}, {}, Kodgram::kTerminator, {}, {}}, &error));
    QVERIFY(own.save(Recipe{"Bullar", {}, {}, Kodgram::kTerminator, {}, {}}, &error));
    // The index is loaded again after each save, since the codes come from a new sort of all
    // titles.
    QVERIFY(RecipeIndex::LoadRecipeIndex(m_state->database, cat, nullptr));
    QCOMPARE(cat.OwnRecipes.size(), std::size_t(2));
    QCOMPARE(cat.OwnRecipes[1].livsmedel, QStringLiteral("Ölbröd")); // Swedish order: Ö last
    QVERIFY(own.save(Recipe{"Äppelkaka", {}, {}, Kodgram::kTerminator, {}, {}}, &error));
    QVERIFY(own.save(Recipe{"Apelsin", {}, {}, Kodgram::kTerminator, {}, {}}, &error));
    QVERIFY(RecipeIndex::LoadRecipeIndex(m_state->database, cat, nullptr));
    QCOMPARE(RecipeIndex::codeOfTitle(cat.OwnRecipes, QStringLiteral("Apelsin")),
             QStringLiteral("receptegna0"));
    QCOMPARE(RecipeIndex::codeOfTitle(cat.OwnRecipes, QStringLiteral("Ölbröd")),
             QStringLiteral("receptegna3"));
    QCOMPARE(RecipeIndex::titleOfCode(cat, QStringLiteral("receptegna2")),
             QStringLiteral("Äppelkaka"));
    // A code past the last position gives an empty title.
    QCOMPARE(RecipeIndex::titleOfCode(cat, QStringLiteral("receptegna9")), QString());
}

// Free rows are filled in order from the first free one, and rows in use are skipped. Rows 1, 2
// and 4 are taken here, so the four known entries land in rows 3, 5, 6 and 7. The unknown code
// "gone" fills no row and is the one missing code reported.
void TestRecipes::fetchIntoFreeRows() {
    Registration::Meal meal;
    meal[1] = row("1_101", 100, 103, "dl");
    meal[2] = row("1_102", 100, 103, "dl");
    meal[4] = row("1_103", 100, 103, "dl"); // in use: never written over
    const QList<KodgramEntry> entries =
        Kodgram::parse("0_123!206/100@glas;gone!5/5@g;10:15!0/0@;egna001!75/99@dl;"
                       "1-2005-04!50/50@x;0!0/0@port;");
    const RecipeFetch::Result r = RecipeFetch::fillMeal(meal, entries, tables());
    QCOMPARE(r.firstRow, 3);
    QCOMPARE(r.filled, 4);
    QCOMPARE(r.missingCodes, QStringList{"gone"});
    QCOMPARE(r.leftOut, 0);
    QCOMPARE(r.messages(), QStringList{"Livsmedel med nr gone finns ej."});
    // livtab100: the recipe's unit and weight, the table's values.
    QCOMPARE(meal[3].kod, QStringLiteral("0_123"));
    QCOMPARE(meal[3].livsmedel, QStringLiteral("Mjölk fett 3% berikad"));
    QCOMPARE(meal[3].enhet, QStringLiteral("glas"));
    QCOMPARE(meal[3].enhetsvikt, 100.0f);
    QCOMPARE(meal[3].gram, 206.0f);
    QCOMPARE(meal[3].naring[nutrientSlot(nutrient::Kcal)], 60.0f);
    QCOMPARE(meal[3].altEnhet[0], QStringLiteral("dl"));
    QCOMPARE(meal[4].kod, QStringLiteral("1_103"));
    // A clock-time row.
    QCOMPARE(meal[5].kod, QStringLiteral("10:15"));
    QCOMPARE(meal[5].livsmedel, QStringLiteral("10:15"));
    QCOMPARE(meal[5].gram, 0.0f);
    // Another table: its own unit and portion.
    QCOMPARE(meal[6].kod, QStringLiteral("egna001"));
    // The recipe said 99@dl, but the row gets egna's unit and portion weight; only its grams, 75,
    // come from the recipe.
    QCOMPARE(meal[6].enhet, QStringLiteral("port"));
    QCOMPARE(meal[6].enhetsvikt, 150.0f);
    QCOMPARE(meal[6].gram, 75.0f);
    QCOMPARE(meal[6].naring[nutrientSlot(nutrient::Kcal)], 223.0f);
    // The older main table is the last one asked.
    QCOMPARE(meal[7].kod, QStringLiteral("1-2005-04"));
    QCOMPARE(meal[7].livsmedel, QStringLiteral("Kärnmjölk fett 0,5% (exempel)"));
    // The recipe's unit "x" is not used; the row gets dl from the older table.
    QCOMPARE(meal[7].enhet, QStringLiteral("dl"));
    // Nothing is written past the row of the last known entry.
    QVERIFY(meal[8].isEmpty());
}

void TestRecipes::ingredientLines() {
    // Each ingredient once, from the table the fetch takes it from: 0_123 from livtab100,
    // Abbo001 from fabrikant, 1-2005-04 from the older table; a clock-time row gives none.
    const QStringList lines = RecipeContents::ingredientLines(
        "0_123!7,5/103@dl;10:00!0/0@;Abbo001!200/200@flaska;egna001!1234,4;"
        "1-2005-04!50/103@dl;gone!5/5@g;0!0/0@port;",
        tables());
    // Grams are padded before the name and written as shown: 7,5 appears as 8, while 1234,4 keeps
    // its decimals. The clock row and the unknown code give no line.
    QCOMPARE(lines, (QStringList{"      8g    Mjölk fett 3% berikad",
                                 "    200g    Exempel Näringsdryck vanilj",
                                 "1234,4g    Mormors köttbullar (exempel)",
                                 "     50g    Kärnmjölk fett 0,5% (exempel)"}));
}

// The shipped general recipe of porridge: each of its three foods once, although the older
// table has examples of all three.
void TestRecipes::shippedRecipeListsEachIngredientOnce() {
    // Read from the general register of the data the temporary folder provides.
    const std::optional<Recipe> recipe =
        RecipeRegister(m_state->database, RecipeRegister::Kind::General)
            .find(QStringLiteral("Havregrynsgröt med mjölk och äpple"));
    QVERIFY(recipe);
    QCOMPARE(RecipeContents::ingredientLines(recipe->kodgram, tables()),
             (QStringList{"    250g    Havregrynsgröt fullkorn",
                          "    103g    Mjölk fett 3% berikad", "     75g    Äpple m. skal"}));
}

// A data folder whose older table still shares a code with the main table (as the bundled
// examples once did): the browser lists the ingredient once and fetching takes the food the
// browser names, the main table's.
void TestRecipes::aCodeOfBothTablesIsOneFood() {
    // Puts the main table's code 0_123 into the older table as well, under another name, so the
    // test can tell which table each step used.
    QVERIFY(TableFixture::insert(
        m_state->database, TableSchema::Livtab2005,
        TableFixture::food("0_123", "Mjölk fett 3% (äldre tabell)", "Mjölk", "dl", 103)));
    const QString kodgram = QStringLiteral("0_123!206/103@dl;0!0/0@port;");
    QCOMPARE(RecipeContents::ingredientLines(kodgram, tables()),
             QStringList{"    206g    Mjölk fett 3% berikad"});
    Registration::Meal meal;
    const RecipeFetch::Result r = RecipeFetch::fillMeal(meal, Kodgram::parse(kodgram), tables());
    QCOMPARE(r.filled, 1);
    QCOMPARE(meal[1].livsmedel, QStringLiteral("Mjölk fett 3% berikad"));
    QCOMPARE(meal[1].altEnhet[0], QStringLiteral("dl")); // the main table's units
}

// Rows 1 to 97 are taken, so only 98 and 99 are free. The first two of the five entries fit; the
// other three are counted in leftOut and named in the message.
void TestRecipes::fetchIntoAFullMeal() {
    Registration::Meal meal;
    for (int r = 1; r <= 97; ++r)
        meal[std::size_t(r)] = row("1_101", 1, 1, "g");
    const QList<KodgramEntry> entries =
        Kodgram::parse("1_102!1/1@g;1_103!2/2@g;1_104!3/3@g;1_105!4/4@g;1_106!5/5@g;0!0/0@port;");
    const RecipeFetch::Result r = RecipeFetch::fillMeal(meal, entries, tables());
    QCOMPARE(r.firstRow, 98);
    QCOMPARE(r.filled, 2);
    QCOMPARE(r.leftOut, 3);
    QCOMPARE(r.messages(),
             QStringList{"Måltiden rymmer inte hela receptet: 3 rader kom inte med."});
    QCOMPARE(meal[98].kod, QStringLiteral("1_102"));
    QCOMPARE(meal[99].kod, QStringLiteral("1_103"));
    QVERIFY(meal[0].isEmpty()); // row 0 is never used
}

// fillMeal works on a copy of the meal. replaceMeal then puts the copy in as one history step
// named by kRecipeStep, so a single undo takes back both rows.
void TestRecipes::fetchIsOneUndoableStep() {
    RegistrationSession session(*m_state);
    m_state->CurrentMeal = 2;
    // Day 0, meal 2, the meal CurrentMeal points at.
    Registration::Meal meal = m_state->registration.meal(0, 2);
    RecipeFetch::fillMeal(meal, Kodgram::parse("1_101!100/100@dl;1_102!50/50@dl;"), tables());
    QVERIFY(session.replaceMeal(RegistrationSession::kRecipeStep, meal));
    QCOMPARE(m_state->registration.row(0, 2, 2).kod, QStringLiteral("1_102"));
    QVERIFY(session.isChanged());
    QCOMPARE(session.undoName(), QStringLiteral("Hämta recept"));
    QVERIFY(session.undo());
    QVERIFY(m_state->registration.row(0, 2, 1).isEmpty());
    QVERIFY(m_state->registration.row(0, 2, 2).isEmpty());
    QVERIFY(!session.isChanged());
    // Putting in the meal exactly as it already is adds no step and returns false.
    QVERIFY(!session.replaceMeal(RegistrationSession::kRecipeStep,
                                 m_state->registration.meal(0, 2))); // nothing changes
}

// Records are built with MealRowCodec and damaged at fixed offsets: 104 is the length byte of
// enhet and 224 is the float of gram. Nutrients start at 248, four bytes each, so 248 + 4 * 71 is
// the 72nd and last one, ending at byte 536, the record size.
void TestRecipes::receptFile_data() {
    MealRow good = row("1_101", 206, 103, "dl");
    good.naring[1] = 59;
    // The first kRecordSize bytes are a header; its content is not checked, so filler bytes do.
    const QByteArray header(ReceptFile::kRecordSize, 'H');
    const QByteArray goodRecord = MealRowCodec::encode(good);
    QByteArray badLength = goodRecord;
    badLength[104] = char(17); // enhet holds 16
    QByteArray nan = goodRecord;
    const float notANumber = std::numeric_limits<float>::quiet_NaN();
    std::memcpy(nan.data() + 224, &notANumber, 4); // gram
    QByteArray inf = goodRecord;
    const float infinite = std::numeric_limits<float>::infinity();
    std::memcpy(inf.data() + 248 + 4 * 71, &infinite, 4); // the last nutrient
    // Amounts the meal grid refuses when typed.
    const QByteArray negative = MealRowCodec::encode(row("1_101", -5, 103, "dl"));
    const QByteArray tooMuch = MealRowCodec::encode(row("1_101", 10001, 103, "dl"));
    const QByteArray negativeUnit = MealRowCodec::encode(row("1_101", 206, -103, "dl"));
    const QByteArray unknown = MealRowCodec::encode(row("nix", 5, 5, "g"));
    const QByteArray clock = MealRowCodec::encode(row("12:00", 0, 0, ""));

    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QStringList>("problems");
    // The clock row is kept although its code is no known food, so three rows are read.
    QTest::newRow("good") << header + goodRecord + clock + goodRecord << 3 << QStringList{};
    QTest::newRow("header only") << header << 0 << QStringList{};
    // Problems are numbered by record after the header, starting at 1. A short last record is
    // reported with its size and dropped.
    QTest::newRow("truncated") << header + goodRecord + goodRecord.left(100) << 1
                               << QStringList{"Post 2: posten är avkortad (100 av 536 byte)"};
    // A damaged record is dropped and reading goes on with the next one.
    QTest::newRow("bad length byte")
        << header + badLength + goodRecord << 1
        << QStringList{"Post 1: fältet enhet anger 17 tecken, högst 16 ryms"};
    QTest::newRow("not finite") << header + nan + inf + goodRecord << 1
                                << QStringList{"Post 1: fältet gram är inget tal",
                                               "Post 2: fältet naring är inget tal"};
    QTest::newRow("amounts out of bounds")
        << header + negative + tooMuch + negativeUnit + goodRecord << 1
        << QStringList{"Post 1: fältet gram är negativt", "Post 2: fältet gram är mer än 10 kg",
                       "Post 3: fältet enhetsvikt är orimligt"};
    QTest::newRow("unknown code") << header + unknown + goodRecord << 1
                                  << QStringList{"Post 1: livsmedel med nr nix finns ej"};
    QTest::newRow("shorter than the header")
        << QByteArray(10, 'x') << 0 << QStringList{"Filen är kortare än en post"};
}

void TestRecipes::receptFile() {
    QFETCH(QByteArray, data);
    QFETCH(int, rows);
    QFETCH(QStringList, problems);
    // Writes the bytes into the data folder and reads them back with a lookup that knows only
    // livtab100 codes, so "nix" is unknown.
    m_data->write(QStringLiteral("test.recept"), data);
    const auto known = [this](const QString& code) {
        return m_state->livtab100.findByCode(code).has_value();
    };
    const ReceptFile::Result r = ReceptFile::read(m_data->filePath("test.recept"), known);
    QVERIFY(r.opened);
    QCOMPARE(r.problems, problems);
    QCOMPARE(int(r.rows.size()), rows);
    // In every case that keeps rows, the first kept row is a copy of the good record, so its code,
    // grams and nutrient 1 are checked.
    if (rows > 0) {
        QCOMPARE(r.rows[0].kod, QStringLiteral("1_101"));
        QCOMPARE(r.rows[0].gram, 206.0f);
        QCOMPARE(r.rows[0].naring[1], 59.0f);
    }
}

// portionsOf accepts 4, " 2,5" and 1 and refuses 0, 0.5, -4, text and empty input. divide then
// splits every row's grams by the number: 400 / 2,5 = 160 and 800 / 2,5 = 320. A refused input
// leaves the meal as it was.
void TestRecipes::divide_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<float>("flour");
    QTest::addColumn<float>("milk");
    QTest::newRow("4") << "4" << true << 100.0f << 200.0f;
    QTest::newRow("2,5") << " 2,5" << true << 160.0f << 320.0f;
    QTest::newRow("1") << "1" << true << 400.0f << 800.0f;
    QTest::newRow("0") << "0" << false << 400.0f << 800.0f;
    QTest::newRow("0.5") << "0.5" << false << 400.0f << 800.0f;
    QTest::newRow("-4") << "-4" << false << 400.0f << 800.0f;
    QTest::newRow("text") << "fyra" << false << 400.0f << 800.0f;
    QTest::newRow("empty") << "" << false << 400.0f << 800.0f;
}

void TestRecipes::divide() {
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    QFETCH(float, flour);
    QFETCH(float, milk);
    Registration::Meal meal;
    meal[1] = row("1_101", 400, 1, "g");
    meal[2] = row("12:00", 0, 0, "");
    meal[3] = row("1_102", 800, 1, "g");
    float n = 0;
    QCOMPARE(MealTools::portionsOf(typed, &n), accepted);
    if (accepted)
        MealTools::divide(meal, n);
    QCOMPARE(meal[1].gram, flour);
    // The clock row's zero grams stay zero whatever the divisor.
    QCOMPARE(meal[2].gram, 0.0f);
    QCOMPARE(meal[3].gram, milk);
}

// A meal of 1200 g is stored with a typed weight of 1000 g. per100g scales each sum by 100 /
// weight, so 960 kcal gives 96 and 4000 kJ gives 400. storeOwnFood then writes the food into the
// first placeholder row of egna with that weight as its portion.
void TestRecipes::storeOwnFood() {
    Registration::Meal meal;
    meal[1] = row("1_101", 400, 1, "g");
    meal[2] = row("1_102", 800, 1, "g");
    QCOMPARE(MealTools::totalGrams(meal), 1200.0f);
    NutrientValues sums{};
    sums[nutrientSlot(nutrient::Kcal)] = 960;
    sums[nutrientSlot(nutrient::Kj)] = 4000;
    float weight = 0;
    // Refused weights: 0,05 and text.
    QVERIFY(!MealTools::weightOf("0,05", &weight));
    QVERIFY(!MealTools::weightOf("tung", &weight));
    QVERIFY(MealTools::weightOf("1000", &weight));
    const NutrientValues per100 = MealTools::per100g(sums, weight);
    QCOMPARE(per100[nutrientSlot(nutrient::Kcal)], 96.0f);
    QCOMPARE(per100[nutrientSlot(nutrient::Kj)], 400.0f);

    MealTools::Stored stored;
    QString error;
    QVERIFY2(
        MealTools::storeOwnFood(m_state->database, "Pannkaka", weight, per100, &stored, &error),
        qPrintable(error));
    QCOMPARE(stored.code, QStringLiteral("egna005")); // the first placeholder
    const std::optional<TableRecord> rec = m_state->egna.findByCode(stored.code);
    QVERIFY(rec);
    QCOMPARE(rec->text("Livsmedel"), QStringLiteral("Pannkaka"));
    QCOMPARE(rec->number("Portionsstorlek"), std::optional<double>(1000));
    QCOMPARE(rec->text("Enhet"), QStringLiteral("port"));
    // The nutrient columns start at kFirstNutrientPosition with kJ, followed by kcal.
    QCOMPARE(rec->number(TableSchema::kFirstNutrientPosition + 1), std::optional<double>(96));
    QCOMPARE(rec->number(TableSchema::kFirstNutrientPosition), std::optional<double>(400));
    // The catalogue is reloaded so that EgnaFoods lists the new food.
    m_state->catalogue.loadEgna(m_state->egna);
    bool listed = false;
    for (const FoodRecord& f : m_state->catalogue.EgnaFoods)
        listed = listed || (f.kod == stored.code && f.livsmedel == "Pannkaka");
    QVERIFY(listed);
}

// The SQL names every egna row that is empty, blank or RESERV, so no placeholder is left.
// storeOwnFood must then add a new row, which makes egna grow by one.
void TestRecipes::storeOwnFoodWithoutPlaceholder() {
    QSqlQuery q(m_state->database.db());
    QVERIFY(q.exec("UPDATE egna SET Livsmedel = 'Fylld ' || Kod WHERE Livsmedel IS NULL OR "
                   "TRIM(Livsmedel) = '' OR UPPER(Livsmedel) = 'RESERV'"));
    const int before = m_state->egna.count();
    MealTools::Stored stored;
    QString error;
    QVERIFY2(
        MealTools::storeOwnFood(m_state->database, "Soppa", 500, NutrientValues{}, &stored, &error),
        qPrintable(error));
    QCOMPARE(m_state->egna.count(), before + 1);
    QVERIFY(m_state->egna.findByCode(stored.code));
    QCOMPARE(m_state->egna.findByCode(stored.code)->text("Livsmedel"), QStringLiteral("Soppa"));
}

QTEST_GUILESS_MAIN(TestRecipes)
#include "tst_recipes.moc"
