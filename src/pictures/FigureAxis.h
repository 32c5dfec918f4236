#pragma once
// Axis ranges that end at round numbers and the tick labels between them, for the report figures.

#include <string>
#include <vector>

namespace virelon::pictures {

struct FigureAxis {
    double low = 0;
    double high = 1;
    double step = 0.2;
    std::vector<double> ticks;       // low, low + step, ..., high
    std::vector<std::string> labels; // one per tick, with as many decimals as the step needs
};

// The axis over [low, high] with about `targetTicks` steps of 1, 2 or 5 times a power of ten,
// widened to whole steps. Any input gives a usable axis: non-finite ends fall back to 0 and 1, an
// empty range is widened, and a range beyond the doubles' reach is narrowed.
FigureAxis MakeFigureAxis(double low, double high, int targetTicks = 6);

} // namespace virelon::pictures
