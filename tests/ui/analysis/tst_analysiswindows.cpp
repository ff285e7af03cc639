/*
 * Drives the main window's analysis parts as a user would: the bar chart in its meal, day and
 * period views, missing-value counts, zoom and paging, the energy pies, and the settings, norm
 * table, nutrient choice and salt windows. Each test gets a new MainWindowFixture from init(),
 * which starts on temporary data and switches to the extended layout; cleanup() destroys it.
 * Widgets are found by object name and worked with clicks and keys. Chart figures are read from
 * ResultCharts, and the scripted dialogs supply answers and record every message, question and
 * file dialog.
 */
#include "core/analysis/ResultChartBuilder.h"
#include "support/MainWindowFixture.h"
#include "support/MealActions.h"
#include "support/UserActions.h"
#include "ui/analysis/NutrientChoiceWindow.h"
#include "ui/analysis/ResultChartPanel.h"
#include "ui/analysis/ResultCharts.h"
#include "ui/analysis/SaltWindow.h"
#include "ui/app/MainWindow.h"
#include "ui/diabetes/DayColoursWindow.h"
#include "ui/norms/NormTableWindow.h"
#include "ui/norms/SettingsWindow.h"

#include <QAction>
#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHorizontalStackedBarSeries>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPieSeries>
#include <QPieSlice>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSqlTableModel>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <QValueAxis>

#include <algorithm>

using namespace vexamat;

namespace {

// Maps a nutrient number to its index in the nutrient arrays, such as naring and ActiveNeed.
constexpr int slot(int nutrientNo) {
    return nutrientSlot(nutrientNo);
}

// A meal row in grams whose nutrient values count per 100 g: Gröt at 200 g with 5 protein gives 10
// g of protein in the tests below. Nutrients not listed are 0. addFoods gives -1 for selenium,
// which the missing-values view counts as a food lacking that value.
MealRow food(const QString& name, float gram, std::initializer_list<std::pair<int, float>> values) {
    MealRow r;
    r.kod = QStringLiteral("99");
    r.livsmedel = name;
    r.enhet = QStringLiteral("g");
    r.enhetsvikt = 1;
    r.gram = gram;
    r.naring.fill(0.0f);
    for (const auto& [no, v] : values)
        r.naring[slot(no)] = v;
    return r;
}

// The check box of a nutrient in the nutrient choice; none for ash.
QCheckBox* nutrientBox(QWidget* choice, int nutrientNo) {
    return choice->findChild<QCheckBox*>(QStringLiteral("nutrientBox%1").arg(nutrientNo));
}

// Gives an empty array when the file cannot be opened, so a missing file compares as empty.
QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The meal buttons, breakfast first.
QString mealButton(int meal) {
    static const char* const names[9] = {"breakfastButton", "lunchButton",  "dinnerButton",
                                         "snack1Button",    "snack2Button", "snack3Button",
                                         "snack4Button",    "snack5Button", "snack6Button"};
    return QString::fromLatin1(names[meal]);
}

// The data behind the bar chart and the pies: the one place these tests read the main
// window's internals.
ResultCharts* resultChartsOf(MainWindow* form) {
    return form->resultChartPanel().charts();
}

// Reads the remembered layout again, as the next start does.
void restoreLayout(MainWindow* form) {
    form->restoreLayout();
}

// Types text into a cell of a table as a user does: a click, F2, the text over the old, Return.
void typeIntoCell(QTableWidget* grid, int row, int column, const QString& text) {
    QVERIFY(grid);
    clickCell(grid, row, column);
    QTest::keyClick(grid, Qt::Key_F2);
    QLineEdit* editor = nullptr;
    // Hidden editors from earlier edits may still be children of the viewport; the last visible
    // one is taken.
    for (QLineEdit* open : grid->viewport()->findChildren<QLineEdit*>()) {
        if (open->isVisible())
            editor = open;
    }
    QVERIFY2(editor, qPrintable(grid->objectName()));
    // Ctrl+A selects the old text, so the typing replaces it.
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    typeText(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_COMPARE(grid->item(row, column)->text(), text); // committed queued
}

// Values of every bar set at one bar (counted from the top), by set name.
QMap<QString, qreal> segmentsOf(ResultCharts* charts, int bar) {
    QMap<QString, qreal> values;
    // Bars are counted from the top but bar sets from the bottom: with two labels, bar 1 is index
    // 0.
    const int fromBottom = int(charts->labels().size()) - 1 - bar;
    for (QBarSet* set : charts->barSeries()->barSets()) {
        // Sets with nothing at this bar are left out, so the keys show which segments carry a
        // value.
        if (set->at(fromBottom) != 0.0)
            values[set->label()] = set->at(fromBottom);
    }
    return values;
}

} // namespace

class TstAnalysisWindows : public QObject {
    Q_OBJECT
private:
    // Made afresh in init() for every test and dropped in cleanup().
    std::unique_ptr<MainWindowFixture> f;
    MainWindow* form() const { return f->form(); }
    AppState& state() const { return *f->state; }
    ResultCharts* charts() const { return resultChartsOf(form()); }
    QChart* barChart() const {
        return child<QChartView>(form(), QStringLiteral("barChart"))->chart();
    }
    QToolButton* mealButtonAt(int meal) const {
        return child<QToolButton>(form(), mealButton(meal));
    }
    void click(const char* name) { clickButton(form(), QString::fromLatin1(name)); }

