#include "pictures/ChartFrame.h"
#include "pictures/Drawing.h"
#include "pictures/Pictures.h"

#include <array>
#include <cstdint>

namespace virelon::pictures {

namespace {
constexpr int LastDrawnPoint = 499;  // one column per point; later points lie beyond the picture
}

void DrawPsthChart(Model& m, QImage& picture)
{
    // Every coordinate is computed before the first stroke, so a value that cannot be placed
    // (NaN) leaves the picture as it was.
    const ChartFrame frame = MakeChartFrame(m.PSTHOutput);
    std::array<double, LastDrawnPoint + 1> y{};
    for (int i = 1; i <= LastDrawnPoint; ++i)
        y[static_cast<std::size_t>(i)] = frame.Y(m.PSTHOutput[static_cast<std::size_t>(i)]);

    m.PlotLeft = ChartLeft;
    const double left = ChartLeft;
    const double b = frame.baseline;

    QPainter painter;
    if (!BeginCanvas(painter, picture))
        return;
    painter.fillRect(0, 0, 500, 500, White);

    // Bars coloured by signal phase, with the curve over them.
    const QPen onPen = CanvasPen(Yellow, 1);
    const QPen offPen = CanvasPen(Gray, 1);
    const QPen curvePen = CanvasPen(Black, 1);
    double previousY = b;
    for (int i = 1; i <= LastDrawnPoint; ++i) {
        const double x = left + i;
        const double yi = y[static_cast<std::size_t>(i)];
        painter.setPen(i * m.TimeScale <= m.SignalOnDuration ? onPen : offPen);
        DrawLine(painter, x, b, x, yi);
        painter.setPen(curvePen);
        DrawLine(painter, x - 1, previousY, x, yi);
        previousY = yi;
    }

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
    painter.end();
}

} // namespace virelon::pictures
