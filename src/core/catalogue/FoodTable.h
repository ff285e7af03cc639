#pragma once

#include "core/catalogue/FoodTableColumns.h"
#include "core/catalogue/FoodTableRow.h"
#include "core/catalogue/TableRecord.h"

#include <QHash>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

struct sqlite3;

namespace vexamat {

class VexamatDatabase;

// A table of the database opened by name: find a record on the primary index, find by the
// wholesaler article number, walk it in name order, read fields by name or position.
class FoodTable {
public:
    FoodTable() = default;
    FoodTable(const VexamatDatabase& database, const QString& table);

    // Checks that the table exists with its field layout (the fields' names in order); a
    // Swedish message when not.
    bool open(QString* error);
    bool isOpen() const { return m_open; }
    const QString& name() const { return m_table; }
    const QStringList& fieldNames() const { return *m_fields; }
    int position(const QString& fieldName) const;

    std::optional<TableRecord> findByCode(const QString& key) const;
    std::optional<TableRecord> findByArticleNumber(const QString& articleNumber) const;
    // The records of many codes at once, by code; codes the table lacks are left out.
    QHash<QString, TableRecord> findByCodes(const QStringList& keys) const;

    // All records (or only the named fields) in name order: Swedish order of the name
    // field, letter case ignored.
    QList<TableRecord> recordsInNameOrder(const QStringList& fields = {}) const;
    QList<TableRecord> recordsInKeyOrder(const QStringList& fields = {}) const;
    // Hands every row's values of the fields (by position) to visit, in no set order, without
    // keeping the rows: for a pass over a large table. Read through SQLite directly, since
    // Qt SQL's copying of every value costs most of such a pass.
    void scan(const QStringList& fields,
              const std::function<void(const FoodTableRow& row)>& visit) const;
    // The same pass over a table on any SQLite connection, also one of another thread; it
    // stops early once cancel is set. SQLite's message when the read failed, else empty.
    static QString scan(sqlite3* handle, const QString& table, const QStringList& fields,
                        const std::function<void(const FoodTableRow& row)>& visit,
                        const std::atomic<bool>* cancel = nullptr);
    int count() const;
    // Whole columns of the fields, the same rows in each, kept between calls while the
    // database is unchanged; empty when the table could not be read (see problem()).
    std::vector<FoodTableColumns::ColumnPtr>
    columns(const std::vector<FoodTableColumns::Field>& fields) const {
        return m_columns->read(*this, fields);
    }
    // Changes whenever the database is written, through this connection or another one.
    std::pair<qint64, qint64> changeStamp() const;

    // The first failure of a read since the table was opened, naming the database file and the
    // table; empty when every read succeeded. A read that fails returns what it had read
    // (often nothing), so the caller must look here before trusting a result as whole.
    QString problem() const { return *m_problem; }
    // Keeps a failed read made on the table's connection outside the table (SQLite's message)
    // as its problem, as a failed read of its own would be.
    void noteReadFailure(const QString& message) const;
    QSqlDatabase database() const { return m_db; }

private:
    // Keeps the query's failure as the table's problem (the first one only).
    void noteFailure(const QSqlQuery& query) const;
    void noteFailure(const QSqlError& error) const;

    std::optional<TableRecord> findOne(const QString& field, const QString& value) const;
    QList<TableRecord> select(const QStringList& fields, const QString& orderBy) const;

    QSqlDatabase m_db;
    QString m_table;
    QString m_keyField;
    QString m_nameField;
    std::shared_ptr<const QStringList> m_fields = std::make_shared<QStringList>();
    bool m_open = false;
    std::shared_ptr<QString> m_problem = std::make_shared<QString>();
    std::shared_ptr<FoodTableColumns> m_columns = std::make_shared<FoodTableColumns>();
};

} // namespace vexamat
