/*
 * Turns grams of the energy nutrients into percentage shares of energy, and shares into pie slices
 * with labels: ofFood gives the shares, slices or idealSlices makes the slices, and sliceLabels
 * writes each slice's rounded part of its own pie.
 */
#include "core/analysis/EnergyPie.h"

#include "core/analysis/ResultChartBuilder.h"

#include <QtMath>

#include <algorithm>

namespace vexamat {

EnergyShares EnergyPie::ofFood(float protein, float fat, float carbohydrate, float alcohol,
                               int alcoholFactor) {
    // Negative grams are clamped to zero before weighing, so a missing value adds no energy.
    const float p = std::max(protein, 0.0f);
    const float f = std::max(fat, 0.0f);
    const float c = std::max(carbohydrate, 0.0f);
    const float a = std::max(alcohol, 0.0f);
    const float factor = float(alcoholFactor);
    // Example: 10 g protein and 10 g fat give 10·1700 + 10·3700 = 54000, so protein gets
    // 10·100·1700/54000 ≈ 31.5 and fat ≈ 68.5.
    const float energy = p * 1700.0f + f * 3700.0f + c * 1700.0f + a * factor;
    EnergyShares shares;
    // At 5 or below the shares stay as the default-made EnergyShares holds them, which avoids
    // dividing by next to nothing.
    if (energy > 5.0f) {
        shares.protein = p * 100.0f * 1700.0f / energy;
        shares.fat = f * 100.0f * 3700.0f / energy;
        shares.carbohydrate = c * 100.0f * 1700.0f / energy;
        shares.alcohol = a * 100.0f * factor / energy;
    }
    return shares;
}

QList<ResultChartData::Slice> EnergyPie::slices(const EnergyShares& e) {
    QList<ResultChartData::Slice> out;
    if (e.protein + e.fat + e.carbohydrate + e.alcohol > 10.0f) {
        out << ResultChartData::Slice{QStringLiteral("Prot"), e.protein, ResultChartBuilder::kGreen}
            << ResultChartData::Slice{QStringLiteral("Fett"), e.fat, ResultChartBuilder::kRed}
            << ResultChartData::Slice{QStringLiteral("Kolh"), e.carbohydrate,
                                      ResultChartBuilder::kBlue};
        if (e.alcohol > 1.0f)
            out << ResultChartData::Slice{QStringLiteral("Alko"), e.alcohol,
                                          ResultChartBuilder::kYellow};
    }
    return out;
}

QList<ResultChartData::Slice> EnergyPie::idealSlices(const EnergyShares& ideal) {
    return {{QStringLiteral("Prot"), ideal.protein, ResultChartBuilder::kGreen},
            {QStringLiteral("Fett"), ideal.fat, ResultChartBuilder::kRed},
            {QStringLiteral("Kolh"), ideal.carbohydrate, ResultChartBuilder::kBlue}};
}

QStringList EnergyPie::sliceLabels(const QList<ResultChartData::Slice>& slices) {
    float sum = 0;
    for (const ResultChartData::Slice& s : slices)
        sum += s.value;
    QStringList labels;
    for (const ResultChartData::Slice& s : slices)
        labels << QStringLiteral("%1 %2 %").arg(s.label).arg(
            sum > 0 ? qRound(s.value * 100.0f / sum) : 0);
    return labels;
}

} // namespace vexamat
