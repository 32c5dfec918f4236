#include "pictures/ChartFrame.h"
#include "pictures/Drawing.h"
#include "pictures/Palette.h"
#include "pictures/Pictures.h"

#include <array>
#include <cstdint>
#include <vector>

namespace virelon::pictures {

namespace {
constexpr int LastDrawnPoint = 499;  // one column per point; later points lie beyond the picture
}

void DrawPsthChart(Model& m, QImage& picture, const Comparison& kept, HeldRange* held)
{
    // Every coordinate is computed before the first stroke, so a value that cannot be placed
    // (NaN) leaves the picture as it was.
    std::vector<double> values = kept.Empty() ? m.PSTHOutput : FrameValues(m.PSTHOutput, kept);
    if (held && held->set) {
        values.push_back(held->minimum);
        values.push_back(held->maximum);
    }
    const ChartFrame frame = MakeChartFrame(values);
    if (held)
        *held = {frame.minimum, frame.maximum, true};
    std::array<double, LastDrawnPoint + 1> y{};
    for (int i = 1; i <= LastDrawnPoint; ++i)
        y[static_cast<std::size_t>(i)] = frame.Y(m.PSTHOutput[static_cast<std::size_t>(i)]);

    m.PlotLeft = ChartLeft;
    const double left = ChartLeft;
    const double b = frame.baseline;

    if (picture.isNull())
        return; // released by the close: nothing to draw on
    picture.fill(White);

    // Bars coloured by signal phase, with the curve over them. Each curve segment reaches back
    // one column only, to bars drawn before it, so drawing all bars and then the curve gives the
    // same pixels as drawing them point by point. The bars go as one set per colour, straight into
    // the pixels; the curve's segments each in their own call, since a line drawn in the same call
    // as the one before it would leave out the pixel they share.
    std::vector<QLine> onBars, offBars, curve;
    onBars.reserve(LastDrawnPoint);
    offBars.reserve(LastDrawnPoint);
    curve.reserve(LastDrawnPoint);
    double previousY = b;
    for (int i = 1; i <= LastDrawnPoint; ++i) {
        const double x = left + i;
        const double yi = y[static_cast<std::size_t>(i)];
        (i * m.TimeScale <= m.SignalOnDuration ? onBars : offBars).push_back(SafeLine(x, b, x, yi));
        curve.push_back(SafeLine(x - 1, previousY, x, yi));
        previousY = yi;
    }
    const Palette& palette = PaletteOf(m);
    DrawVerticalLines(picture, onBars, QColor(palette.signalOn));
    DrawVerticalLines(picture, offBars, QColor(palette.signalOff));

    QPainter painter;
    if (!BeginCanvas(painter, picture))
        return;
    if (!kept.Empty())
        DrawKeptCurves(painter, frame, kept, [left](int i) { return left + i; }, true);
    painter.setPen(CanvasPen(Black, 1));
    for (const QLine& segment : curve)
        painter.drawLine(segment);

    // Switch-off and end of the run, labelled with their times.
    painter.setBackgroundMode(Qt::TransparentMode);
    const double offX = left + static_cast<double>(m.TurnOffSignalPSTHResponse);
    const double endX = left + static_cast<double>(m.PSTHEndPoint);
    painter.setPen(CanvasPen(Silver, 1));
    DrawLine(painter, offX, 0, offX, 500);
    painter.setPen(CanvasPen(Black, 1));
    DrawTextAt(painter, offX - 15, b + 5, RoundedLabel(m.SignalOnDuration, 2));
    painter.setPen(CanvasPen(Silver, 1));
    DrawLine(painter, endX, 0, endX, 500);
    painter.setPen(CanvasPen(Black, 1));
    DrawTextAt(painter, endX - 15, b + 5, RoundedLabel(m.PSTHDuration, 2));

    DrawChartAxes(painter, frame);
    DrawValueLabels(painter, frame, 2);
    if (!kept.Empty())
        DrawKeptLegend(painter, kept);
    painter.end();
}

} // namespace virelon::pictures
