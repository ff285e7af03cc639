#pragma once

#include "core/analysis/ResultChartData.h"

#include <QList>
#include <QRectF>
#include <QString>

class QPainter;

namespace vexamat {

struct EnergyShares;

// The two energy pies of a report page group (EnergyPie::kActualTitle and kIdealTitle),
// drawn with a painter or written as inline SVG.
class EnergyPieDrawing {
public:
    // The titles, slices and labels are EnergyPie's (core), which the plain-text report
    // writes too.
    static QList<ResultChartData::Slice> actualSlices(const EnergyShares& shares);
    static QList<ResultChartData::Slice> idealSlices(const EnergyShares& ideal);
    static QStringList sliceLabels(const QList<ResultChartData::Slice>& slices);

    static void paint(QPainter& painter, const QRectF& area, const QString& title,
                      const QList<ResultChartData::Slice>& slices);
    static QString svg(const QString& title, const QList<ResultChartData::Slice>& slices, int width,
                       int height);
};

} // namespace vexamat
