/*
 * Drives the main window through its meal grid, food list, search box and pop-up lists, and checks
 * both what the widgets show and what lands in the shared AppState. Each test gets a fresh
 * MainWindowFixture from init(), which starts the window, shows it and waits until it is active so
 * that simulated keys and clicks reach it; cleanup() destroys it again. The private helpers find
 * widgets by object name and wrap the common steps: search() waits for the quick-search timer to
 * run out, addFood() searches and double-clicks a line, and row() reads a registration row of the
 * current day. Dialogs are scripted through the fixture, so answers and inputs must be queued
 * before the action that asks for them.
 */
#include "core/AppState.h"
#include "support/MainWindowFixture.h"
#include "support/UserActions.h"
#include "ui/app/MainWindow.h"
#include "ui/catalogue/FoodPickerPanel.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace vexamat;

namespace {

// The meal buttons, breakfast first.
QString mealButton(int meal) {
    // Indexed 0..8 in button order; callers must stay in that range.
    static const char* const names[9] = {"breakfastButton", "lunchButton",  "dinnerButton",
                                         "snack1Button",    "snack2Button", "snack3Button",
                                         "snack4Button",    "snack5Button", "snack6Button"};
    return QString::fromLatin1(names[meal]);
}

// What the main window keeps without showing it: which list the food list shows, the last
// search and the food a popup menu was opened on. The one place these tests read the
// window's internals.
QString listShows(MainWindow* form) {
    return form->foodPicker().listShows();
}
QString lastSearch(MainWindow* form) {
    return form->foodPicker().lastSearch();
}
QString popupCode(MainWindow* form) {
    return form->foodPicker().popupCode();
}

} // namespace

// Receives the addresses the program opens instead of the desktop's browser.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    // Every URL handed to open(), in call order; tests compare the whole list.
    QList<QUrl> urls;
public Q_SLOTS:
    // Declared as a slot because QDesktopServices::setUrlHandler reaches the handler by its method
    // name.
    void open(const QUrl& url) { urls << url; }
};

// QTest runs each private slot as one test case in declaration order, calling init() before and
// cleanup() after each one; antalAndGramCommit_data() supplies the rows that antalAndGramCommit()
// runs once each.
class TestMealGrid : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void quickSearchAndDoubleClick();
    void oneSearchPerBurstOfTyping();
    void antalAndGramCommit_data();
    void antalAndGramCommit();
    void arrowInReadOnlyColumn();
    void passingOverCellsChangesNothing();
    void letterInTheGridStartsASearch();
    void clockTimeCarriesDown();
    void unitListOnRightClick();
    void increaseAndDecrease();
    void dropInsertsAtTheRow();
    void mealsAndDays();
    void mealTypePickList();
    void headingLineAddsNothing();
    void quickSearchOffAddsATypedCode();
    void searchByName();
    void favouritesWrittenOnExit();
    void brokenPickListFiles();
    void articleLinkOfADabasFood();
    void viewModeColours();
    void moveDefaultUnit();

