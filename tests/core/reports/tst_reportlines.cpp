/*
 * Checks the report text ReportLineBuilder makes from an AppState for each ReportOptions choice of
 * what and detail. It compares the exact lines with their page-group titles, the energy sets
 * behind the pies, and the optional bar and energy blocks. init gives every test a fresh state
 * with three selected nutrients, a norm, and foods on day 1 and day 3. build recalculates before
 * building, so edits a test makes still count. Other tests cover parsing of encoded bar lines by
 * ReportBarLine, number formatting by ReportNumber, and the one-record-a-line bytes of
 * ReportTextFile.
 */
#include "core/AppState.h"
#include "core/reports/ReportBarLine.h"
#include "core/reports/ReportLineBuilder.h"
#include "core/reports/ReportNumber.h"
#include "core/reports/ReportTextFile.h"

#include <QTest>

#include <algorithm>

#include <memory>

using namespace vexamat;

namespace {

// One nutrient number with its heading name, its label and the decimals its figures get: Protein
// with 1 shows 15.0, Energi with 0 shows 1500.
struct NameRow {
    int no;
    const char* name;
    const char* label;
    int decimals;
};
const NameRow kNames[] = {
    {15, "Energi", "Energi kJ", 0},   {16, "Energi", "Energi kcal", 0},
    {19, "Protein", "Protein g", 1},  {20, "Fett", "Fett g", 1},
    {21, "Kolhydr", "Kolhydr g", 1},  {28, "C-vit", "C-vit mg", 0},
    {34, "Kalcium", "Kalcium mg", 0}, {36, "Järn", "Järn mg", 1},
    {49, "Alkohol", "Alkohol g", 1},
};

// Values are per 100 g and scaled by gram: Bröd at 1000 kJ and 150 g shows 1500. A negative value,
// as Smör's protein -1, prints as "-" and stays out of the sum, which is 15.0 rather than 14.9.
MealRow food(const char* name, const char* unit, float unitWeight, float gram,
             std::initializer_list<std::pair<int, float>> per100) {
    MealRow r;
    r.kod = QStringLiteral("1");
    r.livsmedel = QString::fromUtf8(name);
    r.enhet = QString::fromUtf8(unit);
    r.enhetsvikt = unitWeight;
    r.gram = gram;
    r.naring.fill(0.0f);
    for (const auto& [no, v] : per100)
        r.naring[nutrientSlot(no)] = v;
    return r;
}

// Pads to the 50-character food name field. Nutrient columns of 7 characters follow, so the first
// ends at 57.
QString lead(const QString& text) {
    return text.leftJustified(50, QLatin1Char(' '));
}

const QString kScale = QStringLiteral(
    "                                50%           100%          150%       %av rek.     Rek.");
// Fat quality line when no food carries fat qualities, as is the case for every food here.
const QString kNoFat =
    QStringLiteral("Fett (energi%):   Mättat   0%    Enkelomättat   0%   Fleromättat   0%");

// Each line of one page group carries that group's title.
ReportLines withTitle(const QString& title, const QStringList& texts) {
    ReportLines lines;
    for (const QString& t : texts)
        lines.append(ReportLine{t, title});
    return lines;
}

} // namespace

class TstReportLines : public QObject {
    Q_OBJECT
private:
    // Rebuilt by init before each test, so names, norm or rows a test changes never reach the next
    // test.
    std::unique_ptr<AppState> m_state;

    // Recalculates first so rows added or edited after init are in the sums. Day and meal count
    // from 0.
    Report build(ReportOptions::What what, ReportOptions::Detail detail, bool compressed = false,
                 int day = 0, int meal = 0) {
        m_state->recalculate();
        ReportOptions options;
        options.what = what;
        options.detail = detail;
        options.compressed = compressed;
        options.day = day;
        options.meal = meal;
        return ReportLineBuilder(*m_state).build(options);
    }

