/*
 * Qt Test suite that drives the report window of the main window through MainWindowFixture. Each
 * test starts from a fresh fixture whose main window is shown in the extended layout with one food
 * added. It opens the report window through its menu action, sets options by clicking named
 * widgets, and presses print. File names and other dialog answers are queued on the fixture's
 * scripted dialogs before the click that asks for them, and cleanup calls verifyAllUsed on those
 * dialogs. Results are checked through the recorded dialog titles and messages, the written files,
 * or the print preview dialog found by its object name.
 */
#include "support/MainWindowFixture.h"
#include "support/MealActions.h"
#include "support/UserActions.h"
#include "ui/app/MainWindow.h"
#include "ui/recipes/RecipeWindow.h"
#include "ui/reports/ReportPreview.h"
#include "ui/reports/ReportWindow.h"

#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace vexamat;

class TestReportWindow : public QObject {
    Q_OBJECT
private:
    // Replaced in every init and released in cleanup, so no window or dialog state carries over
    // between test functions.
    std::unique_ptr<MainWindowFixture> f;
    MainWindow* form() const { return f->form(); }
    ReportWindow* window() { return f->windows().window<ReportWindow>(); }
    QCheckBox* box(const char* name) {
        return child<QCheckBox>(window(), QString::fromLatin1(name));
    }
    // Shared start for the file tests: ticks the to-file box, which enables the file type group,
    // then clicks the type item given by its object name.
    void openAndChooseFile(const char* typeItem) {
        triggerAction(form(), QStringLiteral("reportAction"));
        QVERIFY(window()->isVisible());
        clickButton(window(), QStringLiteral("toFileBox"));
        clickButton(window(), QString::fromLatin1(typeItem));
    }

private Q_SLOTS:
    void init() {
        f = std::make_unique<MainWindowFixture>();
        QCOMPARE(f->startResult(), WindowSet::Result::Ok);
        form()->show();
        clickButton(form(), QStringLiteral("layoutButton")); // printing is in the extended layout
        // Gives every report a meal row to print; the PDF test looks for this food's name in the
        // output.
        addFoodFromList(form(), QStringLiteral("stroganoff"),
                        QStringLiteral("Korv stroganoff hemlagad"));
    }
    void cleanup() {
        f->dialogs.verifyAllUsed();
        f.reset();
    }

    void menuItemOpensTheWindow() {
        triggerAction(form(), QStringLiteral("reportAction"));
        QVERIFY(window()->isVisible());
        QCOMPARE(window()->windowTitle(), QStringLiteral("Välj typ av utskrift"));
        // Defaults on opening: bar chart and fat composition on, compressed off, and both the file
        // type group and the pie box disabled until writing to a file is chosen.
        QVERIFY(box("barChartBox")->isChecked());
        QVERIFY(box("fatCompositionBox")->isChecked());
        QVERIFY(!box("compressedBox")->isChecked());
        QVERIFY(!child<QGroupBox>(window(), QStringLiteral("fileTypeChoice"))->isEnabled());
        QVERIFY(!box("pieChartBox")->isEnabled());
    }

    // Pies are offered only with a file: the box follows "Skriv till fil" both ways.
    void fileChoiceEnablesTypeAndPies() {
        triggerAction(form(), QStringLiteral("reportAction"));
        clickButton(window(), QStringLiteral("toFileBox"));
        QVERIFY(child<QGroupBox>(window(), QStringLiteral("fileTypeChoice"))->isEnabled());
        QVERIFY(box("pieChartBox")->isEnabled());
        QVERIFY(box("pieChartBox")->isChecked());
        clickButton(window(), QStringLiteral("toFileBox"));
        QVERIFY(!child<QGroupBox>(window(), QStringLiteral("fileTypeChoice"))->isEnabled());
        // Unticking the file box also clears the pie box, not only disables it.
        QVERIFY(!box("pieChartBox")->isChecked());
    }

