#pragma once

#include <QString>
#include <QStringList>

namespace vexamat {

class NutrientNames;
class VexamatDatabase;

// Builds a data folder from the default data: every table from its CSV file into a new
// vexamat.db, livtab100 from the Food Agency's .xlsx export with the project's household
// units (portions.csv), and the text files converted to Windows-1252 with CR LF.
class DefaultDataBuilder {
public:
    // The Food Agency's database as the project keeps it in its default data; a newer export
    // put in its place is found by the pattern.
    static inline const QString kAgencyFile = QStringLiteral("LivsmedelsDB_2022-05-24.xlsx");
    static inline const QString kAgencyPattern = QStringLiteral("LivsmedelsDB_*.xlsx");

    static QStringList textFiles();

    // Writes outDir/vexamat.db (replacing it only when the whole build succeeded) and the
    // text files. On failure the message names the file, line and column at fault.
    static bool build(const QString& sourceDir, const QString& outDir, QString* error);
    // Loads one CSV file into an existing table, in one transaction.
    // Fills livtab100 from the agency's file and the portion table (none when portionPath is
    // empty), in one transaction; foods (may be null) gets the number of foods.
    static bool importAgencyFoods(VexamatDatabase& db, const QString& xlsxPath,
                                  const QString& portionPath, const NutrientNames* names,
                                  int* foods, QString* error);
    static bool importCsv(VexamatDatabase& db, const QString& table, const QString& csvPath,
                          QString* error);
};

} // namespace vexamat
