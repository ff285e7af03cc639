/*
 * Exposes a FoodList as a flat list model with one text per row; setFoodList replaces the list as
 * a whole.
 */
#include "ui/catalogue/FoodListModel.h"

namespace vexamat {

void FoodListModel::setFoodList(FoodList list) {
    // The reset pair around the move tells attached views that all rows changed, so none keeps
    // indexes into the old list.
    beginResetModel();
    m_list = std::move(list);
    endResetModel();
}

int FoodListModel::rowCount(const QModelIndex& parent) const {
    // Only the invisible root has children; a valid parent is an item, and items have none.
    return parent.isValid() ? 0 : m_list.size();
}

QVariant FoodListModel::data(const QModelIndex& index, int role) const {
    // Rows past the list's end return an empty value instead of reading the list.
    if (!index.isValid() || index.row() >= m_list.size())
        return {};
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return m_list.line(index.row());
    return {};
}

Qt::ItemFlags FoodListModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    // Dragged onto the meal grid, which takes the list's current food.
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsDragEnabled;
}

} // namespace vexamat
