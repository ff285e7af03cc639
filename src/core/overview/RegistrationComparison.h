#pragma once

#include "core/overview/OverviewEntry.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

namespace vexamat {

class NutrientNames;
class NutrientSelection;

// Two registrations side by side (before and after advice, say): per selected nutrient
// each one's average per registered day, its share of its own norm, and how much the
// second differs from the first.
class RegistrationComparison {
public:
    struct Row {
        int nutrientNo = 0;
        QString name;
        QString unit;
        int decimals = 0;
        float averageA = 0;
        float averageB = 0;
        float percentA = 0;
        float percentB = 0;
        bool needA = false; // the first file's norm gives a need for the nutrient
        bool needB = false;

        float difference() const { return averageB - averageA; }
        // In percentage points, when both norms give a need.
        float percentDifference() const { return percentB - percentA; }
    };

    // Both entries must have been read.
    RegistrationComparison(const OverviewEntry& a, const OverviewEntry& b,
                           const NutrientSelection& selection, const NutrientNames& names);

    const OverviewEntry& first() const { return m_a; }
    const OverviewEntry& second() const { return m_b; }
    const QList<Row>& rows() const { return m_rows; }

    // The comparison as text lines: who, then one line per nutrient in columns.
    QStringList lines() const;
    QJsonObject toJson() const;

private:
    OverviewEntry m_a;
    OverviewEntry m_b;
    QList<Row> m_rows;
};

} // namespace vexamat
