/*
 * Tests the person, own-norm and Harris side files that a norm window keeps. Each is written as
 * CRLF text lines, with sex as Man or Kvinna, followed by ten dummy lines, and reading it back and
 * writing again gives the same bytes. A damaged file is refused with a Swedish message that names
 * the first bad or missing line. The reader stops at that line, so fields before it are taken and
 * later ones keep what the caller's struct held. Test files are made byte by byte with the helpers
 * below.
 */
#include "core/files/HarrisFile.h"
#include "core/files/OwnNormFile.h"
#include "core/files/PersonFile.h"

#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

using namespace vexamat;

namespace {

// An unreadable path gives empty bytes rather than failing the test here.
QByteArray readBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Every line, the last one included, ends in CRLF, as the writers end theirs.
QByteArray crlf(const QList<QByteArray>& lines) {
    QByteArray out;
    for (const QByteArray& line : lines)
        out += line + "\r\n";
    return out;
}

// Ten dummy lines close every file these writers make.
const QByteArray kDummies = QByteArray("dummy\r\n").repeated(10);

} // namespace

class TstNormSideFiles : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void personFileRoundTrip() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("anna.pers"));
        PersonInputs in;
        // Sex 1 is written as Man and read back as 1.
        in.sex = 1;
        in.age = QStringLiteral("35");
        // Weight keeps its decimal comma, because the value travels as text, not as a number.
        in.weight = QStringLiteral("72,5");
        in.height = QStringLiteral("180");
        in.work = 2;
        in.leisure = 3;
        in.healthyBmr = QStringLiteral("130");
        in.ill = 1;
        in.illBmr = 3;
        in.specialBmr = QStringLiteral("175");
        QVERIFY(PersonFile::write(path, in));
        const QByteArray expected =
            crlf({"Man", "35", "72,5", "180", "2", "3", "130", "1", "3", "175"}) + kDummies;
        QCOMPARE(readBytes(path), expected);

        PersonInputs back;
        QString error;
        QVERIFY2(PersonFile::read(path, back, &error), qPrintable(error));
        QCOMPARE(back, in);
        // Writing what was read must give the same bytes, so no field is lost or reformatted on
        // the way.
        QVERIFY(PersonFile::write(path, back));
        QCOMPARE(readBytes(path), expected);
    }

    void damagedPersonFile_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("age"); // what the reader took before it stopped
        QTest::addColumn<int>("work");    // 0 unless read
        QTest::addColumn<QString>("error");
        QTest::newRow("line 5 no integer")
            << crlf({"Kvinna", "40", "60", "165", "x", "1", "140", "0", "1", "180"}) + kDummies
            << "40" << 0 << "Filen är skadad på rad 5: \"x\".";
        // 4 is refused for work, although 2 and 3 pass in the round trip above.
        QTest::newRow("work item out of range")
            << crlf({"Kvinna", "40", "60", "165", "4", "1", "140", "0", "1", "180"}) + kDummies
            << "40" << 0 << "Filen är skadad på rad 5: \"4\".";
        QTest::newRow("letters for a weight")
            << crlf({"Kvinna", "40", "sextio", "165", "1", "1", "140", "0", "1", "180"}) + kDummies
            << "40" << 0 << "Filen är skadad på rad 3: \"sextio\".";
        QTest::newRow("negative weight")
            << crlf({"Kvinna", "40", "-60", "165", "1", "1", "140", "0", "1", "180"}) + kDummies
            << "40" << 0 << "Filen är skadad på rad 3: \"-60\".";
        QTest::newRow("too short") << crlf({"Kvinna", "40", "60", "165", "2", "1"}) << "40" << 2
                                   << "Filen är för kort: rad 7 saknas.";
        // With no bytes at all nothing is taken, so age stays empty.
        QTest::newRow("empty") << QByteArray() << "" << 0 << "Filen är för kort: rad 1 saknas.";
    }
    void damagedPersonFile() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, age);
        QFETCH(int, work);
        QFETCH(QString, error);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("p.pers"));
        writeBytes(path, bytes);
        PersonInputs in;
        QString reason;
        QVERIFY(!PersonFile::read(path, in, &reason));
        QCOMPARE(reason, error);
        QCOMPARE(in.age, age);
        QCOMPARE(in.work, work);
        QCOMPARE(in.healthyBmr, QStringLiteral("140")); // not reached: unchanged
    }

    void personFileThatCannotBeWritten() {
        QTemporaryDir dir;
        QString error;
        // The folder saknas does not exist, so the write fails and must say why.
        QVERIFY(!PersonFile::write(dir.filePath(QStringLiteral("saknas/p.pers")), PersonInputs{},
                                   &error));
        QVERIFY(!error.isEmpty());
    }

    void ownNormFileRoundTrip() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("anna.enorm"));
        OwnNormFile::Contents contents;
        contents.inputs.sex = 0;
        contents.inputs.kcal = QStringLiteral("1900");
        contents.inputs.age = QStringLiteral("44");
        for (int c = 0; c < 72; ++c)
            contents.cells << QString::number(c) + QStringLiteral(".5");
        // An empty cell stays an empty line in the file and is read back as an empty string.
        contents.cells[3] = QString();
        QVERIFY(OwnNormFile::write(path, contents));
        // The header is sex, kcal and age, then three lines the test does not set, which are
        // written as 15, 30 and 55.
        QList<QByteArray> expected{"Kvinna", "1900", "44", "15", "30", "55"};
        for (int c = 0; c < 72; ++c)
            expected << (c == 3 ? QByteArray() : QByteArray::number(c) + ".5");
        // After the 72 cells come 15 empty lines, before the dummies.
        for (int c = 72; c < 87; ++c)
            expected << QByteArray();
        QCOMPARE(readBytes(path), crlf(expected) + kDummies);

        OwnNormFile::Contents back;
        QString error;
        QVERIFY2(OwnNormFile::read(path, back, &error), qPrintable(error));
        QCOMPARE(back.inputs, contents.inputs);
        QCOMPARE(back.cells, contents.cells);
        QVERIFY(OwnNormFile::write(path, back));
        QCOMPARE(readBytes(path), crlf(expected) + kDummies);
    }

    void olderOwnNormFileHas66Values() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("old.enorm"));
        // This is the older layout: six header lines and 66 values, padded with dummies to 100
        // lines.
        QList<QByteArray> lines{"Man", "2500", "30", "20", "30", "50"};
        for (int c = 0; c < 66; ++c)
            lines << QByteArray::number(c + 1);
        for (int c = 0; c < 28; ++c) // 100 lines in all
            lines << "dummy";
        writeBytes(path, crlf(lines));
        OwnNormFile::Contents contents;
        // Cells the file does not hold must keep what the caller put there.
        contents.cells = QStringList(72, QStringLiteral("kvar"));
        QString error;
        QVERIFY2(OwnNormFile::read(path, contents, &error), qPrintable(error));
        QCOMPARE(contents.inputs.sex, 1);
        QCOMPARE(contents.cells[65], QStringLiteral("66"));
        // Cells 66 to 71 stay kvar, so the dummy lines after the 66 values are not taken as cells.
        QCOMPARE(contents.cells[66], QStringLiteral("kvar"));
        QCOMPARE(contents.cells[71], QStringLiteral("kvar"));
    }

    void damagedOwnNormFile_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("error");
        QTest::newRow("letters in a value")
            << crlf({"Kvinna", "2180", "50", "15", "30", "55", "9121", "zz"})
            << "Filen är skadad på rad 8: \"zz\".";
        QTest::newRow("too short") << crlf({"Kvinna", "2180", "50", "15", "30", "55", "9121"})
                                   << "Filen är för kort: rad 8 saknas.";
    }
    void damagedOwnNormFile() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, error);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("p.enorm"));
        writeBytes(path, bytes);
        OwnNormFile::Contents contents;
        QString reason;
        QVERIFY(!OwnNormFile::read(path, contents, &reason));
        QCOMPARE(reason, error);
        QCOMPARE(contents.cells.value(0), QStringLiteral("9121"));
    }

    void harrisFileRoundTrip() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("h.harris"));
        // The fields are sex 1, age, weight, height, factor and unit 1; only the first five are
        // written to the file.
        const HarrisInputs in{1,
                              QStringLiteral("40"),
                              QStringLiteral("80,5"),
                              QStringLiteral("180"),
                              QStringLiteral("1.4"),
                              1};
        QVERIFY(HarrisFile::write(path, in));
        const QByteArray expected = crlf({"Man", "40", "80,5", "180", "1.4"}) + kDummies;
        QCOMPARE(readBytes(path), expected);
        HarrisInputs back;
        back.unit = 0; // not stored: stays as the window has it
        QString error;
        QVERIFY2(HarrisFile::read(path, back, &error), qPrintable(error));
        QCOMPARE(back.age, in.age);
        QCOMPARE(back.weight, in.weight);
        QCOMPARE(back.factor, in.factor);
        QCOMPARE(back.sex, 1);
        QCOMPARE(back.unit, 0);
        // Height is not compared above; the identical bytes of this rewrite show that it came back
        // too.
        QVERIFY(HarrisFile::write(path, back));
        QCOMPARE(readBytes(path), expected);
    }

    void damagedHarrisFile_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("error");
        QTest::newRow("letters") << crlf({"Kvinna", "40", "åttio", "180", "1.4"}) + kDummies
                                 << "Filen är skadad på rad 3: \"åttio\".";
        QTest::newRow("too short")
            << crlf({"Kvinna", "40", "80"}) << "Filen är för kort: rad 4 saknas.";
    }
    void damagedHarrisFile() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, error);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("h.harris"));
        // Windows-1252, as the program writes its files.
        QStringEncoder to1252("windows-1252");
        // The rows are UTF-8 in this source, so they are turned into Windows-1252 for the reader
        // to see åttio as the program's own files would hold it.
        writeBytes(path, to1252(QString::fromUtf8(bytes)));
        HarrisInputs in;
        QString reason;
        QVERIFY(!HarrisFile::read(path, in, &reason));
        QCOMPARE(reason, error);
        QCOMPARE(in.age, QStringLiteral("40"));
    }
};

QTEST_GUILESS_MAIN(TstNormSideFiles)
#include "tst_normsidefiles.moc"
