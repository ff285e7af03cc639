/*
 * Tests the overview's presentation layer without reading any files. OverviewTable decides
 * columns, cell texts, levels and colours from a nutrient selection and names. OverviewModel holds
 * entries as rows and answers display, sort, level, tooltip and path roles. OverviewSortModel
 * sorts those rows and filters them by client name. Helpers build finished or failed OverviewEntry
 * values by hand. The model tests run under QAbstractItemModelTester, which checks the models'
 * indexes and signals as rows are set, replaced and removed.
 */
#include "core/analysis/NutrientSelection.h"
#include "core/catalogue/NutrientNames.h"
#include "core/overview/OverviewModel.h"
#include "core/overview/OverviewSortModel.h"
#include "core/overview/OverviewTable.h"

#include <QAbstractItemModelTester>
#include <QTest>

using namespace vexamat;

namespace {

constexpr int kProtein = nutrient::Protein;

// Builds an Ok entry holding the kcal average, the kcal percent and the protein percent. Every
// need bit is set and missingRows is 2; all other figures keep their defaults.
OverviewEntry read(const QString& client, float kcal, float kcalPercent, float proteinPercent,
                   int days = 7) {
    OverviewEntry e;
    e.path = QStringLiteral("/mottaget/") + client + QStringLiteral(".vexa");
    e.client = client;
    e.status = OverviewEntry::Status::Ok;
    e.date = QStringLiteral("2026-12-10");
    e.normLabel = QStringLiteral("Kvinna 31-60 år");
    e.daysWithFood = days;
    // Sets all bits, so a share shows as NoNeed only when a test clears that nutrient's bit.
    e.hasNeed.set();
    e.average[std::size_t(nutrientSlot(nutrient::Kcal))] = kcal;
    e.percent[std::size_t(nutrientSlot(nutrient::Kcal))] = kcalPercent;
    e.percent[std::size_t(nutrientSlot(kProtein))] = proteinPercent;
    e.missingRows = 2;
    return e;
}

// Only path, client and problem are set; status and figures keep their defaults. The table must
// show the client and the problem and leave the other cells empty.
OverviewEntry failed(const QString& client) {
    OverviewEntry e;
    e.path = QStringLiteral("/mottaget/") + client + QStringLiteral(".vexa");
    e.client = client;
    e.problem = QStringLiteral("Kan ej öppna registrering: filen är skadad eller ofullständig");
    return e;
}

NutrientSelection selection(std::initializer_list<int> numbers) {
    NutrientSelection s;
    for (int no : numbers)
        s.setSelected(no, true);
    return s;
}

// Kj and Kcal share one name, so energy must not get a second set of columns. Nutrient 70 has no
// name, which tests the fallback name.
NutrientNames names() {
    NutrientNames n;
    n.NutrientName[nutrient::Kj] = QStringLiteral("Energi");
    n.NutrientName[nutrient::Kcal] = QStringLiteral("Energi");
    n.NutrientName[kProtein] = QStringLiteral("Protein");
    return n;
}

// Returns the index of the first column with the given field, also matching the nutrient number
// when no is non-zero. Returns -1 if no column matches.
int column(const OverviewTable& table, OverviewTable::Field field, int no = 0) {
    for (int c = 0; c < table.columnCount(); ++c) {
        const OverviewTable::Column& col = table.columns().at(c);
        if (col.field == field && (no == 0 || col.nutrientNo == no))
            return c;
    }
    return -1;
}

// Column 0 shows the client name, so this lists the rows in the order the model shows them.
QStringList clientsShown(const QAbstractItemModel& model) {
    QStringList out;
    for (int r = 0; r < model.rowCount(); ++r)
        out << model.index(r, 0).data().toString();
    return out;
}

} // namespace

