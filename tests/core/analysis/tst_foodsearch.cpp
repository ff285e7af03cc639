/*
 * Tests FoodSearch. BuildFoodList ranks the foods whose names match a typed text within each
 * catalogue section, adds section headings and a no-hit line, and keeps a companion line for every
 * line. A reference search written out over QStrings must give the same lines and companions on a
 * generated catalogue. Further tests cover ranking by word starts, an empty text, the manufacturer
 * filter, article addresses built from codes, and which typed addresses webLink lets open.
 */
#include "core/analysis/FoodSearch.h"
#include "core/catalogue/FoodTable.h"

#include <QTest>

#include <random>

using namespace vexamat;

namespace {

// Portion and unit go into the companion line: 250 and port give Gröt havre{1_202}250@port.
FoodRecord food(const QString& kod, const QString& name,
                const QString& portion = QStringLiteral("100"),
                const QString& unit = QStringLiteral("g")) {
    FoodRecord f;
    f.kod = kod;
    f.livsmedel = name;
    f.portionsstorlek = portion;
    f.enhet = unit;
    return f;
}

// A small catalogue in name order, as the tables give it.
FoodCatalogue catalogue() {
    // The expected lists follow section order and, within a rank, the order the foods are stored
    // in here.
    FoodCatalogue c;
    c.MainFoods = {food("1_201", "Filmjölk fett 3%", "103", "dl"),
                   food("1_202", "Gröt havre", "250", "port"),
                   food("1_203", "Grötris kokt"),
                   food("1_204", "Mjölk fett 3%", "103", "dl"),
                   food("1_205", "Risgrynsgröt"),
                   food("1_206", "Ägg kokt", "60", "st")};
    c.MainFoods.edit(1).grupp1 = QStringLiteral("Gröt och välling");
    c.MainFoods.edit(2).grupp1 = QStringLiteral("Gröt och välling");
    c.FabrikantFoods = {food("Abbo001", "Demo gröt vanilj"), food("Nest001", "Välling fullkorn"),
                        food("NEST002", "Mjölk fil dryck")};
    // RESERV is never a prefix hit but can be found by text inside it, as the eserv row shows.
    c.EgnaFoods = {food("egna001", "Gröt mormors"), food("egna005", "RESERV")};
    c.DabasFoods = {food("dab123", "Grötmix /Demomejeriet")};
    return c;
}

// Heading lines carry 25 blanks before the title, the same indent referenceSearch builds.
const QString kFab = QStringLiteral("                         --- FABRIKANTER ---");
const QString kEgna = QStringLiteral("                         --- EGNA VÄRDEN ---");
const QString kDabas = QStringLiteral("                         --- DABAS ---");
// Shown instead of the DABAS heading when dabas is false; that section is then not searched, so
// grötmix finds nothing.
const QString kDabasOff = QStringLiteral("                         --- DABAS EJ AKTIVERAD ---");

// A generated catalogue: names of Swedish words with accents, capitals, blanks and the
// RESERV placeholder, in every section.
FoodCatalogue generatedCatalogue() {
    static const QStringList words{"mjölk",  "Fil", "gröt", "ÅKAR", "ägg",  "ost",   "Ö",
                                   "RESERV", "lök", "é",    "m",    "smör", "Mjölk", "ris"};
    // The fixed seed 7 gives the same names on every run. Each name has one to three words drawn
    // from the list, and each section ends with a RESERV food coded with its prefix plus r.
    std::mt19937 random(7);
    const auto section = [&](const QString& prefix, int count) {
        std::vector<FoodRecord> foods;
        for (int i = 0; i < count; ++i) {
            QStringList name;
            const int n = 1 + int(random() % 3);
            for (int w = 0; w < n; ++w)
                name << words.at(int(random() % words.size()));
            foods.push_back(food(prefix + QString::number(i), name.join(QLatin1Char(' '))));
        }
        foods.push_back(food(prefix + QStringLiteral("r"), QStringLiteral("RESERV")));
        return foods;
    };
    FoodCatalogue c;
    c.MainFoods = section(QStringLiteral("1_"), 400);
    c.FabrikantFoods = section(QStringLiteral("Fab"), 100);
    c.EgnaFoods = section(QStringLiteral("egna"), 50);
    c.DabasFoods = section(QStringLiteral("dab"), 300);
    // Recipe sections are filled too, so their headings, which appear only when they have a hit,
    // are compared as well.
    c.OwnRecipes = section(QStringLiteral("recept"), 20);
    c.GeneralRecipes = section(QStringLiteral("receptallm"), 20);
    return c;
}

// Whether the word is found in the name at the start of one of its words.
bool startsAWord(const QString& name, const QString& word) {
    // An empty word counts as a word start, so an empty half of a query split at a blank does not
    // lower the rank.
    if (word.isEmpty())
        return true;
    // Every occurrence is tried, not only the first: in "Gris ris" the first hit is inside a word
    // and the second starts one.
    for (qsizetype at = name.indexOf(word); at >= 0; at = name.indexOf(word, at + 1)) {
        // Any character that is not a letter or digit before the hit, such as a blank or the en
        // dash in Gryn–ris, makes the hit a word start.
        if (at == 0 || !name.at(at - 1).isLetterOrNumber())
            return true;
    }
    return false;
}

// The search written out plainly over QStrings: what the list must show.
FoodList referenceSearch(const FoodCatalogue& c, const QString& text) {
    // Both query and names are upper-cased, so letter case is ignored for å, ä and ö too, and the
    // no-hit line shows the query in capitals.
    const QString q = text.toUpper();
    // Only the first blank splits the query: "smör ägg ost" is checked as SMÖR and ÄGG OST.
    const qsizetype blank = q.indexOf(QLatin1Char(' '));
    const auto matches = [&](const FoodSection& foods, FoodList* list) {
        QList<const FoodRecord*> prefix;
        QList<const FoodRecord*> contained[3]; // by the words found only inside a word
        for (const FoodRecord& f : foods) {
            const QString name = f.livsmedel.toUpper();
            // A name that starts with the whole query is a prefix hit and is listed before all
            // others. RESERV matched this way is dropped entirely, since the else branches are
            // skipped.
            if (name.startsWith(q)) {
                if (name != QLatin1String("RESERV"))
                    prefix << &f;
            } else if (blank < 0 && name.contains(q)) {
                contained[startsAWord(name, q) ? 0 : 1] << &f;
            } else if (blank >= 0 && name.contains(q.left(blank)) &&
                       name.contains(q.mid(blank + 1))) {
                // With two parts, both must occur in either order. The rank counts the parts that
                // do not start a word, from 0 to 2; "Blåris kokt" is rank 1 for ris kokt.
                contained[int(!startsAWord(name, q.left(blank))) +
                          int(!startsAWord(name, q.mid(blank + 1)))]
                    << &f;
            }
        }
        const QList<const FoodRecord*> all = prefix + contained[0] + contained[1] + contained[2];
        for (const FoodRecord* f : all)
            list->add(f->livsmedel, FoodSearch::companionLine(*f));
        return int(all.size());
    };
    FoodList list;
    const QString indent(25, QLatin1Char(' '));
    int hits = matches(c.MainFoods, &list);
    const std::pair<const FoodSection*, QString> sections[] = {
        {&c.FabrikantFoods, QStringLiteral("--- FABRIKANTER ---")},
        {&c.EgnaFoods, QStringLiteral("--- EGNA VÄRDEN ---")},
        {&c.DabasFoods, QStringLiteral("--- DABAS ---")}};
    for (const auto& [foods, title] : sections) {
        // Each food-section heading is added even when the section has no hits; its companion is a
        // blank plus the title.
        list.add(indent + title, QLatin1Char(' ') + title);
        hits += matches(*foods, &list);
    }
    const std::pair<const FoodSection*, QString> recipes[] = {
        {&c.OwnRecipes, QStringLiteral("--- EGNA RECEPT ---")},
        {&c.GeneralRecipes, QStringLiteral("--- ALLMÄNNA RECEPT ---")}};
    for (const auto& [foods, title] : recipes) {
        FoodList found;
        // A recipe section is searched into its own list first and gets a heading only when
        // something was found.
        if (matches(*foods, &found) == 0)
            continue;
        list.add(indent + title, QLatin1Char(' ') + title);
        list.append(found);
        hits += found.size();
    }
    // hits counts foods only, never headings; when there are none, the no-hit line is added with
    // an empty companion.
    if (hits == 0)
        list.add(FoodSearch::kNoHits + q, QString());
    return list;
}

} // namespace

