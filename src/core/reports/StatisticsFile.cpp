/*
 * Builds the semicolon-separated statistics export of a registration: either one line per day with
 * food, or one line per food row followed by meal and day sums. write checks the identity, puts
 * the header first only for a new file, then hands all lines to ExportFile::write. header and
 * lines both take their nutrient columns from selectedNumbers, so titles and values stay in the
 * same order. Every figure goes through number, which writes a decimal comma and writes 0 for
 * anything not above zero.
 */
#include "core/reports/StatisticsFile.h"

#include "core/AppState.h"
#include "core/files/RegistrationFile.h"
#include "core/reports/ExportNames.h"
#include "core/text/CsvCell.h"
#include "core/text/FixedNumber.h"

#include <cmath>

#include <vector>

namespace vexamat {

namespace {

// A day or meal counts as holding food only when its energy sum is above this many kJ, so days and
// meals with nothing registered write no line.
constexpr float kDayWithFoodKj = 0.1f;
const int kKjSlot = nutrientSlot(nutrient::Kj);

// The selected nutrient numbers in ascending order; header and values both walk this list, so the
// nth title and the nth value are the same nutrient.
std::vector<int> selectedNumbers(const NutrientSelection& selection) {
    std::vector<int> numbers;
    for (int no = kFirstNutrientNo; no <= kLastNutrientNo; ++no) {
        if (selection.isSelected(no))
            numbers.push_back(no);
    }
    return numbers;
}

// The selected nutrients' values of one line, each followed by ";".
QString values(const NutrientValues& amounts, const std::vector<int>& numbers,
               const NutrientNames& names) {
    QString text;
    for (int no : numbers)
        text += StatisticsFile::number(amounts[nutrientSlot(no)], names.decimals(no)) +
                QLatin1Char(';');
    return text;
}

} // namespace

QString StatisticsFile::withSkvExtension(const QString& path) {
    return RegistrationFile::withExtension(path, QStringLiteral(".skv"));
}

// An identity holding ";" would add a cell, and a line break would add a row, shifting every
// column after it; write refuses such an identity before touching the file.
bool StatisticsFile::isValidIdentity(const QString& identity) {
    return !identity.contains(QLatin1Char(';')) && !identity.contains(QLatin1Char('\n')) &&
           !identity.contains(QLatin1Char('\r'));
}

QString StatisticsFile::header(Kind kind, const NutrientSelection& selection,
                               const NutrientNames& names) {
    // A per-day line has two leading cells and a per-food line has six; the sum lines below pad
    // with empty cells to six, so all values start in the same column.
    QString text = kind == Kind::PerDay
                       ? QStringLiteral("Identitet;DAG;")
                       : QStringLiteral("Identitet;Dag;Måltid;kod;livsmedel;gram;");
    for (int no : selectedNumbers(selection))
        text += CsvCell::text(names.label(no)) + QLatin1Char(';');
    return text;
}

// state.results is dereferenced, so it must be set before this is called.
QStringList StatisticsFile::lines(Kind kind, const QString& identity, const AppState& state) {
    const std::vector<int> numbers = selectedNumbers(state.selection);
    const CalculationResults& results = *state.results;
    QStringList out;
    for (int d = 0; d < Registration::kDays; ++d) {
        const QString lead =
            CsvCell::text(identity) + QLatin1Char(';') + ExportNames::dayName(d) + QLatin1Char(';');
        if (kind == Kind::PerDay) {
            if (results.DaySum[d][kKjSlot] > kDayWithFoodKj)
                out << lead + values(results.DaySum[d], numbers, state.names);
            continue;
        }
        for (int m = 0; m < Registration::kMeals; ++m) {
            const QString mealLead =
                lead + ExportNames::mealName(m, state.settings.WholeDayMode) + QLatin1Char(';');
            // A row's naring values are per 100 g. For example, 200 g of a food with 350 kJ per
            // 100 g gives 350 * 200 / 100 = 700 kJ.
            for (const MealRow& row : state.registration.meal(d, m)) {
                if (row.isEmpty())
                    continue;
                NutrientValues amounts;
                for (int n = 0; n < kNutrientCount; ++n)
                    amounts[n] = row.naring[n] * row.gram / 100.0f;
                out << mealLead + CsvCell::text(row.kod) + QLatin1Char(';') +
                           CsvCell::text(row.livsmedel) + QLatin1Char(';') +
                           FixedNumber::format(row.gram, 0, 0) + QLatin1Char(';') +
                           values(amounts, numbers, state.names);
            }
            // The meal sum follows that meal's food rows. "Maltidsumma;;;" takes the kod cell and
            // leaves livsmedel and gram empty.
            if (results.MealSum[d][m][kKjSlot] > kDayWithFoodKj)
                out << mealLead + QStringLiteral("Maltidsumma;;;") +
                           values(results.MealSum[d][m], numbers, state.names);
        }
        // The day sum comes after all the day's meals. "Dagsumma;;;;" fills the meal cell and
        // leaves the three food cells empty.
        if (results.DaySum[d][kKjSlot] > kDayWithFoodKj)
            out << lead + QStringLiteral("Dagsumma;;;;") +
                       values(results.DaySum[d], numbers, state.names);
    }
    return out;
}

QString StatisticsFile::number(float value, int decimals) {
    // "not above 0" also takes -0 and a NaN to 0; no spreadsheet reads "inf".
    const double v = value > 0 && std::isfinite(value) ? double(value) : 0.0;
    // A negative decimals is taken as 0. For example, 3.5 with 1 decimal gives "3.5", which
    // becomes "3,5"; -2 gives "0,0".
    QString text = QString::number(v, 'f', qMax(0, decimals));
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    if (point >= 0)
        text[point] = QLatin1Char(',');
    return text;
}

// The identity is checked first, so a bad one leaves the file untouched. The header is added only
// in New mode, because an appended file already has one.
ExportFile::Result StatisticsFile::write(const QString& path, ExportFile::Mode mode, Kind kind,
                                         const QString& identity, const AppState& state) {
    if (!isValidIdentity(identity))
        return {false, kBadIdentity};
    QStringList out;
    if (mode == ExportFile::Mode::New)
        out << header(kind, state.selection, state.names);
    out << lines(kind, identity, state);
    QString reason;
    const ExportFile::Status status = ExportFile::write(path, mode, out, &reason);
    if (status != ExportFile::Status::Written)
        return {false, ExportFile::failureMessage(status, path, reason)};
    return {true, kWritten + path};
}

} // namespace vexamat
