/*
 * Drives the main window through a scripted fixture as a first-time user would, and checks layout,
 * input handling and file dialogs. Each test function and data row gets a fresh MainWindowFixture
 * from init, which must start with result Ok and make the form active before any key or mouse
 * event is sent. cleanup closes the form, answering No to the save question if edits remain, and
 * then drops the fixture. Dialogs are never shown: answers, file names and inputs are queued on
 * the fixture's dialogs object beforehand, and the questions and messages raised are recorded
 * there for the checks.
 */
#include "core/AppState.h"
#include "core/catalogue/Nutrients.h"
#include "core/files/NormFile.h"
#include "core/text/TextCodec.h"
#include "support/MainWindowFixture.h"
#include "support/MealActions.h"
#include "support/UserActions.h"
#include "ui/analysis/NutrientChoiceWindow.h"
#include "ui/app/InstructionsWindow.h"
#include "ui/app/MainWindow.h"
#include "ui/catalogue/FoodPickerPanel.h"
#include "ui/norms/SettingsWindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGraphicsTextItem>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QScrollBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace vexamat;

// What a new user meets on a first try of the program: texts that must show whole, the search
// box, moving in the grid, amounts, favourites, saving over a file and closing.
class TestNewUser : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void textsShowWhole_data();
    void textsShowWhole();
    void manyNutrientsKeepTheirBarLabels();
    void searchBoxHintIsNoText();
    void refusedAmounts_data();
    void refusedAmounts();
    void sameClockTimeCarriesDownAgain();
    void favouriteRemovedByItsCode();
    void savingOverAnotherFileAsks_data();
    void savingOverAnotherFileAsks();
    void openedNormReachesTheSettings();
    void closingEndsTheProgram();

private:
    MainWindow* form() { return m_fx->form(); }
    QTableWidget* grid() { return child<QTableWidget>(form(), QStringLiteral("mealGrid")); }
    QListView* foods() { return child<QListView>(form(), QStringLiteral("foodListView")); }
    QLineEdit* searchBox() { return child<QLineEdit>(form(), QStringLiteral("searchEdit")); }
    // row() counts from 1, so grid row 0 is row(1), grid row 1 is row(2), and so on.
    const MealRow& row(int r) { return m_fx->state->registration.row(0, 0, r); }
    // The layout button toggles, so it is clicked only when the layout differs; the QCOMPARE then
    // confirms the wanted layout.
    void setExtended(bool extended) {
        if (form()->isExtendedLayout() != extended)
            clickButton(form(), QStringLiteral("layoutButton"));
        QCOMPARE(form()->isExtendedLayout(), extended);
    }
    // A No is queued only when something is unsaved, so the save question that close raises has an
    // answer and no stray answer stays queued.
    void closeWithoutSaving() {
        if (form()->hasUnsavedChanges())
            m_fx->dialogs.queueAnswer(Dialogs::Answer::No);
        form()->close();
    }

    // QtTest calls init and cleanup around every data row, so each row starts from a new fixture.
    std::unique_ptr<MainWindowFixture> m_fx;
};

void TestNewUser::init() {
    m_fx = std::make_unique<MainWindowFixture>();
    QCOMPARE(m_fx->startResult(), WindowSet::Result::Ok);
    form()->show();
    form()->activateWindow();
    // The form must be active so the key clicks and focus changes sent by the helpers reach it.
    QVERIFY(QTest::qWaitForWindowActive(form()));
}

void TestNewUser::cleanup() {
    // A test that already closed the form, as closingEndsTheProgram does, is not closed again.
    if (form()->isVisible())
        closeWithoutSaving();
    m_fx.reset();
}

void TestNewUser::textsShowWhole_data() {
    // Runs the clipping check once in the simple layout and once in the extended one.
    QTest::addColumn<bool>("extended");
    QTest::newRow("enkel") << false;
    QTest::newRow("utökad") << true;
}