class TestFoodSearch : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void buildFoodList_data();
    void buildFoodList();
    void companionLinesFollowTheirLines();
    void sameAsAPlainSearch_data();
    void sameAsAPlainSearch();
    void wordStartsBeforeInsideAWord_data();
    void wordStartsBeforeInsideAWord();
    void emptyTextKeepsTheList();
    void filterByManufacturer_data();
    void filterByManufacturer();
    void dabasArticleUrl();
    void articleUrlOfAManufacturersFood();
    void onlyWebAddressesOpen_data();
    void onlyWebAddressesOpen();
};

void TestFoodSearch::buildFoodList_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("dabas");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("hits");

    // Gröt havre and Grötris kokt start with GRÖT, Risgrynsgröt holds it only inside a word, and
    // one hit in each of the other three sections gives 6.
    QTest::newRow("prefix before contained, each section")
        << "gröt" << true
        << QStringList{"Gröt havre",           "Grötris kokt", "Risgrynsgröt", kFab,
                       "Demo gröt vanilj",     kEgna,          "Gröt mormors", kDabas,
                       "Grötmix /Demomejeriet"}
        << 6;
    // Filmjölk holds FIL at a word start and MJÖLK inside a word, so it is rank 1. Mjölk fil dryck
    // has both at word starts. The last two sections have no hit, so their headings stand alone.
    QTest::newRow("two words in any order")
        << "fil mjölk" << true
        << QStringList{"Filmjölk fett 3%", kFab, "Mjölk fil dryck", kEgna, kDabas} << 2;
    QTest::newRow("no hits") << "xyz" << true
                             << QStringList{kFab, kEgna, kDabas, "Ingen träff på  XYZ"} << 0;
    QTest::newRow("dabas off") << "grötmix" << false
                               << QStringList{kFab, kEgna, kDabasOff, "Ingen träff på  GRÖTMIX"}
                               << 0;
    QTest::newRow("å ä ö upper-cased")
        << "ÄGG" << true << QStringList{"Ägg kokt", kFab, kEgna, kDabas} << 1;
    QTest::newRow("placeholders only in the contained pass")
        << "reserv" << true << QStringList{kFab, kEgna, kDabas, "Ingen träff på  RESERV"} << 0;
    QTest::newRow("placeholder contained")
        << "eserv" << true << QStringList{kFab, kEgna, "RESERV", kDabas} << 1;
    // The slash is an ordinary character: /DEMOMEJERIET follows a blank in the DABAS name, so it
    // starts a word there.
    QTest::newRow("brand filter") << "/demomejeriet" << true
                                  << QStringList{kFab, kEgna, kDabas, "Grötmix /Demomejeriet"} << 1;
}

