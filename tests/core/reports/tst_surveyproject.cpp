/*
 * Exercises the diet survey grid (SurveyProject), its per-person summaries (SurveySummary) and its
 * .skv reading and writing (SurveyProjectFile) with two nutrients. Each test builds a project
 * through Fixture::project and usually fills it through fill, which writes from row 1 down. It
 * then compares cells, summary text or exact file bytes. Row 0 holds the column titles and column
 * 0 the row number. File lines are single-byte text (ä as 0xE4) with CRLF ends and decimal commas.
 * The last test checks that two number parsers agree on the same texts.
 */
#include "core/AppState.h"
#include "core/analysis/NutrientSelection.h"
#include "core/catalogue/NutrientNames.h"
#include "core/registration/Conversions.h"
#include "core/reports/SurveyProject.h"
#include "core/reports/SurveyProjectFile.h"
#include "core/reports/SurveySummary.h"
#include "core/text/DecimalText.h"
#include "core/text/NumberText.h"
#include "support/TempDataFolder.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace vexamat;

namespace {

// Two nutrients: kcal (no decimals) in value column 8, protein (one decimal) in column 9.
struct Fixture {
    NutrientNames names;
    NutrientSelection selection;
    // Nutrient 19 is selected before 16, yet kcal sits in column 8 and protein in column 9 in
    // every test. Column order therefore follows the nutrient number, not the order of the
    // setSelected calls.
    Fixture() {
        names.NutrientLabel[16] = QStringLiteral("kcal");
        names.NutrientDecimals[16] = 0;
        names.NutrientLabel[19] = QStringLiteral("Protein g");
        names.NutrientDecimals[19] = 1;
        selection.setSelected(19, true);
        selection.setSelected(16, true);
    }
    // Returns a fresh project whose title row and nutrient columns come from the fixture. Tests
    // that read a file build their target project the same way so that its titles match the
    // file's.
    SurveyProject project() const {
        SurveyProject p;
        p.setNutrients(selection, names);
        return p;
    }
};

// A food row: identity, day number, meal and the amounts of kcal and protein.
struct FoodRow {
    QString id, day, meal, kcal, protein;
};

// Fills from row 1 down, one row per FoodRow. Grams are always 100, the name is "Mat <row>" and
// the code "1_<100+row>". Each amount goes into both its value column (8, 9) and its per-100 g
// column (68, 69), so the two agree at 100 g.
void fill(SurveyProject& project, const QList<FoodRow>& rows) {
    int r = 1;
    for (const FoodRow& f : rows) {
        project.setCell(r, SurveyProject::kIdColumn, f.id);
        project.setCell(r, SurveyProject::kDayColumn, f.day);
        project.setCell(r, SurveyProject::kMealColumn, f.meal);
        project.setCell(r, SurveyProject::kGramColumn, QStringLiteral("100"));
        project.setCell(r, SurveyProject::kNameColumn, QStringLiteral("Mat %1").arg(r));
        project.setCell(r, SurveyProject::kCodeColumn, QStringLiteral("1_%1").arg(100 + r));
        project.setCell(r, 8, f.kcal);
        project.setCell(r, 9, f.protein);
        project.setCell(r, 68, f.kcal);
        project.setCell(r, 69, f.protein);
        ++r;
    }
}

// A summary row as id|day|meal|kcal|protein.
QStringList summaryText(const QList<SurveySummary::Row>& rows) {
    // Values go through SurveySummary::number, which the expected strings show with two decimals
    // and a point, e.g. 15.5 as 15.50.
    QStringList out;
    for (const SurveySummary::Row& row : rows) {
        QStringList parts{row.id, row.day, row.meal};
        for (double v : row.values)
            parts << SurveySummary::number(v);
        out << parts.join(QLatin1Char('|'));
    }
    return out;
}

// A project file line: the cells, empty ones up to 140, each followed by ";", then ";".
QByteArray fileLine(const QList<std::pair<int, QByteArray>>& cells) {
    // Starting from kColumns empty cells keeps every index that is not listed empty. A listed
    // index must be below kColumns.
    QList<QByteArray> all(SurveyProject::kColumns);
    for (const auto& [c, text] : cells)
        all[c] = text;
    QByteArray line;
    for (const QByteArray& cell : all)
        line += cell + ';';
    // The closing ';' and the CRLF match what SurveyProjectFile writes, which projectFileBytes
    // compares byte for byte.
    return line + ";\r\n";
}

// A file that cannot be opened yields an empty array, so the comparison that follows fails.
QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TestSurveyProject : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void summary_data();
    void summary();
    void summaryFileLines();
    void emptyProjectHasNoSummary();
    void recomputeRow_data();
    void recomputeRow();
    void projectFileBytes();
    void projectFileRoundTrip();
    void damagedFileKeepsTheRowsReadSoFar_data();
    void damagedFileKeepsTheRowsReadSoFar();
    void readingReplacesEveryEarlierRow();
    void moreNutrientsThanColumns();
    void addFoodFromTheFoodTable();
    void unitLines();
    void rowOperations();
    void readWithNewSelection();
    void numbersReadAsEverywhereElse_data();
    void hostileTextStaysOneCell();
    void numbersReadAsEverywhereElse();
};

