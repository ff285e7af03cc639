/*
 * Tests the main window from start-up through its menus, closing and meal editing, driving it only
 * through its controls and scripted dialogs. Fixtures run one of two start modes: reading the
 * foods first, or showing the window first while the foods are read on another thread. The
 * window-first tests use the start callback to wait for the read and to check its outcome. Helpers
 * put a food straight into the registration as a pasted meal. Other tests give the start-up a data
 * folder with a file missing, empty or damaged, and check the single message that results and what
 * start result follows from it.
 */
#include "core/AppState.h"
#include "core/registration/RegistrationSession.h"
#include "support/MainWindowFixture.h"
#include "support/UserActions.h"
#include "ui/app/InstructionsWindow.h"
#include "ui/app/MainWindow.h"
#include "ui/catalogue/FoodPickerPanel.h"
#include "ui/mail/MailWindow.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <optional>

using namespace vexamat;

namespace {

// Expects every column to hold a header item.
QStringList headings(QTableWidget* grid) {
    QStringList out;
    for (int c = 0; c < grid->columnCount(); ++c)
        out << grid->horizontalHeaderItem(c)->text();
    return out;
}

// Each cell is expected to hold an item; a cell whose item has empty text counts as empty.
bool gridIsEmpty(QTableWidget* grid) {
    for (int r = 0; r < grid->rowCount(); ++r) {
        for (int c = 0; c < grid->columnCount(); ++c) {
            if (!grid->item(r, c)->text().isEmpty())
                return false;
        }
    }
    return true;
}

// The main window's food list as data: the one look at the window's internals here.
QStringList shownCompanions(MainWindow* form) {
    // Reads the food list's data behind the view rather than the lines shown.
    return form->foodPicker().foodList().companions();
}

// A piece weighs 150 g and 150 g is registered, so the grid shows a count of one piece.
MealRow someFood() {
    MealRow r;
    r.kod = QStringLiteral("0_588");
    r.livsmedel = QStringLiteral("Äpple m. skal");
    r.enhet = QStringLiteral("st");
    r.enhetsvikt = 150;
    r.gram = 150;
    r.naring[0] = 200; // kJ per 100 g
    return r;
}

// A food in row 1 of the current meal, put there as "Klistra in måltid" does.
void putFood(AppState& state) {
    // Put in as row 1, the food is read back with row(0, 0, 1) and appears in row 0 of the grid.
    Registration::Meal pasted;
    pasted[1] = someFood();
    RegistrationSession(state).pasteMeal(pasted);
}

// The windows made so far, by number, for a failure message.
QString madeWindows(const WindowRegistry& windows) {
    // Lists the window ids as numbers, separated by spaces.
    QStringList ids;
    for (WindowId id : windows.made())
        ids << QString::number(int(id));
    return QStringLiteral("windows made: ") + ids.join(QLatin1Char(' '));
}

} // namespace

class TstMainWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void startsOnBreakfastOfDayOneShowingFruit_data() {
        QTest::addColumn<MainWindow::StartMode>("mode");
        QTest::newRow("foods read first") << MainWindow::StartMode::Complete;
        QTest::newRow("window first, as the program starts") << MainWindow::StartMode::WindowFirst;
    }
    void startsOnBreakfastOfDayOneShowingFruit() {
        QFETCH(MainWindow::StartMode, mode);
        MainWindowFixture f(mode);
        QVERIFY(f.data.isValid());
        QCOMPARE(f.startResult(), WindowSet::Result::Ok);
        QVERIFY2(f.dialogs.messages.isEmpty(), qPrintable(f.dialogs.messages.join('\n')));
        MainWindow* form = f.form();
        // At least the designed size; more where the texts need it.
        QVERIFY(form->width() >= 837 && form->height() >= 571);
        auto* grid = child<QTableWidget>(form, QStringLiteral("mealGrid"));
        QVERIFY(grid);
        QCOMPARE(headings(grid), (QStringList{"Livsmedel", "Antal", "Enhet", "Gram", "klockan"}));
        // The grid always has 99 rows, all empty at the start.
        QCOMPARE(grid->rowCount(), 99);
        QVERIFY(gridIsEmpty(grid));
        QVERIFY(child<QToolButton>(form, QStringLiteral("breakfastButton"))->isChecked());
        auto* day = child<QComboBox>(form, QStringLiteral("dayBox"));
        // Twenty-one days are offered, from dag1 to dag21.
        QCOMPARE(day->count(), 21);
        QCOMPARE(day->currentText(), QStringLiteral("dag1"));
        QCOMPARE(day->itemText(20), QStringLiteral("dag21"));
        QCOMPARE(f.state->CurrentMealName, QStringLiteral("Frukost"));
        QVERIFY(!f.form()->hasUnsavedChanges());
        QVERIFY(!f.state->StartingUp);
        QVERIFY(f.state->catalogue.DabasLoaded);
        // The food list shows the fruit group of the main table, all 100 foods, and nothing
        // else.
        auto* list = child<QListView>(form, QStringLiteral("foodListView"));
        QVERIFY(lineCount(list) >= 100);
        const QStringList companions = shownCompanions(form);
        QCOMPARE(companions.size(), 100);
        for (const QString& companion : companions) {
            // Takes the code between the first opening brace and the next closing one, so
            // "x{0_588}y" gives "0_588".
            const QString kod = companion.section('{', 1).section('}', 0, 0);
            const std::optional<TableRecord> food = f.state->livtab100.findByCode(kod);
            QVERIFY2(food, qPrintable(companion));
            QCOMPARE(food->text(QStringLiteral("Grupp1")), QStringLiteral("Frukt, bär"));
        }
        auto* groups = child<QComboBox>(form, QStringLiteral("groupFilter"));
        // Item 0 is a heading with a leading space, so the fruit group must be found above index
        // 0.
        QCOMPARE(groups->itemText(0), QStringLiteral(" Livsmedelsgrupper"));
        QVERIFY(groups->findText(QStringLiteral("Frukt, bär")) > 0);
        // "Sökord" is a hint, not a text that typing would append to.
        auto* search = child<QLineEdit>(form, QStringLiteral("searchEdit"));
        QVERIFY(search->text().isEmpty());
        QCOMPARE(search->placeholderText(), QStringLiteral("Sökord"));
    }

    void aFreshStartMakesOnlyTheMainWindow_data() {
        QTest::addColumn<MainWindow::StartMode>("mode");
        QTest::newRow("foods read first") << MainWindow::StartMode::Complete;
        QTest::newRow("window first, as the program starts") << MainWindow::StartMode::WindowFirst;
    }
    void aFreshStartMakesOnlyTheMainWindow() {
        QFETCH(MainWindow::StartMode, mode);
        MainWindowFixture f(mode);
        QCOMPARE(f.startResult(), WindowSet::Result::Ok);
        // Right after creation no window but the main one exists.
        QVERIFY2(f.windows().made().empty(), qPrintable(madeWindows(f.windows())));
        // The start-up's queued steps, the layout and its first recalculation among them.
        f.form()->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.form()));
        // Lets the queued start-up steps run, then forces one more recalculation, and still no
        // other window appears.
        QCoreApplication::processEvents();
        f.form()->Recalculate();
        QVERIFY2(f.windows().made().empty(), qPrintable(madeWindows(f.windows())));
    }

    void aWindowIsMadeOnceWhenFirstAskedFor() {
        MainWindowFixture f;
        WindowRegistry& w = f.windows();
        QVERIFY(!w.existing<InstructionsWindow>());
        // window<T>() makes the window on its first call and returns the same object on the next;
        // it stays hidden.
        InstructionsWindow* instructions = w.window<InstructionsWindow>();
        QCOMPARE(w.window<InstructionsWindow>(), instructions);
        QCOMPARE(instructions->windowTitle(), QStringLiteral("Så här gör man"));
        QCOMPARE(instructions->size(), QSize(477, 423));
        QVERIFY(!instructions->isVisible());
    }

    void menusAndHiddenControls() {
        MainWindowFixture f;
        MainWindow* form = f.form();
        const auto action = [form](const char* name) {
            return child<QAction>(form, QString::fromLatin1(name));
        };
        QVERIFY(action("newRegistrationAction")->isVisible());
        QCOMPARE(action("openRegistrationAction")->text(), QStringLiteral("Hämta registrering"));
        QVERIFY(action("mailRegistrationAction")->isVisible());
        // These actions exist but are hidden at the start; the search action already carries its
        // Ctrl+S shortcut.
        QVERIFY(!action("settingsAction")->isVisible());
        QVERIFY(!action("reportAction")->isVisible());
        QVERIFY(!action("searchByNameAction")->isVisible());
        QCOMPARE(action("searchByNameAction")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
        // A whole menu is hidden through its menu action.
        QVERIFY(!child<QMenu>(form, QStringLiteral("normsMenu"))->menuAction()->isVisible());
        QVERIFY(!child<QMenu>(form, QStringLiteral("tablesMenu"))->menuAction()->isVisible());
        QVERIFY(action("topListAction")->isVisible());
        QVERIFY(action("aboutAction")->isVisible());
        // The switch to the extended layout is the one analysis control a client sees.
        QVERIFY(!child<QPushButton>(form, QStringLiteral("layoutButton"))->isHidden());
        // The form has not been shown, so isVisibleTo asks whether each button would show once the
        // form is.
        for (const char* hidden : {"favouritesButton", "saltButton", "labelModeButton"})
            QVERIFY2(!child<QPushButton>(form, QString::fromLatin1(hidden))->isVisibleTo(form),
                     hidden);
        QCOMPARE(child<QPushButton>(form, QStringLiteral("addFoodButton"))->text(),
                 QStringLiteral("OK"));
    }

    void helpButtonShowsInstructions() {
        MainWindowFixture f;
        f.form()->show();
        clickButton(f.form(), QStringLiteral("instructionsButton"));
        QVERIFY(f.windows().window<InstructionsWindow>()->isVisible());
        auto* memo = child<QPlainTextEdit>(f.windows().window<InstructionsWindow>(),
                                           QStringLiteral("instructions"));
        QVERIFY(memo->toPlainText().startsWith(QStringLiteral(
            "- Sök upp livsmedel genom att skriva några bokstäver i sökrutan, t.ex. gröt.")));
    }

    void aboutBoxNamesTheFoodAgency() {
        MainWindowFixture f;
        triggerAction(f.form(), QStringLiteral("aboutAction"));
        QCOMPARE(f.dialogs.messages.size(), 1);
        const QString text = f.dialogs.messages.first();
        QVERIFY2(text.contains(QStringLiteral("öppna data från Livsmedelsverket")),
                 qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral(
                     "Livsmedelsdatabas: Livsmedelsverkets livsmedelsdatabas version 2022-05-24")),
                 qPrintable(text));
    }

    void closingUnchangedAsksNothing() {
        MainWindowFixture f;
        f.form()->show();
        // Closing without changes succeeds and asks no question.
        QVERIFY(f.form()->close());
        QVERIFY(f.dialogs.questions.isEmpty());
    }

    void closingChangedCancelKeepsWindowAndRows() {
        MainWindowFixture f;
        f.form()->show();
        putFood(*f.state);
        // The answer is queued before closing; Cancel makes close return false and keeps the food
        // in row 1.
        f.dialogs.queueAnswer(Dialogs::Answer::Cancel);
        QVERIFY(!f.form()->close());
        QCOMPARE(f.dialogs.questions,
                 QStringList{QStringLiteral("Vill du spara pågående registrering?")});
        QVERIFY(f.form()->isVisible());
        QCOMPARE(f.state->registration.row(0, 0, 1).kod, QStringLiteral("0_588"));
    }

    void closingChangedNoCloses() {
        MainWindowFixture f;
        f.form()->show();
        putFood(*f.state);
        // Answering No closes without saving, after exactly one question.
        f.dialogs.queueAnswer(Dialogs::Answer::No);
        QVERIFY(f.form()->close());
        QCOMPARE(f.dialogs.questions.size(), 1);
    }

    void newRegistrationCancelKeepsEverything() {
        MainWindowFixture f;
        putFood(*f.state);
        f.dialogs.queueAnswer(Dialogs::Answer::Cancel);
        triggerAction(f.form(), QStringLiteral("newRegistrationAction"));
        QCOMPARE(
            f.dialogs.questions,
            QStringList{QStringLiteral("Vill du spara pågående registrering innan ny startas?")});
        QCOMPARE(f.state->registration.row(0, 0, 1).kod, QStringLiteral("0_588"));
        QVERIFY(f.form()->hasUnsavedChanges());
        // Answering No this time clears the meal and the unsaved mark.
        f.dialogs.queueAnswer(Dialogs::Answer::No);
        triggerAction(f.form(), QStringLiteral("newRegistrationAction"));
        QVERIFY(f.state->registration.row(0, 0, 1).isEmpty());
        QVERIFY(!f.form()->hasUnsavedChanges());
    }

    void copyAndPasteMeal() {
        MainWindowFixture f;
        MainWindow* form = f.form();
        // Pasting before anything was copied only reports that there is no meal.
        triggerAction(form, QStringLiteral("pasteMealAction"));
        QCOMPARE(f.dialogs.messages.last(), QStringLiteral("Ingen måltid finns att kopiera"));
        putFood(*f.state);
        triggerAction(form, QStringLiteral("copyMealAction"));
        QCOMPARE(f.dialogs.messages.last(),
                 QStringLiteral("Måltiden är nu lagrad och kan klistras in i en annan måltid."));
        clickButton(form, QStringLiteral("lunchButton"));
        // The lunch button sets the current meal to 1.
        QCOMPARE(f.state->CurrentMeal, 1);
        triggerAction(form, QStringLiteral("pasteMealAction"));
        QVERIFY(f.form()->hasUnsavedChanges());
        auto* grid = child<QTableWidget>(form, QStringLiteral("mealGrid"));
        QCOMPARE(grid->item(0, 0)->text(), QStringLiteral("Äpple m. skal"));
        // 150 g of a 150 g piece shows as 1,0 pieces, with a decimal comma.
        QCOMPARE(grid->item(0, 1)->text(), QStringLiteral("1,0"));
        QCOMPARE(grid->item(0, 3)->text(), QStringLiteral("150"));
        auto* day = child<QComboBox>(form, QStringLiteral("dayBox"));
        // Once the day holds food its entry reads in capitals, "DAG1" in place of "dag1".
        QCOMPARE(day->itemText(0), QStringLiteral("DAG1"));
    }

    void delayedDabasLoadFillsTheBrands() {
        MainWindowFixture f;
        MainWindow* form = f.form();
        const int count = f.state->catalogue.DabasCount;
        QVERIFY(count > 0);
        // Empties the loaded state so the timer has to read everything again.
        f.state->catalogue.DabasFoods.clear();
        f.state->catalogue.DabasCount = 0;
        f.state->catalogue.DabasLoaded = false;
        auto* timer = child<QTimer>(form, QStringLiteral("dabasLoadTimer"));
        timer->start();
        // The reload is given up to three seconds.
        QTRY_VERIFY_WITH_TIMEOUT(f.state->catalogue.DabasLoaded, 3000);
        QCOMPARE(f.state->catalogue.DabasCount, count);
        // The timer is no longer active after the load.
        QVERIFY(!timer->isActive());
        auto* brands = child<QComboBox>(form, QStringLiteral("brandFilter"));
        QVERIFY(!brands->isHidden());
        QVERIFY(brands->count() > 1);
    }

    void brokenNutrientNumberEndsTheProgram() {
        TempDataFolder data;
        // The second line's number is not numeric.
        data.write(QStringLiteral("nvnamn.txt"), "15 Energi kJ,0\r\nxx Fel,0\r\n");
        auto state = std::make_unique<AppState>();
        state->DataDir = data.path();
        ScriptedDialogs dialogs;
        WindowSet windows(*state, dialogs);
        // The start is fatal, with exactly one message naming the name file.
        QCOMPARE(windows.create(), WindowSet::Result::Fatal);
        QCOMPARE(dialogs.messages, QStringList{QStringLiteral("Fel i namnfilen nvnamn.txt")});
    }

    // Returns an empty array when the built file cannot be read, which the data rows below then
    // treat as a missing file.
    static QByteArray withDamagedMiddlePage(const QString& file) {
        QFile f(QDir(TempDataFolder::builtData()).filePath(file));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        QByteArray bytes = f.readAll();
        // A 16-bit big-endian page size from bytes 16 and 17 of the header, so the file must hold
        // at least 18 bytes.
        const int pageSize = (quint8(bytes[16]) << 8) | quint8(bytes[17]);
        // Whole pages, halved and rounded down: a 20000-byte file with 4096-byte pages gives 4
        // pages, 2, and so offset 8192.
        const qsizetype middle = bytes.size() / pageSize / 2 * pageSize;
        // One whole page is overwritten with a single repeated byte; with two or more pages the
        // first page stays whole.
        bytes.replace(middle, pageSize, QByteArray(pageSize, char(0x5A)));
        return bytes;
    }

    void missingFilesAreReportedAndTheWindowStillComesUp_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("replacement");
        QTest::addColumn<QString>("mentions");
        // An empty replacement means the file is removed, not written.
        QTest::newRow("no database") << "vexamat.db" << QByteArray() << "vexamat.db";
        QTest::newRow("database is garbage")
            << "vexamat.db" << QByteArray(5000, 'x') << "vexamat.db";
        // Its food table is read while the check for damage runs; the damage is what is said.
        QTest::newRow("database with a damaged page")
            << "vexamat.db" << withDamagedMiddlePage(VexamatDatabase::kFileName) << "skadad";
        QTest::newRow("no name file") << "nvnamn.txt" << QByteArray() << "nvnamn.txt";
        QTest::newRow("name file of comments only")
            << "nvnamn.txt" << QByteArray("* tom\r\n") << "nvnamn.txt";
    }
    void missingFilesAreReportedAndTheWindowStillComesUp() {
        QFETCH(QString, file);
        QFETCH(QByteArray, replacement);
        QFETCH(QString, mentions);
        TempDataFolder data;
        if (replacement.isEmpty())
            data.remove(file);
        else
            data.write(file, replacement);
        auto state = std::make_unique<AppState>();
        state->DataDir = data.path();
        ScriptedDialogs dialogs;
        WindowSet windows(*state, dialogs);
        // Stopped rather than fatal: one message, and the message names the file or the damage.
        QCOMPARE(windows.create(), WindowSet::Result::Stopped);
        QCOMPARE(dialogs.messages.size(), 1);
        QVERIFY2(dialogs.messages.first().contains(mentions), qPrintable(dialogs.messages.first()));
        QVERIFY(windows.mainWindow());
        // The main window exists, and other windows can still be made.
        QVERIFY(windows.windows().window<MailWindow>()); // the other windows can still be made
    }

    void windowFirstTakesInputOnceTheFoodsAreIn() {
        TempDataFolder data;
        auto state = std::make_unique<AppState>();
        state->DataDir = data.path();
        ScriptedDialogs dialogs;
        WindowSet windows(*state, dialogs);
        // The window-first start returns Ok at once while the foods are still being read.
        QCOMPARE(windows.create(MainWindow::StartMode::WindowFirst), WindowSet::Result::Ok);
        MainWindow* form = windows.mainWindow();
        form->show();
        // Until the read is in, the window shows but takes no input.
        auto* search = child<QLineEdit>(form, QStringLiteral("searchEdit"));
        QVERIFY(!search->isEnabled());
        QVERIFY(!form->menuBar()->isEnabled());
        auto* status = child<QStatusBar>(form, QStringLiteral("statusBar"));
        QVERIFY(status->isVisible());
        // The status bar tells the user that the tables are being read.
        QCOMPARE(status->currentMessage(), QStringLiteral("Läser livsmedelstabellerna …"));
        int started = 0;
        bool complete = false;
        // The callback is told whether the start completed.
        form->whenStarted([&](bool c) {
            ++started;
            complete = c;
        });
        // Waits up to ten seconds for the callback, which must run exactly once.
        QTRY_COMPARE_WITH_TIMEOUT(started, 1, 10000);
        QVERIFY(complete);
        QVERIFY2(dialogs.messages.isEmpty(), qPrintable(dialogs.messages.join('\n')));
        QVERIFY(search->isEnabled());
        QVERIFY(form->menuBar()->isEnabled());
        QVERIFY(!status->isVisible());
        QVERIFY(state->catalogue.DabasLoaded);
        auto* groups = child<QComboBox>(form, QStringLiteral("groupFilter"));
        QVERIFY(groups->findText(QStringLiteral("Frukt, bär")) > 0);
        // It comes up showing the fruits, as a start that reads the foods first does.
        QCOMPARE(shownCompanions(form).size(), 100);
        // A search finds the foods read on the other thread.
        search->setFocus();
        typeText(search, QStringLiteral("mjölk"));
        auto* list = child<QListView>(form, QStringLiteral("foodListView"));
        // "Ananas" belongs to the fruit list shown first, so its absence shows the list was
        // refilled for the search.
        QTRY_VERIFY(findLine(list, QStringLiteral("Ananas")) < 0);
        QVERIFY(lineCount(list) > 10);
        // Every line holds the search word or begins with a space.
        for (int row = 0; row < lineCount(list); ++row)
            QVERIFY2(lineText(list, row).contains(QStringLiteral("mjölk"), Qt::CaseInsensitive) ||
                         lineText(list, row).startsWith(QLatin1Char(' ')),
                     qPrintable(lineText(list, row)));
        // A step asked for afterwards runs at once.
        form->whenStarted([&](bool) { ++started; });
        // A callback asked for after the start runs straight away, inside the call.
        QCOMPARE(started, 2);
    }

    void closingWhileTheFoodsAreReadEndsCleanly() {
        TempDataFolder data;
        auto state = std::make_unique<AppState>();
        state->DataDir = data.path();
        ScriptedDialogs dialogs;
        auto windows = std::make_unique<WindowSet>(*state, dialogs);
        QCOMPARE(windows->create(MainWindow::StartMode::WindowFirst), WindowSet::Result::Ok);
        bool started = false;
        windows->mainWindow()->whenStarted([&](bool) { started = true; });
        windows->mainWindow()->show();
        // The window is closed and the window set destroyed while the read is still under way.
        QVERIFY(windows->mainWindow()->close());
        windows.reset();
        // The read that was under way tells nobody, and nothing is left to run.
        QTest::qWait(50);
        QVERIFY(!started);
        QVERIFY(dialogs.messages.isEmpty());
    }

    void windowFirstReportsADamagedDatabaseOnceTheReadIsOver() {
        TempDataFolder data;
        // The window-first start is given a database with one damaged page.
        data.write(VexamatDatabase::kFileName, withDamagedMiddlePage(VexamatDatabase::kFileName));
        auto state = std::make_unique<AppState>();
        state->DataDir = data.path();
        ScriptedDialogs dialogs;
        WindowSet windows(*state, dialogs);
        QCOMPARE(windows.create(MainWindow::StartMode::WindowFirst), WindowSet::Result::Ok);
        MainWindow* form = windows.mainWindow();
        form->show();
        std::optional<bool> complete;
        form->whenStarted([&](bool c) { complete = c; });
        QTRY_VERIFY_WITH_TIMEOUT(complete.has_value(), 10000);
        // The start reports itself incomplete, with one message about the damage.
        QVERIFY(!*complete);
        QCOMPARE(dialogs.messages.size(), 1);
        QVERIFY2(dialogs.messages.first().contains(QStringLiteral("skadad")),
                 qPrintable(dialogs.messages.first()));
        // The window stays, and takes input for what needs no foods.
        QVERIFY(form->menuBar()->isEnabled());
    }
};

QTEST_MAIN(TstMainWindow)
#include "tst_mainwindow.moc"
