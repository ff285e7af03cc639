/*
 * Sums the grams registered per day into ten food groups and turns them into labelled bars.
 * RefreshFoodGroups gives each day's grams per group, values picks one day or the average over the
 * days, and DrawFoodGroups labels the bars. groupOfAgencyGroup, groupOf and groupName are the
 * lookups these rest on.
 */
#include "core/analysis/FoodGroupGrams.h"

#include <QHash>
#include <QSet>

#include <cmath>

namespace vexamat {

int FoodGroupGrams::groupOf(const QString& code) {
    // An empty code and any code not starting with a digit fall in the last group, kGroups; a code
    // starting with "3" gives 3.
    if (code.isEmpty())
        return kGroups;
    const QChar first = code.front();
    // Group 0 places the row in no bar, since RefreshFoodGroups adds nothing for it.
    if (first == QLatin1Char('0'))
        return 0;
    if (first >= QLatin1Char('1') && first <= QLatin1Char('9'))
        return first.unicode() - '0';
    return kGroups;
}

int FoodGroupGrams::groupOfAgencyGroup(const QString& agencyGroup) {
    // The agency's groups (database version 2022-05-24) by the bar they count in.
    static const QHash<QString, int> groups = [] {
        const std::pair<const char*, int> names[] = {
            {"Mejeri", 1},
            {"Kött", 2},
            {"Kyckling, fågel", 2},
            {"Korv", 2},
            {"Lever, njure, tunga etc.", 2},
            {"Fisk, skaldjur", 3},
            {"Ägg, rom, kaviar", 4},
            {"Fett, olja", 5},
            {"Bröd", 6},
            {"Flingor, frukostflingor, müsli, gröt, välling", 6},
            {"Mjöl", 6},
            {"Pasta, ris, gryn", 6},
            {"Grönsaker, baljväxter, svamp", 7},
            {"Potatis", 7},
            {"Frukt, bär", 8},
            {"Nötter, frön", 8},
            {"Dryck", 9},
            {"Godis", 9},
            {"Glass", 9},
            {"Bullar, kakor, tårtor", 9},
            {"Sylt, marmelad, gelé, chutney", 9},
            {"Snacks", 9},
            {"Rätter", 10},
            {"Pålägg", 10},
            {"Smaksättare", 10},
            {"Quorn, sojaprotein, vegetariska produkter", 10},
            {"Måltidsersättning, sportpreparat", 10},
            {"Övrigt", 10},
        };
        QHash<QString, int> map;
        for (const auto& [name, group] : names)
            map.insert(QString::fromUtf8(name), group);
        return map;
    }();
    return groups.value(agencyGroup, 0);
}

QString FoodGroupGrams::groupName(int group) {
    static const char* const names[kGroups] = {
        "Mjölk och ost",
        "Kött och chark",
        "Fisk",
        "Ägg",
        "Fett",
        "Bröd och spannmål",
        "Grönsaker och potatis",
        "Frukt, bär och nötter",
        "Drycker och sötsaker",
        "okänt",
    };
    // Group g reads names[g - 1]; 0, negative numbers and numbers above kGroups give an empty
    // name.
    return group >= 1 && group <= kGroups ? QString::fromUtf8(names[group - 1]) : QString();
}

FoodGroupGrams::PerDay FoodGroupGrams::RefreshFoodGroups(const Registration& registration,
                                                         const FoodSection* mainFoods) {
    // The groups of just the codes registered, found in one pass over the main table.
    QHash<QString, int> agencyGroup;
    // Without the main table, or when no row holds a food, every row falls back to groupOf.
    if (mainFoods) {
        QSet<QString> codes;
        for (int d = 0; d < Registration::kDays; ++d)
            for (int m = 0; m < Registration::kMeals; ++m)
                for (int r = 1; r < Registration::kRows; ++r) {
                    const MealRow& row = registration.meal(d, m)[std::size_t(r)];
                    if (!row.isEmpty() && !row.isClockRow())
                        codes.insert(row.kod);
                }
        if (!codes.isEmpty()) {
            // One pass over the table serves all codes instead of a search per row; a code listed
            // twice with known groups keeps the group of its last record.
            for (const FoodRecord& food : *mainFoods) {
                if (codes.contains(food.kod)) {
                    if (const int group = groupOfAgencyGroup(food.grupp1))
                        agencyGroup.insert(food.kod, group);
                }
            }
        }
    }
    PerDay perDay{};
    for (int d = 0; d < Registration::kDays; ++d) {
        for (int m = 0; m < Registration::kMeals; ++m) {
            const Registration::Meal& meal = registration.meal(d, m);
            for (int r = 1; r < Registration::kRows; ++r) {
                const MealRow& row = meal[std::size_t(r)];
                if (row.isEmpty() || row.isClockRow())
                    continue;
                const int group = agencyGroup.value(row.kod, 0);
                // The agency's group wins, otherwise the code's first character decides, and 0
                // from both drops the grams. Example: kod "6123" absent from the table adds its
                // grams to perDay[d][5].
                if (const int g = group ? group : groupOf(row.kod))
                    perDay[std::size_t(d)][std::size_t(g - 1)] += row.gram;
            }
        }
    }
    return perDay;
}

FoodGroupGrams::Grams FoodGroupGrams::values(const PerDay& perDay, bool average, int currentDay,
                                             int daysWithIntake) {
    if (!average)
        return Registration::isValidDay(currentDay) ? perDay[std::size_t(currentDay)] : Grams{};
    Grams sum{};
    // Every day is summed, days without intake too, but only days with intake divide: 300 g of
    // bread registered over two days with intake gives 150 g.
    for (const Grams& day : perDay)
        for (int g = 0; g < kGroups; ++g)
            sum[std::size_t(g)] += day[std::size_t(g)];
    const float divisor = daysWithIntake > 0 ? float(daysWithIntake) : 1.0f;
    for (float& value : sum)
        value /= divisor;
    return sum;
}

QList<FoodGroupGrams::Bar> FoodGroupGrams::DrawFoodGroups(const Grams& grams) {
    QList<Bar> bars;
    for (int g = 1; g <= kGroups; ++g) {
        const float value = grams[std::size_t(g - 1)];
        // All ten bars are made, zeros included; nearbyint rounds halves to even under the default
        // rounding mode, so 12.5 g reads "12 g".
        bars << Bar{groupName(g) + QStringLiteral(" ") +
                        QString::number(std::nearbyint(double(value)), 'f', 0) +
                        QStringLiteral(" g"),
                    value};
    }
    return bars;
}

} // namespace vexamat