// Rows of the same meal on the same day add up to one meal row, a Dagsumma row closes each day,
// and each person ends with a Medelvärde row. That row holds the mean of the person's day sums and
// leaves the meal field empty. For A, day 1 is 150 + 200 = 350 kcal and day 2 is 300, so the mean
// is 325; protein is (35.5 + 30) / 2 = 32.75.
void TestSurveyProject::summary_data() {
    QTest::addColumn<QList<FoodRow>>("rows");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("two persons, two days each")
        << QList<FoodRow>{{"A", "1", "Frukost", "100", "10.0"},
                          {"A", "1", "Frukost", "50", "5.5"},
                          {"A", "1", "Lunch", "200", "20.0"},
                          {"A", "2", "Frukost", "300", "30.0"},
                          {"B", "1", "Frukost", "40", "4.0"},
                          {"B", "2", "Middag", "60", "6.0"}}
        << QStringList{"A|1|Frukost|150.00|15.50",  "A|1|Lunch|200.00|20.00",
                       "A|1|Dagsumma|350.00|35.50", "A|2|Frukost|300.00|30.00",
                       "A|2|Dagsumma|300.00|30.00", "A|Medelvärde||325.00|32.75",
                       "B|1|Frukost|40.00|4.00",    "B|1|Dagsumma|40.00|4.00",
                       "B|2|Middag|60.00|6.00",     "B|2|Dagsumma|60.00|6.00",
                       "B|Medelvärde||50.00|5.00"};
    // A decimal comma ("10,0") is read like a point.
    QTest::newRow("one person, one day")
        << QList<FoodRow>{{"C", "1", "Lunch", "100", "10,0"}, {"C", "1", "Middag", "200", "20.0"}}
        << QStringList{"C|1|Lunch|100.00|10.00", "C|1|Middag|200.00|20.00",
                       "C|1|Dagsumma|300.00|30.00", "C|Medelvärde||300.00|30.00"};
    // A change of id ends the person even though the day number stays 1, so A and B each get their
    // own day sum and mean.
    QTest::newRow("same day number, next person")
        << QList<FoodRow>{{"A", "1", "Lunch", "100", "1.0"}, {"B", "1", "Lunch", "300", "3.0"}}
        << QStringList{"A|1|Lunch|100.00|1.00",     "A|1|Dagsumma|100.00|1.00",
                       "A|Medelvärde||100.00|1.00", "B|1|Lunch|300.00|3.00",
                       "B|1|Dagsumma|300.00|3.00",  "B|Medelvärde||300.00|3.00"};
    // The summary stops at the first row with an empty id. The 900 kcal row is left out, and so is
    // the A row after it.
    QTest::newRow("a row without identity ends the summary")
        << QList<FoodRow>{{"A", "1", "Lunch", "100", "1.0"},
                          {"", "1", "Lunch", "900", "9.0"},
                          {"A", "1", "Lunch", "100", "1.0"}}
        << QStringList{"A|1|Lunch|100.00|1.00", "A|1|Dagsumma|100.00|1.00",
                       "A|Medelvärde||100.00|1.00"};
}

void TestSurveyProject::summary() {
    QFETCH(QList<FoodRow>, rows);
    QFETCH(QStringList, expected);
    Fixture fx;
    SurveyProject project = fx.project();
    fill(project, rows);
    QCOMPARE(summaryText(SurveySummary::build(project)), expected);
}

