#pragma once
// Whether a stimulus lights one pixel, in the very operations the stimulus build uses, so that a
// sweep can ask the mask of many radii for a list of pixels without filling a plane per radius
// and still get exactly the pixels the build lights.

#include "model/Model.h"

#include <bit>
#include <cstdint>
#include <limits>

namespace virelon::sim::shape {

// Two pixels at once, in the compiler's portable vector types: comparisons give all-ones masks
// that select without a branch.
using Doubles = double __attribute__((vector_size(16)));
using Longs = std::int64_t __attribute__((vector_size(16)));

// A disc lights a pixel when this is at most LargestSquareWithin(radius).
inline double SquaredDistance(double cx, double cy, int x, int y)
{
    const double dx = cx - x;
    const double dy = cy - y;
    return dx * dx + dy * dy;
}

// A grating's orientation about its centre.
struct GratingFrame {
    double Cx;
    double Cy;
    double Cos;
    double Sin;
    // Unturned (sin 0, finite centre row): dy * sin is a zero for every row, so every pixel of a
    // column lies where its first pixel does, and the build divides once per column.
    bool Unturned;
};
GratingFrame GratingFrameOf(const Model& m);
// The same for a grating centred on the pixel (cx, cy), turned by `radians`.
GratingFrame GratingFrameAt(double cx, double cy, double radians);

// Where pixels (x, y) and (x, y + 1) lie across the bars, before the division by the bar width.
inline Doubles AcrossBars(const GratingFrame& f, int x, int y)
{
    const double dx = f.Cx - x;
    if (f.Unturned) {
        const double u = dx * f.Cos - f.Cy * f.Sin; // the column's first pixel, dy = cy
        return Doubles{u, u};
    }
    const Doubles dy = f.Cy - Doubles{static_cast<double>(y), static_cast<double>(y + 1)};
    return dx * f.Cos - dy * f.Sin;
}

// 1.0 for each pixel whose bar is lit, else 0.0. The bar number u / width is rounded to the
// nearest whole number, ties to the even one (as nearbyint does); the even bars are lit, the odd
// ones when inverted, and NaN or infinite numbers light nothing. Below 2^52 the float addition of
// 2^52 does that rounding and leaves the whole number's parity in the last bit of the sum; from
// 2^52 to 2^53 the number is whole already and its last bit is the parity; above, every double is
// even. So no rounding or floor call is needed.
inline Doubles LitBars(Doubles u, double width, bool inverted)
{
    constexpr double twoPow52 = 4503599627370496.0;
    constexpr double twoPow53 = 2 * twoPow52;
    const std::int64_t magnitudeBits = std::numeric_limits<std::int64_t>::max();
    const Doubles a = (Doubles)((Longs)(u / width) & magnitudeBits);
    const Doubles whole = a + (Doubles)((a < twoPow52) & std::bit_cast<std::int64_t>(twoPow52));
    const Longs odd = (Longs)whole & (a < twoPow53) & 1;
    const Longs lit = (a <= std::numeric_limits<double>::max()) & (odd ^ (inverted ? 0 : 1));
    return (Doubles)(-lit & std::bit_cast<std::int64_t>(1.0));
}

} // namespace virelon::sim::shape
