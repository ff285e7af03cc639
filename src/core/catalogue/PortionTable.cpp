/*
 * Reads the project's CSV table of household units per food number and writes those units into
 * livtab100 records. parse checks the heading, each row and each unit pair; readFile hands it a
 * file's bytes and base name. parse keeps either every entry or none, with a message naming the
 * file and line. apply matches each entry to a record by the code built from its number and by the
 * food name. Only when all entries match does it replace the default unit, its weight and the four
 * extra unit slots of each matched record.
 */
#include "core/catalogue/PortionTable.h"

#include "core/catalogue/CsvReader.h"
#include "core/catalogue/LivsmedelsverketImport.h"
#include "core/catalogue/TableSchema.h"
#include "core/text/NumberText.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStringList>

#include <cmath>

namespace vexamat {

namespace {

// parse demands exactly this heading, in order and case. Unit pair u sits at columns 2+2u and
// 3+2u, which also names the column in error messages.
const QStringList& heading() {
    static const QStringList columns = {QStringLiteral("Livsmedelsnummer"),
                                        QStringLiteral("Livsmedel"),
                                        QStringLiteral("Enhet"),
                                        QStringLiteral("Gram"),
                                        QStringLiteral("Enhet1"),
                                        QStringLiteral("Gram1"),
                                        QStringLiteral("Enhet2"),
                                        QStringLiteral("Gram2"),
                                        QStringLiteral("Enhet3"),
                                        QStringLiteral("Gram3"),
                                        QStringLiteral("Enhet4"),
                                        QStringLiteral("Gram4")};
    return columns;
}

// Returns the position of the named field in the livtab100 schema, or -1 when no field has that
// name.
int fieldPosition(const QString& name) {
    const QList<FieldDef> fields = TableSchema::fields(TableSchema::Livtab100);
    for (int i = 0; i < fields.size(); ++i) {
        if (fields.at(i).name == name)
            return i;
    }
    return -1;
}

} // namespace

bool PortionTable::parse(const QByteArray& utf8, const QString& fileName, QString* error) {
    // error must be non-null, since every failure writes to it. m_entries is cleared here and by
    // every row failure, so after false no entries from an earlier or partial parse remain.
    m_fileName = fileName;
    m_entries.clear();
    QList<CsvReader::Record> records;
    QString parseError;
    if (!CsvReader::parse(utf8, &records, &parseError)) {
        *error = fileName + QStringLiteral(", ") + parseError;
        return false;
    }
    if (records.isEmpty() || records.first().fields != heading()) {
        *error = QStringLiteral("%1, rad 1: rubrikraden ska vara \"%2\"")
                     .arg(fileName, heading().join(QLatin1Char(',')));
        return false;
    }
    records.removeFirst();
    QHash<qint64, int> lineOfNumber;
    for (const CsvReader::Record& record : records) {
        const auto fail = [&](const QString& message) {
            *error = QStringLiteral("%1, rad %2: %3").arg(fileName).arg(record.line).arg(message);
            m_entries.clear();
            return false;
        };
        // A blank line arrives as one empty field and is skipped rather than failing as a short
        // row.
        if (record.fields.size() == 1 && record.fields.first().trimmed().isEmpty())
            continue;
        if (record.fields.size() != heading().size())
            return fail(QStringLiteral("%1 fält, men ska vara %2")
                            .arg(record.fields.size())
                            .arg(heading().size()));
        Entry entry;
        entry.line = record.line;
        const QString numberText = record.fields.at(0).trimmed();
        bool ok = false;
        entry.number = numberText.toLongLong(&ok);
        if (!ok || entry.number < 0)
            return fail(QStringLiteral("\"%1\" är inget livsmedelsnummer").arg(numberText));
        // The duplicate test goes through lineOfNumber so the message can name the line that first
        // used the number.
        if (lineOfNumber.contains(entry.number))
            return fail(QStringLiteral("livsmedelsnummer %1 finns redan på rad %2")
                            .arg(entry.number)
                            .arg(lineOfNumber.value(entry.number)));
        lineOfNumber.insert(entry.number, record.line);
        // simplified trims the name and collapses inner whitespace. apply then compares the result
        // exactly with the name in the database.
        entry.name = record.fields.at(1).simplified();
        bool gap = false;
        // Five pairs are read: the default (u = 0) and kExtraUnits more, filled from the left. For
        // "dl,103,tbsp,15,,,cup,240,," the empty Enhet2 pair sets gap, and the cup pair in Enhet3
        // then fails.
        for (int u = 0; u <= kExtraUnits; ++u) {
            const QString& unitColumn = heading().at(2 + 2 * u);
            const QString unit = record.fields.at(2 + 2 * u).trimmed();
            const QString gramText = record.fields.at(3 + 2 * u).trimmed();
            if (unit.isEmpty() && gramText.isEmpty()) {
                if (u == 0)
                    return fail(QStringLiteral("kolumnen \"Enhet\" saknas"));
                gap = true;
                continue;
            }
            if (gap)
                return fail(
                    QStringLiteral("kolumnen \"%1\" följer på en tom enhet").arg(unitColumn));
            if (unit.isEmpty() || gramText.isEmpty())
                return fail(
                    QStringLiteral("kolumnen \"%1\" ska ha både enhet och gram").arg(unitColumn));
            if (unit.size() > kUnitLength)
                return fail(QStringLiteral("enheten \"%1\" är längre än %2 tecken")
                                .arg(unit)
                                .arg(kUnitLength));
            const NumberText::Parsed grams = NumberText::parse(gramText);
            // !(value > 0) also turns away NaN. The upper bound caps one unit at 100 000 g.
            if (grams.kind != NumberText::Kind::Number || !(grams.value > 0) ||
                !std::isfinite(grams.value) || grams.value > 100000)
                return fail(QStringLiteral("kolumnen \"%1\": \"%2\" är ingen vikt i gram")
                                .arg(heading().at(3 + 2 * u), gramText));
            // Unit names must be distinct within one food; the same name in different foods is
            // fine.
            for (const Unit& earlier : entry.units) {
                if (earlier.name == unit)
                    return fail(QStringLiteral("enheten \"%1\" finns två gånger").arg(unit));
            }
            entry.units.append(Unit{unit, grams.value});
        }
        m_entries.append(std::move(entry));
    }
    // A file holding only the heading and blank lines is refused too.
    if (m_entries.isEmpty()) {
        *error = QStringLiteral("%1: tabellen har inga livsmedel").arg(fileName);
        return false;
    }
    return true;
}

bool PortionTable::readFile(const QString& path, QString* error) {
    QFile file(path);
    // An open error names the full path, while parse errors name only the base file name.
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("%1: kan inte öppnas: %2").arg(path, file.errorString());
        return false;
    }
    return parse(file.readAll(), QFileInfo(path).fileName(), error);
}

