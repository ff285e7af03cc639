/*
 * Drives the ketogenic-diet window through the main window fixture as a user would. It opens the
 * window from either menu, types age, weight and kcal per kg into its input grid, reads the plan
 * and day-norm grids, and applies the plan. Each test gets a fresh fixture in init, switched to
 * the extended layout. cleanup queues a No for the save question and closes it. The registration
 * tests save with one fixture and reopen the files in a second fixture g, so what was applied must
 * survive the round trip through the .vexa file and its .ketogen side file.
 */
#include "core/AppState.h"
#include "core/registration/Conversions.h"
#include "support/CellEditing.h"
#include "support/MainWindowFixture.h"
#include "support/UserActions.h"
#include "ui/app/MainWindow.h"
#include "ui/norms/KetogenicWindow.h"
#include "ui/norms/SettingsWindow.h"

#include <QFile>
#include <QTableWidget>
#include <QTest>

using namespace vexamat;

namespace {

// Maps a nutrient number to its position, used both as a column of dayNormGrid and as an index
// into ActiveNeed.
constexpr int slot(int nutrientNo) {
    return nutrientSlot(nutrientNo);
}

// The tests compare this with the norm label and with the main window title, so every space inside
// must match exactly.
const QString kLabel =
    QStringLiteral("Ketogen norm: 4 måltider/dag, Kvinna  6 år, 1600,00 kcal/dag");

} // namespace

class TstKetogenWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs before every test: a fresh fixture that must start with Ok, then the extended layout if
    // it is not already on.
    void init() {
        m_fx = std::make_unique<MainWindowFixture>();
        QCOMPARE(m_fx->startResult(), WindowSet::Result::Ok);
        if (!m_fx->form()->isExtendedLayout())
            clickButton(m_fx->form(), QStringLiteral("layoutButton"));
    }
    // An applied plan leaves unsaved changes, and closing then asks whether to save, so a No is
    // queued first.
    void cleanup() {
        if (m_fx->form()->hasUnsavedChanges())
            m_fx->dialogs.queueAnswer(Dialogs::Answer::No);
        m_fx->form()->close();
        m_fx.reset();
    }

    // Both the Normer item and the Arkiv item must open the same window.
    void menuItemsShowTheWindow_data() {
        QTest::addColumn<QString>("item");
        QTest::newRow("Normer") << "ketogenicAction";
        QTest::newRow("Arkiv") << "ketogenicFileAction";
    }
    void menuItemsShowTheWindow() {
        QFETCH(QString, item);
        triggerAction(m_fx->form(), item);
        QVERIFY(window()->isVisible());
        QCOMPARE(window()->windowTitle(), QStringLiteral("Kalkylering Ketogen kost"));
        // Row 3 is protein per kg, preset to 1,5; row 4 is the ratio.
        QCOMPARE(inputsGrid()->item(3, 1)->text(), QStringLiteral("1,5"));
        QCOMPARE(inputsGrid()->item(4, 0)->text(), QStringLiteral("Ratio (skriv t.ex. 4 för 4:1)"));
    }

    void planBecomesTheActiveNormAndMealShares() {
        openWindow();
        // 6 years, 20 kg and 80 kcal per kg give 20 × 80 = 1600 kcal per day. With ratio 4 and 1,5
        // g protein per kg (30 g), the expected values fit 1600 / (4 × 9 + 4) = 40 g per ratio
        // unit: 160 g fat, and 40 g protein plus carbohydrate, of which 10 g is carbohydrate.
        fillPlan(QStringLiteral("6"), QStringLiteral("20"), QStringLiteral("80"));
        QTableWidget* result = child<QTableWidget>(window(), QStringLiteral("planGrid"));
        QCOMPARE(result->item(1, 1)->text(), QStringLiteral("1600,00"));
        QCOMPARE(result->item(2, 1)->text(), QStringLiteral("160,00"));
        // Column 2 is per meal: 1600 / 4 = 400 kcal, 30 / 4 = 7,50 g protein and 10 / 4 = 2,50 g
        // carbohydrate.
        QCOMPARE(result->item(1, 2)->text(), QStringLiteral("400,00"));
        QCOMPARE(result->item(3, 2)->text(), QStringLiteral("7,50"));
        QCOMPARE(result->item(4, 2)->text(), QStringLiteral("2,50"));
        // The carbohydrate of 10 g per day shows in dark green.
        QCOMPARE(result->item(4, 1)->foreground().color(), QColor(Qt::darkGreen));
        QCOMPARE(TextToReal(dayNorm(nutrient::Kcal)), 1600.0f);
        // Iron from the standard norm of girls 0-13 years (row 11).
        QCOMPARE(TextToReal(dayNorm(nutrient::Iron)), 11.0f);

        // Applying copies the plan into the app state: kind, label, fat need and four equal meal
        // shares, with the fifth share at 0.
        clickButton(window(), QStringLiteral("applyButton"));
        const AppState& s = *m_fx->state;
        QCOMPARE(s.norm.NormKind, QStringLiteral("ketogennorm"));
        QCOMPARE(s.norm.NormLabel, kLabel);
        QCOMPARE(s.norm.ActiveNeed[slot(nutrient::Fat)], 160.0f);
        QCOMPARE(m_fx->form()->windowTitle(), kLabel);
        QCOMPARE(s.settings.MealShare[0], 0.25f);
        QCOMPARE(s.settings.MealShare[4], 0.0f);
        // The settings window, first made now, shows the shares the plan set.
        QVERIFY(!m_fx->windows().existing<SettingsWindow>());
        auto* meals = child<QTableWidget>(m_fx->windows().window<SettingsWindow>(),
                                          QStringLiteral("mealSharesGrid"));
        QCOMPARE(meals->item(0, 0)->text(), QStringLiteral("25"));
        QCOMPARE(meals->item(3, 0)->text(), QStringLiteral("25"));
        // Applying the plan counts as an unsaved change.
        QVERIFY(m_fx->form()->hasUnsavedChanges());
    }

    void noRoomForCarbohydrateShowsRed() {
        openWindow();
        // With 2,5 g protein per kg and 60 kcal per kg: 50 g protein, 1200 / 40 = 30 g for protein
        // plus carbohydrate, so carbohydrate is 30 − 50 = −20, shown in red.
        typeIntoCell(inputsGrid(), 3, 1, QStringLiteral("2,5"));
        fillPlan(QStringLiteral("6"), QStringLiteral("20"), QStringLiteral("60"));
        QTableWidget* result = child<QTableWidget>(window(), QStringLiteral("planGrid"));
        QCOMPARE(result->item(4, 1)->text(), QStringLiteral("-20,00"));
        QCOMPARE(result->item(4, 1)->foreground().color(), QColor(Qt::red));
    }

    void cellsRefuseWhatIsNoNumber_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("kept");
        // Each row gives the cell, the typed text, the one message expected and the text the cell
        // must keep. The age cell starts empty, so a refusal leaves it empty.
        QTest::newRow("age with decimals") << 0 << "6,5"
                                           << "Skriv ålder som ett heltal."
                                           << "";
        QTest::newRow("a letter in the protein")
            << 3 << "x"
            << "Skriv gram protein per kg som ett tal, 0 eller mer."
            << "1,5";
        QTest::newRow("a ratio of 0") << 4 << "0"
                                      << "Skriv ration som ett tal större än 0, t.ex. 4 för 4:1."
                                      << "4";
    }
    void cellsRefuseWhatIsNoNumber() {
        QFETCH(int, row);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(QString, kept);
        openWindow();
        typeIntoCell(inputsGrid(), row, 1, typed);
        QCOMPARE(m_fx->dialogs.messages, QStringList{message});
        QCOMPARE(inputsGrid()->item(row, 1)->text(), kept);
    }

    void registrationRebuildsTheNorm() {
        openWindow();
        fillPlan(QStringLiteral("6"), QStringLiteral("20"), QStringLiteral("80"));
        clickButton(window(), QStringLiteral("applyButton"));
        // Saving writes keto.ketogen beside keto.vexa. A second fixture g opens it and must
        // rebuild the inputs, the norm and the meal shares with no message and no unsaved change.
        const QString vexa = m_fx->data.filePath(QStringLiteral("keto.vexa"));
        m_fx->dialogs.queueFileName(vexa);
        triggerAction(m_fx->form(), QStringLiteral("saveRegistrationAction"));
        QVERIFY(QFile::exists(m_fx->data.filePath(QStringLiteral("keto.ketogen"))));

        MainWindowFixture g;
        g.dialogs.queueFileName(vexa);
        triggerAction(g.form(), QStringLiteral("openRegistrationAction"));
        QCOMPARE(g.dialogs.messages, QStringList());
        auto* other =
            child<QTableWidget>(g.windows().window<KetogenicWindow>(), QStringLiteral("inputGrid"));
        QCOMPARE(other->item(1, 1)->text(), QStringLiteral("20"));
        QCOMPARE(g.state->norm.NormKind, QStringLiteral("ketogennorm"));
        QCOMPARE(g.state->norm.NormLabel, kLabel);
        QCOMPARE(g.state->norm.ActiveNeed[slot(nutrient::Fat)], 160.0f);
        QCOMPARE(g.state->settings.MealShare[1], 0.25f);
        QVERIFY(!g.form()->hasUnsavedChanges());
        g.form()->close();
    }

    void damagedSideFileKeepsTheSavedNorm() {
        openWindow();
        fillPlan(QStringLiteral("6"), QStringLiteral("20"), QStringLiteral("80"));
        clickButton(window(), QStringLiteral("applyButton"));
        const QString vexa = m_fx->data.filePath(QStringLiteral("keto.vexa"));
        m_fx->dialogs.queueFileName(vexa);
        triggerAction(m_fx->form(), QStringLiteral("saveRegistrationAction"));
        // Two lines replace the side file, which the reader then reports as too short.
        m_fx->data.write(QStringLiteral("keto.ketogen"), "Man\r\nsex\r\n");

        MainWindowFixture g;
        g.dialogs.queueFileName(vexa);
        triggerAction(g.form(), QStringLiteral("openRegistrationAction"));
        QCOMPARE(g.dialogs.messages.size(), 1);
        QVERIFY2(g.dialogs.messages.first().contains(QStringLiteral("för kort")),
                 qPrintable(g.dialogs.messages.first()));
        // Despite the message, the label and fat need still match what the registration saved.
        QCOMPARE(g.state->norm.NormLabel, kLabel);
        QCOMPARE(g.state->norm.ActiveNeed[slot(nutrient::Fat)], 160.0f);
        g.form()->close();
    }

