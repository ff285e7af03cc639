/*
 * Builds and writes a semicolon-separated export of the registered foods in grams. lines walks
 * every day and meal and emits one line per filled row. It then adds a day-sum block for each day
 * with food energy and a period-sum block over all such days. GramTable gathers grams per food
 * code for those sums. write checks the tag, hands the lines to ExportFile and turns its status
 * into the message to show.
 */
#include "core/reports/FoodNeedsFile.h"

#include "core/AppState.h"
#include "core/files/RegistrationFile.h"
#include "core/reports/ExportNames.h"
#include "core/text/CsvCell.h"
#include "core/text/FixedNumber.h"

#include <QHash>

#include <vector>

namespace vexamat {

namespace {

// Energy in kJ that a meal or day must exceed to count as having food. Sums at or under it are
// left out of the day and period totals.
constexpr float kWithFoodKj = 0.1f;
// Position of kJ in the nutrient sums, looked up once.
const int kKjSlot = nutrientSlot(nutrient::Kj);

QString grams(float gram) {
    return FixedNumber::format(gram, 0, 0);
}

// The code and name fields of a line: they come from the registration, which may be anyone's.
QString food(const QString& kod, const QString& name) {
    // fileCode strips the dab prefix before CsvCell quotes the code.
    return CsvCell::text(FoodNeedsFile::fileCode(kod)) + QLatin1Char(';') + CsvCell::text(name);
}

// Grams summed by food code, in the order the foods first appear. Unbounded: a period with
// many different foods keeps them all in its sums.
class GramTable {
public:
    void add(const MealRow& row) {
        // Rows are grouped by code alone, and the name kept is the one on the food's first row.
        const auto found = m_index.constFind(row.kod);
        if (found != m_index.constEnd()) {
            m_entries[*found].gram += row.gram;
            return;
        }
        m_index.insert(row.kod, int(m_entries.size()));
        m_entries.push_back({row.kod, row.livsmedel, row.gram});
    }
    void addMealsWithFood(const AppState& state, int day) {
        for (int m = 0; m < Registration::kMeals; ++m) {
            // The negated comparison also skips a meal whose kJ sum is NaN.
            if (!(state.results->MealSum[day][m][kKjSlot] > kWithFoodKj))
                continue;
            for (const MealRow& row : state.registration.meal(day, m)) {
                if (!row.isEmpty())
                    add(row);
            }
        }
    }
    // One line per food whose sum is not 0, after the lead fields.
    void appendLines(const QString& lead, QStringList& out) const {
        for (const Entry& e : m_entries) {
            // Foods whose grams sum to exactly 0 are left out, for example a food entered only
            // with 0 g.
            if (e.gram != 0.0f)
                out << lead + food(e.kod, e.name) + QLatin1Char(';') + grams(e.gram);
        }
    }

private:
    struct Entry {
        QString kod;
        QString name;
        float gram = 0;
    };
    std::vector<Entry> m_entries;
    QHash<QString, int> m_index;
};

} // namespace

QString FoodNeedsFile::withVexagramExtension(const QString& path) {
    return RegistrationFile::withExtension(path, QStringLiteral(".vexagram"));
}

bool FoodNeedsFile::isValidTag(const QString& tag) {
    // A semicolon would shift the fields, and a line break would split the line, so tags holding
    // either are refused.
    return !tag.contains(QLatin1Char(';')) && !tag.contains(QLatin1Char('\n')) &&
           !tag.contains(QLatin1Char('\r'));
}

QString FoodNeedsFile::fileCode(const QString& kod) {
    // Example: dab12345 becomes 12345. At most 20 characters after the prefix are kept, and any
    // other code is written unchanged.
    return kod.startsWith(QLatin1String("dab")) ? kod.mid(3, 20) : kod;
}

QStringList FoodNeedsFile::lines(const QString& tag, const AppState& state) {
    QStringList out;
    // state.results must be set: it is dereferenced here and in GramTable without a check.
    const CalculationResults& results = *state.results;
    for (int d = 0; d < Registration::kDays; ++d) {
        // Fields: tag, day, then a third field that holds the meal name or Dagsumma, then code,
        // name and grams.
        const QString lead =
            CsvCell::text(tag) + QLatin1Char(';') + ExportNames::dayName(d) + QLatin1Char(';');
        for (int m = 0; m < Registration::kMeals; ++m) {
            const QString mealLead =
                lead + ExportNames::mealName(m, state.settings.WholeDayMode) + QLatin1Char(';');
            for (const MealRow& row : state.registration.meal(d, m)) {
                if (!row.isEmpty())
                    out << mealLead + food(row.kod, row.livsmedel) + QLatin1Char(';') +
                               grams(row.gram);
            }
        }
        // Day-sum lines use Dagsumma in the meal field. Only meals with food energy count, and
        // only on days with food energy.
        if (results.DaySum[d][kKjSlot] > kWithFoodKj) {
            GramTable day;
            day.addMealsWithFood(state, d);
            day.appendLines(lead + QStringLiteral("Dagsumma;"), out);
        }
    }
    // Repeats the day test and gathers all days into one table, so each food appears once, in the
    // order it was first seen over the period.
    GramTable period;
    for (int d = 0; d < Registration::kDays; ++d) {
        if (results.DaySum[d][kKjSlot] > kWithFoodKj)
            period.addMealsWithFood(state, d);
    }
    // The empty third field keeps the code, name and grams in the same columns as the other lines.
    period.appendLines(CsvCell::text(tag) + QStringLiteral(";Periodsumma;;"), out);
    return out;
}

ExportFile::Result FoodNeedsFile::write(const QString& path, ExportFile::Mode mode,
                                        const QString& tag, const AppState& state) {
    // The tag is checked before any file is touched.
    if (!isValidTag(tag))
        return {false, kBadTag};
    QString reason;
    const ExportFile::Status status = ExportFile::write(path, mode, lines(tag, state), &reason);
    if (status != ExportFile::Status::Written)
        return {false, ExportFile::failureMessage(status, path, reason)};
    return {true, kWritten + path};
}

} // namespace vexamat
