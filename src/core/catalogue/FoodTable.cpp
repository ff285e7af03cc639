/*
 * Gives read access to one food table over a Qt SQL connection. open checks that the table exists
 * and that its fields match TableSchema's list by position. It then makes the field names, a note
 * of the first failure and a column holder, held by shared pointers so that copies of the
 * FoodTable and the records it makes share them. The lookups and select build TableRecords over
 * those names; scan walks rows through the raw SQLite handle in rowid order. Failures go into the
 * shared note instead of being returned, and most lookups give nothing until open has succeeded.
 */
#include "core/catalogue/FoodTable.h"

#include "core/catalogue/TableSchema.h"
#include "core/catalogue/VexamatDatabase.h"
#include "core/text/SwedishText.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>

#include <sqlite3.h>

namespace vexamat {

FoodTable::FoodTable(const VexamatDatabase& database, const QString& table)
    : m_db(database.db()), m_table(table), m_keyField(TableSchema::keyField(table)) {
    // The field that names a row: Norm for norm tables, Rubrik for the two recipe tables, else
    // Livsmedel. recordsInNameOrder sorts by it.
    m_nameField = TableSchema::isNormTable(table) ? QStringLiteral("Norm")
                  : (table == TableSchema::Recept || table == TableSchema::Recept2)
                      ? QStringLiteral("Rubrik")
                      : QStringLiteral("Livsmedel");
}

bool FoodTable::open(QString* error) {
    // Cleared first, so that a failed reopen leaves the table closed and the lookups empty.
    m_open = false;
    if (!m_db.isOpen() || !m_db.tables().contains(m_table)) {
        if (error)
            *error = QStringLiteral("Tabellen %1 finns inte i databasen.").arg(m_table);
        return false;
    }
    const QSqlRecord record = m_db.record(m_table);
    // One list of names is shared by every TableRecord made later; a record holds the pointer, not
    // its own copy.
    auto names = std::make_shared<QStringList>();
    for (int i = 0; i < record.count(); ++i)
        *names << record.fieldName(i);
    const QList<FieldDef> expected = TableSchema::fields(m_table);
    // An empty expected list, for a table TableSchema does not describe, skips both this count
    // check and the name check below, so any layout is accepted.
    if (!expected.isEmpty() && names->size() != expected.size()) {
        if (error)
            *error = QStringLiteral("Tabellen %1 har %2 fält, men ska ha %3.")
                         .arg(m_table)
                         .arg(names->size())
                         .arg(expected.size());
        return false;
    }
    // Fields are read by position: a renamed or moved field would give another field's values.
    for (int i = 0; i < expected.size(); ++i) {
        // Letter case is ignored, so a field stored as "livsmedel" still matches "Livsmedel".
        if (names->at(i).compare(expected.at(i).name, Qt::CaseInsensitive) != 0) {
            if (error)
                *error = QStringLiteral("Tabellen %1 i %2: fält %3 heter \"%4\", men ska heta "
                                        "\"%5\".")
                             .arg(m_table, m_db.databaseName())
                             .arg(i + 1)
                             .arg(names->at(i), expected.at(i).name);
            return false;
        }
    }
    m_fields = names;
    // A fresh note for each successful open, so a failure from before the reopen is not reported
    // again.
    m_problem = std::make_shared<QString>();
    m_columns = std::make_shared<FoodTableColumns>();
    m_open = true;
    return true;
}

void FoodTable::noteFailure(const QSqlQuery& query) const {
    noteFailure(query.lastError());
}

void FoodTable::noteFailure(const QSqlError& error) const {
    // Only the first failure is kept; later ones are dropped, so the message names the earliest
    // cause.
    if (m_problem->isEmpty())
        *m_problem = VexamatDatabase::readFailure(m_db, m_table, error);
}

void FoodTable::noteReadFailure(const QString& message) const {
    noteFailure(QSqlError(QString(), message, QSqlError::StatementError));
}

int FoodTable::position(const QString& fieldName) const {
    for (int i = 0; i < m_fields->size(); ++i) {
        if (m_fields->at(i).compare(fieldName, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

std::optional<TableRecord> FoodTable::findOne(const QString& field, const QString& value) const {
    if (!m_open)
        return std::nullopt;
    QSqlQuery q(m_db);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT * FROM %1 WHERE %2 = ? LIMIT 1")
                  .arg(TableSchema::quoted(m_table), TableSchema::quoted(field)));
    q.addBindValue(value);
    // next() without an error means no row matched, which is not a failure. Only a real error is
    // noted.
    if (!q.exec() || !q.next()) {
        if (q.lastError().isValid())
            noteFailure(q);
        return std::nullopt;
    }
    QList<QVariant> values;
    values.reserve(m_fields->size());
    for (int i = 0; i < m_fields->size(); ++i)
        values << q.value(i);
    return TableRecord(m_fields, std::move(values));
}

std::optional<TableRecord> FoodTable::findByCode(const QString& key) const {
    if (m_keyField.isEmpty())
        return std::nullopt;
    return findOne(m_keyField, key);
}

std::optional<TableRecord> FoodTable::findByArticleNumber(const QString& articleNumber) const {
    if (position(QStringLiteral("Grossartnr")) < 0)
        return std::nullopt;
    return findOne(QStringLiteral("Grossartnr"), articleNumber);
}

QHash<QString, TableRecord> FoodTable::findByCodes(const QStringList& keys) const {
    QHash<QString, TableRecord> out;
    if (!m_open || m_keyField.isEmpty())
        return out;
    const int keyPos = position(m_keyField);
    // Keys go in groups: 1200 keys give three queries, of 500, 500 and 200 bound values.
    constexpr qsizetype kChunk = 500; // well below SQLite's limit of bound values
    for (qsizetype first = 0; first < keys.size(); first += kChunk) {
        const QStringList chunk = keys.mid(first, kChunk);
        QStringList marks(chunk.size(), QStringLiteral("?"));
        QSqlQuery q(m_db);
        q.setForwardOnly(true);
        q.prepare(QStringLiteral("SELECT * FROM %1 WHERE %2 IN (%3)")
                      .arg(TableSchema::quoted(m_table), TableSchema::quoted(m_keyField),
                           marks.join(QLatin1Char(','))));
        for (const QString& key : chunk)
            q.addBindValue(key);
        if (!q.exec()) {
            noteFailure(q);
            // A failed group is noted and the next groups still run, so the result can hold only
            // some of the keys.
            continue;
        }
        while (q.next()) {
            QList<QVariant> values;
            values.reserve(m_fields->size());
            for (int i = 0; i < m_fields->size(); ++i)
                values << q.value(i);
            TableRecord record(m_fields, std::move(values));
            const QString key = record.text(keyPos);
            // When several rows share a key, the first row returned is kept.
            if (!out.contains(key))
                out.insert(key, std::move(record));
        }
        if (q.lastError().isValid())
            noteFailure(q);
    }
    return out;
}

QList<TableRecord> FoodTable::select(const QStringList& fields, const QString& orderBy) const {
    QList<TableRecord> out;
    if (!m_open)
        return out;
    std::shared_ptr<const QStringList> names = m_fields;
    QString columns = QStringLiteral("*");
    if (!fields.isEmpty()) {
        QStringList quotedFields;
        for (const QString& f : fields)
            quotedFields << TableSchema::quoted(f);
        columns = quotedFields.join(QStringLiteral(", "));
        // The records are then named by the requested fields, so their positions follow the order
        // of fields, not the table's layout.
        names = std::make_shared<QStringList>(fields);
    }
    QSqlQuery q(m_db);
    q.setForwardOnly(true);
    QString sql = QStringLiteral("SELECT %1 FROM %2").arg(columns, TableSchema::quoted(m_table));
    if (!orderBy.isEmpty())
        sql += QStringLiteral(" ORDER BY ") + TableSchema::quoted(orderBy);
    if (!q.exec(sql)) {
        noteFailure(q);
        return out;
    }
    const int n = int(names->size());
    while (q.next()) {
        QList<QVariant> values;
        values.reserve(n);
        for (int i = 0; i < n; ++i)
            values << q.value(i);
        out << TableRecord(names, std::move(values));
    }
    if (q.lastError().isValid())
        noteFailure(q);
    return out;
}

QList<TableRecord> FoodTable::recordsInNameOrder(const QStringList& fields) const {
    QStringList wanted = fields;
    int namePos = 0;
    if (!wanted.isEmpty()) {
        namePos = int(wanted.indexOf(m_nameField));
        if (namePos < 0) {
            // The name field is appended when it was not asked for, so that the sort has a value.
            // Each record then carries one field more than requested, at the end.
            wanted << m_nameField;
            namePos = int(wanted.size()) - 1;
        }
    } else {
        namePos = position(m_nameField);
    }
    // SQL's ORDER BY gives a first order. The stable sort then keeps that order among names
    // SwedishText::lessThan does not tell apart.
    QList<TableRecord> out = select(wanted, m_nameField);
    std::stable_sort(out.begin(), out.end(), [namePos](const TableRecord& a, const TableRecord& b) {
        return SwedishText::lessThan(a.text(namePos), b.text(namePos));
    });
    return out;
}

void FoodTable::scan(const QStringList& fields,
                     const std::function<void(const FoodTableRow& row)>& visit) const {
    if (!m_open || fields.isEmpty())
        return;
    sqlite3* handle = VexamatDatabase::nativeHandle(m_db);
    if (!handle) {
        noteFailure(QSqlError(QString(), QStringLiteral("ingen SQLite-anslutning"),
                              QSqlError::ConnectionError));
        return;
    }
    const QString failure = scan(handle, m_table, fields, visit);
    if (!failure.isEmpty())
        noteFailure(QSqlError(QString(), failure, QSqlError::StatementError));
}

QString FoodTable::scan(sqlite3* handle, const QString& table, const QStringList& fields,
                        const std::function<void(const FoodTableRow& row)>& visit,
                        const std::atomic<bool>* cancel) {
    QStringList quotedFields;
    for (const QString& f : fields)
        quotedFields << TableSchema::quoted(f);
    // In stored order, so that passes over the same rows line up.
    const QByteArray sql =
        QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid")
            .arg(quotedFields.join(QStringLiteral(", ")), TableSchema::quoted(table))
            .toUtf8();
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(handle, sql.constData(), int(sql.size()), &statement, nullptr) !=
        SQLITE_OK) {
        const QString failure = QString::fromUtf8(sqlite3_errmsg(handle));
        sqlite3_finalize(statement);
        return failure;
    }
    // One row object wraps the statement and reads the current step's columns. The same object is
    // passed on every call, so visit must not keep it past the call.
    const FoodTableRow row(statement);
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(statement)) == SQLITE_ROW) {
        // The flag is checked after a step has fetched a row. A cancelled scan stops without a
        // message, so a caller must read the flag itself to know the scan was cut short.
        if (cancel && cancel->load(std::memory_order_relaxed))
            break;
        visit(row);
    }
    // SQLITE_ROW here only follows a cancel, and it counts as success; any other step result
    // carries SQLite's message.
    const QString failure = step == SQLITE_DONE || step == SQLITE_ROW
                                ? QString()
                                : QString::fromUtf8(sqlite3_errmsg(handle));
    sqlite3_finalize(statement);
    return failure;
}

std::pair<qint64, qint64> FoodTable::changeStamp() const {
    sqlite3* handle = VexamatDatabase::nativeHandle(m_db);
    if (!handle)
        return {-1, -1};
    // The data version tells of commits by other connections (it reads the file's header);
    // the count of changes tells of this connection's own writes.
    sqlite3_stmt* statement = nullptr;
    qint64 version = -1;
    // data_version changes when another connection commits to the file, but not for this
    // connection's own writes.
    if (sqlite3_prepare_v2(handle, "PRAGMA data_version", -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW)
        version = sqlite3_column_int64(statement, 0);
    sqlite3_finalize(statement);
    if (version < 0)
        return {-1, -1};
    // The pair holds this connection's total changes and the data version. Two stamps differ when
    // either kind of write happened between them; {-1, -1} means nothing could be read.
    return {qint64(sqlite3_total_changes64(handle)), version};
}

QList<TableRecord> FoodTable::recordsInKeyOrder(const QStringList& fields) const {
    return select(fields, m_keyField);
}

// Returns 0 for a failed count as well as for an empty table; only the failure is noted.
int FoodTable::count() const {
    QSqlQuery q(m_db);
    if (!q.exec(QStringLiteral("SELECT count(*) FROM %1").arg(TableSchema::quoted(m_table))) ||
        !q.next()) {
        noteFailure(q);
        return 0;
    }
    return q.value(0).toInt();
}

} // namespace vexamat
