/*
 * Tests saving, opening and deleting registrations through the main window's actions.
 * MainWindowFixture supplies the state, a data directory and scripted dialogs: file names and
 * answers are queued beforehand, and the titles of file dialogs, messages and questions are
 * recorded for checking. putFood fills a meal row as one paste, typeNote types into the note
 * window, and fileLines reads a written file back. With these, each test compares the files, the
 * unsaved-changes flag, the window title and the messages with what the user did.
 */
#include "core/AppState.h"
#include "core/files/FileSet.h"
#include "core/files/FoodLookup.h"
#include "core/registration/MealPickLists.h"
#include "core/registration/RegistrationSession.h"
#include "core/text/TextCodec.h"
#include "support/MainWindowFixture.h"
#include "support/UserActions.h"
#include "ui/app/MainWindow.h"
#include "ui/files/NoteWindow.h"
#include "ui/files/RegistrationFiles.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTest>

using namespace vexamat;

namespace {

// The action is found by its object name, so the names passed in must match the main window's
// actions.
void trigger(MainWindow* form, const char* action) {
    triggerAction(form, QString::fromLatin1(action));
}

// The registration files' clock and side files are set up through the main window's
// RegistrationFiles: the one place these tests reach into the window.
RegistrationFiles& registrationFiles(MainWindow* form) {
    return form->registrationFiles();
}

// Types the note into the information window, line by line.
void typeNote(QWidget* info, const QStringList& lines) {
    // QVERIFY returns only from this helper, so a missing note box is recorded as a failure while
    // the test goes on.
    auto* memo = child<QPlainTextEdit>(info, QStringLiteral("noteEdit"));
    QVERIFY(memo);
    typeText(memo, lines.join(QLatin1Char('\n')));
}

QStringList fileLines(const QString& path) {
    QStringList lines;
    // A read failure is ignored: a missing file gives an empty list, which the caller's comparison
    // then catches.
    TextCodec::readLines(path, &lines);
    return lines;
}

// Puts a food of the tables into a row, as adding it from the food list does.
void putFood(AppState& state, int day, int meal, int row, const QString& code, float gram,
             const QString& klockan = {}) {
    // The food is looked up in the tables by its code, and an unknown code fails the test here.
    FoodLookup lookup(state);
    const FoodLookup::Food* food = lookup.find(code);
    QVERIFY(food);
    // Put there as a pasted meal would be: one edit of the registration.
    QVERIFY(state.registration.firstFreeRow(day, meal) == row);
    // Only the chosen row of this meal is filled and the other rows stay empty, which is why that
    // row must be the first free one; putting foods at rows 1 and then 2 meets this.
    Registration::Meal pasted;
    MealRow& r = pasted[std::size_t(row)];
    r.kod = food->kod;
    r.livsmedel = food->livsmedel;
    r.enhet = food->enhet;
    // The row's unit weight comes from the food's portion size.
    r.enhetsvikt = food->portionsstorlek;
    r.gram = gram;
    r.klockan = klockan;
    r.naring = food->naring;
    // The paste goes to the state's current day and meal, so these are switched to the target for
    // the call and put back afterwards, which leaves the view where it was.
    const int currentDay = state.CurrentDay;
    const int currentMeal = state.CurrentMeal;
    state.CurrentDay = day;
    state.CurrentMeal = meal;
    RegistrationSession(state).pasteMeal(pasted);
    state.CurrentDay = currentDay;
    state.CurrentMeal = currentMeal;
}

} // namespace

class TstRegistrationFilesUi : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void saveWritesTheFilesAndClearsChanged() {
        MainWindowFixture f;
        QCOMPARE(f.startResult(), WindowSet::Result::Ok);
        // A fixed date text makes the second line of the written file predictable.
        registrationFiles(f.form()).document().setDateText(
            [] { return QStringLiteral("2026-12-10"); });
        putFood(*f.state, 0, 1, 1, QStringLiteral("0_123"), 206, QStringLiteral("12:30"));
        f.state->norm.NormKind = QStringLiteral("standardnorm");
        f.state->norm.NormLabel = QStringLiteral("Kvinna 31-60 år");
        typeNote(f.windows().window<NoteWindow>(), {QStringLiteral("Kalle, 12 år")});
        QVERIFY(f.form()->hasUnsavedChanges());

