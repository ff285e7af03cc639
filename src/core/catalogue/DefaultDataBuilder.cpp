/*
 * Builds the default data folder from a source folder of text files, CSV exports and an optional
 * agency spreadsheet. build first checks that the sources do not conflict, then copies the text
 * files, then creates the database at a temporary path. Each table is filled from its CSV file
 * through importCsv, and the agency spreadsheet, if present, goes through importAgencyFoods. The
 * finished database replaces the existing file only after every step has succeeded. On any
 * failure, the error text names the file and, where known, the line and column.
 */
#include "core/catalogue/DefaultDataBuilder.h"

#include "core/catalogue/CsvReader.h"
#include "core/catalogue/LivsmedelsverketImport.h"
#include "core/catalogue/NutrientNames.h"
#include "core/catalogue/PortionTable.h"
#include "core/catalogue/TableSchema.h"
#include "core/catalogue/VexamatDatabase.h"
#include "core/catalogue/XlsxReader.h"
#include "core/text/TextCodec.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

namespace vexamat {

namespace {

bool parseNumber(const QString& text, FieldType type, QVariant* value) {
    bool ok = false;
    // Integer fields accept only whole numbers, so "12.5" fails here rather than being truncated.
    // On failure, value is left as it was.
    if (type == FieldType::Integer) {
        const qlonglong v = text.toLongLong(&ok);
        if (ok)
            *value = v;
        return ok;
    }
    const double v = text.toDouble(&ok);
    if (ok)
        *value = v;
    return ok;
}

// The older table is looked up after the main table, so a food it shares a code with could
// never be reached, and a recipe browser would list it twice: the first shared code, or empty.
QString codeOfBothTables(VexamatDatabase& db) {
    // The join lists older-table rows whose code also exists in the main table; ordering by rowid
    // reports the first one in the older table's row order. A failed query and no match both give
    // an empty string.
    QSqlQuery q(db.db());
    if (!q.exec(QStringLiteral("SELECT o.\"Kod\" FROM %1 o JOIN %2 m ON m.\"Kod\" = o.\"Kod\" "
                               "ORDER BY o.rowid LIMIT 1")
                    .arg(TableSchema::quoted(TableSchema::Livtab2005),
                         TableSchema::quoted(TableSchema::Livtab100))) ||
        !q.next())
        return {};
    return q.value(0).toString();
}

} // namespace

QStringList DefaultDataBuilder::textFiles() {
    return {QStringLiteral("nvnamn.txt"), QStringLiteral("aktiv.txt"), QStringLiteral("info.txt"),
            QStringLiteral("vexamat.para"), QStringLiteral("nvval.txt")};
}

// error is written on every failure without a null check, so callers must pass one. All rows go in
// one transaction, and any bad row rolls it back, so the table gets either the whole file or none
// of it.
bool DefaultDataBuilder::importCsv(VexamatDatabase& db, const QString& table,
                                   const QString& csvPath, QString* error) {
    const QString fileName = QFileInfo(csvPath).fileName();
    QFile file(csvPath);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("%1: kan inte öppnas: %2").arg(fileName, file.errorString());
        return false;
    }
    QList<CsvReader::Record> records;
    QString parseError;
    if (!CsvReader::parse(file.readAll(), &records, &parseError)) {
        *error = fileName + QStringLiteral(", ") + parseError;
        return false;
    }
    // The header must match the table's schema exactly: the same number of fields, with the same
    // names in the same order. A reordered CSV is therefore rejected, not remapped.
    const QList<FieldDef> fields = TableSchema::fields(table);
    if (records.isEmpty()) {
        *error = QStringLiteral("%1: rubrikraden saknas").arg(fileName);
        return false;
    }
    const CsvReader::Record header = records.takeFirst();
    if (header.fields.size() != fields.size()) {
        *error = QStringLiteral("%1, rad %2: rubrikraden har %3 fält, men tabellen %4 har %5")
                     .arg(fileName)
                     .arg(header.line)
                     .arg(header.fields.size())
                     .arg(table)
                     .arg(fields.size());
        return false;
    }
    for (int i = 0; i < fields.size(); ++i) {
        if (header.fields.at(i) != fields.at(i).name) {
            *error = QStringLiteral("%1, rad %2, kolumn %3: \"%4\" ska vara \"%5\"")
                         .arg(fileName)
                         .arg(header.line)
                         .arg(i + 1)
                         .arg(header.fields.at(i), fields.at(i).name);
            return false;
        }
    }
    QSqlDatabase sql = db.db();
    QStringList placeholders;
    for (int i = 0; i < fields.size(); ++i)
        placeholders << QStringLiteral("?");
    QSqlQuery q(sql);
    if (!sql.transaction() ||
        !q.prepare(QStringLiteral("INSERT INTO %1 VALUES (%2)")
                       .arg(TableSchema::quoted(table), placeholders.join(QLatin1Char(','))))) {
        *error = QStringLiteral("%1: %2").arg(fileName, sql.lastError().text());
        return false;
    }
    for (const CsvReader::Record& record : records) {
        if (record.fields.size() != fields.size()) {
            *error = QStringLiteral("%1, rad %2: %3 fält, men ska vara %4")
                         .arg(fileName)
                         .arg(record.line)
                         .arg(record.fields.size())
                         .arg(fields.size());
            sql.rollback();
            return false;
        }
        for (int i = 0; i < fields.size(); ++i) {
            const FieldDef& f = fields.at(i);
            const QString& text = record.fields.at(i);
            QVariant value;
            // An empty field becomes SQL NULL whatever the column type, so a missing number is
            // stored as no value and not as 0.
            if (text.isEmpty()) {
                value = QVariant();
            } else if (f.type == FieldType::Float || f.type == FieldType::Integer) {
                if (!parseNumber(text, f.type, &value)) {
                    *error = QStringLiteral("%1, rad %2, kolumn \"%3\": \"%4\" är inget tal")
                                 .arg(fileName)
                                 .arg(record.line)
                                 .arg(f.name, text);
                    sql.rollback();
                    return false;
                }
            } else {
                // A size of 0 or less means the text column has no length limit.
                if (f.size > 0 && text.size() > f.size) {
                    *error =
                        QStringLiteral("%1, rad %2, kolumn \"%3\": texten är längre än %4 tecken")
                            .arg(fileName)
                            .arg(record.line)
                            .arg(f.name)
                            .arg(f.size);
                    sql.rollback();
                    return false;
                }
                value = text;
            }
            // Values are bound by position, which the header check above makes match the table's
            // column order.
            q.bindValue(i, value);
        }
        if (!q.exec()) {
            *error = QStringLiteral("%1, rad %2: %3")
                         .arg(fileName)
                         .arg(record.line)
                         .arg(q.lastError().text());
            sql.rollback();
            return false;
        }
    }
    if (!sql.commit()) {
        *error = QStringLiteral("%1: %2").arg(fileName, sql.lastError().text());
        return false;
    }
    return true;
}