private:
    MainWindow* form() { return m_fx->form(); }
    QTableWidget* grid() { return child<QTableWidget>(form(), QStringLiteral("mealGrid")); }
    QListView* list() { return child<QListView>(form(), QStringLiteral("foodListView")); }
    QLineEdit* searchBox() { return child<QLineEdit>(form(), QStringLiteral("searchEdit")); }
    QTimer* searchTimer() { return child<QTimer>(form(), QStringLiteral("quickSearchTimer")); }
    QListWidget* units() { return child<QListWidget>(form(), QStringLiteral("unitList")); }
    // Registration rows are counted from 1 while grid rows start at 0, so row(1) is the grid's row
    // 0. A negative meal means the current meal; the reference points into the fixture's state and
    // is stale after cleanup().
    const MealRow& row(int r, int meal = -1) {
        return m_fx->state->registration.row(m_fx->state->CurrentDay,
                                             meal < 0 ? m_fx->state->CurrentMeal : meal, r);
    }
    // Clears first so the text replaces any earlier search. QTRY_VERIFY polls until the
    // quick-search timer has fired and stopped, so on return the list holds the result for the
    // whole text.
    void search(const QString& text) {
        searchBox()->clear();
        typeText(searchBox(), text);
        QTRY_VERIFY(!searchTimer()->isActive());
    }
    // Searches and double-clicks the first line that is the named food.
    void addFood(const QString& text, const QString& name) {
        search(text);
        // findLine gives a negative line when the name is missing; QVERIFY2 then fails with the
        // name as its message.
        const int line = findLine(list(), name);
        QVERIFY2(line >= 0, qPrintable(name));
        doubleClickCell(list(), line);
    }
    // The click selects the cell and the first typed key opens its editor with that key in it.
    // Returns null when the key opened no QLineEdit, as when a letter goes to the search box
    // instead.
    QLineEdit* openEditor(int tableRow, int column, const QString& firstKey) {
        clickCell(grid(), tableRow, column);
        typeText(grid(), firstKey);
        return grid()->viewport()->findChild<QLineEdit*>();
    }
    QPoint cellCenter(int tableRow, int column) {
        // Viewport coordinates, as the mouse and drop events sent to the viewport expect.
        return grid()->visualRect(grid()->model()->index(tableRow, column)).center();
    }
    // Right-clicks the food list's line and so opens its popup menu.
    void openFoodMenu(int line) {
        const QModelIndex index = list()->model()->index(line, 0);
        // Scrolls first so the line's rect lies inside the viewport and the right-click lands on
        // it.
        list()->scrollTo(index);
        rightClickForMenu(list()->viewport(), list()->visualRect(index).center());
        QVERIFY(child<QMenu>(form(), QStringLiteral("foodMenu"))->isVisible());
    }

    // Created in init() and reset in cleanup(), so no window or state survives into the next test.
    std::unique_ptr<MainWindowFixture> m_fx;
};

void TestMealGrid::init() {
    m_fx = std::make_unique<MainWindowFixture>();
    QVERIFY(m_fx->data.isValid());
    // A failed check returns from init() at once, and QTest then skips the test function.
    QCOMPARE(m_fx->startResult(), WindowSet::Result::Ok);
    form()->show();
    form()->activateWindow();
    // Without an active window the simulated key presses would not reach the focus widget.
    QVERIFY(QTest::qWaitForWindowActive(form()));
}

void TestMealGrid::cleanup() {
    m_fx.reset();
}

void TestMealGrid::quickSearchAndDoubleClick() {
    search(QStringLiteral("mjölk"));
    QCOMPARE(lineText(list(), 0), QStringLiteral("Mjölk fett 3% berikad"));
    // After a text search the list reports "namn" as what it shows.
    QCOMPARE(listShows(form()), QStringLiteral("namn"));
    // The search above only checked the list; addFood searches again and double-clicks the line.
    addFood(QStringLiteral("mjölk"), QStringLiteral("Mjölk fett 3% berikad"));
    QCOMPARE(row(1).kod, QStringLiteral("0_123"));
    QCOMPARE(grid()->item(0, 0)->text(), QStringLiteral("Mjölk fett 3% berikad"));
    // Antal for one default unit, written with a decimal comma; the unit is a glass of 206 g.
    QCOMPARE(grid()->item(0, 1)->text(), QStringLiteral("1,0"));
    QCOMPARE(grid()->item(0, 2)->text(), QStringLiteral("glas"));
    QCOMPARE(grid()->item(0, 3)->text(), QStringLiteral("206"));
    QCOMPARE(grid()->currentRow(), 0);
    // The cursor lands on the gram column, ready for an amount.
    QCOMPARE(grid()->currentColumn(), 3);
    QVERIFY(child<QPlainTextEdit>(form(), QStringLiteral("rightClickHint"))->isVisible());
    QVERIFY(child<QTimer>(form(), QStringLiteral("rightClickTimer"))->isActive());
    QVERIFY(form()->hasUnsavedChanges());
    // The added food becomes the only entry of the recent-foods list.
    QCOMPARE(m_fx->state->RecentFoods.names(),
             QStringList{QStringLiteral("Mjölk fett 3% berikad")});
    QVERIFY(m_fx->dialogs.messages.isEmpty());
}

