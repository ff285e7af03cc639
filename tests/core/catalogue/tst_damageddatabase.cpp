#include "core/AppState.h"
#include "core/catalogue/FoodCatalogue.h"
#include "core/catalogue/FoodTable.h"
#include "core/catalogue/TableSchema.h"
#include "core/catalogue/VexamatDatabase.h"
#include "core/files/FoodLookup.h"
#include "core/files/RegistrationFile.h"
#include "support/TempDataFolder.h"

#include <QFile>
#include <QSqlQuery>
#include <QTest>

using namespace vexamat;

namespace {

// Overwrites the second half of the database file, where the food table's pages lie, and
// changes the header's change counter so that an open connection reads the pages again.
void damageWhileOpen(const QString& path) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    const qint64 size = file.size();
    QVERIFY(size > 100000);
    QVERIFY(file.seek(size / 2));
    file.write(QByteArray(int(size / 2 - 4096), '\xA5'));
    QVERIFY(file.seek(24));
    file.write(QByteArray("\x7f\x01\x02\x03", 4));
}

} // namespace

// A database damaged while the program has it open must never be read as if it were whole.
class TstDamagedDatabase : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void renamedFieldIsRefused() {
        TempDataFolder data;
        {
            VexamatDatabase db;
            QString error;
            QVERIFY(db.open(data.filePath(VexamatDatabase::kFileName), &error));
            QSqlQuery q(db.db());
            QVERIFY(q.exec(QStringLiteral("ALTER TABLE livtab100 RENAME COLUMN Kod TO Nummer")));
        }
        AppState state;
        state.DataDir = data.path();
        QString error;
        QVERIFY(!state.openTables(&error));
        QVERIFY2(error.contains(QStringLiteral("Tabellen livtab100 i ")) &&
                     error.contains(QStringLiteral("fält 1 heter \"Nummer\", men ska heta "
                                                   "\"Kod\"")),
                 qPrintable(error));
    }

    void readsAfterDamageReportTheFileAndTable() {
        TempDataFolder data;
        AppState state;
        state.DataDir = data.path();
        QString error;
        QVERIFY2(state.openTables(&error), qPrintable(error));
        QVERIFY(state.livtab100.findByCode(QStringLiteral("0_123")).has_value());
        QVERIFY(state.tableProblem().isEmpty());

        damageWhileOpen(data.filePath(VexamatDatabase::kFileName));

        // The catalogue is not filled with what happened to be readable.
        FoodCatalogue catalogue;
        QVERIFY(!catalogue.LoadCatalogue(state.livtab100, state.fabrikant, state.egna, &error));
        QVERIFY2(error.startsWith(QStringLiteral("Databasen ") +
                                  data.filePath(VexamatDatabase::kFileName) +
                                  QStringLiteral(" kan inte läsas (tabellen livtab100): ")),
                 qPrintable(error));

        // A registration is not opened with its foods shown as unknown.
        FoodLookup lookup(state);
        QStringList lines{"100", "2026-12-10", "flera maltider"};
        for (int i = 0; i < 9; ++i)
            lines << "reserv";
        lines << "5_869"
              << "150.0/150@st";
        for (int d = 0; d < 21; ++d)
            for (int m = 0; m < 9; ++m)
                lines << QStringLiteral("*%1/%2").arg(d).arg(m);
        const RegistrationFile::ReadResult read = RegistrationFile::readLines(lines, state, lookup);
        QCOMPARE(read.status, RegistrationFile::Status::Failed);
        QVERIFY(read.missingFoods.isEmpty());
        QVERIFY2(read.databaseProblem.contains(QStringLiteral("kan inte läsas (tabellen ")),
                 qPrintable(read.databaseProblem));
        QVERIFY(
            RegistrationFile::failureText(read, QStringLiteral("kalle.vexa"))
                .startsWith(QStringLiteral("Kan ej öppna registrering: kalle.vexa\nDatabasen ")));
    }
};

QTEST_GUILESS_MAIN(TstDamagedDatabase)
#include "tst_damageddatabase.moc"
