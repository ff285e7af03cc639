/*
 * Checks that each way a user can change the registration marks it unsaved, so that closing the
 * main window asks the save question. It also checks that undoing back to the saved state clears
 * that mark. init starts a fixture, adds Mjölk and Banan and saves them to a temporary file, so
 * each test begins with nothing to save. verifyClosingAsks answers Cancel and expects the window
 * to stay open. verifyClosesWithoutAsking expects no question and shows the window again so the
 * test can go on; cleanup answers No when something is unsaved.
 */
#include "core/AppState.h"
#include "support/MainWindowFixture.h"
#include "support/MealActions.h"
#include "support/UserActions.h"
#include "ui/app/MainWindow.h"
#include "ui/files/NoteWindow.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace vexamat;

// Every kind of edit, made through the controls a user touches, must leave something to save,
// so that closing asks the save question; undoing back to the saved state leaves nothing.
class TestUnsavedChanges : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void everyEditAsksBeforeClosing_data();
    void everyEditAsksBeforeClosing();
    void undoToTheSavedStateClosesWithoutAsking();
    void redoComesBackAfterUndo();
    void typedNoteCounts();

private:
    MainWindow* form() { return m_fx->form(); }
    QTableWidget* grid() { return child<QTableWidget>(form(), QStringLiteral("mealGrid")); }
    QListView* foods() { return child<QListView>(form(), QStringLiteral("foodListView")); }
    QLineEdit* searchBox() { return child<QLineEdit>(form(), QStringLiteral("searchEdit")); }
    void saveAs(const QString& path) {
        m_fx->dialogs.queueFileName(path);
        triggerAction(form(), QStringLiteral("saveRegistrationAction"));
        // Every test's starting point depends on the save leaving nothing unsaved.
        QVERIFY(!form()->hasUnsavedChanges());
    }
    // Closing asks the save question; Avbryt keeps the window open.
    void verifyClosingAsks(const QString& edit) {
        // Counting before and after shows that this close asked exactly one question.
        const qsizetype before = m_fx->dialogs.questions.size();
        // Cancel keeps the window open, so the test and cleanup can go on using it.
        m_fx->dialogs.queueAnswer(Dialogs::Answer::Cancel);
        form()->close();
        QVERIFY2(m_fx->dialogs.questions.size() == before + 1, qPrintable(edit));
        QCOMPARE(m_fx->dialogs.questions.last(),
                 QStringLiteral("Vill du spara pågående registrering?"));
        QVERIFY(form()->isVisible());
    }
    // Closing asks nothing and closes; the window is shown again for what follows.
    void verifyClosesWithoutAsking() {
        const qsizetype before = m_fx->dialogs.questions.size();
        form()->close();
        QCOMPARE(m_fx->dialogs.questions.size(), before);
        QVERIFY(!form()->isVisible());
        // Shown and activated again, so later clicks and keys reach the form.
        form()->show();
        form()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form()));
    }

    std::unique_ptr<MainWindowFixture> m_fx;
    // One folder serves the whole test object; each init saves frukost.vexa into it again.
    QTemporaryDir m_dir;
};

void TestUnsavedChanges::init() {
    m_fx = std::make_unique<MainWindowFixture>();
    QCOMPARE(m_fx->startResult(), WindowSet::Result::Ok);
    form()->show();
    form()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form()));
    // Two foods in breakfast, saved: nothing to save yet.
    addFoodFromList(form(), QStringLiteral("mjölk"), QStringLiteral("Mjölk fett 3% berikad"));
    addFoodFromList(form(), QStringLiteral("banan"), QStringLiteral("Banan"));
    saveAs(m_dir.filePath(QStringLiteral("frukost.vexa")));
}

void TestUnsavedChanges::cleanup() {
    if (form() && form()->isVisible()) {
        // The No is queued only when needed, so no answer stays queued in the dialogs.
        if (form()->hasUnsavedChanges())
            m_fx->dialogs.queueAnswer(Dialogs::Answer::No);
        form()->close();
    }
    m_fx.reset();
}

void TestUnsavedChanges::everyEditAsksBeforeClosing_data() {
    QTest::addColumn<QString>("edit");
    for (const char* edit :
         {"Öka", "Minska", "Ta bort rad", "enhet", "Antal", "Gram", "klockan", "nytt livsmedel",
          "klistra in", "klockslagsrad", "släpp på rad", "Ny registrering ångrad"})
        QTest::newRow(edit) << QString::fromUtf8(edit);
}

