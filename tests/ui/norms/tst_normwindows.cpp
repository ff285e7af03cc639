/*
 * Tests the personal, own-energy and Harris Benedict norm windows, and the norm table, each
 * through a MainWindowFixture made inside the test. The helpers act as a user does. They show the
 * main window in the extended layout, clear line edits and type into them, and edit grid cells
 * through the editor a double click opens. Results are read back from widgets, from the app
 * state's active norm and from the side files a saved registration writes. Round-trip tests save
 * with one fixture inside a scope and open the same .vexa with a fresh one. The files live in a
 * QTemporaryDir that outlives both fixtures.
 */
#include "core/AppState.h"
#include "core/catalogue/TableSchema.h"
#include "core/text/TextCodec.h"
#include "support/MainWindowFixture.h"
#include "support/UserActions.h"
#include "ui/app/MainWindow.h"
#include "ui/files/RegistrationFiles.h"
#include "ui/norms/HarrisBenedictWindow.h"
#include "ui/norms/NormTableWindow.h"
#include "ui/norms/NumberBox.h"
#include "ui/norms/OwnEnergyNormWindow.h"
#include "ui/norms/PersonalNormWindow.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace vexamat;

namespace {

// Reads a nutrient's need from the active norm, indexed through nutrientSlot.
float need(const AppState& state, int nutrientNo) {
    return state.norm.ActiveNeed[nutrientSlot(nutrientNo)];
}

// The Normer menu belongs to the extended layout.
void showExtended(MainWindow* form) {
    form->show();
    if (!form->isExtendedLayout())
        clickButton(form, QStringLiteral("layoutButton"));
    // The check after the click confirms the menu actions the tests trigger are now reachable.
    QVERIFY(form->isExtendedLayout());
}

void typeInto(QWidget* window, const QString& name, const QString& text) {
    auto* edit = child<QLineEdit>(window, name);
    QVERIFY(edit);
    // Clearing first makes the typed text replace the old value instead of extending it.
    edit->clear();
    typeText(edit, text);
}

// Types into a grid cell as a user does: the first key opens the cell's editor.
void typeIntoCell(QWidget* window, const QString& gridName, int row, int column,
                  const QString& text) {
    auto* grid = child<QTableWidget>(window, gridName);
    QVERIFY(grid);
    doubleClickCell(grid, row, column);
    QLineEdit* editor = nullptr;
    // The last visible QLineEdit under the viewport is taken as the open editor; hidden ones left
    // from earlier edits are skipped.
    for (QLineEdit* e : grid->viewport()->findChildren<QLineEdit*>()) {
        if (e->isVisible())
            editor = e;
    }
    QVERIFY2(editor, "no cell editor opened");
    // selectAll lets the typed text replace the cell's old content, and Return commits it.
    editor->selectAll();
    typeText(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    // The editor hands its text to the cell once the event loop runs.
    QCoreApplication::processEvents();
}

QString cell(QWidget* window, const QString& gridName, int row, int column) {
    return child<QTableWidget>(window, gridName)->item(row, column)->text();
}

QByteArray bytesOf(const QString& path) {
    QFile file(path);
    // A file that cannot be opened yields an empty array, so a byte comparison fails instead of
    // throwing.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A man of 25, 70 kg and 180 cm who walks at work and trains regularly, made the active norm.
void activateAPersonalNorm(MainWindowFixture& f) {
    showExtended(f.form());
    triggerAction(f.form(), QStringLiteral("personalNormAction"));
    PersonalNormWindow* person = f.windows().window<PersonalNormWindow>();
    clickButton(person, QStringLiteral("sexChoiceItem1"));
    typeInto(person, QStringLiteral("ageEdit"), QStringLiteral("25"));
    typeInto(person, QStringLiteral("weightEdit"), QStringLiteral("70"));
    typeInto(person, QStringLiteral("heightEdit"), QStringLiteral("180"));
    clickButton(person, QStringLiteral("workActivityChoiceItem2"));
    clickButton(person, QStringLiteral("leisureActivityChoiceItem2"));
    clickButton(person, QStringLiteral("okButton"));
    QCOMPARE(f.state->norm.NormKind, QStringLiteral("personnorm"));
}

QStringList fileLines(const QString& path) {
    QStringList lines;
    // Lines are decoded through the application's TextCodec, the same way the program reads its
    // side files.
    TextCodec::readLines(path, &lines);
    return lines;
}

} // namespace

class TstNormWindows : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void personNormFromTheMenu() {
        MainWindowFixture f;
        showExtended(f.form());
        triggerAction(f.form(), QStringLiteral("personalNormAction"));
        PersonalNormWindow* person = f.windows().window<PersonalNormWindow>();
        QVERIFY(person->isVisible());
        QCOMPARE(person->windowTitle(), QStringLiteral("Personlig norm"));
        // The sex is left at its default, Kvinna, as the label shows. The BMI fits 60 / 1,65² ≈
        // 22,04, and the kJ figure fits 1707,6 × 4,184 ≈ 7145.
        typeInto(person, QStringLiteral("ageEdit"), QStringLiteral("35"));
        typeInto(person, QStringLiteral("weightEdit"), QStringLiteral("60"));
        typeInto(person, QStringLiteral("heightEdit"), QStringLiteral("165"));
        QCOMPARE(child<QLineEdit>(person, QStringLiteral("energyNeedEdit"))->text(),
                 QStringLiteral("1708 kcal / 7145 kJ"));
        QCOMPARE(child<QPushButton>(person, QStringLiteral("bmiButton"))->text(),
                 QStringLiteral("BMI 22.0"));
        QCOMPARE(person->bmiLeft(), 341);

        // OK hides the window and makes the personal norm active without any message.
        clickButton(person, QStringLiteral("okButton"));
        QVERIFY(!person->isVisible());
        QCOMPARE(f.dialogs.messages, QStringList());
        QCOMPARE(f.state->norm.NormKind, QStringLiteral("personnorm"));
        QCOMPARE(f.state->norm.NormNumber, 14);
        QVERIFY(qAbs(need(*f.state, nutrient::Kcal) - 1707.6f) < 0.1f);
        QCOMPARE(f.state->norm.NormLabel, QStringLiteral("Kvinna 35 år, 60 kg.  1708 kcal/dag"));
        QCOMPARE(f.form()->windowTitle(),
                 QStringLiteral("Norm: Kvinna 35 år, 60 kg.  1708 kcal/dag"));
        QVERIFY(f.form()->hasUnsavedChanges());
        f.dialogs.queueAnswer(Dialogs::Answer::No); // closing asks to save
        f.form()->close();
    }

    void personNormRefusesIncompleteData_data() {
        QTest::addColumn<QString>("age");
        QTest::addColumn<QString>("height");
        // Ages 10 and 11 are both refused, as is an empty height.
        QTest::newRow("age 10") << "10"
                                << "150";
        QTest::newRow("empty height") << "35"
                                      << "";
        QTest::newRow("age 11") << "11"
                                << "150";
    }
    void personNormRefusesIncompleteData() {
        QFETCH(QString, age);
        QFETCH(QString, height);
        MainWindowFixture f;
        showExtended(f.form());
        triggerAction(f.form(), QStringLiteral("personalNormAction"));
        PersonalNormWindow* person = f.windows().window<PersonalNormWindow>();
        typeInto(person, QStringLiteral("ageEdit"), age);
        typeInto(person, QStringLiteral("weightEdit"), QStringLiteral("40"));
        typeInto(person, QStringLiteral("heightEdit"), height);
        // The need is copied before OK so the test can show a refusal leaves the active norm
        // untouched; the window still closes.
        const NutrientValues before = f.state->norm.ActiveNeed;
        clickButton(person, QStringLiteral("okButton"));
        QCOMPARE(f.dialogs.messages, QStringList{"Personuppgifter ej godkända."});
        QCOMPARE(f.state->norm.NormKind, QStringLiteral("standardnorm"));
        QCOMPARE(f.state->norm.ActiveNeed, before);
        QVERIFY(!person->isVisible());
    }

    void personNumberBoxesRefuseLetters() {
        MainWindowFixture f;
        showExtended(f.form());
        triggerAction(f.form(), QStringLiteral("personalNormAction"));
        PersonalNormWindow* person = f.windows().window<PersonalNormWindow>();
        typeInto(person, QStringLiteral("weightEdit"), QStringLiteral("6x"));
        // The box keeps only 6 of 6x and reports the whole typed text.
        QCOMPARE(f.dialogs.messages, QStringList{NumberBox::notANumber(QStringLiteral("6x"))});
        QCOMPARE(child<QLineEdit>(person, QStringLiteral("weightEdit"))->text(),
                 QStringLiteral("6"));
        // A decimal comma is accepted with no second message.
        typeInto(person, QStringLiteral("heightEdit"), QStringLiteral("172,5"));
        QCOMPARE(f.dialogs.messages.size(), 1);
        QCOMPARE(child<QLineEdit>(person, QStringLiteral("heightEdit"))->text(),
                 QStringLiteral("172,5"));
    }

    void personSickAndChildren() {
        MainWindowFixture f;
        showExtended(f.form());
        triggerAction(f.form(), QStringLiteral("personalNormAction"));
        PersonalNormWindow* person = f.windows().window<PersonalNormWindow>();
        // Age 11,5 goes in without a message. Only choosing a work activity reports that the
        // calculation does not apply under 12 years.
        typeInto(person, QStringLiteral("ageEdit"), QStringLiteral("11,5"));
        typeInto(person, QStringLiteral("weightEdit"), QStringLiteral("50"));
        clickButton(person, QStringLiteral("workActivityChoiceItem2"));
        QCOMPARE(f.dialogs.messages, QStringList{"Kan ej användas för barn under 12 år"});

        // Choosing ill hides the work activity and the healthy BMR and shows the ill BMR choice.
        clickButton(person, QStringLiteral("healthChoiceItem1"));
        QVERIFY(!child<QGroupBox>(person, QStringLiteral("workActivityChoice"))->isVisible());
        QVERIFY(!child<QLineEdit>(person, QStringLiteral("healthyBmrEdit"))->isVisible());
        QVERIFY(child<QGroupBox>(person, QStringLiteral("illBmrChoice"))->isVisible());
        clickButton(person, QStringLiteral("illBmrChoiceItem0"));
        // The kJ figures here are round, and the kcal figures fit them divided by 4,184: 6000 →
        // 1434 and 10000 → 2390.
        QCOMPARE(child<QLineEdit>(person, QStringLiteral("energyNeedEdit"))->text(),
                 QStringLiteral("1434 kcal / 6000 kJ"));
        // Typing a special BMR checks the fourth ill BMR choice by itself.
        typeInto(person, QStringLiteral("specialBmrEdit"), QStringLiteral("200"));
        QVERIFY(child<QAbstractButton>(person, QStringLiteral("illBmrChoiceItem3"))->isChecked());
        QCOMPARE(child<QLineEdit>(person, QStringLiteral("energyNeedEdit"))->text(),
                 QStringLiteral("2390 kcal / 10000 kJ"));
        clickButton(person, QStringLiteral("healthChoiceItem0"));
        QVERIFY(child<QGroupBox>(person, QStringLiteral("workActivityChoice"))->isVisible());
    }

    void personFileSavedAndReadBack() {
        // The registration outlives the data folders of the three runs.
        QTemporaryDir dir;
        const QString name = QStringLiteral("anna");
        const QString vexa = dir.filePath(name + QStringLiteral(".vexa"));
        QStringList normLines;
        {
            MainWindowFixture f;
            showExtended(f.form());
            triggerAction(f.form(), QStringLiteral("personalNormAction"));
            PersonalNormWindow* person = f.windows().window<PersonalNormWindow>();
            clickButton(person, QStringLiteral("sexChoiceItem1"));
            typeInto(person, QStringLiteral("ageEdit"), QStringLiteral("25"));
            typeInto(person, QStringLiteral("weightEdit"), QStringLiteral("70"));
            typeInto(person, QStringLiteral("heightEdit"), QStringLiteral("180"));
            clickButton(person, QStringLiteral("workActivityChoiceItem2"));
            clickButton(person, QStringLiteral("leisureActivityChoiceItem2"));
            clickButton(person, QStringLiteral("okButton"));
            f.dialogs.queueFileName(vexa);
            triggerAction(f.form(), QStringLiteral("saveRegistrationAction"));
            QCOMPARE(f.dialogs.messages, QStringList());
            // .pers starts with sex, age, weight and height, then the two activity choices as
            // their item numbers; only the first 11 lines are compared.
            QCOMPARE(
                fileLines(dir.filePath(name + QStringLiteral(".pers"))).mid(0, 11),
                (QStringList{"Man", "25", "70", "180", "2", "2", "140", "0", "1", "180", "dummy"}));
            // The .norm lines are kept for the damage check below.
            normLines = fileLines(dir.filePath(name + QStringLiteral(".norm")));
        }
        MainWindowFixture g;
        g.dialogs.queueFileName(vexa);
        triggerAction(g.form(), QStringLiteral("openRegistrationAction"));
        QCOMPARE(g.dialogs.messages, QStringList());
        PersonalNormWindow* person = g.windows().window<PersonalNormWindow>();
        QCOMPARE(child<QLineEdit>(person, QStringLiteral("ageEdit"))->text(), QStringLiteral("25"));
        QVERIFY(child<QAbstractButton>(person, QStringLiteral("sexChoiceItem1"))->isChecked());
        QVERIFY(child<QAbstractButton>(person, QStringLiteral("leisureActivityChoiceItem2"))
                    ->isChecked());
        // Reopening rebuilds the window's inputs and the energy need of 3076 kcal for this man.
        QCOMPARE(child<QLineEdit>(person, QStringLiteral("energyNeedEdit"))->text(),
                 QStringLiteral("3076 kcal / 12872 kJ"));
        QCOMPARE(g.state->norm.NormKind, QStringLiteral("personnorm"));
        QCOMPARE(g.state->norm.NormLabel, QStringLiteral("Man 25 år, 70 kg.  3076 kcal/dag"));

        // A damaged side file: a message, and the norm of the ".norm" file stays.
        QFile pers(dir.filePath(name + QStringLiteral(".pers")));
        QVERIFY(pers.open(QIODevice::WriteOnly));
        pers.write("Kvinna\r\n40\r\n60\r\n165\r\nx\r\n");
        pers.close();
        MainWindowFixture h;
        h.dialogs.queueFileName(vexa);
        triggerAction(h.form(), QStringLiteral("openRegistrationAction"));
        QCOMPARE(h.dialogs.messages.size(), 1);
        QVERIFY2(
            h.dialogs.messages.first().contains(QStringLiteral("Filen är skadad på rad 5: \"x\".")),
            qPrintable(h.dialogs.messages.first()));
        QCOMPARE(h.state->norm.NormKind, QStringLiteral("personnorm"));
        QCOMPARE(QString::number(double(need(*h.state, nutrient::Kcal)), 'f', 3), normLines[13]);
        QCOMPARE(
            child<QLineEdit>(h.windows().window<PersonalNormWindow>(), QStringLiteral("ageEdit"))
                ->text(),
            QStringLiteral("40"));
    }

    void personInputsComeBackWithoutTheWindow() {
        QTemporaryDir dir;
        const QString vexa = dir.filePath(QStringLiteral("anna.vexa"));
        QByteArray pers;
        {
            MainWindowFixture f;
            activateAPersonalNorm(f);
            f.dialogs.queueFileName(vexa);
            triggerAction(f.form(), QStringLiteral("saveRegistrationAction"));
            pers = bytesOf(dir.filePath(QStringLiteral("anna.pers")));
            // The side file holds one input per line, ending in CRLF.
            QVERIFY(pers.startsWith("Man\r\n25\r\n70\r\n180\r\n2\r\n2\r\n"));
        }
        // A fresh program opens the registration: no norm window is made for it.
        MainWindowFixture g;
        g.dialogs.queueFileName(vexa);
        triggerAction(g.form(), QStringLiteral("openRegistrationAction"));
        QCOMPARE(g.dialogs.messages, QStringList());
        // Opening a registration makes no window; the norm and the inputs come back without one.
        QVERIFY(g.windows().made().empty());
        QCOMPARE(g.state->norm.NormLabel, QStringLiteral("Man 25 år, 70 kg.  3076 kcal/dag"));

        // Saved again before the window was ever opened: the same inputs beside it.
        g.dialogs.queueFileName(dir.filePath(QStringLiteral("anna2.vexa")));
        triggerAction(g.form(), QStringLiteral("saveRegistrationAction"));
        QCOMPARE(g.dialogs.messages, QStringList());
        // The inputs kept without a window are written again byte for byte.
        QCOMPARE(bytesOf(dir.filePath(QStringLiteral("anna2.pers"))), pers);
        QVERIFY(g.windows().made().empty());

        // Opened afterwards, the window shows them.
        showExtended(g.form());
        triggerAction(g.form(), QStringLiteral("personalNormAction"));
        PersonalNormWindow* person = g.windows().window<PersonalNormWindow>();
        QCOMPARE(child<QLineEdit>(person, QStringLiteral("ageEdit"))->text(), QStringLiteral("25"));
        QCOMPARE(child<QLineEdit>(person, QStringLiteral("heightEdit"))->text(),
                 QStringLiteral("180"));
        QVERIFY(child<QAbstractButton>(person, QStringLiteral("sexChoiceItem1"))->isChecked());
        QVERIFY(
            child<QAbstractButton>(person, QStringLiteral("workActivityChoiceItem2"))->isChecked());
        QCOMPARE(child<QLineEdit>(person, QStringLiteral("energyNeedEdit"))->text(),
                 QStringLiteral("3076 kcal / 12872 kJ"));
        // Opening the window only shows what was read, so nothing counts as unsaved.
        QVERIFY(!g.form()->hasUnsavedChanges());
    }

    void aChangeTypedInTheWindowIsWhatTheNextSaveWrites() {
        QTemporaryDir dir;
        MainWindowFixture f;
        activateAPersonalNorm(f);
        const QString label = f.state->norm.NormLabel;
        // The window open again and a weight typed, without OK.
        triggerAction(f.form(), QStringLiteral("personalNormAction"));
        PersonalNormWindow* person = f.windows().window<PersonalNormWindow>();
        QVERIFY(person->isVisible());
        // 72,5 is typed but not confirmed with OK.
        typeInto(person, QStringLiteral("weightEdit"), QStringLiteral("72,5"));
        f.dialogs.queueFileName(dir.filePath(QStringLiteral("anna.vexa")));
        triggerAction(f.form(), QStringLiteral("saveRegistrationAction"));
        QCOMPARE(f.dialogs.messages, QStringList());
        QVERIFY(person->isVisible());
        // The save writes what the open window shows, not the inputs behind the active norm.
        QCOMPARE(fileLines(dir.filePath(QStringLiteral("anna.pers"))).mid(0, 4),
                 (QStringList{"Man", "25", "72,5", "180"}));
        // The norm is what OK made active.
        QCOMPARE(f.state->norm.NormLabel, label);
    }

    void ownNormProposedAdjustedAndActivated() {
        MainWindowFixture f;
        showExtended(f.form());
        triggerAction(f.form(), QStringLiteral("ownEnergyNormAction"));
        OwnEnergyNormWindow* own = f.windows().window<OwnEnergyNormWindow>();
        QVERIFY(own->isVisible());
        QCOMPARE(own->windowTitle(), QStringLiteral("Ange önskat energiintag per dag."));
        const QString grid2 = QStringLiteral("normGrid");
        QCOMPARE(cell(own, grid2, 0, 4), f.state->names.label(nutrient::Protein));
        // Defaults: 2180 kcal in the input grid, shown as 9121 kJ, which fits 2180 × 4,184; the
        // energy shares sum to 100 %.
        QCOMPARE(cell(own, grid2, 1, 0), QStringLiteral("9121"));
        QCOMPARE(cell(own, grid2, 1, 4), QStringLiteral("80.5"));
        QCOMPARE(child<QLineEdit>(own, QStringLiteral("sumEdit"))->text(), QStringLiteral("100%"));

        // Row 2 set to 20 makes the sum 105 %. It raises protein by 4/3, from 80,5 to 107,3, as a
        // share going from 15 to 20 would.
        typeIntoCell(own, QStringLiteral("inputGrid"), 2, 1, QStringLiteral("20"));
        QCOMPARE(child<QLineEdit>(own, QStringLiteral("sumEdit"))->text(), QStringLiteral("105%"));
        QCOMPARE(cell(own, grid2, 1, 4), QStringLiteral("107.3"));
        typeIntoCell(own, grid2, 1, 10, QStringLiteral("12,5")); // an adjusted vitamin D
        clickButton(own, QStringLiteral("okButton"));
        QCOMPARE(f.dialogs.messages, QStringList());
        QVERIFY(!own->isVisible());
        QCOMPARE(f.state->norm.NormKind, QStringLiteral("egennorm"));
        // The stored norm matches the window: 2180 kcal, the typed 12,5 at index 10 (the grid's
        // column 10), and 20 as the first energy share.
        QCOMPARE(need(*f.state, nutrient::Kcal), 2180.0f);
        QCOMPARE(f.state->norm.ActiveNeed[10], 12.5f);
        QCOMPARE(f.state->norm.NormEnergyShare[0], 20.0f);
        QCOMPARE(f.state->norm.NormLabel, QStringLiteral("Norm: Kvinna  50 år 2180 kcal/dag"));
        QCOMPARE(f.form()->windowTitle(), QStringLiteral("Norm: Kvinna  50 år 2180 kcal/dag"));
        f.dialogs.queueAnswer(Dialogs::Answer::No);
        f.form()->close();
    }

    void ownNormRefusesLettersAndBrokenAges() {
        MainWindowFixture f;
        showExtended(f.form());
        triggerAction(f.form(), QStringLiteral("ownEnergyNormAction"));
        OwnEnergyNormWindow* own = f.windows().window<OwnEnergyNormWindow>();
        // The refused 2x00 leaves the default 2180.
        typeIntoCell(own, QStringLiteral("inputGrid"), 0, 1, QStringLiteral("2x00"));
        QCOMPARE(f.dialogs.messages, QStringList{NumberBox::notANumber(QStringLiteral("2x00"))});
        QCOMPARE(cell(own, QStringLiteral("inputGrid"), 0, 1), QStringLiteral("2180"));
        // A word in column 20 of the norm grid brings a second message, and the cell still holds a
        // value.
        typeIntoCell(own, QStringLiteral("normGrid"), 1, 20, QStringLiteral("mycket"));
        QCOMPARE(f.dialogs.messages.size(), 2);
        QVERIFY(!cell(own, QStringLiteral("normGrid"), 1, 20).isEmpty());
        // The age must be a whole number, and an age under 2 gets a warning about the vitamin and
        // mineral values.
        typeIntoCell(own, QStringLiteral("inputGrid"), 1, 1, QStringLiteral("35.5"));
        QCOMPARE(f.dialogs.messages.last(), QStringLiteral("Skriv ålder som ett heltal."));
        typeIntoCell(own, QStringLiteral("inputGrid"), 1, 1, QStringLiteral("1"));
        QCOMPARE(f.dialogs.messages.last(),
                 QStringLiteral(
                     "Vitamin och mineralberäkning stämmer endast för åldrar 2 år och uppåt"));
    }

    void ownNormStoredAsNamedNorm() {
        MainWindowFixture f;
        showExtended(f.form());
        triggerAction(f.form(), QStringLiteral("ownEnergyNormAction"));
        OwnEnergyNormWindow* own = f.windows().window<OwnEnergyNormWindow>();
        // The name comes from the queued input. With no free row in normer the save ends with one
        // message.
        f.dialogs.queueInput(QStringLiteral("Min norm"));
        clickButton(own, QStringLiteral("saveNormButton"));
        QCOMPARE(f.dialogs.prompts,
                 QStringList{"Vad ska den nya normen heta?|Skriv namnet på den nya normen: "});
        QCOMPARE(f.dialogs.messages.size(), 1); // the table is full

        QSqlQuery q(f.state->database.db());
        // After a row with Nr 40 and Norm 'LEDIG' is added, the same save succeeds. The norm table
        // window then lists the name in column 1.
        QVERIFY(q.exec(QStringLiteral("INSERT INTO normer (Nr, Norm) VALUES (40, 'LEDIG')")));
        f.dialogs.queueInput(QStringLiteral("Min norm"));
        clickButton(own, QStringLiteral("saveNormButton"));
        QCOMPARE(f.dialogs.messages.last(), QStringLiteral("\"Min norm\"  är upplagd."));
        const QAbstractItemModel* table =
            child<QTableView>(f.windows().window<NormTableWindow>(), QStringLiteral("normTable"))
                ->model();
        bool shown = false;
        for (int r = 0; r < table->rowCount(); ++r)
            shown = shown || table->index(r, 1).data().toString() == QLatin1String("Min norm");
        QVERIFY(shown);
        f.dialogs.queueInput(std::nullopt); // cancelled: nothing stored
        clickButton(own, QStringLiteral("saveNormButton"));
        QCOMPARE(f.dialogs.messages.size(), 2);
    }

    void ownNormFileSavedAndReadBack() {
        QTemporaryDir dir;
        const QString vexa = dir.filePath(QStringLiteral("egen.vexa"));
        {
            MainWindowFixture f;
            showExtended(f.form());
            triggerAction(f.form(), QStringLiteral("ownEnergyNormAction"));
            OwnEnergyNormWindow* own = f.windows().window<OwnEnergyNormWindow>();
            clickButton(own, QStringLiteral("sexChoiceItem1"));
            // A man with 2500 kcal and a vitamin D of 15.
            typeIntoCell(own, QStringLiteral("inputGrid"), 0, 1, QStringLiteral("2500"));
            typeIntoCell(own, QStringLiteral("normGrid"), 1, 10, QStringLiteral("15"));
            clickButton(own, QStringLiteral("okButton"));
            f.dialogs.queueFileName(vexa);
            triggerAction(f.form(), QStringLiteral("saveRegistrationAction"));
            QCOMPARE(f.dialogs.messages, QStringList());
            const QStringList lines = fileLines(dir.filePath(QStringLiteral("egen.enorm")));
            QCOMPARE(lines.size(), 103);
            QCOMPARE(lines.mid(0, 6), (QStringList{"Man", "2500", "50", "15", "30", "55"}));
            QCOMPARE(lines[16], QStringLiteral("15"));
        }
        MainWindowFixture g;
        g.dialogs.queueFileName(vexa);
        triggerAction(g.form(), QStringLiteral("openRegistrationAction"));
        QCOMPARE(g.dialogs.messages, QStringList());
        OwnEnergyNormWindow* own = g.windows().window<OwnEnergyNormWindow>();
        QVERIFY(child<QAbstractButton>(own, QStringLiteral("sexChoiceItem1"))->isChecked());
        QCOMPARE(cell(own, QStringLiteral("inputGrid"), 0, 1), QStringLiteral("2500"));
        QCOMPARE(cell(own, QStringLiteral("normGrid"), 1, 10), QStringLiteral("15"));
        // After reading, column 1 of the norm grid shows the kcal again.
        QCOMPARE(cell(own, QStringLiteral("normGrid"), 1, 1), QStringLiteral("2500"));
        QCOMPARE(g.state->norm.NormKind, QStringLiteral("egennorm"));
        QCOMPARE(g.state->norm.ActiveNeed[10], 15.0f);
    }

    void harrisEstimateActivated_data() {
        QTest::addColumn<int>("unit");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<float>("kcal");
        QTest::addColumn<QString>("label");
        // The need is always stored in kcal. In the kJ row it is 10488 / 4,184 ≈ 2506,7, while the
        // shown figure and the label keep 10488 kJ.
        QTest::newRow("kcal") << 1 << "2507" << 2507.0f
                              << "Norm: Harris Benedict, Man  40 år 2507 kcal per dag";
        QTest::newRow("kJ") << 0 << "10488" << 10488.0f / 4.184f
                            << "Norm: Harris Benedict, Man  40 år 10488 kJ per dag";
    }
    void harrisEstimateActivated() {
        QFETCH(int, unit);
        QFETCH(QString, shown);
        QFETCH(float, kcal);
        QFETCH(QString, label);
        MainWindowFixture f;
        showExtended(f.form());
        triggerAction(f.form(), QStringLiteral("harrisBenedictAction"));
        HarrisBenedictWindow* harris = f.windows().window<HarrisBenedictWindow>();
        QVERIFY(harris->isVisible());
        QCOMPARE(harris->windowTitle(),
                 QStringLiteral("Energibehov enligt Harris Benedicts formel"));
        auto* edit2 = child<QLineEdit>(harris, QStringLiteral("needEdit"));
        // The need shows dashes until the last input, the factor in row 3, is typed.
        QCOMPARE(edit2->text(), QStringLiteral("- - -"));
        clickButton(harris, QStringLiteral("sexChoiceItem1"));
        const QString grid = QStringLiteral("inputGrid");
        typeIntoCell(harris, grid, 0, 1, QStringLiteral("40"));
        typeIntoCell(harris, grid, 1, 1, QStringLiteral("80"));
        typeIntoCell(harris, grid, 2, 1, QStringLiteral("180"));
        QCOMPARE(edit2->text(), QStringLiteral("- - -"));
        typeIntoCell(harris, grid, 3, 1, QStringLiteral("1,4"));
        // Item 0 of the unit choice switches the shown need to kJ.
        if (unit == 0)
            clickButton(harris, QStringLiteral("unitChoiceItem0"));
        QCOMPARE(edit2->text(), shown);
        clickButton(harris, QStringLiteral("okButton"));
        QCOMPARE(f.dialogs.messages, QStringList());
        QVERIFY(!harris->isVisible());
        QCOMPARE(f.state->norm.NormKind, QStringLiteral("harrisnorm"));
        QCOMPARE(need(*f.state, nutrient::Kcal), kcal);
        QCOMPARE(f.state->norm.NormLabel, label);
        QCOMPARE(f.form()->windowTitle(), label);
        f.dialogs.queueAnswer(Dialogs::Answer::No);
        f.form()->close();
    }

    void harrisRefusals() {
        MainWindowFixture f;
        showExtended(f.form());
        triggerAction(f.form(), QStringLiteral("harrisBenedictAction"));
        HarrisBenedictWindow* harris = f.windows().window<HarrisBenedictWindow>();
        const QString grid = QStringLiteral("inputGrid");
        // 6o is refused and the weight cell left empty. OK then reports the missing age first;
        // with an age but no weight or height, it reports the incomplete inputs.
        typeIntoCell(harris, grid, 1, 1, QStringLiteral("6o"));
        QCOMPARE(f.dialogs.messages, QStringList{NumberBox::notANumber(QStringLiteral("6o"))});
        QCOMPARE(cell(harris, grid, 1, 1), QString());
        clickButton(harris, QStringLiteral("okButton"));
        QCOMPARE(f.dialogs.messages.last(), QStringLiteral("Skriv ålder som ett heltal."));
        typeIntoCell(harris, grid, 0, 1, QStringLiteral("30"));
        clickButton(harris, QStringLiteral("okButton"));
        QCOMPARE(f.dialogs.messages.last(), QStringLiteral("Uppgifterna ej korrekt ifyllda."));
        // Unlike the personal norm window, a refusal here keeps the window open and the standard
        // norm active.
        QVERIFY(harris->isVisible());
        QCOMPARE(f.state->norm.NormKind, QStringLiteral("standardnorm"));
    }

    void harrisFileSavedAndReadBack() {
        QTemporaryDir dir;
        const QString vexa = dir.filePath(QStringLiteral("hb.vexa"));
        {
            MainWindowFixture f;
            showExtended(f.form());
            triggerAction(f.form(), QStringLiteral("harrisBenedictAction"));
            HarrisBenedictWindow* harris = f.windows().window<HarrisBenedictWindow>();
            const QString grid = QStringLiteral("inputGrid");
            typeIntoCell(harris, grid, 0, 1, QStringLiteral("30"));
            typeIntoCell(harris, grid, 1, 1, QStringLiteral("60"));
            typeIntoCell(harris, grid, 2, 1, QStringLiteral("165"));
            // A decimal point is typed here, and the file keeps it as typed.
            typeIntoCell(harris, grid, 3, 1, QStringLiteral("1.3"));
            clickButton(harris, QStringLiteral("okButton"));
            f.dialogs.queueFileName(vexa);
            triggerAction(f.form(), QStringLiteral("saveRegistrationAction"));
            QCOMPARE(f.dialogs.messages, QStringList());
            const QStringList lines = fileLines(dir.filePath(QStringLiteral("hb.harris")));
            // hb.harris has 15 lines, starting with sex, which is Kvinna when no sex choice is
            // clicked.
            QCOMPARE(lines.size(), 15);
            QCOMPARE(lines.mid(0, 6), (QStringList{"Kvinna", "30", "60", "165", "1.3", "dummy"}));
        }
        MainWindowFixture g;
        g.dialogs.queueFileName(vexa);
        triggerAction(g.form(), QStringLiteral("openRegistrationAction"));
        QCOMPARE(g.dialogs.messages, QStringList());
        HarrisBenedictWindow* harris = g.windows().window<HarrisBenedictWindow>();
        QCOMPARE(cell(harris, QStringLiteral("inputGrid"), 2, 1), QStringLiteral("165"));
        // Reopening recomputes 1803 kcal from the saved inputs and makes it the active need.
        QCOMPARE(child<QLineEdit>(harris, QStringLiteral("needEdit"))->text(),
                 QStringLiteral("1803"));
        QCOMPARE(g.state->norm.NormKind, QStringLiteral("harrisnorm"));
        QCOMPARE(need(*g.state, nutrient::Kcal), 1803.0f);
    }
};

QTEST_MAIN(TstNormWindows)
#include "tst_normwindows.moc"
