/*
 * Exercises the four food table editors, each taken from the fixture's window registry by its
 * class name. An editor starts locked; unlock answers a queued password prompt, after which cells
 * are edited by pressing F2, typing over the text and committing with Return. Results are read
 * back through find, which opens a fresh FoodTable on the fixture's database, so the checks see
 * what was stored and not what the grid shows. Each test builds its own MainWindowFixture, so one
 * test never sees another's edits. Questions, prompts and messages are scripted and recorded by
 * the fixture's dialogs.
 */
#include "core/catalogue/FoodTable.h"
#include "core/catalogue/LivsmedelsverketImport.h"
#include "core/catalogue/TableSchema.h"
#include "core/catalogue/VexamatDatabase.h"
#include "core/text/SwedishText.h"
#include "support/MainWindowFixture.h"
#include "support/NameOrderCheck.h"
#include "support/UserActions.h"
#include "ui/app/MainWindow.h"
#include "ui/catalogue/AgencyTableWindow.h"
#include "ui/catalogue/DabasTableWindow.h"
#include "ui/catalogue/FoodTableModel.h"
#include "ui/catalogue/ManufacturerTableWindow.h"
#include "ui/catalogue/OwnFoodsTableWindow.h"

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSqlQuery>
#include <QTableView>
#include <QToolButton>
#include <QtTest>

using namespace vexamat;

namespace {

// A grid column, and the matching record field, that the tests use as a number cell; food 0_123
// holds 3 there at the start.
constexpr int kFat = 19;

// Any name other than the first three gives the DabasTableWindow.
FoodTableEditor* editor(MainWindowFixture& f, const QString& name) {
    WindowRegistry& w = f.windows();
    if (name == QLatin1String("AgencyTableWindow"))
        return w.window<AgencyTableWindow>();
    if (name == QLatin1String("OwnFoodsTableWindow"))
        return w.window<OwnFoodsTableWindow>();
    if (name == QLatin1String("ManufacturerTableWindow"))
        return w.window<ManufacturerTableWindow>();
    return w.window<DabasTableWindow>();
}

QTableView* gridOf(QWidget* e) {
    return child<QTableView>(e, QStringLiteral("foodGrid"));
}

// Clicks the given field of the food with the code, which makes it the grid's current cell.
bool goTo(FoodTableEditor* e, const QString& code, int column) {
    // Column 0 holds the code, and the first row with that code is clicked. The result is false
    // when no row has the code, which shows that a row is gone, and also when the click did not
    // make that cell current.
    QTableView* grid = gridOf(e);
    QAbstractItemModel* model = grid->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        if (model->index(row, 0).data(Qt::EditRole).toString() == code) {
            clickCell(grid, row, column);
            return grid->currentIndex() == model->index(row, column);
        }
    }
    return false;
}

// The cell editor open in the grid, if any.
QLineEdit* openCellEditor(FoodTableEditor* e) {
    // Only a visible editor counts, since a closed one may stay a child of the viewport until the
    // view deletes it.
    for (QLineEdit* open :
         gridOf(e)->viewport()->findChildren<QLineEdit*>(QStringLiteral("cellEditor"))) {
        if (open->isVisible())
            return open;
    }
    return nullptr;
}

// Types into the current cell as a user does: F2, the text over the old one, Return.
void typeIntoCell(FoodTableEditor* e, const QString& text) {
    QTest::keyClick(gridOf(e), Qt::Key_F2);
    // Guarded: the view deletes the editor once it has committed and closed it.
    const QPointer<QLineEdit> edit = openCellEditor(e);
    QVERIFY(edit);
    // Ctrl+A then Delete empties the editor, so the typed text replaces the old value; an empty
    // text leaves the cell empty.
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Delete);
    typeText(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
    QTRY_VERIFY(!edit || !edit->isVisible()); // the view commits and closes the editor queued
}