void TestMealGrid::oneSearchPerBurstOfTyping() {
    searchBox()->clear();
    // Counts timer firings, which is the number of searches run.
    QSignalSpy searches(searchTimer(), &QTimer::timeout);
    typeText(searchBox(), QStringLiteral("gr"));
    // The first keys only start the timer; no search has run yet.
    QVERIFY(searchTimer()->isActive());
    const int before = lineCount(list());
    typeText(searchBox(), QStringLiteral("ö"));
    // A key typed while the timer runs restarts it instead of searching.
    QCOMPARE(lineCount(list()), before); // not searched yet
    QTRY_VERIFY(!searchTimer()->isActive());
    QCOMPARE(searches.count(), 1);
    // The search ran once, on the text present when it fired.
    QVERIFY(lineText(list(), lineCount(list()) - 1) != QStringLiteral("Ingen träff på  GR"));
    // Every line is either indented by four spaces or contains GRÖ, so all foods found match the
    // full text typed.
    for (int i = 0; i < lineCount(list()); ++i) {
        const QString line = lineText(list(), i);
        QVERIFY2(line.startsWith(QLatin1String("    ")) ||
                     line.toUpper().contains(QStringLiteral("GRÖ")),
                 qPrintable(line));
    }
}

// Column 1 is Antal and column 3 the grams; gram is the stored value expected after the commit and
// gramCell the text then shown in column 3.
void TestMealGrid::antalAndGramCommit_data() {
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<float>("gram");
    QTest::addColumn<QString>("gramCell");
    // 1,5 glasses of 206 g each.
    QTest::newRow("antal 1,5") << 1 << "1,5" << 309.0f << "309";
    // Grams typed straight into column 3 are stored as typed: 45 stays 45.
    QTest::newRow("gram 45") << 3 << "45" << 45.0f << "45";
}

void TestMealGrid::antalAndGramCommit() {
    QFETCH(int, column);
    QFETCH(QString, typed);
    QFETCH(float, gram);
    QFETCH(QString, gramCell);
    addFood(QStringLiteral("mjölk"), QStringLiteral("Mjölk fett 3% berikad"));
    // Marks the undo history clean so hasUnsavedChanges() below can only come from this edit.
    m_fx->state->history.setClean();
    // The first character opens the editor and the rest is typed into it.
    QLineEdit* editor = openEditor(0, column, typed.left(1));
    QVERIFY(editor);
    typeText(editor, typed.mid(1));
    // Return commits the value and moves the cursor on to column 4.
    QTest::keyClick(editor, Qt::Key_Return);
    QCOMPARE(row(1).gram, gram);
    QCOMPARE(grid()->item(0, 3)->text(), gramCell);
    QCOMPARE(grid()->currentColumn(), 4);
    QVERIFY(form()->hasUnsavedChanges());
}

void TestMealGrid::arrowInReadOnlyColumn() {
    addFood(QStringLiteral("mjölk"), QStringLiteral("Mjölk fett 3% berikad"));
    // Column 0 holds the food name and cannot be edited.
    clickCell(grid(), 0, 0);
    // Moving never complains; only typing into the column does.
    QTest::keyClick(grid(), Qt::Key_Down);
    QVERIFY2(m_fx->dialogs.messages.isEmpty(), qPrintable(m_fx->dialogs.messages.join('|')));
    QCOMPARE(grid()->currentRow(), 1);
    QTest::keyClick(grid(), Qt::Key_Up);
    QCOMPARE(grid()->currentRow(), 0);
    // A digit on column 0 still opens an editor; committing it brings the message and leaves the
    // name unchanged.
    QLineEdit* editor = openEditor(0, 0, QStringLiteral("5"));
    QVERIFY(editor);
    QTest::keyClick(editor, Qt::Key_Return);
    QCOMPARE(m_fx->dialogs.messages,
             QStringList{QStringLiteral("Du kan inte ändra i denna kolumn")});
    QCOMPARE(row(1).livsmedel, QStringLiteral("Mjölk fett 3% berikad"));
}