bool PortionTable::apply(QList<QList<QVariant>>& records, QString* error) const {
    // These three field positions are looked up once per process. error must be non-null when an
    // entry fails.
    static const int size = fieldPosition(QStringLiteral("Portionsstorlek"));
    static const int unit = fieldPosition(QStringLiteral("Enhet"));
    static const int firstExtra = fieldPosition(QStringLiteral("port1"));
    QHash<QString, int> recordOfCode;
    // Maps each record's code in field 0 to its index; when a code repeats, the last record wins.
    for (int i = 0; i < records.size(); ++i)
        recordOfCode.insert(records.at(i).value(0).toString(), i);

    // Every food is checked before any record changes, so a failure leaves them as they were.
    QList<int> targets;
    for (const Entry& entry : m_entries) {
        // codeForNumber gives the entry's number in livtab100's code form, so it can key
        // recordOfCode.
        const auto it = recordOfCode.constFind(LivsmedelsverketImport::codeForNumber(entry.number));
        if (it == recordOfCode.constEnd()) {
            *error =
                QStringLiteral("%1, rad %2: livsmedelsnummer %3 finns inte i livsmedelstabellen")
                    .arg(m_fileName)
                    .arg(entry.line)
                    .arg(entry.number);
            return false;
        }
        const QString name = records.at(it.value()).value(1).toString();
        if (name != entry.name) {
            *error = QStringLiteral("%1, rad %2: livsmedelsnummer %3 heter \"%4\" i "
                                    "livsmedelstabellen, inte \"%5\"")
                         .arg(m_fileName)
                         .arg(entry.line)
                         .arg(entry.number)
                         .arg(name, entry.name);
            return false;
        }
        // targets holds the matched record index for each entry, in entry order, for the write
        // loop below.
        targets.append(it.value());
    }
    for (int e = 0; e < m_entries.size(); ++e) {
        QList<QVariant>& record = records[targets.at(e)];
        const QList<Unit>& units = m_entries.at(e).units;
        // The first unit replaces the record's default portion size and its unit.
        record[size] = units.first().grams;
        record[unit] = units.first().name;
        // Each extra slot is a grams field at firstExtra + 2x followed by its unit name. Slots
        // beyond the entry's units are set null, so no older unit lingers. Example: units dl and
        // tbsp fill slot 0 with tbsp and clear slots 1 to 3.
        for (int x = 0; x < kExtraUnits; ++x) {
            const bool given = x + 1 < units.size();
            record[firstExtra + 2 * x] = given ? QVariant(units.at(x + 1).grams) : QVariant();
            record[firstExtra + 2 * x + 1] = given ? QVariant(units.at(x + 1).name) : QVariant();
        }
    }
    return true;
}

} // namespace vexamat
