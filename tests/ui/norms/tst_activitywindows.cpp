/*
 * Drives the main window and its activities window through a per-test fixture, checking the
 * activity norm that the test flow implies: base metabolism from age, weight and sex, plus the
 * energy of listed activities. init builds a fresh MainWindowFixture and cleanup tears it down, so
 * no state carries between tests. The helpers at the bottom look the activities window and its
 * widgets up again on every call. Scripted dialog answers, file names and inputs are queued on the
 * fixture before the action that asks for them, and the fixture records the messages shown.
 */
#include "core/AppState.h"
#include "core/text/TextCodec.h"
#include "support/CellEditing.h"
#include "support/MainWindowFixture.h"
#include "support/UserActions.h"
#include "ui/app/MainWindow.h"
#include "ui/norms/ActivitiesWindow.h"
#include "ui/norms/ActivityTableWindow.h"

#include <QAction>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QFile>
#include <QHorizontalStackedBarSeries>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

using namespace vexamat;

namespace {

// Minutes column of the activity grids; column 0 holds the shown name, 1 a per-minute figure and 3
// the row's energy.
constexpr int kMinutes = 2;

// Reads the active norm's value for a nutrient by mapping its number to a slot with nutrientSlot.
float need(const AppState& state, int nutrientNo) {
    return state.norm.ActiveNeed[nutrientSlot(nutrientNo)];
}

// Yields an empty array when the file cannot be opened, so a missing file compares as empty
// content.
QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Cells with no item read as an empty string, which is how the tests see a row that was cleared or
// moved up.
QString text(QTableWidget* grid, int row, int column) {
    const QTableWidgetItem* item = grid->item(row, column);
    return item ? item->text() : QString();
}

} // namespace

