/*
 * Tests the recipe window, the general-recipes browser and the recipe menu actions, all driven
 * through the main window the way a user would drive them. Each test gets a fresh
 * MainWindowFixture from init() and ends in cleanup(). The helpers below read results back from
 * the fixture's registration state and from the SQL tables. Dialog answers, inputs and file names
 * must be queued on f->dialogs before the click that asks for them, and they are taken in the
 * order they were queued. Most tests start from the same two-item breakfast added by
 * addBreakfast().
 */
#include "core/registration/MealRowCodec.h"
#include "support/MainWindowFixture.h"
#include "support/MealActions.h"
#include "support/UserActions.h"
#include "ui/app/MainWindow.h"
#include "ui/recipes/GeneralRecipesWindow.h"
#include "ui/recipes/RecipeWindow.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTableWidget>
#include <QTest>

using namespace vexamat;

class TestRecipeWindows : public QObject {
    Q_OBJECT
private:
    // Recreated for every test in init() and destroyed in cleanup(), so no registration or
    // database change carries over to the next test.
    std::unique_ptr<MainWindowFixture> f;
    MainWindow* form() const { return f->form(); }
    AppState& state() const { return *f->state; }
    RecipeWindow* recept() { return f->windows().window<RecipeWindow>(); }
    // Always reads day 0. The meal index is 0 for breakfast and 1 for lunch. Row numbers start at
    // 1, so row(0, 1) is the first food added to breakfast.
    const MealRow& row(int meal, int r) const { return state().registration.row(0, meal, r); }
    void selectMeal(const char* button) { clickButton(form(), QString::fromLatin1(button)); }
    // Select-all followed by Delete empties the field first, so a second call replaces the earlier
    // title instead of appending to it.
    void typeTitle(const QString& title) {
        auto* edit = child<QLineEdit>(recept(), QStringLiteral("titleEdit"));
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Delete);
        typeText(edit, title);
    }
    // The table name is spliced into the SQL text, while the title is bound as a parameter. A
    // failed query or a missing row yields the "(saknas)" marker, which the delete test compares
    // against.
    QString kodgramOf(const QString& table, const QString& title) {
        QSqlQuery q(state().database.db());
        q.prepare(QStringLiteral("SELECT kodgram FROM %1 WHERE Rubrik = ?").arg(table));
        q.addBindValue(title);
        return q.exec() && q.next() ? q.value(0).toString() : QStringLiteral("(saknas)");
    }
    // Leaves breakfast with stroganoff in row 1 and sill in row 2. Later tests expect 250 g and 50
    // g for these rows.
    void addBreakfast() {
        addFoodFromList(form(), QStringLiteral("stroganoff"),
                        QStringLiteral("Korv stroganoff hemlagad"));
        addFoodFromList(form(), QStringLiteral("sill"), QStringLiteral("Sill inlagd olika smaker"));
    }

