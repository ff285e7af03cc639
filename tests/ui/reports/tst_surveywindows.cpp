/*
 * Qt Test suite for the survey window and its summary window. Each test starts from a fresh
 * MainWindowFixture in the extended layout. Most then open the survey through its menu action, add
 * milk through the main window's food search, and type into the survey grid. They check the
 * SurveyProject behind the grid, the grid model, and the messages, questions and file dialogs
 * recorded by the fixture's scripted dialogs. Project rows and columns are 1-based with row 0
 * holding the titles, while the grid model is 0-based, so project cell (r, c) is model index (r -
 * 1, c - 1). Some tests build a SurveyProject or its file directly before opening or summarising
 * it, and one builds a survey window on its own AppState, NoMainWindow and ScriptedDialogs.
 */
#include "core/analysis/NutrientSelection.h"
#include "core/reports/SurveyProject.h"
#include "core/reports/SurveyProjectFile.h"
#include "core/text/TextCodec.h"
#include "support/MainWindowFixture.h"
#include "support/MealActions.h"
#include "support/NoMainWindow.h"
#include "support/ScriptedDialogs.h"
#include "support/UserActions.h"
#include "ui/app/MainWindow.h"
#include "ui/reports/SurveySummaryWindow.h"
#include "ui/reports/SurveyWindow.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

using namespace vexamat;

class TestSurveyWindows : public QObject {
    Q_OBJECT

    std::unique_ptr<MainWindowFixture> f;
    MainWindow* form() const { return f->form(); }
    AppState& state() { return *f->state; }
    WindowRegistry& windows() { return f->windows(); }
    SurveyWindow* survey() { return windows().window<SurveyWindow>(); }
    const SurveyProject& project() { return survey()->project(); }
    QTableView* grid() { return child<QTableView>(survey(), QStringLiteral("surveyTable")); }

    // QTRY_VERIFY keeps processing events until the window is visible or the timeout ends.
    void openSurvey() {
        triggerAction(form(), QStringLiteral("surveyAction"));
        QTRY_VERIFY(survey()->isVisible());
    }

    // The food reaches the survey while its window is visible.
    void addMilk() {
        // The food search sits in the main window, and typeIntoCell leaves the survey active, so
        // the main window is activated first.
        form()->activateWindow();
        addFoodFromList(form(), QStringLiteral("mjölk"), QStringLiteral("Mjölk fett 3% berikad"));
    }

    // Types into a survey cell (grid row, column) key by key, leaving its editor open.
    void typeIntoCell(int row, int column, const QString& text) {
        survey()->activateWindow();
        QTRY_VERIFY(survey()->isActiveWindow());
        // The 1-based project row and column become the 0-based grid cell that is clicked.
        clickCell(grid(), row - 1, column - 1);
        // The first character goes to the grid itself and opens the cell editor; the rest is typed
        // into that editor, found as the focus widget, which the caller later closes with Escape
        // or Return.
        typeText(grid(), text.left(1));
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QVERIFY2(editor, "no cell editor opened");
        typeText(editor, text.mid(1));
    }

private Q_SLOTS:
    void init() {
        f = std::make_unique<MainWindowFixture>();
        QCOMPARE(f->startResult(), WindowSet::Result::Ok);
        form()->show();
        // Clicked only when needed, so the layout ends extended whatever layout the fixture starts
        // in.
        if (!form()->isExtendedLayout())
            clickButton(form(), QStringLiteral("layoutButton"));
        QVERIFY(form()->isExtendedLayout());
    }
    void cleanup() {
        f->dialogs.verifyAllUsed();
        f.reset();
    }

    void menuItemOpensTheWindow() {
        QVERIFY(!survey()->isVisible());
        openSurvey();
        // Row 0's titles: the fixed columns, then the nutrients selected at start.
        const QAbstractItemModel* model = grid()->model();
        QCOMPARE(model->headerData(5, Qt::Horizontal).toString(), QStringLiteral("Livsmedel"));
        // The first nutrient selected at start, 15, titles model column 7.
        QCOMPARE(model->headerData(7, Qt::Horizontal).toString(), state().names.label(15));
        // Model column 129, project column 130, carries the unit title;
        // readWithTheNutrientsSelectedNow reads the default unit back from project column 130.
        QCOMPARE(model->headerData(129, Qt::Horizontal).toString(), QStringLiteral("Enhet"));
        QCOMPARE(model->headerData(0, Qt::Vertical).toString(), QStringLiteral("1"));
        QCOMPARE(model->rowCount(), 4999);
        QVERIFY(!child<QLabel>(survey(), QStringLiteral("leftOutNote"))->isVisible());
    }

