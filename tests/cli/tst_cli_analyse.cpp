/*
 * Tests the command-line "analyse" command on registration files built line by line in a temporary
 * folder. A norm file with the same base name sits beside the registration; it is never passed on
 * the command line, yet its contents appear in the output. The tests check the JSON and text
 * reports, per-day food-group grams, and exit code 1 with an error and no output for broken or
 * missing input. Each run points "--data" at the folder named by VEXAMAT_TEST_DATA, except one
 * that uses its own data folder.
 */
#include "core/text/TextCodec.h"
#include "support/CliRunner.h"
#include "support/TempDataFolder.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

using namespace vexamat;

namespace {

// Exit code, raw standard output, and standard error as text; code starts at -1 until a run fills
// it.
struct Run {
    int code = -1;
    QByteArray out;
    QString err;
};

Run analyse(const QStringList& args) {
    const CliRunner::Result result = CliRunner::run(
        QStringList{QStringLiteral("analyse")} + args +
        QStringList{QStringLiteral("--data"), qEnvironmentVariable("VEXAMAT_TEST_DATA")});
    // A problem starting or running the program is logged as a warning, while the result is still
    // returned for the checks to fail on.
    if (!result.problem.isEmpty())
        qWarning("%s", qPrintable(result.problem));
    return {result.exitCode, result.standardOutput, result.err()};
}

// Day 1: 200 g milk (0_123, the agency's "Mjölk fett 3% berikad": 251 kJ, 3.5 g protein per
// 100 g, no sucrose value) at breakfast and a clock-time row at lunch; day 3: 100 g milk at
// dinner.
QStringList registrationLines() {
    // Three header lines and nine "reserv" lines come first. Each meal's rows then come before its
    // "*day/meal" marker, 21 days times 9 meals, so 189 markers in all, with both counts starting
    // at 0.
    QStringList lines{"100", "2026-12-10", "flera maltider"};
    for (int i = 0; i < 9; ++i)
        lines << "reserv";
    // Rows placed before marker "*0/0" belong to day 0, meal 0, which is reported as "Dag 1",
    // "Frukost".
    lines << "0_123"
          << "200.0/103@dl&8:00";
    for (int d = 0; d < 21; ++d) {
        for (int m = 0; m < 9; ++m) {
            // Inserted before marker "*0/1", so the clock-time row lands in day 0, meal 1; the
            // milk row inside the branch on "*2/2" goes to day 2, meal 2, shown as day 3.
            if (d == 0 && m == 1)
                lines << "12:00"
                      << "0.0/0@&12:00";
            if (d == 2 && m == 2)
                lines << "0_123"
                      << "100.0/103@dl";
            lines << QStringLiteral("*%1/%2").arg(d).arg(m);
        }
    }
    return lines;
}

// Day 1: 45 g of müsli (2_024, of the agency's group "Flingor, frukostflingor, müsli, gröt,
// välling") and 200 g of milk (0_123, "Mejeri") at breakfast; day 2: 125 g of banana (0_553,
// "Frukt, bär") at lunch.
QStringList foodGroupLines() {
    QStringList lines{"100", "2026-12-10", "flera maltider"};
    for (int i = 0; i < 9; ++i)
        lines << "reserv";
    lines << "2_024"
          << "45.0/45@dl"
          << "0_123"
          << "200.0/103@dl";
    for (int d = 0; d < 21; ++d) {
        for (int m = 0; m < 9; ++m) {
            if (d == 1 && m == 1)
                lines << "0_553"
                      << "125.0/125@st";
            lines << QStringLiteral("*%1/%2").arg(d).arg(m);
        }
    }
    return lines;
}

// Ten "reserv" lines, a kind and a label, then 72 need values. The first, 9880, is what the JSON
// reports under key "15", and the other 71 are 10 each.
QStringList normLines() {
    QStringList lines(10, QStringLiteral("reserv"));
    lines << "egennorm"
          << "Egen norm 2361 kcal";
    lines << "9880.000";
    for (int i = 1; i < 72; ++i)
        lines << "10.000";
    return lines;
}

} // namespace

