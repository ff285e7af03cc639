/*
 * Reads the current row of a stepped SQLite statement column by column with the sqlite3_column
 * functions, turning each stored type (NULL, integer, float, text, blob) into the Qt value wanted.
 * Every reader except integer asks SQLite for the column's type first and picks its conversion
 * from it.
 */
#include "core/catalogue/FoodTableRow.h"

#include <QLocale>

#include <sqlite3.h>

namespace vexamat {

bool FoodTableRow::isNull(int column) const {
    return sqlite3_column_type(m_statement, column) == SQLITE_NULL;
}

bool FoodTableRow::isText(int column) const {
    return sqlite3_column_type(m_statement, column) == SQLITE_TEXT;
}

bool FoodTableRow::isNumber(int column) const {
    const int type = sqlite3_column_type(m_statement, column);
    return type == SQLITE_INTEGER || type == SQLITE_FLOAT;
}

QByteArrayView FoodTableRow::utf8(int column) const {
    // sqlite3_column_text turns a stored number into text and gives null for NULL; the byte count
    // is asked for afterwards so that it measures the converted text.
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(m_statement, column));
    if (!bytes)
        return {};
    return QByteArrayView(bytes, sqlite3_column_bytes(m_statement, column));
}

QString FoodTableRow::text(int column) const {
    switch (sqlite3_column_type(m_statement, column)) {
    case SQLITE_NULL:
        return {};
    case SQLITE_INTEGER:
        return QString::number(sqlite3_column_int64(m_statement, column));
    case SQLITE_FLOAT:
        // The shortest form that reads back as the same double: 12.5 gives "12.5", 0.1 gives "0.1"
        // rather than a long expansion.
        return QString::number(sqlite3_column_double(m_statement, column), 'g',
                               QLocale::FloatingPointShortest);
    // Text and blob values alike are decoded from their bytes as UTF-8.
    default:
        return QString::fromUtf8(utf8(column));
    }
}

// For NULL, integer and float, ok is written through without a null check, so callers must pass a
// real flag.
double FoodTableRow::number(int column, bool* ok) const {
    switch (sqlite3_column_type(m_statement, column)) {
    case SQLITE_NULL:
        *ok = false;
        return 0;
    case SQLITE_INTEGER:
        *ok = true;
        return double(sqlite3_column_int64(m_statement, column));
    case SQLITE_FLOAT:
        *ok = true;
        return sqlite3_column_double(m_statement, column);
    default:
        return QString::fromUtf8(utf8(column)).toDouble(ok);
    }
}

qint64 FoodTableRow::integer(int column) const {
    return sqlite3_column_int64(m_statement, column);
}

QVariant FoodTableRow::value(int column) const {
    switch (sqlite3_column_type(m_statement, column)) {
    case SQLITE_NULL:
        // A typed null: isNull() is true, yet the variant still carries the QString type.
        return QVariant(QMetaType::fromType<QString>());
    case SQLITE_INTEGER:
        return QVariant(qlonglong(sqlite3_column_int64(m_statement, column)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(m_statement, column));
    case SQLITE_BLOB:
        // The blob's bytes are copied into the QByteArray, so this value outlives the row, unlike
        // utf8().
        return QVariant(
            QByteArray(static_cast<const char*>(sqlite3_column_blob(m_statement, column)),
                       sqlite3_column_bytes(m_statement, column)));
    default:
        return QVariant(QString::fromUtf8(utf8(column)));
    }
}

} // namespace vexamat
