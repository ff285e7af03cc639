#include "core/files/FileSet.h"
#include "core/files/RegistrationDocument.h"
#include "core/text/TextCodec.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

using namespace vexamat;

namespace {

// Which save the files of the set come from: "A", "B", "-" when there is none, or a
// description of the mix.
QString setOf(const QString& vexa) {
    QStringList lines;
    const bool hasVexa = TextCodec::readLines(vexa, &lines);
    const QString date = lines.value(1);
    QStringList note;
    const bool hasNote = TextCodec::readLines(RegistrationFile::withExtension(vexa, ".txt"), &note);
    QStringList norm;
    const bool hasNorm =
        TextCodec::readLines(RegistrationFile::withExtension(vexa, ".norm"), &norm);
    QStringList side;
    const bool hasSide =
        TextCodec::readLines(RegistrationFile::withExtension(vexa, ".pers"), &side);
    if (!hasVexa && !hasNote && !hasNorm && !hasSide)
        return QStringLiteral("-");
    const QStringList parts{date, hasNote ? note.value(0) : QStringLiteral("ingen anteckning"),
                            norm.value(11), side.value(0)};
    if (parts == QStringList{"A", "anteckning A", "norm A", "sida A"})
        return QStringLiteral("A");
    if (parts == QStringList{"B", "ingen anteckning", "norm B", "sida B"})
        return QStringLiteral("B");
    return parts.join(QStringLiteral(" | "));
}

} // namespace

class TstRegistrationSetKill : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A program killed at any moment of a save leaves the set before it or the set after it,
    // never files of two saves, once the next opening has finished what it found.
    void aKilledSaveLeavesOneWholeSet() {
        QTemporaryDir dir;
        const QString vexa = dir.filePath(QStringLiteral("kalle.vexa"));
        QRandomGenerator random(26); // the same kill times every run
        constexpr int kKills = 30;
        int finished = 0;
        int cleared = 0;
        QStringList seen;
        for (int i = 0; i < kKills; ++i) {
            QProcess saving;
            saving.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            // Each run starts with the other registration, so that both are written over.
            saving.start(QStringLiteral(VEXAMAT_SAVE_LOOP),
                         {vexa, i % 2 == 0 ? QStringLiteral("A") : QStringLiteral("B")});
            QVERIFY(saving.waitForStarted());
            // After its first save, at a moment inside the next one.
            QVERIFY(saving.waitForReadyRead(30000));
            QTest::qSleep(int(random.bounded(0, 40)));
            saving.kill(); // SIGKILL: nothing is finished on the way out
            QVERIFY(saving.waitForFinished());

            const QString found = RegistrationDocument::finishInterruptedSave(vexa);
            if (found.contains(QStringLiteral("gjorts klar")))
                ++finished;
            else if (!found.isEmpty())
                ++cleared;
            const QString set = setOf(vexa);
            QVERIFY2(set == "A" || set == "B" || set == "-",
                     qPrintable(QStringLiteral("kill %1: %2").arg(i).arg(set)));
            seen << set;
            // Nothing of the save is left lying about.
            const QStringList left = QDir(dir.path())
                                         .entryList({QStringLiteral("*") + FileSet::kAsideSuffix,
                                                     QStringLiteral("*") + FileSet::kJournalSuffix},
                                                    QDir::Files);
            QVERIFY2(left.isEmpty(), qPrintable(left.join(' ')));
        }
        qInfo("sets after the kills: %s; saves finished at opening: %d, cleared: %d",
              qPrintable(seen.join(' ')), finished, cleared);
        QVERIFY(seen.contains("A"));
        QVERIFY(seen.contains("B"));
    }
};

QTEST_MAIN(TstRegistrationSetKill)
#include "tst_registrationsetkill.moc"
