/*
 * Draws the experiment's results as a joined curve of value against radius, over any kept curves.
 * Heights are computed before painting starts, so a NaN throws with the picture untouched. Axes
 * and labels come after the curves and lie on top.
 */
#include "pictures/ChartFrame.h"
#include "pictures/Drawing.h"
#include "pictures/Pictures.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace virelon::pictures {

void DrawExperimentChart(const Model& m, QImage& picture, int lastComputedRadius, const Comparison& kept)
{
    DrawExperimentChart(m.ExperimentResults, m.RadiusOfReceptiveField, picture, lastComputedRadius, kept);
}

void DrawExperimentChart(const std::vector<double>& results, double fieldRadius, QImage& picture,
                         int lastComputedRadius, const Comparison& kept)
{
    const ChartFrame frame = MakeChartFrame(kept.Empty() ? results : FrameValues(results, kept));
    std::array<double, LastDrawnRadius + 1> y{};
    // Converts every slot, even beyond lastComputedRadius, so results must hold at least
    // LastDrawnRadius + 1 values.
    for (int k = 1; k <= LastDrawnRadius; ++k)
        y[static_cast<std::size_t>(k)] = frame.Y(results[static_cast<std::size_t>(k)]);

    // Radius against the column: the whole field radius spans the picture width.
    const double horizontalScale = fieldRadius > 1E-5 ? 500 / fieldRadius : 1;
    // Rounded up so segments leave no gap: a field radius of 40 gives scale 12.5 and step 13,
    // while neighbouring columns (47, 60, 72) lie 13 or 12 apart.
    const double stepBack = std::floor(horizontalScale) + 1;
    const double b = frame.baseline;

    QPainter painter;
    if (!BeginCanvas(painter, picture))
        return;
    painter.fillRect(0, 0, 500, 500, White);
    if (!kept.Empty())
        DrawKeptCurves(painter, frame, kept, [&](int k) { return std::floor(k * horizontalScale) + ChartLeft; }, false);

    painter.setPen(CanvasPen(Black, 1));
    // The first segment rises from the baseline, as if radius 0 had value 0.
    double previousY = b;
    const int lastRadius = std::min(lastComputedRadius, LastDrawnRadius);
    for (int k = 1; k <= lastRadius; ++k) {
        const double x = std::floor(k * horizontalScale) + ChartLeft;
        const double yk = y[static_cast<std::size_t>(k)];
        DrawLine(painter, x - stepBack, previousY, x, yk);
        previousY = yk;
    }

    DrawChartAxes(painter, frame);

    painter.setPen(CanvasPen(Black, 1));
    // Set before the radius label, since DrawValueLabels switches to opaque.
    painter.setBackgroundMode(Qt::TransparentMode);
    DrawTextAt(painter, 475, b + 5, RoundedLabel(fieldRadius, 2));
    DrawValueLabels(painter, frame, 1);
    if (!kept.Empty())
        DrawKeptLegend(painter, kept);
    painter.end();
}

} // namespace virelon::pictures
