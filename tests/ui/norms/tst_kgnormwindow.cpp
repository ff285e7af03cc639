/*
 * Drives the per-kg norm window. It first changes the first row of the normkroppsvikt table in the
 * test database, then picks that norm, types age and weight, and checks the day norm, its
 * activation and its round trip through a saved registration. The day norm joins the chosen per-kg
 * values times the weight with the standard norm for the age, which gives the nutrients the per-kg
 * norm lacks. init builds a fresh fixture in the extended layout before the table change; cleanup
 * answers No to the save question and closes.
 */
#include "core/AppState.h"
#include "core/registration/Conversions.h"
#include "support/CellEditing.h"
#include "support/MainWindowFixture.h"
#include "support/UserActions.h"
#include "ui/app/MainWindow.h"
#include "ui/norms/PerKgNormWindow.h"

#include <QFile>
#include <QPushButton>
#include <QSqlQuery>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

using namespace vexamat;

namespace {

// Maps a nutrient number to its day-norm column and ActiveNeed index.
constexpr int slot(int nutrientNo) {
    return nutrientSlot(nutrientNo);
}

// Compared with the norm label and with both window titles, so spacing must match exactly.
const QString kLabel =
    QStringLiteral("Norm per kg kroppsvikt: Sondnäring vuxen per kg   1500 kcal/dag");

} // namespace

class TstKgNormWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() {
        m_fx = std::make_unique<MainWindowFixture>();
        QCOMPARE(m_fx->startResult(), WindowSet::Result::Ok);
        if (!m_fx->form()->isExtendedLayout())
            clickButton(m_fx->form(), QStringLiteral("layoutButton"));
        // The first per-kg norm as 2 g protein, 3 g fat and 10 g carbohydrate per kg.
        QSqlQuery q(m_fx->state->database.db());
        // Energy per kg then fits 2 × 4 + 3 × 9 + 10 × 4 = 75 kcal. chooseFirstNorm expects this
        // in column 15, with 315 kJ in column 14.
        QVERIFY(q.exec(QStringLiteral("UPDATE normkroppsvikt SET \"Protein _g_\" = 2, "
                                      "\"Fett _g_\" = 3, \"Kolhydrater _g_\" = 10 WHERE Nr = 1")));
    }
    void cleanup() {
        if (m_fx->form()->hasUnsavedChanges())
            m_fx->dialogs.queueAnswer(Dialogs::Answer::No);
        m_fx->form()->close();
        m_fx.reset();
    }

    void menuItemShowsTheWindow() {
        openWindow();
        QVERIFY(window()->isVisible());
        QCOMPARE(window()->windowTitle(), QStringLiteral("Normer per kg kroppsvikt"));
        // Row 0 of the day-norm grid is the header: the nutrient label, a space, then its unit.
        QCOMPARE(dayNorm()->item(0, slot(nutrient::Kcal))->text(),
                 m_fx->state->names.label(nutrient::Kcal) + QLatin1Char(' ') +
                     m_fx->state->names.NutrientUnit[nutrient::Kcal]);
        // The weight cell starts at 70.
        QCOMPARE(child<QTableWidget>(window(), QStringLiteral("weightGrid"))->item(0, 1)->text(),
                 QStringLiteral("70"));
    }

    void chosenNormTimesTheWeightBecomesActive() {
        openWindow();
        // Age 4 selects the standard norm used for the nutrients that have no per-kg value.
        typeIntoCell(child<QTableWidget>(window(), QStringLiteral("ageGrid")), 0, 1,
                     QStringLiteral("4"));
        typeIntoCell(child<QTableWidget>(window(), QStringLiteral("weightGrid")), 0, 1,
                     QStringLiteral("20"));
        chooseFirstNorm();
        // With 20 kg: 315 × 20 = 6300 kJ, 75 × 20 = 1500 kcal and 2 × 20 = 40 g protein.
        QCOMPARE(TextToReal(cell(nutrient::Kj)), 6300.0f);
        QCOMPARE(TextToReal(cell(nutrient::Kcal)), 1500.0f);
        QCOMPARE(TextToReal(cell(nutrient::Protein)), 40.0f);
        // Iron is not given per kg: the standard norm of children 2-5 years gives it.
        QCOMPARE(TextToReal(cell(nutrient::Iron)), 8.0f);
        QCOMPARE(child<QPushButton>(window(), QStringLiteral("activateButton"))->text(),
                 QStringLiteral("Aktivera norm: Sondnäring vuxen per kg"));
        // Half the weight halves what the per-kg norm gives and nothing else.
        typeIntoCell(child<QTableWidget>(window(), QStringLiteral("weightGrid")), 0, 1,
                     QStringLiteral("10"));
        QCOMPARE(TextToReal(cell(nutrient::Kcal)), 750.0f);
        QCOMPARE(TextToReal(cell(nutrient::Iron)), 8.0f);
        // Back to 20 kg, so the activated norm carries 1500 kcal.
        typeIntoCell(child<QTableWidget>(window(), QStringLiteral("weightGrid")), 0, 1,
                     QStringLiteral("20"));

        // Activating shows a confirmation and copies the day norm into the app state under the
        // kind kgkroppsviktnorm. It also retitles both windows.
        clickButton(window(), QStringLiteral("activateButton"));
        QCOMPARE(m_fx->dialogs.messages.last(),
                 QStringLiteral("Normen Sondnäring vuxen per kg vald"));
        const ActiveNorm& norm = m_fx->state->norm;
        QCOMPARE(norm.NormKind, QStringLiteral("kgkroppsviktnorm"));
        QCOMPARE(norm.NormLabel, kLabel);
        QCOMPARE(norm.ActiveNeed[slot(nutrient::Kcal)], 1500.0f);
        QCOMPARE(m_fx->form()->windowTitle(), kLabel);
        QCOMPARE(window()->windowTitle(), kLabel);
        QVERIFY(m_fx->form()->hasUnsavedChanges());
    }

    void numberCellsRefuseLetters_data() {
        QTest::addColumn<QString>("gridName");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("kept");
        // A refusal keeps the cell's default: 70 kg or 55 years.
        QTest::newRow("weight") << "weightGrid"
                                << "tjugo"
                                << "Skriv vikten som ett heltal."
                                << "70";
        QTest::newRow("age") << "ageGrid"
                             << "fyra"
                             << "Skriv ålder som ett heltal."
                             << "55";
    }
    void numberCellsRefuseLetters() {
        QFETCH(QString, gridName);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(QString, kept);
        openWindow();
        QTableWidget* grid = child<QTableWidget>(window(), gridName);
        typeIntoCell(grid, 0, 1, typed);
        QCOMPARE(m_fx->dialogs.messages, QStringList{message});
        QCOMPARE(grid->item(0, 1)->text(), kept);
        // No norm has been chosen yet, so the kcal cell of the day norm stays empty.
        QCOMPARE(cell(nutrient::Kcal), QString());
    }

    void registrationKeepsTheDayNorm() {
        openWindow();
        typeIntoCell(child<QTableWidget>(window(), QStringLiteral("weightGrid")), 0, 1,
                     QStringLiteral("20"));
        chooseFirstNorm();
        // A hand-made change counts.
        typeIntoCell(dayNorm(), 1, slot(nutrient::Iron), QStringLiteral("12"));
        // Activation stores the 12 typed by hand rather than the computed iron value.
        clickButton(window(), QStringLiteral("activateButton"));
        QCOMPARE(m_fx->state->norm.ActiveNeed[slot(nutrient::Iron)], 12.0f);
        const QString vexa = m_fx->data.filePath(QStringLiteral("barn.vexa"));
        m_fx->dialogs.queueFileName(vexa);
        triggerAction(m_fx->form(), QStringLiteral("saveRegistrationAction"));
        // Saving writes barn.kropp beside barn.vexa. A second fixture g reopens it and must show
        // weight 20 and iron 12 with no message.
        QVERIFY(QFile::exists(m_fx->data.filePath(QStringLiteral("barn.kropp"))));

        MainWindowFixture g;
        g.dialogs.queueFileName(vexa);
        triggerAction(g.form(), QStringLiteral("openRegistrationAction"));
        QCOMPARE(g.dialogs.messages, QStringList());
        auto* other = g.windows().window<PerKgNormWindow>();
        QCOMPARE(child<QTableWidget>(other, QStringLiteral("weightGrid"))->item(0, 1)->text(),
                 QStringLiteral("20"));
        auto* grid2 = child<QTableWidget>(other, QStringLiteral("dayNormGrid"));
        QCOMPARE(TextToReal(grid2->item(1, slot(nutrient::Iron))->text()), 12.0f);
        QCOMPARE(g.state->norm.NormKind, QStringLiteral("kgkroppsviktnorm"));
        QCOMPARE(g.state->norm.ActiveNeed[slot(nutrient::Kcal)], 1500.0f);
        QVERIFY(!g.form()->hasUnsavedChanges());
        g.form()->close();
    }

    void damagedSideFileKeepsTheSavedNorm() {
        openWindow();
        chooseFirstNorm();
        clickButton(window(), QStringLiteral("activateButton"));
        const float kcal = m_fx->state->norm.ActiveNeed[slot(nutrient::Kcal)];
        const QString vexa = m_fx->data.filePath(QStringLiteral("barn.vexa"));
        m_fx->dialogs.queueFileName(vexa);
        triggerAction(m_fx->form(), QStringLiteral("saveRegistrationAction"));
        // Two lines make the side file too short to read.
        m_fx->data.write(QStringLiteral("barn.kropp"), "Man\r\n20\r\n");

        MainWindowFixture g;
        g.dialogs.queueFileName(vexa);
        triggerAction(g.form(), QStringLiteral("openRegistrationAction"));
        QCOMPARE(g.dialogs.messages.size(), 1);
        QVERIFY2(g.dialogs.messages.first().contains(QStringLiteral("för kort")),
                 qPrintable(g.dialogs.messages.first()));
        // The kind and kcal need still match the norm saved in the registration.
        QCOMPARE(g.state->norm.NormKind, QStringLiteral("kgkroppsviktnorm"));
        QCOMPARE(g.state->norm.ActiveNeed[slot(nutrient::Kcal)], kcal);
        g.form()->close();
    }

