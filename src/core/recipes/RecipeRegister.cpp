/*
 * Reads and writes one recipe table, own or general, through SQL on the database's connection.
 * kColumns fixes the column order that recipeOf reads by position, so the two must change
 * together. find looks up one title, recipes reads and sorts every row, save wraps a find and an
 * UPDATE or INSERT in one transaction, and remove deletes by title and reports whether any row
 * went.
 */
#include "core/recipes/RecipeRegister.h"

#include "core/catalogue/TableSchema.h"
#include "core/catalogue/VexamatDatabase.h"
#include "core/text/SwedishText.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>

namespace vexamat {

namespace {

// recipeOf reads values 0 to 5 in exactly this order.
const QString kColumns = QStringLiteral(
    "\"Rubrik\", \"Grupp1\", \"Grupp2\", \"kodgram\", \"Beskrivning\", \"GrundPort\"");

Recipe recipeOf(const QSqlQuery& q) {
    Recipe r;
    r.rubrik = q.value(0).toString();
    r.grupp1 = q.value(1).toString();
    r.grupp2 = q.value(2).toString();
    r.kodgram = q.value(3).toString();
    r.beskrivning = q.value(4).toString();
    // A NULL base portion is read as an empty string.
    r.grundPort = q.value(5).isNull() ? QString() : q.value(5).toString();
    return r;
}

} // namespace

RecipeRegister::RecipeRegister(const VexamatDatabase& database, Kind kind)
    : m_database(database), m_kind(kind) {}

QString RecipeRegister::tableName(Kind kind) {
    return kind == Kind::Own ? TableSchema::Recept : TableSchema::Recept2;
}

// The title is bound as a value, not spliced into the SQL, so quotes in a title cannot break the
// statement.
std::optional<Recipe> RecipeRegister::find(const QString& title, QString* error) const {
    if (error)
        error->clear();
    const QString table = tableName(m_kind);
    QSqlQuery q(m_database.db());
    q.setForwardOnly(true);
    // Sets error from the query's last error and yields nullopt, which converts to the empty
    // optional result.
    const auto failed = [&] {
        if (error)
            *error = VexamatDatabase::readFailure(m_database.db(), table, q.lastError());
        return std::nullopt;
    };
    if (!q.prepare(QStringLiteral("SELECT %1 FROM %2 WHERE \"Rubrik\" = ?")
                       .arg(kColumns, TableSchema::quoted(table))))
        return failed();
    q.addBindValue(title);
    if (!q.exec())
        return failed();
    // No row and no error means the title is absent. An error on the step counts as a failed read.
    if (!q.next())
        return q.lastError().isValid() ? failed() : std::nullopt;
    return recipeOf(q);
}

QList<Recipe> RecipeRegister::recipes(Order order, QString* error) const {
    QList<Recipe> out;
    const QString table = tableName(m_kind);
    QSqlQuery q(m_database.db());
    q.setForwardOnly(true);
    const bool read =
        q.exec(QStringLiteral("SELECT %1 FROM %2").arg(kColumns, TableSchema::quoted(table)));
    while (read && q.next())
        out << recipeOf(q);
    // An error after the loop means the rows stopped early, and the partial list is dropped.
    if (!read || q.lastError().isValid()) {
        if (error)
            *error = VexamatDatabase::readFailure(m_database.db(), table, q.lastError());
        return {};
    }
    // Returns a reference into the recipe, so no string is copied per comparison.
    const auto key = [order](const Recipe& r) -> const QString& {
        return order == Order::Grupp1 ? r.grupp1 : order == Order::Grupp2 ? r.grupp2 : r.rubrik;
    };
    // Example: two recipes in group Fisk are ordered by their titles. Rows equal in both key and
    // title keep their read order, because the sort is stable.
    std::stable_sort(out.begin(), out.end(), [&](const Recipe& a, const Recipe& b) {
        const int c = SwedishText::compare(key(a), key(b));
        return c != 0 ? c < 0 : SwedishText::lessThan(a.rubrik, b.rubrik);
    });
    return out;
}

// The look-up runs after the transaction opens. If the look-up fails, the transaction is rolled
// back and nothing is written.
bool RecipeRegister::save(const Recipe& recipe, QString* error) {
    QSqlDatabase db = m_database.db();
    const auto fail = [&](const QString& reason) {
        db.rollback();
        if (error)
            *error = QStringLiteral("Receptet kunde inte sparas: ") + reason;
        return false;
    };
    if (!db.transaction())
        return fail(db.lastError().text());
    const QString table = TableSchema::quoted(tableName(m_kind));
    QSqlQuery q(db);
    // A failed look-up must not turn a replacement into a second recipe of the same title.
    QString readError;
    const bool exists = find(recipe.rubrik, &readError).has_value();
    if (!readError.isEmpty())
        return fail(readError);
    // The UPDATE touches only these four columns, so GrundPort and any other columns keep their
    // values. The INSERT sets only these five.
    const QString sql =
        exists ? QStringLiteral("UPDATE %1 SET \"Grupp1\" = ?, \"Grupp2\" = ?, \"kodgram\" = ?, "
                                "\"Beskrivning\" = ? WHERE \"Rubrik\" = ?")
                     .arg(table)
               : QStringLiteral("INSERT INTO %1 (\"Grupp1\", \"Grupp2\", \"kodgram\", "
                                "\"Beskrivning\", \"Rubrik\") VALUES (?, ?, ?, ?, ?)")
                     .arg(table);
    if (!q.prepare(sql))
        return fail(q.lastError().text());
    // Both groups are cut to 30 characters before binding. The other fields are bound whole.
    q.addBindValue(recipe.grupp1.left(30));
    q.addBindValue(recipe.grupp2.left(30));
    q.addBindValue(recipe.kodgram);
    q.addBindValue(recipe.beskrivning);
    // Rubrik is bound last for both statements. It is the WHERE value of the UPDATE and the last
    // column of the INSERT, so one bind order serves both.
    q.addBindValue(recipe.rubrik);
    if (!q.exec())
        return fail(q.lastError().text());
    if (!db.commit())
        return fail(db.lastError().text());
    return true;
}

// A single DELETE without its own transaction. Every row with this title is removed.
RecipeRegister::Removed RecipeRegister::remove(const QString& title, QString* error) {
    QSqlQuery q(m_database.db());
    if (!q.prepare(QStringLiteral("DELETE FROM %1 WHERE \"Rubrik\" = ?")
                       .arg(TableSchema::quoted(tableName(m_kind))))) {
        if (error)
            *error = q.lastError().text();
        return Removed::Failed;
    }
    q.addBindValue(title);
    if (!q.exec()) {
        if (error)
            *error = QStringLiteral("Receptet kunde inte tas bort: ") + q.lastError().text();
        return Removed::Failed;
    }
    // A count of 0 gives NotFound, and so does -1, which the driver returns when it cannot tell.
    return q.numRowsAffected() > 0 ? Removed::Done : Removed::NotFound;
}

} // namespace vexamat