private:
    // Opens the window from the Normer menu and waits until it is exposed, so later key and mouse
    // events reach it.
    void openWindow() {
        triggerAction(m_fx->form(), QStringLiteral("ketogenicAction"));
        QVERIFY(QTest::qWaitForWindowExposed(window()));
    }
    // Types rows 0 to 2 of the input grid in order: age, weight and kcal per kg.
    void fillPlan(const QString& age, const QString& weight, const QString& kcal) {
        typeIntoCell(inputsGrid(), 0, 1, age);
        typeIntoCell(inputsGrid(), 1, 1, weight);
        typeIntoCell(inputsGrid(), 2, 1, kcal);
    }
    QWidget* window() { return m_fx->windows().window<KetogenicWindow>(); }
    QTableWidget* inputsGrid() {
        return child<QTableWidget>(window(), QStringLiteral("inputGrid"));
    }
    // Row 1 of the day-norm grid holds the values; the nutrient picks the column.
    QString dayNorm(int nutrientNo) {
        return child<QTableWidget>(window(), QStringLiteral("dayNormGrid"))
            ->item(1, slot(nutrientNo))
            ->text();
    }

    std::unique_ptr<MainWindowFixture> m_fx;
};

QTEST_MAIN(TstKetogenWindow)
#include "tst_ketogenwindow.moc"
