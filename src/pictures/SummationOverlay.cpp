/*
 * Lays the fitted curves over an already drawn picture by rebuilding its frame from the same
 * results, then draws one legend for fits and kept runs together.
 */
#include "pictures/SummationOverlay.h"

#include "pictures/ChartFrame.h"
#include "pictures/Drawing.h"

#include <cmath>
#include <limits>

namespace virelon::pictures {

void DrawSummationFits(QImage& picture, const std::vector<double>& results, double fieldRadius,
                       const std::vector<DrawnFit>& fits, const Comparison& kept)
{
    // Without fits the picture stays untouched, its existing legend included.
    if (fits.empty())
        return;
    const ChartFrame frame = MakeChartFrame(results);
    // Pixels per unit of radius: a field radius of 10 gives 50. A radius near zero falls back to
    // 1, avoiding a division by zero.
    const double horizontalScale = fieldRadius > 1E-5 ? 500 / fieldRadius : 1;
    QPainter painter;
    if (!BeginCanvas(painter, picture))
        return;
    std::vector<LegendLine> lines;
    for (const DrawnFit& fit : fits) {
        // The radius that lands on x = 500, since curves start at ChartLeft.
        const double lastRadius = (500 - ChartLeft) / horizontalScale;
        const QPainterPath path = FitPath(fit, lastRadius, 500 - ChartLeft, [&](double r, double v) {
            // Tested after scaling, as a finite value can still overflow; the NaN marks the point
            // as one to leave out.
            if (!std::isfinite(frame.scale * v))
                return QPointF(0, std::numeric_limits<double>::quiet_NaN());
            return QPointF(ChartLeft + r * horizontalScale, SafeCoordinate(frame.Y(v)));
        });
        painter.setPen(FitPen(fit.Model, 2));
        painter.drawPath(path);
        lines.push_back({FitLabel(fit.Model), FitPen(fit.Model, 2)});
    }
    // Over the kept runs' legend, which the larger box covers.
    DrawKeptLegend(painter, kept, lines);
    painter.end();
}

} // namespace virelon::pictures