    // Chooses the nutrients in their window, opened from the menu, and closes it with OK.
    void selectOnly(std::initializer_list<int> numbers) {
        // The action opens the choice window; the registry then hands back that same window.
        triggerAction(form(), QStringLiteral("nutrientChoiceAction"));
        NutrientChoiceWindow* w = f->windows().window<NutrientChoiceWindow>();
        QVERIFY(w->isVisible());
        // Nutrient numbers run from 15 to 86. A box is clicked only where its state differs from
        // the wanted one, and numbers without a box are passed over.
        for (int no = 15; no <= 86; ++no) {
            QCheckBox* b = nutrientBox(w, no);
            if (b &&
                b->isChecked() != (std::find(numbers.begin(), numbers.end(), no) != numbers.end()))
                clickButton(b);
        }
        for (int no : numbers)
            QVERIFY(nutrientBox(w, no)->isChecked());
        // OK applies the choice, which the chart labels in the tests then reflect.
        clickButton(w, QStringLiteral("okButton"));
    }

    // Protein need 60 g; breakfast 15 g and lunch 18 g of protein on day 1, 30 g on day 3.
    void addFoods() {
        state().norm.ActiveNeed[slot(nutrient::Protein)] = 60.0f;
        // The arguments are row(day, meal, row): day 0 breakfast rows 1 and 2, day 0 lunch, and
        // day 2's meal 2. With values per 100 g, breakfast holds 600 + 200 = 800 kJ and 10 + 5 =
        // 15 g of protein.
        state().registration.row(0, 0, 1) =
            food("Gröt", 200, {{nutrient::Kj, 300}, {nutrient::Protein, 5}});
        state().registration.row(0, 0, 2) = food(
            "Mjölk", 100, {{nutrient::Kj, 200}, {nutrient::Protein, 5}, {nutrient::Selenium, -1}});
        state().registration.row(0, 1, 1) =
            food("Fisk", 100, {{nutrient::Kj, 500}, {nutrient::Protein, 18}});
        state().registration.row(2, 2, 1) =
            food("Kyckling", 100, {{nutrient::Kj, 700}, {nutrient::Protein, 30}});
        // Recalculate brings the charts up to date with the changed registration.
        form()->Recalculate();
    }

private Q_SLOTS:
    void init() {
        f = std::make_unique<MainWindowFixture>();
        QCOMPARE(f->startResult(), WindowSet::Result::Ok);
        form()->resize(837, 760);
        form()->show();
        // One click switches from the simple layout to the extended one, where the chart and the
        // analysis buttons show.
        click("layoutButton");
    }
    void cleanup() { f.reset(); }

    void extendedLayoutIsRemembered() {
        auto* enklare = child<QPushButton>(form(), QStringLiteral("layoutButton"));
        auto* chart = child<QChartView>(form(), QStringLiteral("barChart"));
        auto* viewButton = child<QToolButton>(form(), QStringLiteral("mealViewButton"));
        auto* normer = child<QMenu>(form(), QStringLiteral("normsMenu"));
        // After init's click, the button offers the simpler version.
        QCOMPARE(enklare->text(), QStringLiteral("Visa enklare version."));
        QVERIFY(normer->menuAction()->isVisible());
        QVERIFY(child<QMenu>(form(), QStringLiteral("tablesMenu"))->menuAction()->isVisible());
        QVERIFY(child<QAction>(form(), QStringLiteral("nutrientChoiceAction"))->isVisible());
        QVERIFY(child<QAction>(form(), QStringLiteral("settingsAction"))->isVisible());
        QVERIFY(!viewButton->isHidden());
        QVERIFY(chart->isVisibleTo(form()));
        // Each switch rewrites visning.txt at once, as one word ending in CRLF.
        QCOMPARE(readAll(f->data.filePath("visning.txt")), QByteArray("ut\xf6kad\r\n"));

        click("layoutButton");
        QCOMPARE(enklare->text(), QStringLiteral("Visa fler funktioner."));
        QVERIFY(!normer->menuAction()->isVisible());
        QVERIFY(!chart->isVisibleTo(form()));
        QVERIFY(viewButton->isHidden());
        QCOMPARE(readAll(f->data.filePath("visning.txt")), QByteArray("enkel\r\n"));
        auto* help = child<QPlainTextEdit>(form(), QStringLiteral("instructionsText"));
        QVERIFY(!help->isHidden());
        // In the simple layout the instructions show, and they must not lie under the layout
        // button.
        QVERIFY(!help->geometry().intersects(enklare->geometry()));

        // The next run starts as the last one ended.
        f->data.write("visning.txt", "ut\xf6kad\r\n");
        restoreLayout(form());
        QCOMPARE(enklare->text(), QStringLiteral("Visa enklare version."));
        QVERIFY(chart->isVisibleTo(form()));
    }