    // Compares the common lines before the sizes, so a failure shows the first differing line
    // rather than only a count.
    static void compareLines(const ReportLines& actual, const ReportLines& expected) {
        for (int i = 0; i < std::min(actual.size(), expected.size()); ++i) {
            QCOMPARE(actual.at(i).text, expected.at(i).text);
            QCOMPARE(actual.at(i).title, expected.at(i).title);
        }
        QCOMPARE(actual.size(), expected.size());
    }

private Q_SLOTS:
    void init() {
        m_state = std::make_unique<AppState>();
        for (const NameRow& n : kNames) {
            m_state->names.NutrientName[n.no] = QString::fromUtf8(n.name);
            m_state->names.NutrientLabel[n.no] = QString::fromUtf8(n.label);
            m_state->names.NutrientDecimals[n.no] = n.decimals;
        }
        m_state->selection.clear();
        // Only Energi kJ, Protein and Fett are selected, giving three columns and three bars.
        for (int n : {15, 19, 20})
            m_state->selection.setSelected(n, true);
        m_state->norm.NormLabel = QStringLiteral("Kvinna 31-60");
        // Day needs. Meal reports scale them by the meal's share, and day reports use them whole.
        m_state->norm.ActiveNeed[nutrientSlot(15)] = 10000;
        m_state->norm.ActiveNeed[nutrientSlot(19)] = 60;
        m_state->norm.ActiveNeed[nutrientSlot(20)] = 70;
        // Frukost of day 1: bread in units, butter in grams without a protein value.
        m_state->registration.row(0, 0, 1) =
            food("Bröd", "st", 50, 150, {{15, 1000}, {19, 10}, {20, 5}});
        m_state->registration.row(0, 0, 2) =
            food("Smör", "", 0, 7.5f, {{15, 3000}, {19, -1}, {20, 80}});
        // Lunch of day 3.
        m_state->registration.row(2, 1, 1) =
            food("Äpple", "st", 100, 200, {{15, 200.5f}, {19, 0.3f}, {20, 0.25f}, {21, 11}});
    }

    void mealWithEveryFood() {
        const QString t = QStringLiteral("Dag 1 Frukost");
        const Report report = build(ReportOptions::What::Meal, ReportOptions::Detail::AllFoods);
        // Protein is as wide as its 7-character column and would touch Energi, so it moves to a
        // second heading line ending at 64. Frukost gets a quarter of the day needs: 1725 of 2500
        // kJ is 69% and 13.5 of 17.5 g fat is 77%. The shares match 17 kJ per gram of protein and
        // 37 of fat: 255 of 754.5 kJ is 34%.
        compareLines(report.lines,
                     withTitle(t, {
                                      lead("Livsmedel") + " Energi          Fett",
                                      QString(57, QLatin1Char(' ')) + "Protein",
                                      "",
                                      lead("Bröd") + "   1500   15.0    7.5",
                                      lead("3.00 st = 150 gram"),
                                      "",
                                      lead("Smör") + "    225      -    6.0",
                                      lead("7.5 gram"),
                                      "",
                                      lead("* SUMMA *") + "   1725   15.0   13.5",
                                      "",
                                      "",
                                      "",
                                      "Kvinna 31-60    Frukost",
                                      "",
                                      kScale,
                                      "",
                                      "!Energi 1725 kJ ?69&2500 kJ@",
                                      "!Protein 15.0 g ?100&15.0 g@",
                                      "!Fett 13.5 g ?77&17.5 g@",
                                      "",
                                      "Energifördelning: Protein  34%   Fett  66%           "
                                      "Kolhydrat   0%",
                                      kNoFat,
                                  }));
        QCOMPARE(report.fallbackTitle, t);
        QCOMPARE(report.energySets.size(), 1);
        // The single energy set holds the same shares as the Energifördelning line.
        QCOMPARE(qRound(report.energySets.first().fat), 66);
    }

    void mealAsFoodList() {
        const QString t = QStringLiteral("Dag 1 Frukost");
        m_state->settings.MealShare[0] = 0.2f;
        // A share of 0.2 gives 2000 kJ, 12.0 g and 14.0 g: 1725/2000 is 86% and 15/12 is 125%,
        // shown with no cap.
        const Report report = build(ReportOptions::What::Meal, ReportOptions::Detail::MealSums);
        // The food list shows count, unit and grams. Smör, with no unit and unit weight 0, shows
        // 0.00 and its 7.5 g rounds to 8.
        compareLines(report.lines,
                     withTitle(t, {
                                      "Livsmedel                                          Antal  "
                                      "Sort     Gram",
                                      "",
                                      lead("Bröd") + " 3.00 st          150",
                                      lead("Smör") + " 0.00               8",
                                      "",
                                      "",
                                      "",
                                      "Kvinna 31-60    Frukost",
                                      "",
                                      kScale,
                                      "",
                                      "!Energi 1725 kJ ?86&2000 kJ@",
                                      "!Protein 15.0 g ?125&12.0 g@",
                                      "!Fett 13.5 g ?96&14.0 g@",
                                      "",
                                      "Energifördelning: Protein  34%   Fett  66%           "
                                      "Kolhydrat   0%",
                                      kNoFat,
                                  }));
    }