class TstOverviewTable : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Energy columns come from Kcal alone. nutrientNumbers therefore lists only the non-energy
    // nutrients, in selection order.
    void columnsFollowTheSelection() {
        const OverviewTable table(selection({nutrient::Kj, nutrient::Kcal, kProtein, 70}), names());
        QStringList titles;
        for (const OverviewTable::Column& c : table.columns())
            titles << c.title;
        // Energy has its columns and is not repeated; a nameless nutrient gets a name.
        QCOMPARE(titles,
                 (QStringList{"Klient", "Datum", "Norm", "Dagar med mat", "Energi (kcal/dag)",
                              "Energi (% av norm)", "Protein (% av norm)",
                              "Näringsämne 70 (% av norm)", "Saknade värden", "Anmärkning"}));
        QCOMPARE(table.nutrientNumbers(), (QList<int>{kProtein, 70}));
    }

    // The level follows the rounded figure shown. A shown value under 67 is Low and one over 150
    // is High, so 66.4 (shows 66) is Low, 66.6 (shows 67) is Normal, and 150.6 (shows 151) is
    // High. With no need the text is "-"; with no day of food it is empty.
    void shareLevels_data() {
        QTest::addColumn<float>("percent");
        QTest::addColumn<int>("days");
        QTest::addColumn<bool>("need");
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("text");
        using L = OverviewEntry::Level;
        QTest::newRow("well below") << 12.0f << 7 << true << int(L::Low) << "12";
        QTest::newRow("66.4 shows 66") << 66.4f << 7 << true << int(L::Low) << "66";
        QTest::newRow("66.6 shows 67") << 66.6f << 7 << true << int(L::Normal) << "67";
        QTest::newRow("at the need") << 100.0f << 7 << true << int(L::Normal) << "100";
        QTest::newRow("150.4 shows 150") << 150.4f << 7 << true << int(L::Normal) << "150";
        QTest::newRow("150.6 shows 151") << 150.6f << 7 << true << int(L::High) << "151";
        QTest::newRow("no need") << 0.0f << 7 << false << int(L::NoNeed) << "-";
        QTest::newRow("no day with food") << 0.0f << 0 << true << int(L::NoIntake) << "";
    }
    void shareLevels() {
        QFETCH(float, percent);
        QFETCH(int, days);
        QFETCH(bool, need);
        QFETCH(int, level);
        QFETCH(QString, text);
        OverviewEntry e = read("Anna", 1800, 90, percent, days);
        e.hasNeed.set(std::size_t(nutrientSlot(kProtein)), need);
        const OverviewTable table(selection({kProtein}), names());
        const OverviewTable::Column& col =
            table.columns().at(column(table, OverviewTable::Field::NutrientPercent, kProtein));
        QCOMPARE(int(OverviewTable::level(e, col)), level);
        QCOMPARE(OverviewTable::text(e, col), text);
        // Only Low and High get a colour; every other level gets an empty colour string.
        QCOMPARE(OverviewTable::levelColour(OverviewEntry::Level(level)).isEmpty(),
                 level != int(OverviewEntry::Level::Low) &&
                     level != int(OverviewEntry::Level::High));
    }

    void failedFileShowsItsReasonAndNoFigures() {
        const OverviewTable table(selection({kProtein}), names());
        const OverviewEntry e = failed("Trasig");
        QStringList texts;
        for (const OverviewTable::Column& c : table.columns())
            texts << OverviewTable::text(e, c);
        // With protein selected there are nine columns. A failed entry fills only the client cell
        // and the last (remark) cell, which holds its problem.
        QCOMPARE(texts, (QStringList{"Trasig", "", "", "", "", "", "", "",
                                     "Kan ej öppna registrering: filen är skadad eller "
                                     "ofullständig"}));
    }

    void modelGivesTextsLevelsAndSortValues() {
        OverviewModel model;
        QAbstractItemModelTester tester(&model);
        model.setTable(OverviewTable(selection({kProtein}), names()));
        model.setEntries({read("Anna", 1849.6f, 92.5f, 60.0f), failed("Bertil")});
        QCOMPARE(model.rowCount(), 2);
        // Column 8 is the last column for this selection.
        QCOMPARE(model.headerData(8, Qt::Horizontal).toString(), QStringLiteral("Anmärkning"));
        const int kcal = column(model.table(), OverviewTable::Field::EnergyKcal);
        const int protein = column(model.table(), OverviewTable::Field::NutrientPercent, kProtein);
        // The display is rounded (1849.6 shows as "1850"), while SortRole keeps the unrounded
        // float.
        QCOMPARE(model.index(0, kcal).data().toString(), QStringLiteral("1850"));
        QCOMPARE(model.index(0, kcal).data(OverviewModel::SortRole).toDouble(), double(1849.6f));
        QCOMPARE(model.index(0, protein).data(OverviewModel::LevelRole).toInt(),
                 int(OverviewEntry::Level::Low));
        QCOMPARE(model.index(0, protein).data(Qt::ToolTipRole).toString(),
                 QStringLiteral("Under 67 % av normen"));
        // A failed row's tooltip on the client cell is its problem text, the same text every
        // failed() entry carries.
        QCOMPARE(model.index(1, 0).data(Qt::ToolTipRole).toString(), failed("B").problem);
        QCOMPARE(model.index(1, 0).data(OverviewModel::PathRole).toString(),
                 QStringLiteral("/mottaget/Bertil.vexa"));

        // A new file comes in name order; a read one again replaces its row.
        model.setEntry(read("Adam", 2000, 100, 100));
        // setEntry puts a new client in name order, so Adam lands before Anna.
        QCOMPARE(clientsShown(model), (QStringList{"Adam", "Anna", "Bertil"}));
        // Bertil's path is already present, so the failed row is replaced in place and the count
        // stays at 3.
        model.setEntry(read("Bertil", 1000, 50, 50));
        QCOMPARE(model.rowCount(), 3);
        QVERIFY(model.entry(2)->isRead());
        // Rows are removed by file path, not by client name.
        model.removeEntry("/mottaget/Anna.vexa");
        QCOMPARE(clientsShown(model), (QStringList{"Adam", "Bertil"}));
    }

    // Sorting uses SortRole numbers. Text order would put "950" above "2100" and "10200", but
    // numeric descending order gives 10200, 2100, 950, with the failed row last. The name filter
    // ignores surrounding spaces and case, so " AN " matches Anna and Johan.
    void sortsNumbersAsNumbersAndFiltersByName() {
        OverviewModel model;
        model.setTable(OverviewTable(selection({kProtein}), names()));
        model.setEntries({read("Anna", 950, 40, 80), read("Johan", 10200, 400, 90),
                          read("kalle", 2100, 95, 100), failed("Öjvind")});
        OverviewSortModel sorted;
        QAbstractItemModelTester tester(&sorted);
        sorted.setSourceModel(&model);
        sorted.sort(column(model.table(), OverviewTable::Field::EnergyKcal), Qt::DescendingOrder);
        QCOMPARE(clientsShown(sorted), (QStringList{"Johan", "kalle", "Anna", "Öjvind"}));
        sorted.sort(0, Qt::AscendingOrder);
        QCOMPARE(clientsShown(sorted).first(), QStringLiteral("Anna"));
        sorted.setNameFilter(" AN ");
        QCOMPARE(clientsShown(sorted), (QStringList{"Anna", "Johan"}));
        // entry() maps a proxy row back to its source entry, so row 1 of the filtered view is
        // Johan.
        QCOMPARE(sorted.entry(1)->client, QStringLiteral("Johan"));
        sorted.setNameFilter(QString());
        QCOMPARE(sorted.rowCount(), 4);
    }
};

QTEST_GUILESS_MAIN(TstOverviewTable)
#include "tst_overviewtable.moc"
