#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringView>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;

namespace vexamat {

// The program's name order of a food table, kept in the database beside the table: the rows
// (by SQLite's rowid) in the order the food list shows them. A reader then gets the foods in
// order without sorting them. Triggers note every row added, removed or renamed, by this
// program or any other; the program's own writes bring the order up to date at once (update),
// and a reader that finds a noted change, or no stored order (an older database), sorts.
//
// The order: Swedish order of the whole name, letter case ignored (SwedishText::compare), then
// the exact text, then the row.
class FoodNameOrder {
public:
    static inline const QString kOrderTable = QStringLiteral("namnordning");
    static inline const QString kChangeTable = QStringLiteral("namnordning_andrad");

    // Whether name a of row a comes before name b of row b.
    static bool before(QStringView a, qint64 rowA, QStringView b, qint64 rowB);

    // Sorts many names at once, each name's sort key worked out once.
    class Sorter {
    public:
        void reserve(std::size_t count);
        void add(qint64 row, QStringView name);
        std::size_t size() const { return m_rows.size(); }
        // The places of the names added (0 for the first), in name order.
        std::vector<std::uint32_t> order() const;
        const std::vector<qint64>& rows() const { return m_rows; }

    private:
        std::string_view key(std::size_t i) const;
        QStringView name(std::size_t i) const;
        std::vector<qint64> m_rows;
        std::string m_keys; // each weight as three big-endian bytes, so that keys compare bytewise
        std::vector<std::size_t> m_keyStart{0};
        std::u16string m_names; // the exact names, for names whose keys are equal
        std::vector<std::size_t> m_nameStart{0};
        std::u32string m_weights;
    };

    // Where each row stands in a stored order.
    class Positions {
    public:
        explicit Positions(const std::vector<qint64>& rows);
        // The place of the row in the order; -1 when the order lacks it.
        qint64 of(qint64 row) const;

    private:
        qint64 m_first = 0;
        std::vector<std::uint32_t> m_dense; // by row - m_first, where the rows lie close
        std::vector<std::pair<qint64, std::uint32_t>> m_sparse; // by row, elsewhere
    };

    // Works out the table's order from all its names and stores it, with the triggers that note
    // later changes (made when missing). Joins a transaction in progress.
    static bool store(const QSqlDatabase& db, const QString& table, QString* error);
    // Brings the stored order up to date with the changes noted since it was stored, after a
    // write to the table. Nothing to do for a table whose order is not kept (an older database).
    static bool update(const QSqlDatabase& db, const QString& table, QString* error);
    // The stored order of the table as rows, when it is kept and no change was noted since;
    // none otherwise (the reader then sorts).
    static std::optional<std::vector<qint64>> stored(sqlite3* handle, const QString& table);

private:
    static bool install(const QSqlDatabase& db, const QString& table, QString* error);
    static bool write(const QSqlDatabase& db, const QString& table, const std::vector<qint64>& rows,
                      QString* error);
};

} // namespace vexamat
