#pragma once

#include "core/catalogue/FoodSection.h"
#include "core/registration/Registration.h"

#include <QList>
#include <QString>

#include <array>

namespace vexamat {

// How many grams of each food group were eaten: groups 1..9 are raw-material groups, group 10
// ("okänt") holds every other food (dishes, own foods, manufacturers' and DABAS articles).
// A food of the main table is placed by the Food Agency's group it belongs to, since the
// agency's food numbers say nothing of the group; a code the main table lacks, or whose
// group is not the agency's, is placed by its first character as older tables coded them.
class FoodGroupGrams {
public:
    static constexpr int kGroups = 10;
    using Grams = std::array<float, kGroups>; // group g at index g - 1
    using PerDay = std::array<Grams, Registration::kDays>;

    struct Bar {
        QString label;
        float grams = 0;
    };

    // 1..10 by the code's first character; 0 (no group) for a code beginning with 0.
    static int groupOf(const QString& code);
    // 1..10 for one of the Food Agency's groups ("Mejeri", "Frukt, bär" ...); 0 when the name
    // is none of them.
    static int groupOfAgencyGroup(const QString& agencyGroup);
    static QString groupName(int group);

    // The grams per group of every day; mainFoods (may be null) gives the agency's groups.
    static PerDay RefreshFoodGroups(const Registration& registration,
                                    const FoodSection* mainFoods = nullptr);
    // The current day's grams, or with average each group's sum over the days divided by
    // the days with intake (1 when there are none).
    static Grams values(const PerDay& perDay, bool average, int currentDay, int daysWithIntake);
    // The bars top to bottom as the chart shows them: group 1 first, "okänt" last.
    static QList<Bar> DrawFoodGroups(const Grams& grams);
};

} // namespace vexamat