    void barsInTheThreeViews() {
        selectOnly({15, 19});
        addFoods();
        auto* days = child<QComboBox>(form(), QStringLiteral("dayBox"));
        // Days holding food are named in capitals, the empty day in lower case; likewise
        // breakfast, with food, has a bold button and the empty dinner does not.
        QCOMPARE(days->itemText(0), QStringLiteral("DAG1"));
        QCOMPARE(days->itemText(1), QStringLiteral("dag2"));
        QCOMPARE(days->itemText(2), QStringLiteral("DAG3"));
        QVERIFY(mealButtonAt(0)->font().bold());
        QVERIFY(!mealButtonAt(2)->font().bold());

        // Breakfast: 15 g protein against 25 % of 60 g, one segment per food row.
        QCOMPARE(charts()->labels(), (QStringList{"Energi    800kJ", "Protein   15.0g"}));
        QCOMPARE(barChart()->title(), QStringLiteral("Näring i % av behovet för Frukost DAG1"));
        QMap<QString, qreal> protein = segmentsOf(charts(), 1);
        QCOMPARE(protein.size(), 2);
        // Breakfast's share, 25 % of 60 g, is 15 g. Gröt's 10 g is 66.667 % of that, and both rows
        // together make 100 %.
        QCOMPARE(qRound(protein["segment1"] * 1000), qRound(10.0 / 60 * 100 / 0.25 * 1000));
        QCOMPARE(qRound((protein["segment1"] + protein["segment2"]) * 1000), 100000);

        // A changed amount moves the same bars.
        state().registration.row(0, 0, 1).gram = 400;
        form()->Recalculate();
        QCOMPARE(charts()->labels().at(1), QStringLiteral("Protein   25.0g"));
        protein = segmentsOf(charts(), 1);
        // At 400 g Gröt holds 20 g, which is 133.33 %, and breakfast holds 25 g, 166.67 % of the
        // 15 g.
        QCOMPARE(qRound(protein["segment1"] * 100), qRound(20.0 / 60 * 100 / 0.25 * 100));
        QCOMPARE(qRound((protein["segment1"] + protein["segment2"]) * 100),
                 qRound(25.0 / 15 * 10000));
        // The amount goes back so that the day views below start from 33 g.
        state().registration.row(0, 0, 1).gram = 200;
        form()->Recalculate();

        click("dayViewButton");
        QCOMPARE(charts()->labels().at(1), QStringLiteral("Protein   33.0g"));
        protein = segmentsOf(charts(), 1);
        QCOMPARE(protein.keys(), (QStringList{"segment1", "segment2"}));
        // In the day view each segment is a meal against the whole day's 60 g: breakfast's 15 g is
        // 25 % and lunch's 18 g is 30 %.
        QCOMPARE(qRound(protein["segment1"] * 1000), 25000);
        QCOMPARE(qRound(protein["segment2"] * 1000), 30000);
        // The day colours window stays hidden in the day view and opens with the period view.
        QVERIFY(f->windows().window<DayColoursWindow>()->isHidden());

        click("daysViewButton");
        QVERIFY(!f->windows().window<DayColoursWindow>()->isHidden());
        QCOMPARE(barChart()->title(), QStringLiteral("Näring i % av dagsbehovet för perioden"));
        // Two days with intake: (33 + 30) / 2 = 31.5 g, 52.5 % of the need.
        QCOMPARE(charts()->labels().at(1), QStringLiteral("Protein   31.5g"));
        protein = segmentsOf(charts(), 1);
        // In the period view a segment is a day. Day 1's 33 g halved is 27.5 % of 60 g, day 3's 30
        // g halved is 25 %, and the empty day 2 has no segment.
        QCOMPARE(protein.keys(), (QStringList{"segment1", "segment3"}));
        QCOMPARE(qRound(protein["segment1"] * 100), 2750);
        QCOMPARE(qRound((protein["segment1"] + protein["segment3"]) * 100), 5250);

        // The days window chooses the lunches.
        clickButton(f->windows().window<DayColoursWindow>(), QStringLiteral("lunchButton"));
        // From here the bars show the lunches over the period.
        QCOMPARE(barChart()->title(),
                 QStringLiteral("Näring för Lunch under perioden i % av behovet."));

        auto* procent = child<QPushButton>(form(), QStringLiteral("labelModeButton"));
        // After the first click the button reads Värde and the labels give percentages; a second
        // click turns it back.
        click("labelModeButton");
        QCOMPARE(procent->text(), QStringLiteral("Värde"));
        QVERIFY(charts()->labels().at(1).endsWith(QLatin1String("%")));
        click("labelModeButton");
        QCOMPARE(procent->text(), QStringLiteral("%"));
    }