void TestUnsavedChanges::everyEditAsksBeforeClosing() {
    QFETCH(QString, edit);
    // The saved starting point is checked first: closing asks nothing, and the window is shown
    // again.
    verifyClosesWithoutAsking();
    // Selects the first grid row, Mjölk, which the buttons and the unit list then act on.
    clickCell(grid(), 0, 0);
    if (edit == QStringLiteral("Öka")) {
        clickButton(form(), QStringLiteral("increaseButton"));
    } else if (edit == QStringLiteral("Minska")) {
        clickButton(form(), QStringLiteral("decreaseButton"));
    } else if (edit == QStringLiteral("Ta bort rad")) {
        clickButton(form(), QStringLiteral("deleteRowButton"));
    } else if (edit == QStringLiteral("enhet")) {
        // A right click on the food cell opens the unit list; the third unit is picked when there
        // are more than two, otherwise the second.
        clickCell(grid(), 0, 0, Qt::RightButton);
        auto* units = child<QListWidget>(form(), QStringLiteral("unitList"));
        QTRY_VERIFY(units->isVisible());
        QVERIFY(units->count() > 1);
        clickCell(units, units->count() > 2 ? 2 : 1);
    } else if (edit == QStringLiteral("Antal")) {
        typeIntoGridCell(form(), 0, 1, QStringLiteral("3"));
    } else if (edit == QStringLiteral("Gram")) {
        typeIntoGridCell(form(), 0, 3, QStringLiteral("275"));
    } else if (edit == QStringLiteral("klockan")) {
        typeIntoGridCell(form(), 1, 4, QStringLiteral("07:30"));
    } else if (edit == QStringLiteral("nytt livsmedel")) {
        addFoodFromList(form(), QStringLiteral("kaffe"), QStringLiteral("Kaffe bryggt"));
    } else if (edit == QStringLiteral("klistra in")) {
        triggerAction(form(), QStringLiteral("copyMealAction"));
        clickButton(form(), QStringLiteral("lunchButton"));
        triggerAction(form(), QStringLiteral("pasteMealAction"));
    } else if (edit == QStringLiteral("klockslagsrad")) {
        searchBox()->clear();
        // A clock time typed into the search box and confirmed with Return must count as an edit.
        typeText(searchBox(), QStringLiteral("12:00"));
        QTest::keyClick(searchBox(), Qt::Key_Return);
    } else if (edit == QStringLiteral("släpp på rad")) {
        searchFoods(form(), QStringLiteral("kaffe"));
        clickCell(foods(), findLine(foods(), QStringLiteral("Kaffe bryggt")));
        // A drag from the food list dropped onto row 1 of the grid.
        QMimeData* mime = foods()->model()->mimeData({foods()->currentIndex()});
        const QPoint at = grid()->visualRect(grid()->model()->index(0, 0)).center();
        // Enter comes before drop, in the order a real drag delivers them.
        QDragEnterEvent enter(at, Qt::CopyAction, mime, Qt::LeftButton, {});
        QCoreApplication::sendEvent(grid()->viewport(), &enter);
        QDropEvent drop(QPointF(at), Qt::CopyAction, mime, Qt::LeftButton, {});
        QCoreApplication::sendEvent(grid()->viewport(), &drop);
        delete mime;
        // Row 0 now shows the dropped food.
        QCOMPARE(grid()->item(0, 0)->text(), QStringLiteral("Kaffe bryggt"));
    } else if (edit == QStringLiteral("Ny registrering ångrad")) {
        // An empty new registration has nothing to save; undoing it brings the meal back.
        triggerAction(form(), QStringLiteral("newRegistrationAction"));
        QVERIFY(!form()->hasUnsavedChanges());
        QVERIFY(m_fx->state->registration.isMealEmpty(0, 0));
        triggerAction(form(), QStringLiteral("undoAction"));
        // Undo brings both foods back, and the restored meal must count as unsaved.
        QCOMPARE(m_fx->state->registration.filledRowCount(0, 0), 2);
    }
    QVERIFY2(form()->hasUnsavedChanges(), qPrintable(edit));
    verifyClosingAsks(edit);
}

void TestUnsavedChanges::undoToTheSavedStateClosesWithoutAsking() {
    // row(0, 0, 1) holds the first grid row, which the increase button acts on after the click.
    const float saved = m_fx->state->registration.row(0, 0, 1).gram;
    clickCell(grid(), 0, 0);
    clickButton(form(), QStringLiteral("increaseButton"));
    clickButton(form(), QStringLiteral("increaseButton"));
    typeIntoGridCell(form(), 1, 4, QStringLiteral("08:15"));
    QVERIFY(m_fx->state->registration.row(0, 0, 1).gram > saved);
    // Undo runs in reverse order, first the time and then one increase, so one increase still
    // differs from the saved state.
    triggerAction(form(), QStringLiteral("undoAction"));
    triggerAction(form(), QStringLiteral("undoAction"));
    QVERIFY(form()->hasUnsavedChanges());
    // The third undo reaches the saved grams and an empty time, so nothing is left to save.
    triggerAction(form(), QStringLiteral("undoAction"));
    QCOMPARE(m_fx->state->registration.row(0, 0, 1).gram, saved);
    QVERIFY(m_fx->state->registration.row(0, 0, 2).klockan.isEmpty());
    QVERIFY(!form()->hasUnsavedChanges());
    verifyClosesWithoutAsking();
}

void TestUnsavedChanges::redoComesBackAfterUndo() {
    // Grid row 1 is Banan, the second food.
    clickCell(grid(), 1, 0);
    clickButton(form(), QStringLiteral("deleteRowButton"));
    QCOMPARE(m_fx->state->registration.filledRowCount(0, 0), 1);
    // The Ctrl+Z shortcut must undo just as the menu action does, bringing the row back.
    QTest::keyClick(form(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(m_fx->state->registration.filledRowCount(0, 0), 2);
    QCOMPARE(grid()->item(1, 0)->text(), QStringLiteral("Banan"));
    // Redo deletes Banan again, leaving grid row 1 empty and the registration different from the
    // saved file.
    triggerAction(form(), QStringLiteral("redoAction"));
    QCOMPARE(m_fx->state->registration.filledRowCount(0, 0), 1);
    QVERIFY(grid()->item(1, 0)->text().isEmpty());
    QVERIFY(form()->hasUnsavedChanges());
}

void TestUnsavedChanges::typedNoteCounts() {
    triggerAction(form(), QStringLiteral("noteAction"));
    auto* note =
        child<QPlainTextEdit>(m_fx->windows().window<NoteWindow>(), QStringLiteral("noteEdit"));
    // Typing in the note window is enough to mark the registration unsaved.
    typeText(note, QStringLiteral("Åt på restaurang"));
    verifyClosingAsks(QStringLiteral("anteckning"));
}

QTEST_MAIN(TestUnsavedChanges)
#include "tst_unsavedchanges.moc"