// Each slot runs between init and cleanup, which the QtTest framework calls automatically around
// every test function.
class TstActivityWindows : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The fixture must start Ok before anything else runs. The extended layout is switched on
    // because every test reaches the activities window through activitiesAction; the second
    // fixture later repeats this step before the same action.
    void init() {
        m_fx = std::make_unique<MainWindowFixture>();
        QCOMPARE(m_fx->startResult(), WindowSet::Result::Ok);
        if (!form()->isExtendedLayout())
            clickButton(form(), QStringLiteral("layoutButton"));
    }
    // No is queued first, so any unsaved-changes question that close raises gets an answer instead
    // of waiting on the user.
    void cleanup() {
        if (form()->hasUnsavedChanges())
            m_fx->dialogs.queueAnswer(Dialogs::Answer::No);
        form()->close();
        m_fx.reset();
    }

    // The window opens with defaults of age 15 and a base metabolism of 1356 kcal. The group
    // filter's first entry is the all-groups item, and list entries end with the bracketed factor,
    // as in "Sova (1.0)".
    void menuItemsShowTheWindows() {
        triggerAction(form(), QStringLiteral("activitiesAction"));
        QVERIFY(aktiv()->isVisible());
        QCOMPARE(aktiv()->windowTitle(), QStringLiteral("Dina aktiviteter"));
        QCOMPARE(box("ageEdit")->text(), QStringLiteral("15"));
        QCOMPARE(box("bmrEdit")->text(), QStringLiteral("1356"));
        QCOMPARE(child<QLabel>(aktiv(), QStringLiteral("activityEnergyLabel"))->text(),
                 QStringLiteral("Aktivitet, kcal"));
        QComboBox* groups = child<QComboBox>(aktiv(), QStringLiteral("groupFilter"));
        QCOMPARE(groups->itemText(0), QStringLiteral(" Alla grupper"));
        QVERIFY(groups->findText(QStringLiteral("Sport")) > 0);
        QCOMPARE(list()->item(0)->text().endsWith(')'), true);

        // The detailed activities had no window of their own: no menu item offers them.
        QVERIFY(!form()->findChild<QAction*>(QStringLiteral("veckoaktiviteter")));
    }

    // Going from age 40, weight 80 and the second sex choice, the base metabolism becomes 1807
    // kcal. One hour of volleyball adds 226, and the norm label shows the sum, 1807 + 226 = 2033
    // kcal/day.
    void anActivityMakesTheActivityNorm() {
        triggerAction(form(), QStringLiteral("activitiesAction"));
        retype(box("ageEdit"), QStringLiteral("40"));
        retype(box("weightEdit"), QStringLiteral("80"));
        clickButton(aktiv(), QStringLiteral("sexChoiceItem1"));
        // Changing these boxes already turns the norm into the activity norm, before any activity
        // is added.
        QCOMPARE(box("bmrEdit")->text(), QStringLiteral("1807"));
        QCOMPARE(m_fx->state->norm.NormKind, QStringLiteral("aktivnorm"));

        addActivity(QStringLiteral("Sport"), QStringLiteral("Volleyboll (4.0)"));
        QCOMPARE(text(grid(), 1, 0), QStringLiteral("Volleyboll (4.0)"));
        // The figure uses a decimal comma; 3.76 × 60 minutes = 225.6, which is shown rounded as
        // 226.
        QCOMPARE(text(grid(), 1, 1), QStringLiteral("3,76"));
        QCOMPARE(text(grid(), 1, kMinutes), QStringLiteral("30"));
        typeMinutes(1, QStringLiteral("60"));
        QCOMPARE(text(grid(), 1, 3), QStringLiteral("226"));
        QCOMPARE(box("activityEnergyEdit")->text(), QStringLiteral("226"));
        // A day has 1440 minutes; the one hour of activity leaves 1440 − 60 = 1380.
        QCOMPARE(box("minutesLeftEdit")->text(), QStringLiteral("1380"));

        const AppState& s = *m_fx->state;
        // The same label also goes into the main window's title, prefixed with "Norm: ".
        QCOMPARE(s.norm.NormLabel, QStringLiteral("Man 40 år, 80 kg.  2033 kcal/dag"));
        QCOMPARE(form()->windowTitle(), QStringLiteral("Norm: Man 40 år, 80 kg.  2033 kcal/dag"));
        QCOMPARE(qRound(need(s, nutrient::Kcal)), 2033);
        QCOMPARE(s.norm.NormNumber, 4);
        QVERIFY(form()->hasUnsavedChanges());

        auto* chart = child<QChartView>(aktiv(), QStringLiteral("energyChart"))->chart();
        QCOMPARE(chart->title(), QStringLiteral("Dagens intag och förbruktning av energi, kcal"));
        const auto* series = qobject_cast<QHorizontalStackedBarSeries*>(chart->series().first());
        // Bar set 1 carries the base metabolism and bar set 2 the activity energy, both at
        // category index 1.
        QCOMPARE(series->barSets().at(1)->at(1), 1807.0);
        QCOMPARE(qRound(series->barSets().at(2)->at(1)), 226);

        // kJ shows every energy figure in kJ and leaves the norm as it was.
        clickButton(aktiv(), QStringLiteral("unitChoiceItem1"));
        // These values fit a factor of 4.184 kJ per kcal: 1807 × 4.184 ≈ 7560, and 225.6 × 4.184 ≈
        // 944 (not 226 × 4.184 ≈ 946). That means the kJ grid converts the unrounded energy.
        QCOMPARE(box("bmrEdit")->text(), QStringLiteral("7560"));
        QCOMPARE(child<QLabel>(aktiv(), QStringLiteral("bmrLabel"))->text(),
                 QStringLiteral("Grundförbrukn. kJ"));
        QTableWidget* kj = child<QTableWidget>(aktiv(), QStringLiteral("kjGrid"));
        QVERIFY(kj->isVisible());
        QVERIFY(!grid()->isVisible());
        QCOMPARE(text(kj, 1, 3), QStringLiteral("944"));
        QCOMPARE(qRound(need(s, nutrient::Kcal)), 2033);
        QCOMPARE(chart->title(), QStringLiteral("Dagens intag och förbruktning av energi, kJ"));
    }

    // Increase adds 10 minutes (5 → 15). Below that, decrease steps down one minute at a time, and
    // a decrease at 1 minute asks whether to remove the row.
    void okaAndMinskaStepTheMinutes() {
        triggerAction(form(), QStringLiteral("activitiesAction"));
        addActivity(QStringLiteral(" Alla grupper"), QStringLiteral("Sova (1.0)"));
        typeMinutes(1, QStringLiteral("5"));
        clickButton(aktiv(), QStringLiteral("increaseButton"));
        QCOMPARE(text(grid(), 1, kMinutes), QStringLiteral("15"));
        QStringList seen;
        for (int i = 0; i < 5; ++i) {
            clickButton(aktiv(), QStringLiteral("decreaseButton"));
            seen << text(grid(), 1, kMinutes);
        }
        // From 15 the first decrease lands on 5, and every later click takes one minute off.
        QCOMPARE(seen, (QStringList{"5", "4", "3", "2", "1"}));
        // Yes is queued before the click that asks; the removed row then gives back the full 1440
        // minutes.
        m_fx->dialogs.queueAnswer(Dialogs::Answer::Yes);
        clickButton(aktiv(), QStringLiteral("decreaseButton"));
        QCOMPARE(m_fx->dialogs.questions, QStringList{"Vill du ta bort denna rad?"});
        QCOMPARE(text(grid(), 1, 0), QString());
        QCOMPARE(box("minutesLeftEdit")->text(), QStringLiteral("1440"));
    }

    // Sleep and volleyball are added with 30 minutes each by default. Once the first row is
    // removed, volleyball moves up to row 1 and only its 30 minutes count: 1440 − 30 = 1410.
    void removingARowMovesTheOthersUp() {
        triggerAction(form(), QStringLiteral("activitiesAction"));
        addActivity(QStringLiteral(" Alla grupper"), QStringLiteral("Sova (1.0)"));
        addActivity(QStringLiteral(" Alla grupper"), QStringLiteral("Volleyboll (4.0)"));
        grid()->setCurrentCell(1, 0);
        clickButton(aktiv(), QStringLiteral("removeRowButton"));
        QCOMPARE(text(grid(), 1, 0), QStringLiteral("Volleyboll (4.0)"));
        QCOMPARE(text(grid(), 2, 0), QString());
        QCOMPARE(box("minutesLeftEdit")->text(), QStringLiteral("1410"));
    }

    // Each row gives the box, the letter typed, the expected message and the box's unchanged
    // default value.
    void numberBoxesRefuseLetters_data() {
        QTest::addColumn<QString>("boxName");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("kept");
        QTest::newRow("age") << "ageEdit"
                             << "x"
                             << "Skriv ålder som ett tal."
                             << "15";
        QTest::newRow("weight") << "weightEdit"
                                << "k"
                                << "Skriv vikten som ett tal större än 0."
                                << "55";
    }
    void numberBoxesRefuseLetters() {
        QFETCH(QString, boxName);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(QString, kept);
        triggerAction(form(), QStringLiteral("activitiesAction"));
        QLineEdit* edit = box(boxName);
        edit->setFocus();
        // The cursor moves to the end without selecting, so the letter is appended to the default
        // and the whole entry is rejected.
        edit->end(false);
        typeText(edit, typed);
        QCOMPARE(m_fx->dialogs.messages, QStringList{message});
        QCOMPARE(edit->text(), kept);
        // A rejected entry must not switch the norm to the activity norm.
        QVERIFY(m_fx->state->norm.NormKind != QStringLiteral("aktivnorm"));
    }

    // Typing text into the minutes cell shows a message and restores the default 30. Editing the
    // name column is refused and keeps the old name.
    void minutesRefuseLettersAndOtherColumnsAreFixed() {
        triggerAction(form(), QStringLiteral("activitiesAction"));
        addActivity(QStringLiteral(" Alla grupper"), QStringLiteral("Sova (1.0)"));
        typeMinutes(1, QStringLiteral("en timme"));
        QCOMPARE(m_fx->dialogs.messages, QStringList{"Skriv minuterna som ett tal, 0 eller mer."});
        QCOMPARE(text(grid(), 1, kMinutes), QStringLiteral("30"));
        typeIntoCell(1, 0, QStringLiteral("Dansa"));
        QCOMPARE(m_fx->dialogs.messages.last(), QStringLiteral("Du kan inte ändra i denna kolumn"));
        QCOMPARE(text(grid(), 1, 0), QStringLiteral("Sova (1.0)"));
    }

    // Saving appends ".akt" to the chosen name. Opening the list restores the age (40 over the
    // retyped 20) and the row, and rebuilds the norm label from the list.
    void activityListSavedAndOpenedFromTheWindow() {
        triggerAction(form(), QStringLiteral("activitiesAction"));
        retype(box("ageEdit"), QStringLiteral("40"));
        addActivity(QStringLiteral(" Alla grupper"), QStringLiteral("Volleyboll (4.0)"));
        const QString path = m_fx->data.filePath(QStringLiteral("dag1"));
        m_fx->dialogs.queueFileName(path);
        triggerAction(aktiv(), QStringLiteral("saveActivityListAction"));
        QStringList lines;
        QVERIFY(TextCodec::readLines(path + QStringLiteral(".akt"), &lines));
        // The first lines of the list hold the age, the weight and a third field, followed by the
        // row's name, its minutes and its factor as text.
        QCOMPARE(lines.mid(0, 6), (QStringList{"40", "55", "0", "Volleyboll (4.0)", "30", "4.0"}));

        clickButton(aktiv(), QStringLiteral("removeRowButton"));
        retype(box("ageEdit"), QStringLiteral("20"));
        // Here the open dialog gets the full name with the extension, whereas save got it without
        // one.
        m_fx->dialogs.queueFileName(path + QStringLiteral(".akt"));
        triggerAction(aktiv(), QStringLiteral("openActivityListAction"));
        QCOMPARE(m_fx->dialogs.fileDialogs,
                 (QStringList{"Spara aktivitetslista", "Hämta aktivitetslista"}));
        QCOMPARE(box("ageEdit")->text(), QStringLiteral("40"));
        QCOMPARE(text(grid(), 1, 0), QStringLiteral("Volleyboll (4.0)"));
        QCOMPARE(m_fx->state->norm.NormLabel,
                 QStringLiteral("Kvinna 40 år, 55 kg.  1389 kcal/dag"));
    }

    // Saving a registration writes an .akt file beside the .vexa file with the same base name. A
    // second fixture that opens the registration gets the activity window's fields, the same norm
    // and a clean saved state, with no messages.
    void registrationKeepsItsActivities() {
        triggerAction(form(), QStringLiteral("activitiesAction"));
        retype(box("ageEdit"), QStringLiteral("40"));
        addActivity(QStringLiteral(" Alla grupper"), QStringLiteral("Volleyboll (4.0)"));
        const float kcal = need(*m_fx->state, nutrient::Kcal);
        const QString vexa = m_fx->data.filePath(QStringLiteral("kalle.vexa"));
        m_fx->dialogs.queueFileName(vexa);
        triggerAction(form(), QStringLiteral("saveRegistrationAction"));
        QVERIFY(QFile::exists(m_fx->data.filePath(QStringLiteral("kalle.akt"))));

        // A separate fixture stands in for a second run of the program; it is closed explicitly
        // because cleanup only handles m_fx.
        MainWindowFixture g;
        g.dialogs.queueFileName(vexa);
        triggerAction(g.form(), QStringLiteral("openRegistrationAction"));
        QCOMPARE(g.dialogs.messages, QStringList());
        auto* other = g.windows().window<ActivitiesWindow>();
        QCOMPARE(child<QLineEdit>(other, QStringLiteral("ageEdit"))->text(), QStringLiteral("40"));
        QCOMPARE(text(child<QTableWidget>(other, QStringLiteral("kcalGrid")), 1, 0),
                 QStringLiteral("Volleyboll (4.0)"));
        QCOMPARE(g.state->norm.NormKind, QStringLiteral("aktivnorm"));
        QCOMPARE(need(*g.state, nutrient::Kcal), kcal);
        QVERIFY(!g.form()->hasUnsavedChanges());
        g.form()->close();
    }

    // The activities list is restored and the norm rebuilt without constructing the activities
    // window. Saving again writes the same .akt bytes. Opening the window later fills its grid and
    // energy boxes with the figures the first fixture had.
    void activitiesComeBackWithoutTheWindow() {
        triggerAction(form(), QStringLiteral("activitiesAction"));
        retype(box("ageEdit"), QStringLiteral("40"));
        addActivity(QStringLiteral(" Alla grupper"), QStringLiteral("Volleyboll (4.0)"));
        typeMinutes(1, QStringLiteral("60"));
        const float kcal = need(*m_fx->state, nutrient::Kcal);
        const QString bmr = box("bmrEdit")->text();
        const QString activity = box("activityEnergyEdit")->text();
        const QString vexa = m_fx->data.filePath(QStringLiteral("kalle.vexa"));
        m_fx->dialogs.queueFileName(vexa);
        triggerAction(form(), QStringLiteral("saveRegistrationAction"));
        const QByteArray akt = bytesOf(m_fx->data.filePath(QStringLiteral("kalle.akt")));
        // The side file uses CRLF line endings, one value per line.
        QVERIFY(akt.startsWith("40\r\n55\r\n0\r\nVolleyboll (4.0)\r\n60\r\n4.0\r\n"));

        // A fresh program opens the registration: the activity norm is made anew from the
        // list, and no window is made for it.
        MainWindowFixture g;
        g.dialogs.queueFileName(vexa);
        triggerAction(g.form(), QStringLiteral("openRegistrationAction"));
        QCOMPARE(g.dialogs.messages, QStringList());
        // Opening the registration in this fixture constructs no window; the norm comes from the
        // side file alone.
        QVERIFY(g.windows().made().empty());
        QCOMPARE(g.state->norm.NormKind, QStringLiteral("aktivnorm"));
        QCOMPARE(g.state->norm.NormLabel, m_fx->state->norm.NormLabel);
        QCOMPARE(need(*g.state, nutrient::Kcal), kcal);
        QVERIFY(!g.form()->hasUnsavedChanges());

        // Saved again before the window was ever opened: the same list beside it.
        g.dialogs.queueFileName(g.data.filePath(QStringLiteral("kalle2.vexa")));
        triggerAction(g.form(), QStringLiteral("saveRegistrationAction"));
        QCOMPARE(bytesOf(g.data.filePath(QStringLiteral("kalle2.akt"))), akt);
        QVERIFY(g.windows().made().empty());

        // Opened afterwards, the window shows the list and its figures.
        if (!g.form()->isExtendedLayout())
            clickButton(g.form(), QStringLiteral("layoutButton"));
        triggerAction(g.form(), QStringLiteral("activitiesAction"));
        auto* other = g.windows().window<ActivitiesWindow>();
        QCOMPARE(child<QLineEdit>(other, QStringLiteral("ageEdit"))->text(), QStringLiteral("40"));
        auto* grid = child<QTableWidget>(other, QStringLiteral("kcalGrid"));
        QCOMPARE(text(grid, 1, 0), QStringLiteral("Volleyboll (4.0)"));
        QCOMPARE(text(grid, 1, kMinutes), QStringLiteral("60"));
        QCOMPARE(child<QLineEdit>(other, QStringLiteral("bmrEdit"))->text(), bmr);
        QCOMPARE(child<QLineEdit>(other, QStringLiteral("activityEnergyEdit"))->text(), activity);
        QVERIFY(!g.form()->hasUnsavedChanges());
        g.form()->close();
    }

    // The side file is overwritten with a cut-short list whose third line is a word. Opening the
    // registration then shows a single "Kan ej öppna aktivitetslistan" message and keeps the norm
    // saved in the registration itself.
    void damagedSideFileKeepsTheSavedNorm() {
        triggerAction(form(), QStringLiteral("activitiesAction"));
        retype(box("ageEdit"), QStringLiteral("40"));
        const QString vexa = m_fx->data.filePath(QStringLiteral("kalle.vexa"));
        m_fx->dialogs.queueFileName(vexa);
        triggerAction(form(), QStringLiteral("saveRegistrationAction"));
        const float kcal = need(*m_fx->state, nutrient::Kcal);
        // The content is written through the fixture's data helper after the save, so only the
        // side file differs from what was saved.
        m_fx->data.write(QStringLiteral("kalle.akt"), "40\r\n55\r\nkvinna\r\n");

        MainWindowFixture g;
        g.dialogs.queueFileName(vexa);
        triggerAction(g.form(), QStringLiteral("openRegistrationAction"));
        QCOMPARE(g.dialogs.messages.size(), 1);
        QVERIFY2(
            g.dialogs.messages.first().contains(QStringLiteral("Kan ej öppna aktivitetslistan")),
            qPrintable(g.dialogs.messages.first()));
        QCOMPARE(g.state->norm.NormKind, QStringLiteral("aktivnorm"));
        QCOMPARE(need(*g.state, nutrient::Kcal), kcal);
        // The age box keeps the default 15 rather than the 40 in the damaged file.
        QCOMPARE(child<QLineEdit>(g.windows().window<ActivitiesWindow>(), QStringLiteral("ageEdit"))
                     ->text(),
                 QStringLiteral("15"));
        g.form()->close();
    }

    // The activity table opens from the activities window. A wrong password shows "Fel lösenord!",
    // and the accepted one unlocks the table. A non-numeric factor is refused and restored, and
    // saving writes aktiv.txt with semicolon-separated fields.
    void activityTableEditedWithThePassword() {
        triggerAction(form(), QStringLiteral("activitiesAction"));
        triggerAction(aktiv(), QStringLiteral("activityTableAction"));
        QWidget* table = m_fx->windows().window<ActivityTableWindow>();
        QVERIFY(table->isVisible());
        m_fx->dialogs.queueInput(QStringLiteral("fel"));
        clickButton(table, QStringLiteral("unlockButton"));
        QCOMPARE(m_fx->dialogs.messages, QStringList{"Fel lösenord!"});
        m_fx->dialogs.queueInput(QStringLiteral("korpram"));
        clickButton(table, QStringLiteral("unlockButton"));
        // Compares the prompt text exactly as the fixture recorded it for the input dialog.
        QCOMPARE(m_fx->dialogs.prompts.last(), QStringLiteral("Ange KORPRAM lösenord|LÖSENORD"));
        auto* activityGrid = child<QTableWidget>(table, QStringLiteral("activityGrid"));
        QCOMPARE(text(activityGrid, 0, 0), QStringLiteral("Aktivitet"));
        QCOMPARE(text(activityGrid, 1, 0), QStringLiteral("Sova"));
        activityGrid->item(1, 1)->setText(QStringLiteral("ett"));
        QCOMPARE(m_fx->dialogs.messages.last(), QStringLiteral("Skriv BMR-faktorn som ett tal."));
        QCOMPARE(text(activityGrid, 1, 1), QStringLiteral("1.0"));
        clickButton(table, QStringLiteral("saveButton"));
        QCOMPARE(m_fx->dialogs.messages.last(), QStringLiteral("Aktivitetslistan sparad"));
        QStringList lines;
        QVERIFY(TextCodec::readLines(m_fx->data.filePath(QStringLiteral("aktiv.txt")), &lines));
        QCOMPARE(lines.first(), QStringLiteral("0;Enkel;Sova;1.0;"));
    }

