/*
 * Opens every window reachable from the main window's menus and buttons, one per data row and each
 * on a fresh fixture. The test checks that the window did not exist before and is visible with its
 * caption once opened. After the window is closed, opening it again must give back the very same
 * object. Two more tests check when windows get made. A note saved with a registration reaches the
 * note window only when that window is first opened in a later program. Showing the main window or
 * switching its layout makes no other window.
 */
#include "support/MainWindowFixture.h"
#include "support/UserActions.h"
#include "ui/WindowId.h"
#include "ui/app/MainWindow.h"
#include "ui/app/WindowRegistry.h"
#include "ui/files/NoteWindow.h"

#include <QAbstractButton>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>

using namespace vexamat;

// Every window the main window's menus and buttons open: made only when the user first asks
// for it, shown with its caption, closed, and the same window shown again the next time.
class TstEveryWindow : public QObject {
    Q_OBJECT

private:
    // Controls whose names end in "Action" are menu actions and are triggered; every other control
    // is clicked as a button.
    static void open(MainWindow* form, const QString& control) {
        if (control.endsWith(QLatin1String("Action")))
            triggerAction(form, control);
        else
            clickButton(form, control);
    }

private Q_SLOTS:
    void opensItsWindow_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("window");
        QTest::addColumn<QString>("caption");
        // The control's name doubles as the row's tag, so a failure names the control; the window
        // id goes in as an int and is turned back into an id in the test.
        const auto row = [](const char* control, WindowId id, const char* caption) {
            QTest::newRow(control)
                << QString::fromLatin1(control) << int(id) << QString::fromUtf8(caption);
        };
        row("mailRegistrationAction", WindowId::Mail, "Maila beräkning till Vexamat/Kostrådgivare");
        row("reportAction", WindowId::Report, "Välj typ av utskrift");
        row("foodNeedsAction", WindowId::FoodNeedsExport, "Livsmedelsbehov");
        row("statisticsAction", WindowId::StatisticsExport,
            "Vilken typ av statistikfil vill du skapa?");
        row("noteAction", WindowId::Note, "Info");
        row("recipeAction", WindowId::Recipe, "Recept");
        row("settingsAction", WindowId::Settings, "Inställningar");
        row("ketogenicFileAction", WindowId::Ketogenic, "Kalkylering Ketogen kost");
        row("surveyAction", WindowId::Survey, "Kostundersökning");
        row("normTableAction", WindowId::NormTable, "Dagsbehovet av energi och näringsämnen");
        row("activitiesAction", WindowId::Activities, "Dina aktiviteter");
        row("ownEnergyNormAction", WindowId::OwnEnergyNorm, "Ange önskat energiintag per dag.");
        row("harrisBenedictAction", WindowId::HarrisBenedict,
            "Energibehov enligt Harris Benedicts formel");
        row("personalNormAction", WindowId::PersonalNorm, "Personlig norm");
        row("perKgNormAction", WindowId::PerKgNorm, "Normer per kg kroppsvikt");
        // Two different actions lead to the same window id; each row runs on its own fixture, so
        // both are checked as first openings.
        row("ketogenicAction", WindowId::Ketogenic, "Kalkylering Ketogen kost");
        row("nutrientChoiceAction", WindowId::NutrientChoice, "Val av näringämnen");
        row("topListAction", WindowId::TopList, "Topplistan");
        row("agencyTableAction", WindowId::AgencyTable, "Näring per 100 gram");
        row("manufacturerTableAction", WindowId::ManufacturerTable, "Fabrikanter, näring per 100g");
        row("ownFoodsTableAction", WindowId::OwnFoodsTable, "Egna livsmedel, näring per 100g");
        row("dabasTableAction", WindowId::DabasTable, "Dabas, näring per 100g");
        row("ownRecipesAction", WindowId::OwnRecipes, "Egna recept");
        row("generalRecipesAction", WindowId::GeneralRecipes, "Allmänna recept");
        row("instructionsButton", WindowId::Instructions, "Så här gör man");
        row("nutrientFiguresButton", WindowId::NutrientFigures,
            "Klicka på en rad i måltiden för att se radens näring.");
        // Open, the timeline names what it shows and the day.
        row("timelineButton", WindowId::DayTimeline, "Fördelning av Energi kcal under dag1");
        row("perKgButton", WindowId::NutrientsPerKg, "Näring per kg kroppsvikt");
        row("mealPer100gButton", WindowId::MealPer100g, "Måltidens näring per 100 gram");
        // Open, it names the chosen measure: the foods' weight first.
        row("nutrientSourcesButton", WindowId::NutrientSources, "Livsmedelsvikt");
        row("fatCompositionButton", WindowId::FatComposition, "Fettsammansättning energi %");
        row("foodEnergyPieButton", WindowId::FoodEnergyPie, "Energifördelning");
        row("foodGroupsButton", WindowId::FoodGroups, "Antalet gram per livsmedelsgrupp.");
        row("saltButton", WindowId::Salt, "Salt (NaCl) i förhållande till behovet");
        row("insulinButton", WindowId::CarbCounting,
            "Beräkning av Insulindos enligt kolhydratmetoden.");
    }
    void opensItsWindow() {
        QFETCH(QString, control);
        QFETCH(int, window);
        QFETCH(QString, caption);
        const WindowId id = WindowId(window);
        // A new fixture per row, so no window is made yet, which the check before opening relies
        // on.
        MainWindowFixture f;
        MainWindow* form = f.form();
        form->show();
        // Most windows belong to the extended layout, as their menu items and buttons do.
        if (!form->isExtendedLayout())
            clickButton(form, QStringLiteral("layoutButton"));
        QVERIFY(form->isExtendedLayout());
        QVERIFY(!f.windows().existing(id));

        open(form, control);
        QWidget* shown = f.windows().existing(id);
        QVERIFY(shown);
        QVERIFY(shown->isVisible());
        // A prefix match, since some windows add more to their title; a failure prints the actual
        // title.
        QVERIFY2(shown->windowTitle().startsWith(caption), qPrintable(shown->windowTitle()));

        // Closing only hides the window: the registry gives back the same pointer on reopening,
        // and it is visible again.
        shown->close();
        QVERIFY(!shown->isVisible());
        open(form, control);
        QCOMPARE(f.windows().existing(id), shown);
        QVERIFY(shown->isVisible());
    }

    // The note lives beside the registration, not in its window: opened with a registration
    // in a program that never showed the info window, it is there when the window first opens.
    void aNoteOpenedIsShownWhenTheInfoWindowFirstOpens() {
        // Lives for the whole test, so the saved file outlasts the first fixture.
        QTemporaryDir dir;
        const QString vexa = dir.filePath(QStringLiteral("kalle.vexa"));
        const QString note = QStringLiteral("Äter mycket frukt.");
        {
            MainWindowFixture f;
            triggerAction(f.form(), QStringLiteral("noteAction"));
            auto* edit =
                child<QPlainTextEdit>(f.windows().window<NoteWindow>(), QStringLiteral("noteEdit"));
            // The edit gets focus before the key clicks are sent to it.
            edit->setFocus();
            QTest::keyClicks(edit, note);
            // Answers the save dialog's file name with the file in the temporary folder.
            f.dialogs.queueFileName(vexa);
            triggerAction(f.form(), QStringLiteral("saveRegistrationAction"));
            // An empty message list shows that saving reported nothing.
            QCOMPARE(f.dialogs.messages, QStringList());
        }
        MainWindowFixture g;
        g.dialogs.queueFileName(vexa);
        triggerAction(g.form(), QStringLiteral("openRegistrationAction"));
        QCOMPARE(g.dialogs.messages, QStringList());
        // Opening the registration does not make the note window; the text has to wait for it.
        QVERIFY(!g.windows().existing<NoteWindow>());
        triggerAction(g.form(), QStringLiteral("noteAction"));
        QCOMPARE(
            child<QPlainTextEdit>(g.windows().existing<NoteWindow>(), QStringLiteral("noteEdit"))
                ->toPlainText(),
            note);
    }

    // The program starts with the main window alone: no other window is made until asked for.
    void startsWithTheMainWindowAlone() {
        MainWindowFixture f;
        f.form()->show();
        // Nothing is made by showing the main window, nor by the layout switch that follows.
        QVERIFY(f.windows().made().empty());
        clickButton(f.form(), QStringLiteral("layoutButton"));
        QVERIFY(f.windows().made().empty());
    }
};

QTEST_MAIN(TstEveryWindow)
#include "tst_everywindow.moc"