void TestNewUser::textsShowWhole() {
    QFETCH(bool, extended);
    setExtended(extended);
    // A bold meal button, a time, a long name and the largest amount a row may hold.
    addFoodFromList(form(), QStringLiteral("mjölk"), QStringLiteral("Mjölk fett 3% berikad"));
    // refusedAmounts shows 10001 is refused, so 10000 is the widest gram text a cell must show
    // whole.
    typeIntoGridCell(form(), 0, 3, QStringLiteral("10000"));
    typeIntoGridCell(form(), 0, 4, QStringLiteral("07:30"));
    QCOMPARE(row(1).gram, 10000.0f);
    // A bold font widens the button's text, so the widths are measured while it is bold.
    QVERIFY(child<QAbstractButton>(form(), QStringLiteral("breakfastButton"))->font().bold());
    // Lets pending layout and resize events run before any width is measured.
    QCoreApplication::processEvents();

    // Every clipped text is collected, so that one failure names all of them at once.
    QStringList clipped;
    for (QAbstractButton* b : form()->findChildren<QAbstractButton*>()) {
        // Only buttons that are visible within the form and show text can be clipped.
        if (!b->isVisibleTo(form()) || b->text().isEmpty())
            continue;
        if (b->width() < b->sizeHint().width())
            clipped << QStringLiteral("%1 \"%2\": %3 < %4")
                           .arg(b->objectName(), b->text())
                           .arg(b->width())
                           .arg(b->sizeHint().width());
    }
    for (QLabel* l : form()->findChildren<QLabel*>()) {
        // A label counts as clipped when it is narrower than its text's advance in its own font.
        if (l->isVisibleTo(form()) && l->width() < l->fontMetrics().horizontalAdvance(l->text()))
            clipped << l->objectName() + QStringLiteral(" \"") + l->text() + QLatin1Char('"');
    }
    QHeaderView* header = grid()->horizontalHeader();
    const QFontMetrics headingMetrics(header->font());
    const QFontMetrics cellMetrics(grid()->font());
    for (int c = 0; c < grid()->columnCount(); ++c) {
        const QString heading = grid()->horizontalHeaderItem(c)->text();
        // A heading needs 8 pixels beyond its text and a cell needs 6 as margin; a heading 50
        // pixels wide needs a section of at least 58.
        if (header->sectionSize(c) < headingMetrics.horizontalAdvance(heading) + 8)
            clipped << QStringLiteral("rubriken \"%1\"").arg(heading);
        const QString cell = grid()->item(0, c)->text();
        if (grid()->columnWidth(c) < cellMetrics.horizontalAdvance(cell) + 6)
            clipped << QStringLiteral("cellen \"%1\" i kolumnen \"%2\"").arg(cell, heading);
    }
    auto* day = child<QComboBox>(form(), QStringLiteral("dayBox"));
    if (day->width() < day->sizeHint().width())
        clipped << QStringLiteral("dagrutan");
    // The joined list becomes the failure message.
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QStringLiteral("; "))));
}

void TestNewUser::manyNutrientsKeepTheirBarLabels() {
    setExtended(true);
    addFoodFromList(form(), QStringLiteral("mjölk"), QStringLiteral("Mjölk fett 3% berikad"));
    // The user ticks every nutrient and keeps the choice.
    triggerAction(form(), QStringLiteral("nutrientChoiceAction"));
    NutrientChoiceWindow* choice = m_fx->windows().window<NutrientChoiceWindow>();
    QTRY_VERIFY(choice->isVisible());
    int ticked = 0;
    for (QCheckBox* box : choice->findChildren<QCheckBox*>()) {
        if (!box->isVisible())
            continue;
        if (!box->isChecked())
            box->click();
        ++ticked;
    }
    // More than 20 ticked boxes shows that the choice window offered many nutrients, not only a
    // few.
    QVERIFY(ticked > 20);
    clickButton(choice, QStringLiteral("okButton"));
    QTRY_VERIFY(!choice->isVisible());
    QCoreApplication::processEvents();

    auto* bars = child<QChartView>(form(), QStringLiteral("barChart"));
    bars->grab(); // lays the chart out as when it is painted
    QStringList labels;
    // Only visible text items are collected, since only those are painted.
    for (QGraphicsItem* item : bars->scene()->items()) {
        if (auto* text = dynamic_cast<QGraphicsTextItem*>(item); text && text->isVisible())
            labels << text->toPlainText();
    }
    QVERIFY(!labels.isEmpty());
    // U+2026 is the ellipsis character that an elided label would carry.
    for (const QString& label : labels)
        QVERIFY2(!label.contains(QChar(0x2026)), qPrintable(label));
    // The rest is reached by paging.
    auto* pages = child<QScrollBar>(form(), QStringLiteral("barPages"));
    // A maximum above 0 shows that the chart pages instead of squeezing every bar in.
    QVERIFY(pages->maximum() > 0);
}

void TestNewUser::searchBoxHintIsNoText() {
    // The hint is placeholder text, so the box is empty before typing and the search text is not
    // added to it.
    QVERIFY(searchBox()->text().isEmpty());
    QCOMPARE(searchBox()->placeholderText(), QStringLiteral("Sökord"));
    searchFoods(form(), QStringLiteral("mjölk"));
    QCOMPARE(searchBox()->text(), QStringLiteral("mjölk"));
    QCOMPARE(lineText(foods(), 0), QStringLiteral("Mjölk fett 3% berikad"));
}