void unlock(MainWindowFixture& f, FoodTableEditor* e) {
    // The answer is queued before the click because the prompt comes during it;
    // unlockWithPassword_data shows that korpram unlocks when KORPRAM is configured, whatever its
    // case.
    f.dialogs.queueInput(QStringLiteral("korpram"));
    clickButton(e, QStringLiteral("unlockButton"));
    QVERIFY(!e->isLocked());
}

std::optional<TableRecord> find(MainWindowFixture& f, const QString& table, const QString& code) {
    // A fresh table reads the stored record rather than the editor's model; findByCode gives an
    // empty optional when the code is absent.
    FoodTable t(f.state->database, table);
    t.open(nullptr);
    return t.findByCode(code);
}

} // namespace

class TestFoodTableEditors : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void unlockWithPassword_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("configured");
        // An empty optional stands for a cancelled prompt, which neither unlocks nor shows a
        // message.
        QTest::addColumn<std::optional<QString>>("typed");
        QTest::addColumn<bool>("unlocks");
        QTest::addColumn<QStringList>("messages");
        const QStringList none;
        const QStringList wrong{QStringLiteral("Fel lösenord!")};
        QTest::newRow("livtab right")
            << "AgencyTableWindow"
            << "KORPRAM" << std::optional<QString>("korpram") << true << none;
        QTest::newRow("livtab wrong")
            << "AgencyTableWindow"
            << "KORPRAM" << std::optional<QString>("korpam") << false << wrong;
        QTest::newRow("livtab cancelled") << "AgencyTableWindow"
                                          << "KORPRAM" << std::optional<QString>() << false << none;
        // The agency editor takes the configured password and ignores its case: with HEMLIS
        // configured, Hemlis is accepted.
        QTest::newRow("livtab configured")
            << "AgencyTableWindow"
            << "HEMLIS" << std::optional<QString>("Hemlis") << true << none;
        // The own foods editor ignores the configured password and takes only KORPRAM.
        QTest::newRow("own foods ignore the configured password")
            << "OwnFoodsTableWindow"
            << "HEMLIS" << std::optional<QString>("hemlis") << false << wrong;
        QTest::newRow("own foods fixed password")
            << "OwnFoodsTableWindow"
            << "HEMLIS" << std::optional<QString>("KORPRAM") << true << none;
        QTest::newRow("fabrikant wrong")
            << "ManufacturerTableWindow"
            << "KORPRAM" << std::optional<QString>("x") << false << wrong;
        QTest::newRow("dabas right")
            << "DabasTableWindow"
            << "KORPRAM" << std::optional<QString>("korpram") << true << none;
    }
    void unlockWithPassword() {
        QFETCH(QString, window);
        QFETCH(QString, configured);
        QFETCH(std::optional<QString>, typed);
        QFETCH(bool, unlocks);
        QFETCH(QStringList, messages);
        MainWindowFixture f;
        f.state->AdminPassword = configured;
        FoodTableEditor* e = editor(f, window);
        e->show();
        QVERIFY(e->isLocked());
        auto* memo = child<QPlainTextEdit>(e, QStringLiteral("editingHint"));
        QVERIFY(memo->isHidden());
        f.dialogs.queueInput(typed);
        clickButton(e, QStringLiteral("unlockButton"));
        // The prompt text is the same in every row, whatever password is configured.
        QCOMPARE(f.dialogs.prompts, QStringList{QStringLiteral("Ange KORPRAM lösenord|LÖSENORD")});
        QCOMPARE(f.dialogs.messages, messages);
        QCOMPARE(e->isLocked(), !unlocks);
        // The editing hint is shown only once unlocked, and in the own foods editor so is the done
        // button.
        QCOMPARE(memo->isHidden(), !unlocks);
        if (window == QLatin1String("OwnFoodsTableWindow"))
            QCOMPARE(child<QPushButton>(e, QStringLiteral("doneButton"))->isHidden(), !unlocks);
    }

    void keyInLockedGrid_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("message");
        const QString start =
            QStringLiteral("För kunna skriva i tabellen måste du först klicka på knappen Ändra i ");
        QTest::newRow("livtab") << "AgencyTableWindow" << start + "livsmedelstabellen.";
        QTest::newRow("egna") << "OwnFoodsTableWindow" << start + "egnatabellen.";
        QTest::newRow("fabrikant") << "ManufacturerTableWindow" << start + "fabrikanttabellen.";
        QTest::newRow("dabas") << "DabasTableWindow" << start + "DABAS-tabellen.";
    }
    void keyInLockedGrid() {
        QFETCH(QString, window);
        QFETCH(QString, message);
        MainWindowFixture f;
        FoodTableEditor* e = editor(f, window);
        e->show();
        QTableView* grid = gridOf(e);
        QVERIFY(grid->model()->rowCount() > 0);
        // The cell and its value are taken before the keys, so the value can be compared
        // afterwards.
        const QModelIndex cell = grid->model()->index(0, 1);
        const QVariant before = cell.data(Qt::EditRole);
        clickCell(grid, 0, 1);
        // In a locked grid, a typed key brings the message naming that table, Ctrl+Delete asks no
        // removal question and no cell editor opens.
        QTest::keyClick(grid, Qt::Key_5);
        QCOMPARE(f.dialogs.messages, QStringList{message});
        QTest::keyClick(grid, Qt::Key_Delete, Qt::ControlModifier);
        QCOMPARE(f.dialogs.questions, QStringList{});
        QVERIFY(!grid->viewport()->findChild<QLineEdit*>());
        QCOMPARE(cell.data(Qt::EditRole), before);
    }

    void editedValueIsStored() {
        MainWindowFixture f;
        AgencyTableWindow* tab = f.windows().window<AgencyTableWindow>();
        tab->show();
        unlock(f, tab);
        QVERIFY(goTo(tab, QStringLiteral("0_123"), kFat));
        // The decimal comma is read as a decimal point: 3,25 is stored as 3.25 and no message
        // appears.
        typeIntoCell(tab, QStringLiteral("3,25"));
        QCOMPARE(find(f, TableSchema::Livtab100, QStringLiteral("0_123"))->number(kFat),
                 std::optional<double>(3.25));
        QVERIFY(f.dialogs.messages.isEmpty());

        // An emptied cell is a missing value, not 0.
        QVERIFY(goTo(tab, QStringLiteral("0_123"), kFat));
        typeIntoCell(tab, QString());
        QVERIFY(find(f, TableSchema::Livtab100, QStringLiteral("0_123"))->isNull(kFat));
    }

    void closingTheWindowKeepsAnOpenEdit() {
        MainWindowFixture f;
        AgencyTableWindow* tab = f.windows().window<AgencyTableWindow>();
        tab->show();
        unlock(f, tab);
        QVERIFY(goTo(tab, QStringLiteral("0_123"), kFat));
        // The editor is opened by hand and left open, so that closing the window is what must
        // commit it.
        QTest::keyClick(gridOf(tab), Qt::Key_F2);
        QLineEdit* edit = openCellEditor(tab);
        QVERIFY(edit);
        // Ctrl+A selects the old text, so typing replaces it without a Delete.
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        typeText(edit, QStringLiteral("4.5"));
        // 4.5, typed with a decimal point, must be stored when the window closes.
        tab->close();
        QCOMPARE(find(f, TableSchema::Livtab100, QStringLiteral("0_123"))->number(kFat),
                 std::optional<double>(4.5));
    }

    void textInANumberCellIsRefused() {
        MainWindowFixture f;
        AgencyTableWindow* tab = f.windows().window<AgencyTableWindow>();
        tab->show();
        unlock(f, tab);
        QVERIFY(goTo(tab, QStringLiteral("0_123"), kFat));
        typeIntoCell(tab, QStringLiteral("tre"));
        QCOMPARE(
            f.dialogs.messages,
            QStringList{QStringLiteral(
                "\"tre\" är inget tal. Skriv ett tal, till exempel 12,5, eller lämna rutan tom.")});
        // Moving down leaves the row, which is the step that stores it; the field still holds 3,
        // and its type is still a double, so the refused text was never written.
        QTest::keyClick(gridOf(tab), Qt::Key_Down);
        QCOMPARE(find(f, TableSchema::Livtab100, QStringLiteral("0_123"))->number(kFat),
                 std::optional<double>(3));
        QCOMPARE(find(f, TableSchema::Livtab100, QStringLiteral("0_123"))->value(kFat).typeId(),
                 QMetaType::Double);
    }

    void duplicateCodeIsRefused() {
        MainWindowFixture f;
        OwnFoodsTableWindow* egna = f.windows().window<OwnFoodsTableWindow>();
        egna->show();
        unlock(f, egna);
        // Column 0 is the code; typing another food's code over it is refused, and neither record
        // changes its name.
        QVERIFY(goTo(egna, QStringLiteral("egna002"), 0));
        typeIntoCell(egna, QStringLiteral("egna001"));
        QCOMPARE(
            f.dialogs.messages,
            QStringList{QStringLiteral("Koden finns redan i tabellen. Ändringen sparades inte.")});
        QCOMPARE(find(f, TableSchema::Egna, QStringLiteral("egna002"))->text(1),
                 QStringLiteral("Smoothie banan och blåbär (exempel)"));
        QCOMPARE(find(f, TableSchema::Egna, QStringLiteral("egna001"))->text(1),
                 QStringLiteral("Mormors köttbullar (exempel)"));
    }

    void sortOrders() {
        MainWindowFixture f;
        OwnFoodsTableWindow* egna = f.windows().window<OwnFoodsTableWindow>();
        egna->show();
        QAbstractItemModel* m = gridOf(egna)->model();
        // The grid starts in code order with egna001 first.
        QCOMPARE(m->index(0, 0).data().toString(), QStringLiteral("egna001"));
        clickButton(egna, QStringLiteral("nameOrderButton"));
        QStringList names;
        for (int r = 0; r < m->rowCount(); ++r)
            names << m->index(r, 1).data().toString();
        // No name may sort before the one above it by SwedishText::lessThan; equal names are
        // allowed.
        for (int i = 1; i < names.size(); ++i)
            QVERIFY2(!SwedishText::lessThan(names.at(i), names.at(i - 1)), qPrintable(names.at(i)));
        QVERIFY(child<QToolButton>(egna, QStringLiteral("nameOrderButton"))->isChecked());
        // Changing the order puts the current cell on row 0.
        QCOMPARE(gridOf(egna)->currentIndex().row(), 0);
        clickButton(egna, QStringLiteral("codeOrderButton"));
        QCOMPARE(m->index(0, 0).data().toString(), QStringLiteral("egna001"));
        // Back in code order, the codes run from egna001 to egna060, the highest code the own
        // foods hold at the start.
        QCOMPARE(m->index(m->rowCount() - 1, 0).data().toString(), QStringLiteral("egna060"));
    }

    void copyToOwnFoods() {
        MainWindowFixture f;
        AgencyTableWindow* tab = f.windows().window<AgencyTableWindow>();
        OwnFoodsTableWindow* egna = f.windows().window<OwnFoodsTableWindow>();
        egna->show();
        const int ownBefore = gridOf(egna)->model()->rowCount();
        tab->show();
        QVERIFY(goTo(tab, QStringLiteral("0_123"), 1));
        // A No to the copy question leaves the own foods unchanged.
        f.dialogs.queueAnswer(Dialogs::Answer::No);
        clickButton(tab, QStringLiteral("copyToOwnButton"));
        QCOMPARE(gridOf(egna)->model()->rowCount(), ownBefore);

        f.dialogs.queueAnswer(Dialogs::Answer::Yes);
        clickButton(tab, QStringLiteral("copyToOwnButton"));
        QCOMPARE(f.dialogs.questions.last(),
                 QStringLiteral("Vill du kopiera   Mjölk fett 3% berikad   till Egna-tabellen ?"));
        QCOMPARE(f.dialogs.messages,
                 QStringList{QStringLiteral("Mjölk fett 3% berikad  kopierat till egnatabellen")});
        // The copy gets the code after egna060, and " (slv0_123)" is added to its name.
        const auto copy = find(f, TableSchema::Egna, QStringLiteral("egna061"));
        QVERIFY(copy.has_value());
        QCOMPARE(copy->text(1), QStringLiteral("Mjölk fett 3% berikad (slv0_123)"));
        QCOMPARE(gridOf(egna)->model()->rowCount(), ownBefore + 1);

        // Shown in name order, the own foods still get a code above every other.
        clickButton(egna, QStringLiteral("nameOrderButton"));
        f.dialogs.queueAnswer(Dialogs::Answer::Yes);
        clickButton(tab, QStringLiteral("copyToOwnButton"));
        // egna062 follows egna061, even though the own foods are now shown in name order.
        QVERIFY(find(f, TableSchema::Egna, QStringLiteral("egna062")).has_value());
    }

    void klarMakesARenamedFoodSearchable() {
        MainWindowFixture f;
        OwnFoodsTableWindow* egna = f.windows().window<OwnFoodsTableWindow>();
        egna->show();
        unlock(f, egna);
        QVERIFY(goTo(egna, QStringLiteral("egna001"), 1));
        typeIntoCell(egna, QStringLiteral("Farmors köttbullar"));
        // Looks through the catalogue's loaded own foods rather than through the database.
        const auto named = [&f](const QString& name) {
            for (const FoodRecord& r : f.state->catalogue.EgnaFoods) {
                if (r.livsmedel == name)
                    return true;
            }
            return false;
        };
        // The rename is already stored, but the catalogue keeps the old name until the done button
        // is pressed.
        QVERIFY(named(QStringLiteral("Mormors köttbullar (exempel)")));
        clickButton(egna, QStringLiteral("doneButton"));
        QCOMPARE(f.dialogs.messages,
                 QStringList{QStringLiteral("Egna livsmedel sorterade och klara för användning")});
        QVERIFY(named(QStringLiteral("Farmors köttbullar")));
        QVERIFY(!named(QStringLiteral("Mormors köttbullar (exempel)")));
        // After done, the catalogue's FoodCount[2] matches the size of the reloaded own foods.
        QCOMPARE(f.state->catalogue.FoodCount[2], int(f.state->catalogue.EgnaFoods.size()));
        QCOMPARE(find(f, TableSchema::Egna, QStringLiteral("egna001"))->text(1),
                 QStringLiteral("Farmors köttbullar"));
    }

    void ctrlDeleteRemovesAfterTheQuestion() {
        MainWindowFixture f;
        OwnFoodsTableWindow* egna = f.windows().window<OwnFoodsTableWindow>();
        egna->show();
        unlock(f, egna);
        QVERIFY(goTo(egna, QStringLiteral("egna002"), 1));
        f.dialogs.queueAnswer(Dialogs::Answer::No);
        // Ctrl+Delete asks first and names the food in its question; No keeps the record.
        QTest::keyClick(gridOf(egna), Qt::Key_Delete, Qt::ControlModifier);
        QCOMPARE(f.dialogs.questions,
                 QStringList{QStringLiteral(
                     "Vill du ta bort Smoothie banan och blåbär (exempel) ur tabellen?")});
        QVERIFY(find(f, TableSchema::Egna, QStringLiteral("egna002")).has_value());
        f.dialogs.queueAnswer(Dialogs::Answer::Yes);
        QTest::keyClick(gridOf(egna), Qt::Key_Delete, Qt::ControlModifier);
        QVERIFY(!find(f, TableSchema::Egna, QStringLiteral("egna002")).has_value());
        QVERIFY(find(f, TableSchema::Egna, QStringLiteral("egna001")).has_value());
        // goTo fails because no grid row has that code any more.
        QVERIFY(!goTo(egna, QStringLiteral("egna002"), 1));
    }

    void aminoButton_data() {
        QTest::addColumn<QByteArray>("file"); // empty: no amino.skv
        QTest::addColumn<QString>("message");
        // Each amino line holds a code and five more fields, then these 18 values.
        const QByteArray amino = "100;110;120;130;140;150;160;170;180;190;200;210;220;230;240;"
                                 "250;260;270;";
        // The line coded 123 completes food 0_123, while x12 matches no food, so one food is
        // counted.
        QTest::newRow("one food found")
            << QByteArray("123;a;b;c;d;e;" + amino + "\r\nx12;a;b;c;d;e;" + amino + "\r\n")
            << "1 livsmedel har kompletterats med aminosyror";
        // With only 9999 in the file, no food is completed and the message counts 0.
        QTest::newRow("no food found") << QByteArray("9999;a;b;c;d;e;" + amino + "\r\n")
                                       << "0 livsmedel har kompletterats med aminosyror";
    }
    void aminoButton() {
        QFETCH(QByteArray, file);
        QFETCH(QString, message);
        MainWindowFixture f;
        AgencyTableWindow* tab = f.windows().window<AgencyTableWindow>();
        tab->show();
        // The file is written into the fixture's data folder before the hidden button is pressed.
        f.data.write(QStringLiteral("amino.skv"), file);
        pressHiddenButton(tab, QStringLiteral("aminoButton"));
        QCOMPARE(f.dialogs.messages, QStringList{message});
        // A completed food's name gains a trailing asterisk; otherwise the name is unchanged.
        QCOMPARE(find(f, TableSchema::Livtab100, QStringLiteral("0_123"))->text(1),
                 message.startsWith(QLatin1Char('1')) ? QStringLiteral("Mjölk fett 3% berikad*")
                                                      : QStringLiteral("Mjölk fett 3% berikad"));
        QVERIFY(goTo(tab, QStringLiteral("0_123"), 1));
        // The editor's current name must match the stored name, asterisk included.
        QCOMPARE(tab->currentName(),
                 find(f, TableSchema::Livtab100, QStringLiteral("0_123"))->text(1));
    }

    void aminoFileMissing() {
        MainWindowFixture f;
        // With no amino.skv written, the button reports the full path it could not open.
        pressHiddenButton(f.windows().window<AgencyTableWindow>(), QStringLiteral("aminoButton"));
        QCOMPARE(f.dialogs.messages,
                 QStringList{QStringLiteral("Filen %1 kan inte öppnas.")
                                 .arg(f.data.filePath(QStringLiteral("amino.skv")))});
    }

    void longStoredTextIsNotCutByEditing() {
        MainWindowFixture f;
        AgencyTableWindow* tab = f.windows().window<AgencyTableWindow>();
        tab->show();
        unlock(f, tab);
        const QString group = QStringLiteral("Fisk och skaldjur, rökta och gravade sorter");
        QVERIFY(goTo(tab, QStringLiteral("0_123"), 4));
        typeIntoCell(tab, group);
        QCOMPARE(find(f, TableSchema::Livtab100, QStringLiteral("0_123"))->text(4),
                 group.left(30)); // typing is held to the field's size
        // The full text is written by SQL, past what typing allows, and refresh then reloads the
        // grid from the table.
        QSqlQuery q(f.state->database.db());
        QVERIFY(q.exec(
            QStringLiteral("UPDATE livtab100 SET Grupp1 = '%1' WHERE Kod = '0_123'").arg(group)));
        tab->refresh();
        QVERIFY(goTo(tab, QStringLiteral("0_123"), 4));
        QTest::keyClick(gridOf(tab), Qt::Key_F2);
        const QPointer<QLineEdit> edit = openCellEditor(tab);
        QVERIFY(edit);
        QCOMPARE(edit->text(), group);
        // Return with no change must write back the whole stored text rather than cut it to 30
        // characters.
        QTest::keyClick(edit, Qt::Key_Return);
        QTRY_VERIFY(!edit || edit->isHidden());
        QCOMPARE(find(f, TableSchema::Livtab100, QStringLiteral("0_123"))->text(4), group);
    }

    void insertAddsAFood() {
        MainWindowFixture f;
        OwnFoodsTableWindow* egna = f.windows().window<OwnFoodsTableWindow>();
        egna->show();
        unlock(f, egna);
        // The new code comes from a prompt, so it is queued before Insert is pressed.
        f.dialogs.queueInput(QStringLiteral("egna061"));
        QTest::keyClick(gridOf(egna), Qt::Key_Insert);
        QCOMPARE(egna->currentCode(), QStringLiteral("egna061"));
        // The new row becomes current at column 1, ready for its name.
        QCOMPARE(gridOf(egna)->currentIndex().column(), 1);
        typeIntoCell(egna, QStringLiteral("Pannkakor"));
        QCOMPARE(find(f, TableSchema::Egna, QStringLiteral("egna061"))->text(1),
                 QStringLiteral("Pannkakor"));

        // Inserting an existing code is refused with a message, and the existing food keeps its
        // name.
        f.dialogs.queueInput(QStringLiteral("egna001"));
        QTest::keyClick(gridOf(egna), Qt::Key_Insert);
        QCOMPARE(f.dialogs.messages,
                 QStringList{QStringLiteral("Koden egna001 finns redan i tabellen.")});
        QCOMPARE(find(f, TableSchema::Egna, QStringLiteral("egna001"))->text(1),
                 QStringLiteral("Mormors köttbullar (exempel)"));
    }

    // What a user changes in an editor leaves the table's kept name order true.
    void anEditKeepsTheStoredNameOrder_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("table");
        QTest::newRow("renamed in the national table") << "AgencyTableWindow"
                                                       << "rename"
                                                       << "livtab100";
        QTest::newRow("renamed in the own foods") << "OwnFoodsTableWindow"
                                                  << "rename"
                                                  << "egna";
        QTest::newRow("added to the own foods") << "OwnFoodsTableWindow"
                                                << "insert"
                                                << "egna";
        QTest::newRow("removed from the own foods") << "OwnFoodsTableWindow"
                                                    << "delete"
                                                    << "egna";
    }
    void anEditKeepsTheStoredNameOrder() {
        QFETCH(QString, window);
        QFETCH(QString, change);
        QFETCH(QString, table);
        MainWindowFixture f;
        FoodTableEditor* e = editor(f, window);
        e->show();
        unlock(f, e);
        const VexamatDatabase& db = f.state->database;
        // NameOrderCheck gives the table's stored name order and a freshly sorted one, and these
        // must agree both before and after the edit.
        QCOMPARE(NameOrderCheck::stored(db, table), NameOrderCheck::sorted(db, table));
        const QString code =
            table == TableSchema::Egna ? QStringLiteral("egna002") : QStringLiteral("0_123");
        if (change == QLatin1String("rename")) {
            QVERIFY(goTo(e, code, 1));
            // Aaa först sorts before the other names, so the rename must move the food to the
            // front of the order.
            typeIntoCell(e, QStringLiteral("Aaa först"));
        } else if (change == QLatin1String("insert")) {
            f.dialogs.queueInput(QStringLiteral("egna061"));
            QTest::keyClick(gridOf(e), Qt::Key_Insert);
            // Ö comes after Z in Swedish order, so the new food sorts toward the end.
            typeIntoCell(e, QStringLiteral("Öl mellan"));
        } else {
            QVERIFY(goTo(e, code, 1));
            f.dialogs.queueAnswer(Dialogs::Answer::Yes);
            QTest::keyClick(gridOf(e), Qt::Key_Delete, Qt::ControlModifier);
        }
        // Leaving the row stores it.
        QTest::keyClick(gridOf(e), Qt::Key_Down);
        const QStringList sorted = NameOrderCheck::sorted(db, table);
        QCOMPARE(NameOrderCheck::stored(db, table), sorted);
        // Entries read as code|name: the first sorted entry ends with the new name only after a
        // rename, the inserted name appears only after an insert, and the code is left unless the
        // food was deleted.
        const bool renamed = sorted.first().endsWith(QStringLiteral("|Aaa först"));
        QCOMPARE(renamed, change == QLatin1String("rename"));
        QCOMPARE(sorted.join(QLatin1Char('\n')).contains(QStringLiteral("|Öl mellan")),
                 change == QLatin1String("insert"));
        QCOMPARE(sorted.join(QLatin1Char('\n')).contains(code + QLatin1Char('|')),
                 change != QLatin1String("delete"));
    }

    void registerMenuOpensTheEditors_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("window");
        QTest::newRow("livtab") << "agencyTableAction"
                                << "AgencyTableWindow";
        QTest::newRow("fabrikant") << "manufacturerTableAction"
                                   << "ManufacturerTableWindow";
        QTest::newRow("egna") << "ownFoodsTableAction"
                              << "OwnFoodsTableWindow";
        QTest::newRow("dabas") << "dabasTableAction"
                               << "DabasTableWindow";
    }
    void registerMenuOpensTheEditors() {
        QFETCH(QString, action);
        QFETCH(QString, window);
        MainWindowFixture f;
        // The Register menu belongs to the extended layout.
        clickButton(f.form(), QStringLiteral("layoutButton"));
        triggerAction(f.form(), action);
        FoodTableEditor* e = editor(f, window);
        // The action must show the editor with its rows loaded.
        QVERIFY(e->isVisible());
        QVERIFY(gridOf(e)->model()->rowCount() > 0);
    }

    void gramFileFromTheMainWindow() {
        MainWindowFixture f;
        // The hidden button writes gramfil.txt into the fixture's data folder and reports how many
        // livtab100 foods it wrote.
        pressHiddenButton(f.form(), QStringLiteral("writeGramFileButton"));
        const int foods = f.state->livtab100.count();
        QCOMPARE(f.dialogs.messages, QStringList{QStringLiteral("Antal artiklar = %1").arg(foods)});
        QFile file(f.data.filePath(QStringLiteral("gramfil.txt")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Each line ends in \r\n, so splitting on \n leaves \r at each line's end: one header, one
        // line per food and an empty final piece make foods + 2.
        const QList<QByteArray> lines = file.readAll().split('\n');
        QCOMPARE(lines.size(), foods + 2); // the last line end leaves an empty piece
        QCOMPARE(lines.first(), QByteArray("kod;livsnamn;SLV gram;SLV enhet;gram;enhet;gram;enhet;"
                                           "gram;enhet;gram/msk;gram/tsk\r"));
    }

    void aboutBoxShowsTheImportedVersion() {
        MainWindowFixture f;
        triggerAction(f.form(), QStringLiteral("aboutAction"));
        // The bundled table names its release; an imported one replaces it.
        QVERIFY(f.dialogs.messages.last().endsWith(QStringLiteral(
            "\nLivsmedelsdatabas: Livsmedelsverkets livsmedelsdatabas version 2022-05-24")));
        // Only the code and the name are set; every other field stays an invalid QVariant.
        QList<QVariant> food(TableSchema::kFoodFieldCount);
        food[0] = QStringLiteral("0_588");
        food[1] = QStringLiteral("Äpple m. skal");
        // Receives the reason if replaceTable fails, and shows it in the failure message.
        QString error;
        QVERIFY2(LivsmedelsverketImport::replaceTable(
                     f.state->database, {food},
                     QStringLiteral("Livsmedelsverkets livsmedelsdatabas version 2024-01-15"),
                     &error),
                 qPrintable(error));
        // The about text must now end with the version given to replaceTable.
        triggerAction(f.form(), QStringLiteral("aboutAction"));
        QVERIFY(f.dialogs.messages.last().endsWith(QStringLiteral(
            "\nLivsmedelsdatabas: Livsmedelsverkets livsmedelsdatabas version 2024-01-15")));
    }
};

QTEST_MAIN(TestFoodTableEditors)
#include "tst_foodtableeditors.moc"