class TstCliAnalyse : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void jsonHoldsPeriodDaysAndMeals() {
        QTemporaryDir dir;
        QVERIFY(TextCodec::writeLines(dir.filePath("kalle.vexa"), registrationLines()));
        QVERIFY(TextCodec::writeLines(dir.filePath("kalle.norm"), normLines()));
        const Run r = analyse({dir.filePath("kalle.vexa"), "--json"});
        QCOMPARE(r.code, 0);
        QCOMPARE(r.err, QString());
        const QJsonObject root = QJsonDocument::fromJson(r.out).object();
        // Only days 1 and 3 have food, so two days with intake; the clock-time row alone does not
        // give a day.
        QCOMPARE(root["days_with_intake"].toInt(), 2);
        const QJsonObject norm = root["norm"].toObject();
        QCOMPARE(norm["kind"].toString(), QStringLiteral("egennorm"));
        QCOMPARE(norm["label"].toString(), QStringLiteral("Egen norm 2361 kcal"));
        QCOMPARE(norm["need"].toObject()["15"].toDouble(), 9880.0);
        QCOMPARE(norm["need"].toObject().size(), 72);

        const QJsonObject period = root["period"].toObject();
        // The energy average spreads the 200 g and 100 g of milk over the two days with intake:
        // (502 + 251) / 2 = 376.5. Protein 19 works the same way: (7 + 3.5) / 2 = 5.25.
        QCOMPARE(period["average"].toObject()["15"].toDouble(), (502.0 + 251.0) / 2);
        QCOMPARE(period["average"].toObject()["19"].toDouble(), 5.25);
        // 376.5 / 9880 * 100 is about 3.81 percent; both sides are multiplied by 100 and rounded
        // to compare two decimals.
        QCOMPARE(qRound(period["percent"].toObject()["15"].toDouble() * 100),
                 qRound(376.5 / 9880 * 100 * 100));
        // Energy from 7 g protein of the 500.8 kJ that the energy nutrients give:
        // 2 * (3.5 * 17 + 3 * 37 + 4.7 * 17).
        QCOMPARE(qRound(period["energy_shares"].toObject()["protein"].toDouble() * 100),
                 qRound(7.0 * 17 / 500.8 * 100 * 100));
        // QJsonObject returns its keys sorted, so the list is alphabetical, whatever order the
        // report writes them in.
        QCOMPARE(period["energy_shares"].toObject().keys(),
                 (QStringList{"alcohol", "carbohydrate", "fat", "monounsaturated", "omega3",
                              "omega6", "polyunsaturated", "protein", "saturated", "sucrose"}));