    void pickedFoodLandsInTheSurveyNotTheMeal() {
        openSurvey();
        addMilk();
        // While the survey is visible, the picked food fills project row 1 with its name and a
        // default of 100 grams instead of going to the meal registration.
        QCOMPARE(project().cell(1, SurveyProject::kNameColumn),
                 QStringLiteral("Mjölk fett 3% berikad"));
        QCOMPARE(project().cell(1, SurveyProject::kGramColumn), QStringLiteral("100"));
        QCOMPARE(f->dialogs.messages.last(), SurveyProject::kFirstFoodHint);
        QVERIFY(state().registration.row(0, 0, 1).isEmpty());
        // The current cell moves to the gram column of the new row, ready for the amount.
        QCOMPARE(grid()->currentIndex().row(), 0);
        QCOMPARE(grid()->currentIndex().column(), SurveyProject::kGramColumn - 1);

        // Who, day and meal typed on the first row are copied to the next food's row.
        typeIntoCell(1, SurveyProject::kIdColumn, QStringLiteral("Anna"));
        // Escape closes the open cell editor before the next food is picked.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        addMilk();
        QCOMPARE(project().cell(2, SurveyProject::kIdColumn), QStringLiteral("Anna"));
        QCOMPARE(grid()->model()->index(1, 0).data().toString(), QStringLiteral("Anna"));

        // Once the survey is closed, picking a food goes to the meal registration again and survey
        // row 3 stays unused.
        survey()->close();
        QTRY_VERIFY(!survey()->isVisible());
        addMilk();
        QCOMPARE(state().registration.row(0, 0, 1).livsmedel,
                 QStringLiteral("Mjölk fett 3% berikad"));
        QVERIFY(!project().isUsed(3));
    }

