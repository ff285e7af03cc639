/*
 * Keeps whole columns of one table between calls, read through FoodTable::scan and kept under the
 * table's change stamp. Each call first drops everything kept if the stamp moved. It then reads
 * every asked field not yet kept in a single pass. Finally it hands the columns back in the asked
 * order and moves them to the recent end of a least-recently-used list capped at kKept entries.
 */
#include "core/catalogue/FoodTableColumns.h"

#include "core/catalogue/FoodTable.h"
#include "core/catalogue/FoodTableRow.h"

namespace vexamat {

std::vector<FoodTableColumns::ColumnPtr> FoodTableColumns::read(const FoodTable& table,
                                                                const std::vector<Field>& fields) {
    // A field read as text and as number is kept twice, under different keys: "Energi (kJ)" gives
    // "T:Energi (kJ)" and "N:Energi (kJ)".
    const auto keyOf = [](const Field& f) {
        return (f.kind == Kind::Text ? QStringLiteral("T:") : QStringLiteral("N:")) + f.name;
    };
    // Any write through this connection or another one changes the stamp.
    const std::pair<qint64, qint64> stamp = table.changeStamp();
    // A negative first part never counts as unchanged, so with such a stamp nothing kept is
    // reused.
    if (stamp != m_stamp || stamp.first < 0) {
        m_columns.clear();
        m_recent.clear();
        m_stamp = stamp;
    }
    std::vector<Field> missing;
    for (const Field& f : fields) {
        if (!m_columns.contains(keyOf(f)))
            missing.push_back(f);
    }
    if (!missing.empty()) {
        QStringList names;
        std::vector<std::shared_ptr<Column>> read(missing.size());
        for (std::size_t i = 0; i < missing.size(); ++i) {
            names << missing[i].name;
            read[i] = std::make_shared<Column>();
        }
        const QString before = table.problem();
        table.scan(names, [&](const FoodTableRow& row) {
            for (std::size_t i = 0; i < missing.size(); ++i) {
                if (missing[i].kind == Kind::Text) {
                    read[i]->texts.push_back(row.text(int(i)));
                } else {
                    bool ok = false;
                    const double d = row.number(int(i), &ok);
                    read[i]->numbers.push_back(ok ? d : 0.0);
                }
            }
        });
        // Nothing is kept when this pass failed or an earlier read already had, so a partial
        // column is never stored; when every field was already kept, this check is not reached.
        if (table.problem() != before || !before.isEmpty())
            return {};
        for (std::size_t i = 0; i < missing.size(); ++i)
            m_columns.insert(keyOf(missing[i]), read[i]);
    }
    std::vector<ColumnPtr> out;
    for (const Field& f : fields) {
        const QString key = keyOf(f);
        out.push_back(m_columns.value(key));
        m_recent.removeOne(key);
        m_recent << key;
    }
    // Eviction runs after out is filled, so a call asking for more than kKept fields still gets
    // them all through its own shared pointers.
    while (m_recent.size() > kKept)
        m_columns.remove(m_recent.takeFirst());
    return out;
}

} // namespace vexamat