    void pdfThroughTheWindow() {
        QTemporaryDir dir;
        const QString path = dir.filePath("kalle.pdf");
        openAndChooseFile("fileTypeChoiceItem0");
        typeText(child<QLineEdit>(window(), QStringLiteral("headingEdit")),
                 QStringLiteral("Vecka 1"));
        // Queued before the click, since print opens the save dialog at once.
        f->dialogs.queueFileName(path);
        clickButton(window(), QStringLiteral("printButton"));
        QCOMPARE(f->dialogs.fileDialogs, QStringList{"Spara utskriften"});
        QCOMPARE(f->dialogs.messages, QStringList());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.read(4) == "%PDF");
        // The text checks need pdftotext; without it the test ends as skipped, after the file
        // header has already been checked.
        const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
        if (pdftotext.isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        QProcess p;
        // With -layout the page text keeps its physical layout, and "-" sends it to standard
        // output; the wait allows up to 30 seconds.
        p.start(pdftotext, {"-layout", path, "-"});
        QVERIFY(p.waitForFinished(30000));
        const QString text = QString::fromUtf8(p.readAllStandardOutput());
        QVERIFY(text.contains("Dag 1 Frukost"));
        QVERIFY(text.contains("Korv stroganoff hemlagad"));
        QVERIFY(text.contains("* SUMMA *"));
        // No owner in the data folder: the title stands alone, without a "/".
        QVERIFY(text.contains("Vecka 1") && !text.contains("Vecka 1 /"));
        QVERIFY(text.contains("Energifördelning, IDEAL"));
        // pdftotext ends each page with a form feed, so exactly one means a one-page report.
        QCOMPARE(text.count(QLatin1Char('\f')), 1);
    }

    void htmlWithoutSuffixGetsOne() {
        QTemporaryDir dir;
        openAndChooseFile("fileTypeChoiceItem3");
        // The name is given without a suffix; the report is expected at the same name with .html
        // added.
        f->dialogs.queueFileName(dir.filePath("kalle"));
        clickButton(window(), QStringLiteral("printButton"));
        QFile file(dir.filePath("kalle.html"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().contains("<section>"));
    }

    void cancelWritesNothing() {
        QTemporaryDir dir;
        openAndChooseFile("fileTypeChoiceItem1");
        // An empty name stands for a cancelled save dialog; the test expects no message after it.
        f->dialogs.queueFileName(QString());
        clickButton(window(), QStringLiteral("printButton"));
        QCOMPARE(f->dialogs.messages, QStringList());
    }

    void previewIsShownMaximised() {
        triggerAction(form(), QStringLiteral("reportAction"));
        // Without the to-file box, print opens a preview dialog owned by the report window instead
        // of a save dialog.
        clickButton(window(), QStringLiteral("printButton"));
        auto* preview = window()->findChild<QPrintPreviewDialog*>(
            QString::fromLatin1(ReportPreview::kObjectName));
        QVERIFY(preview);
        QVERIFY(preview->isVisible());
        QVERIFY(preview->isMaximized());
        auto* view = preview->findChild<QPrintPreviewWidget*>();
        QVERIFY(view);
        QCOMPARE(view->zoomFactor(), 1.0);
        QCOMPARE(view->pageCount(), 1);
        preview->close();
    }

    // From the recipe window and from the Arkiv menu: the portions are asked, cancel prints
    // nothing, an answer shows the preview.
    void recipePrinting() {
        triggerAction(form(), QStringLiteral("recipeAction"));
        RecipeWindow* recipe = f->windows().window<RecipeWindow>();
        // std::nullopt answers the portion prompt as if cancelled, so no preview may appear under
        // the recipe window.
        f->dialogs.queueInput(std::nullopt);
        clickButton(recipe, QStringLiteral("printButton"));
        QCOMPARE(f->dialogs.prompts, QStringList{"Önskat antal portioner.|Hur många portioner?"});
        QVERIFY(!recipe->findChild<QPrintPreviewDialog*>());

        f->dialogs.queueInput(QStringLiteral("4"));
        triggerAction(form(), QStringLiteral("printRecipeAction"));
        QCOMPARE(f->dialogs.prompts.size(), 2);
        // From the menu the preview belongs to the main window.
        auto* preview = form()->findChild<QPrintPreviewDialog*>(
            QString::fromLatin1(ReportPreview::kObjectName));
        QVERIFY(preview);
        QVERIFY(preview->isMaximized());
        preview->close();
    }

    void unwritableFileIsNamed() {
        QTemporaryDir dir;
        // The saknas folder is never created inside the temporary folder, so writing the xlsx file
        // must fail and its path must appear in the message.
        const QString path = dir.filePath("saknas/kalle.xlsx");
        openAndChooseFile("fileTypeChoiceItem2");
        f->dialogs.queueFileName(path);
        clickButton(window(), QStringLiteral("printButton"));
        QCOMPARE(f->dialogs.messages,
                 QStringList{"Kan ej skriva filen " + path + "\nMappen finns inte."});
    }
};

QTEST_MAIN(TestReportWindow)
#include "tst_reportwindow.moc"
