/*
 * Tests OverviewLoader, which reads every registration file in a folder in the background and
 * emits one entry per client, plus progress and finished signals. It then keeps watching the
 * folder for new, re-saved and removed files. Shown collects the signals into a map keyed by
 * client, as a window would, so each test checks the visible result. The runs use the built data
 * folder and the default selection from source(). The tests cover a full read with later changes,
 * cancelling, switching to another folder mid-run, and the file that remembers the chosen folder.
 */
#include "core/overview/OverviewFolderFile.h"
#include "core/overview/OverviewLoader.h"
#include "core/text/TextCodec.h"
#include "support/RegistrationFixture.h"
#include "support/TempDataFolder.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

using namespace vexamat;

namespace {

// Builds one registration with a single food code and a weight in grams, in the line form the
// loader reads.
QStringList oneMeal(const QString& code, double grams) {
    return RegistrationFixture::lines({{0, 0, code, grams, ""}});
}

// The entries a loader has sent, by client, as a window keeps them.
struct Shown {
    // entryRead replaces any earlier entry for the same client. entryRemoved carries a path, and
    // its base name without extension ("x.vexa" gives "x") is used as the client key.
    explicit Shown(OverviewLoader& loader) {
        QObject::connect(&loader, &OverviewLoader::entryRead,
                         [this](const OverviewEntry& e) { entries.insert(e.client, e); });
        QObject::connect(&loader, &OverviewLoader::entryRemoved, [this](const QString& path) {
            entries.remove(QFileInfo(path).completeBaseName());
        });
    }
    QMap<QString, OverviewEntry> entries;
};

} // namespace

class TstOverviewLoader : public QObject {
    Q_OBJECT
private:
    OverviewReader::Source source() const {
        OverviewReader::Source s;
        s.dataDir = TempDataFolder::builtData();
        s.selection.addDefaults();
        return s;
    }

private Q_SLOTS:
    void readsTheFolderAndFollowsItsChanges() {
        QTemporaryDir dir;
        const QDir folder(dir.path());
        QVERIFY(TextCodec::writeLines(folder.filePath("anna.vexa"), oneMeal("0_123", 200)));
        QVERIFY(TextCodec::writeLines(folder.filePath("bo.vexa"), oneMeal("1_101", 150)));
        OverviewLoader loader(source());
        // A short settle time of 50 lets the changes later in the test come through within the
        // QTRY waits.
        loader.setSettleTime(50);
        Shown shown(loader);
        QSignalSpy progress(&loader, &OverviewLoader::progress);
        QSignalSpy finished(&loader, &OverviewLoader::finished);
        // start returns at once and reading goes on in the background. The loader therefore
        // already reports running, and results arrive through the event loop that the QTRY macros
        // spin.
        loader.start(dir.path());
        QVERIFY(loader.isRunning());
        QTRY_COMPARE(finished.size(), 1);
        // The argument is false for a run that ended normally; cancelStopsTheRun expects true.
        QCOMPARE(finished.at(0).at(0).toBool(), false);
        QVERIFY(!loader.isRunning());
        QCOMPARE(shown.entries.keys(), (QStringList{"anna", "bo"}));
        // There is one progress signal per file, and the last one, (2, 2), means two of two read.
        QCOMPARE(progress.size(), 2);
        QCOMPARE(progress.last(), (QList<QVariant>{2, 2}));
        const float annaKcal = shown.entries["anna"].energyKcal();
        QVERIFY(annaKcal > 0);

        // A new file, a file saved again with twice the food, a removed file.
        QVERIFY(TextCodec::writeLines(folder.filePath("cilla.vexa"), oneMeal("2_104", 100)));
        QTRY_VERIFY(shown.entries.contains("cilla"));
        // The new file makes the loader run again, and that run also emits finished.
        QTRY_COMPARE(finished.size(), 2);
        QVERIFY(TextCodec::writeLines(folder.filePath("anna.vexa"), oneMeal("0_123", 400)));
        // Re-saved with 400 g instead of 200, the entry is replaced and its energy exactly
        // doubles.
        QTRY_COMPARE(shown.entries["anna"].energyKcal(), 2 * annaKcal);
        QVERIFY(QFile::remove(folder.filePath("bo.vexa")));
        QTRY_VERIFY(!shown.entries.contains("bo"));
        QCOMPARE(shown.entries.keys(), (QStringList{"anna", "cilla"}));
    }

