#include "simulation/Stimulus.h"

#include "model/Errors.h"

#include <bit>
#include <cmath>
#include <cstdint>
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

// The parity (0 or 1, NaN for NaN and infinities) of the bar number `v` rounds to, ties to the
// even bar; it stays in double so huge values are defined. Only the magnitude matters, so it is
// rounded by the float addition of 2^52, which rounds to nearest even like nearbyint does, and
// halved exactly: the same parity as fmod(|nearbyint(v)|, 2) without two library calls per pixel.
double BarParity(double v)
{
    constexpr double twoPow52 = 4503599627370496.0;
    double a = std::fabs(v);
    if (a < twoPow52)
        a = (a + twoPow52) - twoPow52;
    return a - 2.0 * std::floor(a * 0.5);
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
        const double lit = inverted ? 1.0 : 0.0; // the bar parity that is lit
        for (int x = 0; x < ImageWidth; ++x) {
            const double dx = cx - x;
            for (int y = 0; y < ImageHeight; ++y) {
                const double dy = cy - y;
                const double u = dx * cosTheta - dy * sinTheta;
                mask[PixelIndex(x, y)] = BarParity(u / barWidth) == lit ? 1.0 : 0.0;
            }
        }
    }
}

} // namespace virelon::sim
