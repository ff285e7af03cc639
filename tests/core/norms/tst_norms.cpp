/*
 * Tests the norm code shared by the calculation windows: the energy-consistency warnings, the
 * label text and the energy shares from NormActivation, the age-to-row mapping of all six
 * calculations, and loading a default row from the norm table. normWith builds small norms in
 * memory with every nutrient zeroed except the energy and macronutrient slots, so each check sees
 * only the values a row sets. The age tables are written as compact strings in the data function
 * and expanded by ageGroupRows, which asks normRowOf for the row at each group's first and last
 * age. Only the last test opens a database, a temporary copy from TempDataFolder, and it changes
 * that copy.
 */
#include "core/catalogue/FoodTable.h"
#include "core/catalogue/TableSchema.h"
#include "core/catalogue/VexamatDatabase.h"
#include "core/norms/EnergyExpenditure.h"
#include "core/norms/HarrisBenedict.h"
#include "core/norms/KetogenicPlan.h"
#include "core/norms/KgNorm.h"
#include "core/norms/NormActivation.h"
#include "core/norms/NormTable.h"
#include "core/norms/OwnEnergyNorm.h"
#include "core/norms/PersonNorm.h"
#include "support/TempDataFolder.h"

#include <QSqlQuery>
#include <QTest>

using namespace vexamat;

namespace {

// Zeroes the whole need array first, so any slot other than kJ, kcal, protein, fat, carbohydrate
// and fibre reads 0. Fibre defaults to 0, and the name defaults to the one the expected warnings
// carry.
ActiveNorm normWith(float kj, float kcal, float protein, float fat, float carbohydrate,
                    float fibre = 0, const QString& name = QStringLiteral("Testnorm")) {
    ActiveNorm norm;
    norm.ActiveNeed.fill(0.0f);
    norm.ActiveNeed[nutrientSlot(nutrient::Kj)] = kj;
    norm.ActiveNeed[nutrientSlot(nutrient::Kcal)] = kcal;
    norm.ActiveNeed[nutrientSlot(nutrient::Protein)] = protein;
    norm.ActiveNeed[nutrientSlot(nutrient::Fat)] = fat;
    norm.ActiveNeed[nutrientSlot(nutrient::Carbohydrate)] = carbohydrate;
    norm.ActiveNeed[nutrientSlot(nutrient::Fibre)] = fibre;
    norm.NormName = name;
    return norm;
}

// Picks which of the six norm calculations normRowOf asks. It is registered as a metatype below so
// it can serve as a test column.
enum class Calculation { Person, OwnEnergy, Harris, Activities, PerKg, Ketogenic };

// The standard norm row a calculation takes for a whole age, read as its window reads it.
int normRowOf(Calculation calculation, bool man, int age) {
    // Person, own energy and activities receive the age as text, as typed into their windows, so
    // parsing goes through their own code. Harris-Benedict, per kg and ketogenic take the whole
    // number directly.
    const QString text = QString::number(age);
    switch (calculation) {
    case Calculation::Person: {
        PersonInputs in;
        in.sex = man ? 1 : 0;
        in.age = text;
        return PersonNorm::normNumber(in);
    }
    case Calculation::OwnEnergy:
        return OwnEnergyNorm::normNumber(man ? 1 : 0, OwnEnergyNorm::age(text));
    case Calculation::Harris:
        return HarrisBenedict::normNumber(man ? 1 : 0, age);
    case Calculation::Activities:
        return EnergyExpenditure::normNumber(EnergyExpenditure::roundedAge(text), man);
    case Calculation::PerKg:
        return KgNorm::standardNormNumber(age, man);
    case Calculation::Ketogenic:
        return KetogenicPlan::normNumber(age, man);
    }
    // Reached only if the value is none of the six enumerators. -1 is not a row in any of the
    // tables.
    return -1;
}

} // namespace

Q_DECLARE_METATYPE(Calculation)

