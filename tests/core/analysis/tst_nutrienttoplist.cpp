/*
 * Tests NutrientTopList, which ranks the foods of one table by a nutrient's amount per 100 g or
 * per portion, gives the list a heading and writes it to a file. initTestCase fills one shared
 * database with nine livtab100 foods that cover the edge cases, and m_egna stays empty. Tests that
 * need data of their own use ScratchTable, a fresh database per test. An expected line is the
 * amount right-aligned in ten characters with two decimals, then the unit and the name, and per
 * portion also the portion in grams.
 */
#include "core/analysis/NutrientTopList.h"
#include "core/catalogue/FoodTable.h"
#include "core/catalogue/NutrientNames.h"
#include "core/catalogue/Nutrients.h"
#include "core/catalogue/TableSchema.h"
#include "core/catalogue/VexamatDatabase.h"
#include "support/TableFixture.h"

#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <random>

using namespace vexamat;

namespace {

// An empty food table in a database of its own, for a test that fills it.
struct ScratchTable {
    // Declared before db, so that db is destroyed first and its file's directory outlives the
    // connection.
    QTemporaryDir dir;
    VexamatDatabase db;
    FoodTable table;
    // Set by open(), so add() may only be called after open() succeeded.
    QString protein;
    // Numbers the codes so that each food gets a distinct one: "9_0", "9_1" and so on.
    int added = 0;

    bool open() {
        if (!db.create(dir.filePath(QStringLiteral("vexamat.db")), nullptr))
            return false;
        table = FoodTable(db, TableSchema::Livtab100);
        if (!table.open(nullptr))
            return false;
        protein = table.fieldNames().at(nutrient::Protein - 1);
        return true;
    }
    // Every food gets unit "g" and only its protein field set; the post-increment gives the first
    // food code "9_0".
    bool add(const QString& name, double portion, double proteinPer100g) {
        return TableFixture::insert(db, TableSchema::Livtab100,
                                    TableFixture::food(QStringLiteral("9_%1").arg(added++), name,
                                                       {}, QStringLiteral("g"), portion,
                                                       {{protein, proteinPer100g}}));
    }
};

} // namespace