    void missingValuesMode() {
        // 65 is selenium, which only Mjölk lacks, given there as -1.
        selectOnly({19, 65});
        addFoods();
        click("missingValuesButton");
        QCOMPARE(barChart()->title(),
                 QStringLiteral("Antal livsmedel som saknar näringsuppgift Frukost DAG1"));
        QCOMPARE(charts()->labels(), (QStringList{"Protein   0 st", "Selen   1 st"}));
        // Selenium is the second bar from the top, and its one missing food makes a segment of 10.
        QCOMPARE(segmentsOf(charts(), 1)["segment1"], 10.0);
        // In this mode the value axis shows no labels; the bars mode shows them again.
        QVERIFY(!charts()->valueAxis()->labelsVisible());
        auto* missing = child<QToolButton>(form(), QStringLiteral("missingValuesButton"));
        QCOMPARE(missing->palette().color(QPalette::ButtonText), QColor(Qt::red));

        click("barsButton");
        QVERIFY(charts()->valueAxis()->labelsVisible());
        clickButton(form(), mealButton(1));
        // Leaving the mode and choosing lunch gives the button its dark blue back.
        QCOMPARE(missing->palette().color(QPalette::ButtonText), QColor(0, 0, 0x80));
    }

    void zoom() {
        // "Zoom +" shows after "Zoom -".
        QCOMPARE(charts()->maximum(), 200.0);
        click("zoomOutButton");
        click("zoomOutButton");
        QCOMPARE(charts()->maximum(), 400.0);
        auto* zoomIn = child<QPushButton>(form(), QStringLiteral("zoomInButton"));
        QVERIFY(!zoomIn->isHidden());
        click("zoomInButton");
        click("zoomInButton");
        // Zoom + is still shown at 300 and at 200.
        QVERIFY(!zoomIn->isHidden());
        click("zoomInButton");
        QCOMPARE(charts()->maximum(), 100.0);
        // At 100 the zoom-in button hides again.
        QVERIFY(zoomIn->isHidden());
        // A recalculation keeps the zoom.
        form()->Recalculate();
        QCOMPARE(charts()->maximum(), 100.0);
    }

    void barsArePagedByTheChartHeight() {
        selectOnly({15, 16, 17, 19, 20, 21, 22, 23, 24, 25, 26,
                    27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37});
        // The bars per page depend on the chart's height, so the size is set before the page size
        // is read.
        form()->resize(837, 760);
        // As many bars as their labels have room for, and never a page with a single bar.
        const int perPage = charts()->barsPerPage();
        QVERIFY(perPage > 1 && perPage < 22);
        // With 22 bars, a page size of 3, 7 or 21 would leave one bar alone on the last page; for
        // example 22 % 3 = 1.
        QVERIFY(22 % perPage != 1);
        auto* pages = child<QScrollBar>(form(), QStringLiteral("barPages"));
        QVERIFY(pages->isEnabled());
        // One scroll step per bar, so the last page begins perPage bars before the end.
        QCOMPARE(pages->maximum(), 22 - perPage);
        // The first page starts with kJ at the top; scrolling to the end shows the last bars.
        QCOMPARE(charts()->categoryAxis()->max(), charts()->categoryAxis()->categories().last());
        pages->setFocus();
        QTest::keyClick(pages, Qt::Key_End);
        QCOMPARE(pages->value(), pages->maximum());
        QCOMPARE(charts()->categoryAxis()->min(), charts()->categoryAxis()->categories().first());
        // Magnesium, number 37 and chosen last, is the last label and the lowest bar.
        QVERIFY(charts()->labels().last().startsWith(QLatin1String("Magnes ")));
    }

