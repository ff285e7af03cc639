/*
 * Tests PersonNorm, which turns a person's sex, age, weight, height and activity levels, all read
 * as text, into an energy need, a BMI with its caption and marker position, a standard norm number
 * and finally a full norm estimate. The person helper fills PersonInputs as the window would, and
 * the data rows pin both the calculated kcal and the shown text. The last test chains the real
 * steps: normNumber picks the row, NormRowLookup fetches it from a temporary database, estimate
 * combines it with the current norm, and apply writes the result into an ActiveNorm.
 */
#include "core/catalogue/VexamatDatabase.h"
#include "core/norms/NormRowLookup.h"
#include "core/norms/PersonNorm.h"
#include "support/TempDataFolder.h"

#include <QTest>

using namespace vexamat;

namespace {

// work and leisure default to 0, the sedentary and inactive levels that most rows use.
PersonInputs person(int sex, const QString& age, const QString& weight, const QString& height,
                    int work = 0, int leisure = 0) {
    PersonInputs in;
    in.sex = sex;
    in.age = age;
    in.weight = weight;
    in.height = height;
    in.work = work;
    in.leisure = leisure;
    return in;
}

// Reads one nutrient's need by its number, through the slot it occupies in the value array.
float need(const NutrientValues& values, int nutrientNo) {
    return values[nutrientSlot(nutrientNo)];
}

} // namespace

Q_DECLARE_METATYPE(PersonInputs)