private:
    // Each accessor looks the window and its child up again rather than caching a pointer, so it
    // follows whatever window the fixture currently holds.
    MainWindow* form() { return m_fx->form(); }
    QWidget* aktiv() { return m_fx->windows().window<ActivitiesWindow>(); }
    QLineEdit* box(const QString& name) { return child<QLineEdit>(aktiv(), name); }
    QTableWidget* grid() { return child<QTableWidget>(aktiv(), QStringLiteral("kcalGrid")); }
    QListWidget* list() { return child<QListWidget>(aktiv(), QStringLiteral("activityList")); }

    // A failing QCOMPARE or QVERIFY in a helper only returns from the helper. The calling test
    // keeps running, and the failure is still recorded.
    void retype(QLineEdit* edit, const QString& value) {
        edit->setFocus();
        // Ctrl+A selects the current text, so typing replaces the value instead of adding to it.
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        typeText(edit, value);
        QCOMPARE(edit->text(), value);
    }
    // Picks the group, then clicks the exactly matching list entry once and presses add. The new
    // row starts at 30 minutes.
    void addActivity(const QString& group, const QString& shown) {
        QComboBox* groups = child<QComboBox>(aktiv(), QStringLiteral("groupFilter"));
        const int index = groups->findText(group);
        QVERIFY(index >= 0);
        // The combo is changed only when a different group is wanted.
        if (groups->currentIndex() != index)
            chooseComboItem(groups, index);
        const QList<QListWidgetItem*> found = list()->findItems(shown, Qt::MatchExactly);
        QCOMPARE(found.size(), 1);
        clickCell(list(), list()->row(found.first()));
        clickButton(aktiv(), QStringLiteral("addButton"));
    }
    // The namespace qualifier is needed because this member's own name hides the free function of
    // the same name.
    void typeIntoCell(int row, int column, const QString& value) {
        vexamat::typeIntoCell(grid(), row, column, value);
    }
    void typeMinutes(int row, const QString& value) { typeIntoCell(row, kMinutes, value); }

    // Created in init and destroyed in cleanup, so each test gets its own application state and
    // dialog queues.
    std::unique_ptr<MainWindowFixture> m_fx;
};

// Expands to main for this test class. The moc include follows because Q_OBJECT is declared in
// this .cpp file.
QTEST_MAIN(TstActivityWindows)
#include "tst_activitywindows.moc"