void TestMealGrid::passingOverCellsChangesNothing() {
    addFood(QStringLiteral("mjölk"), QStringLiteral("Mjölk fett 3% berikad"));
    addFood(QStringLiteral("mjölk"), QStringLiteral("Mjölk fett 3% berikad"));
    m_fx->state->registration.row(0, 0, 1).gram = 150.0f; // Antal shows 0,7, which is 144,2 g
    // Row 2 gets a time so a pass over the time column is checked against a real value too.
    m_fx->state->registration.row(0, 0, 2).klockan = QStringLiteral("08:00");
    // Refreshes the grid from the changed rows before the clean mark.
    form()->Recalculate();
    m_fx->state->history.setClean();
    // Columns 1, 3 and 4 are Antal, grams and time. Moving down and up in each must not write the
    // shown, rounded text back, which would turn the 150 g into 144,2 g.
    for (int column : {1, 3, 4}) {
        clickCell(grid(), 0, column);
        QTest::keyClick(grid(), Qt::Key_Down);
        QTest::keyClick(grid(), Qt::Key_Up);
    }
    // Return on a cell without typing commits nothing either.
    clickCell(grid(), 0, 4);
    QTest::keyClick(grid(), Qt::Key_Return);
    QCOMPARE(row(1).gram, 150.0f);
    QCOMPARE(row(2).klockan, QStringLiteral("08:00"));
    QVERIFY(!form()->hasUnsavedChanges());
    QVERIFY(m_fx->dialogs.messages.isEmpty());
}

void TestMealGrid::letterInTheGridStartsASearch() {
    clickCell(grid(), 0, 3);
    // A letter goes to the search box and starts a quick search instead of editing the cell.
    typeText(grid(), QStringLiteral("b"));
    QCOMPARE(searchBox()->text(), QStringLiteral("b"));
    QVERIFY(searchTimer()->isActive());
    QVERIFY(row(1).isEmpty());
    // A digit edits the cell instead.
    QLineEdit* editor = openEditor(0, 3, QStringLiteral("5"));
    QVERIFY(editor);
    QCOMPARE(editor->text(), QStringLiteral("5"));
}

void TestMealGrid::clockTimeCarriesDown() {
    // Six rows of milk fill grid rows 0..5.
    for (int i = 0; i < 6; ++i)
        addFood(QStringLiteral("mjölk"), QStringLiteral("Mjölk fett 3% berikad"));
    // Edits grid row 2; the leading "0" opens the editor, and with "8:30" the text becomes
    // "08:30".
    QLineEdit* editor = openEditor(2, 4, QStringLiteral("0"));
    QVERIFY(editor);
    typeText(editor, QStringLiteral("8:30"));
    QTest::keyClick(editor, Qt::Key_Return);
    // The row above the edited one gets no time: the time spreads downward only.
    QCOMPARE(grid()->item(1, 4)->text(), QString());
    for (int tr = 2; tr < 6; ++tr)
        QCOMPARE(grid()->item(tr, 4)->text(), QStringLiteral("08:30"));
    // The registration's seventh row, still without a food, already holds the time slot the test
    // expects for 08:30.
    QCOMPARE(row(7).tidslot, 34);
    // The next food takes the time of the row above it.
    addFood(QStringLiteral("mjölk"), QStringLiteral("Mjölk fett 3% berikad"));
    QCOMPARE(grid()->item(6, 4)->text(), QStringLiteral("08:30"));
}

void TestMealGrid::unitListOnRightClick() {
    addFood(QStringLiteral("mjölk"), QStringLiteral("Mjölk fett 3% berikad"));
    // A right-click on the row's name cell opens the unit list.
    QTest::mouseClick(grid()->viewport(), Qt::RightButton, {}, cellCenter(0, 0));
    QListWidget* units = this->units();
    QVERIFY(units->isVisible());
    QStringList lines;
    for (int i = 0; i < units->count(); ++i)
        lines << units->item(i)->text();
    // The food's own unit besides the default glass after its name; a decilitre brings a
    // tablespoon of 103 / 6,6 g and a teaspoon of 103 / 20 g with it.
    QCOMPARE(lines, (QStringList{"Mjölk fett 3% berikad", "103 g/dl", "16  g/msk", "5   g/tsk"}));
    clickCell(units, 1);
    QVERIFY(!units->isVisible());
    QCOMPARE(row(1).enhet, QStringLiteral("dl"));
    QCOMPARE(row(1).gram, 103.0f);
    QCOMPARE(grid()->item(0, 2)->text(), QStringLiteral("dl"));
    // The cursor goes to Antal so a count can be typed next.
    QCOMPARE(grid()->currentColumn(), 1);
}

