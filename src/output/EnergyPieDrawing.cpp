/*
 * Draws a pie chart of energy slices, either onto a QPainter or as an SVG string, and passes slice
 * and label building through to EnergyPie. paint and svg lay the chart out the same way. A title
 * line sits at the top with the pie centred below it. Slices run clockwise from the top in list
 * order, each taking its value's share of the total as its angle. Each label is placed just
 * outside the rim at its slice's middle angle.
 */
#include "output/EnergyPieDrawing.h"

#include "core/analysis/EnergyPie.h"

#include <QPainter>
#include <QtMath>

namespace vexamat {

namespace {

QColor colour(unsigned rgb) {
    return QColor::fromRgb(QRgb(rgb));
}

float total(const QList<ResultChartData::Slice>& slices) {
    float sum = 0;
    for (const ResultChartData::Slice& s : slices)
        sum += s.value;
    return sum;
}

QString escaped(const QString& text) {
    return text.toHtmlEscaped();
}

} // namespace

QList<ResultChartData::Slice> EnergyPieDrawing::actualSlices(const EnergyShares& shares) {
    return EnergyPie::slices(shares);
}

QList<ResultChartData::Slice> EnergyPieDrawing::idealSlices(const EnergyShares& ideal) {
    return EnergyPie::idealSlices(ideal);
}

QStringList EnergyPieDrawing::sliceLabels(const QList<ResultChartData::Slice>& slices) {
    return EnergyPie::sliceLabels(slices);
}

void EnergyPieDrawing::paint(QPainter& painter, const QRectF& area, const QString& title,
                             const QList<ResultChartData::Slice>& slices) {
    painter.save();
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(12);
    painter.setFont(font);
    painter.setPen(Qt::black);
    const QRectF titleRect(area.left(), area.top(), area.width(), 18);
    painter.drawText(titleRect, Qt::AlignHCenter | Qt::AlignVCenter, title);
    // The diameter keeps 110 of the width for the labels at the sides and 40 of the height for the
    // title above.
    const qreal diameter = std::min(area.width() - 110, area.height() - 40);
    const QRectF pie(area.center().x() - diameter / 2, titleRect.bottom() + 12, diameter, diameter);
    const float sum = total(slices);
    const QStringList labels = sliceLabels(slices);
    qreal start = 90.0; // from the top, clockwise
    // A total of zero or less draws no slices, which keeps the division below from dividing by
    // zero.
    for (int i = 0; i < slices.size() && sum > 0; ++i) {
        // Negative spans run clockwise. With values 2 and 6, the first slice spans -90 degrees,
        // from 90 (top) to 0 (right).
        const qreal span = -360.0 * slices.at(i).value / sum;
        painter.setBrush(colour(slices.at(i).rgb));
        painter.setPen(QPen(Qt::black, 0.5));
        // QPainter takes angles in sixteenths of a degree, so 90 and -90 become 1440 and -1440.
        painter.drawPie(pie, qRound(start * 16), qRound(span * 16));
        const qreal middle = qDegreesToRadians(start + span / 2);
        const QPointF edge(pie.center().x() + std::cos(middle) * (diameter / 2 + 8),
                           pie.center().y() - std::sin(middle) * (diameter / 2 + 8));
        // Labels on the right half start at the edge point, and labels on the left half end there.
        // The example slice's middle at 45 degrees has a positive cosine, so its label goes right.
        const QRectF labelRect = std::cos(middle) >= 0
                                     ? QRectF(edge.x(), edge.y() - 8, 60, 16)
                                     : QRectF(edge.x() - 60, edge.y() - 8, 60, 16);
        painter.setPen(Qt::black);
        painter.drawText(
            labelRect, Qt::AlignVCenter | (std::cos(middle) >= 0 ? Qt::AlignLeft : Qt::AlignRight),
            labels.at(i));
        start += span;
    }
    painter.restore();
}

QString EnergyPieDrawing::svg(const QString& title, const QList<ResultChartData::Slice>& slices,
                              int width, int height) {
    QString out = QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" "
                                 "height=\"%2\" viewBox=\"0 0 %1 %2\" class=\"pie\">")
                      .arg(width)
                      .arg(height);
    out += QStringLiteral("<text x=\"%1\" y=\"14\" text-anchor=\"middle\" "
                          "font-family=\"sans-serif\" font-size=\"12\">%2</text>")
               .arg(width / 2)
               .arg(escaped(title));
    // cy puts the top of the pie at y 30, below the title's baseline at 14.
    const double radius = std::min(width - 110, height - 40) / 2.0;
    const double cx = width / 2.0;
    const double cy = 30 + radius;
    const float sum = total(slices);
    const QStringList labels = sliceLabels(slices);
    double start = 90.0;
    for (int i = 0; i < slices.size() && sum > 0; ++i) {
        const double span = -360.0 * slices.at(i).value / sum;
        const QString fill = colour(slices.at(i).rgb).name();
        const double a0 = qDegreesToRadians(start);
        const double a1 = qDegreesToRadians(start + span);
        // In SVG an arc that ends where it starts draws nothing, so a slice that is the whole pie
        // is written as a circle.
        if (std::abs(span) >= 359.99) {
            out += QStringLiteral("<circle cx=\"%1\" cy=\"%2\" r=\"%3\" fill=\"%4\" "
                                  "stroke=\"black\" stroke-width=\"0.5\"/>")
                       .arg(cx)
                       .arg(cy)
                       .arg(radius)
                       .arg(fill);
        } else {
            // The path runs from the centre to the start point on the rim, arcs to the end point
            // and closes. The large-arc flag is set past 180 degrees. Sweep flag 1 matches the
            // clockwise turn on screen, because y grows downwards and sin is subtracted.
            out += QStringLiteral("<path d=\"M %1 %2 L %3 %4 A %5 %5 0 %6 1 %7 %8 Z\" "
                                  "fill=\"%9\" stroke=\"black\" stroke-width=\"0.5\"/>")
                       .arg(cx, 0, 'f', 2)
                       .arg(cy, 0, 'f', 2)
                       .arg(cx + radius * std::cos(a0), 0, 'f', 2)
                       .arg(cy - radius * std::sin(a0), 0, 'f', 2)
                       .arg(radius, 0, 'f', 2)
                       .arg(std::abs(span) > 180 ? 1 : 0)
                       .arg(cx + radius * std::cos(a1), 0, 'f', 2)
                       .arg(cy - radius * std::sin(a1), 0, 'f', 2)
                       .arg(fill);
        }
        const double middle = qDegreesToRadians(start + span / 2);
        const bool right = std::cos(middle) >= 0;
        // The +4 lowers the baseline so the 11-pixel text sits near the rim point. text-anchor
        // start or end stands in for paint's left or right alignment.
        out += QStringLiteral("<text x=\"%1\" y=\"%2\" text-anchor=\"%3\" "
                              "font-family=\"sans-serif\" font-size=\"11\">%4</text>")
                   .arg(cx + std::cos(middle) * (radius + 8), 0, 'f', 1)
                   .arg(cy - std::sin(middle) * (radius + 8) + 4, 0, 'f', 1)
                   .arg(right ? QStringLiteral("start") : QStringLiteral("end"))
                   .arg(escaped(labels.at(i)));
        start += span;
    }
    out += QStringLiteral("</svg>");
    return out;
}

} // namespace vexamat