private:
    void openWindow() {
        triggerAction(m_fx->form(), QStringLiteral("perKgNormAction"));
        QVERIFY(QTest::qWaitForWindowExposed(window()));
    }
    // A click on the table computes the energy per kg anew; a double click chooses.
    void chooseFirstNorm() {
        // The single click comes first so the energy columns can be checked before the double
        // click makes the choice.
        auto* table = child<QTableView>(window(), QStringLiteral("perKgTable"));
        clickCell(table, 0, 1);
        // 315 kJ and 75 kcal per kg follow from the protein, fat and carbohydrate values init
        // wrote.
        QCOMPARE(table->model()->index(0, 14).data().toInt(), 315);
        QCOMPARE(table->model()->index(0, 15).data().toInt(), 75);
        doubleClickCell(table, 0, 1);
    }
    QWidget* window() { return m_fx->windows().window<PerKgNormWindow>(); }
    QTableWidget* dayNorm() { return child<QTableWidget>(window(), QStringLiteral("dayNormGrid")); }
    // Row 1 holds the values; the nutrient picks the column.
    QString cell(int nutrientNo) { return dayNorm()->item(1, slot(nutrientNo))->text(); }

    std::unique_ptr<MainWindowFixture> m_fx;
};

QTEST_MAIN(TstKgNormWindow)
#include "tst_kgnormwindow.moc"
