#include "simulation/Stimulus.h"

#include "simulation/StimulusShape.h"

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

namespace shape {

GratingFrame GratingFrameAt(double cx, double cy, double radians)
{
    const double sinTheta = std::sin(radians);
    return {cx, cy, std::cos(radians), sinTheta, sinTheta == 0 && std::isfinite(cy)};
}

GratingFrame GratingFrameOf(const Model& m)
{
    return GratingFrameAt(StimulusCentreX(m), StimulusCentreY(m), m.RotationOfStimulusRadians);
}

} // namespace shape

using shape::Doubles;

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
        // In a column the squared distance only grows with the rows' distance from the centre row
        // (rounding never reverses an order), so the disc's rows form one stretch around the row
        // nearest the centre: its ends are found by bisection and the column is filled in three
        // stretches, with the very pixels the per-pixel test lights.
        const int nearest = !(cy > 0) ? 0 : cy >= ImageHeight - 1 ? ImageHeight - 1 : static_cast<int>(cy);
        for (int x = 0; x < ImageWidth; ++x) {
            const auto lit = [&](int y) { return shape::SquaredDistance(cx, cy, x, y) <= bound; };
            double* column = &mask[PixelIndex(x, 0)];
            if (!lit(nearest)) {
                std::fill_n(column, ImageHeight, outside);
                continue;
            }
            int low = 0, high = nearest; // the first lit row lies in low..high
            while (low < high) {
                const int mid = low + (high - low) / 2;
                if (lit(mid))
                    high = mid;
                else
                    low = mid + 1;
            }
            const int first = low;
            low = nearest;
            high = ImageHeight - 1; // the last lit row lies in low..high
            while (low < high) {
                const int mid = low + (high - low + 1) / 2;
                if (lit(mid))
                    low = mid;
                else
                    high = mid - 1;
            }
            std::fill_n(column, first, outside);
            std::fill(column + first, column + low + 1, inside);
            std::fill(column + low + 1, column + ImageHeight, outside);
        }
    } else if (m.StimulusType == 2) {
        const shape::GratingFrame frame = shape::GratingFrameOf(m);
        const double barWidth = m.GratingBarWidth;
        if (barWidth == 0) {
            // The division fails at the very first pixel, before anything is written.
            const double u0 = cx * frame.Cos - cy * frame.Sin;
            if (u0 == 0)
                throw InvalidOperationError();
            throw DivisionByZeroError();
        }
        static_assert(ImageHeight % 2 == 0);
        if (frame.Unturned) {
            for (int x = 0; x < ImageWidth; ++x) {
                const double lit = shape::LitBars(shape::AcrossBars(frame, x, 0), barWidth, inverted)[0];
                std::fill_n(&mask[PixelIndex(x, 0)], ImageHeight, lit);
            }
            return;
        }
        for (int x = 0; x < ImageWidth; ++x)
            for (int y = 0; y < ImageHeight; y += 2) {
                const Doubles lit = shape::LitBars(shape::AcrossBars(frame, x, y), barWidth, inverted);
                std::memcpy(&mask[PixelIndex(x, y)], &lit, sizeof lit);
            }
    }
}

} // namespace virelon::sim
