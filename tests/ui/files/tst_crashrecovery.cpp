/*
 * Checks the recovery file: autosaving of unsaved registrations, the offer to restore them at the
 * next start, and when the file is deleted, left untouched or set aside. One test starts this same
 * binary again with kChildData set, so main() runs RegisterThenWait instead. That copy registers a
 * food, prints its name after kRegistered, and is killed once the recovery file exists; a new
 * Started then restores from it. The other tests build the file with writeRecoveryWithFood or
 * through a running program, and use ScriptedDialogs to answer questions and record the messages
 * shown.
 */
#include "core/AppState.h"
#include "core/analysis/FoodSearch.h"
#include "core/files/RecoveryFile.h"
#include "support/FullDisk.h"
#include "support/MainWindowFixture.h"
#include "support/MealActions.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDataFolder.h"
#include "support/UserActions.h"
#include "ui/app/MainWindow.h"
#include "ui/app/WindowSet.h"
#include "ui/files/NoteWindow.h"
#include "ui/files/RecoveryAutosave.h"
#include "ui/files/RegistrationFiles.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTest>

using namespace vexamat;

namespace {

// Set for the copy of this test that registers a food and waits to be killed.
const char* const kChildData = "VEXAMAT_TEST_CRASH_CHILD_DATA";
// The tab ends the marker, so the parent can take everything after it up to the newline as the
// food name.
const QString kRegistered = QStringLiteral("registrerat\t");

// The first food line that a search for text lists.
QString firstFood(const AppState& state, const QString& text) {
    // The search lists the catalogue as the program shows it; only a line with a non-empty
    // companion is taken as a food, and an empty result means none was found, which callers check.
    FoodList list;
    FoodSearch::BuildFoodList(state.catalogue, text, true, &list);
    for (int i = 0; i < list.size(); ++i) {
        if (!list.companion(i).isEmpty())
            return list.line(i);
    }
    return {};
}

QByteArray bytesOf(const QString& path) {
    QFile file(path);
    // A missing or unreadable file gives an empty array, so comparing before and after still
    // works.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QTableWidget* grid(QWidget* form) {
    return child<QTableWidget>(form, QStringLiteral("mealGrid"));
}

// The program started on dataDir, as the desktop program starts it, with scripted dialogs.
struct Started {
    // DataDir is set before WindowSet is built, since the windows get the state and dialogs by
    // reference.
    explicit Started(const QString& dataDir) : state(std::make_unique<AppState>()) {
        state->DataDir = dataDir;
        windows = std::make_unique<WindowSet>(*state, dialogs);
    }
    WindowSet::Result start() { return windows->create(); }
    MainWindow* form() const { return windows->mainWindow(); }
    // windows is reset first, before the state and dialogs it was given references to are
    // destroyed.
    ~Started() { windows.reset(); }

    ScriptedDialogs dialogs;
    std::unique_ptr<AppState> state;
    std::unique_ptr<WindowSet> windows;
};

// What a run that keeps no recovery file says, after the reason.
QString notKept(const QString& reason) {
    // The reason comes first and the fixed warning follows, so callers only build the reason part.
    return reason +
           QStringLiteral(" Därför sparas ingen återställningskopia av det du inte har "
                          "sparat: avslutas Vexamat oväntat går det förlorat. Spara ofta.");
}

// A recovery file in dataDir holding one food of the national table on Frukost, day 1.
QString writeRecoveryWithFood(const QString& dataDir, QString* foodName) {
    // A state of its own, not a running program, so the file is written before any program opens
    // the folder.
    AppState state;
    state.DataDir = dataDir;
    QString error;
    // Empty is returned on failure, and each caller checks for it before going on.
    if (!state.openTables(&error))
        return {};
    // The first record in key order is used, so the food comes from the national table without
    // naming one; field 0 is its code and field 1 the name the grid shows.
    const TableRecord food = state.livtab100.recordsInKeyOrder().first();
    MealRow& row = state.registration.row(0, 0, 1);
    row.kod = food.text(0);
    row.gram = 150;
    row.enhet = QStringLiteral("g");
    row.enhetsvikt = 1;
    // The title and note are written into the file too, so restoringKeepsTheTitleAndNote can check
    // that they come back.
    state.RegistrationTitle = QStringLiteral("/hem/kalle/måndag.vexa   1.12.2026");
    *foodName = food.text(1);
    const QString path = state.dataPath(RecoveryFile::kFileName);
    // The path is returned only when writing succeeded, so an empty string means no file was made.
    return RecoveryFile::write(path, RecoveryFile::encode(state, {QStringLiteral("Not")}))
               ? path
               : QString();
}

} // namespace