// The file form differs from summaryText: fields are separated by ';' and use decimal commas. The
// meal sits in field 3 after an empty field 2, nutrient values start at field 7, and the
// Medelvärde label takes the day field.
void TestSurveyProject::summaryFileLines() {
    Fixture fx;
    SurveyProject project = fx.project();
    fill(project, {{"A", "1", "Frukost", "100", "10.5"}});
    const QStringList lines = SurveySummary::fileLines(SurveySummary::build(project));
    // Empty fields after the two nutrient values, then the closing ';'.
    const QString tail = QString(65, QLatin1Char(';')) + QLatin1Char(';');
    QCOMPARE(lines, (QStringList{"A;1;;Frukost;;;;100,00;10,50;" + tail,
                                 "A;1;;Dagsumma;;;;100,00;10,50;" + tail,
                                 "A;Medelvärde;;;;;;100,00;10,50;" + tail}));

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("summa.skv"));
    QString error;
    // The checks read the raw bytes: ä is written as the single byte 0xE4, lines end in CRLF, and
    // there are exactly three lines for one person with one meal.
    QVERIFY(SurveySummary::write(SurveySummary::build(project), path, &error));
    const QByteArray bytes = readAll(path);
    QVERIFY(bytes.endsWith(";;\r\n"));
    QVERIFY(bytes.contains("A;Medelv\xe4rde;"));
    QCOMPARE(bytes.count("\r\n"), 3);
}

void TestSurveyProject::emptyProjectHasNoSummary() {
    Fixture fx;
    SurveyProject project = fx.project();
    fill(project, {{"", "1", "Lunch", "100", "1.0"}});
    // A first row without an id yields no rows at all, not even a Medelvärde row.
    QVERIFY(SurveySummary::build(project).isEmpty());
}

// value = per-100 g amount × grams / 100, rounded to the nutrient's decimals. For 250 g: protein
// 3.5 × 2.5 = 8.75 gives 8.8 (one decimal), and kcal 59 × 2.5 = 147.5 gives 148 (no decimals).
void TestSurveyProject::recomputeRow_data() {
    QTest::addColumn<QString>("grams");
    QTest::addColumn<QString>("protein100");
    QTest::addColumn<QString>("kcal100");
    QTest::addColumn<QString>("protein");
    QTest::addColumn<QString>("kcal");
    QTest::newRow("250 g, one decimal") << "250"
                                        << "3.5"
                                        << "59"
                                        << "8.8"
                                        << "148";
    // 12,5 g gives protein 3.5 × 0.125 = 0.4375, shown as 0.4, and kcal 59 × 0.125 = 7.375, shown
    // as 7. Commas are read in the grams cell and the per-100 g cells alike.
    QTest::newRow("decimal comma in grams") << "12,5"
                                            << "3,5"
                                            << "59"
                                            << "0.4"
                                            << "7";
    // Grams that are no number count as 0 g, which gives zeros in each nutrient's format rather
    // than empty cells.
    QTest::newRow("not a number is 0 g") << "abc"
                                         << "3.5"
                                         << "59"
                                         << "0.0"
                                         << "0";
    // An empty per-100 g cell leaves its value cell empty, while kcal is still computed from its
    // own per-100 g cell.
    QTest::newRow("missing value stays missing") << "100"
                                                 << ""
                                                 << "59"
                                                 << ""
                                                 << "59";
}

void TestSurveyProject::recomputeRow() {
    QFETCH(QString, grams);
    QFETCH(QString, protein100);
    QFETCH(QString, kcal100);
    Fixture fx;
    SurveyProject project = fx.project();
    // Row 3 is used while rows 1 and 2 stay empty, so recomputeRow works on that row alone. The
    // "old" protein text shows that the value cell is overwritten in every case, including the
    // empty one.
    project.setCell(3, SurveyProject::kNameColumn, QStringLiteral("Mjölk"));
    project.setCell(3, SurveyProject::kGramColumn, grams);
    project.setCell(3, 68, kcal100);
    project.setCell(3, 69, protein100);
    project.setCell(3, 9, QStringLiteral("old"));
    project.recomputeRow(3, fx.names);
    QTEST(project.cell(3, 9), "protein");
    QTEST(project.cell(3, 8), "kcal");
}

