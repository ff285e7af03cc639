/*
 * Saves and loads the survey project grid as a ".skv" file. Writing turns each used row into cells
 * through fileCell, which trims leading blanks, gives numbers a decimal comma and passes other
 * text through CsvCell. read decodes the file as Windows-1252 and splits it into line views;
 * readLines takes lines already split. Both go through readLineViews, which checks the title row
 * against the titles selected now, then each food row's grams and values, and stops at the first
 * bad line. readWithNewSelection keeps only the cells up to the code column and refills the rest
 * of each row from the food table.
 */
#include "core/reports/SurveyProjectFile.h"

#include "core/catalogue/FoodTable.h"
#include "core/catalogue/NutrientNames.h"
#include "core/registration/Conversions.h"
#include "core/registration/MealEditor.h"
#include "core/reports/SurveyProject.h"
#include "core/text/CsvCell.h"
#include "core/text/DecimalText.h"
#include "core/text/TextCodec.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>

#include <cmath>
#include <limits>

namespace vexamat {

namespace {

// Needs exactly one "." and allows an optional sign and exponent; the size check rejects "."
// alone. "12.5" and "-.5" match; "12" has no point and is written unchanged.
bool isPointNumber(const QString& text) {
    static const QRegularExpression number(
        QStringLiteral("^[+-]?[0-9]*\\.[0-9]*([eE][+-]?[0-9]+)?$"));
    return number.match(text).hasMatch() && text.size() > 1;
}

// The grid's row 0 holds the titles, so kRows - 1 food rows fit.
QString tooManyRows(int rowsRead) {
    return QStringLiteral("Filen har fler rader än rutnätet rymmer (%1). De %2 första raderna "
                          "lästes, resten lästes inte.")
        .arg(SurveyProject::kRows - 1)
        .arg(rowsRead);
}

// The cells of a line, split at each ";", as many as the grid has columns; tooLong is set
// when text follows past them.
void splitCells(QStringView line, QList<QStringView>& cells, bool* tooLong) {
    // A saved line has kColumns cells, then ";;" at its end. Splitting it gives kColumns parts and
    // two empty ones, so tooLong stays false. A shorter line gives fewer cells, and cells.value
    // later reads the missing ones as empty.
    cells.clear();
    qsizetype from = 0;
    for (;;) {
        const qsizetype end = line.indexOf(u';', from);
        const QStringView part = line.mid(from, end < 0 ? line.size() - from : end - from);
        if (cells.size() < SurveyProject::kColumns)
            cells << part;
        else if (!part.isEmpty())
            *tooLong = true;
        if (end < 0)
            return;
        from = end + 1;
    }
}

QString keptRows(int rowsRead) {
    return QStringLiteral(" De %1 rader som lästes före den finns kvar.").arg(rowsRead);
}

} // namespace

// Only spaces are trimmed. For example, "  12.5" becomes "12,5".
QString SurveyProjectFile::fileCell(const QString& text) {
    QString t = text;
    qsizetype i = 0;
    while (i < t.size() && t.at(i) == QLatin1Char(' '))
        ++i;
    t.remove(0, i);
    // Only numbers get the decimal comma: a name such as "t.ex." stays as typed.
    if (isPointNumber(t))
        return DotToComma(t);
    // A ";" would start a new cell and a line end a new row, so that the project could not
    // be read back; a formula would run in the spreadsheet.
    return CsvCell::text(t);
}

// Unused rows are skipped, while read puts line i into grid row i. A gap in the grid therefore
// closes up when the file is read back.
QStringList SurveyProjectFile::lines(const SurveyProject& project) {
    QStringList out;
    for (int r = 0; r < SurveyProject::kRows; ++r) {
        if (!project.isUsed(r))
            continue;
        QString line;
        line.reserve(SurveyProject::kColumns * 4);
        for (int c = 0; c < SurveyProject::kColumns; ++c) {
            line += fileCell(project.cell(r, c));
            line += QLatin1Char(';');
        }
        // The extra ";" ends each line as the format requires; splitCells ignores the empty parts
        // it leaves.
        line += QLatin1Char(';');
        out << line;
    }
    return out;
}

// The count includes the title row when row 0 is used.
int SurveyProjectFile::write(const SurveyProject& project, const QString& path, QString* error) {
    const QStringList out = lines(project);
    QString reason;
    if (!TextCodec::writeLines(path, out, &reason)) {
        // error may be null; the failure is still reported by -1.
        if (error)
            *error = kSaveError + QLatin1Char('\n') + reason;
        return -1;
    }
    return int(out.size());
}

SurveyProjectFile::ReadResult SurveyProjectFile::read(const QString& path, SurveyProject& project) {
    QFile file(path);
    // If the file cannot be opened, no row of the grid is changed.
    if (!file.open(QIODevice::ReadOnly))
        return {false, 0, kReadError};
    // Lines as views into the one decoded text: a large project is read without copying
    // each line.
    const QString text = TextCodec::decode1252(file.readAll());
    QList<QStringView> lines;
    qsizetype from = 0;
    // Each "\n" ends a line and a "\r" before it is dropped, so both CR LF and LF files read
    // alike. A final line end adds no empty line, because the loop stops once from reaches the
    // end.
    while (from < text.size()) {
        qsizetype end = text.indexOf(QLatin1Char('\n'), from);
        if (end < 0)
            end = text.size();
        QStringView line = QStringView(text).mid(from, end - from);
        if (line.endsWith(u'\r'))
            line.chop(1);
        lines << line;
        from = end + 1;
    }
    return readLineViews(lines, project);
}

// The views point into fileLines, which lives for the whole call.
SurveyProjectFile::ReadResult SurveyProjectFile::readLines(const QStringList& fileLines,
                                                           SurveyProject& project) {
    QList<QStringView> lines;
    lines.reserve(fileLines.size());
    for (const QString& line : fileLines)
        lines << line;
    return readLineViews(lines, project);
}

SurveyProjectFile::ReadResult SurveyProjectFile::readLineViews(const QList<QStringView>& fileLines,
                                                               SurveyProject& project) {
    ReadResult result;
    const QList<int>& nutrients = project.nutrients();
    QList<QStringView> cells;
    cells.reserve(SurveyProject::kColumns);
    for (qsizetype i = 0; i < fileLines.size(); ++i) {
        const int row = int(i);
        // A file of kRows lines fills the grid exactly. A further line stops the read with the
        // earlier rows kept.
        if (row >= SurveyProject::kRows) {
            result.error = tooManyRows(result.rowsRead);
            return result;
        }
        bool tooLong = false;
        splitCells(fileLines[i], cells, &tooLong);
        if (tooLong) {
            result.error = QStringLiteral("Rad %1 i filen har fler än %2 fält.")
                               .arg(row + 1)
                               .arg(SurveyProject::kColumns) +
                           keptRows(result.rowsRead);
            return result;
        }
        if (row == 0) {
            // The titles must be those of the nutrients selected now, or every value
            // would land under another nutrient's title.
            for (int c = SurveyProject::kFirstValueColumn; c < SurveyProject::kFirstUnitColumn;
                 ++c) {
                const QString expected = project.cell(0, c);
                const QString got = cells.value(c).toString();
                // lines writes the titles through fileCell, so either the plain title or its file
                // form is accepted. Only the value columns before kFirstUnitColumn are compared.
                if (got != expected && got != fileCell(expected)) {
                    result.error =
                        QStringLiteral("Projektet är sparat med andra näringsämnen än de som är "
                                       "valda nu (kolumn %1: \"%2\" i filen, \"%3\" här). Välj "
                                       "samma näringsämnen som när det sparades och hämta det "
                                       "igen.")
                            .arg(c)
                            .arg(got, expected);
                    return result;
                }
            }
            continue;
        }
        // The grams as the meal grid takes them when typed.
        const QStringView gramText = cells.value(SurveyProject::kGramColumn);
        bool noGrams = false;
        const std::optional<double> grams = DecimalText::parse(gramText, &noGrams);
        // A cell for which parse sets noGrams is let through. Any other cell must parse to a value
        // from 0 to MealEditor::kMaxRowGrams.
        if (!noGrams && (!grams || *grams < 0 || *grams > double(MealEditor::kMaxRowGrams))) {
            result.error = QStringLiteral("Rad %1 i filen: \"%2\" under \"Gram\" är ingen "
                                          "mängd mellan 0 och 10 000 g.")
                               .arg(row + 1)
                               .arg(gramText.toString()) +
                           keptRows(result.rowsRead);
            return result;
        }
        for (qsizetype k = 0; k < nutrients.size(); ++k) {
            // Both the amount column and the per-100 column of each selected nutrient must parse
            // and fit in a float.
            for (int c : {project.valueColumn(int(k)), project.per100Column(int(k))}) {
                const QStringView text = cells.value(c);
                const std::optional<double> value = DecimalText::parse(text);
                if (!value) {
                    result.error = QStringLiteral("Rad %1 i filen: \"%2\" under \"%3\" är inget "
                                                  "tal.")
                                       .arg(row + 1)
                                       .arg(text.toString(), project.cell(0, c)) +
                                   keptRows(result.rowsRead);
                    return result;
                }
                // Beyond single precision it would be summed as 0 without a word.
                if (std::abs(*value) > double(std::numeric_limits<float>::max())) {
                    result.error = QStringLiteral("Rad %1 i filen: \"%2\" under \"%3\" är "
                                                  "större än programmet kan räkna med.")
                                       .arg(row + 1)
                                       .arg(text.toString(), project.cell(0, c)) +
                                   keptRows(result.rowsRead);
                    return result;
                }
            }
        }
        // setRow is reached only after every check has passed, so a rejected line writes nothing
        // into its row.
        project.setRow(row, cells);
        ++result.rowsRead;
    }
    result.ok = true;
    return result;
}

// The first file line is skipped and grid row 0 is left alone. The codes are gathered first, so
// findByCodes looks all rows up in one call. When livtab100 is not open the map is empty, and each
// row keeps only its copied cells.
SurveyProjectFile::ReadResult SurveyProjectFile::readWithNewSelection(const QString& path,
                                                                      SurveyProject& project,
                                                                      const FoodTable& livtab100,
                                                                      const NutrientNames& names) {
    ReadResult result;
    QStringList fileLines;
    if (!TextCodec::readLines(path, &fileLines)) {
        result.error = kReadError;
        return result;
    }
    QStringList codes;
    for (qsizetype i = 1; i < fileLines.size(); ++i)
        codes << fileLines[i].section(QLatin1Char(';'), SurveyProject::kCodeColumn,
                                      SurveyProject::kCodeColumn);
    const QHash<QString, TableRecord> records =
        livtab100.isOpen() ? livtab100.findByCodes(codes) : QHash<QString, TableRecord>();
    for (qsizetype i = 1; i < fileLines.size(); ++i) {
        const int row = int(i);
        // The same limit as read. Here file line i also goes into grid row i.
        if (row >= SurveyProject::kRows) {
            result.error = tooManyRows(result.rowsRead);
            return result;
        }
        const QStringList cells = fileLines[i].split(QLatin1Char(';'));
        // The row is cleared first, so no value from its earlier contents stays beside the copied
        // cells.
        project.clearRow(row);
        for (int c = 0; c <= SurveyProject::kCodeColumn; ++c)
            project.setCell(row, c, cells.value(c));
        const auto found = records.constFind(cells.value(SurveyProject::kCodeColumn));
        // A code missing from the table is no error: the row keeps only the cells up to the code
        // column.
        if (found != records.constEnd()) {
            project.fillFromRecord(row, *found);
            project.recomputeRow(row, names);
        }
        project.SurveyChanged = true;
        ++result.rowsRead;
    }
    result.ok = true;
    return result;
}

} // namespace vexamat