void TestFoodSearch::buildFoodList() {
    QFETCH(QString, text);
    QFETCH(bool, dabas);
    QFETCH(QStringList, lines);
    QFETCH(int, hits);
    FoodList list;
    QCOMPARE(FoodSearch::BuildFoodList(catalogue(), text, dabas, &list), hits);
    QCOMPARE(list.lines(), lines);
    QCOMPARE(list.companions().size(), list.size());
}

void TestFoodSearch::companionLinesFollowTheirLines() {
    FoodList list;
    FoodSearch::BuildFoodList(catalogue(), QStringLiteral("gröt h"), false, &list);
    QCOMPARE(list.companions(),
             (QStringList{"Gröt havre{1_202}250@port", " --- FABRIKANTER ---",
                          " --- EGNA VÄRDEN ---", "         --- DABAS EJ AKTIVERAD ---"}));
    FoodSearch::BuildFoodList(catalogue(), QStringLiteral("qq"), true, &list);
    QCOMPARE(list.companions().last(), QString());
    QCOMPARE(FoodSearch::codeOfCompanion(list.companions().last()), QString());
    QCOMPARE(FoodSearch::codeOfCompanion(QStringLiteral(" --- DABAS ---")), QString());
}

void TestFoodSearch::sameAsAPlainSearch_data() {
    QTest::addColumn<QString>("text");
    // The rows cover letter case, accents, RESERV, both word orders, and leading, trailing and
    // lone blanks.
    for (const char* text :
         {"m", "M", "mjölk", "MJÖLK M", "ö", "å", "é", "reserv", "eserv", "fil mjölk", "mjölk fil",
          "lök ", " lök", " ", "g r", "smör ägg ost", "qq", "k m", "ägg ägg"})
        QTest::newRow(text) << QString::fromUtf8(text);
}