// The copy of this test started as a separate process: registers a food through the main
// window as a user does, says which, and waits for the recovery file to be written and for
// the kill.
class RegisterThenWait : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs only in the copy started with kChildData set, on the data folder the parent passed in
    // that variable.
    void registerAFoodAndWait() {
        Started program(qEnvironmentVariable(kChildData));
        QCOMPARE(program.start(), WindowSet::Result::Ok);
        program.form()->show();
        QVERIFY(QTest::qWaitForWindowExposed(program.form()));
        const QString name = firstFood(*program.state, QStringLiteral("mjölk"));
        QVERIFY(!name.isEmpty());
        // The food is added through the list as a user does, so the change goes through the path
        // that starts autosaving.
        addFoodFromList(program.form(), QStringLiteral("mjölk"), name);
        QCOMPARE(grid(program.form())->item(0, 0)->text(), name);
        QTextStream out(stdout);
        // The name is flushed with endl so the parent, which polls stdout, sees the line at once.
        out << kRegistered << name << Qt::endl;
        // The loop never ends by itself, which keeps the autosave timer running until the parent
        // kills the process.
        QEventLoop().exec(); // until killed
    }
};

class TstCrashRecovery : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Uses a real kill of a separate process, so the recovery file can come only from autosave
    // before the kill.
    void aFoodRegisteredBeforeAKillComesBack() {
        TempDataFolder data;
        QVERIFY(data.isValid());
        const QString recovery = data.filePath(RecoveryFile::kFileName);

        QProcess crashing;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The variable carries the temporary data folder to the child and makes main() choose
        // RegisterThenWait.
        env.insert(QString::fromLatin1(kChildData), data.path());
        crashing.setProcessEnvironment(env);
        crashing.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // The test binary starts itself again with no arguments.
        crashing.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(crashing.waitForStarted());
        QString said;
        // Output may come in pieces, so each poll appends to said and checks for the marker,
        // waiting up to 60 s.
        QTRY_VERIFY_WITH_TIMEOUT(
            (said += QString::fromUtf8(crashing.readAllStandardOutput())).contains(kRegistered),
            60000);
        const QString name = said.mid(said.indexOf(kRegistered) + kRegistered.size())
                                 .section(QLatin1Char('\n'), 0, 0)
                                 .trimmed();
        QVERIFY(!name.isEmpty());
        // Within a few seconds of the change the registration is on disk.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(recovery), RecoveryAutosave::kIntervalMs * 3 + 5000);
        crashing.kill(); // SIGKILL: nothing is saved or cleaned up on the way out
        QVERIFY(crashing.waitForFinished());
        // CrashExit confirms the child did not shut down on its own.
        QCOMPARE(crashing.exitStatus(), QProcess::CrashExit);
        QVERIFY(QFile::exists(recovery));

        Started again(data.path());
        // The Yes is queued before start because the restore question is asked during start.
        again.dialogs.queueAnswer(Dialogs::Answer::Yes);
        QCOMPARE(again.start(), WindowSet::Result::Ok);
        // Exactly one question is asked and no message is shown when the file is sound.
        QCOMPARE(again.dialogs.questions, QStringList{RecoveryAutosave::kQuestion});
        QCOMPARE(again.dialogs.messages, QStringList());
        QCOMPARE(grid(again.form())->item(0, 0)->text(), name);
        QVERIFY(again.form()->hasUnsavedChanges());

        // A clean exit, choosing not to save, leaves nothing to recover.
        again.dialogs.queueAnswer(Dialogs::Answer::No);
        QVERIFY(again.form()->close());
        QVERIFY(!QFile::exists(recovery));
    }

    void restoringKeepsTheTitleAndNote() {
        TempDataFolder data;
        QString food;
        const QString recovery = writeRecoveryWithFood(data.path(), &food);
        QVERIFY(!recovery.isEmpty());
        Started program(data.path());
        program.dialogs.queueAnswer(Dialogs::Answer::Yes);
        QCOMPARE(program.start(), WindowSet::Result::Ok);
        QCOMPARE(grid(program.form())->item(0, 0)->text(), food);
        QCOMPARE(program.form()->windowTitle(),
                 QStringLiteral("/hem/kalle/måndag.vexa   1.12.2026"));
        // The note comes back with the one line written into the file.
        QCOMPARE(program.state->note.lines(), QStringList{"Not"});
        QVERIFY(program.form()->hasUnsavedChanges());
        // Kept until saved or the program ends cleanly.
        QVERIFY(QFile::exists(recovery));
    }

    // Answering No to the restore question deletes the file and starts with an empty breakfast and
    // nothing unsaved.
    void noRemovesTheFile() {
        TempDataFolder data;
        QString food;
        const QString recovery = writeRecoveryWithFood(data.path(), &food);
        QVERIFY(!recovery.isEmpty());
        Started program(data.path());
        program.dialogs.queueAnswer(Dialogs::Answer::No);
        QCOMPARE(program.start(), WindowSet::Result::Ok);
        QCOMPARE(program.dialogs.questions, QStringList{RecoveryAutosave::kQuestion});
        QVERIFY(!QFile::exists(recovery));
        QVERIFY(program.state->registration.isMealEmpty(0, 0));
        QVERIFY(!program.form()->hasUnsavedChanges());
    }

    // A lock held on kLockFileName stands for another running program using the same folder.
    void anotherRunningVexamatKeepsItsFile() {
        TempDataFolder data;
        QString food;
        const QString recovery = writeRecoveryWithFood(data.path(), &food);
        QVERIFY(!recovery.isEmpty());
        const QByteArray before = bytesOf(recovery);
        QLockFile running(data.filePath(RecoveryAutosave::kLockFileName));
        QVERIFY(running.tryLock(0));

        Started second(data.path());
        QCOMPARE(second.start(), WindowSet::Result::Ok);
        // The second program does not offer to restore a file another run may still be writing.
        QCOMPARE(second.dialogs.questions, QStringList());
        addFoodFromList(second.form(), QStringLiteral("mjölk"),
                        firstFood(*second.state, QStringLiteral("mjölk")));
        // Waiting a full interval plus 1 s lets at least one autosave tick pass, so an unchanged
        // file shows that nothing was written.
        QTest::qWait(RecoveryAutosave::kIntervalMs + 1000);
        QCOMPARE(bytesOf(recovery), before);
        // The user is told once that this run keeps no copy, and why.
        const QStringList told{notKept(
            QStringLiteral("En annan Vexamat använder redan datamappen %1.").arg(data.path()))};
        QCOMPARE(second.dialogs.messages, told);
        // A second change and another tick must not repeat the message.
        addFoodFromList(second.form(), QStringLiteral("mjölk"),
                        firstFood(*second.state, QStringLiteral("mjölk")));
        QTest::qWait(RecoveryAutosave::kIntervalMs + 1000);
        QCOMPARE(second.dialogs.messages, told);
        second.dialogs.queueAnswer(Dialogs::Answer::No);
        QVERIFY(second.form()->close());
        // Closing without saving must not delete the other run's file either.
        QCOMPARE(bytesOf(recovery), before);
    }

    // Needs a small mounted file system that can be made read-only; where FullDisk cannot mount
    // one, the test is skipped with its reason.
    void aReadOnlyDataFolderSaysOnceThatItKeepsNoCopy() {
        FullDisk disk(65536);
        if (!disk.isMounted())
            QSKIP(qPrintable(disk.why()));
        // The built data files are copied in first, so the program starts normally and only
        // writing fails.
        const QDir built(TempDataFolder::builtData());
        for (const QString& name : built.entryList(QDir::Files))
            QVERIFY(QFile::copy(built.filePath(name), disk.filePath(name)));
        QVERIFY(disk.makeReadOnly());

        Started program(disk.path());
        QCOMPARE(program.start(), WindowSet::Result::Ok);
        // Nothing is said at start; the message comes on the first autosave after a change.
        QCOMPARE(program.dialogs.messages, QStringList());
        addFoodFromList(program.form(), QStringLiteral("mjölk"),
                        firstFood(*program.state, QStringLiteral("mjölk")));
        QTRY_COMPARE_WITH_TIMEOUT(program.dialogs.messages.size(), 1,
                                  RecoveryAutosave::kIntervalMs + 2000);
        QCOMPARE(program.dialogs.messages.first(),
                 notKept(QStringLiteral("Datamappen %1 går inte att skriva i.").arg(disk.path())));
        // One more interval passes with no second message.
        QTest::qWait(RecoveryAutosave::kIntervalMs + 500);
        QCOMPARE(program.dialogs.messages.size(), 1);
        program.dialogs.queueAnswer(Dialogs::Answer::No);
        QVERIFY(program.form()->close());
    }

    // A file that starts like a recovery file but stops short is reported, not offered for
    // restoring.
    void aDamagedFileIsReportedOnceAndSetAside() {
        TempDataFolder data;
        data.write(RecoveryFile::kFileName, "Vexamat återställning 1\nhalv");
        {
            // The scope ends this program before the folder is checked and the next one is
            // started.
            Started program(data.path());
            QCOMPARE(program.start(), WindowSet::Result::Ok);
            QCOMPARE(program.dialogs.questions, QStringList());
            QCOMPARE(program.dialogs.messages.size(), 1);
            QVERIFY2(program.dialogs.messages.first().contains(QStringLiteral("har flyttats till")),
                     qPrintable(program.dialogs.messages.first()));
        }
        // The damaged file is renamed aside, so it no longer has the recovery file name.
        QVERIFY(!QFile::exists(data.filePath(RecoveryFile::kFileName)));
        const QStringList aside =
            QDir(data.path())
                .entryList({QStringLiteral("aterstallning-skadad-*.dat")}, QDir::Files);
        QCOMPARE(aside.size(), 1);
        // The name carries a date and a six-digit time after the fixed prefix.
        QVERIFY(
            QRegularExpression(QStringLiteral("^aterstallning-skadad-\\d{4}-\\d\\d-\\d\\d-\\d{6}"
                                              "\\.dat$"))
                .match(aside.first())
                .hasMatch());

        // With the damaged file set aside, the next start has nothing to report or ask.
        Started again(data.path());
        QCOMPARE(again.start(), WindowSet::Result::Ok);
        QCOMPARE(again.dialogs.messages, QStringList());
        QCOMPARE(again.dialogs.questions, QStringList());
    }

    // The fixture's own data folder is used; after a change the file must appear within three
    // intervals.
    void savingRemovesTheFile() {
        MainWindowFixture program;
        QCOMPARE(program.startResult(), WindowSet::Result::Ok);
        const QString recovery = program.data.filePath(RecoveryFile::kFileName);
        const QString name = firstFood(*program.state, QStringLiteral("mjölk"));
        addFoodFromList(program.form(), QStringLiteral("mjölk"), name);
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(recovery), RecoveryAutosave::kIntervalMs * 3);

        // The queued file name answers the save dialog; after saving, the recovery file is gone.
        program.dialogs.queueFileName(program.data.filePath(QStringLiteral("kalle.vexa")));
        triggerAction(program.form(), QStringLiteral("saveRegistrationAction"));
        QVERIFY(QFile::exists(program.data.filePath(QStringLiteral("kalle.vexa"))));
        QVERIFY(!QFile::exists(recovery));
    }

    void aRegistrationNamedAtStartIsOpened() {
        MainWindowFixture program;
        QCOMPARE(program.startResult(), WindowSet::Result::Ok);
        // A saved registration to open, written by the program itself.
        {
            // The writer saves into the program's folder and is destroyed at the end of the scope,
            // before the file is opened.
            MainWindowFixture writer;
            addFoodFromList(writer.form(), QStringLiteral("mjölk"),
                            firstFood(*writer.state, QStringLiteral("mjölk")));
            writer.dialogs.queueFileName(program.data.filePath(QStringLiteral("kalle.vexa")));
            triggerAction(writer.form(), QStringLiteral("saveRegistrationAction"));
        }
        const QString name = firstFood(*program.state, QStringLiteral("mjölk"));
        // openGiven opens a path given at start, as from the command line; the opened file counts
        // as saved.
        program.form()->registrationFiles().openGiven(
            program.data.filePath(QStringLiteral("kalle.vexa")));
        QCOMPARE(grid(program.form())->item(0, 0)->text(), name);
        QVERIFY(!program.form()->hasUnsavedChanges());

        // A missing file gives a message and leaves the opened registration as it was.
        program.form()->registrationFiles().openGiven(
            program.data.filePath(QStringLiteral("finns-inte.vexa")));
        QCOMPARE(program.dialogs.messages.last(),
                 QStringLiteral("Kan inte öppna registreringen %1: filen finns inte.")
                     .arg(program.data.filePath(QStringLiteral("finns-inte.vexa"))));
        QCOMPARE(grid(program.form())->item(0, 0)->text(), name);
    }

    // Runs the program binary named by VEXAMAT_APP on a folder that does not exist yet, including
    // its parent, and asks for a screenshot.
    void theProgramFillsANewDataFolder() {
        QTemporaryDir parent;
        const QString fresh = parent.filePath(QStringLiteral("ny/vexamat-data"));
        QProcess program;
        program.setProcessChannelMode(QProcess::ForwardedChannels);
        program.start(QStringLiteral(VEXAMAT_APP),
                      {QStringLiteral("--data"), fresh, QStringLiteral("--screenshot"),
                       parent.filePath(QStringLiteral("bild.png"))});
        // Waits up to 60 s for the program to finish by itself; a zero exit code and the created
        // files show it set up the folder.
        QVERIFY(program.waitForFinished(60000));
        QCOMPARE(program.exitCode(), 0);
        QVERIFY(QFile::exists(QDir(fresh).filePath(QStringLiteral("vexamat.db"))));
        QVERIFY(QFile::exists(QDir(fresh).filePath(QStringLiteral("nvnamn.txt"))));
        QVERIFY(QFile::exists(parent.filePath(QStringLiteral("bild.png"))));
    }
};

// One binary holds both test classes; the environment variable decides which one runs.
int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (qEnvironmentVariableIsSet(kChildData)) {
        RegisterThenWait child;
        return QTest::qExec(&child, argc, argv);
    }
    TstCrashRecovery test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_crashrecovery.moc"