void TestNewUser::refusedAmounts_data() {
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("typed");
    // Column 1 is Antal and column 3 the grams; a refused entry leaves 200 g and records a
    // message.
    QTest::addColumn<float>("grams"); // afterwards; the row held 200 g
    QTest::addColumn<bool>("refused");
    QTest::newRow("negativa gram") << 3 << "-2" << 200.0f << true;
    QTest::newRow("negativt antal") << 1 << "-1" << 200.0f << true;
    QTest::newRow("två decimaltecken") << 3 << "1..5" << 200.0f << true;
    QTest::newRow("över 10 kg") << 3 << "10001" << 200.0f << true;
    // A trailing space is accepted, and the decimal comma is read as a decimal point, so 12,5
    // gives 12.5 g.
    QTest::newRow("blanksteg efter") << 3 << "150 " << 150.0f << false;
    QTest::newRow("decimalkomma") << 3 << "12,5" << 12.5f << false;
}

void TestNewUser::refusedAmounts() {
    QFETCH(int, column);
    QFETCH(QString, typed);
    QFETCH(float, grams);
    QFETCH(bool, refused);
    addFoodFromList(form(), QStringLiteral("mjölk"), QStringLiteral("Mjölk fett 3% berikad"));
    typeIntoGridCell(form(), 0, 3, QStringLiteral("200"));
    QCOMPARE(row(1).gram, 200.0f);
    // Messages from the earlier steps are cleared, so only the typed entry decides refused.
    m_fx->dialogs.messages.clear();
    typeIntoGridCell(form(), 0, column, typed);
    // The registration keeps the exact value, 12.5 for the decimal comma row, while the grid shows
    // it rounded to 13 by qRound.
    QCOMPARE(row(1).gram, grams);
    QCOMPARE(!m_fx->dialogs.messages.isEmpty(), refused);
    // The grid shows what the registration holds, never the refused text.
    QCOMPARE(grid()->item(0, 3)->text(), QString::number(qRound(grams)));
}

void TestNewUser::sameClockTimeCarriesDownAgain() {
    addFoodFromList(form(), QStringLiteral("mjölk"), QStringLiteral("Mjölk fett 3% berikad"));
    addFoodFromList(form(), QStringLiteral("banan"), QStringLiteral("Banan"));
    typeIntoGridCell(form(), 0, 4, QStringLiteral("07:30"));
    // A time typed in the first row is carried into the row below it, which had none.
    QCOMPARE(row(2).klockan, QStringLiteral("07:30"));
    typeIntoGridCell(form(), 1, 4, QStringLiteral("09:00"));
    addFoodFromList(form(), QStringLiteral("kaffe"), QStringLiteral("Kaffe bryggt"));
    // A food added after a timed row takes the time of the row above it, 09:00.
    QCOMPARE(row(3).klockan, QStringLiteral("09:00"));
    // The first row's time typed again holds for every row below it once more.
    typeIntoGridCell(form(), 0, 4, QStringLiteral("07:30"));
    QCOMPARE(row(2).klockan, QStringLiteral("07:30"));
    QCOMPARE(row(3).klockan, QStringLiteral("07:30"));
}

void TestNewUser::favouriteRemovedByItsCode() {
    setExtended(true);
    // Two favourites: Ananas and Banan, as the food list gives them.
    for (const QString& name : {QStringLiteral("Ananas"), QStringLiteral("Banan")}) {
        // Favourites are added straight to the state from the line and companion of the matching
        // search result.
        searchFoods(form(), name.toLower());
        const FoodList& shown = form()->foodPicker().foodList();
        // The line is found by its text, since the search may list other foods before it.
        const int i = int(shown.lines().indexOf(name));
        QVERIFY(i >= 0);
        m_fx->state->Favourites.add(shown.line(i), shown.companion(i));
    }
    QCOMPARE(m_fx->state->Favourites.names(),
             (QStringList{QStringLiteral("Ananas"), QStringLiteral("Banan")}));
    clickButton(form(), QStringLiteral("favouritesButton"));
    // The list now shows a group, where Ananas stands first.
    auto* groups = child<QComboBox>(form(), QStringLiteral("groupFilter"));
    chooseComboItem(groups, groups->findText(QStringLiteral("Frukt, bär")));
    const int ananas = findLine(foods(), QStringLiteral("Ananas"));
    QVERIFY(ananas >= 0);
    // A right click on the centre of the Ananas line opens the food menu for that line.
    rightClickForMenu(foods()->viewport(),
                      foods()->visualRect(foods()->model()->index(ananas, 0)).center());
    auto* popup = child<QMenu>(form(), QStringLiteral("foodMenu"));
    QTRY_VERIFY(popup->isVisible());
    triggerAction(form(), QStringLiteral("removeFavouriteAction"));
    // Only Ananas may be gone, so the menu acts on the line that was clicked.
    QCOMPARE(m_fx->state->Favourites.names(), QStringList{QStringLiteral("Banan")});
}

