/*
 * Fits a list of values to the chart's height and draws axes and labels from that fit.
 * MakeChartFrame comes first, because Y and the drawing functions rely on the scale and baseline
 * it stores.
 */
#include "pictures/ChartFrame.h"

#include "model/NumberText.h"
#include "pictures/Drawing.h"

#include <limits>

namespace virelon::pictures {

double ChartFrame::Y(double value) const { return baseline - FloorCoordinate(scale * value); }

ChartFrame MakeChartFrame(const std::vector<double>& values)
{
    ChartFrame f;
    // Reversed limits let the first ordinary value replace both; an empty list ends in the
    // fixed-scale branch below.
    f.maximum = -std::numeric_limits<double>::max();
    f.minimum = std::numeric_limits<double>::max();
    for (double v : values) {
        if (v > f.maximum)
            f.maximum = v;
        if (v < f.minimum)
            f.minimum = v;
    }
    if (f.minimum > 0)
        f.minimum = 0;

    if (f.maximum - f.minimum > 1E-10) {
        // Values from -10 to 33 span 43, so scale is 10 and baseline 330 + 35 = 365; the maximum
        // lands at y 35, the minimum at 465.
        f.scale = ChartPlotHeight / (f.maximum - f.minimum);
        f.baseline = FloorCoordinate(f.maximum * f.scale) + ChartLeft;
    } else {
        // Avoids dividing by a span near zero, as when all values are 0.
        f.scale = 1;
        f.baseline = ChartPlotHeight + 30;
    }
    f.yMaximum = f.Y(f.maximum);
    f.yMinimum = f.Y(f.minimum);
    return f;
}

void DrawChartAxes(QPainter& painter, const ChartFrame& frame)
{
    painter.setPen(CanvasPen(Black, 2));
    const double b = frame.baseline;
    DrawLine(painter, ChartLeft, b, 500, b);
    DrawLine(painter, 500, b, 480, b + 5);
    DrawLine(painter, 500, b, 480, b - 5);
    DrawLine(painter, ChartLeft, 0, ChartLeft, 500);
    DrawLine(painter, ChartLeft, 0, 30, 20);
    DrawLine(painter, ChartLeft, 0, 40, 20);
}

void DrawValueLabels(QPainter& painter, const ChartFrame& frame, int tickWidth)
{
    painter.setPen(CanvasPen(Black, tickWidth));
    // Opaque text blanks what it overlaps; the mode stays set on the painter afterwards.
    painter.setBackgroundMode(Qt::OpaqueMode);
    painter.setBackground(White);
    DrawTextAt(painter, 25, frame.baseline - 15, "0");
    DrawTextAt(painter, 5, frame.yMaximum - 15, RoundedLabel(frame.maximum, 4));
    DrawLine(painter, 30, frame.yMaximum, 40, frame.yMaximum);
    DrawTextAt(painter, 5, frame.yMinimum - 15, RoundedLabel(frame.minimum, 4));
    DrawLine(painter, 30, frame.yMinimum, 40, frame.yMinimum);
}

std::string RoundedLabel(double value, int decimals) { return FloatToText(LabelRound(value, decimals)); }

} // namespace virelon::pictures