class TstPersonNorm : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void energyNeed_data() {
        QTest::addColumn<PersonInputs>("in");
        QTest::addColumn<double>("kcal");
        QTest::addColumn<QString>("shown");
        // For the 60 kg woman: 140 × 60 / 4.184 − 300 = 1707.6 kcal, and 1707.6 × 4.184 = 7145 kJ.
        // The estimate test below checks the same sum.
        QTest::newRow("woman 35, sedentary, inactive")
            << person(0, "35", "60", "165") << 1707.6 << "1708 kcal / 7145 kJ";
        QTest::newRow("man 25, walking work, regular leisure")
            << person(1, "25", "70", "180", 2, 2) << 3076.5 << "3076 kcal / 12872 kJ";
        QTest::newRow("man, low BMI")
            << person(1, "40", "60", "180", 1, 1) << 2007.6 * 1.1 << "2208 kcal / 9240 kJ";
        // The high-BMI woman over 70 is expected to get 140 × 80 / 4.184 times two factors of 0.9,
        // which is 2168.3 kcal, with no 300 taken off.
        QTest::newRow("woman over 70, high BMI")
            << person(0, "75", "80", "160", 1, 1) << 140.0 * 80 / 4.184 * 0.9 * 0.9
            << "2168 kcal / 9072 kJ";
        // Refused inputs give 0, which is shown as dashes with empty numbers.
        QTest::newRow("height 100") << person(0, "35", "60", "100") << 0.0 << "- - - -  kcal /  kJ";
        QTest::newRow("age 11") << person(0, "11", "40", "150") << 0.0 << "- - - -  kcal /  kJ";
        // Both sides of each age boundary of the factors: 1.1 over 17.9 and under 30.1
        // years, 0.9 over 70 (woman 60 kg, 165 cm, sedentary, inactive).
        QTest::newRow("age 12") << person(0, "12", "60", "165") << 1707.6 << "1708 kcal / 7145 kJ";
        QTest::newRow("age 17.9") << person(0, "17.9", "60", "165") << 1707.6
                                  << "1708 kcal / 7145 kJ";
        // The age factor is applied before the 300 is taken off: 2007.6 × 1.1 − 300 = 1908.4. At
        // age 71, 2007.6 × 0.9 − 300 = 1506.9.
        QTest::newRow("age 18") << person(0, "18", "60", "165") << 1908.4 << "1908 kcal / 7985 kJ";
        QTest::newRow("age 30") << person(0, "30", "60", "165") << 1908.4 << "1908 kcal / 7985 kJ";
        QTest::newRow("age 30.1") << person(0, "30.1", "60", "165") << 1707.6
                                  << "1708 kcal / 7145 kJ";
        QTest::newRow("age 70") << person(0, "70", "60", "165") << 1707.6 << "1708 kcal / 7145 kJ";
        QTest::newRow("age 71") << person(0, "71", "60", "165") << 1506.9 << "1507 kcal / 6305 kJ";
        QTest::newRow("empty") << PersonInputs{} << 0.0 << "- - - -  kcal /  kJ";
        // A decimal comma in the weight is accepted like a decimal point.
        QTest::newRow("decimal comma")
            << person(0, "35", "60,0", "165") << 1707.6 << "1708 kcal / 7145 kJ";
        // An ill person is accepted at age 8 and without a height, both of which are refused for a
        // healthy person. The expected kcal are 6000 and 10000 kJ divided by 4.184.
        PersonInputs ill = person(0, "8", "50", "");
        ill.ill = 1;
        ill.illBmr = 0;
        QTest::newRow("ill, bedridden") << ill << 1434.0 << "1434 kcal / 6000 kJ";
        // Reuses the same inputs with the BMR choice changed to 3 and a special BMR of 200.
        ill.illBmr = 3;
        ill.specialBmr = QStringLiteral("200");
        QTest::newRow("ill, special BMR") << ill << 2390.1 << "2390 kcal / 10000 kJ";
    }
    void energyNeed() {
        QFETCH(PersonInputs, in);
        QFETCH(double, kcal);
        QFETCH(QString, shown);
        const float e = PersonNorm::energyNeed(in);
        // The kcal are floats, so they are compared within 0.1. The shown text, rounded to whole
        // kcal and kJ, must match exactly.
        QVERIFY2(qAbs(e - kcal) < 0.1, qPrintable(QString::number(e)));
        QCOMPARE(PersonNorm::energyText(e), shown);
    }

    // Each row pairs a weight and height with the expected caption (BMI to one decimal) and the
    // left position of the BMI marker.
    void bmi_data() {
        QTest::addColumn<QString>("weight");
        QTest::addColumn<QString>("height");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("left");
        QTest::newRow("22.0") << "60"
                              << "165"
                              << "BMI 22.0" << 341;
        // 129.6 / 1.8² = 40.0, 48.6 / 1.8² = 15.0, 59.94 / 1.8² = 18.5 and 81 / 1.8² = 25.0.
        QTest::newRow("40 at the right limit") << "129.6"
                                               << "180"
                                               << "BMI 40.0" << 574;
        QTest::newRow("15 at the left limit") << "48.6"
                                              << "180"
                                              << "BMI 15.0" << 277;
        QTest::newRow("18.5 at the start of Normalvikt") << "59.94"
                                                         << "180"
                                                         << "BMI 18.5" << 277;
        QTest::newRow("25 at the start of Övervikt") << "81"
                                                     << "180"
                                                     << "BMI 25.0" << 394;
        // A refused weight or height gives no BMI. The caption shows dashes and the marker sits at
        // 277, the same position as for BMI 15 and 18.5.
        QTest::newRow("height 100") << "60"
                                    << "100"
                                    << "BMI - - -" << 277;
        QTest::newRow("weight 10") << "10"
                                   << "165"
                                   << "BMI - - -" << 277;
        QTest::newRow("no height") << "60"
                                   << ""
                                   << "BMI - - -" << 277;
    }
    void bmi() {
        QFETCH(QString, weight);
        QFETCH(QString, height);
        QFETCH(QString, caption);
        QFETCH(int, left);
        const std::optional<float> b = PersonNorm::bmi(person(0, "35", weight, height));
        QCOMPARE(PersonNorm::bmiCaption(b), caption);
        QCOMPARE(PersonNorm::bmiLeft(b), left);
    }

    // Women's rows are the men's rows plus 10. Of the ages shown, 10 and 111 give 0.
    void normNumber_data() {
        QTest::addColumn<int>("sex");
        QTest::addColumn<QString>("age");
        QTest::addColumn<int>("nr");
        QTest::newRow("man 11") << 1 << "11" << 1;
        QTest::newRow("man 18") << 1 << "18" << 2;
        QTest::newRow("man 30") << 1 << "30" << 3;
        QTest::newRow("man 31") << 1 << "31" << 4;
        QTest::newRow("man 75") << 1 << "75" << 5;
        QTest::newRow("man 110") << 1 << "110" << 6;
        QTest::newRow("woman 15") << 0 << "15" << 12;
        QTest::newRow("woman 76") << 0 << "76" << 16;
        QTest::newRow("woman 10") << 0 << "10" << 0;
        QTest::newRow("man 111") << 1 << "111" << 0;
    }
    void normNumber() {
        QFETCH(int, sex);
        QFETCH(QString, age);
        QFETCH(int, nr);
        QCOMPARE(PersonNorm::normNumber(person(sex, age, "60", "165")), nr);
    }

    void refusedInputs_data() {
        QTest::addColumn<PersonInputs>("in");
        QTest::newRow("age 10") << person(0, "10", "40", "150");
        // Age 11 has a norm row, yet its energy need is 0, so the estimate is refused all the
        // same.
        QTest::newRow("age 11 gives no need") << person(0, "11", "40", "150");
        QTest::newRow("empty height") << person(0, "35", "60", "");
        QTest::newRow("weight 19") << person(0, "35", "19", "165");
        QTest::newRow("height 99") << person(0, "35", "60", "99");
        QTest::newRow("age 120") << person(0, "120", "60", "165");
        // "6o" holds a letter where a digit is expected, so the weight does not parse.
        QTest::newRow("letters") << person(0, "35", "6o", "165");
    }
    void refusedInputs() {
        QFETCH(PersonInputs, in);
        QVERIFY(!PersonNorm::estimate(in, ActiveNorm{}, std::nullopt));
    }

    void estimateTakesTheAgeGroupAndTheShares() {
        TempDataFolder data;
        VexamatDatabase db;
        QString error;
        QVERIFY2(db.open(data.filePath(VexamatDatabase::kFileName), &error), qPrintable(error));
        const PersonInputs in = person(0, "35", "60", "165");
        const std::optional<NormRow> row = NormRowLookup::find(db, PersonNorm::normNumber(in));
        QVERIFY(row);
        QCOMPARE(row->Nr, 14);
        ActiveNorm current;
        // Filling the current norm with 7 shows which values the estimate takes from it rather
        // than from the row or the energy shares.
        current.ActiveNeed.fill(7.0f);
        current.StandardNeed.fill(7.0f);
        const std::optional<NormEstimate> e = PersonNorm::estimate(in, current, row);
        QVERIFY(e);
        QCOMPARE(e->kind, QStringLiteral("personnorm"));
        QCOMPARE(e->label, QStringLiteral("Kvinna 35 år, 60 kg.  1708 kcal/dag"));
        // This is the same energy as the first energyNeed row: about 1707.6 kcal and 7144.7 kJ.
        const float kcal = 140.0f * 60 / 4.184f - 300;
        const float kj = kcal * 4.184f;
        QCOMPARE(need(e->need, nutrient::Kcal), kcal);
        QCOMPARE(need(e->need, nutrient::Kj), kj);
        // The shares 15/30/55 % and 10/12.5/7.5 % of the start norm.
        QCOMPARE(need(e->need, nutrient::Protein), 15.0f * kj / 1700);
        QCOMPARE(need(e->need, nutrient::Fat), 30.0f * kj / 3700);
        QCOMPARE(need(e->need, nutrient::Carbohydrate), 55.0f * kj / 1700);
        QCOMPARE(need(e->need, nutrient::Saturated), 10.0f * kj / 3700);
        QCOMPARE(need(e->need, nutrient::Monounsaturated), 12.5f * kj / 3700);
        QCOMPARE(need(e->need, nutrient::Polyunsaturated), 7.5f * kj / 3700);
        // Vitamins and minerals from the row, amino acids and the rest from the current norm.
        QCOMPARE(need(e->need, nutrient::Iron), row->values[nutrientSlot(nutrient::Iron)]);
        QCOMPARE(need(e->need, nutrient::Selenium), row->values[nutrientSlot(nutrient::Selenium)]);
        QCOMPARE(need(e->need, nutrient::Selenium + 1), 7.0f);
        QCOMPARE(e->headline.front().first, QStringLiteral("bmi"));

        ActiveNorm norm = current;
        // apply takes the number and name from the row and the needs from the estimate.
        // StandardNeed gets the row's kJ, while the slot after selenium still holds the current
        // norm's 7.
        PersonNorm::apply(norm, *e, row);
        QCOMPARE(norm.NormKind, QStringLiteral("personnorm"));
        QCOMPARE(norm.NormNumber, 14);
        QCOMPARE(norm.NormName, row->Norm);
        QCOMPARE(norm.ActiveNeed, e->need);
        QCOMPARE(norm.StandardNeed[nutrientSlot(nutrient::Kj)], row->values[0]);
        QCOMPARE(norm.StandardNeed[nutrientSlot(nutrient::Selenium + 1)], 7.0f);
    }
};

QTEST_GUILESS_MAIN(TstPersonNorm)
#include "tst_personnorm.moc"