    void energyPies() {
        addFoods();
        click("piesButton");
        QVERIFY(!child<QChartView>(form(), QStringLiteral("barChart"))->isVisibleTo(form()));
        QVERIFY(child<QChartView>(form(), QStringLiteral("actualPieView"))->isVisibleTo(form()));
        QVERIFY(child<QCheckBox>(form(), QStringLiteral("alcoholBox"))->isVisibleTo(form()));
        QStringList labels;
        for (QPieSlice* s : charts()->actualPie()->slices())
            labels << s->label();
        // Of the three energy nutrients only protein is present in these foods, so it takes the
        // whole actual pie.
        QCOMPARE(labels, (QStringList{"Prot 100%", "Fett 0%", "Kolh 0%"}));
        QCOMPARE(charts()->idealPie()->slices().size(), 3);
        click("alcoholBox");
        QCOMPARE(state().AlcoholFactor, 0);
    }

    void mealWithoutShareShowsTheNote() {
        addFoods();
        auto* note = child<QPlainTextEdit>(form(), QStringLiteral("mealShareNote"));
        // Meal 4 has no share in the default settings, so it gets the note instead of bars;
        // breakfast, with its 25 %, gets bars again.
        clickButton(form(), mealButton(4));
        QVERIFY(!note->isHidden());
        QVERIFY(note->toPlainText().startsWith(
            QStringLiteral("För att få staplar måste du ange hur stor")));
        clickButton(form(), mealButton(0));
        QVERIFY(note->isHidden());
    }

    void wholeDayMode() {
        triggerAction(form(), QStringLiteral("settingsAction"));
        SettingsWindow* inst = f->windows().window<SettingsWindow>();
        QVERIFY(!inst->isHidden());
        // The button takes effect at once, with no OK.
        clickButton(inst, QStringLiteral("wholeDayButton"));
        QVERIFY(state().settings.WholeDayMode);
        QCOMPARE(mealButtonAt(0)->text(), QStringLiteral("Hela dagen"));
        // In whole-day mode the first button stretches over the room of the eight hidden ones, to
        // at least 374 pixels.
        QVERIFY(mealButtonAt(0)->width() >= 374);
        for (int m = 1; m < 9; ++m)
            QVERIFY(mealButtonAt(m)->isHidden());
        // The whole day carries the whole need, so the first share is 1.
        QCOMPARE(state().settings.MealShare[0], 1.0f);
        QCOMPARE(barChart()->title(), QStringLiteral("Näring i % av behovet för Hela dag1"));

        clickButton(inst, QStringLiteral("mealsButton"));
        QCOMPARE(mealButtonAt(0)->text(), QStringLiteral("Frukost"));
        QVERIFY(mealButtonAt(0)->width() < 374);
        // Narrower again, but still wide enough for its own text.
        QVERIFY(mealButtonAt(0)->width() >= mealButtonAt(0)->sizeHint().width());
        QVERIFY(!mealButtonAt(8)->isHidden());
        // Back in meals mode the meal shares return, lunch at 0.3.
        QCOMPARE(state().settings.MealShare[1], 0.3f);
    }

    void applySettings() {
        triggerAction(form(), QStringLiteral("settingsAction"));
        SettingsWindow* inst = f->windows().window<SettingsWindow>();
        auto* shares = child<QTableWidget>(inst, QStringLiteral("mealSharesGrid"));
        // Row 0 is breakfast and row 3 the fourth meal, so the shares make 20 + 30 + 30 + 20 =
        // 100.
        typeIntoCell(shares, 0, 0, QStringLiteral("20"));
        typeIntoCell(shares, 3, 0, QStringLiteral("20"));
        typeIntoCell(child<QTableWidget>(inst, QStringLiteral("energySharesGrid")), 3, 0,
                     QStringLiteral("12,5"));
        clickButton(inst, QStringLiteral("applyButton"));
        QCOMPARE(state().settings.MealShare[0], 0.2f);
        // Energy shares row 3 lands in NormEnergyShare[4].
        QCOMPARE(state().norm.NormEnergyShare[4], 12.5f);
        // vexamat.para holds the nine meal shares in percent and then the six energy shares, each
        // line ending in CRLF.
        QCOMPARE(readAll(f->data.filePath("vexamat.para")),
                 QByteArray("20\r\n30\r\n30\r\n20\r\n0\r\n0\r\n0\r\n0\r\n0\r\n"
                            "15\r\n30\r\n55\r\n12,5\r\n7.5\r\n10\r\n"));

        // A file that cannot be written: the settings still apply and the user is told.
        QFile::remove(f->data.filePath("vexamat.para"));
        // A folder with the file's name makes the write fail.
        QVERIFY(QDir(f->data.path()).mkdir("vexamat.para"));
        // The action shows the same settings window again, so shares still points at its grid.
        triggerAction(form(), QStringLiteral("settingsAction"));
        typeIntoCell(shares, 0, 0, QStringLiteral("10"));
        clickButton(inst, QStringLiteral("applyButton"));
        QCOMPARE(state().settings.MealShare[0], 0.1f);
        QCOMPARE(f->dialogs.messages.size(), 1);
        QVERIFY(f->dialogs.messages[0].contains(QStringLiteral("vexamat.para")));
    }