class TstNorms : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each row gives a norm's kJ, kcal and macronutrient grams, together with the exact warnings
    // expected. Every warning ends in the same tail, and only the energy-giver warning starts with
    // the norm name.
    void checkNormEnergy_data() {
        QTest::addColumn<float>("kj");
        QTest::addColumn<float>("kcal");
        QTest::addColumn<float>("protein");
        QTest::addColumn<float>("fat");
        QTest::addColumn<float>("carbohydrate");
        QTest::addColumn<QStringList>("warnings");
        const QString tail =
            QStringLiteral("). Om du ändrat normen kolla den, kontakta annars Trelona");
        // e = 80*17 + 80*37 + 240*17 = 1360 + 2960 + 4080 = 8400
        QTest::newRow("consistent")
            << 8400.0f << 2000.0f << 80.0f << 80.0f << 240.0f << QStringList{};
        QTest::newRow("kJ and kcal differ by 401")
            << 8400.0f << 1900.0f << 80.0f << 80.0f << 240.0f
            << QStringList{QStringLiteral("För stor skillnad mellan kJ (8400) och kcal (1900") +
                           tail};
        // Energy givers here: 80*17 + 70*37 + 250*17 = 1360 + 2590 + 4250 = 8200. That is 200
        // below the stated 8400, which is already enough for a warning.
        QTest::newRow("energy givers differ by 200")
            << 8400.0f << 2000.0f << 80.0f << 70.0f << 250.0f
            << QStringList{QStringLiteral("Testnorm    För stor skillnad mellan kJ (8400) och "
                                          "energigivare (8200") +
                           tail};
        // With both faults, the two warnings come in a fixed order: kJ against kcal first, then kJ
        // against the energy givers.
        QTest::newRow("both")
            << 8400.0f << 1900.0f << 80.0f << 70.0f << 250.0f
            << QStringList{QStringLiteral("För stor skillnad mellan kJ (8400) och kcal (1900") +
                               tail,
                           QStringLiteral("Testnorm    För stor skillnad mellan kJ (8400) och "
                                          "energigivare (8200") +
                               tail};
    }
    void checkNormEnergy() {
        QFETCH(float, kj);
        QFETCH(float, kcal);
        QFETCH(float, protein);
        QFETCH(float, fat);
        QFETCH(float, carbohydrate);
        QFETCH(QStringList, warnings);
        QCOMPARE(NormActivation::CheckNormEnergy(normWith(kj, kcal, protein, fat, carbohydrate)),
                 warnings);
    }

    // A 110-character name still gives one warning. It is expected to begin with the whole name,
    // then two spaces, then the message from the kJ value on. The words that stand between the
    // name and the value for a short name are not expected here.
    void longNameIsCutInTheEnergyWarning() {
        const QString name(110, QLatin1Char('x'));
        const QStringList w =
            NormActivation::CheckNormEnergy(normWith(8400, 2000, 80, 70, 250, 0, name));
        QCOMPARE(w.size(), 1);
        QVERIFY(w[0].startsWith(name + QStringLiteral("  8400) och energigivare (8200)")));
    }

    // The label is "Norm: ", the name, three spaces, then the kcal as a whole number followed by "
    // kcal/dag". A name of 80 characters is kept whole, and a longer one is cut to its first 80.
    void normLabel_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("label");
        QTest::newRow("short") << "Kvinnor 15-18 år"
                               << "Norm: Kvinnor 15-18 år   2100 kcal/dag";
        const QString eighty(80, QLatin1Char('n'));
        QTest::newRow("80 characters") << eighty << "Norm: " + eighty.left(80) + "   2100 kcal/dag";
        const QString long83 = QString(83, QLatin1Char('n'));
        QTest::newRow("name past 86") << long83 << "Norm: " + long83.left(80) + "   2100 kcal/dag";
    }
    void normLabel() {
        QFETCH(QString, name);
        QFETCH(QString, label);
        QCOMPARE(NormActivation::BuildNormLabel(name, 2100.0f), label);
    }

    // Each gram is weighed by 17 for protein and carbohydrate, 37 for fat and 8 for fibre (written
    // ×100 in the sums). Each share is that energy as a percentage of the total.
    void energySharesOfTheNorm() {
        ActiveNorm norm = normWith(9000, 2100, 75, 70, 270, 25);
        QVERIFY(NormActivation::ComputeNormEnergyShares(norm));
        // E = 127500 + 259000 + 459000 + 20000 = 865500
        QCOMPARE(norm.NormEnergyShare[0], 75.0f * 100 * 1700 / 865500);
        QCOMPARE(qRound(norm.NormEnergyShare[0] * 10), 147);
        QCOMPARE(qRound(norm.NormEnergyShare[1] * 10), 299);
        // This gives 55.3 % only because fibre's 20000 counts with carbohydrate: (459000 + 20000)
        // / 865500 = 55.3 %. Carbohydrate alone would give 53.0 %.
        QCOMPARE(qRound(norm.NormEnergyShare[2] * 10), 553);
        // The three fat-type slots of this norm are zero, yet their shares come out at 10, 12.5
        // and 7.5 %, so they do not follow from those needs.
        QCOMPARE(qRound(norm.NormEnergyShare[3] * 10), 100); // saturated
        QCOMPARE(qRound(norm.NormEnergyShare[4] * 10), 125); // monounsaturated
        QCOMPARE(qRound(norm.NormEnergyShare[5] * 10), 75);  // polyunsaturated
    }

    // A norm of all zeros has a zero energy total. The function returns false, and the previous
    // shares stay exactly as they were.
    void noEnergyLeavesTheSharesAlone() {
        ActiveNorm norm = normWith(0, 0, 0, 0, 0);
        const auto before = norm.NormEnergyShare;
        QVERIFY(!NormActivation::ComputeNormEnergyShares(norm));
        QCOMPARE(norm.NormEnergyShare, before);
    }

    // Both sides of every boundary of the age groups: each "from-to:row" is checked at its
    // first and its last age, so neighbouring groups meet at the boundary. Ages outside the
    // tables give the row the calculation chooses for them (0 for none).
    void ageGroupRows_data() {
        QTest::addColumn<Calculation>("calculation");
        QTest::addColumn<bool>("man");
        QTest::addColumn<QString>("groups");
        // Registers each calculation twice, once per sex. In the strings, men's rows run 1 to 6,
        // women's run 11 to 16, and 24 and 25 are child rows shared by both.
        const auto add = [](const char* name, Calculation c, const char* men, const char* women) {
            QTest::addRow("%s, man", name) << c << true << QString::fromLatin1(men);
            QTest::addRow("%s, woman", name) << c << false << QString::fromLatin1(women);
        };
        add("personal norm", Calculation::Person,
            "10:0 11-14:1 15-18:2 19-30:3 31-60:4 61-75:5 76-110:6 111:0",
            "10:0 11-14:11 15-18:12 19-30:13 31-60:14 61-75:15 76-110:16 111:0");
        // Own energy and per kg keep the last adult row at age 111, where person, Harris-Benedict
        // and activities give 0.
        add("own energy norm", Calculation::OwnEnergy,
            "0-5:24 6-9:25 10-13:1 14-17:2 18-30:3 31-60:4 61-74:5 75-110:6 111:6",
            "0-5:24 6-9:25 10-13:11 14-17:12 18-30:13 31-60:14 61-74:15 75-110:16 111:16");
        add("Harris-Benedict", Calculation::Harris,
            "-1:0 0-14:1 15-18:2 19-30:3 31-60:4 61-75:5 76-110:6 111:0",
            "-1:0 0-14:11 15-18:12 19-30:13 31-60:14 61-75:15 76-110:16 111:0");
        add("activities", Calculation::Activities,
            "-1:0 0-5:24 6-10:25 11-14:1 15-18:2 19-30:3 31-60:4 61-75:5 76-110:6 111:0",
            "-1:0 0-5:24 6-10:25 11-14:11 15-18:12 19-30:13 31-60:14 61-75:15 76-110:16 111:0");
        add("per kg", Calculation::PerKg,
            "0-5:24 6-9:25 10-13:1 14-17:2 18-30:3 31-60:4 61-74:5 75-110:6 111:6",
            "0-5:24 6-9:25 10-13:11 14-17:12 18-30:13 31-60:14 61-74:15 75-110:16 111:16");
        // Only the ketogenic plan has different boundaries for the sexes. Most of the women's
        // boundaries fall one year earlier than the men's (0-13, 14-17, 18-30, 61-74, 75-110
        // against 0-14, 15-18, 19-30, 61-75, 76-110).
        add("ketogenic", Calculation::Ketogenic,
            "0-14:1 15-18:2 19-30:3 31-60:4 61-75:5 76-110:6 111:6",
            "0-13:11 14-17:12 18-30:13 31-60:14 61-74:15 75-110:16 111:16");
    }
    void ageGroupRows() {
        QFETCH(Calculation, calculation);
        QFETCH(bool, man);
        QFETCH(QString, groups);
        for (const QString& group : groups.split(QLatin1Char(' '))) {
            const QStringList rangeAndRow = group.split(QLatin1Char(':'));
            // "-1" is one age; "0-14" the ages 0 to 14.
            const qsizetype dash = rangeAndRow[0].indexOf(QLatin1Char('-'), 1);
            const int from = rangeAndRow[0].left(dash).toInt();
            // Without a dash the group is one age, checked twice. For example, "111:0" gives from
            // = to = 111 and expects row 0.
            const int to = dash < 0 ? from : rangeAndRow[0].mid(dash + 1).toInt();
            const int row = rangeAndRow[1].toInt();
            for (const int age : {from, to})
                QVERIFY2(normRowOf(calculation, man, age) == row,
                         qPrintable(QStringLiteral("ålder %1: rad %2, väntad %3")
                                        .arg(age)
                                        .arg(normRowOf(calculation, man, age))
                                        .arg(row)));
        }
    }

    // Opens the database in a temporary data folder, so the DELETE below changes only that copy.
    void defaultRowFromTheTable() {
        TempDataFolder data;
        VexamatDatabase db;
        QString error;
        QVERIFY2(db.open(data.filePath(VexamatDatabase::kFileName), &error), qPrintable(error));
        FoodTable normer(db, TableSchema::Normer);
        QVERIFY2(normer.open(&error), qPrintable(error));
        bool found = false;
        // found tells whether the asked number exists. With row 12 present, it is true and that
        // row itself comes back.
        const std::optional<NormRow> row = NormTable::defaultRow(normer, 12, &found);
        QVERIFY(row && found);
        ActiveNorm norm;
        // Loading is expected to copy the row into both ActiveNeed and StandardNeed, set the kind
        // to standardnorm and leave the label empty.
        NormActivation::loadDefault(norm, *row, found);
        QCOMPARE(norm.NormNumber, 12);
        QCOMPARE(norm.NormName, QStringLiteral("Kvinnor 15-18 år"));
        QCOMPARE(norm.ActiveNeed[nutrientSlot(nutrient::Kj)], 9600.0f);
        QCOMPARE(norm.ActiveNeed[nutrientSlot(nutrient::Protein)], 84.7f);
        QCOMPARE(norm.ActiveNeed[nutrientSlot(nutrient::Water)], 0.0f); // empty field
        QCOMPARE(norm.StandardNeed, norm.ActiveNeed);
        QCOMPARE(norm.NormKind, QStringLiteral("standardnorm"));
        QVERIFY(norm.NormLabel.isEmpty());

        // Without row 12 the first row serves and the number stays.
        QSqlQuery(db.db()).exec(QStringLiteral("DELETE FROM normer WHERE Nr = 12"));
        const std::optional<NormRow> first = NormTable::defaultRow(normer, 12, &found);
        QVERIFY(first && !found);
        ActiveNorm other;
        // Preset to 7 to show that, when found is false, loadDefault keeps the norm's number while
        // the name comes from the first row.
        other.NormNumber = 7;
        NormActivation::loadDefault(other, *first, found);
        QCOMPARE(other.NormNumber, 7);
        QCOMPARE(other.NormName, QStringLiteral("Män 11-14 år"));
    }
};

// Runs the test class without a GUI application. The moc include is needed because a Q_OBJECT
// class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TstNorms)
#include "tst_norms.moc"
