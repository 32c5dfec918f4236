/*
 * Samples the fitted response once per pixel column, joins the values into one path and strokes
 * that path over the chart already in the picture.
 */
#include "pictures/SummationOverlay.h"

#include "pictures/ChartFrame.h"
#include "pictures/Drawing.h"

#include <QPainterPath>

#include <cmath>

namespace virelon::pictures {

void DrawSummationFit(QImage& picture, const std::vector<double>& results, double fieldRadius,
                      const sim::DogParameters& fit)
{
    const ChartFrame frame = MakeChartFrame(results);
    const double horizontalScale = fieldRadius > 1E-5 ? 500 / fieldRadius : 1;
    QPainterPath path;
    bool drawing = false;
    for (int x = ChartLeft; x < 500; ++x) {
        const double value = sim::DogResponse(fit, (x - ChartLeft) / horizontalScale);
        // A finite value that overflows once scaled is skipped too. The next drawable column then
        // starts a new stretch with moveTo, so no line bridges the gap.
        if (!std::isfinite(value) || !std::isfinite(frame.scale * value)) {
            drawing = false;
            continue;
        }
        const QPointF point(x, SafeCoordinate(frame.Y(value)));
        if (drawing)
            path.lineTo(point);
        else
            path.moveTo(point);
        drawing = true;
    }
    QPainter painter;
    if (!BeginCanvas(painter, picture))
        return;
    painter.setPen(QPen(FitColour, 2, Qt::DashLine));
    painter.drawPath(path);
    painter.end();
}

} // namespace virelon::pictures