void TestMealGrid::increaseAndDecrease() {
    addFood(QStringLiteral("mjölk"), QStringLiteral("Mjölk fett 3% berikad"));
    // Clean again so the first click alone must set the unsaved flag.
    m_fx->state->history.setClean();
    // A step is a tenth of the unit, here a glass of 206 g: 206 + 20,6 = 226,6.
    clickButton(form(), QStringLiteral("increaseButton"));
    QCOMPARE(grid()->item(0, 3)->text(), QStringLiteral("227"));
    QVERIFY(form()->hasUnsavedChanges());
    m_fx->state->history.setClean();
    // A decrease counts as a change of its own, just like an increase.
    clickButton(form(), QStringLiteral("decreaseButton"));
    QVERIFY(form()->hasUnsavedChanges());
    clickButton(form(), QStringLiteral("decreaseButton"));
    QCOMPARE(grid()->item(0, 3)->text(), QStringLiteral("185")); // 226,6 - 2 * 20,6
    // Down to less than a step: asked, and No keeps the row.
    m_fx->state->registration.row(0, 0, 1).gram = 10;
    // Queued answers are used in order, one per question asked.
    m_fx->dialogs.queueAnswer(Dialogs::Answer::No);
    clickButton(form(), QStringLiteral("decreaseButton"));
    QCOMPARE(m_fx->dialogs.questions, QStringList{QStringLiteral("Vill du ta bort denna rad?")});
    QCOMPARE(row(1).gram, 10.0f);
    // Yes removes the row; focus then moves to the search box for the next food.
    m_fx->dialogs.queueAnswer(Dialogs::Answer::Yes);
    clickButton(form(), QStringLiteral("decreaseButton"));
    QVERIFY(row(1).isEmpty());
    QCOMPARE(grid()->item(0, 0)->text(), QString());
    QCOMPARE(QApplication::focusWidget(), searchBox());
    // "Ta bort rad" removes the current row at once, the rows below move up.
    addFood(QStringLiteral("mjölk"), QStringLiteral("Mjölk fett 3% berikad"));
    addFood(QStringLiteral("fil"), QStringLiteral("Filmjölk fett 3% berikad"));
    clickCell(grid(), 0, 0);
    // The current row is grid row 0, the milk, and it goes without a question.
    clickButton(form(), QStringLiteral("deleteRowButton"));
    QCOMPARE(grid()->item(0, 0)->text(), QStringLiteral("Filmjölk fett 3% berikad"));
    QCOMPARE(grid()->item(1, 0)->text(), QString());
    // Only the two questions from the decreases were asked; the delete button added none.
    QCOMPARE(m_fx->dialogs.questions.size(), 2);
}

void TestMealGrid::dropInsertsAtTheRow() {
    for (const char* name : {"Mjölk fett 3% berikad", "Filmjölk fett 3% berikad",
                             "Yoghurt naturell fett 3%", "Fruktyoghurt fett 2%"})
        addFood(QString::fromUtf8(name).left(4), QString::fromUtf8(name));
    search(QStringLiteral("vispgr"));
    clickCell(list(), findLine(list(), QStringLiteral("Vispgrädde fett 40%")));
    // The same mime data a drag from the list would carry; the model hands it to the test, which
    // deletes it after the drop.
    QMimeData* mime = list()->model()->mimeData({list()->currentIndex()});
    const QPoint at = cellCenter(1, 0);
    // The enter event comes first, as in a real drag, and the viewport must accept it.
    QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, mime, Qt::LeftButton, {});
    QApplication::sendEvent(grid()->viewport(), &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(at), Qt::CopyAction | Qt::MoveAction, mime, Qt::LeftButton, {});
    QApplication::sendEvent(grid()->viewport(), &drop);
    // Copy, not move, which is why the food stays in the list.
    QCOMPARE(drop.dropAction(), Qt::CopyAction);
    delete mime;
    QStringList names;
    for (int tr = 0; tr < 6; ++tr)
        names << grid()->item(tr, 0)->text();
    // The dropped food goes in at grid row 1 and the rows below move down by one.
    QCOMPARE(names, (QStringList{"Mjölk fett 3% berikad", "Vispgrädde fett 40%",
                                 "Filmjölk fett 3% berikad", "Yoghurt naturell fett 3%",
                                 "Fruktyoghurt fett 2%", ""}));
    QCOMPARE(lineCount(list()) > 0, true); // the food stays in the list
}