void TestSurveyProject::projectFileBytes() {
    Fixture fx;
    SurveyProject project = fx.project();
    fill(project, {{"A", "1", "Frukost", "59", "8.8"}, {"A", "1", "Lunch", "100", "2.5"}});
    // The leading spaces and the ';' in this name must not reach the file: the expected line shows
    // the spaces trimmed and the ';' turned into ','.
    project.setCell(2, SurveyProject::kNameColumn, QStringLiteral("  Bröd, t.ex. råg; grovt"));
    project.setCell(2, 131, QStringLiteral("30.5"));
    project.setCell(4, SurveyProject::kIdColumn, QStringLiteral("no food: not saved"));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("projekt.skv"));
    QString error;
    // write returns the number of lines written: the title line and two food rows. Row 4 has an id
    // but no food and is not written, and neither is the empty row 3.
    QCOMPARE(SurveyProjectFile::write(project, path, &error), 3);

    QByteArray expected;
    // The title line leaves column 0 empty and gives titles to columns 1 to 7. It puts the
    // nutrient labels over both their value and per-100 g columns, and adds ten unit title cells
    // from 130 to 139.
    expected += fileLine({{1, "ID"},        {2, "Dagnr"},     {3, "Dag Id"},     {4, "M\xe5ltid"},
                          {5, "Gram"},      {6, "Livsmedel"}, {7, "Livskod"},    {8, "kcal"},
                          {9, "Protein g"}, {68, "kcal"},     {69, "Protein g"}, {130, "Enhet"},
                          {131, "gram"},    {132, "Enhet1"},  {133, "gram1"},    {134, "Enhet2"},
                          {135, "gram2"},   {136, "Enhet3"},  {137, "gram3"},    {138, "Enhet4"},
                          {139, "gram4"}});
    // Food lines carry the row number in column 0 and leave the day label (column 3) empty here.
    // Every number column writes its decimal point as a comma, including the unit grams in 131.
    expected += fileLine({{0, "1"},
                          {1, "A"},
                          {2, "1"},
                          {4, "Frukost"},
                          {5, "100"},
                          {6, "Mat 1"},
                          {7, "1_101"},
                          {8, "59"},
                          {9, "8,8"},
                          {68, "59"},
                          {69, "8,8"}});
    expected += fileLine({{0, "2"},
                          {1, "A"},
                          {2, "1"},
                          {4, "Lunch"},
                          {5, "100"},
                          {6, "Br\xf6"
                              "d, t.ex. r\xe5g, grovt"},
                          {7, "1_102"},
                          {8, "100"},
                          {9, "2,5"},
                          {68, "100"},
                          {69, "2,5"},
                          {131, "30,5"}});
    QCOMPARE(readAll(path), expected);
}

// Writing, reading into a fresh project with the same titles and writing again must give identical
// bytes. The data includes a non-ASCII id, a day label, an empty kcal cell, an exponent value and
// a unit gram cell.
void TestSurveyProject::projectFileRoundTrip() {
    Fixture fx;
    SurveyProject project = fx.project();
    fill(project, {{"Anna", "1", "Frukost", "59", "8.8"},
                   {"Anna", "1", "Lunch", "100", "2,5"},
                   {"Åke", "2", "Mellanmål", "", "1e-05"}});
    project.setCell(2, SurveyProject::kDayLabelColumn, QStringLiteral("måndag 3.4"));
    project.setCell(3, 139, QStringLiteral("12.25"));
    QTemporaryDir dir;
    const QString first = dir.filePath(QStringLiteral("a.skv"));
    const QString second = dir.filePath(QStringLiteral("b.skv"));
    QString error;
    QCOMPARE(SurveyProjectFile::write(project, first, &error), 4);

    SurveyProject read = fx.project();
    const SurveyProjectFile::ReadResult result = SurveyProjectFile::read(first, read);
    QVERIFY2(result.ok, qPrintable(result.error));
    QCOMPARE(result.rowsRead, 3);
    QCOMPARE(read.cell(3, SurveyProject::kIdColumn), QStringLiteral("Åke"));
    // Cells read from the file keep the file's decimal comma and are not turned back into points.
    QCOMPARE(read.cell(1, 9), QStringLiteral("8,8"));
    QCOMPARE(SurveyProjectFile::write(read, second, &error), 4);
    QCOMPARE(readAll(second), readAll(first));
}

