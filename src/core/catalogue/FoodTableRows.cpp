/*
 * Adds a food with only its code to a table. The code is trimmed, refused when empty or already
 * present in the "Kod" field, then inserted with an empty name, after which the kept name order is
 * updated. Each failure returns false and leaves a Swedish message in error when one is given.
 */
#include "core/catalogue/FoodTableRows.h"

#include "core/catalogue/FoodNameOrder.h"
#include "core/catalogue/TableSchema.h"
#include "core/catalogue/VexamatDatabase.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace vexamat {

bool FoodTableRows::addEmpty(const VexamatDatabase& database, const QString& table,
                             const QString& code, QString* error) {
    const auto fail = [error](const QString& message) {
        if (error)
            *error = message;
        return false;
    };
    // Trimmed before both the lookup and the insert, so " 01_234 " counts as a duplicate of
    // "01_234".
    const QString trimmed = code.trimmed();
    if (trimmed.isEmpty())
        return fail(QStringLiteral("Koden får inte vara tom."));
    QSqlQuery exists(database.db());
    exists.prepare(
        QStringLiteral("SELECT 1 FROM %1 WHERE \"Kod\" = ?").arg(TableSchema::quoted(table)));
    exists.bindValue(0, trimmed);
    if (!exists.exec())
        return fail(VexamatDatabase::readFailure(database.db(), table, exists.lastError()));
    if (exists.next())
        return fail(QStringLiteral("Koden %1 finns redan i tabellen.").arg(trimmed));
    QSqlQuery insert(database.db());
    insert.prepare(QStringLiteral("INSERT INTO %1 (\"Kod\", \"Livsmedel\") VALUES (?, '')")
                       .arg(TableSchema::quoted(table)));
    insert.bindValue(0, trimmed);
    if (!insert.exec())
        return fail(
            QStringLiteral("Livsmedlet kan inte läggas till: %1").arg(insert.lastError().text()));
    // The kept name order follows; where it cannot, readers sort the table instead.
    FoodNameOrder::update(database.db(), table, nullptr);
    // The result of the order update is not checked; the insert alone decides success.
    return true;
}

} // namespace vexamat
