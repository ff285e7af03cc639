/*
 * Sets up a sort and filter proxy over OverviewModel. Sorting uses SortRole, so number cells
 * compare as doubles and text cells compare locale-aware without case; filtering matches a fixed
 * string in column 0.
 */
#include "core/overview/OverviewSortModel.h"

#include "core/overview/OverviewModel.h"

namespace vexamat {

OverviewSortModel::OverviewSortModel(QObject* parent) : QSortFilterProxyModel(parent) {
    setSortRole(OverviewModel::SortRole);
    setSortCaseSensitivity(Qt::CaseInsensitive);
    setSortLocaleAware(true);
    setFilterKeyColumn(0); // the client
    setFilterCaseSensitivity(Qt::CaseInsensitive);
}

void OverviewSortModel::setNameFilter(const QString& text) {
    setFilterFixedString(text.trimmed());
}

const OverviewEntry* OverviewSortModel::entry(int row) const {
    const auto* overview = qobject_cast<const OverviewModel*>(sourceModel());
    if (!overview)
        return nullptr;
    // Any column gives the row; a source other than OverviewModel gives null.
    return overview->entry(mapToSource(index(row, 0)).row());
}

} // namespace vexamat
