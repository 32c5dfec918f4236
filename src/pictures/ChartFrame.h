#pragma once
// The frame both charts share: value range, vertical scale and baseline, the axes with their
// arrow heads, and the value labels with their ticks.

#include <QPainter>

#include <vector>

namespace virelon::pictures {

inline constexpr int ChartMargin = 70;
inline constexpr int ChartLeft = ChartMargin / 2;              // 35: the column of value 0 / point 0
inline constexpr int ChartPlotHeight = 500 - ChartMargin;     // 430

struct ChartFrame {
    double maximum = 0;
    double minimum = 0;
    double scale = 1;
    double baseline = 0;  // y of value 0; a whole number, kept as a double so it never overflows
    double yMaximum = 0;
    double yMinimum = 0;

    // baseline - Floor(scale * v); throws "Invalid floating point operation" for NaN.
    double Y(double value) const;
};

// Range over all values (a minimum above 0 becomes 0), scale and baseline. NaN values never
// replace the maximum or minimum; a frame that cannot be placed (infinite values) throws
// "Invalid floating point operation".
ChartFrame MakeChartFrame(const std::vector<double>& values);

// Pen width 2, black: the time axis along the baseline and the value axis at ChartLeft, each with
// an arrow head.
void DrawChartAxes(QPainter& painter, const ChartFrame& frame);

// Black text on an opaque white background: "0" beside the baseline, the maximum and the minimum
// to four decimals, each with a black tick of tickWidth pixels.
void DrawValueLabels(QPainter& painter, const ChartFrame& frame, int tickWidth);

// Text of a value rounded to the given number of decimals, halves to even.
std::string RoundedLabel(double value, int decimals);

} // namespace virelon::pictures
