/*
 * Adapts QSqlTableModel for the editors' grids. Rows are stored when the user leaves them. A lock
 * flag removes the editable flag. A failed submit reverts and reports through storeFailed instead
 * of leaving the change pending. Each successful update, insert or delete also brings
 * FoodNameOrder up to date for the table.
 */
#include "ui/catalogue/FoodTableModel.h"

#include "core/catalogue/FoodNameOrder.h"

#include <QSqlError>

namespace vexamat {

FoodTableModel::FoodTableModel(QObject* parent, const QSqlDatabase& db)
    : QSqlTableModel(parent, db) {
    setEditStrategy(QSqlTableModel::OnRowChange);
}

bool FoodTableModel::selectAll() {
    if (!select())
        return false;
    // select reads only the first block, so the loop fetches the rest.
    while (canFetchMore())
        fetchMore();
    return true;
}

Qt::ItemFlags FoodTableModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags f = QSqlTableModel::flags(index);
    if (m_locked)
        f &= ~Qt::ItemIsEditable;
    return f;
}

bool FoodTableModel::submit() {
    // A clean model touches no database, so the destructor and hideEvent can call this freely.
    if (!isDirty())
        return true;
    if (QSqlTableModel::submit())
        return true;
    const QSqlError error = lastError();
    // The rejected change is dropped, so the grid shows the stored values again.
    revertAll();
    // SQLite's constraint codes: the code is the key and must be unique.
    const QString code = error.nativeErrorCode();
    if (code == QLatin1String("19") || code == QLatin1String("1555") ||
        code == QLatin1String("2067"))
        Q_EMIT storeFailed(
            QStringLiteral("Koden finns redan i tabellen. Ändringen sparades inte."));
    else
        Q_EMIT storeFailed(QStringLiteral("Ändringen kunde inte sparas: %1").arg(error.text()));
    return false;
}

bool FoodTableModel::updateRowInTable(int row, const QSqlRecord& values) {
    if (!QSqlTableModel::updateRowInTable(row, values))
        return false;
    FoodNameOrder::update(database(), tableName(), nullptr);
    return true;
}

bool FoodTableModel::insertRowIntoTable(const QSqlRecord& values) {
    if (!QSqlTableModel::insertRowIntoTable(values))
        return false;
    FoodNameOrder::update(database(), tableName(), nullptr);
    return true;
}

bool FoodTableModel::deleteRowFromTable(int row) {
    if (!QSqlTableModel::deleteRowFromTable(row))
        return false;
    FoodNameOrder::update(database(), tableName(), nullptr);
    return true;
}

} // namespace vexamat
