/*
 * Checks that registrations of meals, blood glucose, insulin and carbohydrate factors turn into
 * text lines and read back, and also tests the norm file and the file name helper. The helpers
 * build the expected pieces of a registration file: a 12-line header, one end line for each of 9
 * meals on each of 21 days, and 34 carbohydrate lines. Tests that need food data first copy the
 * default data into a temporary folder and open its tables through Opened. A FoodLookup made on
 * that state then resolves codes while RegistrationFile reads. Reading fills the AppState passed
 * in, so each test makes a fresh state.
 */
#include "core/AppState.h"
#include "core/catalogue/VexamatDatabase.h"
#include "core/files/FoodLookup.h"
#include "core/files/NormFile.h"
#include "core/files/RegistrationFile.h"
#include "core/text/TextCodec.h"
#include "support/TempDataFolder.h"

#include <QFile>
#include <QSqlQuery>
#include <QTest>

using namespace vexamat;

namespace {

// A state with the food tables of a temporary copy of the default data open.
struct Opened {
    // data is declared before state, so the copied folder exists when the body points DataDir at
    // it, before openTables runs.
    Opened() : state(std::make_unique<AppState>()) {
        state->DataDir = data.path();
        QString error;
        // The error text is dropped. A failure shows only as ok staying false, which every test
        // checks before going on.
        ok = data.isValid() && state->openTables(&error);
    }
    TempDataFolder data;
    std::unique_ptr<AppState> state;
    bool ok = false;
};

// klockan defaults to empty, and an empty klockan writes no time part on the value line.
MealRow foodRow(const QString& kod, float gram, const QString& enhet, float enhetsvikt,
                const QString& klockan = {}) {
    MealRow r;
    r.kod = kod;
    r.livsmedel = QStringLiteral("namn ") + kod;
    r.gram = gram;
    r.enhet = enhet;
    r.enhetsvikt = enhetsvikt;
    r.klockan = klockan;
    return r;
}

// The writer's header is the "100" line, the date as given, the mode text, then nine "reserv"
// lines, 12 lines in all. The mode is "heldagsberakning" when WholeDayMode is set.
QStringList header(const QString& date, const QString& mode = QStringLiteral("flera maltider")) {
    QStringList h{QStringLiteral("100"), date, mode};
    for (int i = 0; i < 9; ++i)
        h << QStringLiteral("reserv");
    return h;
}

// End lines of meals, and the carbohydrate groups, as an empty registration writes them.
QStringList endLinesFrom(int firstDay, int firstMeal) {
    QStringList out;
    // From (0,0) this gives 21 × 9 = 189 lines, "*0/0" through "*20/8". A later start skips only
    // the earlier meals of the first day.
    for (int d = firstDay; d < 21; ++d)
        for (int m = (d == firstDay ? firstMeal : 0); m < 9; ++m)
            out << QStringLiteral("*%1/%2").arg(d).arg(m);
    return out;
}

// These are ten meal ratio lines and 24 hour factor lines, numbered from 1 with empty values. The
// writer puts them after all readings.
QStringList carbohydrateLines() {
    QStringList out;
    for (int n = 1; n <= 10; ++n)
        out << QStringLiteral("*kolhydratkvotmaltid/%1//").arg(n);
    for (int n = 1; n <= 24; ++n)
        out << QStringLiteral("*kolhkvot/%1//").arg(n);
    return out;
}

} // namespace