    void dayWithDaySumsOnly() {
        const QString t = QStringLiteral("Dag 1");
        const Report report = build(ReportOptions::What::Day, ReportOptions::Detail::DaySums);
        // Each meal with food becomes one row of sums, and the day takes the needs whole: 1725 of
        // 10000 kJ is 17%, 15 of 60 g is 25%, 13.5 of 70 g is 19%.
        compareLines(report.lines,
                     withTitle(t, {
                                      lead("") + " Energi          Fett",
                                      QString(57, QLatin1Char(' ')) + "Protein",
                                      "",
                                      lead("Frukost") + "   1725   15.0   13.5",
                                      "",
                                      lead("* Dagsumma *") + "   1725   15.0   13.5",
                                      "",
                                      "",
                                      "",
                                      "Kvinna 31-60    Dag 1",
                                      "",
                                      kScale,
                                      "",
                                      "!Energi 1725 kJ ?17&10000 kJ@",
                                      "!Protein 15.0 g ?25&60.0 g@",
                                      "!Fett 13.5 g ?19&70.0 g@",
                                      "",
                                      "Energifördelning: Protein  34%   Fett  66%           "
                                      "Kolhydrat   0%",
                                      kNoFat,
                                  }));
    }

    void compressedDay() {
        const QString t = QStringLiteral("Dag 1");
        // Compressed lists each meal under a starred heading with count to one decimal and rounded
        // grams, and leaves out the sum lines.
        const Report report =
            build(ReportOptions::What::Day, ReportOptions::Detail::AllFoods, true);
        const QStringList head{
            "*** Frukost ***",
            QStringLiteral("Bröd").leftJustified(62) + "     3.0  st         150 gram",
            QStringLiteral("Smör").leftJustified(62) + "     0.0               8 gram",
            "",
            "",
            "",
            "Kvinna 31-60    Dag 1",
        };
        // Nine lines follow the head: empty, scale, empty and three bars, then the empty,
        // distribution and fat lines.
        compareLines(report.lines.first(head.size()), withTitle(t, head));
        // No "* Dagsumma *" lines; the bar block and energy lines follow the meals.
        QCOMPARE(report.lines.size(), head.size() + 9);
        QCOMPARE(report.energySets.size(), 1);
    }

    void periodSumOfAllDays() {
        const QString t = QStringLiteral("Sammanställning");
        const Report report = build(ReportOptions::What::AllDays, ReportOptions::Detail::PeriodSum);
        // The period row is the mean over the days that have food: (1725 + 401) / 2 = 1063 kJ,
        // (15.0 + 0.6) / 2 = 7.8 g. Carbohydrate is not a column but still takes its share: 11 g
        // at 17 kJ/g is 187 of 578.6 kJ, 32%.
        compareLines(report.lines,
                     withTitle(t, {
                                      lead("") + " Energi          Fett",
                                      QString(57, QLatin1Char(' ')) + "Protein",
                                      "",
                                      lead("Dag 1") + "   1725   15.0   13.5",
                                      "",
                                      lead("Dag 3") + "    401    0.6    0.5",
                                      "",
                                      lead("* Periodsumma *") + "   1063    7.8    7.0",
                                      "",
                                      "",
                                      "",
                                      "Kvinna 31-60    Perioden",
                                      "",
                                      kScale,
                                      "",
                                      "!Energi 1063 kJ ?11&10000 kJ@",
                                      "!Protein 7.8 g ?13&60.0 g@",
                                      "!Fett 7.0 g ?10&70.0 g@",
                                      "",
                                      "Energifördelning: Protein  23%   Fett  45%           "
                                      "Kolhydrat  32%",
                                      kNoFat,
                                  }));
    }

    // Every meal section, then the day's compilation, for each day with food, then the
    // period: one page group each, each with its own energy set for the pies.
    void allDaysGroupsAndEnergySets() {
        const Report report = build(ReportOptions::What::AllDays, ReportOptions::Detail::AllFoods);
        QStringList titles;
        // Each group gives its first and end positions, and its first line carries the group
        // title.
        for (const auto& [first, end] : report.groups())
            titles << report.lines.at(first).title;
        QCOMPARE(titles, (QStringList{"Dag 1 Frukost", "Dag 1", "Dag 3 Lunch", "Dag 3",
                                      "Sammanställning"}));
        // There is one energy set per group in the same order, so index 4 is the period with 23%
        // protein.
        QCOMPARE(report.energySets.size(), titles.size());
        QCOMPARE(qRound(report.energySets.at(4).protein), 23);
    }

