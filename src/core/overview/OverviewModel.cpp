/*
 * Keeps the overview's entries in a vector sorted by client name and exposes them as a flat table
 * whose columns come from an OverviewTable. Every cell is derived through OverviewTable's static
 * helpers. setEntry and removeEntry change single rows, found by file path, and send the matching
 * insert, remove or dataChanged notifications. setTable and setEntries reset the whole model.
 * setEntry's binary-search insert expects the vector to be in byName order already.
 */
#include "core/overview/OverviewModel.h"

#include <algorithm>

namespace vexamat {

namespace {

// Client names are compared lower-cased and locale-aware. The path breaks ties, so two clients
// with the same name still have a strict order.
bool byName(const OverviewEntry& a, const OverviewEntry& b) {
    const int c = QString::localeAwareCompare(a.client.toLower(), b.client.toLower());
    return c != 0 ? c < 0 : a.path < b.path;
}

} // namespace

OverviewModel::OverviewModel(QObject* parent) : QAbstractTableModel(parent) {}

void OverviewModel::setTable(const OverviewTable& table) {
    // A new table can change the column count, so only a full reset informs the views.
    beginResetModel();
    m_table = table;
    endResetModel();
}

void OverviewModel::setEntries(std::vector<OverviewEntry> entries) {
    beginResetModel();
    m_entries = std::move(entries);
    endResetModel();
}

void OverviewModel::setEntry(const OverviewEntry& entry) {
    const int row = rowOf(entry.path);
    if (row >= 0) {
        // A known file's row is replaced where it stands, even if its client name changed.
        m_entries[std::size_t(row)] = entry;
        Q_EMIT dataChanged(index(row, 0), index(row, columnCount() - 1));
        return;
    }
    // Binary search for the first entry that sorts after the new one. For example, with clients
    // "adam" and "cecilia", the client "bo" lands at position 1.
    const auto at = std::upper_bound(m_entries.begin(), m_entries.end(), entry, byName);
    const int position = int(at - m_entries.begin());
    beginInsertRows({}, position, position);
    m_entries.insert(at, entry);
    endInsertRows();
}

void OverviewModel::removeEntry(const QString& path) {
    const int row = rowOf(path);
    if (row < 0)
        return;
    beginRemoveRows({}, row, row);
    m_entries.erase(m_entries.begin() + row);
    endRemoveRows();
}

const OverviewEntry* OverviewModel::entry(int row) const {
    return row >= 0 && row < int(m_entries.size()) ? &m_entries[std::size_t(row)] : nullptr;
}

// Linear scan; the first row whose path matches is returned.
int OverviewModel::rowOf(const QString& path) const {
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        if (m_entries[i].path == path)
            return int(i);
    }
    return -1;
}

int OverviewModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_entries.size());
}

int OverviewModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_table.columnCount();
}

QVariant OverviewModel::data(const QModelIndex& index, int role) const {
    const OverviewEntry* e = entry(index.row());
    // Rows or columns out of range give an empty value instead of indexing past the vectors.
    if (!e || index.column() < 0 || index.column() >= columnCount())
        return {};
    const OverviewTable::Column& column = m_table.columns().at(index.column());
    switch (role) {
    case Qt::DisplayRole:
        return OverviewTable::text(*e, column);
    case Qt::ToolTipRole: {
        // A share cell's level text comes first. Cells without one fall back to the row's note, or
        // to the problem when the file was not read.
        const QString level = OverviewTable::levelText(OverviewTable::level(*e, column));
        if (!level.isEmpty())
            return level;
        const QString remark = e->isRead() ? e->note : e->problem;
        return remark.isEmpty() ? QVariant() : QVariant(remark);
    }
    case Qt::TextAlignmentRole:
        return OverviewTable::isNumber(column)
                   ? QVariant(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter))
                   : QVariant(Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
    case SortRole: {
        // Text columns sort by the same text they display.
        if (!OverviewTable::isNumber(column))
            return OverviewTable::text(*e, column);
        const std::optional<double> value = OverviewTable::number(*e, column);
        // Cells without a number sort before every number.
        return value ? *value : -1.0;
    }
    case LevelRole:
        // Non-share columns always report Normal, so only share cells carry a level.
        return int(OverviewTable::level(*e, column));
    case PathRole:
        return e->path;
    default:
        break;
    }
    return {};
}

QVariant OverviewModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Vertical headers and sections out of range keep the base class's behaviour.
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::DisplayRole)
        return m_table.columns().at(section).title;
    return {};
}

} // namespace vexamat