void TestMealGrid::mealsAndDays() {
    addFood(QStringLiteral("mjölk"), QStringLiteral("Mjölk fett 3% berikad"));
    // Index 2 is the third meal; its grid starts empty.
    clickButton(form(), mealButton(2));
    QCOMPARE(m_fx->state->CurrentMeal, 2);
    QCOMPARE(grid()->item(0, 0)->text(), QString());
    addFood(QStringLiteral("fil"), QStringLiteral("Filmjölk fett 3% berikad"));
    // row() with meal 2 reads the new meal's rows directly.
    QCOMPARE(row(1, 2).kod, QStringLiteral("0_114"));
    auto* days = child<QComboBox>(form(), QStringLiteral("dayBox"));
    // Changing the day keeps the chosen meal; day 3 has no rows yet.
    chooseComboItem(days, 3);
    QCOMPARE(m_fx->state->CurrentDay, 3);
    QCOMPARE(m_fx->state->CurrentMeal, 2);
    QCOMPARE(grid()->item(0, 0)->text(), QString());
    chooseComboItem(days, 0);
    clickButton(form(), mealButton(0));
    QCOMPARE(grid()->item(0, 0)->text(), QStringLiteral("Mjölk fett 3% berikad"));
}

void TestMealGrid::mealTypePickList() {
    addFood(QStringLiteral("mjölk"), QStringLiteral("Mjölk fett 3% berikad"));
    addFood(QStringLiteral("fil"), QStringLiteral("Filmjölk fett 3% berikad"));
    // Lunch shown: the breakfast button only switches the meal.
    clickButton(form(), mealButton(1));
    search(QStringLiteral("ägg"));
    clickButton(form(), mealButton(0));
    QCOMPARE(m_fx->state->CurrentMeal, 0);
    // After the switch the list still holds the egg search rather than the breakfast foods.
    QVERIFY(lineText(list(), 0) != QStringLiteral("Filmjölk fett 3% berikad"));
    // Breakfast shown: the button lists the foods used at breakfast.
    clickButton(form(), mealButton(0));
    QCOMPARE(lineCount(list()), 2);
    QCOMPARE(lineText(list(), 0), QStringLiteral("Filmjölk fett 3% berikad"));
    QCOMPARE(list()->currentIndex().row(), 0);
    // Return on the selected line adds that food as the third breakfast row.
    QTest::keyClick(list(), Qt::Key_Return);
    QCOMPARE(row(3).kod, QStringLiteral("0_114"));
}

void TestMealGrid::headingLineAddsNothing() {
    // A search with no hits leaves only heading lines, the last one naming the search in upper
    // case.
    search(QStringLiteral("qqq"));
    QCOMPARE(lineText(list(), lineCount(list()) - 1), QStringLiteral("Ingen träff på  QQQ"));
    // Every line is tried with the add button; none is a food, so none may add a row, a recent
    // food, a change or a message.
    for (int i = 0; i < lineCount(list()); ++i) {
        clickCell(list(), i);
        clickButton(form(), QStringLiteral("addFoodButton"));
    }
    QVERIFY(row(1).isEmpty());
    QVERIFY(m_fx->state->RecentFoods.isEmpty());
    QVERIFY(!form()->hasUnsavedChanges());
    QVERIFY(m_fx->dialogs.messages.isEmpty());
}

void TestMealGrid::quickSearchOffAddsATypedCode() {
    // With quick search off, typing starts no timer and Return submits the text.
    pressHiddenButton(form(), QStringLiteral("quickSearchBox"));
    QVERIFY(!child<QCheckBox>(form(), QStringLiteral("quickSearchBox"))->isChecked());
    const auto enter = [this](const QString& text) {
        searchBox()->clear();
        typeText(searchBox(), text);
        QTest::keyClick(searchBox(), Qt::Key_Return);
    };
    // A single character is refused with a message.
    enter(QStringLiteral("m"));
    QCOMPARE(m_fx->dialogs.messages,
             QStringList{QStringLiteral("Minst två tecken behövs för att söka")});
    // "0123" is taken as the food code 0_123, and the cursor lands on the gram column.
    enter(QStringLiteral("0123"));
    QCOMPARE(row(1).kod, QStringLiteral("0_123"));
    QCOMPARE(grid()->currentColumn(), 3);
    // A food added by code does not enter the recent-foods list.
    QVERIFY(m_fx->state->RecentFoods.isEmpty());
    // This text becomes the name of a second row, under the milk.
    enter(QStringLiteral("12:00 lunch"));
    QCOMPARE(grid()->item(1, 0)->text(), QStringLiteral("12:00 lunch"));
    // This text is kept as the last search; the box is emptied and no timer is left running.
    enter(QStringLiteral("zzzz"));
    QCOMPARE(lastSearch(form()), QStringLiteral("zzzz"));
    QCOMPARE(searchBox()->text(), QString());
    QVERIFY(!searchTimer()->isActive());
}