    void typedGramsRecomputeTheRow() {
        openSurvey();
        addMilk();
        // The protein column is found from the position of nutrient 19 in the project's selection,
        // offset by kFirstValueColumn.
        const int protein = SurveyProject::kFirstValueColumn +
                            int(project().nutrients().indexOf(19)); // 3.5 g per 100 g
        QCOMPARE(project().cell(1, protein), QStringLiteral("3.5"));
        typeIntoCell(1, SurveyProject::kGramColumn, QStringLiteral("300"));
        // 300 g at 3.5 g per 100 g gives 3 x 3.5 = 10.5; QTRY_COMPARE keeps processing events
        // until the recomputed value shows in both the project and the grid.
        QTRY_COMPARE(project().cell(1, protein), QStringLiteral("10.5"));
        QTRY_COMPARE(grid()->model()->index(0, protein - 1).data().toString(),
                     QStringLiteral("10.5"));
        // Enter hands the keyboard back to the food search.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_COMPARE(QApplication::focusWidget(),
                     child<QLineEdit>(form(), QStringLiteral("searchEdit")));
    }

    void rightClickListsTheUnits() {
        openSurvey();
        addMilk();
        // Model column 5 of the first food row is right-clicked to open the unit list.
        const QRect cell = grid()->visualRect(grid()->model()->index(0, 5));
        QTest::mouseClick(grid()->viewport(), Qt::RightButton, {}, cell.center());
        auto* units = child<QListWidget>(survey(), QStringLiteral("unitList"));
        QTRY_VERIFY(units->isVisible());
        QStringList lines;
        for (int i = 0; i < units->count(); ++i)
            lines << units->item(i)->text();
        // The units after the default glass; a decilitre brings a tablespoon of 103 / 6,6 g and a
        // teaspoon of 103 / 20 g with it.
        QCOMPARE(lines,
                 (QStringList{"Mjölk fett 3% berikad", "dl  g/103", "16  g/msk", "5   g/tsk"}));
        // The right-click leaves the current cell in the gram column.
        QCOMPARE(grid()->currentIndex().column(), SurveyProject::kGramColumn - 1);
    }

    void saveReadAndSummary() {
        openSurvey();
        addMilk();
        typeIntoCell(1, SurveyProject::kIdColumn, QStringLiteral("A"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        typeIntoCell(1, SurveyProject::kDayColumn, QStringLiteral("1"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        // The second milk row takes the typed id and day from row 1, so both rows belong to one
        // person on one day.
        addMilk();
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("studie"));
        // The name is given without a suffix; the project is expected on disk with .skv added.
        f->dialogs.queueFileName(path);
        triggerAction(survey(), QStringLiteral("saveAction"));
        QCOMPARE(f->dialogs.fileDialogs.last(), QStringLiteral("Spara projekt"));
        QCOMPARE(f->dialogs.messages.last(), QStringLiteral("2 rader sparade."));
        QVERIFY(QFile::exists(path + QStringLiteral(".skv")));

        // Saved: "Ny" asks nothing.
        triggerAction(survey(), QStringLiteral("newAction"));
        QCOMPARE(f->dialogs.messages.last(),
                 QStringLiteral("Bestäm vilka näringsämnen du vill räkna med, du kan inte ändra "
                                "det sedan."));
        // Since the project was just saved, Ny clears it without a question, so no answer is
        // queued for it.
        QCOMPARE(project().usedRowCount(), 0);

        f->dialogs.queueFileName(path + QStringLiteral(".skv"));
        // Opening the saved file restores both rows and titles the window with its path.
        triggerAction(survey(), QStringLiteral("openAction"));
        QCOMPARE(f->dialogs.messages.last(),
                 QStringLiteral("Kolla att du räknar med samma näringsämnen som tidgare, annars "
                                "blir det fel."));
        QCOMPARE(project().usedRowCount(), 2);
        QCOMPARE(survey()->windowTitle(), path + QStringLiteral(".skv"));

        clickButton(survey(), QStringLiteral("showSummaryButton"));
        SurveySummaryWindow* summary = windows().window<SurveySummaryWindow>();
        QTRY_VERIFY(summary->isVisible());
        const QAbstractItemModel* model =
            child<QTableView>(summary, QStringLiteral("summaryTable"))->model();
        // Reads the summary model with the same 1-based coordinates as the project.
        const auto text = [&](int row, int column) {
            return model->index(row - 1, column - 1).data().toString();
        };
        // Row 1 carries the person id, row 2 the day sum label, row 3 the mean label, and row 4 is
        // empty after this one person.
        QCOMPARE(text(1, 1), QStringLiteral("A"));
        QCOMPARE(text(2, 4), QStringLiteral("Dagsumma"));
        QCOMPARE(text(3, 2), QStringLiteral("Medelvärde"));
        const int kcal = SurveyProject::kFirstValueColumn + int(project().nutrients().indexOf(16));
        QCOMPARE(text(3, kcal), QStringLiteral("120.00")); // 2 x 60 kcal on one day
        QCOMPARE(model->headerData(kcal - 1, Qt::Horizontal).toString(), state().names.label(16));
        QCOMPARE(text(4, 1), QString());

        const QString excel = dir.filePath(QStringLiteral("summa.skv"));
        f->dialogs.queueFileName(excel);
        clickButton(summary, QStringLiteral("toExcelButton"));
        QCOMPARE(f->dialogs.messages.last(), QStringLiteral("3 rader sparade."));
        QByteArray bytes;
        {
            QFile file(excel);
            QVERIFY(file.open(QIODevice::ReadOnly));
            bytes = file.readAll();
        }
        // The export ends each of its 3 rows with CRLF, and the mean row starts with the person id
        // followed by empty semicolon-separated fields.
        QCOMPARE(bytes.count("\r\n"), 3);
        QVERIFY(bytes.contains("\r\nA;Medelv\xe4rde;;;;;;"));
    }

    void damagedProjectKeepsTheRowsReadSoFar() {
        // The damaged file is built from a real project: rows P1 to P3, each with a number in the
        // first nutrient column, turned into lines by SurveyProjectFile.
        SurveyProject saved;
        saved.setNutrients(state().selection, state().names);
        for (int r = 1; r <= 3; ++r) {
            saved.setCell(r, SurveyProject::kIdColumn, QStringLiteral("P%1").arg(r));
            saved.setCell(r, SurveyProject::kNameColumn, QStringLiteral("Mat"));
            saved.setCell(r, SurveyProject::kFirstValueColumn, QStringLiteral("1"));
        }
        QStringList lines = SurveyProjectFile::lines(saved);
        // lines[2] is the file's third line, row P2; its first value becomes a word, so reading
        // stops there with only P1 read.
        lines[2].replace(QStringLiteral(";Mat;;1;"), QStringLiteral(";Mat;;ett;"));
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("trasig.skv"));
        QVERIFY(TextCodec::writeLines(path, lines));

        openSurvey();
        // Three unsaved milk rows make the open action ask whether to save first; the queued No
        // discards them.
        addMilk();
        addMilk();
        addMilk();
        f->dialogs.queueAnswer(Dialogs::Answer::No);
        f->dialogs.queueFileName(path);
        triggerAction(survey(), QStringLiteral("openAction"));
        QCOMPARE(f->dialogs.questions,
                 QStringList{"Vill du spara pågående registrering innan ny startas?"});
        QCOMPARE(f->dialogs.messages.last(),
                 QStringLiteral("Rad 3 i filen: \"ett\" under \"%1\" är inget tal. De 1 rader "
                                "som lästes före den finns kvar.")
                     .arg(state().names.label(15)));
        // Only P1 is kept: grid row 2 is empty and the window title is not the damaged file's
        // path.
        QCOMPARE(project().usedRowCount(), 1);
        QCOMPARE(grid()->model()->index(0, 0).data().toString(), QStringLiteral("P1"));
        QCOMPARE(grid()->model()->index(1, 5).data().toString(), QString());
        QVERIFY(survey()->windowTitle() != path);
    }

    void readWithTheNutrientsSelectedNow() {
        // Saved with only protein selected, 200 g of milk and a code no table has.
        NutrientSelection proteinOnly;
        proteinOnly.setSelected(19, true);
        SurveyProject old;
        // The file is written with protein as its only nutrient, so its first value column holds
        // protein rather than the nutrients selected at start.
        old.setNutrients(proteinOnly, state().names);
        old.setCell(1, SurveyProject::kIdColumn, QStringLiteral("A"));
        old.setCell(1, SurveyProject::kGramColumn, QStringLiteral("200"));
        old.setCell(1, SurveyProject::kNameColumn, QStringLiteral("Mjölk"));
        old.setCell(1, SurveyProject::kCodeColumn, QStringLiteral("0_123"));
        old.setCell(1, SurveyProject::kFirstValueColumn, QStringLiteral("7.0"));
        old.setCell(2, SurveyProject::kNameColumn, QStringLiteral("Borta"));
        old.setCell(2, SurveyProject::kCodeColumn, QStringLiteral("finns_inte"));
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("gammal.skv"));
        QString error;
        QCOMPARE(SurveyProjectFile::write(old, path, &error), 3);

        openSurvey();
        f->dialogs.queueFileName(path);
        // Opened through this hidden action, the rows get values recomputed for the nutrients
        // selected now instead of the file's own columns.
        triggerHiddenAction(survey(), QStringLiteral("openWithNewNutrientsAction"));
        QCOMPARE(f->dialogs.fileDialogs.last(), QStringLiteral("Öppna registrering"));
        QCOMPARE(survey()->windowTitle(), path);
        QCOMPARE(project().usedRowCount(), 2);
        const int kcal = SurveyProject::kFirstValueColumn + int(project().nutrients().indexOf(16));
        const int protein =
            SurveyProject::kFirstValueColumn + int(project().nutrients().indexOf(19));
        // 200 g at 60 kcal per 100 g gives 2 x 60 = 120, and at 3.5 g protein per 100 g it gives
        // 7.0; the unit column gets the default glas.
        QCOMPARE(project().cell(1, kcal), QStringLiteral("120"));    // 60 kcal per 100 g
        QCOMPARE(project().cell(1, protein), QStringLiteral("7.0")); // 3.5 g per 100 g
        QCOMPARE(project().cell(1, 130), QStringLiteral("glas"));
        // The code no table has leaves row 2 without values, and row 0 now titles the column with
        // the current nutrient 16.
        QCOMPARE(project().cell(2, kcal), QString());
        QCOMPARE(project().cell(0, kcal), state().names.label(16));
    }

    void cancelledQuestionKeepsTheRows() {
        openSurvey();
        addMilk();
        // Cancel on the save question leaves the project as it was.
        f->dialogs.queueAnswer(Dialogs::Answer::Cancel);
        triggerAction(survey(), QStringLiteral("newAction"));
        QCOMPARE(project().usedRowCount(), 1);
        // Yes, then a cancelled save dialog: nothing is lost either.
        f->dialogs.queueAnswer(Dialogs::Answer::Yes);
        // An empty name cancels the save dialog that Yes opens, and the rows still stay.
        f->dialogs.queueFileName(QString());
        triggerAction(survey(), QStringLiteral("newAction"));
        QCOMPARE(project().usedRowCount(), 1);
    }

    void summaryLongerThanItsGrid() {
        // 600 persons of one row each: three summary rows each, 1,800 in all.
        SurveyProject big;
        big.setNutrients(state().selection, state().names);
        for (int r = 1; r <= 600; ++r) {
            big.setCell(r, SurveyProject::kIdColumn, QStringLiteral("P%1").arg(r));
            big.setCell(r, SurveyProject::kNameColumn, QStringLiteral("Mat"));
            big.setCell(r, SurveyProject::kFirstValueColumn, QStringLiteral("10"));
        }
        // The summary window is shown directly with the built project, without opening the survey.
        SurveySummaryWindow* summary = windows().window<SurveySummaryWindow>();
        summary->show();
        summary->showSummary(big);
        // rows() holds the whole summary while the table model is capped at 1499 rows; person k
        // fills summary rows 3k - 2 to 3k, so the last shown row, 1-based 1499, lies in P500's
        // rows 1498 to 1500.
        QCOMPARE(summary->rows().size(), 1800);
        const QAbstractItemModel* model =
            child<QTableView>(summary, QStringLiteral("summaryTable"))->model();
        QCOMPARE(model->rowCount(), 1499);
        QCOMPARE(model->index(1498, 0).data().toString(), QStringLiteral("P500"));
        auto* note = child<QLabel>(summary, QStringLiteral("leftOutNote"));
        QVERIFY(note->isVisible());
        QCOMPARE(note->text(), QStringLiteral("Sammanställningen har 1800 rader men bara de första "
                                              "1499 får plats här. Till Excel skriver alla 1800."));
        QTemporaryDir dir;
        f->dialogs.queueFileName(dir.filePath(QStringLiteral("alla.skv")));
        // The export writes every summary row, not only those the table shows.
        clickButton(summary, QStringLiteral("toExcelButton"));
        QCOMPARE(f->dialogs.messages.last(), QStringLiteral("1800 rader sparade."));

        // The survey's own project fits, so the left-out note is hidden again.
        summary->showSummary(project());
        QVERIFY(!note->isVisible());
    }

    void moreNutrientsThanTheGridHolds() {
        // A separate AppState with nutrients 15 to 86 selected, 72 in all, labelled nv15 to nv86;
        // the window is built on it without the fixture's main window.
        AppState wide;
        for (int n = 15; n <= 86; ++n) {
            wide.names.NutrientLabel[n] = QStringLiteral("nv%1").arg(n);
            wide.selection.setSelected(n, true);
        }
        NoMainWindow none;
        ScriptedDialogs dialogs;
        SurveyWindow window(wide, none, dialogs);
        window.show();
        auto* note = child<QLabel>(&window, QStringLiteral("leftOutNote"));
        // The grid takes the first 60 selected, 15 to 74; the other 12, 75 to 86, are named in the
        // note and not counted.
        QVERIFY(note->isVisible());
        QCOMPARE(note->text(),
                 QStringLiteral("Rutnätet rymmer 60 näringsämnen. Dessa 12 valda får inte plats "
                                "och räknas inte med: nv75, nv76, nv77, nv78, nv79, nv80, nv81, "
                                "nv82, nv83, nv84, nv85, nv86."));
        const QAbstractItemModel* model =
            child<QTableView>(&window, QStringLiteral("surveyTable"))->model();
        // The 60 nutrient titles fill model columns 7 to 66, so nv74 ends at 66; the test expects
        // nv15 again at 67 and the unit title still at 129.
        QCOMPARE(model->headerData(66, Qt::Horizontal).toString(), QStringLiteral("nv74"));
        QCOMPARE(model->headerData(67, Qt::Horizontal).toString(), QStringLiteral("nv15"));
        QCOMPARE(model->headerData(129, Qt::Horizontal).toString(), QStringLiteral("Enhet"));
    }

    void rowOperations() {
        openSurvey();
        addMilk();
        addMilk();
        // Inserting at grid row 0 pushes the two milk rows down to project rows 2 and 3.
        clickCell(grid(), 0, 0);
        clickButton(survey(), QStringLiteral("insertRowButton"));
        QVERIFY(!project().isUsed(1));
        QVERIFY(project().isUsed(2) && project().isUsed(3));
        clickCell(grid(), 1, 0);
        // Deleting project row 2 moves row 3 up into it, leaving row 2 used and row 3 free.
        clickButton(survey(), QStringLiteral("deleteRowButton"));
        QVERIFY(!project().isUsed(1));
        QVERIFY(project().isUsed(2));
        QVERIFY(!project().isUsed(3));
    }
};

QTEST_MAIN(TestSurveyWindows)
#include "tst_surveywindows.moc"
