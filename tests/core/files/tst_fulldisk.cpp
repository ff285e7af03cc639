/*
 * Checks that each way the program writes a file fails on a full disk, returning false with a
 * reason that names the full disk and leaving the earlier file byte for byte. Once there is room
 * again, the same write succeeds. FullDisk gives a folder whose disk can be filled and released,
 * and each test skips with why() when it is not mounted. writers() feeds one data row per writer,
 * and the test looks the writer up again by the row's name. Mail settings and a whole registration
 * set, whose save spans several files, get their own tests.
 */
#include "core/AppState.h"
#include "core/files/NormFile.h"
#include "core/files/RecoveryFile.h"
#include "core/files/RegistrationDocument.h"
#include "core/files/RegistrationFile.h"
#include "core/files/SafeFileWriter.h"
#include "core/mail/MailSettings.h"
#include "core/norms/SettingsFile.h"
#include "core/registration/PickList.h"
#include "core/reports/ExportFile.h"
#include "core/reports/ReportTextFile.h"
#include "core/reports/SurveySummary.h"
#include "core/text/TextCodec.h"
#include "support/FullDisk.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <functional>
#include <map>

using namespace vexamat;

namespace {

const QString kFull = QStringLiteral("Disken är full.");

// Gives empty bytes when the file cannot be opened, so a missing file compares unequal to any
// content that was written.
QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A registration with one row, so that every file of its set has content.
AppState& registration() {
    // One state is shared by every caller, and each call sets the row and norm fields again, so a
    // change a caller makes to them is undone by the next call.
    static AppState state;
    MealRow& row = state.registration.row(0, 0, 1);
    row.kod = QStringLiteral("1_101");
    row.livsmedel = QStringLiteral("Mjölk");
    row.gram = 200;
    state.norm.NormKind = QStringLiteral("standardnorm");
    state.norm.NormLabel = QStringLiteral("Kvinna 31-60 år");
    return state;
}

// One writer of the program: writes its file at path and gives the reason when it fails.
using Writer = std::function<bool(const QString& path, QString* reason)>;

const std::map<QString, Writer>& writers() {
    // The table is built once. Being a std::map, its rows come out sorted by name, and at() in the
    // test finds the same entry again by that name.
    static const std::map<QString, Writer> table{
        {QStringLiteral("helper"),
         [](const QString& p, QString* r) {
             // Any content other than the earlier bytes will do, since the last check only needs
             // the file to have changed.
             return SafeFileWriter::write(p, QByteArray(100, 'n'), r);
         }},
        {QStringLiteral("text lines (settings, nvval, favourites)"),
         [](const QString& p, QString* r) {
             return TextCodec::writeLines(p, {QStringLiteral("ny rad")}, r);
         }},
        {QStringLiteral("registration"),
         [](const QString& p, QString* r) {
             return RegistrationFile::write(p, registration(), QStringLiteral("1.1.2026"), r);
         }},
        {QStringLiteral("norm"),
         [](const QString& p, QString* r) { return NormFile::write(p, registration().norm, r); }},
        {QStringLiteral("settings"),
         [](const QString& p, QString* r) {
             return SettingsFile::write(p, SettingsFile::defaults(), r);
         }},
        {QStringLiteral("favourites"),
         [](const QString& p, QString* r) {
             PickList list;
             list.add(QStringLiteral("Mjölk"), QStringLiteral("Mjölk{1_101}1@g"));
             return list.write(p, r);
         }},
        {QStringLiteral("statistics, new file"),
         [](const QString& p, QString* r) {
             // The status is narrowed to the Writer's bool, and only Written counts as success.
             return ExportFile::write(p, ExportFile::Mode::New, {QStringLiteral("P1;Dag 1;1,0;")},
                                      r) == ExportFile::Status::Written;
         }},
        {QStringLiteral("statistics, added to"),
         [](const QString& p, QString* r) {
             // This appends to the earlier file, so a success makes it longer and a failure must
             // leave it as it was.
             return ExportFile::write(p, ExportFile::Mode::Append,
                                      {QStringLiteral("P2;Dag 1;1,0;")},
                                      r) == ExportFile::Status::Written;
         }},
        {QStringLiteral("report text"),
         [](const QString& p, QString* r) {
             Report report;
             report.lines.append({QStringLiteral("rad"), QStringLiteral("Dag 1")});
             return ReportTextFile::write(p, report, r);
         }},
        {QStringLiteral("recovery copy"),
         [](const QString& p, QString* r) {
             return RecoveryFile::write(p, RecoveryFile::encode(registration(), {}), r);
         }},
        {QStringLiteral("survey summary"),
         [](const QString& p, QString* r) {
             return SurveySummary::write(
                 {{QStringLiteral("P1"), QStringLiteral("1"), QStringLiteral("Lunch"), {1.5}}}, p,
                 r);
         }},
    };
    return table;
}

} // namespace