        const QJsonArray days = root["days"].toArray();
        QCOMPARE(days.size(), 2);
        const QJsonObject day1 = days[0].toObject();
        QCOMPARE(day1["day"].toInt(), 1);
        QCOMPARE(day1["sum"].toObject()["15"].toDouble(), 502.0);
        QCOMPARE(qRound(day1["percent"].toObject()["15"].toDouble() * 100),
                 qRound(502.0 / 9880 * 100 * 100));
        // Counts of rows lacking a value per nutrient: one milk row without sucrose on day 1, none
        // without protein.
        QCOMPARE(day1["missing"].toObject()["47"].toInt(), 1); // milk has no sucrose value
        QCOMPARE(day1["missing"].toObject()["19"].toInt(), 0);
        const QJsonArray meals1 = day1["meals"].toArray();
        QCOMPARE(meals1.size(), 1); // the clock-time row at lunch is no food
        QCOMPARE(meals1[0].toObject()["meal"].toInt(), 0);
        QCOMPARE(meals1[0].toObject()["name"].toString(), QStringLiteral("Frukost"));
        QCOMPARE(meals1[0].toObject()["sum"].toObject()["19"].toDouble(), 7.0);
        const QJsonObject day3 = days[1].toObject();
        QCOMPARE(day3["day"].toInt(), 3);
        QCOMPARE(day3["meals"].toArray()[0].toObject()["name"].toString(),
                 QStringLiteral("Middag"));
        QCOMPARE(day3["meals"].toArray()[0].toObject()["sum"].toObject()["15"].toDouble(), 251.0);
    }

    // Müsli and milk fall in two groups on day 1 and banana in another on day 2. Every group is
    // present on every day, with zero where nothing was eaten, "okänt" included.
    void jsonGivesEachDaysGramsPerFoodGroup() {
        QTemporaryDir dir;
        QVERIFY(TextCodec::writeLines(dir.filePath("kalle.vexa"), foodGroupLines()));
        const Run r = analyse({dir.filePath("kalle.vexa"), "--json"});
        QCOMPARE(r.code, 0);
        QCOMPARE(r.err, QString());
        const QJsonArray days = QJsonDocument::fromJson(r.out).object()["days"].toArray();
        QCOMPARE(days.size(), 2);
        const QJsonObject day1 = days[0].toObject()["food_groups"].toObject();
        QCOMPARE(day1.size(), 10);
        QCOMPARE(day1["Bröd och spannmål"].toDouble(), 45.0);
        QCOMPARE(day1["Mjölk och ost"].toDouble(), 200.0);
        QCOMPARE(day1["Kött och chark"].toDouble(), 0.0);
        QCOMPARE(day1["Frukt, bär och nötter"].toDouble(), 0.0);
        QCOMPARE(day1["okänt"].toDouble(), 0.0);
        const QJsonObject day2 = days[1].toObject()["food_groups"].toObject();
        QCOMPARE(day2["Frukt, bär och nötter"].toDouble(), 125.0);
        QCOMPARE(day2["Bröd och spannmål"].toDouble(), 0.0);
    }

    void textNamesTheNutrients() {
        QTemporaryDir dir;
        QVERIFY(TextCodec::writeLines(dir.filePath("kalle.vexa"), registrationLines()));
        QVERIFY(TextCodec::writeLines(dir.filePath("kalle.norm"), normLines()));
        const Run r = analyse({dir.filePath("kalle.vexa")});
        QCOMPARE(r.code, 0);
        const QStringList lines = QString::fromUtf8(r.out).split('\n');
        QVERIFY(lines.contains("Norm: Egen norm 2361 kcal (egennorm)"));
        QVERIFY(lines.contains("Dagar med intag: 2"));
        QVERIFY(lines.contains("Dag 3:"));
        QVERIFY(lines.contains("  Dag 1, Frukost:"));
    }

    void brokenFilesFail_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("first line not a number") << QByteArray("kalle\r\n1_101\r\n");
        QTest::newRow("binary garbage") << QByteArray("\x00\x01\xff\xfe", 4);
        // The first 30 lines end in the middle of the meal markers: 3 header lines, 9 reserv
        // lines, 2 food lines and 16 markers.
        QTest::newRow("truncated") << TextCodec::joinLines(registrationLines().mid(0, 30));
        // Appends a line whose reading holds the word "en" where a number is expected.
        QTest::newRow("non-number in a reading")
            << TextCodec::joinLines(registrationLines() << "*glukos/en/8:00/5/");
    }
    // Every case must fail the same way: exit code 1, an error that starts with the registration
    // message, and empty standard output.
    void brokenFilesFail() {
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        QFile f(dir.filePath("trasig.vexa"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close();
        const Run r = analyse({dir.filePath("trasig.vexa"), "--json"});
        QCOMPARE(r.code, 1);
        QVERIFY2(r.err.startsWith("Kan ej öppna registrering: "), qPrintable(r.err));
        QVERIFY(r.out.isEmpty());
    }

    // A name file without nutrients would print every figure unnamed and wrongly rounded.
    void aNameFileWithoutNutrientsIsRefused() {
        // A data folder whose name file holds only a comment line; the refusal must name that
        // file.
        TempDataFolder data;
        data.write(QStringLiteral("nvnamn.txt"), "* bara kommentarer\r\n");
        QTemporaryDir dir;
        QVERIFY(TextCodec::writeLines(dir.filePath("kalle.vexa"), registrationLines()));
        const CliRunner::Result r =
            CliRunner::run({QStringLiteral("analyse"), dir.filePath("kalle.vexa"),
                            QStringLiteral("--data"), data.path()});
        QCOMPARE(r.exitCode, 1);
        QVERIFY2(r.err().contains(QStringLiteral("nvnamn.txt")), qPrintable(r.err()));
        QVERIFY(r.standardOutput.isEmpty());
    }

    void missingFileFails() {
        const Run r = analyse({"/finns/inte.vexa"});
        QCOMPARE(r.code, 1);
        QVERIFY(r.err.startsWith("Kan ej öppna registrering"));
    }
};

// Runs without a GUI, since the tested program is started as a separate process.
QTEST_GUILESS_MAIN(TstCliAnalyse)
#include "tst_cli_analyse.moc"
