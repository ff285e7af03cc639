/*
 * Drives the main window's food search and meal grid with simulated key presses and clicks,
 * finding each widget by its object name.
 */
#include "support/MealActions.h"

#include "support/UserActions.h"

#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

namespace vexamat {

void searchFoods(QWidget* mainWindow, const QString& text) {
    auto* box = child<QLineEdit>(mainWindow, QStringLiteral("searchEdit"));
    QVERIFY(box);
    box->clear();
    typeText(box, text);
    auto* timer = child<QTimer>(mainWindow, QStringLiteral("quickSearchTimer"));
    // Waits until the quick search timer has stopped, so that the food list shows the result for
    // the typed text.
    QTRY_VERIFY(!timer->isActive());
}

void addFoodFromList(QWidget* mainWindow, const QString& text, const QString& name) {
    searchFoods(mainWindow, text);
    auto* foods = child<QListView>(mainWindow, QStringLiteral("foodListView"));
    // findLine gives a negative line when the name is not in the list.
    const int line = findLine(foods, name);
    QVERIFY2(line >= 0, qPrintable(name));
    doubleClickCell(foods, line);
}

void typeIntoGridCell(QWidget* mainWindow, int tableRow, int column, const QString& text) {
    auto* grid = child<QTableWidget>(mainWindow, QStringLiteral("mealGrid"));
    QVERIFY(grid);
    clickCell(grid, tableRow, column);
    // The first character typed on the grid opens the cell's editor; the rest goes into that
    // editor, and Return commits it.
    typeText(grid, text.left(1));
    // The cell's editor has the focus; an earlier one may still wait to be deleted.
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QVERIFY2(editor, "no cell editor opened");
    typeText(editor, text.mid(1));
    QTest::keyClick(editor, Qt::Key_Return);
}

} // namespace vexamat
