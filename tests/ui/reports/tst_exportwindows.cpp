/*
 * Tests the statistics export window and the food-needs export window, starting from the main
 * window's menu actions in the extended layout. In init(), every test writes milk straight into
 * the registration: 200 g on day 1 at breakfast and 100 g on day 3 at dinner. It then
 * recalculates, so the exported numbers can be checked by hand. Tests set choices in the windows,
 * queue the file names that the dialogs will return, and compare the written file byte for byte.
 * The expected files use semicolons as separators, decimal commas and CRLF line ends.
 */
#include "support/MainWindowFixture.h"
#include "support/UserActions.h"
#include "ui/analysis/NutrientChoiceWindow.h"
#include "ui/app/MainWindow.h"
#include "ui/reports/FoodNeedsExportWindow.h"
#include "ui/reports/StatisticsExportWindow.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace vexamat;

namespace {

// Builds a milk row with 247 kJ and 3.4 g protein per 100 g and every other nutrient set to zero.
// For example, 200 g gives 494 kJ and 6.8 g protein.
MealRow milk(float gram) {
    MealRow r;
    r.kod = QStringLiteral("1_101");
    r.livsmedel = QStringLiteral("Mjölk");
    r.enhet = QStringLiteral("g");
    r.enhetsvikt = 1;
    r.gram = gram;
    r.naring.fill(0.0f);
    r.naring[nutrientSlot(nutrient::Kj)] = 247;
    r.naring[nutrientSlot(nutrient::Protein)] = 3.4f;
    return r;
}

QByteArray readAll(const QString& path) {
    QFile f(path);
    // If the file cannot be opened, a marker text is returned, so a missing file fails the byte
    // comparison instead of looking like an empty file.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<no file>");
}

// Shown by both export windows when Write is pressed before choosing between a new file and
// appending.
const QString kNoMode =
    QStringLiteral("Du måste välja om det ska vara ny fil eller tillägg till befintlig");

} // namespace