// The spreadsheet rows are converted to table records, optionally given portion sizes from the
// portion file, and then written by replaceTable together with the version line. foods is optional
// and is set only on success.
bool DefaultDataBuilder::importAgencyFoods(VexamatDatabase& db, const QString& xlsxPath,
                                           const QString& portionPath, const NutrientNames* names,
                                           int* foods, QString* error) {
    const QString fileName = QFileInfo(xlsxPath).fileName();
    QList<XlsxRow> rows;
    QString readError;
    if (!XlsxReader::read(xlsxPath, &rows, &readError)) {
        *error = QStringLiteral("%1: %2").arg(fileName, readError);
        return false;
    }
    const LivsmedelsverketImport agency(names);
    LivsmedelsverketImport::Summary summary;
    QList<QList<QVariant>> records;
    if (!agency.convert(rows, &records, &summary, &readError)) {
        *error = QStringLiteral("%1: %2").arg(fileName, readError);
        return false;
    }
    if (!portionPath.isEmpty()) {
        PortionTable portions;
        if (!portions.readFile(portionPath, error) || !portions.apply(records, error))
            return false;
    }
    if (!LivsmedelsverketImport::replaceTable(db, records, summary.versionLine, error))
        return false;
    if (foods)
        *foods = summary.foods;
    return true;
}