// Each test builds lists from the one database made in initTestCase, and followsChangesToTheTable
// puts back the value it changes.
class TestNutrientTopList : public QObject {
    Q_OBJECT
private:
    // Declared before m_db for the same order of destruction as in ScratchTable.
    QTemporaryDir m_dir;
    VexamatDatabase m_db;
    FoodTable m_livtab;
    // Never filled, so it serves as the empty table.
    FoodTable m_egna;
    // Only the protein unit and label are set, in initTestCase.
    NutrientNames m_names;

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(m_db.create(m_dir.filePath(QStringLiteral("vexamat.db")), nullptr));
        m_livtab = FoodTable(m_db, TableSchema::Livtab100);
        m_egna = FoodTable(m_db, TableSchema::Egna);
        QVERIFY(m_livtab.open(nullptr));
        QVERIFY(m_egna.open(nullptr));
        // The field that holds a nutrient is the one before its number.
        const QString protein = m_livtab.fieldNames().at(nutrient::Protein - 1);
        using F = TableFixture;
        // A null QVariant stores no value at all, which is how Äpple gets its missing amount.
        const auto add = [&](const QString& kod, const QString& name, double portion,
                             const QVariant& value) {
            QVERIFY(F::insert(
                m_db, TableSchema::Livtab100,
                F::food(kod, name, {}, QStringLiteral("st"), portion, {{protein, value}})));
        };
        // Per 100 g, the foods that make the list are Nötter, Ost, Kyckling, Lax and Bröd; RESERV,
        // Äpple, Smör and Salt are dropped, and per portion Ost is dropped too.
        add("1_1", "Kyckling", 150, 25.5);
        add("1_2", "Bröd", 40, 3.2);
        // Its 50 g is never listed in either row below, so the name RESERV alone keeps it out.
        add("1_3", "RESERV", 100, 50.0);
        add("1_4", "Äpple", 120, QVariant()); // missing value
        add("1_5", "Smör", 10, -1.0);         // the missing-value mark
        add("1_6", "Ost", 0.4, 25.5);         // ties with Kyckling; no usable portion
        add("1_7", "Salt", 5, 0.011);         // too little to list
        add("1_8", "Lax", 150, 20.0);
        add("1_9", "Nötter", 1000, 1000.0); // the widest amount per portion
        // Both arrays are indexed by nutrient number.
        m_names.NutrientUnit[nutrient::Protein] = QStringLiteral("g");
        m_names.NutrientLabel[nutrient::Protein] = QStringLiteral("Protein");
    }

    void listsRichestFirst_data() {
        QTest::addColumn<bool>("perPortion");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QStringList>("lines");
        // Ost comes before Kyckling at 25.50 because equal amounts are ordered by their lines in
        // descending case-insensitive order, and "O" is above "K".
        QTest::newRow("per 100 g, ties by name, missing left out")
            << false << QStringLiteral("Livsmedelsverket per 100 gram")
            << QStringList{"   1000.00 g Nötter", "     25.50 g Ost", "     25.50 g Kyckling",
                           "     20.00 g Lax", "      3.20 g Bröd"};
        // The amounts are value times portion over 100: Nötter 1000 × 1000 / 100 = 10000, Kyckling
        // 25.5 × 150 / 100 = 38.25, Lax 20 × 150 / 100 = 30 and Bröd 3.2 × 40 / 100 = 1.28; Ost's
        // 0.4 g portion keeps it out.
        QTest::newRow("per portion, no portion left out")
            << true << QStringLiteral("Livsmedelsverket per portion")
            << QStringList{"  10000.00 g Nötter (1000 g)", "     38.25 g Kyckling (150 g)",
                           "     30.00 g Lax (150 g)", "      1.28 g Bröd (40 g)"};
    }

    void listsRichestFirst() {
        QFETCH(bool, perPortion);
        const NutrientTopList::Result r =
            NutrientTopList::build(m_livtab, nutrient::Protein, perPortion, m_names);
        // An empty error is how build reports success.
        QCOMPARE(r.error, QString());
        QTEST(r.heading, "heading");
        QTEST(r.lines, "lines");
    }

    // The columns are kept between lists; a change through this connection or another
    // program's must still show in the next list.
    void followsChangesToTheTable() {
        const QString protein = m_livtab.fieldNames().at(nutrient::Protein - 1);
        // QStringList::value gives an empty string if the list is empty, so a failed build shows
        // up as a mismatch rather than a crash.
        const auto top = [&] {
            return NutrientTopList::build(m_livtab, nutrient::Protein, false, m_names)
                .lines.value(0);
        };
        QCOMPARE(top(), QStringLiteral("   1000.00 g Nötter"));
        // Writes Lax's (Kod 1_8) protein with plain SQL, past FoodTable, so the list can only pick
        // it up by reading the table again; the column name goes through TableSchema::quoted.
        const auto set = [&](const VexamatDatabase& db, double value) {
            QSqlQuery q(db.db());
            QVERIFY(q.prepare(QStringLiteral("UPDATE livtab100 SET %1 = ? WHERE Kod = '1_8'")
                                  .arg(TableSchema::quoted(protein))));
            q.addBindValue(value);
            QVERIFY(q.exec());
        };
        set(m_db, 2000);
        QCOMPARE(top(), QStringLiteral("   2000.00 g Lax"));
        {
            VexamatDatabase other;
            QVERIFY(other.open(m_db.path(), nullptr));
            set(other, 3000);
        }
        QCOMPARE(top(), QStringLiteral("   3000.00 g Lax"));
        set(m_db, 20);
        QCOMPARE(top(), QStringLiteral("   1000.00 g Nötter"));
    }

    // Equal amounts are ordered by the rest of the line without regard to letter case, as a
    // plain case-insensitive comparison of the lines orders them.
    void equalAmountsFollowTheLineWithoutCase() {
        ScratchTable t;
        QVERIFY(t.open());
        // No two names equal without case, whose order would be left open. The Deseret
        // letters fold across their surrogate pairs.
        const QStringList foods{"ost",       "Ost, hård", "OSTKAKA",    "Ägg",
                                "ägg, kokt", "Åkerbär",   "äpple",      "Öl",
                                "émincé",    "Ost 😀",     "Ost \uFFFD", "Ost 𐐀b",
                                "Ost 𐐨a",    "ost ",      "Zucchini",   "zucchini, rå"};
        // Every food has the same 4.50 g, so only the text decides the order.
        for (const QString& name : foods)
            QVERIFY(t.add(name, 100, 4.5));
        QStringList expected;
        for (const QString& name : foods)
            expected << QStringLiteral("      4.50 g ") + name;
        // Sorts descending, the same direction as the tie order in listsRichestFirst.
        std::sort(expected.begin(), expected.end(), [](const QString& a, const QString& b) {
            return a.compare(b, Qt::CaseInsensitive) > 0;
        });
        QCOMPARE(NutrientTopList::build(t.table, nutrient::Protein, false, m_names).lines,
                 expected);
    }

    // The lines over many foods, among them amounts halfway between two results, equal the
    // lines written and ordered the plain way: Qt's formatting and a case-insensitive order.
    void manyFoodsGiveThePlainLines_data() {
        QTest::addColumn<bool>("perPortion");
        QTest::newRow("per 100 g") << false;
        QTest::newRow("per portion") << true;
    }
    void manyFoodsGiveThePlainLines() {
        QFETCH(bool, perPortion);
        ScratchTable t;
        QVERIFY(t.open());
        // The first 15 foods take these values in turn and the rest are random; 0.011 sits exactly
        // on the cut that drops it, while 0.0115 lies just above it.
        const double halfway[] = {0.125, 0.375, 1.005,  2.675,       0.015, 1.115, 10.245, 0.0125,
                                  12.5,  0.5,   99.995, 1e7 + 0.005, 5e9,   0.011, 0.0115};
        // A fixed seed, so every run builds the same 3000 foods.
        std::mt19937 random(11);
        struct Food {
            QString name;
            double portion;
            double value;
        };
        std::vector<Food> foods;
        for (int i = 0; i < 3000; ++i) {
            // Random values run from 0 to 99.999 in steps of 0.001.
            const double value = i < 15 ? halfway[i] : double(random() % 100000) / 1000;
            // Every seventh food gets a portion ending in .5, and every eleventh food that is not
            // also a seventh gets 0.00 to 0.99, mostly under the 0.5 cut; the rest get whole
            // numbers from 0 to 499, 0 included.
            const double portion = i % 7 == 0    ? double(random() % 400) + 0.5
                                   : i % 11 == 0 ? double(random() % 100) / 100
                                                 : double(random() % 500);
            // Odd numbers get "mat" and even numbers "Mat", so equal amounts are ordered across
            // letter case; the number keeps each name distinct.
            foods.push_back({(i % 2 ? QStringLiteral("mat %1") : QStringLiteral("Mat %1")).arg(i),
                             portion, value});
        }
        QSqlDatabase sql = t.db.db();
        // A single transaction around the 3000 inserts.
        QVERIFY(sql.transaction());
        for (const Food& f : foods)
            QVERIFY(t.add(f.name, f.portion, f.value));
        QVERIFY(sql.commit());

        struct Line {
            // The printed digits without the point, "12.50" giving 1250, so two values that print
            // the same count as a tie even when the doubles differ.
            qint64 amount;
            QString text;
        };
        std::vector<Line> plain;
        for (const Food& f : foods) {
            // Portions under 0.5 count as zero, matching the way Ost's 0.4 g is left out above.
            const double portion = f.portion < 0.5 ? 0 : f.portion;
            // A value of 0.011 or less is dropped; per portion, the portion must also be over 0.1,
            // which after the line above means at least 0.5.
            if (!(f.value > 0.011) || (perPortion && !(portion > 0.1)))
                continue;
            // A width of 10 with 'f' and 2 decimals gives the same layout as the strings in
            // listsRichestFirst_data.
            const QString amount = QStringLiteral("%1").arg(
                perPortion ? f.value * portion / 100 : f.value, 10, 'f', 2);
            QString digits = amount.trimmed();
            digits.remove(u'.');
            QString text = amount + QStringLiteral(" g ") + f.name;
            if (perPortion)
                text +=
                    QStringLiteral(" (") + QString::number(portion, 'f', 0) + QStringLiteral(" g)");
            plain.push_back({digits.toLongLong(), text});
        }
        // Sorts by printed amount, largest first, and breaks ties by the whole line, descending
        // and without case.
        std::sort(plain.begin(), plain.end(), [](const Line& a, const Line& b) {
            if (a.amount != b.amount)
                return a.amount > b.amount;
            return a.text.compare(b.text, Qt::CaseInsensitive) > 0;
        });
        QStringList expected;
        for (const Line& l : plain)
            expected << l.text;
        // Makes sure the filter above has not thrown away most of the foods, which would weaken
        // the comparison.
        QVERIFY(expected.size() > 1000);
        QCOMPARE(NutrientTopList::build(t.table, nutrient::Protein, perPortion, m_names).lines,
                 expected);
    }

    void emptyTableGivesEmptyList() {
        const NutrientTopList::Result r =
            NutrientTopList::build(m_egna, nutrient::Protein, false, m_names);
        // The heading names the table even when it has no rows.
        QCOMPARE(r.heading, QStringLiteral("Egna livsmedel per 100 gram"));
        QVERIFY(r.lines.isEmpty());
        // An empty result still gives three lines, the two heading lines and the blank line seen
        // in the bytes below.
        QCOMPARE(NutrientTopList::fileLines(r, QStringLiteral("Protein"), 9999).size(), 3);
    }

    void unknownNutrientIsAnError() {
        // 87 is not a nutrient that build knows, so it gives an error and no lines.
        const NutrientTopList::Result r = NutrientTopList::build(m_livtab, 87, false, m_names);
        QVERIFY(!r.error.isEmpty());
        QVERIFY(r.lines.isEmpty());
    }

    void fileHoldsTheExactBytes_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<QByteArray>("bytes");
        // The file has CRLF line ends and stores each Swedish letter as one byte. "Näringsämne "
        // and "Vitamin B12 " make 24 characters together, so the cut label line ends in a space.
        const QByteArray head("N\xe4ringsinneh\xe5ll Livsmedelsverket per 100 gram\r\n"
                              "N\xe4rings\xe4mne Vitamin B12 \r\n"
                              "\r\n");
        // A count of 2 keeps only the first two food lines.
        QTest::newRow("two lines") << 2
                                   << head + "   1000.00 g N\xf6tter\r\n"
                                             "     25.50 g Ost\r\n";
        // A count at least as large as the list gives all five lines.
        QTest::newRow("9999 is all")
            << 9999
            << head + "   1000.00 g N\xf6tter\r\n     25.50 g Ost\r\n     25.50 g Kyckling\r\n"
                      "     20.00 g Lax\r\n      3.20 g Br\xf6"
                      "d\r\n";
    }

    void fileHoldsTheExactBytes() {
        QFETCH(int, count);
        const NutrientTopList::Result r =
            NutrientTopList::build(m_livtab, nutrient::Protein, false, m_names);
        // The label line is cut to 24 characters.
        const QStringList lines =
            NutrientTopList::fileLines(r, QStringLiteral("Vitamin B12 i mat"), count);
        QTemporaryDir dir;
        const QString path = dir.filePath(NutrientTopList::kFileName);
        QString error;
        QVERIFY2(NutrientTopList::write(path, lines, &error), qPrintable(error));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QTEST(file.readAll(), "bytes");
    }

    void unwritableFileGivesAMessage() {
        QTemporaryDir dir;
        // The folder "saknas" is never made, so the file cannot be opened for writing.
        const QString path = dir.filePath(QStringLiteral("saknas/") + NutrientTopList::kFileName);
        QString error;
        QVERIFY(!NutrientTopList::write(path, {QStringLiteral("x")}, &error));
        QVERIFY(error.startsWith(QStringLiteral("Kunde inte skriva filen")));
        // A failed write leaves no file behind.
        QVERIFY(!QFile::exists(path));
    }
};

QTEST_GUILESS_MAIN(TestNutrientTopList)
#include "tst_nutrienttoplist.moc"
