/*
 * Keeps each food table's name order in the database: the table's rowids in sorted order, stored
 * as a little-endian blob in the order table. Triggers log into the change table every rowid that
 * is inserted, deleted, renamed or renumbered. store sorts the whole table and writes the order
 * inside a savepoint. update takes the stored order and moves only the logged rows, falling back
 * to store when there are many. stored hands a reader the order only while no change is logged.
 * write clears the table's log together with each new order, and Positions turns an order into a
 * lookup from rowid to place.
 */
#include "core/catalogue/FoodNameOrder.h"

#include "core/catalogue/FoodTable.h"
#include "core/catalogue/FoodTableRow.h"
#include "core/catalogue/TableSchema.h"
#include "core/catalogue/VexamatDatabase.h"
#include "core/text/SwedishText.h"

#include <QByteArray>
#include <QStringList>
#include <QtEndian>

#include <sqlite3.h>

#include <algorithm>
#include <cstring>
#include <numeric>
#include <unordered_set>

namespace vexamat {

namespace {

const QString kName = QStringLiteral("Livsmedel");

// One prepared statement, finalized when it goes.
class Statement {
public:
    // A failed prepare leaves the object false, and sqlite3_errmsg on the handle still holds the
    // reason the callers report.
    Statement(sqlite3* handle, const QString& sql) {
        const QByteArray text = sql.toUtf8();
        if (sqlite3_prepare_v2(handle, text.constData(), int(text.size()), &m_statement, nullptr) !=
            SQLITE_OK) {
            sqlite3_finalize(m_statement);
            m_statement = nullptr;
        }
    }
    ~Statement() { sqlite3_finalize(m_statement); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    explicit operator bool() const { return m_statement != nullptr; }
    sqlite3_stmt* get() const { return m_statement; }

private:
    sqlite3_stmt* m_statement = nullptr;
};

void bindText(sqlite3_stmt* statement, int index, const QString& text) {
    const QByteArray bytes = text.toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the bytes, which are freed when this function returns.
    sqlite3_bind_text(statement, index, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
}

QString lastError(sqlite3* handle) {
    return QString::fromUtf8(sqlite3_errmsg(handle));
}

QString failure(const QString& table, const QString& reason) {
    return QStringLiteral("Namnordningen för tabellen %1 kan inte sparas: %2").arg(table, reason);
}

std::vector<qint64> rowsOf(const void* blob, int bytes) {
    // The vector gives aligned storage for the blob's bytes. An empty blob may come back as a null
    // pointer, so memcpy is skipped then.
    std::vector<qint64> rows(std::size_t(bytes) / sizeof(qint64));
    if (!rows.empty())
        std::memcpy(rows.data(), blob, rows.size() * sizeof(qint64));
    for (qint64& row : rows)
        row = qFromLittleEndian(row);
    return rows;
}

// The table's stored order, whether or not changes were noted since; none when not kept.
std::optional<std::vector<qint64>> storedRows(sqlite3* handle, const QString& table,
                                              bool unchangedOnly) {
    QString sql = QStringLiteral("SELECT \"Rader\" FROM %1 WHERE \"Tabell\" = ?1")
                      .arg(TableSchema::quoted(FoodNameOrder::kOrderTable));
    // With unchangedOnly a row is found only while the change table holds nothing for this table,
    // so a reader never gets an order that a logged change has made stale. ?1 is bound once for
    // both uses.
    if (unchangedOnly)
        sql += QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM %1 WHERE \"Tabell\" = ?1)")
                   .arg(TableSchema::quoted(FoodNameOrder::kChangeTable));
    const Statement select(handle, sql);
    if (!select)
        return std::nullopt;
    bindText(select.get(), 1, table);
    // No row means the table's order was never stored.
    if (sqlite3_step(select.get()) != SQLITE_ROW)
        return std::nullopt;
    const int bytes = sqlite3_column_bytes(select.get(), 0);
    // A length that is not a multiple of eight cannot be a list of rowids and counts as no order.
    if (bytes % int(sizeof(qint64)) != 0)
        return std::nullopt;
    return rowsOf(sqlite3_column_blob(select.get(), 0), bytes);
}

// A change made in one piece that joins a transaction in progress.
class Savepoint {
public:
    // SAVEPOINT starts a transaction when none is open and nests inside one that is, so the same
    // code serves both cases.
    explicit Savepoint(sqlite3* handle) : m_handle(handle) {
        m_open =
            sqlite3_exec(handle, "SAVEPOINT namnordning", nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    // Left open, everything since the savepoint is undone before it is released, so an early
    // return from store or update writes nothing.
    ~Savepoint() {
        if (m_open) {
            sqlite3_exec(m_handle, "ROLLBACK TO namnordning", nullptr, nullptr, nullptr);
            sqlite3_exec(m_handle, "RELEASE namnordning", nullptr, nullptr, nullptr);
        }
    }
    Savepoint(const Savepoint&) = delete;
    Savepoint& operator=(const Savepoint&) = delete;

    bool isOpen() const { return m_open; }
    // Keeps the change; a release that fails (a commit refused) is rolled back on leaving.
    bool release() {
        if (sqlite3_exec(m_handle, "RELEASE namnordning", nullptr, nullptr, nullptr) != SQLITE_OK)
            return false;
        m_open = false;
        return true;
    }

private:
    sqlite3* m_handle;
    bool m_open = false;
};

} // namespace

// Sorts by Swedish order, then by exact UTF-16 text, then by rowid, so two rows never tie. update
// places rows by this, the same three steps Sorter::order takes through its byte keys.
bool FoodNameOrder::before(QStringView a, qint64 rowA, QStringView b, qint64 rowB) {
    const int bySwedish = SwedishText::compare(a, b);
    if (bySwedish != 0)
        return bySwedish < 0;
    const int byText = a.compare(b);
    if (byText != 0)
        return byText < 0;
    return rowA < rowB;
}

void FoodNameOrder::Sorter::reserve(std::size_t count) {
    m_rows.reserve(count);
    m_keyStart.reserve(count + 1);
    m_nameStart.reserve(count + 1);
}

void FoodNameOrder::Sorter::add(qint64 row, QStringView name) {
    m_rows.push_back(row);
    m_weights.clear();
    SwedishText::appendSortKey(m_weights, name);
    // Each weight is kept as its low three bytes, high byte first, so comparing keys byte by byte
    // follows the weights. Key i runs from m_keyStart[i] to m_keyStart[i + 1], so this key's end
    // is pushed.
    std::size_t at = m_keys.size();
    m_keys.resize(at + 3 * m_weights.size());
    for (char32_t w : m_weights) {
        m_keys[at++] = char((w >> 16) & 0xFF);
        m_keys[at++] = char((w >> 8) & 0xFF);
        m_keys[at++] = char(w & 0xFF);
    }
    m_keyStart.push_back(m_keys.size());
    // Names share one UTF-16 buffer, with their ends kept the same way as the keys.
    m_names.append(reinterpret_cast<const char16_t*>(name.utf16()), std::size_t(name.size()));
    m_nameStart.push_back(m_names.size());
}

std::string_view FoodNameOrder::Sorter::key(std::size_t i) const {
    return std::string_view(m_keys).substr(m_keyStart[i], m_keyStart[i + 1] - m_keyStart[i]);
}

QStringView FoodNameOrder::Sorter::name(std::size_t i) const {
    return QStringView(m_names.data() + m_nameStart[i],
                       qsizetype(m_nameStart[i + 1] - m_nameStart[i]));
}

std::vector<std::uint32_t> FoodNameOrder::Sorter::order() const {
    std::vector<std::uint32_t> order(m_rows.size());
    std::iota(order.begin(), order.end(), 0u);
    // Indexes are sorted rather than the rows, so keys and names stay in place. The last step by
    // rowid keeps the result from depending on how the sort treats ties.
    std::sort(order.begin(), order.end(), [this](std::uint32_t a, std::uint32_t b) {
        const int byKey = key(a).compare(key(b));
        if (byKey != 0)
            return byKey < 0;
        const int byText = name(a).compare(name(b));
        if (byText != 0)
            return byText < 0;
        return m_rows[a] < m_rows[b];
    });
    return order;
}

FoodNameOrder::Positions::Positions(const std::vector<qint64>& rows) {
    if (rows.empty())
        return;
    const auto [low, high] = std::minmax_element(rows.begin(), rows.end());
    m_first = *low;
    // Rows are numbered from 1 up and mostly kept; a table with large gaps is looked up by search.
    const quint64 span = quint64(*high) - quint64(*low) + 1;
    // For example, 1000 rows numbered 1 to 1200 give a span of 1200, within 2 · 1000 + 1024, so an
    // array of 1200 slots is used with UINT32_MAX in the gaps. Rows 1 and 1 000 000 alone go to a
    // sorted list of pairs instead.
    if (span <= 2 * rows.size() + 1024) {
        m_dense.assign(std::size_t(span), UINT32_MAX);
        for (std::size_t i = 0; i < rows.size(); ++i)
            m_dense[std::size_t(rows[i] - m_first)] = std::uint32_t(i);
        return;
    }
    m_sparse.reserve(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i)
        m_sparse.emplace_back(rows[i], std::uint32_t(i));
    std::sort(m_sparse.begin(), m_sparse.end());
}

qint64 FoodNameOrder::Positions::of(qint64 row) const {
    if (!m_dense.empty()) {
        // The unsigned cast also catches rows past the array. A slot still at UINT32_MAX is a
        // rowid not in the order.
        if (row < m_first || quint64(row - m_first) >= m_dense.size())
            return -1;
        const std::uint32_t at = m_dense[std::size_t(row - m_first)];
        return at == UINT32_MAX ? -1 : qint64(at);
    }
    // Pairs sort by rowid first, so pairing the row with 0 finds its entry when there is one.
    const auto it = std::lower_bound(m_sparse.begin(), m_sparse.end(),
                                     std::pair<qint64, std::uint32_t>(row, 0));
    return it != m_sparse.end() && it->first == row ? qint64(it->second) : -1;
}

std::optional<std::vector<qint64>> FoodNameOrder::stored(sqlite3* handle, const QString& table) {
    return storedRows(handle, table, true);
}

bool FoodNameOrder::install(const QSqlDatabase& db, const QString& table, QString* error) {
    sqlite3* handle = VexamatDatabase::nativeHandle(db);
    const QString quotedTable = TableSchema::quoted(table);
    const QString changes = TableSchema::quoted(kChangeTable);
    // The table name as an SQL string literal for the trigger bodies, with quotes doubled: a'b
    // becomes 'a''b'.
    const QString tableText =
        QLatin1Char('\'') + QString(table).replace(QLatin1Char('\''), "''") + QLatin1Char('\'');
    const auto trigger = [&](const char* suffix) {
        return TableSchema::quoted(table + QStringLiteral("_namnordning_") +
                                   QString::fromLatin1(suffix));
    };
    // IF NOT EXISTS lets store run these on every rebuild. The update trigger logs only a changed
    // name or rowid, and then both the old and the new rowid, so a renumbered row leaves its old
    // place and is placed again.
    const QStringList statements{
        QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (\"Tabell\" TEXT NOT NULL PRIMARY KEY, "
                       "\"Rader\" BLOB NOT NULL)")
            .arg(TableSchema::quoted(kOrderTable)),
        QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (\"Tabell\" TEXT NOT NULL, "
                       "\"Rad\" INTEGER NOT NULL)")
            .arg(changes),
        QStringLiteral("CREATE TRIGGER IF NOT EXISTS %1 AFTER INSERT ON %2 BEGIN "
                       "INSERT INTO %3 VALUES (%4, NEW.rowid); END")
            .arg(trigger("ny"), quotedTable, changes, tableText),
        QStringLiteral("CREATE TRIGGER IF NOT EXISTS %1 AFTER UPDATE ON %2 WHEN "
                       "NEW.%5 IS NOT OLD.%5 OR NEW.rowid IS NOT OLD.rowid BEGIN "
                       "INSERT INTO %3 VALUES (%4, OLD.rowid), (%4, NEW.rowid); END")
            .arg(trigger("andrad"), quotedTable, changes, tableText, TableSchema::quoted(kName)),
        QStringLiteral("CREATE TRIGGER IF NOT EXISTS %1 AFTER DELETE ON %2 BEGIN "
                       "INSERT INTO %3 VALUES (%4, OLD.rowid); END")
            .arg(trigger("bort"), quotedTable, changes, tableText),
    };
    for (const QString& sql : statements) {
        if (sqlite3_exec(handle, sql.toUtf8().constData(), nullptr, nullptr, nullptr) !=
            SQLITE_OK) {
            // Statements already run are not undone here; store calls this inside its savepoint,
            // whose rollback covers them.
            if (error)
                *error = failure(table, lastError(handle));
            return false;
        }
    }
    return true;
}

bool FoodNameOrder::write(const QSqlDatabase& db, const QString& table,
                          const std::vector<qint64>& rows, QString* error) {
    sqlite3* handle = VexamatDatabase::nativeHandle(db);
    QByteArray blob(qsizetype(rows.size() * sizeof(qint64)), Qt::Uninitialized);
    char* to = blob.data();
    for (qint64 row : rows) {
        qToLittleEndian(row, to);
        to += sizeof(qint64);
    }
    const Statement replace(handle,
                            QStringLiteral("INSERT OR REPLACE INTO %1 (\"Tabell\", \"Rader\") "
                                           "VALUES (?, ?)")
                                .arg(TableSchema::quoted(kOrderTable)));
    const Statement forget(handle, QStringLiteral("DELETE FROM %1 WHERE \"Tabell\" = ?")
                                       .arg(TableSchema::quoted(kChangeTable)));
    if (replace && forget) {
        bindText(replace.get(), 1, table);
        // SQLITE_STATIC is enough because blob is declared before the statements and so outlives
        // their steps.
        sqlite3_bind_blob(replace.get(), 2, blob.constData(), int(blob.size()), SQLITE_STATIC);
        bindText(forget.get(), 1, table);
        // Clearing the table's log with the new order marks every logged change as applied. When
        // replace fails, forget is not stepped; both callers hold a savepoint, so neither half is
        // kept alone.
        if (sqlite3_step(replace.get()) == SQLITE_DONE && sqlite3_step(forget.get()) == SQLITE_DONE)
            return true;
    }
    if (error)
        *error = failure(table, lastError(handle));
    return false;
}

bool FoodNameOrder::store(const QSqlDatabase& db, const QString& table, QString* error) {
    sqlite3* handle = VexamatDatabase::nativeHandle(db);
    if (!handle) {
        if (error)
            *error = failure(table, QStringLiteral("ingen SQLite-anslutning"));
        return false;
    }
    // The savepoint comes first so that a failure in install, the scan or write undoes all of
    // them.
    Savepoint savepoint(handle);
    if (!savepoint.isOpen()) {
        if (error)
            *error = failure(table, lastError(handle));
        return false;
    }
    if (!install(db, table, error))
        return false;
    Sorter names;
    const QString readError = FoodTable::scan(
        handle, table, {QStringLiteral("rowid"), kName},
        [&names](const FoodTableRow& row) { names.add(row.integer(0), row.text(1)); });
    if (!readError.isEmpty()) {
        if (error)
            *error = failure(table, readError);
        return false;
    }
    std::vector<qint64> rows;
    rows.reserve(names.size());
    // The sorted indexes become rowids, the form the order table keeps.
    for (std::uint32_t i : names.order())
        rows.push_back(names.rows()[i]);
    if (!write(db, table, rows, error))
        return false;
    if (!savepoint.release()) {
        if (error)
            *error = failure(table, lastError(handle));
        return false;
    }
    return true;
}

bool FoodNameOrder::update(const QSqlDatabase& db, const QString& table, QString* error) {
    sqlite3* handle = VexamatDatabase::nativeHandle(db);
    if (!handle)
        return true;
    // The stored order is taken here even with changes logged, since those are what this applies.
    std::optional<std::vector<qint64>> rows = storedRows(handle, table, false);
    if (!rows)
        return true; // an older database, whose readers sort
    std::vector<qint64> changed;
    {
        // DISTINCT because an update logs both rowids and a row may change many times. The rowids
        // come ascending, the order they are placed in below.
        const Statement select(handle, QStringLiteral("SELECT DISTINCT \"Rad\" FROM %1 WHERE "
                                                      "\"Tabell\" = ? ORDER BY \"Rad\"")
                                           .arg(TableSchema::quoted(kChangeTable)));
        if (!select) {
            if (error)
                *error = failure(table, lastError(handle));
            return false;
        }
        bindText(select.get(), 1, table);
        while (sqlite3_step(select.get()) == SQLITE_ROW)
            changed.push_back(sqlite3_column_int64(select.get(), 0));
    }
    // With 10 000 rows, more than 64 + 625 = 689 changes go to store instead, since each placed
    // row costs a search that reads a name per step.
    if (changed.empty())
        return true;
    // Many changes at once (an import by another program) are sorted anew, as a whole.
    if (changed.size() > 64 + rows->size() / 16)
        return store(db, table, error);

    Savepoint savepoint(handle);
    const Statement nameOf(handle,
                           QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?")
                               .arg(TableSchema::quoted(kName), TableSchema::quoted(table)));
    if (!savepoint.isOpen() || !nameOf) {
        if (error)
            *error = failure(table, lastError(handle));
        return false;
    }
    // The name of a row; none when the row is gone.
    const FoodTableRow row(nameOf.get());
    // Each call resets the statement before binding, so one prepared query serves every name read;
    // row reads the text of the last step.
    const auto name = [&](qint64 rowid) -> std::optional<QString> {
        sqlite3_reset(nameOf.get());
        sqlite3_bind_int64(nameOf.get(), 1, rowid);
        if (sqlite3_step(nameOf.get()) != SQLITE_ROW)
            return std::nullopt;
        return row.text(0);
    };
    const std::unordered_set<qint64> moved(changed.begin(), changed.end());
    // Every changed rowid leaves the list first: its name may differ from the one it was sorted
    // by, and a deleted row must go. The rest keep their stored order, which the searches rely on.
    std::erase_if(*rows, [&moved](qint64 r) { return moved.contains(r); });
    for (qint64 rowid : changed) {
        const std::optional<QString> own = name(rowid);
        // A row that no longer exists stays out of the order.
        if (!own)
            continue;
        // The first row the changed one goes before; each step reads one name.
        std::size_t low = 0;
        std::size_t high = rows->size();
        // Finds the first row that does not sort before the changed one. With names A, C, E and a
        // changed name D, mid hits C, so low moves to 2; then E, so high becomes 2, and D goes
        // before E.
        while (low < high) {
            const std::size_t mid = low + (high - low) / 2;
            const qint64 other = (*rows)[mid];
            const QString otherName = name(other).value_or(QString());
            if (before(otherName, other, *own, rowid))
                low = mid + 1;
            else
                high = mid;
        }
        // Each insertion keeps the list sorted, so later searches run over a list that already
        // holds the earlier rows.
        rows->insert(rows->begin() + std::ptrdiff_t(low), rowid);
    }
    if (!write(db, table, *rows, error))
        return false;
    if (!savepoint.release()) {
        if (error)
            *error = failure(table, lastError(handle));
        return false;
    }
    return true;
}

} // namespace vexamat
