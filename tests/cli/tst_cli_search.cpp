#include "support/CliRunner.h"
#include "support/TempDataFolder.h"

#include <QTest>

using namespace vexamat;

class TestCliSearch : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void printsTheFoodListLines_data();
    void printsTheFoodListLines();
    void noTextIsAUsageError();
};

void TestCliSearch::printsTheFoodListLines_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("output");
    QTest::newRow("two words")
        << QStringList{"search", "yoghurt jordgubb"}
        << QByteArray("Barnmat klämmis m. yoghurt banan jordgubb konserv.\t"
                      "Barnmat klämmis m. yoghurt banan jordgubb konserv.{3_499}90@st\n"
                      "                         --- FABRIKANTER ---\t --- FABRIKANTER ---\n"
                      "                         --- EGNA VÄRDEN ---\t --- EGNA VÄRDEN ---\n"
                      "                         --- DABAS ---\t --- DABAS ---\n"
                      "Fruktyoghurt jordgubb /Exempelmejeriet\t"
                      "Fruktyoghurt jordgubb /Exempelmejeriet{dab02005000000010}150@port\n");
    QTest::newRow("dabas off, no hits")
        << QStringList{"search", "exempelmejeriet", "--no-dabas"}
        << QByteArray("                         --- FABRIKANTER ---\t --- FABRIKANTER ---\n"
                      "                         --- EGNA VÄRDEN ---\t --- EGNA VÄRDEN ---\n"
                      "                         --- DABAS EJ AKTIVERAD ---\t"
                      "         --- DABAS EJ AKTIVERAD ---\n"
                      "Ingen träff på  EXEMPELMEJERIET\t\n");
}

void TestCliSearch::printsTheFoodListLines() {
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, output);
    const CliRunner::Result r = CliRunner::run(
        arguments + QStringList{QStringLiteral("--data"), TempDataFolder::builtData()});
    QVERIFY2(r.problem.isEmpty(), qPrintable(r.problem));
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.standardOutput, output);
}

void TestCliSearch::noTextIsAUsageError() {
    const CliRunner::Result r = CliRunner::run({QStringLiteral("search")});
    QCOMPARE(r.exitCode, 2);
    QVERIFY(r.standardOutput.isEmpty());
}

QTEST_GUILESS_MAIN(TestCliSearch)
#include "tst_cli_search.moc"