    void chooseNormByDoubleClick_data() {
        QTest::addColumn<QString>("kindBefore");
        QTest::addColumn<QStringList>("messages");
        // The ketogenic case adds a warning about the meal shares after the norm message.
        QTest::newRow("standard") << "standardnorm"
                                  << QStringList{"Vald Norm: Män 15-18 år   2868 kcal/dag"};
        QTest::newRow("after a ketogenic norm")
            << "ketogennorm"
            << QStringList{"Vald Norm: Män 15-18 år   2868 kcal/dag",
                           "Om du räknat på ketogen kost bör du kolla måltidsfördelningen under "
                           "Arkiv/Inställningar, de kan ha ändrats."};
    }
    void chooseNormByDoubleClick() {
        QFETCH(QString, kindBefore);
        QFETCH(QStringList, messages);
        QCOMPARE(state().norm.NormNumber, 12);
        QCOMPARE(state().norm.ActiveNeed[slot(nutrient::Kj)], 9600.0f);
        // The kind in force before the choice decides whether the ketogenic warning comes.
        state().norm.NormKind = kindBefore;

        triggerAction(form(), QStringLiteral("normTableAction"));
        NormTableWindow* norm = f->windows().window<NormTableWindow>();
        QVERIFY(!norm->isHidden());
        auto* grid = child<QTableView>(norm, QStringLiteral("normTable"));
        QVERIFY(grid->isColumnHidden(16) && grid->isColumnHidden(2) && !grid->isColumnHidden(14));
        QAbstractItemModel* norms = grid->model();
        QCOMPARE(norms->headerData(18, Qt::Horizontal).toString(), "Prot g");
        int row = -1;
        // Column 0 holds the norm number, so norm 2's row is found whatever order the rows are in.
        for (int r = 0; r < norms->rowCount(); ++r) {
            if (norms->index(r, 0).data().toInt() == 2)
                row = r;
        }
        QVERIFY(row >= 0);
        // A double-click on the name column chooses the norm, reports it in a message and closes
        // the table.
        doubleClickCell(grid, row, 1);

        QCOMPARE(f->dialogs.messages, messages);
        QCOMPARE(state().norm.NormNumber, 2);
        QCOMPARE(state().norm.NormName, QStringLiteral("Män 15-18 år"));
        QCOMPARE(state().norm.ActiveNeed[slot(nutrient::Kj)], 12000.0f);
        QCOMPARE(state().norm.StandardNeed[slot(nutrient::Kj)], 12000.0f);
        // Choosing a norm replaces the kind that was set before.
        QCOMPARE(state().norm.NormKind, QStringLiteral("standarnorm"));
        QCOMPARE(state().norm.NormLabel, QStringLiteral("Norm: Män 15-18 år   2868 kcal/dag"));
        QVERIFY(norm->isHidden());
        // The ideal shares of the new norm in the settings window.
        QCOMPARE(child<QTableWidget>(f->windows().window<SettingsWindow>(),
                                     QStringLiteral("energySharesGrid"))
                     ->item(0, 0)
                     ->text(),
                 QStringLiteral("15"));
    }

    void chooseNormWithTheKeyboard() {
        triggerAction(form(), QStringLiteral("normTableAction"));
        NormTableWindow* norm = f->windows().window<NormTableWindow>();
        auto* grid = child<QTableView>(norm, QStringLiteral("normTable"));
        grid->setFocus();
        QTest::keyClick(grid, Qt::Key_Down); // from row 12 to row 13
        // Return on the current row chooses it, as a double-click does.
        QTest::keyClick(grid, Qt::Key_Return);
        QCOMPARE(state().norm.NormNumber, 13);
        QCOMPARE(f->dialogs.messages.last(),
                 QStringLiteral("Vald Norm: Kvinnor 19-30 år   2175 kcal/dag"));
        QVERIFY(norm->isHidden());
    }

