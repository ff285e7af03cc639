// Makes a data folder for timing whole processes from outside: a copy of the built data whose
// national table is grown to 200,000 foods in 40 groups, as the start-up and search benchmarks
// grow it, stored with its name order as an import stores it, or with --without-order as a
// database from before the order was kept.
//   grow_data DIR [--without-order]
#include "core/catalogue/FoodNameOrder.h"
#include "core/catalogue/TableSchema.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTextStream>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments().mid(1);
    if (args.isEmpty()) {
        QTextStream(stderr) << "grow_data DIR [--without-order]\n";
        return 2;
    }
    const QDir out(args.first());
    QDir().mkpath(out.path());
    const QDir source(QStringLiteral(VEXAMAT_BENCH_DATA));
    for (const QString& name : source.entryList(QDir::Files)) {
        QFile::remove(out.filePath(name));
        QFile::copy(source.filePath(name), out.filePath(name));
    }
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
        db.setDatabaseName(out.filePath(QStringLiteral("vexamat.db")));
        QSqlQuery q(db.open() ? db : QSqlDatabase());
        ok = q.exec(
            QStringLiteral(
                "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                "INSERT INTO livtab100 (Kod, Livsmedel, Enhet, Portionsstorlek, Grupp1) "
                "SELECT 'gen' || i, 'Livsmedel ' || ((i * 7919) % 200000) || ' mjölk', 'g', 100, "
                "'Grupp ' || (i % 40) FROM n")
                .arg(200000));
        if (ok && args.contains(QStringLiteral("--without-order")))
            ok = q.exec(QStringLiteral("DELETE FROM namnordning"));
        else if (ok)
            ok = vexamat::FoodNameOrder::store(db, vexamat::TableSchema::Livtab100, nullptr);
        db.close();
    }
    return ok ? 0 : 1;
}