void TestSurveyProject::damagedFileKeepsTheRowsReadSoFar_data() {
    QTest::addColumn<int>("badLine");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    // Field 140 lies past the last cell, in the empty place before the final ';'. Filling it gives
    // the line one field too many.
    QTest::newRow("line longer than 140 fields")
        << 3 << 140 << "x"
        << "Rad 3 i filen har fler än 140 fält. De 1 rader som lästes före "
           "den finns kvar.";
    QTest::newRow("no number in a value column")
        << 3 << 9 << "mycket"
        << "Rad 3 i filen: \"mycket\" under \"Protein g\" är inget tal. "
           "De 1 rader som lästes före den finns kvar.";
    // Per-100 g columns are checked like value columns. The bad line here is the first food line,
    // so no row is kept.
    QTest::newRow("no number in a per-100 g column")
        << 2 << 68 << "1.2.3"
        << "Rad 2 i filen: \"1.2.3\" under \"kcal\" är inget tal. De 0 "
           "rader som lästes före den finns kvar.";
    // Bounded as the meal grid bounds a typed amount, and never summed as 0 in silence.
    QTest::newRow("grams over 10 kg")
        << 3 << SurveyProject::kGramColumn << "20000"
        << "Rad 3 i filen: \"20000\" under \"Gram\" är ingen mängd mellan 0 och 10 000 g. De 1 "
           "rader som lästes före den finns kvar.";
    // The 0 to 10 000 g range also refuses negative amounts, and "inf" gets the same message.
    QTest::newRow("negative grams")
        << 2 << SurveyProject::kGramColumn << "-5"
        << "Rad 2 i filen: \"-5\" under \"Gram\" är ingen mängd mellan 0 och 10 000 g. De 0 "
           "rader som lästes före den finns kvar.";
    QTest::newRow("grams that are no number")
        << 2 << SurveyProject::kGramColumn << "inf"
        << "Rad 2 i filen: \"inf\" under \"Gram\" är ingen mängd mellan 0 och 10 000 g. De 0 "
           "rader som lästes före den finns kvar.";
    // 1e39 parses as a number but exceeds the largest single-precision float (about 3.4e38), so it
    // gets its own message.
    QTest::newRow("value beyond single precision")
        << 3 << 9 << "1e39"
        << "Rad 3 i filen: \"1e39\" under \"Protein g\" är större än programmet kan räkna "
           "med. De 1 rader som lästes före den finns kvar.";
    QTest::newRow("other nutrients")
        << 1 << 10 << "Fett g"
        << "Projektet är sparat med andra näringsämnen än de som är valda nu (kolumn 10: \"Fett "
           "g\" i filen, \"\" här). Välj samma näringsämnen som när det sparades och hämta det "
           "igen.";
}

void TestSurveyProject::damagedFileKeepsTheRowsReadSoFar() {
    QFETCH(int, badLine);
    QFETCH(int, column);
    QFETCH(QString, text);
    Fixture fx;
    SurveyProject saved = fx.project();
    fill(saved, {{"A", "1", "Frukost", "59", "8.8"},
                 {"A", "1", "Lunch", "100", "2.5"},
                 {"A", "2", "Lunch", "10", "1.5"}});
    // lines(saved) gives the same text that write saves, so the edit hits exactly one field of one
    // line.
    QStringList lines = SurveyProjectFile::lines(saved);
    QStringList cells = lines[badLine - 1].split(QLatin1Char(';'));
    cells[column] = text;
    lines[badLine - 1] = cells.join(QLatin1Char(';'));

    // The target is filled and then cleared, so any row found used afterwards can only come from
    // the file.
    SurveyProject project = fx.project();
    fill(project, {{"B", "9", "Kväll", "1", "1"}});
    project.clearRows();
    const SurveyProjectFile::ReadResult result = SurveyProjectFile::readLines(lines, project);
    QVERIFY(!result.ok);
    QTEST(result.error, "message");
    // A title-line failure (badLine 1) keeps no rows; std::max stops the expected count from going
    // negative.
    QCOMPARE(result.rowsRead, std::max(badLine - 2, 0));
    // Rows before the bad one stay used and every later row is unused; for badLine 3 that means
    // only row 1.
    for (int r = 1; r < SurveyProject::kRows; ++r)
        QCOMPARE(project.isUsed(r), r < badLine - 1);
    QCOMPARE(project.cell(0, 10), QString()); // the titles stay those selected now
    QCOMPARE(project.cell(0, 9), QStringLiteral("Protein g"));
}

