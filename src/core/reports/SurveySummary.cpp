/*
 * Groups the survey grid's rows into meal sums, day sums and each identity's mean per day, and
 * writes them as a semicolon file. build walks the grid once with three running sums. Whenever the
 * meal, day or identity changes, it emits the finished group and starts the next one with the
 * current row's values. cells and fileLines lay each Row out in the summary grid's columns, and
 * write passes the lines to TextCodec.
 */
#include "core/reports/SurveySummary.h"

#include "core/reports/SurveyProject.h"
#include "core/reports/SurveyProjectFile.h"
#include "core/text/DecimalText.h"
#include "core/text/TextCodec.h"

#include <algorithm>
#include <cmath>

namespace vexamat {

namespace {

using Values = std::vector<double>;

// Every Values in build has count entries, so the sizes always match.
void add(Values& into, const Values& x) {
    for (std::size_t i = 0; i < into.size(); ++i)
        into[i] += x[i];
}

} // namespace

QList<SurveySummary::Row> SurveySummary::build(const SurveyProject& project) {
    QList<Row> rows;
    if (project.cell(1, SurveyProject::kIdColumn).isEmpty())
        return rows;
    // The values are capped to fit columns kFirstValueColumn to kColumns - 1, which is 67
    // nutrients.
    const int count = std::min(int(project.nutrients().size()), kColumns - kFirstValueColumn);
    QString id = project.cell(1, SurveyProject::kIdColumn);
    QString day = project.cell(1, SurveyProject::kDayColumn);
    QString meal = project.cell(1, SurveyProject::kMealColumn);
    Values mealSum(std::size_t(count), 0.0);
    Values daySum(std::size_t(count), 0.0);
    Values idSum(std::size_t(count), 0.0);
    Values x(std::size_t(count), 0.0);
    int days = 0;
    // Past the last row the grid reads as empty, which ends the walk.
    for (int r = 1;; ++r) {
        QString I = project.cell(r, SurveyProject::kIdColumn);
        const QString D = project.cell(r, SurveyProject::kDayColumn);
        const QString M = project.cell(r, SurveyProject::kMealColumn);
        for (int k = 0; k < count; ++k)
            x[std::size_t(k)] =
                double(DecimalText::toReal(project.cellView(r, project.valueColumn(k))));

        // For rows (A,1,frukost), (A,1,lunch), (A,2,frukost), then an empty row: row 2 emits
        // frukost. Row 3 emits lunch and then the Dagsumma of day 1. Row 4 emits frukost of day 2,
        // the Dagsumma of day 2, and the mean of A, which is the sum divided by 2.
        if (M != meal || I != id || D != day) {
            rows << Row{id, day, meal, mealSum};
            meal = M;
            mealSum = x;
        } else {
            add(mealSum, x);
        }
        // A change of identity also counts as a change of day. days is therefore at least 1
        // whenever the mean below divides by it.
        if (I != id || D != day) {
            rows << Row{id, day, kDaySum, daySum};
            ++days;
            day = D;
            daySum = x;
        } else {
            add(daySum, x);
        }
        // The empty identity that ends the grid is given a marker, so it differs from the current
        // identity and the last person's mean is emitted before the break.
        if (I.isEmpty())
            I = QStringLiteral("slut");
        if (I != id) {
            Values mean = idSum;
            for (double& v : mean)
                v /= days;
            rows << Row{id, kMean, QString(), mean};
            id = I;
            days = 0;
            if (I == QLatin1String("slut"))
                break;
            idSum = x;
        } else {
            add(idSum, x);
        }
    }
    return rows;
}

QString SurveySummary::number(double value) {
    if (!std::isfinite(value))
        value = 0; // never "inf" or "nan" in a file: the reader bounds every value it takes
    QString text = QString::number(value, 'f', 2);
    // For example, -0.001 formats as "-0.00" and is written as "0.00".
    if (text == QLatin1String("-0.00"))
        text = QStringLiteral("0.00");
    return text;
}

QStringList SurveySummary::cells(const Row& row) {
    QStringList out(kColumns);
    out[kIdColumn] = row.id;
    out[kDayColumn] = row.day;
    out[kMealColumn] = row.meal;
    for (std::size_t k = 0; k < row.values.size(); ++k)
        out[kFirstValueColumn + int(k)] = number(row.values[k]);
    return out;
}

QStringList SurveySummary::fileLines(const QList<Row>& rows) {
    QStringList lines;
    for (const Row& row : rows) {
        // A row without an identity is left out of the file.
        if (row.id.isEmpty())
            continue;
        const QStringList c = cells(row);
        QString line;
        // Column 0 stays empty in the grid and is not written.
        for (int i = 1; i < kColumns; ++i) {
            line += SurveyProjectFile::fileCell(c[i]);
            line += QLatin1Char(';');
        }
        line += QLatin1Char(';');
        lines << line;
    }
    return lines;
}

bool SurveySummary::write(const QList<Row>& rows, const QString& path, QString* error) {
    QString reason;
    if (!TextCodec::writeLines(path, fileLines(rows), &reason)) {
        // error may be null; the failure is still reported by false.
        if (error)
            *error = kWriteError + QLatin1Char('\n') + reason;
        return false;
    }
    return true;
}

} // namespace vexamat