    void optionsLeaveOutBlocks_data() {
        QTest::addColumn<bool>("withBars");
        QTest::addColumn<bool>("fat");
        QTest::addColumn<int>("lines");
        // 11 lines of foods and sum (two heading lines: "Protein" is as wide as its column),
        // 9 of bars (two empty, heading, empty, scale, empty and three bars), 3 energy lines.
        QTest::newRow("both") << true << true << 23;
        QTest::newRow("no bars") << false << true << 14;
        QTest::newRow("no fat") << true << false << 20;
        QTest::newRow("neither") << false << false << 11;
    }
    void optionsLeaveOutBlocks() {
        QFETCH(bool, withBars);
        QFETCH(bool, fat);
        QFETCH(int, lines);
        m_state->recalculate();
        ReportOptions options;
        options.bars = withBars;
        options.fatComposition = fat;
        // Apart from the two switches, ReportOptions keeps its defaults.
        const Report report = ReportLineBuilder(*m_state).build(options);
        QCOMPARE(report.lines.size(), lines);
        const auto bars = std::count_if(report.lines.begin(), report.lines.end(),
                                        [](const ReportLine& l) { return l.text.startsWith("!"); });
        // Bar lines start with '!'. Switching fatComposition off drops all three energy lines, not
        // just the fat line, as 23 against 20 shows.
        QCOMPARE(bars, withBars ? 3 : 0);
        QCOMPARE(report.lines.last().text.startsWith("Fett (energi%)"), fat);
    }

    void eightNutrientsTakeTwoLines() {
        // Eight selected nutrients and six columns to a row: Kalcium and Järn start a second row,
        // and their values go on the amount line.
        for (int n : {16, 21, 28, 34, 36})
            m_state->selection.setSelected(n, true);
        const Report report = build(ReportOptions::What::Meal, ReportOptions::Detail::AllFoods);
        // Names as wide as their column go on the line below, so none touches another.
        QCOMPARE(report.lines.at(0).text,
                 lead("Livsmedel") + " Energi Energi          Fett         C-vit");
        // Protein and Kolhydr would touch the name to their left, so each moves one line down,
        // ending at 71 and 85.
        QCOMPARE(report.lines.at(1).text, QString(64, QLatin1Char(' ')) + "Protein       Kolhydr");
        // Kalcium follows only the blank lead, so it stays on its row.
        QCOMPARE(report.lines.at(2).text, lead("") + "Kalcium   Järn");
        QCOMPARE(report.lines.at(3).text, "");
        QCOMPARE(report.lines.at(4).text,
                 lead("Bröd") + "   1500      0   15.0    7.5    0.0      0");
        QCOMPARE(report.lines.at(5).text, lead("3.00 st = 150 gram") + "      0    0.0");
        QCOMPARE(report.lines.at(6).text, "");
    }

    // Every name of the heading whole, parted from the others by a blank, ending where its
    // column of figures ends: the names of the shipped name file, in runs that once ran
    // together ("EnergiProtein", "MagnesNatrium").
    void headingsNeverRunTogether_data() {
        QTest::addColumn<QStringList>("names");
        QTest::newRow("short and long") << QStringList{"Energi", "Protein", "Fett", "Kolhydr"};
        QTest::newRow("minerals") << QStringList{"Kalcium", "Fosfor", "Järn", "Magnes",
                                                 "Natrium", "Kalium", "Zink"};
        QTest::newRow("fat qualities, wider than a column")
            << QStringList{"Mättat", "Enkelomätt", "Fleromätt", "Kolest", "Monosack",
                           "Disack", "Sackaros",   "Riboflav",  "Niacekv"};
        QTest::newRow("twelve characters")
            << QStringList{"Abcdefghijkl", "Bcdefghijklm", "Cdefghijklmn", "D"};
    }
    void headingsNeverRunTogether() {
        QFETCH(QStringList, names);
        m_state->selection.clear();
        for (int i = 0; i < names.size(); ++i) {
            // Numbers from 50 up carry only these names, so none of kNames is selected.
            const int no = 50 + i;
            m_state->names.NutrientName[no] = names.at(i);
            m_state->names.NutrientLabel[no] = names.at(i) + " g";
            m_state->selection.setSelected(no, true);
        }
        const Report report = build(ReportOptions::What::Meal, ReportOptions::Detail::AllFoods);
        // The heading lines run to the empty line before the first food.
        QStringList heading;
        for (const ReportLine& line : report.lines) {
            if (line.text.isEmpty())
                break;
            heading << line.text;
        }
        QStringList found;
        for (const QString& line : std::as_const(heading))
            found << line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // Every heading word must be one of the names, apart from the single Livsmedel of the
        // lead.
        QVERIFY(found.removeOne(QStringLiteral("Livsmedel")));
        std::sort(found.begin(), found.end());
        QStringList expected = names;
        std::sort(expected.begin(), expected.end());
        QCOMPARE(found, expected);
        for (int i = 0; i < names.size(); ++i) {
            // Column i ends at 50 plus 7 times its place in a row of six: 57 for the first, 92 for
            // the sixth, 57 again for the seventh. Twelve-character names therefore start left of
            // their own column.
            const int end = 50 + (i % 6 + 1) * 7;
            const QString& name = names.at(i);
            QVERIFY2(std::any_of(heading.begin(), heading.end(),
                                 [&](const QString& line) {
                                     return line.mid(end - name.size(), name.size()) == name &&
                                            (end - name.size() == 0 ||
                                             line.at(end - name.size() - 1) == QLatin1Char(' '));
                                 }),
                     qPrintable(name));
        }
    }

