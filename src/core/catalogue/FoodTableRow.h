#pragma once

#include <QByteArrayView>
#include <QString>
#include <QVariant>

struct sqlite3_stmt;

namespace vexamat {

// One row of a pass over a food table, read straight from SQLite's statement: no copy of the
// row is made, so a value is only valid while the visit that received the row runs. The
// values convert as Qt SQL's do, so that a pass gives what a QSqlQuery would.
class FoodTableRow {
public:
    explicit FoodTableRow(sqlite3_stmt* statement) : m_statement(statement) {}

    bool isNull(int column) const;
    // Stored as text, or as a number: ask before reading the value, which may convert it.
    bool isText(int column) const;
    bool isNumber(int column) const;
    // The value as text: a number as Qt writes it ("100", "12.5"), NULL as an empty text.
    QString text(int column) const;
    // The stored UTF-8 bytes of a text value; a number or NULL gives its text form's bytes
    // or none. Valid until the next call for this row.
    QByteArrayView utf8(int column) const;
    // The value as a number: a stored number, or a text read as one ("12.5", blanks around
    // allowed); ok is false for NULL and for a text that is no number.
    double number(int column, bool* ok) const;
    // The value as a whole number (SQLite's own conversion); a rowid is read so.
    qint64 integer(int column) const;
    // The value as QSqlQuery::value gives it.
    QVariant value(int column) const;

private:
    sqlite3_stmt* m_statement;
};

} // namespace vexamat