void TestSurveyProject::readingReplacesEveryEarlierRow() {
    Fixture fx;
    SurveyProject small = fx.project();
    fill(small, {{"A", "1", "Frukost", "59", "8.8"}});
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("liten.skv"));
    QString error;
    // Two lines are written: the title line and one food row.
    QCOMPARE(SurveyProjectFile::write(small, path, &error), 2);

    SurveyProject project = fx.project();
    fill(project, {{"B", "1", "Lunch", "1", "1"},
                   {"B", "1", "Lunch", "1", "1"},
                   {"B", "1", "Lunch", "1", "1"}});
    project.clearRows();
    // The project was cleared beforehand. After reading, only row 1 is used and row 2 has no id.
    QVERIFY(SurveyProjectFile::read(path, project).ok);
    QCOMPARE(project.usedRowCount(), 1);
    QCOMPARE(project.cell(1, SurveyProject::kIdColumn), QStringLiteral("A"));
    QCOMPARE(project.cell(2, SurveyProject::kIdColumn), QString());

    // A file that does not exist gives ok false and the message Kan ej läsa filen.
    const SurveyProjectFile::ReadResult missing =
        SurveyProjectFile::read(dir.filePath(QStringLiteral("finns-ej.skv")), project);
    QVERIFY(!missing.ok);
    QCOMPARE(missing.error, QStringLiteral("Kan ej läsa filen"));
}

// 72 nutrients (15 to 86) are selected but only 60 fit. Value columns 8 to 67 and per-100 g
// columns 68 to 127 take nv15 to nv74. Nutrients 75 to 86 are reported as left out, and column 128
// stays empty before the unit titles at 130.
void TestSurveyProject::moreNutrientsThanColumns() {
    NutrientNames names;
    NutrientSelection selection;
    for (int n = 15; n <= 86; ++n) {
        names.NutrientLabel[n] = QStringLiteral("nv%1").arg(n);
        selection.setSelected(n, true);
    }
    SurveyProject project;
    project.setNutrients(selection, names);
    QCOMPARE(project.nutrients().size(), 60);
    QCOMPARE(project.leftOutNutrients().size(), 12);
    QCOMPARE(project.leftOutNutrients().first(), 75);
    QCOMPARE(project.cell(0, 67), QStringLiteral("nv74"));
    QCOMPARE(project.cell(0, 68), QStringLiteral("nv15"));
    QCOMPARE(project.cell(0, 127), QStringLiteral("nv74"));
    QCOMPARE(project.cell(0, 128), QString());
    QCOMPARE(project.cell(0, 130), QStringLiteral("Enhet"));
}

void TestSurveyProject::addFoodFromTheFoodTable() {
    // The food table comes from a temporary data folder, in which food 0_123 must exist.
    TempDataFolder data;
    QVERIFY(data.isValid());
    AppState state;
    state.DataDir = data.path();
    QString error;
    QVERIFY2(state.openTables(&error), qPrintable(error));
    Fixture fx;
    SurveyProject project = fx.project();
    const auto record = state.livtab100.findByCode(QStringLiteral("0_123"));
    QVERIFY(record);

    // The first food goes into row 1, carries the first-food hint and marks the survey changed.
    // Grams default to 100, so the value and per-100 g cells hold the same amounts. The food's
    // units fill the unit pairs from column 130, and unused pairs stay empty.
    const SurveyProject::Added first = project.addFood(QStringLiteral("0_123"), *record);
    QCOMPARE(first.row, 1);
    QCOMPARE(first.hint, SurveyProject::kFirstFoodHint);
    QVERIFY(project.SurveyChanged);
    QCOMPARE(project.cell(1, 5), QStringLiteral("100"));
    QCOMPARE(project.cell(1, 6), QStringLiteral("Mjölk fett 3% berikad"));
    QCOMPARE(project.cell(1, 7), QStringLiteral("0_123"));
    QCOMPARE(project.cell(1, 8), QStringLiteral("60"));
    QCOMPARE(project.cell(1, 9), QStringLiteral("3.5"));
    QCOMPARE(project.cell(1, 69), QStringLiteral("3.5"));
    QCOMPARE(project.cell(1, 130), QStringLiteral("glas"));
    QCOMPARE(project.cell(1, 131), QStringLiteral("206"));
    QCOMPARE(project.cell(1, 132), QStringLiteral("dl"));
    QCOMPARE(project.cell(1, 133), QStringLiteral("103"));
    QCOMPARE(project.cell(1, 138), QString());

    // Columns 1 to 4 (id, day, day label, meal) of the last used row are copied into the next
    // added row. Only the first add carries a hint.
    for (int c = 1; c <= 4; ++c)
        project.setCell(1, c, QStringLiteral("v%1").arg(c));
    const SurveyProject::Added second = project.addFood(QStringLiteral("0_123"), *record);
    QCOMPARE(second.row, 2);
    QVERIFY(second.hint.isEmpty());
    for (int c = 1; c <= 4; ++c)
        QCOMPARE(project.cell(2, c), QStringLiteral("v%1").arg(c));
}