    void editingTheNormTableNeedsThePassword() {
        triggerAction(form(), QStringLiteral("normTableAction"));
        NormTableWindow* norm = f->windows().window<NormTableWindow>();
        auto* memo = child<QPlainTextEdit>(norm, QStringLiteral("editHint"));
        // Each queued input answers the next prompt. A wrong word gives one message and keeps the
        // table locked.
        f->dialogs.queueInput(QStringLiteral("fel"));
        clickButton(norm, QStringLiteral("unlockButton"));
        QCOMPARE(f->dialogs.messages, QStringList{"Fel lösenord!"});
        QCOMPARE(f->dialogs.prompts, QStringList{"Ange KORPRAM lösenord|LÖSENORD"});
        QVERIFY(memo->isHidden());
        // A cancelled prompt, given as no value, adds no message.
        f->dialogs.queueInput(std::nullopt);
        clickButton(norm, QStringLiteral("unlockButton"));
        QCOMPARE(f->dialogs.messages.size(), 1);
        // The right word shows the edit hint, hides the unlock button and turns editing on.
        f->dialogs.queueInput(QStringLiteral("korpram"));
        clickButton(norm, QStringLiteral("unlockButton"));
        QVERIFY(!memo->isHidden());
        QVERIFY(child<QPushButton>(norm, QStringLiteral("unlockButton"))->isHidden());
        QVERIFY(child<QTableView>(norm, QStringLiteral("normTable"))->editTriggers() !=
                QAbstractItemView::NoEditTriggers);
    }

    void nutrientSelection() {
        triggerAction(form(), QStringLiteral("nutrientChoiceAction"));
        NutrientChoiceWindow* w = f->windows().window<NutrientChoiceWindow>();
        // The numbers 15 to 86 less number 18, which has no box: 72 - 1 = 71.
        QCOMPARE(w->findChildren<QCheckBox*>().size(), 71);
        QCOMPARE(nutrientBox(w, 63)->text(), QStringLiteral("F226, dekosahexaensyra"));
        QCOMPARE(nutrientBox(w, 67)->text(), QStringLiteral("LEU mg"));
        QVERIFY(nutrientBox(w, 18) == nullptr);
        QCOMPARE(state().selection.count(), 9);

        // Saving a group, then fetching it back after another choice.
        for (int no = 15; no <= 86; ++no) {
            QCheckBox* b = nutrientBox(w, no);
            if (b && b->isChecked() != (no == 15 || no == 16))
                clickButton(b);
        }
        const QString group = f->data.filePath("energi.txt");
        // The queued name answers the save dialog as if the user had typed it.
        f->dialogs.queueFileName(group);
        clickButton(w, QStringLiteral("saveButton"));
        // The group is saved under the typed name with its extension changed to .nvval, one number
        // per line.
        QCOMPARE(readAll(f->data.filePath("energi.nvval")), QByteArray("15\r\n16\r\n"));
        clickButton(nutrientBox(w, 38));
        // The name typed again without its extension is the same file: asked, and No keeps it.
        f->dialogs.queueFileName(f->data.filePath("energi"));
        // The scripted No answers the question about overwriting.
        f->dialogs.queueAnswer(Dialogs::Answer::No);
        clickButton(w, QStringLiteral("saveButton"));
        QVERIFY(f->dialogs.questions.last().contains(QStringLiteral("finns redan")));
        QCOMPARE(readAll(f->data.filePath("energi.nvval")), QByteArray("15\r\n16\r\n"));
        clickButton(w, QStringLiteral("okButton"));
        // OK writes the choice to nvval.txt, and the bar chart gets one bar per chosen nutrient.
        QCOMPARE(readAll(f->data.filePath("nvval.txt")), QByteArray("15\r\n16\r\n38\r\n"));
        QCOMPARE(charts()->labels().size(), 3);

        triggerAction(form(), QStringLiteral("nutrientChoiceAction"));
        f->dialogs.queueFileName(f->data.filePath("energi.nvval"));
        clickButton(w, QStringLiteral("fetchButton"));
        // Fetching sets the boxes to the saved group, which lacks 38.
        QVERIFY(!nutrientBox(w, 38)->isChecked());
        w->close(); // closing keeps the fetched group, as OK does
        QCOMPARE(readAll(f->data.filePath("nvval.txt")), QByteArray("15\r\n16\r\n"));
        QCOMPARE(charts()->labels().size(), 2);
        // Every file dialog's title is recorded in order: two saves and one fetch.
        QCOMPARE(f->dialogs.fileDialogs,
                 (QStringList{"Spara valda näringsämnen", "Spara valda näringsämnen",
                              "Hämta näringsämnesgrupp"}));
    }

