#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariant>

namespace vexamat {

// The household units of the foods in livtab100, kept by the project since the Food Agency
// gives none: per food number a default unit with its weight and up to four more. A food
// not in the table keeps 100 g.
class PortionTable {
public:
    static inline const QString kFileName = QStringLiteral("portions.csv");
    static constexpr int kExtraUnits = 4;
    static constexpr int kUnitLength = 10; // the width of livtab100's unit fields

    struct Unit {
        QString name;
        double grams = 0;
    };
    struct Entry {
        qint64 number = 0;
        QString name; // the food's name, checked against the database to catch a wrong number
        int line = 0;
        QList<Unit> units; // the default unit first
    };

    // Parses the table (UTF-8 CSV with a heading line). On an error the message names the
    // file, the line and the column.
    bool parse(const QByteArray& utf8, const QString& fileName, QString* error);
    bool readFile(const QString& path, QString* error);

    // Writes the units into livtab100 records (all fields in field order, the code
    // "N_NNN" in field 0). Fails, naming the food number, when a food of the table is missing
    // from the records or has another name there; the records are then left unchanged.
    bool apply(QList<QList<QVariant>>& records, QString* error) const;

    const QList<Entry>& entries() const { return m_entries; }

private:
    QString m_fileName;
    QList<Entry> m_entries;
};

} // namespace vexamat