void TestMealGrid::searchByName() {
    // The menu item is hidden; Ctrl+S reaches it.
    m_fx->dialogs.queueInput(QStringLiteral("y"));
    m_fx->dialogs.queueInput(QStringLiteral("yoghurt"));
    QTest::keySequence(form(), QKeySequence(Qt::CTRL | Qt::Key_S));
    // One letter is too short and brings the message instead of a search.
    QCOMPARE(m_fx->dialogs.messages,
             QStringList{QStringLiteral("Minst två tecken behövs för att söka")});
    QCOMPARE(m_fx->dialogs.prompts.first(),
             QStringLiteral("Skriv ett ord att söka på (t.ex. soppa)|Sökord+ENTER"));
    QTest::keySequence(form(), QKeySequence(Qt::CTRL | Qt::Key_S));
    QCOMPARE(lastSearch(form()), QStringLiteral("yoghurt"));
    // The first food found, in the order of the names.
    QCOMPARE(list()->currentIndex().data().toString(),
             QStringLiteral("Yoghurt mild vanilj lätt fett 0,5%"));
}

void TestMealGrid::favouritesWrittenOnExit() {
    // The favourites file in the fixture's data folder, removed so the first close has nothing
    // left over to find.
    const QString path = m_fx->data.filePath(QStringLiteral("favoriter.txt"));
    QFile::remove(path);
    form()->close(); // no favourites: nothing written
    QVERIFY(!QFile::exists(path));
    search(QStringLiteral("mjölk"));
    // A right-click on the first milk line records its code as the popup's food.
    openFoodMenu(0);
    QCOMPARE(popupCode(form()), QStringLiteral("0_123"));
    // The item is kept hidden; it is chosen by name.
    triggerHiddenAction(form(), QStringLiteral("addFavouriteAction"));
    // Shows the favourites in the list.
    pressHiddenButton(form(), QStringLiteral("favouritesButton"));
    QCOMPARE(listShows(form()), QStringLiteral("favorit"));
    QCOMPARE(lineCount(list()), 1);
    // Showing the window again and closing it writes the favourites.
    form()->show(); // a second run, as the user would start it again
    form()->close();
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Compared byte for byte: a name line, then name{code}grams@unit, each ending in CRLF, in a
    // single-byte encoding.
    QCOMPARE(file.readAll(), QByteArray("Mj\xf6lk fett 3% berikad\r\n"
                                        "Mj\xf6lk fett 3% berikad{0_123}206@glas\r\n"));
    // Removing it while the favourites are shown refreshes the list.
    openFoodMenu(0);
    // The remove item is visible because the list shows the favourites.
    QVERIFY(child<QAction>(form(), QStringLiteral("removeFavouriteAction"))->isVisible());
    triggerAction(form(), QStringLiteral("removeFavouriteAction"));
    QCOMPARE(lineCount(list()), 0);
    // A favourites file that cannot be written does not keep the program open.
    m_fx->state->Favourites.add(QStringLiteral("Bröd"), QStringLiteral("Bröd{3_1}30@skiva"));
    // Points the program folder at a folder that does not exist, so writing the favourites fails.
    m_fx->state->ProgramDir = m_fx->data.filePath(QStringLiteral("saknas/mapp"));
    form()->show();
    // close() still returns true and the window hides.
    QVERIFY(form()->close());
    QVERIFY(!form()->isVisible());
}

void TestMealGrid::brokenPickListFiles() {
    // Written before a second start on the same folder.
    MainWindowFixture* first = m_fx.get();
    first->data.write(QStringLiteral("senaste.txt"), QByteArray("Bröd\r\n"));
    // The literal is split after each \xf6 so the following "d" is not read as part of the hex
    // escape.
    first->data.write(QStringLiteral("favoriter.txt"), QByteArray("Br\xf6"
                                                                  "d\r\nBr\xf6"
                                                                  "d{3_1}30@skiva\r\n"));
    // A separate state, dialog script and window set start on the same folder.
    auto second = std::make_unique<AppState>();
    second->DataDir = first->data.path();
    ScriptedDialogs dialogs;
    WindowSet windows(*second, dialogs);
    QCOMPARE(windows.create(), WindowSet::Result::Ok);
    // The recent-foods file is dropped while the favourites load, both without a message.
    QVERIFY(second->RecentFoods.isEmpty());
    QCOMPARE(second->Favourites.names(), QStringList{QStringLiteral("Bröd")});
    QVERIFY(dialogs.messages.isEmpty());
}

