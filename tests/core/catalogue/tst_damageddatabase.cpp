#include "core/AppState.h"
#include "core/analysis/NutrientTopList.h"
#include "core/catalogue/FoodCatalogue.h"
#include "core/catalogue/FoodTable.h"
#include "core/catalogue/FoodTableRows.h"
#include "core/catalogue/Nutrients.h"
#include "core/catalogue/OwnFoodCopy.h"
#include "core/catalogue/TableSchema.h"
#include "core/catalogue/VexamatDatabase.h"
#include "core/files/FoodLookup.h"
#include "core/files/RegistrationFile.h"
#include "core/recipes/RecipeIndex.h"
#include "core/recipes/RecipeRegister.h"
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

    // The recipe registers and the own foods are read outside the food tables; a failed read
    // there must not pass for an empty register or give a code that may be taken.
    void registersThatCannotBeReadAreReported() {
        TempDataFolder data;
        VexamatDatabase db;
        QString error;
        QVERIFY(db.open(data.filePath(VexamatDatabase::kFileName), &error));
        QSqlQuery q(db.db());
        QVERIFY(q.exec(QStringLiteral("ALTER TABLE recept2 RENAME COLUMN Rubrik TO Titel")));
        QVERIFY(q.exec(QStringLiteral("ALTER TABLE egna RENAME COLUMN Kod TO Nummer")));
        const QString unreadable = QStringLiteral("Databasen ") +
                                   data.filePath(VexamatDatabase::kFileName) +
                                   QStringLiteral(" kan inte läsas (tabellen ");

        FoodCatalogue catalogue;
        QVERIFY(!RecipeIndex::LoadRecipeIndex(db, catalogue, &error));
        QVERIFY2(error.startsWith(unreadable + QStringLiteral("recept2)")), qPrintable(error));
        QVERIFY(catalogue.GeneralRecipes.empty());

        RecipeRegister general(db, RecipeRegister::Kind::General);
        error.clear();
        QVERIFY(general.recipes(RecipeRegister::Order::Rubrik, &error).isEmpty());
        QVERIFY2(error.startsWith(unreadable + QStringLiteral("recept2)")), qPrintable(error));
        error.clear();
        QVERIFY(!general.find(QStringLiteral("Pannkakor"), &error));
        QVERIFY2(error.startsWith(unreadable + QStringLiteral("recept2)")), qPrintable(error));
        QVERIFY(!general.save(Recipe{"Pannkakor", {}, {}, {}, {}, {}}, &error));

        // The own register still reads: a missing title is no error.
        RecipeRegister own(db, RecipeRegister::Kind::Own);
        QVERIFY(!own.find(QStringLiteral("Finns inte"), &error));
        QVERIFY(error.isEmpty());

        QVERIFY(OwnFoodCopy::nextCode(db, &error).isEmpty());
        QVERIFY2(error.startsWith(unreadable + QStringLiteral("egna)")), qPrintable(error));
        OwnFoodCopy::Result copy;
        QVERIFY(!OwnFoodCopy::copy(db, QStringLiteral("0_123"), &copy, &error));
        QVERIFY2(error.startsWith(unreadable + QStringLiteral("egna)")), qPrintable(error));
        QVERIFY(!FoodTableRows::addEmpty(db, TableSchema::Egna, QStringLiteral("egna99"), &error));
        QVERIFY2(error.startsWith(unreadable + QStringLiteral("egna)")), qPrintable(error));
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

        // Nor is a top list ranked over the part that could be read.
        const NutrientTopList::Result top =
            NutrientTopList::build(state.livtab100, nutrient::Protein, false, state.names);
        QVERIFY(top.lines.isEmpty());
        QVERIFY2(top.error.contains(QStringLiteral("kan inte läsas (tabellen livtab100)")),
                 qPrintable(top.error));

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
