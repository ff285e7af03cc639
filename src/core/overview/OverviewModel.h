#pragma once

#include "core/overview/OverviewEntry.h"
#include "core/overview/OverviewTable.h"

#include <QAbstractTableModel>

#include <vector>

namespace vexamat {

// The overview's entries as a table for a view: one row per registration, the columns of an
// OverviewTable. Besides the texts it gives the value to sort by, the level a share cell is
// marked with and the file of each row; a view colours and sorts by them.
class OverviewModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Role {
        SortRole = Qt::UserRole + 1, // a number for number cells, else the text
        LevelRole,                   // OverviewEntry::Level as an int
        PathRole,                    // the ".vexa" file of the row
    };

    explicit OverviewModel(QObject* parent = nullptr);

    // The columns, after the nutrient selection changed.
    void setTable(const OverviewTable& table);
    const OverviewTable& table() const { return m_table; }

    void setEntries(std::vector<OverviewEntry> entries);
    // Replaces the entry of the same file, or adds it in name order.
    void setEntry(const OverviewEntry& entry);
    void removeEntry(const QString& path);
    void clear() { setEntries({}); }

    const std::vector<OverviewEntry>& entries() const { return m_entries; }
    const OverviewEntry* entry(int row) const;
    int rowOf(const QString& path) const; // -1 when no row has the file

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    OverviewTable m_table;
    std::vector<OverviewEntry> m_entries;
};

} // namespace vexamat