class TstRegistrationFile : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void emptyRegistrationLines() {
        AppState state;
        // A state with no rows writes only the framing: the header, every end line and every
        // carbohydrate line. The date string is copied through unchanged.
        const QStringList lines = RegistrationFile::lines(state, QStringLiteral("2026-12-10"));
        QCOMPARE(lines,
                 header(QStringLiteral("2026-12-10")) + endLinesFrom(0, 0) + carbohydrateLines());
        // 12 header lines plus 189 end lines plus 34 carbohydrate lines give 235.
        QCOMPARE(lines.size(), 12 + 189 + 34);
    }

    void smallRegistrationExactLines() {
        AppState state;
        state.settings.WholeDayMode = true;
        // Rows are numbered from 1 within a meal. Row 3 is left empty to show that empty rows are
        // skipped, not written as blanks.
        state.registration.row(0, 0, 1) = foodRow(QStringLiteral("0_123"), 250, "dl", 100, "12:30");
        state.registration.row(0, 0, 2) = foodRow(QStringLiteral("0_150"), 12.34f, "", 42.7f);
        // A row whose code is a time and whose amounts are 0 marks a time within the meal.
        state.registration.row(0, 0, 4) = foodRow(QStringLiteral("07:45"), 0, "", 0, "07:45");
        // This is the last row of the last meal of the last day, so its lines must come just
        // before the final end line "*20/8".
        state.registration.row(20, 8, 99) = foodRow(QStringLiteral("egna001"), 150, "port", 150);
        // Readings are written with their day only. The index within the day is not part of the
        // line.
        state.GlucoseStore.set(2, 2, QStringLiteral("8:00"), QStringLiteral("5,5"));
        state.GlucoseStore.set(2, 5, QStringLiteral("12:00"), QStringLiteral("7,1"));
        state.InsulinStore.set(0, 1, QStringLiteral("7:50"), QStringLiteral("4"));
        // Ratios and factors are stored from 0 but written numbered from 1, so MealRatio[0] is
        // meal 1 and HourFactor[23] is hour 24.
        state.carbohydrate.MealRatio[0] = QStringLiteral("10");
        state.carbohydrate.HourFactor[23] = QStringLiteral("1,5");

        QStringList expected = header(QStringLiteral("10.12.2026"), "heldagsberakning");
        // Each food takes two lines: the code, then "gram/unit weight@unit", with "&time" added
        // only when klockan is set. Grams keep at least one decimal (250.0), while a whole unit
        // weight has none (100).
        expected << "0_123"
                 << "250.0/100@dl&12:30"
                 << "0_150"
                 // Every decimal the amounts hold, so that they read back the same.
                 << "12.34/42.7@"
                 << "07:45"
                 << "0.0/0@&07:45";
        QStringList ends = endLinesFrom(0, 0);
        // The 188 end lines before "*20/8" come first, then that meal's food, then its own end
        // line. A meal's rows sit just above the end line that closes it.
        expected << ends.mid(0, 188) << "egna001"
                 << "150.0/150@port" << ends.last();
        // Glucose lines come before insulin lines, both before the carbohydrate lines, and each
        // ends with a slash.
        expected << "*glukos/2/8:00/5,5/"
                 << "*glukos/2/12:00/7,1/"
                 << "*insulin/0/7:50/4/";
        QStringList carb = carbohydrateLines();
        carb[0] = "*kolhydratkvotmaltid/1/10/";
        carb[33] = "*kolhkvot/24/1,5/";
        expected << carb;
        QCOMPARE(RegistrationFile::lines(state, QStringLiteral("10.12.2026")), expected);
    }

    // Writes a file from one state and reads it into a second state on its own copy of the data.
    // Foods from several tables must come back with the tables' names, units and nutrients.
    void roundTripAllTables() {
        Opened a;
        QVERIFY(a.ok);
        AppState& s = *a.state;
        s.settings.WholeDayMode = true;
        FoodLookup lookup(s);
        // Each code must be found, or the test stops with that code as its message.
        const QStringList codes{"0_123", "1-2005-04", "Abbo001", "egna001", "dab02005000000010"};
        int r = 1;
        for (const QString& code : codes) {
            const FoodLookup::Food* food = lookup.find(code);
            QVERIFY2(food, qPrintable(code));
            MealRow& row = s.registration.row(3, 2, r);
            // The unit and unit weight come from the table, so reading resolves to the same
            // values. Grams are 10, 20 … 50 by row.
            row = foodRow(code, 10.0f * r, food->enhet, food->portionsstorlek,
                          r == 1 ? QStringLiteral("8:15") : QString());
            row.livsmedel = food->livsmedel;
            ++r;
        }
        // A time-only row follows the five foods, as row 6.
        s.registration.row(3, 2, r) = foodRow(QStringLiteral("10:00"), 0, "", 0, "10:00");
        // The index 20 is not written, so reading puts this reading back at index 1 of day 20.
        s.GlucoseStore.set(20, 20, QStringLiteral("23:00"), QStringLiteral("6,0"));
        s.InsulinStore.set(4, 1, QStringLiteral("7:00"), QStringLiteral("8"));
        s.carbohydrate.HourFactor[5] = QStringLiteral("2");

        const QString path = a.data.filePath(QStringLiteral("kalle.vexa"));
        // write takes the date text as given. "D1" is not a real date and still reads back
        // unchanged.
        QVERIFY(RegistrationFile::write(path, s, QStringLiteral("D1")));

        Opened b;
        QVERIFY(b.ok);
        FoodLookup lookupB(*b.state);
        const RegistrationFile::ReadResult result = RegistrationFile::read(path, *b.state, lookupB);
        QCOMPARE(result.status, RegistrationFile::Status::Ok);
        QCOMPARE(result.date, QStringLiteral("D1"));
        // The mode comes back from the header line alone.
        QVERIFY(b.state->settings.WholeDayMode);
        for (int i = 1; i <= codes.size(); ++i) {
            const MealRow& got = b.state->registration.row(3, 2, i);
            const FoodLookup::Food* food = lookupB.find(codes[i - 1]);
            QCOMPARE(got.kod, codes[i - 1]);
            QCOMPARE(got.livsmedel, food->livsmedel);
            QCOMPARE(got.gram, 10.0f * i);
            QCOMPARE(got.enhet, food->enhet);
            // The file holds no nutrient values, so these come from the lookup during reading.
            QCOMPARE(got.naring, food->naring);
        }
        QCOMPARE(b.state->registration.row(3, 2, 1).klockan, QStringLiteral("8:15"));
        // tidslot counts quarter hours: 8:15 gives 8*4+1 = 33, and 10:00 below gives 40.
        QCOMPARE(b.state->registration.row(3, 2, 1).tidslot, 33);
        QCOMPARE(b.state->registration.row(3, 2, 1).altEnhet[0], QStringLiteral("dl"));
        // 0_123 from livtab100, 1-2005-04 from the older table.
        QCOMPARE(b.state->registration.row(3, 2, 1).livsmedel,
                 QStringLiteral("Mjölk fett 3% berikad"));
        QCOMPARE(b.state->registration.row(3, 2, 2).livsmedel,
                 QStringLiteral("Kärnmjölk fett 0,5% (exempel)"));
        // The time-only row reads back with its time as its name, not "namn 10:00", because names
        // are not written.
        QCOMPARE(b.state->registration.row(3, 2, 6).livsmedel, QStringLiteral("10:00"));
        QCOMPARE(b.state->registration.row(3, 2, 6).tidslot, 40);
        QCOMPARE(b.state->GlucoseStore.reading(20, 1).time, QStringLiteral("23:00"));
        QCOMPARE(b.state->InsulinStore.reading(4, 1).value, QStringLiteral("8"));
        QCOMPARE(b.state->carbohydrate.HourFactor[5], QStringLiteral("2"));

        // Saving again gives the same file but for the date line.
        QStringList first = RegistrationFile::lines(s, QStringLiteral("D1"));
        // Both states are written with different dates and then the date line is patched. This
        // shows that everything else survives a full cycle, including the reading that moved to
        // index 1.
        QStringList second = RegistrationFile::lines(*b.state, QStringLiteral("D2"));
        QCOMPARE(second.at(1), QStringLiteral("D2"));
        second[1] = QStringLiteral("D1");
        QCOMPARE(second, first);
    }

    // Each row is one value line for row 1 of day 0, meal 0, together with what that row must hold
    // after reading.
    void valueLines_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("valueLine");
        QTest::addColumn<float>("gram");
        QTest::addColumn<QString>("enhet");
        QTest::addColumn<float>("enhetsvikt");
        QTest::addColumn<QString>("klockan");
        QTest::addColumn<int>("tidslot");
        // 12:30 gives tidslot 12*4+2 = 50. Without a time, tidslot is 96, one past the last
        // quarter hour of a day.
        QTest::newRow("unit and time")
            << "0_123"
            << "250.0/100@dl&12:30" << 250.0f << "dl" << 100.0f << "12:30" << 50;
        QTest::newRow("no time") << "0_123"
                                 << "250.0/100@dl" << 250.0f << "dl" << 100.0f << "" << 96;
        // A bare gram amount takes both the unit and the unit weight, glas and 206, from the
        // table.
        QTest::newRow("grams only takes the table's unit")
            << "0_123"
            << "125" << 125.0f << "glas" << 206.0f << "" << 96;
        // An empty unit takes the table's unit but keeps the file's weight of 43.
        QTest::newRow("empty unit takes Enhet")
            << "0_123"
            << "12.3/43@" << 12.3f << "glas" << 43.0f << "" << 96;
        // For this food the table's flaska and 200 replace the file's dl and 100.
        QTest::newRow("manufacturer ignores the file's unit")
            << "Abbo001"
            << "50.0/100@dl" << 50.0f << "flaska" << 200.0f << "" << 96;
    }
    void valueLines() {
        QFETCH(QString, code);
        QFETCH(QString, valueLine);
        Opened a;
        QVERIFY(a.ok);
        FoodLookup lookup(*a.state);
        // The lines have a header, one food and all end lines, but no carbohydrate lines, and
        // reading still gives Ok.
        const QStringList lines = header("x") << code << valueLine << endLinesFrom(0, 0);
        QCOMPARE(RegistrationFile::readLines(lines, *a.state, lookup).status,
                 RegistrationFile::Status::Ok);
        const MealRow& row = a.state->registration.row(0, 0, 1);
        QVERIFY(!row.isEmpty());
        QFETCH(float, gram);
        QFETCH(QString, enhet);
        QFETCH(float, enhetsvikt);
        QFETCH(QString, klockan);
        QFETCH(int, tidslot);
        QCOMPARE(row.gram, gram);
        QCOMPARE(row.enhet, enhet);
        QCOMPARE(row.enhetsvikt, enhetsvikt);
        QCOMPARE(row.klockan, klockan);
        QCOMPARE(row.tidslot, tidslot);
    }

    // Files from wholesale ordering systems name a food by its article number.
    void wholesaleArticleNumber() {
        // The database change is made on a private copy, so the default data stays as it was for
        // other tests.
        TempDataFolder data;
        {
            // db lives only in this block, so it is gone before the state opens the same database
            // file.
            VexamatDatabase db;
            QString error;
            QVERIFY2(db.open(data.filePath(VexamatDatabase::kFileName), &error), qPrintable(error));
            QSqlQuery q(db.db());
            QVERIFY(q.exec(
                QStringLiteral("UPDATE livtab100 SET Grossartnr = '100101' WHERE Kod = '0_123'")));
        }
        AppState state;
        state.DataDir = data.path();
        QString error;
        QVERIFY2(state.openTables(&error), qPrintable(error));
        FoodLookup lookup(state);
        // The article number stands where a code would, and the value line uses a decimal comma.
        // Both are accepted: 30,5 reads as 30.5.
        const QStringList lines = header("x") << "100101"
                                              << "30,5/103@dl" << endLinesFrom(0, 0);
        QCOMPARE(RegistrationFile::readLines(lines, state, lookup).status,
                 RegistrationFile::Status::Ok);
        const MealRow& row = state.registration.row(0, 0, 1);
        // The row holds the table's code, not the article number that was read.
        QCOMPARE(row.kod, QStringLiteral("0_123"));
        QCOMPARE(row.livsmedel, QStringLiteral("Mjölk fett 3% berikad"));
        QCOMPARE(row.gram, 30.5f);
        QCOMPARE(row.enhet, QStringLiteral("dl"));
    }

    // A food no table has is kept as read and written back unchanged, so that opening and
    // saving again never deletes registered food.
    void unknownFoodIsKeptAndWrittenBack() {
        Opened a;
        QVERIFY(a.ok);
        FoodLookup lookup(*a.state);
        const QStringList lines = header("x") << "0_123"
                                              << "1.0/103@dl"
                                              << "borttagen"
                                              << "25.0/100@port&8:00"
                                              << "0_150"
                                              << "3.0/103@dl" << endLinesFrom(0, 0);
        const RegistrationFile::ReadResult result =
            RegistrationFile::readLines(lines, *a.state, lookup);
        QCOMPARE(result.status, RegistrationFile::Status::Ok);
        // Messages number day, meal and row from 1, so day 0, meal 0, row 2 reads "dag=1 maltid=1
        // rad=2".
        QCOMPARE(result.missingFoods,
                 QStringList{"dag=1 maltid=1 rad=2 Livsmedel med nr borttagen finns ej."});
        const MealRow& kept = a.state->registration.row(0, 0, 2);
        QCOMPARE(kept.kod, QStringLiteral("borttagen"));
        QCOMPARE(kept.gram, 25.0f);
        // 8:00 gives 8*4 = 32.
        QCOMPARE(kept.tidslot, 32);
        QCOMPARE(kept.naring[nutrientSlot(nutrient::Kj)], -1.0f); // missing, not 0
        // The food after the unknown one still goes to row 3, so the unknown row keeps its place.
        QCOMPARE(a.state->registration.row(0, 0, 3).kod, QStringLiteral("0_150"));

        QStringList expected = header("x") << "0_123"
                                           << "1.0/103@dl"
                                           << "borttagen"
                                           << "25.0/100@port&8:00"
                                           << "0_150"
                                           << "3.0/103@dl" << endLinesFrom(0, 0);
        // The written output gains the 34 carbohydrate lines that the read lines lacked.
        expected << carbohydrateLines();
        QCOMPARE(RegistrationFile::lines(*a.state, QStringLiteral("x")), expected);
    }

    void oldestLayout() {
        Opened a;
        QVERIFY(a.ok);
        FoodLookup lookup(*a.state);
        // Day 1, breakfast: slot 0 empty, slot 1 milk, slot 2 unknown; the file then ends.
        const QStringList lines{"0", "0", "0_150", "150", "nosuch", "10"};
        const RegistrationFile::ReadResult result =
            RegistrationFile::readLines(lines, *a.state, lookup);
        // Without the "100" header the lines are taken as the oldest layout, which has its own
        // status, and rows are still filled.
        QCOMPARE(result.status, RegistrationFile::Status::OldLayout);
        QCOMPARE(result.missingFoods,
                 QStringList{"dag=1 maltid=1 rad=3 Livsmedel med nr nosuch finns ej."});
        const MealRow& row = a.state->registration.row(0, 0, 2);
        QCOMPARE(row.kod, QStringLiteral("0_150"));
        QCOMPARE(row.gram, 150.0f);
        // These lines carry grams only, so the unit glas comes from the table.
        QCOMPARE(row.enhet, QStringLiteral("glas"));
        // Missing values of the oldest files count as 0, not as missing.
        QCOMPARE(row.naring[nutrientSlot(nutrient::Sucrose)], 0.0f);
    }

    void brokenFiles_data() {
        // filledRows counts the rows of day 0, meal 0 that are still filled after the failed read.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("filledRows");
        // This is a well-formed file with two foods. Cases that append to it end their own lines
        // with \r\n.
        const QByteArray good =
            TextCodec::joinLines(header("x") << "0_123"
                                             << "1"
                                             << "0_150"
                                             << "2" << endLinesFrom(0, 0) << carbohydrateLines());
        QTest::newRow("first line not a number") << QByteArray("abc\r\n1_101\r\n1\r\n") << 0;
        QTest::newRow("empty file") << QByteArray() << 0;
        // The length is given because the bytes contain a zero, which would otherwise end the
        // literal.
        QTest::newRow("binary garbage") << QByteArray("\x01\xff\x00\x9c\r\n\x80\x81", 8) << 0;
        // The file is cut just before the second code, so one food is stored before reading stops.
        QTest::newRow("truncated after the first food") << good.left(good.indexOf("0_150")) << 1;
        // Rows read before a bad line stay in the state even though the status is Failed, hence 2.
        QTest::newRow("non-number day in a glucose line") << good + "*glukos/x/8:00/5/\r\n" << 2;
        QTest::newRow("glucose line with too few fields") << good + "*glukos/1\r\n" << 2;
        QTest::newRow("non-number row in a factor line") << good + "*kolhkvot/a/1/\r\n" << 2;
    }
    void brokenFiles() {
        QFETCH(QByteArray, bytes);
        QFETCH(int, filledRows);
        Opened a;
        QVERIFY(a.ok);
        // The bytes go through a real file, so read handles raw bytes and not prepared lines.
        a.data.write(QStringLiteral("trasig.vexa"), bytes);
        FoodLookup lookup(*a.state);
        const RegistrationFile::ReadResult result = RegistrationFile::read(
            a.data.filePath(QStringLiteral("trasig.vexa")), *a.state, lookup);
        QCOMPARE(result.status, RegistrationFile::Status::Failed);
        QCOMPARE(a.state->registration.filledRowCount(0, 0), filledRows);
    }

    // The limits are 99 rows per meal, 21 days and 20 readings per day. Anything beyond is counted
    // and skipped, while the read still gives Ok.
    void overflowIsCutOff() {
        Opened a;
        QVERIFY(a.ok);
        FoodLookup lookup(*a.state);
        QStringList lines = header("x");
        // 120 foods with grams 1 to 120 go into one meal. Rows 1 to 99 keep grams 1 to 99, and 21
        // foods are dropped.
        for (int i = 0; i < 120; ++i)
            lines << "0_123" << QString::number(i + 1);
        // After the last end line a food has no meal left, so it is the 22nd dropped row.
        lines << endLinesFrom(0, 0) << "*extra/1"
              << "0_123"
              << "5";
        // Of 25 readings on day 0 only the first 20, 0:00 to 19:00, fit, so 5 are dropped. Day 21
        // and day -1 add 2 more, for 7.
        for (int r = 0; r < 25; ++r)
            lines << QStringLiteral("*glukos/0/%1:00/5/").arg(r);
        lines << "*glukos/21/8:00/5/"
              << "*insulin/-1/8:00/5/";
        const RegistrationFile::ReadResult result =
            RegistrationFile::readLines(lines, *a.state, lookup);
        QCOMPARE(result.status, RegistrationFile::Status::Ok);
        QCOMPARE(a.state->registration.filledRowCount(0, 0), 99);
        QCOMPARE(a.state->registration.row(0, 0, 99).gram, 99.0f);
        QCOMPARE(result.droppedRows, 21 + 1);
        QCOMPARE(result.droppedReadings, 5 + 2);
        QCOMPARE(a.state->GlucoseStore.reading(0, 20).time, QStringLiteral("19:00"));
        QCOMPARE(RegistrationFile::overflowMessage(result),
                 QStringLiteral("Registreringen innehåller mer än programmet rymmer (99 rader per "
                                "måltid, 21 dagar, 20 värden per dag). Detta lästes inte in: 22 "
                                "livsmedelsrader och 7 blodsocker- eller insulinvärden."));
    }

    void normFile() {
        ActiveNorm norm;
        norm.NormKind = QStringLiteral("personnorm");
        norm.NormLabel = QStringLiteral("Kvinna 30 år 60 kg 2100 kcal/dag");
        norm.ActiveNeed.fill(0);
        norm.ActiveNeed[0] = 8786.4f;
        norm.ActiveNeed[1] = 2100;
        const QStringList lines = NormFile::lines(norm);
        QCOMPARE(lines.size(), 84);
        QCOMPARE(lines.mid(0, 10), QStringList(10, QStringLiteral("reserv")));
        QCOMPARE(lines.at(10), QStringLiteral("personnorm"));
        QCOMPARE(lines.at(11), norm.NormLabel);
        QCOMPARE(lines.at(12), QStringLiteral("8786.400"));
        QCOMPARE(lines.at(13), QStringLiteral("2100.000"));
        QCOMPARE(lines.at(83), QStringLiteral("0.000"));

        TempDataFolder data;
        const QString path = data.filePath(QStringLiteral("k.norm"));
        QVERIFY(NormFile::write(path, norm));
        ActiveNorm read;
        QString kindSeen;
        // The callback is handed the kind that was read from the file.
        QVERIFY(NormFile::read(path, read, [&](const QString& kind) { kindSeen = kind; }));
        QCOMPARE(kindSeen, QStringLiteral("personnorm"));
        QCOMPARE(read.NormLabel, norm.NormLabel);
        QCOMPARE(read.ActiveNeed, norm.ActiveNeed);
        // Reading sets the standard need to the same values as the active need.
        QCOMPARE(read.StandardNeed, norm.ActiveNeed);
    }

    void failedSaveKeepsThePreviousFile() {
        TempDataFolder data;
        AppState state;
        // The longest name a folder allows: there is no room for the save's temporary file
        // beside it, so the new file cannot be made.
        const QString path = data.filePath(QString(250, QLatin1Char('k')) + ".vexa");
        QFile previous(path);
        QVERIFY(previous.open(QIODevice::WriteOnly));
        previous.write("tidigare\r\n");
        previous.close();
        state.registration.row(0, 0, 1) = foodRow("0_123", 5, "dl", 103);
        QString error;
        // write reports the failure through its return value and leaves the earlier content in
        // place.
        QVERIFY(!RegistrationFile::write(path, state, QStringLiteral("D2"), &error));
        QVERIFY(previous.open(QIODevice::ReadOnly));
        QCOMPARE(previous.readAll(), QByteArray("tidigare\r\n"));
    }

    void withExtension_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("expected");
        // withExtension replaces only the part after the last dot of the file name, and appends
        // one when there is none. A dot in a folder name does not count.
        QTest::newRow("no extension") << "/a/kalle"
                                      << "/a/kalle.norm";
        QTest::newRow("vexa") << "/a/kalle.vexa"
                              << "/a/kalle.norm";
        QTest::newRow("two dots") << "/a/kalle.v1.vexa"
                                  << "/a/kalle.v1.norm";
        QTest::newRow("dotted folder") << "/a.b/kalle"
                                       << "/a.b/kalle.norm";
    }
    void withExtension() {
        QFETCH(QString, path);
        QFETCH(QString, expected);
        QCOMPARE(RegistrationFile::withExtension(path, QStringLiteral(".norm")), expected);
    }
};

// Runs the tests without a GUI application. The .moc include is needed because the Q_OBJECT class
// is declared in this source file.
QTEST_GUILESS_MAIN(TstRegistrationFile)
#include "tst_registrationfile.moc"