void TestSurveyProject::unitLines() {
    Fixture fx;
    SurveyProject project = fx.project();
    project.setCell(2, SurveyProject::kNameColumn, QStringLiteral("Mjöl"));
    project.setCell(2, 132, QStringLiteral("dl"));
    project.setCell(2, 133, QStringLiteral("100"));
    project.setCell(2, 136, QStringLiteral("påse"));
    project.setCell(2, 137, QStringLiteral("2000"));
    // The first line is the food name, followed by one line per unit pair, with the msk and tsk
    // lines not taken from the row. Each unit is padded to three characters and followed by a
    // space, then "g/" and the grams. Row 0, the title row, gives no lines.
    QCOMPARE(project.unitLines(2),
             (QStringList{"Mjöl", "dl  g/100", "15  g/msk", "5   g/tsk", "påse g/2000"}));
    QVERIFY(project.unitLines(0).isEmpty());
}

void TestSurveyProject::rowOperations() {
    Fixture fx;
    SurveyProject project = fx.project();
    fill(project, {{"A", "1", "Frukost", "1", "1"},
                   {"B", "1", "Frukost", "2", "2"},
                   {"C", "1", "Frukost", "3", "3"}});
    // A text in the last grid row, to show that an insertion pushes it off the end.
    project.setCell(SurveyProject::kRows - 1, 1, QStringLiteral("sist"));
    // insertEmptyRow(2) moves rows 2 onward down by one and renumbers column 0, so B is now row 3
    // with number 3.
    project.insertEmptyRow(2);
    QCOMPARE(project.cell(2, 1), QString());
    QVERIFY(!project.isUsed(2));
    QCOMPARE(project.cell(3, 1), QStringLiteral("B"));
    QCOMPARE(project.cell(4, 1), QStringLiteral("C"));
    QCOMPARE(project.cell(3, 0), QStringLiteral("3"));
    QCOMPARE(project.cell(SurveyProject::kRows - 1, 1), QString()); // pushed off the grid
    // deleteRow(1) moves the later rows up, and column 0 still counts from 1.
    project.deleteRow(1);
    QCOMPARE(project.cell(1, 1), QString());
    QCOMPARE(project.cell(2, 1), QStringLiteral("B"));
    QCOMPARE(project.cell(3, 1), QStringLiteral("C"));
    QCOMPARE(project.cell(4, 1), QString());
    QCOMPARE(project.cell(1, 0), QStringLiteral("1"));
    // clearRows empties the food rows but keeps the row numbers and the title row.
    project.clearRows();
    QCOMPARE(project.usedRowCount(), 0);
    QCOMPARE(project.cell(7, 0), QStringLiteral("7"));
    QCOMPARE(project.cell(0, 6), QStringLiteral("Livsmedel"));
}

void TestSurveyProject::readWithNewSelection() {
    TempDataFolder data;
    QVERIFY(data.isValid());
    AppState state;
    state.DataDir = data.path();
    QString error;
    QVERIFY2(state.openTables(&error), qPrintable(error));
    Fixture fx;
    // The project is saved with kcal and protein, then read into one that selects protein only.
    // The file's titles no longer match, so readWithNewSelection rebuilds the nutrient values from
    // the food table by code.
    SurveyProject old = fx.project();
    fill(old, {{"A", "1", "Frukost", "1", "1"}, {"A", "1", "Lunch", "2", "2"}});
    old.setCell(1, SurveyProject::kCodeColumn, QStringLiteral("0_123"));
    old.setCell(1, SurveyProject::kGramColumn, QStringLiteral("200"));
    old.setCell(2, SurveyProject::kCodeColumn, QStringLiteral("finns_inte"));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("gammal.skv"));
    QCOMPARE(SurveyProjectFile::write(old, path, &error), 3);

    // Now protein alone is selected.
    NutrientSelection proteinOnly;
    proteinOnly.setSelected(19, true);
    SurveyProject project;
    project.setNutrients(proteinOnly, fx.names);
    const SurveyProjectFile::ReadResult result =
        SurveyProjectFile::readWithNewSelection(path, project, state.livtab100, fx.names);
    QVERIFY2(result.ok, qPrintable(result.error));
    QCOMPARE(result.rowsRead, 2);
    QVERIFY(project.SurveyChanged);
    // Protein now has value column 8 and per-100 g column 68: 3.5 g per 100 g at the saved 200 g
    // gives 7.0. Column 9 is empty because only one nutrient is selected, and the units are filled
    // from the food table.
    QCOMPARE(project.cell(0, 8), QStringLiteral("Protein g"));
    QCOMPARE(project.cell(1, 1), QStringLiteral("A"));
    QCOMPARE(project.cell(1, 5), QStringLiteral("200"));
    QCOMPARE(project.cell(1, 8), QStringLiteral("7.0"));
    QCOMPARE(project.cell(1, 68), QStringLiteral("3.5"));
    QCOMPARE(project.cell(1, 9), QString());
    QCOMPARE(project.cell(1, 132), QStringLiteral("dl"));
    // A code the table lacks keeps the row and its name but gives no values and no units.
    QCOMPARE(project.cell(2, 6), QStringLiteral("Mat 2"));
    QCOMPARE(project.cell(2, 8), QString()); // a code livtab100 lacks: no values
    QCOMPARE(project.cell(2, 130), QString());
}