    void noSelectedNutrientLeavesTheLeadAlone() {
        // With nothing selected the heading is the lead alone on one line, so Bröd is at index 2.
        m_state->selection.clear();
        const Report report = build(ReportOptions::What::Meal, ReportOptions::Detail::AllFoods);
        QCOMPARE(report.lines.at(0).text, lead("Livsmedel"));
        QCOMPARE(report.lines.at(2).text, lead("Bröd"));
        QCOMPARE(report.lines.at(3).text, lead("3.00 st = 150 gram"));
    }

    void mealWithoutShare() {
        // Meal 5 prints as Mellanmål 3. Kaka, 50 g at 1000 kJ per 100 g, gives 500 kJ.
        m_state->registration.row(0, 5, 1) = food("Kaka", "", 0, 50, {{15, 1000}});
        const Report report =
            build(ReportOptions::What::Meal, ReportOptions::Detail::AllFoods, false, 0, 5);
        QCOMPARE(report.lines.first().title, QStringLiteral("Dag 1 Mellanmål 3"));
        // Without a share the bar keeps a blank percent and " -" as recommendation, which parses
        // to 0% and no bar.
        QVERIFY(report.lines.contains(
            ReportLine{"!Energi 500 kJ ? & -@", QStringLiteral("Dag 1 Mellanmål 3")}));
        const ReportBarLine bar = ReportBarLine::parse("!Energi 500 kJ ? & -@");
        QCOMPARE(bar.percent, 0);
        QCOMPARE(bar.barWidth(), 0);
        QCOMPARE(bar.percentText(), QStringLiteral("    -"));
        QCOMPARE(bar.recommendation, QStringLiteral(" -"));
    }

    void alcoholLine() {
        // 300 g of wine at 10 g alcohol per 100 g is 30 g. At 29 kJ/g that is 870 of 1624.5 kJ,
        // 54%, so an Alkohol share is added.
        m_state->registration.row(0, 0, 3) = food("Vin", "", 0, 300, {{15, 290}, {49, 10}});
        const Report report = build(ReportOptions::What::Day, ReportOptions::Detail::DaySums);
        // The distribution line is second to last, just before the fat line.
        QCOMPARE(report.lines.at(report.lines.size() - 2).text,
                 QStringLiteral("Energifördelning: Protein  16%   Fett  31%           Kolhydrat   "
                                "0%           Alkohol  54%"));
    }

