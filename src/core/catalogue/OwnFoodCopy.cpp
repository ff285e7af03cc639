/*
 * Adds a copy of one livtab100 food to the egna table. nextCode scans every egna code for the
 * largest number after the "egna" prefix and hands out the next one. copy reads the source row,
 * takes such a code and inserts a new row. Only the code and name are set here; every later field
 * is carried over by position. After an insert, the stored name order of egna is refreshed.
 */
#include "core/catalogue/OwnFoodCopy.h"

#include "core/catalogue/FoodNameOrder.h"
#include "core/catalogue/TableSchema.h"
#include "core/catalogue/VexamatDatabase.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

namespace vexamat {

QString OwnFoodCopy::nextCode(const VexamatDatabase& database, QString* error) {
    qint64 largest = 0;
    QSqlQuery q(database.db());
    q.setForwardOnly(true);
    bool read = q.exec(
        QStringLiteral("SELECT \"Kod\" FROM %1").arg(TableSchema::quoted(TableSchema::Egna)));
    // A failed exec skips the loop, and the check below still reports it.
    while (read && q.next()) {
        const QString code = q.value(0).toString().trimmed();
        if (!code.startsWith(QLatin1String("egna"), Qt::CaseInsensitive))
            continue;
        bool ok = false;
        // The digit test runs only when ok is true, so front() is never called on an empty
        // remainder. It turns away remainders such as "+5" that toLongLong still accepts.
        const qint64 n = code.mid(4).toLongLong(&ok);
        if (ok && n > largest && code.mid(4).front().isDigit())
            largest = n;
    }
    if (!read || q.lastError().isValid()) {
        if (error)
            *error = VexamatDatabase::readFailure(database.db(), TableSchema::Egna, q.lastError());
        return {};
    }
    // Example: codes egna01, egna09 and EGNA12 give largest 12, so the result is "egna013". A
    // largest of 99 gives "egna100".
    const qint64 next = largest + 1;
    return (next >= 100 ? QStringLiteral("egna") : QStringLiteral("egna0")) + QString::number(next);
}

bool OwnFoodCopy::copy(const VexamatDatabase& database, const QString& livtabCode, Result* result,
                       QString* error) {
    const auto fail = [error](const QString& message) {
        if (error)
            *error = message;
        return false;
    };
    QSqlQuery read(database.db());
    if (!read.prepare(QStringLiteral("SELECT * FROM %1 WHERE \"Kod\" = ?")
                          .arg(TableSchema::quoted(TableSchema::Livtab100))))
        return fail(read.lastError().text());
    read.bindValue(0, livtabCode);
    // A failed query and a missing row both give the same not-found message.
    if (!read.exec() || !read.next())
        return fail(
            QStringLiteral("Livsmedlet %1 finns inte i livsmedelstabellen.").arg(livtabCode));

    const int fieldCount = TableSchema::kFoodFieldCount;
    const QString name = read.value(1).toString();
    QString reason;
    // result is filled before the insert, so after a failed write it still holds the code and name
    // that were not stored.
    result->code = nextCode(database, &reason);
    if (result->code.isEmpty())
        return fail(reason);
    result->name = name + QStringLiteral(" (slv") + livtabCode + QLatin1Char(')');

    QStringList marks;
    for (int i = 0; i < fieldCount; ++i)
        marks << QStringLiteral("?");
    QSqlQuery write(database.db());
    if (!write.prepare(
            QStringLiteral("INSERT INTO %1 VALUES (%2)")
                .arg(TableSchema::quoted(TableSchema::Egna), marks.join(QLatin1Char(',')))))
        return fail(write.lastError().text());
    write.bindValue(0, result->code);
    write.bindValue(1, result->name);
    // This relies on egna and livtab100 sharing their first kFoodFieldCount fields in the same
    // order.
    for (int i = 2; i < fieldCount; ++i)
        write.bindValue(i, read.value(i));
    if (!write.exec())
        return fail(QStringLiteral("Livsmedlet kan inte sparas i egna tabellen: %1")
                        .arg(write.lastError().text()));
    // The kept name order follows; where it cannot, readers sort the table instead.
    FoodNameOrder::update(database.db(), TableSchema::Egna, nullptr);
    return true;
}

} // namespace vexamat