void TestFoodSearch::sameAsAPlainSearch() {
    QFETCH(QString, text);
    static const FoodCatalogue c = generatedCatalogue();
    FoodList list;
    FoodSearch::BuildFoodList(c, text, true, &list);
    const FoodList expected = referenceSearch(c, text);
    QCOMPARE(list.lines(), expected.lines());
    QCOMPARE(list.companions(), expected.companions());
}

void TestFoodSearch::wordStartsBeforeInsideAWord_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");
    // In name order within each rank; the dash before "ris" is no letter.
    const QStringList risKokt{"Gryn–ris kokt",      "Ris långkornigt kokt", "Blåris kokt",
                              "Gris fläskben kokt", "Grötris kokt",         kFab,
                              "Demo ris kokt",      "Demo gris kokt"};
    // Gryn–ris kokt and Ris långkornigt kokt have both words at word starts and rank 0; Blåris,
    // Gris and Grötris hold RIS inside a word and rank 1; Korv med ris lacks KOKT.
    QTest::newRow("two words") << "ris kokt" << risKokt;
    QTest::newRow("two words in the other order") << "kokt ris" << risKokt;
    // Names beginning with RIS come first, then the names where RIS starts a later word, then the
    // three where RIS sits inside a word.
    QTest::newRow("one word, after the names beginning with it")
        << "ris" << QStringList{"Ris långkornigt kokt", "Risgrynsgröt", "Gryn–ris kokt",
                                "Korv med ris",         "Blåris kokt",  "Gris fläskben kokt",
                                "Grötris kokt",         kFab,           "Demo ris kokt",
                                "Demo gris kokt"};
}

void TestFoodSearch::wordStartsBeforeInsideAWord() {
    QFETCH(QString, text);
    QFETCH(QStringList, lines);
    FoodCatalogue c;
    c.MainFoods = {food("1_301", "Blåris kokt"),  food("1_302", "Gris fläskben kokt"),
                   food("1_303", "Grötris kokt"), food("1_304", "Gryn–ris kokt"),
                   food("1_305", "Korv med ris"), food("1_306", "Ris långkornigt kokt"),
                   food("1_307", "Risgrynsgröt")};
    c.FabrikantFoods = {food("Fab1", "Demo gris kokt"), food("Fab2", "Demo ris kokt")};
    FoodList list;
    FoodSearch::BuildFoodList(c, text, true, &list);
    // The sections after the manufacturers' have no match here.
    QCOMPARE(list.lines().mid(0, lines.size()), lines);
    QCOMPARE(list.lines().mid(lines.size()), (QStringList{kEgna, kDabas}));
}

