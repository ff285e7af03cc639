#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <memory>
#include <utility>
#include <vector>

namespace vexamat {

class FoodTable;

// Whole columns of one food table, every row in the table's stored order, kept while the
// database is unchanged: a top list reads the names and one nutrient after another, and
// SQLite's decoding of the rows is most of its cost.
class FoodTableColumns {
public:
    enum class Kind { Text, Number };
    struct Field {
        QString name;
        Kind kind;
    };
    // A text field's texts, or a number field's numbers (0 for an empty value or a text that
    // is no number), one per row.
    struct Column {
        std::vector<QString> texts;
        std::vector<double> numbers;
    };
    using ColumnPtr = std::shared_ptr<const Column>;

    // The columns of the fields, in their order, all of the same rows. Fields not kept are read
    // in one pass. Empty when the table could not be read: table.problem() tells why.
    std::vector<ColumnPtr> read(const FoodTable& table, const std::vector<Field>& fields);

private:
    static constexpr int kKept = 12;

    std::pair<qint64, qint64> m_stamp{-1, -1};
    QHash<QString, ColumnPtr> m_columns; // by kind and field name
    QStringList m_recent;                // least recently used first
};

} // namespace vexamat