        // The name is chosen without an extension, and the save adds ".vexa" and names the side
        // files after the same base.
        const QString chosen = f.data.filePath(QStringLiteral("kalle"));
        f.dialogs.queueFileName(chosen);
        trigger(f.form(), "saveRegistrationAction");

        const QString vexa = f.data.filePath(QStringLiteral("kalle.vexa"));
        QCOMPARE(f.dialogs.fileDialogs, QStringList{"Spara registrering"});
        QCOMPARE(f.dialogs.messages, QStringList());
        const QStringList lines = fileLines(vexa);
        // The file opens with "100", the date text and "flera maltider", and the header takes 12
        // lines, so the first meal marker sits at index 12.
        QCOMPARE(lines.mid(0, 3), (QStringList{"100", "2026-12-10", "flera maltider"}));
        // A meal's rows come before the "*day/meal" marker that closes it. The food put into day
        // 0, meal 1 sits between "*0/0" and "*0/1": first its code, then one line with its amount,
        // unit and time.
        QCOMPARE(lines.mid(12, 4), (QStringList{"*0/0", "0_123", "206.0/206@glas&12:30", "*0/1"}));
        QCOMPARE(fileLines(f.data.filePath(QStringLiteral("kalle.txt"))),
                 QStringList{"Kalle, 12 år"});
        const QStringList norm = fileLines(f.data.filePath(QStringLiteral("kalle.norm")));
        // The norm file has 84 lines, with the norm label at index 11.
        QCOMPARE(norm.size(), 84);
        QCOMPARE(norm.at(11), QStringLiteral("Kvinna 31-60 år"));
        // A successful save clears the flag and makes the .vexa path the registration title; the
        // window title adds three spaces and the norm label.
        QVERIFY(!f.form()->hasUnsavedChanges());
        QCOMPARE(f.state->RegistrationTitle, vexa);
        QCOMPARE(f.form()->windowTitle(), vexa + "   Kvinna 31-60 år");
    }

    void cancelledOrFailedSaveKeepsChanged() {
        MainWindowFixture f;
        putFood(*f.state, 0, 0, 1, QStringLiteral("0_123"), 50);
        f.dialogs.queueFileName(QString()); // the dialog is cancelled
        trigger(f.form(), "saveRegistrationAction");
        QVERIFY(f.form()->hasUnsavedChanges());

        // The directory "saknas" does not exist in the data directory, so writing there fails.
        f.dialogs.queueFileName(f.data.filePath(QStringLiteral("saknas/kalle.vexa")));
        trigger(f.form(), "saveRegistrationAction");
        QVERIFY(f.form()->hasUnsavedChanges());
        // One save, one message: nothing of the set was written.
        QCOMPARE(f.dialogs.messages.size(), 1);
        QVERIFY(f.dialogs.messages.at(0).startsWith("Kan ej spara registreringen\n"));
        // The message names the failure and ends by saying that the old file was kept.
        QVERIFY(f.dialogs.messages.at(0).endsWith(RegistrationDocument::kOldFileKept));
    }

    void openShowsWhatWasSaved() {
        MainWindowFixture f;
        // The date text "D1" shows up later in the titles of the opened registration.
        registrationFiles(f.form()).document().setDateText([] { return QStringLiteral("D1"); });
        putFood(*f.state, 2, 0, 1, QStringLiteral("0_123"), 50);
        putFood(*f.state, 2, 0, 2, QStringLiteral("egna001"), 150);
        putFood(*f.state, 0, 4, 1, QStringLiteral("Abbo001"), 200);
        putFood(*f.state, 5, 0, 1, QStringLiteral("0_123"), 75); // listed once, as on day 3
        // A glucose reading for day index 2, reading 1, which is checked after opening.
        f.state->GlucoseStore.set(2, 1, QStringLiteral("8:00"), QStringLiteral("5,5"));
        f.state->norm.NormKind = QStringLiteral("egennorm");
        f.state->norm.NormLabel = QStringLiteral("Egen norm 2000 kcal");
        // Every need gets 7.5, so any index, here 71, shows whether the norm came back.
        f.state->norm.ActiveNeed.fill(7.5f);
        typeNote(f.windows().window<NoteWindow>(), {"rad 1", "rad 2"});
        const QString vexa = f.data.filePath(QStringLiteral("kalle.vexa"));
        f.dialogs.queueFileName(vexa);
        trigger(f.form(), "saveRegistrationAction");

        // A second fixture opens the file, so everything it shows must have come through the file
        // the first one wrote.
        MainWindowFixture g;
        QCOMPARE(g.startResult(), WindowSet::Result::Ok);
        g.dialogs.queueFileName(vexa);
        trigger(g.form(), "openRegistrationAction");
        QCOMPARE(g.dialogs.fileDialogs, QStringList{"Öppna registrering"});
        QCOMPARE(g.dialogs.messages, QStringList());
        QCOMPARE(g.state->registration.row(2, 0, 2).livsmedel,
                 QStringLiteral("Mormors köttbullar (exempel)"));
        QCOMPARE(g.state->registration.row(0, 4, 1).gram, 200.0f);
        QCOMPARE(g.state->GlucoseStore.reading(2, 1).value, QStringLiteral("5,5"));
        QCOMPARE(g.state->norm.NormKind, QStringLiteral("egennorm"));
        QCOMPARE(g.state->norm.NormLabel, QStringLiteral("Egen norm 2000 kcal"));
        QCOMPARE(g.state->norm.ActiveNeed[71], 7.5f);
        QCOMPARE(g.state->note.lines(), (QStringList{"rad 1", "rad 2"}));
        QVERIFY(!g.form()->hasUnsavedChanges());
        // After opening, the registration title is the path, three spaces and the date text. The
        // window title puts the norm label before "  /" and the date: "   Egen norm 2000 kcal
        // /D1".
        QCOMPARE(g.state->RegistrationTitle, vexa + "   D1");
        QCOMPARE(g.form()->windowTitle(), vexa + "   Egen norm 2000 kcal  /D1");
        // The breakfast pick list is built from meal 0 of every day and lists each food once: code
        // 0_123 is used on day indexes 2 and 5 but appears once, and its companion text
        // "name{code}gram@unit" carries the 50 g of day index 2, not the 75 g. The food of meal 4
        // goes to the Mmal list.
        QCOMPARE(g.state->MealTypeFoods[MealPickLists::Frukost].names(),
                 (QStringList{"Mjölk fett 3% berikad", "Mormors köttbullar (exempel)"}));
        QCOMPARE(g.state->MealTypeFoods[MealPickLists::Frukost].companions().at(0),
                 QStringLiteral("Mjölk fett 3% berikad{0_123}50@glas"));
        QCOMPARE(g.state->MealTypeFoods[MealPickLists::Mmal].names(),
                 QStringList{"Exempel Näringsdryck vanilj"});

        // Day 3 is shown when chosen in the day box.
        chooseComboItem(child<QComboBox>(g.form(), QStringLiteral("dayBox")), 2);
        // Combo index 2 sets CurrentDay to 2, and grid row 1 shows registration row 2, one less
        // than the row number.
        QCOMPARE(g.state->CurrentDay, 2);
        QCOMPARE(child<QTableWidget>(g.form(), QStringLiteral("mealGrid"))->item(1, 0)->text(),
                 QStringLiteral("Mormors köttbullar (exempel)"));
    }

    // With unsaved rows, opening first asks whether to save; Cancel stops before any file dialog
    // and leaves the row in place.
    void openingAsksToSaveAndCancelKeepsTheRegistration() {
        MainWindowFixture f;
        putFood(*f.state, 0, 0, 1, QStringLiteral("0_123"), 50);
        f.dialogs.queueAnswer(Dialogs::Answer::Cancel);
        trigger(f.form(), "openRegistrationAction");
        QCOMPARE(f.dialogs.questions,
                 QStringList{"Vill du spara pågående registrering innan ny startas?"});
        QVERIFY(f.dialogs.fileDialogs.isEmpty());
        QCOMPARE(f.state->registration.row(0, 0, 1).kod, QStringLiteral("0_123"));
    }

    void brokenFileSaysSo() {
        MainWindowFixture f;
        // A first line that is not a number makes the file unreadable as a registration.
        f.data.write(QStringLiteral("trasig.vexa"), "inte en siffra\r\n");
        f.dialogs.queueFileName(f.data.filePath(QStringLiteral("trasig.vexa")));
        trigger(f.form(), "openRegistrationAction");
        QCOMPARE(f.dialogs.messages, QStringList{"Kan ej öppna registrering"});
    }

    void overflowIsToldOnce() {
        MainWindowFixture f;
        // The file has the 12-line header, then 101 rows of one food, all before the marker "*0/0"
        // and so all in day 0, meal 0, then markers for 21 days of 9 meals. Only 99 rows fit, and
        // the 2 left over are reported in a single message.
        QStringList lines{"100", "d", "flera maltider"};
        for (int i = 0; i < 9; ++i)
            lines << "reserv";
        for (int i = 0; i < 101; ++i)
            lines << "0_123"
                  << "1";
        for (int d = 0; d < 21; ++d)
            for (int m = 0; m < 9; ++m)
                lines << QStringLiteral("*%1/%2").arg(d).arg(m);
        f.data.write(QStringLiteral("stor.vexa"), TextCodec::joinLines(lines));
        f.dialogs.queueFileName(f.data.filePath(QStringLiteral("stor.vexa")));
        trigger(f.form(), "openRegistrationAction");
        QCOMPARE(f.dialogs.messages.size(), 1);
        QVERIFY(f.dialogs.messages.first().endsWith("Detta lästes inte in: 2 livsmedelsrader."));
        QCOMPARE(f.state->registration.filledRowCount(0, 0), 99);
    }

    void oldestLayoutTellsWhichFoodsAreMissing() {
        MainWindowFixture f;
        f.state->norm.NormLabel = QStringLiteral("Standard");
        // Day 1 breakfast: slot 0 empty, slot 1 milk, slot 2 a food no table has.
        f.data.write(QStringLiteral("gammal.vexa"),
                     TextCodec::joinLines({"0", "0", "0_150", "150", "9_999", "10"}));
        // A file without the "100" first line is read in the oldest layout, as a code and an
        // amount for each slot. The message counts day, meal and row from 1, so slot 2 of day 0,
        // meal 0 becomes "dag=1 maltid=1 rad=3", and the other foods are still loaded.
        const QString path = f.data.filePath(QStringLiteral("gammal.vexa"));
        f.dialogs.queueFileName(path);
        trigger(f.form(), "openRegistrationAction");
        QCOMPARE(f.dialogs.messages,
                 QStringList{"dag=1 maltid=1 rad=3 Livsmedel med nr 9_999 finns ej."});
        QCOMPARE(f.state->registration.row(0, 0, 2).livsmedel,
                 QStringLiteral("Mellanmjölk fett 1,5% berikad"));
        // This layout has no date, so the title is only the path and the norm label.
        QCOMPARE(f.form()->windowTitle(), path + "   Standard");
        // The grid shows registration row 2 in its row 1, with the amount 150 in column 3.
        QCOMPARE(child<QTableWidget>(f.form(), QStringLiteral("mealGrid"))->item(1, 3)->text(),
                 QStringLiteral("150"));
    }

    void deleteRemovesTheRegistrationFiles() {
        MainWindowFixture f;
        const char* const sideFiles[] = {".vexa",   ".txt",  ".norm",  ".akt",    ".enorm",
                                         ".harris", ".pers", ".kropp", ".ketogen"};
        // Every listed extension is created for the base name, plus one file with another base
        // name that must survive.
        for (const char* ext : sideFiles)
            f.data.write(QStringLiteral("kalle") + QString::fromLatin1(ext), "x\r\n");
        f.data.write(QStringLiteral("kalle2.pers"), "x\r\n");
        const QString vexa = f.data.filePath(QStringLiteral("kalle.vexa"));
        f.dialogs.queueFileName(vexa);
        f.dialogs.queueFileName(QString()); // the dialog opens again until cancelled
        trigger(f.form(), "deleteRegistrationAction");
        // The delete dialog opens again after each deletion, so the queued empty name ends the
        // loop and two dialogs are recorded.
        QCOMPARE(f.dialogs.fileDialogs, (QStringList{"Välj registrering som du vill radera.",
                                                     "Välj registrering som du vill radera."}));
        QCOMPARE(f.dialogs.messages, QStringList{vexa + " borttagen"});
        // Every file that belongs to the registration goes, and nothing of another one.
        for (const char* ext : sideFiles)
            QVERIFY2(!QFile::exists(f.data.filePath(QStringLiteral("kalle") + ext)), ext);
        QVERIFY(QFile::exists(f.data.filePath(QStringLiteral("kalle2.pers"))));
    }

    void sideFileOfTheNormKindIsWrittenAndRead() {
        MainWindowFixture f;
        QStringList written;
        QStringList read;
        // The side file registered for the norm kind "harrisnorm" gets a writer and a reader. The
        // writer records its path and writes one line; the reader records its path and reports
        // success.
        registrationFiles(f.form()).document().registerSideFile(
            QStringLiteral("harrisnorm"), {[&](const QString& p, QString* error) {
                                               written << p;
                                               return TextCodec::writeLines(p, {"Man"}, error);
                                           },
                                           [&](const QString& p, QString*) {
                                               read << p;
                                               return true;
                                           },
                                           {}});
        // The side file is written only because the norm kind matches the one registered.
        f.state->norm.NormKind = QStringLiteral("harrisnorm");
        const QString vexa = f.data.filePath(QStringLiteral("h.vexa"));
        f.dialogs.queueFileName(vexa);
        trigger(f.form(), "saveRegistrationAction");
        // Written beside its place first, then put there with the rest of the set.
        QCOMPARE(written,
                 QStringList{f.data.filePath(QStringLiteral("h.harris")) + FileSet::kAsideSuffix});
        QCOMPARE(fileLines(f.data.filePath(QStringLiteral("h.harris"))), QStringList{"Man"});
        // The aside file does not outlive the save.
        QVERIFY(!QFile::exists(written.first()));
        f.dialogs.queueFileName(vexa);
        trigger(f.form(), "openRegistrationAction");
        // Opening calls the reader with the final path, not the aside one.
        QCOMPARE(read, QStringList{f.data.filePath(QStringLiteral("h.harris"))});
    }

    void typingInTheNoteMarksTheRegistrationChanged() {
        MainWindowFixture f;
        QVERIFY(!f.form()->hasUnsavedChanges());
        // The note action shows the note window.
        trigger(f.form(), "noteAction");
        QVERIFY(f.windows().window<NoteWindow>()->isVisible());
        typeNote(f.windows().window<NoteWindow>(), {QStringLiteral("a")});
        QVERIFY(f.form()->hasUnsavedChanges());
        // A new registration asks to save, and empties the note.
        f.dialogs.queueAnswer(Dialogs::Answer::No);
        // The answer No starts the new registration without saving, after exactly one question.
        trigger(f.form(), "newRegistrationAction");
        QCOMPARE(f.dialogs.questions.size(), 1);
        QVERIFY(f.state->note.lines().isEmpty());
        QVERIFY(!f.form()->hasUnsavedChanges());
    }
};

QTEST_MAIN(TstRegistrationFilesUi)
#include "tst_registrationfiles_ui.moc"