void TestFoodSearch::emptyTextKeepsTheList() {
    FoodList list;
    list.add(QStringLiteral("kvar"), QStringLiteral("kvar{1}1@g"));
    // An empty text returns -1 and leaves the list as it was.
    QCOMPARE(FoodSearch::BuildFoodList(catalogue(), QString(), true, &list), -1);
    QCOMPARE(list.lines(), QStringList{QStringLiteral("kvar")});
}

void TestFoodSearch::filterByManufacturer_data() {
    QTest::addColumn<QString>("fragment");
    QTest::addColumn<QStringList>("lines");
    // Nest matches the codes Nest001 and NEST002 regardless of case; the heading word Fabrikanter
    // matches no food.
    QTest::newRow("letter case ignored")
        << "Nest" << QStringList{"Välling fullkorn", "Mjölk fil dryck"};
    QTest::newRow("heading matches nothing") << "Fabrikanter" << QStringList{};
}

void TestFoodSearch::filterByManufacturer() {
    QFETCH(QString, fragment);
    QFETCH(QStringList, lines);
    FoodList list;
    QVERIFY(FoodSearch::FilterByManufacturer(catalogue(), fragment, &list));
    QCOMPARE(list.lines(), lines);
    QCOMPARE(FoodSearch::manufacturers().at(13),
             (QPair<QString, QString>{QStringLiteral("Novartis"), QStringLiteral("NMN")}));
}

void TestFoodSearch::dabasArticleUrl() {
    // The digits after dab are zero-padded to 14, so 12345678 becomes 00000012345678, and are
    // appended after the host and the article path.
    QCOMPARE(FoodSearch::dabasArticleUrl(QStringLiteral("dab12345678"),
                                         QStringLiteral("https://dabas.example/")),
             QStringLiteral(
                 "https://dabas.example/PublicDb/PublicArticle.aspx?typ=PB&GTIN=00000012345678"));
    FoodTable closed;
    // Even with a closed table a dab code gives an address, and a host without a trailing slash
    // gets one added.
    QCOMPARE(FoodSearch::articleUrl(QStringLiteral("dab07310000000001"), closed,
                                    QStringLiteral("https://h")),
             QStringLiteral("https://h/PublicDb/PublicArticle.aspx?typ=PB&GTIN=07310000000001"));
}

void TestFoodSearch::articleUrlOfAManufacturersFood() {
    FoodTable closed;
    QCOMPARE(FoodSearch::articleUrl(QStringLiteral("Abbo001"), closed, QStringLiteral("https://h")),
             QString());
}

void TestFoodSearch::onlyWebAddressesOpen_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("link");
    QTest::newRow("https") << "https://www.arla.se/produkt"
                           << "https://www.arla.se/produkt";
    QTest::newRow("scheme in capitals") << " HTTP://arla.se "
                                        << "http://arla.se";
    QTest::newRow("no scheme") << "www.arla.se"
                               << "http://www.arla.se";
    QTest::newRow("no scheme, with a port") << "www.arla.se:8080/a"
                                            << "http://www.arla.se:8080/a";
    QTest::newRow("a local file") << "file:///etc/passwd"
                                  << "";
    QTest::newRow("a path") << "/etc/passwd"
                            << "";
    QTest::newRow("script") << "javascript:alert(1)"
                            << "";
    QTest::newRow("ftp") << "ftp://arla.se"
                         << "";
    QTest::newRow("empty") << "  "
                           << "";
}

void TestFoodSearch::onlyWebAddressesOpen() {
    QFETCH(QString, field);
    QFETCH(QString, link);
    QCOMPARE(FoodSearch::webLink(field), link);
    // A DABAS host set to something else never opens either.
    FoodTable closed;
    QCOMPARE(FoodSearch::articleUrl(QStringLiteral("dab1"), closed, QStringLiteral("file:///tmp")),
             QString());
}

QTEST_GUILESS_MAIN(TestFoodSearch)
#include "tst_foodsearch.moc"