// Source conflicts are rejected before anything is written. There must be at most one agency
// export, and it cannot coexist with a livtab100.csv, since both would fill livtab100. A portion
// file needs an agency export to apply to.
bool DefaultDataBuilder::build(const QString& sourceDir, const QString& outDir, QString* error) {
    const QDir source(sourceDir);
    if (!QDir().mkpath(outDir)) {
        *error = QStringLiteral("Kan inte skapa mappen %1").arg(outDir);
        return false;
    }
    const QDir out(outDir);
    const QStringList agencyFiles = source.entryList({kAgencyPattern}, QDir::Files, QDir::Name);
    if (agencyFiles.size() > 1) {
        *error = QStringLiteral("Flera exporter från Livsmedelsverket i %1: %2; behåll en")
                     .arg(sourceDir, agencyFiles.join(QStringLiteral(", ")));
        return false;
    }
    const bool agency = !agencyFiles.isEmpty();
    const QString agencyPath = agency ? source.filePath(agencyFiles.first()) : QString();
    const QString portionPath = source.filePath(PortionTable::kFileName);
    if (agency &&
        QFileInfo::exists(source.filePath(TableSchema::Livtab100 + QStringLiteral(".csv")))) {
        *error =
            QStringLiteral("livtab100 finns både som %1 och som livtab100.csv; ta bort den ena")
                .arg(agencyFiles.first());
        return false;
    }
    if (!agency && QFileInfo::exists(portionPath)) {
        *error = QStringLiteral("%1 hör till en export från Livsmedelsverket (%2), som saknas i %3")
                     .arg(PortionTable::kFileName, kAgencyPattern, sourceDir);
        return false;
    }

    // The text files go first: the agency's import reads the nutrient names.
    for (const QString& name : textFiles()) {
        QFile in(source.filePath(name));
        if (!in.exists())
            continue;
        if (!in.open(QIODevice::ReadOnly)) {
            *error = QStringLiteral("%1: kan inte öppnas").arg(name);
            return false;
        }
        const QStringList lines = TextCodec::splitLines(QString::fromUtf8(in.readAll()));
        QString writeError;
        if (!TextCodec::writeLines(out.filePath(name), lines, &writeError)) {
            *error = QStringLiteral("%1: %2").arg(name, writeError);
            return false;
        }
    }

    const QString finalPath = out.filePath(VexamatDatabase::kFileName);
    const QString tempPath = finalPath + QStringLiteral(".new");
    // Any leftover temporary file from an earlier run is removed first, so create starts from a
    // fresh file.
    QFile::remove(tempPath);
    {
        VexamatDatabase db;
        if (!db.create(tempPath, error))
            return false;
        // Closes the database before removing its file, so the temporary file is not deleted while
        // it is still open. It returns false so that callers can write return fail().
        const auto fail = [&db, &tempPath] {
            db.close();
            QFile::remove(tempPath);
            return false;
        };
        for (const QString& table : TableSchema::allTables()) {
            const QString csv = source.filePath(table + QStringLiteral(".csv"));
            if (!QFileInfo::exists(csv))
                continue; // created empty
            if (!importCsv(db, table, csv, error))
                return fail();
        }
        if (agency) {
            NutrientNames names;
            // The names are read from the copy just written to the output folder, which is why the
            // text files are copied first. Without nvnamn.txt, the import gets a
            // default-constructed NutrientNames.
            const QString nameFile = out.filePath(QStringLiteral("nvnamn.txt"));
            if (QFileInfo::exists(nameFile)) {
                const NutrientNames::ReadResult read = names.read(nameFile);
                if (read.status != NutrientNames::ReadStatus::Ok) {
                    *error = QStringLiteral("nvnamn.txt: %1").arg(read.message);
                    return fail();
                }
            }
            if (!importAgencyFoods(db, agencyPath,
                                   QFileInfo::exists(portionPath) ? portionPath : QString(), &names,
                                   nullptr, error))
                return fail();
        }
        // Runs after every import, so it sees both the CSV rows and the agency rows.
        if (const QString shared = codeOfBothTables(db); !shared.isEmpty()) {
            *error = QStringLiteral("%1.csv: koden %2 finns också i %3; ge den äldre tabellen "
                                    "egna koder")
                         .arg(TableSchema::Livtab2005, shared, TableSchema::Livtab100);
            return fail();
        }
        // Closed inside this block so the connection has ended before the file is renamed.
        db.close();
    }
    // The old database is removed only now, after the new one has been built and checked.
    QFile::remove(finalPath);
    if (!QFile::rename(tempPath, finalPath)) {
        *error = QStringLiteral("Kan inte skriva %1").arg(finalPath);
        return false;
    }
    return true;
}

} // namespace vexamat