void TestMealGrid::articleLinkOfADabasFood() {
    UrlCatcher catcher;
    // Sends every https URL opened through QDesktopServices to the catcher's open slot instead of
    // a browser.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "open");
    // A fixed host makes the expected URL predictable.
    m_fx->state->DabasHost = QStringLiteral("https://dabas.example");
    search(QStringLiteral("fruktyoghurt jord"));
    const int line = findLine(list(), QStringLiteral("Fruktyoghurt jordgubb /Exempelmejeriet"));
    QVERIFY(line >= 0);
    openFoodMenu(line);
    triggerAction(form(), QStringLiteral("openWebPageAction"));
    // Unset before comparing, so a failing QCOMPARE cannot leave the handler in place for later
    // tests.
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    // The URL joins the host, a fixed article path and the food's GTIN.
    QCOMPARE(catcher.urls,
             QList<QUrl>{QUrl(QStringLiteral("https://dabas.example/PublicDb/PublicArticle.aspx?"
                                             "typ=PB&GTIN=02005000000010"))});
}

void TestMealGrid::viewModeColours() {
    // Colours are compared as exact RGB values: grid rows 0 and 9 share one colour and row 3 has
    // another.
    QCOMPARE(grid()->item(0, 0)->foreground().color(), QColor(QRgb(0x0000FF)));
    QCOMPARE(grid()->item(9, 2)->foreground().color(), QColor(QRgb(0x0000FF)));
    QCOMPARE(grid()->item(3, 0)->foreground().color(), QColor(QRgb(0xFF00FF)));
    // The view buttons belong to the extended layout.
    clickButton(form(), QStringLiteral("layoutButton"));
    clickButton(form(), QStringLiteral("dayViewButton"));
    // Day view sets ViewMode 1, turns grid row 3 black and colours the third meal button.
    QCOMPARE(m_fx->state->ViewMode, 1);
    QCOMPARE(grid()->item(3, 0)->foreground().color(), QColor(Qt::black));
    QCOMPARE(child<QToolButton>(form(), mealButton(2))->palette().color(QPalette::ButtonText),
             QColor(QRgb(0x008000)));
    clickButton(form(), QStringLiteral("mealViewButton"));
    // Back in meal view, ViewMode is 0 and grid row 1 takes its own colour.
    QCOMPARE(m_fx->state->ViewMode, 0);
    QCOMPARE(grid()->item(1, 0)->foreground().color(), QColor(QRgb(0xFF0000)));
}

void TestMealGrid::moveDefaultUnit() {
    // The hidden button moves a default unit in the food table and reports completion with one
    // message.
    pressHiddenButton(form(), QStringLiteral("moveUnitButton"));
    QCOMPARE(m_fx->dialogs.messages, QStringList{QStringLiteral("Klart")});
    const std::optional<TableRecord> food =
        m_fx->state->livtab100.findByCode(QStringLiteral("1_065"));
    QVERIFY(food);
    QCOMPARE(food->number(QStringLiteral("port1")), std::optional<double>(140));
    QCOMPARE(food->text(QStringLiteral("enhet1")), QStringLiteral("st"));
    // The next food added carries its default unit first in the unit list.
    addFood(QStringLiteral("fläskkotlett"), QStringLiteral("Fläskkotlett panerad stekt"));
    // A right-click on the new row opens its unit list.
    QTest::mouseClick(grid()->viewport(), Qt::RightButton, {}, cellCenter(0, 0));
    QCOMPARE(units()->item(1)->text(), QStringLiteral("140 g/st"));
    QCOMPARE(units()->item(units()->count() - 1)->text(), QStringLiteral("20  % avfall"));
}

// Creates the QApplication and runs the test slots; the moc include is needed because the Q_OBJECT
// classes are declared in this .cpp.
QTEST_MAIN(TestMealGrid)
#include "tst_mealgrid.moc"