class TstExportWindows : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() {
        f = std::make_unique<MainWindowFixture>();
        f->form()->show();
        // Clicks the layout button only when the form is not already extended, so every test
        // starts in the extended layout whatever the default is.
        if (!f->form()->isExtendedLayout())
            clickButton(f->form(), QStringLiteral("layoutButton"));
        // Day 1: 200 g milk at breakfast; day 3: 100 g at dinner.
        f->state->registration.row(0, 0, 1) = milk(200);
        // Day indices count from 0, so day 2 appears as "Dag 3" in the exported files.
        f->state->registration.row(2, 2, 1) = milk(100);
        // The rows are written directly into state, so a recalculation is needed before the form
        // and the exports see them.
        f->form()->Recalculate();
    }
    void cleanup() {
        f->dialogs.verifyAllUsed();
        f.reset();
    }

    void statisticsItemShowsTheSelectionBesideIt() {
        triggerAction(f->form(), QStringLiteral("statisticsAction"));
        QWidget* stats = f->windows().window<StatisticsExportWindow>();
        QWidget* selection = f->windows().window<NutrientChoiceWindow>();
        // QTRY_VERIFY keeps polling, which allows for the window being shown after a delay.
        QTRY_VERIFY(stats->isVisible());
        QVERIFY(selection->isVisible());
        QCOMPARE(stats->windowTitle(), QStringLiteral("Vilken typ av statistikfil vill du skapa?"));
        // Closing the statistics window also hides the nutrient selection window.
        stats->close();
        QVERIFY(!stats->isVisible());
        QVERIFY(!selection->isVisible());
    }

    void itemsShowOnlyInTheExtendedLayout() {
        for (const char* name : {"statisticsAction", "foodNeedsAction"})
            QVERIFY2(child<QAction>(f->form(), QString::fromLatin1(name))->isVisible(), name);
        // A second click leaves the extended layout, and both export actions become hidden.
        clickButton(f->form(), QStringLiteral("layoutButton"));
        for (const char* name : {"statisticsAction", "foodNeedsAction"})
            QVERIFY2(!child<QAction>(f->form(), QString::fromLatin1(name))->isVisible(), name);
    }

    // kJ and protein marked in the selection window (without its OK), a new per-day file,
    // then a detailed block added to it.
    void statisticsFileThroughTheWindow() {
        triggerAction(f->form(), QStringLiteral("statisticsAction"));
        auto* stats = f->windows().window<StatisticsExportWindow>();
        QTRY_VERIFY(stats->isVisible());
        for (QCheckBox* box :
             f->windows().window<NutrientChoiceWindow>()->findChildren<QCheckBox*>()) {
            const bool wanted = box->objectName() == QLatin1String("nutrientBox15") ||
                                box->objectName() == QLatin1String("nutrientBox19");
            // A box is clicked only when its state differs from the wanted one, so exactly these
            // two boxes end up checked whatever their starting state.
            if (box->isChecked() != wanted)
                clickButton(box);
        }
        typeText(child<QLineEdit>(stats, QStringLiteral("identityEdit")), QStringLiteral("P1"));
        clickButton(stats, QStringLiteral("modeChoiceItem0"));
        QTemporaryDir dir;
        // The dialog returns "studie" without an extension, and the window appends ".skv".
        f->dialogs.queueFileName(dir.filePath(QStringLiteral("studie")));
        clickButton(stats, QStringLiteral("writeButton"));
        const QString path = dir.filePath(QStringLiteral("studie.skv"));
        QCOMPARE(f->dialogs.fileDialogs, QStringList{QStringLiteral("Välj statistikfil")});
        QCOMPARE(f->dialogs.messages.last(),
                 QStringLiteral("Statistik utskrivet till filen:   ") + path);
        // Each day is summed: day 1 is 200 g, giving 494 kJ and 6,8 g protein, and day 3 is 100 g,
        // giving 247 kJ and 3,4 g protein.
        const QByteArray perDay = "Identitet;DAG;Energi kJ;Protein g;\r\n"
                                  "P1;Dag 1;494;6,8;\r\n"
                                  "P1;Dag 3;247;3,4;\r\n";
        QCOMPARE(readAll(path), perDay);

        child<QLineEdit>(stats, QStringLiteral("identityEdit"))->clear();
        typeText(child<QLineEdit>(stats, QStringLiteral("identityEdit")), QStringLiteral("P2"));
        // Mode 1 appends to the existing file and kind 1 writes the detailed block. The file must
        // therefore keep the per-day lines and gain food, meal-sum and day-sum lines for P2.
        clickButton(stats, QStringLiteral("modeChoiceItem1"));
        clickButton(stats, QStringLiteral("kindChoiceItem1"));
        f->dialogs.queueFileName(path);
        clickButton(stats, QStringLiteral("writeButton"));
        // "\xf6" is the single Latin-1 byte for ö, so the file is expected in that encoding.
        QCOMPARE(readAll(path), perDay + "P2;Dag 1;Frukost;1_101;Mj\xf6lk;200;494;6,8;\r\n"
                                         "P2;Dag 1;Frukost;Maltidsumma;;;494;6,8;\r\n"
                                         "P2;Dag 1;Dagsumma;;;;494;6,8;\r\n"
                                         "P2;Dag 3;Middag;1_101;Mj\xf6lk;100;247;3,4;\r\n"
                                         "P2;Dag 3;Middag;Maltidsumma;;;247;3,4;\r\n"
                                         "P2;Dag 3;Dagsumma;;;;247;3,4;\r\n");
    }

    void statisticsNeedsAChoiceAndAPlainIdentity() {
        triggerAction(f->form(), QStringLiteral("statisticsAction"));
        auto* stats = f->windows().window<StatisticsExportWindow>();
        QTRY_VERIFY(stats->isVisible());
        clickButton(stats, QStringLiteral("writeButton"));
        QCOMPARE(f->dialogs.messages, QStringList{kNoMode});
        // The identity is rejected because it contains a semicolon, the same character that
        // separates fields in the file. It is rejected before any file dialog opens.
        typeText(child<QLineEdit>(stats, QStringLiteral("identityEdit")), QStringLiteral("P1;P2"));
        clickButton(stats, QStringLiteral("modeChoiceItem1"));
        clickButton(stats, QStringLiteral("writeButton"));
        QVERIFY(f->dialogs.messages.last().startsWith(
            QStringLiteral("ID för denna beräkning får inte innehålla semikolon")));
        QVERIFY(f->dialogs.fileDialogs.isEmpty());
    }

    void foodNeedsFileThroughTheWindow() {
        triggerAction(f->form(), QStringLiteral("foodNeedsAction"));
        auto* needs = f->windows().window<FoodNeedsExportWindow>();
        QTRY_VERIFY(needs->isVisible());
        QCOMPARE(needs->windowTitle(), QStringLiteral("Livsmedelsbehov"));
        // The tag field comes prefilled with "Vecka 1", and that tag begins every line of the
        // file.
        QCOMPARE(child<QLineEdit>(needs, QStringLiteral("tagEdit"))->text(),
                 QStringLiteral("Vecka 1"));
        clickButton(needs, QStringLiteral("writeButton"));
        QCOMPARE(f->dialogs.messages, QStringList{kNoMode});

        clickButton(needs, QStringLiteral("modeChoiceItem1"));
        QTemporaryDir dir;
        // An empty file name counts as a cancel. The message count stays at 1, the earlier kNoMode
        // message.
        f->dialogs.queueFileName(QString()); // cancelled: nothing written, nothing said
        clickButton(needs, QStringLiteral("writeButton"));
        QCOMPARE(f->dialogs.messages.size(), 1);

        f->dialogs.queueFileName(dir.filePath(QStringLiteral("meny.txt")));
        clickButton(needs, QStringLiteral("writeButton"));
        // The ".txt" the user typed is replaced by the window's own extension.
        const QString path = dir.filePath(QStringLiteral("meny.vexagram"));
        QCOMPARE(f->dialogs.fileDialogs.last(), QStringLiteral("Välj fil för livsmedelsbehov"));
        QCOMPARE(f->dialogs.messages.last(),
                 QStringLiteral("Livsmedelsbehov utskrivet till filen:   ") + path);
        // Each meal line is followed by a day sum, and the final period sum adds both days: 200 +
        // 100 = 300 g.
        QCOMPARE(readAll(path), QByteArray("Vecka 1;Dag 1;Frukost;1_101;Mj\xf6lk;200\r\n"
                                           "Vecka 1;Dag 1;Dagsumma;1_101;Mj\xf6lk;200\r\n"
                                           "Vecka 1;Dag 3;Middag;1_101;Mj\xf6lk;100\r\n"
                                           "Vecka 1;Dag 3;Dagsumma;1_101;Mj\xf6lk;100\r\n"
                                           "Vecka 1;Periodsumma;;1_101;Mj\xf6lk;300\r\n"));
    }

private:
    std::unique_ptr<MainWindowFixture> f;
};

QTEST_MAIN(TstExportWindows)
#include "tst_exportwindows.moc"