    void saltWindowFollowsTheMeals() {
        // Asking the registry makes the window without showing it.
        SaltWindow* salt = f->windows().window<SaltWindow>();
        auto* memo = child<QPlainTextEdit>(salt, QStringLiteral("summary"));
        auto* bar = child<QProgressBar>(salt, QStringLiteral("saltBar"));
        const QString advice = QStringLiteral(
            "Kvinnor bör minska intaget av salt till 6 gram per dag, män till 7 gram.");
        const QString missing = QStringLiteral("    1 livsmedel saknar uppgift om saltinnehåll.");
        // Splits the summary into its lines: the advice first, the figure for the day second.
        const auto memoLines = [memo] { return memo->toPlainText().split(QLatin1Char('\n')); };

        QVERIFY(!salt->isVisible());
        click("saltButton");
        QVERIFY(salt->isVisible());
        QCOMPARE(salt->windowTitle(), QStringLiteral("Salt (NaCl) i förhållande till behovet"));
        QCOMPARE(memoLines(),
                 (QStringList{advice, QStringLiteral("Saltmängden denna dag är: 0.0 gram.")}));
        QCOMPARE(bar->value(), 0);
        // The bar shows whole grams of salt, up to 20.
        QCOMPARE(bar->maximum(), 20);
        QStringList clipped;
        // A label narrower than its text would cut it off; none may be.
        for (QLabel* l : salt->findChildren<QLabel*>()) {
            if (l->width() < l->fontMetrics().horizontalAdvance(l->text()))
                clipped << l->text();
        }
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QLatin1Char('|'))));

        // Korv stroganoff hemlagad, 250 g with 810 mg sodium per 100 g: 2025 mg, 5.0625 g salt.
        const QString stroganoff = QStringLiteral("Korv stroganoff hemlagad");
        addFoodFromList(form(), QStringLiteral("stroganoff"), stroganoff);
        QCOMPARE(memoLines(),
                 (QStringList{advice, QStringLiteral("Saltmängden denna dag är: 5.1 gram.")}));
        // Sodium times 2.5 gives salt: 2025 mg is 5.0625 g, shown as 5.1 in the text and as 5 on
        // the bar.
        QCOMPARE(bar->value(), 5);
        // An article whose sodium is not given.
        addFoodFromList(form(), QStringLiteral("laxfilé"),
                        QStringLiteral("Laxfilé fryst /Exempelfisk"));
        // The note on missing sodium follows on the same line.
        QCOMPARE(memoLines().value(1),
                 QStringLiteral("Saltmängden denna dag är: 5.1 gram.") + missing);

        // Another day (stroganoff and Sill inlagd olika smaker, 50 g with 1155 mg per 100 g:
        // 2602.5 mg, 6.5 g salt) and the days view: the average over the two days with food,
        // (2025 + 2602.5) / 2 mg, 5.78 g salt.
        chooseComboItem(child<QComboBox>(form(), QStringLiteral("dayBox")), 1);
        QCOMPARE(memoLines().value(1), QStringLiteral("Saltmängden denna dag är: 0.0 gram."));
        addFoodFromList(form(), QStringLiteral("stroganoff"), stroganoff);
        addFoodFromList(form(), QStringLiteral("sill"), QStringLiteral("Sill inlagd olika smaker"));
        QCOMPARE(memoLines().value(1), QStringLiteral("Saltmängden denna dag är: 6.5 gram."));
        // 6.506 g shows as 6.5 in the text but fills the bar to 7.
        QCOMPARE(bar->value(), 7);
        click("daysViewButton");
        QCOMPARE(memoLines().value(1),
                 QStringLiteral("Dagsmedelvärdet salt är: 5.8 gram.") + missing);
        // 2313.75 mg is 5.78 g, shown as 5.8 in the text and 6 on the bar; day 1's laxfilé keeps
        // the missing note.
        QCOMPARE(bar->value(), 6);

        // Closed, it costs nothing: it shows the old figures until it is opened again, then
        // (2025 + 4627.5) / 2 mg, 8.3 g salt.
        salt->close();
        // This third stroganoff goes to day 2, which is still the chosen day.
        addFoodFromList(form(), QStringLiteral("stroganoff"), stroganoff);
        QCOMPARE(memoLines().value(1),
                 QStringLiteral("Dagsmedelvärdet salt är: 5.8 gram.") + missing);
        click("saltButton");
        QCOMPARE(memoLines().value(1),
                 QStringLiteral("Dagsmedelvärdet salt är: 8.3 gram.") + missing);
        // 3326.25 mg is 8.32 g, 8 on the bar.
        QCOMPARE(bar->value(), 8);
    }
};

// QTEST_MAIN makes the application object and runs every private slot as a test. The moc include
// is needed because the Q_OBJECT class is declared in this file.
QTEST_MAIN(TstAnalysisWindows)
#include "tst_analysiswindows.moc"
