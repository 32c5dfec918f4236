#include "simulation/Stimulus.h"

#include "model/Errors.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace virelon::sim {

// The square root never decreases, so sqrt(s) <= radius exactly when s <= this bound, which
// spares the disc a square root per pixel without changing a single pixel.
double LargestSquareWithin(double radius)
{
    if (!(std::sqrt(0.0) <= radius))
        return -std::numeric_limits<double>::infinity();
    constexpr double inf = std::numeric_limits<double>::infinity();
    if (std::sqrt(inf) <= radius)
        return inf;
    // Non-negative doubles are ordered like their bit patterns.
    std::uint64_t yes = 0;
    std::uint64_t no = std::bit_cast<std::uint64_t>(inf);
    while (no - yes > 1) {
        const std::uint64_t mid = yes + (no - yes) / 2;
        if (std::sqrt(std::bit_cast<double>(mid)) <= radius)
            yes = mid;
        else
            no = mid;
    }
    return std::bit_cast<double>(yes);
}

namespace {

// Two pixels of a column at once, in the compiler's portable vector types: the division is the
// costly step, and comparisons give all-ones masks that select without a branch.
using Doubles = double __attribute__((vector_size(16)));
using Longs = std::int64_t __attribute__((vector_size(16)));

// 1.0 for each pixel whose bar is lit, else 0.0. The bar number u / width is rounded to the
// nearest whole number, ties to the even one (as nearbyint does); the even bars are lit, the odd
// ones when inverted, and NaN or infinite numbers light nothing. Below 2^52 the float addition of
// 2^52 does that rounding and leaves the whole number's parity in the last bit of the sum; from
// 2^52 to 2^53 the number is whole already and its last bit is the parity; above, every double is
// even. So no rounding or floor call is needed.
Doubles LitBars(Doubles u, double width, bool inverted)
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

} // namespace

double StimulusCentreX(const Model& m) { return ImageWidth / 2 + std::floor(m.StimulusXOffset); }

double StimulusCentreY(const Model& m) { return ImageHeight / 2 - std::floor(m.StimulusYOffset); }

void FillStimulusMask(Model& m)
{
    const double cx = StimulusCentreX(m);
    const double cy = StimulusCentreY(m);
    const bool inverted = m.InvertedStimulus != 0;
    double* mask = m.StimulusMask.data();

    // Each pixel is independent, so the planes are written in memory order.
    if (m.StimulusType == 1) {
        const double bound = LargestSquareWithin(m.RadiusOfStimulus);
        const double inside = inverted ? 0.0 : 1.0;
        const double outside = inverted ? 1.0 : 0.0;
        for (int x = 0; x < ImageWidth; ++x) {
            const double dx = cx - x;
            for (int y = 0; y < ImageHeight; ++y) {
                const double dy = cy - y;
                mask[PixelIndex(x, y)] = dx * dx + dy * dy <= bound ? inside : outside;
            }
        }
    } else if (m.StimulusType == 2) {
        const double cosTheta = std::cos(m.RotationOfStimulusRadians);
        const double sinTheta = std::sin(m.RotationOfStimulusRadians);
        const double barWidth = m.GratingBarWidth;
        if (barWidth == 0) {
            // The division fails at the very first pixel, before anything is written.
            const double u0 = cx * cosTheta - cy * sinTheta;
            if (u0 == 0)
                throw InvalidOperationError();
            throw DivisionByZeroError();
        }
        static_assert(ImageHeight % 2 == 0);
        if (sinTheta == 0 && std::isfinite(cy)) {
            // An unturned grating: dy * sin is a zero for every row, so the whole column lies at
            // the distance of its first pixel along the grating, and one division serves it.
            for (int x = 0; x < ImageWidth; ++x) {
                const double u = (cx - x) * cosTheta - cy * sinTheta; // the first pixel, dy = cy
                const double lit = LitBars(Doubles{u, u}, barWidth, inverted)[0];
                std::fill_n(&mask[PixelIndex(x, 0)], ImageHeight, lit);
            }
            return;
        }
        for (int x = 0; x < ImageWidth; ++x) {
            const double dx = cx - x;
            for (int y = 0; y < ImageHeight; y += 2) {
                const Doubles dy = cy - Doubles{static_cast<double>(y), static_cast<double>(y + 1)};
                const Doubles lit = LitBars(dx * cosTheta - dy * sinTheta, barWidth, inverted);
                std::memcpy(&mask[PixelIndex(x, y)], &lit, sizeof lit);
            }
        }
    }
}

} // namespace virelon::sim