private Q_SLOTS:
    void init() {
        f = std::make_unique<MainWindowFixture>();
        QCOMPARE(f->startResult(), WindowSet::Result::Ok);
        form()->resize(837, 760);
        form()->show();
        // The test sets a fixed size and clicks the layout button before any test runs, so widget
        // positions such as grid columns are the same in every test.
        clickButton(form(), QStringLiteral("layoutButton"));
    }
    void cleanup() {
        // Runs while the fixture still exists, because the queued dialog answers are checked
        // before f.reset() destroys them.
        f->dialogs.verifyAllUsed();
        f.reset();
    }

    void saveFindFetchAndUndo() {
        addBreakfast();
        triggerAction(form(), QStringLiteral("recipeAction"));
        QVERIFY(recept()->isVisible());
        typeTitle(QStringLiteral("Korv och sill"));
        typeText(child<QPlainTextEdit>(recept(), QStringLiteral("methodEdit")),
                 QStringLiteral("Värm korven."));
        clickButton(recept(), QStringLiteral("saveOwnButton"));
        QCOMPARE(f->dialogs.messages.last(),
                 QStringLiteral("Korv och sill upplagd i egna receptregistret."));
        QCOMPARE(kodgramOf("recept", "Korv och sill"),
                 QStringLiteral("6_462!250/250@port;3_500!50/50@port;0!0/0@port;"));
        // Saving empties the food list view, so the search below starts from a clean list.
        QCOMPARE(lineCount(child<QListView>(form(), QStringLiteral("foodListView"))), 0);

        // Found at once under its heading, and fetched into lunch as one step.
        selectMeal("lunchButton");
        searchFoods(form(), QStringLiteral("korv och"));
        auto* foods = child<QListView>(form(), QStringLiteral("foodListView"));
        // Own recipes are listed under a heading line, and the recipe title is the line right
        // after it.
        const int heading =
            findLine(foods, QStringLiteral("--- EGNA RECEPT ---"), Qt::MatchEndsWith);
        QVERIFY(heading >= 0);
        QCOMPARE(lineText(foods, heading + 1), QStringLiteral("Korv och sill"));
        // The window is hidden first, so isVisible() further down proves that fetching the recipe
        // is what reopens it.
        recept()->hide();
        doubleClickCell(foods, heading + 1);
        QCOMPARE(row(1, 1).livsmedel, QStringLiteral("Korv stroganoff hemlagad"));
        QCOMPARE(row(1, 1).gram, 250.0f);
        QCOMPARE(row(1, 2).livsmedel, QStringLiteral("Sill inlagd olika smaker"));
        QVERIFY(row(1, 3).isEmpty());
        QVERIFY(recept()->isVisible());
        QCOMPARE(recept()->windowTitle(), QStringLiteral("Korv och sill"));
        // The meal grid now shows lunch, the meal selected above, so its cell (0, 0) holds the
        // first fetched row.
        auto* grid = child<QTableWidget>(form(), QStringLiteral("mealGrid"));
        QCOMPARE(grid->item(0, 0)->text(), QStringLiteral("Korv stroganoff hemlagad"));

        // A single undo removes both fetched rows, which shows the fetch was recorded as one undo
        // step.
        triggerAction(form(), QStringLiteral("undoAction"));
        QVERIFY(row(1, 1).isEmpty());
        QVERIFY(row(1, 2).isEmpty());
        QCOMPARE(row(0, 2).livsmedel,
                 QStringLiteral("Sill inlagd olika smaker")); // breakfast untouched
    }

    void titleRules() {
        addBreakfast();
        triggerAction(form(), QStringLiteral("recipeAction"));
        // A title made only of spaces is rejected, so the text is evidently trimmed before the
        // empty check.
        typeTitle(QStringLiteral("   "));
        clickButton(recept(), QStringLiteral("saveOwnButton"));
        QCOMPARE(f->dialogs.messages.last(), QStringLiteral("Du måste ange en rubrik"));

        // An existing general recipe: No keeps it as it was.
        const QString title = QStringLiteral("Havregrynsgröt med mjölk och äpple");
        const QString before = kodgramOf("recept2", title);
        typeTitle(title);
        // The answers are taken in order: Yes to the question about saving in the general
        // register, then No to the question about replacing. The recipe's kodgram must then equal
        // the value read before the save.
        f->dialogs.queueAnswer(Dialogs::Answer::Yes); // the general register
        f->dialogs.queueAnswer(Dialogs::Answer::No);  // do not replace
        clickButton(recept(), QStringLiteral("saveGeneralButton"));
        QCOMPARE(f->dialogs.questions,
                 (QStringList{"Säkert du vill spara i ALLMÄNNA RECEPTREGISTRET?",
                              "Recept med detta namn finns redan, vill du ersätta det?"}));
        QCOMPARE(kodgramOf("recept2", title), before);

        // Deleting before any fetch works on the general register.
        f->dialogs.queueAnswer(Dialogs::Answer::Yes);
        clickButton(recept(), QStringLiteral("deleteButton"));
        QCOMPARE(f->dialogs.questions.last(),
                 QStringLiteral("Säkert att du vill radera: ") + title);
        QCOMPARE(f->dialogs.messages.last(), QStringLiteral("Receptet borttaget"));
        QCOMPARE(kodgramOf("recept2", title), QStringLiteral("(saknas)"));
        // A successful delete closes the recipe window, and the recipe no longer appears in a food
        // search.
        QVERIFY(!recept()->isVisible());
        searchFoods(form(), QStringLiteral("havregrynsgröt med"));
        QCOMPARE(findLine(child<QListView>(form(), QStringLiteral("foodListView")), title), -1);
    }

    void divideTheMeal() {
        addBreakfast();
        // A portion count of 0 produces an error message and leaves the grams as they were. The
        // first row stays at 250 g.
        f->dialogs.queueInput(QStringLiteral("0"));
        f->dialogs.queueAnswer(Dialogs::Answer::Yes);
        triggerAction(form(), QStringLiteral("divideRecipeAction"));
        QCOMPARE(f->dialogs.messages.last(), QStringLiteral("Fel antal portioner"));
        QCOMPARE(row(0, 1).gram, 250.0f);

        f->dialogs.queueInput(QStringLiteral("5"));
        f->dialogs.queueAnswer(Dialogs::Answer::Yes);
        triggerAction(form(), QStringLiteral("divideRecipeAction"));
        QCOMPARE(f->dialogs.questions.last(),
                 QStringLiteral("Alla vikter i den pågående måltiden kommer nu att divideras med "
                                "5 ?"));
        QCOMPARE(row(0, 1).gram, 50.0f); // 250 g / 5
        QCOMPARE(row(0, 2).gram, 10.0f); // 50 g / 5
        auto* grid = child<QTableWidget>(form(), QStringLiteral("mealGrid"));
        // Column 3 of the grid shows the new weight of 50 g as "50", with no decimals.
        QCOMPARE(grid->item(0, 3)->text(), QStringLiteral("50"));
        // One undo brings back every divided weight, so row 1 is 250 g again.
        triggerAction(form(), QStringLiteral("undoAction"));
        QCOMPARE(row(0, 1).gram, 250.0f);
    }

    void storeAsOwnFood() {
        addBreakfast(); // 250 g of 1094 kJ and 50 g of 1024 kJ per 100 g
        // The queued values are used in order: Yes to the opening question, then the food name,
        // then the finished weight of 200 g.
        f->dialogs.queueAnswer(Dialogs::Answer::Yes);
        f->dialogs.queueInput(QStringLiteral("Korvsill"));
        f->dialogs.queueInput(QStringLiteral("200"));
        triggerAction(form(), QStringLiteral("storeAsOwnFoodAction"));
        QCOMPARE(f->dialogs.prompts.last(),
                 QStringLiteral("Alla artiklar läggs upp per 100 gram|Ange vad det färdiga "
                                "receptet väger"));
        QCOMPARE(f->dialogs.messages.last(),
                 QStringLiteral("\"Korvsill\"  är upplagt bland egna livsmedel."));
        // (2.5 * 1094 + 0.5 * 1024) / 2 = 1623.5 kJ per 100 g of the finished 200 g.
        const std::optional<TableRecord> rec = state().egna.findByCode(QStringLiteral("egna005"));
        QVERIFY(rec);
        QCOMPARE(rec->text("Livsmedel"), QStringLiteral("Korvsill"));
        // The value is multiplied by ten and rounded, so the float is compared to one decimal. For
        // example, 1623.5 becomes 16235.
        QCOMPARE(qRound(*rec->number(14) * 10), 16235);
        // Searchable at once, in the own foods' section.
        addFoodFromList(form(), QStringLiteral("korvsill"), QStringLiteral("Korvsill"));
        // The new own food can be added to breakfast straight away as row 3, under its new code
        // and with the 200 g finished weight.
        QCOMPARE(row(0, 3).kod, QStringLiteral("egna005"));
        QCOMPARE(row(0, 3).gram, 200.0f);
    }

    void browseAndCopy() {
        triggerAction(form(), QStringLiteral("generalRecipesAction"));
        GeneralRecipesWindow* w = f->windows().window<GeneralRecipesWindow>();
        QVERIFY(w->isVisible());
        QCOMPARE(w->windowTitle(), QStringLiteral("Allmänna recept"));
        auto* grid = child<QTableWidget>(w, QStringLiteral("recipeTable"));
        auto* ingredients = child<QPlainTextEdit>(w, QStringLiteral("ingredientsText"));
        QCOMPARE(ingredients->toPlainText(), QStringLiteral("Markera det recept du vill kolla."));
        // The general register holds three recipes. Before any sorting, the oatmeal recipe is
        // listed first.
        QCOMPARE(grid->rowCount(), 3);
        QCOMPARE(grid->item(0, 0)->text(), QStringLiteral("Havregrynsgröt med mjölk och äpple"));

        // Sorted on Grupp2: Fisk, Gröt, Smörgås.
        QTest::mouseClick(grid->horizontalHeader()->viewport(), Qt::LeftButton, {},
                          QPoint(grid->columnViewportPosition(2) + 10, 5));
        QCOMPARE(grid->item(0, 0)->text(),
                 QStringLiteral("Ugnsbakad lax med potatis och broccoli"));
        QCOMPARE(grid->item(2, 0)->text(), QStringLiteral("Ostsmörgås med gurka"));

        clickCell(grid, 2, 0);
        // The ingredient list puts the amount first, padded in a fixed-width column.
        QVERIFY(ingredients->toPlainText().startsWith(QStringLiteral("     30g    ")));
        QCOMPARE(child<QPlainTextEdit>(w, QStringLiteral("methodText"))->toPlainText(),
                 QStringLiteral("Bred matfettet på brödet, lägg på två skivor ost och "
                                "gurkskivor."));
        // Copying fills breakfast rows 1, 3 and 4 with the recipe's ingredient codes. It also
        // opens the recipe window, titled with the copied recipe's name.
        clickButton(w, QStringLiteral("copyToMealButton"));
        QCOMPARE(row(0, 1).kod, QStringLiteral("0_210"));
        QCOMPARE(row(0, 3).kod, QStringLiteral("0_096"));
        QCOMPARE(row(0, 3).gram, 20.0f);
        QCOMPARE(row(0, 4).kod, QStringLiteral("0_339"));
        QCOMPARE(recept()->windowTitle(), QStringLiteral("Ostsmörgås med gurka"));
    }

    void readAReceptFile() {
        MealRow good;
        good.kod = QStringLiteral("3_500");
        good.livsmedel = QStringLiteral("Sill inlagd olika smaker");
        good.gram = 80;
        // The file is built as a block of 536 zero bytes followed by two encoded records. The
        // second record is damaged on purpose.
        QByteArray data(536, '\0');
        data += MealRowCodec::encode(good);
        QByteArray bad = MealRowCodec::encode(good);
        // The reader reports the damaged record as "Post 2" and names the 22-character limit of
        // the field. The good first record is still placed in breakfast row 1, and row 2 stays
        // empty.
        bad[0] = char(40); // a code longer than its field
        data += bad;
        f->data.write(QStringLiteral("sill.recept"), data);
        f->dialogs.queueFileName(f->data.filePath(QStringLiteral("sill.recept")));
        triggerAction(form(), QStringLiteral("readRecipeFileAction"));
        QCOMPARE(f->dialogs.fileDialogs.last(), QStringLiteral("Hämta recept"));
        QCOMPARE(f->dialogs.messages.last(),
                 QStringLiteral("Post 2: fältet kod anger 40 tecken, högst 22 ryms"));
        QCOMPARE(row(0, 1).livsmedel, QStringLiteral("Sill inlagd olika smaker"));
        QCOMPARE(row(0, 1).gram, 80.0f);
        QVERIFY(row(0, 2).isEmpty());
    }
};

QTEST_MAIN(TestRecipeWindows)
#include "tst_recipewindows.moc"