    void cancelStopsTheRun() {
        QTemporaryDir dir;
        const QDir folder(dir.path());
        const QStringList lines = RegistrationFixture::lines(
            RegistrationFixture::fullRegistration({"0_123", "1_101", "2_104"}, 10));
        for (int i = 0; i < 40; ++i)
            QVERIFY(TextCodec::writeLines(
                folder.filePath(QStringLiteral("k%1.vexa").arg(i, 2, 10, QChar('0'))), lines));
        OverviewReader::Source s = source();
        // A single thread keeps the 40 full registrations from all being read before cancel takes
        // effect.
        s.threads = 1;
        OverviewLoader loader(s);
        Shown shown(loader);
        QSignalSpy finished(&loader, &OverviewLoader::finished);
        loader.start(dir.path());
        loader.cancel();
        QTRY_COMPARE(finished.size(), 1);
        QCOMPARE(finished.at(0).at(0).toBool(), true);
        // Fewer than 40 entries arrive, and each one that does arrive is fully read.
        QVERIFY(shown.entries.size() < 40);
        for (const OverviewEntry& e : std::as_const(shown.entries))
            QVERIFY(e.isRead());
    }

    void anotherFolderReplacesTheRun() {
        QTemporaryDir first;
        QTemporaryDir second;
        const QStringList lines = RegistrationFixture::lines(
            RegistrationFixture::fullRegistration({"0_123", "1_101"}, 10));
        for (int i = 0; i < 20; ++i)
            QVERIFY(TextCodec::writeLines(
                QDir(first.path()).filePath(QStringLiteral("f%1.vexa").arg(i)), lines));
        QVERIFY(TextCodec::writeLines(QDir(second.path()).filePath("andra.vexa"),
                                      oneMeal("0_123", 100)));
        OverviewLoader loader(source());
        Shown shown(loader);
        QSignalSpy finished(&loader, &OverviewLoader::finished);
        loader.start(first.path());
        // Entries of the first folder are waiting to be delivered when the second is chosen.
        QThread::msleep(500);
        loader.start(second.path());
        QTRY_COMPARE(finished.size(), 1);
        // Nothing of the first folder arrives after the second was chosen.
        QCOMPARE(shown.entries.keys(), QStringList{"andra"});
        // folder() reports the new folder as an absolute path.
        QCOMPARE(loader.folder(), QFileInfo(second.path()).absoluteFilePath());
    }

    void theChosenFolderIsRemembered() {
        QTemporaryDir data;
        QTemporaryDir parent;
        const QString fallback = QStringLiteral("/registreringar");
        // Nothing has been written yet, so the fallback comes back.
        QCOMPARE(OverviewFolderFile::read(data.path(), fallback), fallback);
        // Any letter a folder's name may hold, beyond Windows-1252 too.
        const QString folder = QDir(parent.path()).filePath(QStringLiteral("Łukasz ö"));
        QVERIFY(QDir().mkpath(folder));
        QString error;
        QVERIFY2(OverviewFolderFile::write(data.path(), folder, &error), qPrintable(error));
        QCOMPARE(OverviewFolderFile::read(data.path(), fallback), folder);
        QVERIFY(QDir(folder).removeRecursively());
        // Once the stored folder no longer exists, read gives the fallback again.
        QCOMPARE(OverviewFolderFile::read(data.path(), fallback), fallback);
    }
};

QTEST_GUILESS_MAIN(TstOverviewLoader)
#include "tst_overviewloader.moc"
