/*
 * Lists a food table's foods as "code|name" in three orders. Two of them come from
 * FoodRecordReader, read with or without the stored order. The third comes from looking up, one by
 * one, each rowid that FoodNameOrder keeps.
 */
#include "support/NameOrderCheck.h"

#include "core/catalogue/FoodNameOrder.h"
#include "core/catalogue/FoodRecordReader.h"
#include "core/catalogue/TableSchema.h"
#include "core/catalogue/VexamatDatabase.h"

#include <QSqlQuery>
#include <QVariant>
#include <QtDebug>

namespace vexamat {

namespace {

QStringList lines(const VexamatDatabase& db, const QString& table,
                  const FoodRecordReader::Options& options) {
    QString failure;
    QStringList out;
    for (const FoodRecord& f :
         FoodRecordReader::read(VexamatDatabase::nativeHandle(db.db()), table, options, &failure))
        out << f.kod + QLatin1Char('|') + f.livsmedel;
    // A read failure is only logged; whatever records came back are still returned.
    if (!failure.isEmpty())
        qWarning() << "NameOrderCheck:" << failure;
    return out;
}

} // namespace

QStringList NameOrderCheck::sorted(const VexamatDatabase& db, const QString& table) {
    FoodRecordReader::Options options;
    options.ignoreStoredOrder = true;
    return lines(db, table, options);
}

QStringList NameOrderCheck::read(const VexamatDatabase& db, const QString& table) {
    return lines(db, table, {});
}

QStringList NameOrderCheck::stored(const VexamatDatabase& db, const QString& table) {
    const std::optional<std::vector<qint64>> rows =
        FoodNameOrder::stored(VexamatDatabase::nativeHandle(db.db()), table);
    if (!rows)
        return {QStringLiteral("none")};
    QStringList out;
    QSqlQuery q(db.db());
    // The table name is quoted into the statement text because it cannot be a bound value; only
    // the rowid is bound.
    q.prepare(QStringLiteral("SELECT Kod, Livsmedel FROM %1 WHERE rowid = ?")
                  .arg(TableSchema::quoted(table)));
    for (qint64 row : *rows) {
        q.addBindValue(row);
        // The first rowid with no row replaces the whole answer with a single line naming that
        // rowid.
        if (!q.exec() || !q.next())
            return {QStringLiteral("row %1 missing").arg(row)};
        // Names are cut to 80 characters here, while sorted() and read() keep them whole.
        out << q.value(0).toString() + QLatin1Char('|') + q.value(1).toString().left(80);
    }
    return out;
}

} // namespace vexamat