// A name or code with a cell or line separator, or a formula, stays one plain cell; a
// negative number stays a number.
void TestSurveyProject::hostileTextStaysOneCell() {
    Fixture fx;
    SurveyProject project = fx.project();
    fill(project, {{"A", "1", "Frukost", "-59", "8.8"}});
    project.setCell(1, SurveyProject::kNameColumn, QStringLiteral("=HYPERLINK(\"x\";1)\r\nB;2"));
    project.setCell(1, SurveyProject::kCodeColumn, QStringLiteral("+1_101"));
    const QStringList lines = SurveyProjectFile::lines(project);
    // One title line and one food line: the CRLF in the name did not start a new line.
    QCOMPARE(lines.size(), 2);
    const QStringList cells = lines[1].split(QLatin1Char(';'));
    // 140 cells plus the two empty parts left by the closing ';;', so no ';' from the name split a
    // cell.
    QCOMPARE(cells.size(), SurveyProject::kColumns + 2);
    // The formula gets a leading apostrophe, its ';' becomes ',' and its CR LF become two spaces.
    // The leading '+' of the code is marked the same way, but the negative number in column 8
    // stays a plain number.
    QCOMPARE(cells[SurveyProject::kNameColumn], QStringLiteral("'=HYPERLINK(\"x\",1)  B,2"));
    QCOMPARE(cells[SurveyProject::kCodeColumn], QStringLiteral("'+1_101"));
    QCOMPARE(cells[8], QStringLiteral("-59"));
    QCOMPARE(cells[9], QStringLiteral("8,8"));
}

void TestSurveyProject::numbersReadAsEverywhereElse_data() {
    QTest::addColumn<QString>("text");
    // The texts cover signs, exponents, stray separators, spaces, overflow past double and float,
    // and words. The empty text gets the row name "empty".
    for (const char* text :
         {"",       "0",      "12",    "12.5",  "12,5", "  12,5", "12,5 ", " 8.8 ", "-3",
          "+4",     "+-4",    "--4",   "1e-05", "1E3",  "1e",     "e5",    ".5",    "5.",
          "1.2.3",  "1,2,3",  "1,2.3", "abc",   "12a",  "inf",    "nan",   "0x10",  "1e400",
          "3.5e38", "3.4e38", "1 000", "+",     "-",    ",",      "."})
        QTest::newRow(text[0] ? text : "empty") << QString::fromLatin1(text);
}

void TestSurveyProject::numbersReadAsEverywhereElse() {
    QFETCH(QString, text);
    // DecimalText must agree with TextToReal on the value, and with NumberText::parse on which
    // texts are numbers, which are empty and what the numbers are worth.
    QCOMPARE(DecimalText::toReal(text), TextToReal(text));
    const NumberText::Parsed slow = NumberText::parse(text);
    bool empty = false;
    const std::optional<double> fast = DecimalText::parse(text, &empty);
    QCOMPARE(fast.has_value(), slow.kind != NumberText::Kind::Invalid);
    QCOMPARE(empty, slow.kind == NumberText::Kind::Empty);
    if (fast)
        QCOMPARE(*fast, slow.value);
}

QTEST_GUILESS_MAIN(TestSurveyProject)
#include "tst_surveyproject.moc"
