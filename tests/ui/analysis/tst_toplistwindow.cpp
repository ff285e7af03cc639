/*
 * Checks the top-list window, opened from the main window's menu, against three own foods that
 * init writes into the database. Choosing a table with a radio button and a nutrient from the list
 * fills the ranking. The ranking runs highest value first, leaves out foods without a value, and
 * follows a later change of table. The print button asks how many lines to write. It writes them
 * to a text file in the data folder and reports where that file is. A cancelled prompt or an
 * answer that is not a number writes nothing.
 */
#include "core/catalogue/FoodTable.h"
#include "core/catalogue/Nutrients.h"
#include "core/catalogue/TableSchema.h"
#include "support/MainWindowFixture.h"
#include "support/TableFixture.h"
#include "support/UserActions.h"
#include "ui/analysis/TopListWindow.h"
#include "ui/app/MainWindow.h"

#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>

using namespace vexamat;

class TstTopListWindow : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<MainWindowFixture> f;

    // Gives null unless the window exists and is visible, so one check on the result covers both.
    TopListWindow* openFromMenu() {
        triggerAction(f->form(), QStringLiteral("topListAction"));
        TopListWindow* w = f->windows().window<TopListWindow>();
        return w && w->isVisible() ? w : nullptr;
    }
    // Clicks the item of a list as the user does.
    static void clickItem(QListWidget* list, int row) {
        // Scrolling first keeps the item's rectangle inside the viewport; for an item out of view
        // the click would land outside it.
        list->scrollToItem(list->item(row));
        const QRect r = list->visualItemRect(list->item(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
    }

private Q_SLOTS:
    void init() {
        f = std::make_unique<MainWindowFixture>();
        QVERIFY(f->form());
        // Two own foods far richer in protein than any other, and one without a value.
        const QString protein = f->state->egna.fieldNames().at(nutrient::Protein - 1);
        using F = TableFixture;
        // Values of 900 and 800 put these two above every table food; the third food has a null
        // protein value.
        QVERIFY(F::insert(f->state->database, TableSchema::Egna,
                          F::food("egna901", "Proteinpulver", {}, "g", 30, {{protein, 900.0}})));
        QVERIFY(F::insert(f->state->database, TableSchema::Egna,
                          F::food("egna902", "Torkad tång", {}, "g", 10, {{protein, 800.0}})));
        QVERIFY(F::insert(f->state->database, TableSchema::Egna,
                          F::food("egna903", "Okänd mat", {}, "g", 10, {{protein, QVariant()}})));
    }
    void cleanup() { f.reset(); }

    void menuOpensTheWindowAndAChoiceFillsTheList() {
        TopListWindow* w = openFromMenu();
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QStringLiteral("Topplistan"));
        QListWidget* nutrients = child<QListWidget>(w, QStringLiteral("nutrientList"));
        // Seventy nutrients are listed, and the nutrient at row 2 carries protein's label.
        QCOMPARE(nutrients->count(), 70);
        QCOMPARE(nutrients->item(2)->text(), f->state->names.label(nutrient::Protein));

        clickButton(child<QRadioButton>(w, QStringLiteral("ownFoodsButton")));
        // No nutrient chosen yet: the table choice alone lists nothing.
        QCOMPARE(child<QListWidget>(w, QStringLiteral("topList"))->count(), 0);
        // Only once a nutrient is chosen does the list fill.
        clickItem(nutrients, 2);

        QListWidget* shown = child<QListWidget>(w, QStringLiteral("topList"));
        const QString unit = f->state->names.NutrientUnit[nutrient::Protein];
        QVERIFY(shown->count() >= 2);
        // The value is right-aligned in ten characters with two decimals, then the unit, then the
        // food's name.
        QCOMPARE(shown->item(0)->text(), QStringLiteral("    900.00 %1 Proteinpulver").arg(unit));
        QCOMPARE(shown->item(1)->text(), QStringLiteral("    800.00 %1 Torkad tång").arg(unit));
        // A food with no value is left out rather than listed as zero.
        QVERIFY(shown->findItems(QStringLiteral("Okänd mat"), Qt::MatchContains).isEmpty());
        // The title and the heading both name the chosen table and its basis.
        QCOMPARE(w->windowTitle(), QStringLiteral("Egna livsmedel per 100 gram"));
        QCOMPARE(child<QLabel>(w, QStringLiteral("listHeading"))->text(),
                 QStringLiteral("Egna livsmedel per 100 gram"));

        // Changing the table lists the same nutrient again.
        clickButton(child<QRadioButton>(w, QStringLiteral("agencyPer100gButton")));
        QCOMPARE(w->windowTitle(), QStringLiteral("Livsmedelsverket per 100 gram"));
        // The agency table holds none of the own foods, so the ranking was rebuilt for the new
        // table.
        QVERIFY(shown->findItems(QStringLiteral("Proteinpulver"), Qt::MatchContains).isEmpty());
    }

    void printoutWritesTheRichestLines() {
        TopListWindow* w = openFromMenu();
        QVERIFY(w);
        clickButton(child<QRadioButton>(w, QStringLiteral("ownFoodsButton")));
        clickItem(child<QListWidget>(w, QStringLiteral("nutrientList")), 2);
        // Answers the coming prompt with one line.
        f->dialogs.queueInput(QStringLiteral("1"));
        clickButton(w, QStringLiteral("printButton"));
        QCOMPARE(f->dialogs.prompts,
                 QStringList{QStringLiteral("Hur många rader vill du skriva ut?|9999=alla")});
        QCOMPARE(f->dialogs.messages.last(),
                 QStringLiteral("Utskriften finns i filen Näringstoppen.txt i mappen ") +
                     QDir::toNativeSeparators(f->data.path()));
        QFile file(f->data.filePath(QStringLiteral("Näringstoppen.txt")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = file.readAll().split('\n');
        // Splitting on line feeds leaves an empty last piece after the final CR LF, hence five
        // pieces for four lines.
        QCOMPARE(lines.size(), 5); // four lines, each ending in CR LF
        QCOMPARE(lines.at(0), QByteArray("N\xe4ringsinneh\xe5ll Egna livsmedel per 100 gram\r"));
        QVERIFY(lines.at(3).startsWith("    900.00 "));

        // Cancel and a text that is no number do nothing.
        file.close();
        // The file is removed first, so a write by either of the next two clicks would make it
        // exist again.
        QFile::remove(file.fileName());
        // No input stands for the user cancelling the prompt.
        f->dialogs.queueInput(std::nullopt);
        clickButton(w, QStringLiteral("printButton"));
        f->dialogs.queueInput(QStringLiteral("alla"));
        clickButton(w, QStringLiteral("printButton"));
        QVERIFY(!QFile::exists(file.fileName()));
    }
};

QTEST_MAIN(TstTopListWindow)
#include "tst_toplistwindow.moc"