class TstFullDisk : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void aWriteToAFullDiskFailsAndKeepsTheOldFile_data() {
        QTest::addColumn<QString>("writer");
        for (const auto& [name, writer] : writers())
            QTest::newRow(qPrintable(name)) << name;
    }

    // The earlier file stays whole, and the caller learns why in Swedish.
    void aWriteToAFullDiskFailsAndKeepsTheOldFile() {
        QFETCH(QString, writer);
        FullDisk disk;
        if (!disk.isMounted())
            QSKIP(qPrintable(disk.why()));
        // The same name is used for every writer, whatever its format.
        const QString path = disk.filePath(QStringLiteral("fil.skv"));
        const QByteArray old("tidigare innehåll\r\n");
        // The earlier file is written before the disk is filled, so there is something the failed
        // write must keep.
        QVERIFY(SafeFileWriter::write(path, old));
        disk.fill();

        QString reason;
        QVERIFY(!writers().at(writer)(path, &reason));
        // The check uses contains rather than equality, so a writer may put more text around the
        // full-disk words.
        QVERIFY2(reason.contains(kFull), qPrintable(reason));
        QCOMPARE(bytesOf(path), old);

        // With room again the same write goes through.
        disk.release();
        // reason still holds the text of the failed write; only the return value and the bytes are
        // checked here.
        QVERIFY(writers().at(writer)(path, &reason));
        QVERIFY(bytesOf(path) != old);
    }

    void mailSettingsOnAFullDiskKeepTheOldFile() {
        FullDisk disk;
        if (!disk.isMounted())
            QSKIP(qPrintable(disk.why()));
        MailSettings before;
        before.host = QStringLiteral("smtp.example.se");
        // This takes the folder, not a file path; the file inside it is MailSettings::kFileName.
        QVERIFY(before.write(disk.path()));
        const QByteArray old = bytesOf(disk.filePath(MailSettings::kFileName));
        disk.fill();
        MailSettings after;
        after.host = QStringLiteral("mail.example.se");
        QString reason;
        QVERIFY(!after.write(disk.path(), &reason));
        // Here the reason must be exactly the full-disk text, with nothing added.
        QCOMPARE(reason, kFull);
        QCOMPARE(bytesOf(disk.filePath(MailSettings::kFileName)), old);
    }

    // The set: nothing of it is replaced when one file of it cannot be written.
    void aRegistrationSaveOnAFullDiskKeepsTheOldSet() {
        FullDisk disk;
        if (!disk.isMounted())
            QSKIP(qPrintable(disk.why()));
        AppState& state = registration();
        RegistrationDocument document(state);
        document.setDateText([] { return QStringLiteral("1.1.2026"); });
        const QString path = disk.filePath(QStringLiteral("kalle.vexa"));
        // The set is saved with a note so that it has a .txt as well as the .vexa and .norm.
        QVERIFY(document.save(path, {QStringLiteral("gammal anteckning")}).saved);
        QStringList files = QDir(disk.path()).entryList(QDir::Files);
        std::map<QString, QByteArray> before;
        for (const QString& f : files)
            before[f] = bytesOf(disk.filePath(f));
        QCOMPARE(files, (QStringList{"kalle.norm", "kalle.txt", "kalle.vexa"}));

        // A changed gram makes the new set differ from the old one, so finding the old bytes
        // afterwards is a real check.
        state.registration.row(0, 0, 1).gram = 300;
        disk.fill();
        const RegistrationDocument::SaveResult result =
            document.save(path, {QStringLiteral("ny anteckning")});
        QVERIFY(!result.saved);
        // A single message joins three lines: the save failure, the disk's reason and the notice
        // that the old file is kept.
        QCOMPARE(result.messages.size(), 1);
        QCOMPARE(result.messages.first(), RegistrationFile::kSaveFailed + "\n" + kFull + "\n" +
                                              RegistrationDocument::kOldFileKept);
        disk.release();
        // After release the folder holds the same three names and no others, so nothing the failed
        // save put aside is left behind.
        QCOMPARE(QDir(disk.path()).entryList(QDir::Files), files);
        for (const QString& f : files)
            QCOMPARE(bytesOf(disk.filePath(f)), before[f]);
    }
};

QTEST_MAIN(TstFullDisk)
#include "tst_fulldisk.moc"