    void barLines_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("percent");
        QTest::addColumn<QString>("recommendation");
        // A bar line is ! label ? percent & recommendation @, and the label keeps its trailing
        // blank. Width is two per percent up to 370 at 185%. Past that, the percent text starts
        // with "->" instead of three blanks.
        QTest::newRow("80 %") << "!Protein 48.0 g ?80&60.0 g@"
                              << "Protein 48.0 g " << 160 << "   80%"
                              << "60.0 g";
        QTest::newRow("200 %") << "!Protein 120.0 g ?200&60.0 g@"
                               << "Protein 120.0 g " << 370 << "-> 200%"
                               << "60.0 g";
        QTest::newRow("185 % fits") << "!Fett 1 g ?185&1 g@"
                                    << "Fett 1 g " << 370 << "   185%"
                                    << "1 g";
        QTest::newRow("0 %") << "!Fett 0.0 g ?0& - @"
                             << "Fett 0.0 g " << 0 << "    -"
                             << " - ";
        // Twice the percentage would not fit in an int.
        QTest::newRow("two thousand million %") << "!Fett 1 g ?2000000000&1 g@"
                                                << "Fett 1 g " << 370 << "-> 2000000000%"
                                                << "1 g";
    }
    void barLines() {
        QFETCH(QString, line);
        QFETCH(QString, label);
        QFETCH(int, width);
        QFETCH(QString, percent);
        QFETCH(QString, recommendation);
        const ReportBarLine bar = ReportBarLine::parse(line);
        QCOMPARE(bar.label, label);
        QCOMPARE(bar.barWidth(), width);
        QCOMPARE(bar.percentText(), percent);
        QCOMPARE(bar.recommendation, recommendation);
    }

    // A food name with a line break or a tab keeps the text file at one record a line.
    void textFileKeepsOneRecordALine() {
        Report report;
        // The text holds a line break and a tab, and the title holds CR LF. After splitting the
        // bytes on line feeds, no CR or tab may remain.
        report.lines = {{QStringLiteral("Mj\u00f6lk\nDag 9\tfalsk"), QStringLiteral("Dag\r\n1")},
                        {QStringLiteral("Br\u00f6d"), QStringLiteral("Dag\r\n1")}};
        const QStringList lines =
            QString::fromUtf8(ReportTextFile::toBytes(report)).split(QLatin1Char('\n'));
        // The break and the tab become blanks inside the one record.
        QVERIFY(lines.contains(QStringLiteral("Mj\u00f6lk Dag 9 falsk")));
        QVERIFY(lines.contains(QStringLiteral("Br\u00f6d")));
        QVERIFY(!lines.contains(QStringLiteral("Dag 9")));
        for (const QString& line : lines)
            QVERIFY2(!line.contains(QLatin1Char('\r')) && !line.contains(QLatin1Char('\t')),
                     qPrintable(line));
    }

    void dayAtTwiceTheNeed() {
        // A need of 7.5 g makes Dag 1's 15.0 g of protein 200%. The bar line keeps the full
        // percentage, and only the drawn width is capped.
        m_state->norm.ActiveNeed[nutrientSlot(19)] = 7.5f;
        const Report report = build(ReportOptions::What::Day, ReportOptions::Detail::DaySums);
        QVERIFY(report.lines.contains(ReportLine{"!Protein 15.0 g ?200&7.5 g@", "Dag 1"}));
    }

    void numbers_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("text");
        // fixed rounds to the decimals and right-aligns in width. A longer result is kept whole,
        // -0.01 loses its sign, and width 0 adds no padding.
        QTest::newRow("padded") << 7.46 << 1 << 7 << "    7.5";
        QTest::newRow("longer is kept") << 12345678.0 << 0 << 7 << "12345678";
        QTest::newRow("no negative zero") << -0.01 << 1 << 0 << "0.0";
        QTest::newRow("negative") << -2.5 << 1 << 5 << " -2.5";
    }
    void numbers() {
        QFETCH(double, value);
        QFETCH(int, decimals);
        QFETCH(int, width);
        QFETCH(QString, text);
        QCOMPARE(ReportNumber::fixed(value, decimals, width), text);
    }

    // A full registration needs far more than the old store's 11 999 lines and 101 energy
    // sets; every line is written and the period comes last.
    void bigReportIsWrittenWhole() {
        // clear drops init's rows so every meal holds the same 40 foods.
        m_state->registration.clear();
        for (int d = 0; d < Registration::kDays; ++d)
            for (int m = 0; m < Registration::kMeals; ++m)
                for (int r = 1; r <= 40; ++r)
                    m_state->registration.row(d, m, r) = food("Mat", "", 0, 100, {{15, 100}});
        const Report report = build(ReportOptions::What::AllDays, ReportOptions::Detail::AllFoods);
        QVERIFY(report.lines.size() > 11999);
        // One set per meal section, one per day and one for the period: 21 days of 9 meals give
        // 189 + 21 + 1.
        QCOMPARE(report.energySets.size(), 21 * 9 + 21 + 1);
        QCOMPARE(report.lines.last().title, QStringLiteral("Sammanställning"));
        // The period group ends with the fat quality line, so no line at the end was lost.
        QCOMPARE(report.lines.last().text, kNoFat);
    }
};

QTEST_GUILESS_MAIN(TstReportLines)
#include "tst_reportlines.moc"
