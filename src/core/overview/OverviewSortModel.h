#pragma once

#include <QSortFilterProxyModel>

namespace vexamat {

class OverviewModel;
struct OverviewEntry;

// The overview as the window lists it: sorted by any column (numbers as numbers, names in
// Swedish order, letter case ignored) and narrowed to the clients whose name holds a text.
class OverviewSortModel : public QSortFilterProxyModel {
    Q_OBJECT
public:
    explicit OverviewSortModel(QObject* parent = nullptr);

    // Only the rows whose client name contains the text, letter case ignored; all when empty.
    void setNameFilter(const QString& text);
    // The entry shown at a row of this model; null when there is none.
    const OverviewEntry* entry(int row) const;
};

} // namespace vexamat