void TestNewUser::savingOverAnotherFileAsks_data() {
    QTest::addColumn<bool>("replace");
    QTest::newRow("Nej") << false;
    QTest::newRow("Ja") << true;
}

void TestNewUser::savingOverAnotherFileAsks() {
    QFETCH(bool, replace);
    QTemporaryDir dir;
    const QString kalle = dir.filePath(QStringLiteral("kalle.vexa"));
    QFile old(kalle);
    QVERIFY(old.open(QIODevice::WriteOnly));
    // The old file holds known bytes, so the test can tell whether the save replaced it.
    old.write("kalles registrering\r\n");
    old.close();

    addFoodFromList(form(), QStringLiteral("mjölk"), QStringLiteral("Mjölk fett 3% berikad"));
    m_fx->dialogs.queueFileName(dir.filePath(QStringLiteral("kalle"))); // typed without suffix
    // The answer is queued before the save so the overwrite question can take it.
    m_fx->dialogs.queueAnswer(replace ? Dialogs::Answer::Yes : Dialogs::Answer::No);
    triggerAction(form(), QStringLiteral("saveRegistrationAction"));
    // The question shows that the save added the .vexa suffix and found the existing file.
    QVERIFY(m_fx->dialogs.questions.last().contains(QStringLiteral("finns redan")));
    QFile after(kalle);
    QVERIFY(after.open(QIODevice::ReadOnly));
    // Yes replaces the file and clears the unsaved state; No keeps the old bytes, and the changes
    // still wait to be saved.
    QCOMPARE(after.readAll() == "kalles registrering\r\n", !replace);
    QCOMPARE(form()->hasUnsavedChanges(), !replace);
}

void TestNewUser::openedNormReachesTheSettings() {
    // A saved registration whose norm has other energy shares than the default one.
    QTemporaryDir dir;
    addFoodFromList(form(), QStringLiteral("mjölk"), QStringLiteral("Mjölk fett 3% berikad"));
    const QString path = dir.filePath(QStringLiteral("norm.vexa"));
    // The registration is saved first; norm.norm, written beside it, is what opening norm.vexa
    // must bring into the settings.
    m_fx->dialogs.queueFileName(path);
    triggerAction(form(), QStringLiteral("saveRegistrationAction"));
    ActiveNorm norm = m_fx->state->norm;
    norm.NormKind = QStringLiteral("vald");
    norm.NormLabel = QStringLiteral("Proteinrik");
    // Every need starts at 100, and then protein, fat, carbohydrate and fibre are set apart.
    norm.ActiveNeed.fill(100.0f);
    norm.ActiveNeed[nutrientSlot(nutrient::Protein)] = 100.0f;
    norm.ActiveNeed[nutrientSlot(nutrient::Fat)] = 50.0f;
    norm.ActiveNeed[nutrientSlot(nutrient::Carbohydrate)] = 200.0f;
    norm.ActiveNeed[nutrientSlot(nutrient::Fibre)] = 0.0f;
    QVERIFY(NormFile::write(dir.filePath(QStringLiteral("norm.norm")), norm));

    auto* ideal = child<QTableWidget>(m_fx->windows().window<SettingsWindow>(),
                                      QStringLiteral("energySharesGrid"));
    // Before the file is opened, the grid shows the default protein share, 15.
    QCOMPARE(ideal->item(0, 0)->text(), QStringLiteral("15"));
    m_fx->dialogs.queueFileName(path);
    triggerAction(form(), QStringLiteral("openRegistrationAction"));
    // Protein 100 g x 1700, fat 50 g x 3700, carbohydrate 200 g x 1700 of the energy.
    QCOMPARE(ideal->item(0, 0)->text(), QStringLiteral("24"));
    QCOMPARE(ideal->item(1, 0)->text(), QStringLiteral("27"));
    QCOMPARE(ideal->item(2, 0)->text(), QStringLiteral("49"));
    // "Verkställ" keeps them.
    clickButton(m_fx->windows().window<SettingsWindow>(), QStringLiteral("applyButton"));
    QCOMPARE(ideal->item(0, 0)->text(), QStringLiteral("24"));
    // Apply writes the shown share into the state's norm, where NormEnergyShare[0] rounds to 24.
    QCOMPARE(qRound(m_fx->state->norm.NormEnergyShare[0]), 24);
}

void TestNewUser::closingEndsTheProgram() {
    clickButton(form(), QStringLiteral("instructionsButton"));
    QWidget* help = m_fx->windows().window<InstructionsWindow>();
    QTRY_VERIFY(help->isVisible());
    // Closing the main form must also hide the open instructions window.
    form()->close();
    QVERIFY(!form()->isVisible());
    QVERIFY(!help->isVisible());
}

QTEST_MAIN(TestNewUser)
#include "tst_newuser.moc"
