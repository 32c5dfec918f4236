#pragma once
// Pixel geometry around the field centre that never changes: the distinct integer squared
// distances of the pixels, each pixel's among them, and the pixels ordered by distance. Every field
// value depends on a pixel only through its squared distance, so builders work per distinct
// distance and then spread the results over the pixels.

#include "model/Model.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

namespace virelon::sim {

// The squared distances the pixels have, one bit each (bit n % 64 of word n / 64), found at
// compile time.
constexpr auto SquaresThatOccur()
{
    static_assert(ImageWidth == ImageHeight && ImageWidth % 2 == 0);
    // |dx| and |dy| each take every value from 0 to half the picture, so the squares that occur
    // are a * a + b * b with a <= b up to there.
    constexpr int half = ImageWidth / 2;
    std::array<std::uint64_t, (2 * half * half) / 64 + 1> bits{};
    for (int a = 0; a <= half; ++a)
        for (int b = a; b <= half; ++b)
            bits[static_cast<std::size_t>((a * a + b * b) / 64)] |= std::uint64_t{1} << ((a * a + b * b) % 64);
    return bits;
}

// How many distinct squared distances the pixels have, counted at compile time: few enough for a
// pixel's distance id to take two bytes, which halves the memory the per-pixel look-ups stream.
constexpr std::int32_t DistinctSquareCount()
{
    std::int32_t count = 0;
    for (const std::uint64_t word : SquaresThatOccur())
        count += std::popcount(word);
    return count;
}
using DistanceIdType = std::uint16_t;
static_assert(DistinctSquareCount() <= 65536);

struct FieldGeometry {
    Plane<DistanceIdType> DistanceId;          // per pixel: index into DistinctSquares
    std::vector<std::int32_t> DistinctSquares; // ascending
    std::vector<std::int32_t> FirstOfId;       // start of each id in PixelsByDistance(); one extra at the end
};

// Built on first use; read-only afterwards.
const FieldGeometry& Geometry();

// All pixels by squared distance, ties by index. Built on its own first use: only the sweeps and
// the geometric delay order read it, and the first picture does not wait for it.
const Plane<std::int32_t>& PixelsByDistance();

// The pixels of the first `ids` distinct squared distances, a disc around the centre: in each
// column that reaches it, one stretch of rows, passed as visit(firstPixel, endPixel) column by
// column, in memory order.
template <class Visit>
void ForDiscColumns(std::int32_t ids, Visit visit);

// How many distinct squared distances n have sqrt(n) <= radius; they are the first ones, since
// the square root grows with n. 0 for a NaN radius.
std::int32_t InsideDistanceCount(double radius);

template <class Visit>
void ForDiscColumns(std::int32_t ids, Visit visit)
{
    if (ids <= 0)
        return;
    const std::int64_t largest = Geometry().DistinctSquares[static_cast<std::size_t>(ids) - 1];
    constexpr int cx = ImageWidth / 2;
    constexpr int cy = ImageHeight / 2;
    for (int x = 0; x < ImageWidth; ++x) {
        const std::int64_t dx = cx - x;
        const std::int64_t rest = largest - dx * dx;
        if (rest < 0)
            continue;
        // The largest h with h * h <= rest: the rows cy - h .. cy + h.
        auto h = static_cast<std::int64_t>(std::sqrt(static_cast<double>(rest)));
        while (h * h > rest)
            --h;
        while ((h + 1) * (h + 1) <= rest)
            ++h;
        const auto y0 = static_cast<int>(std::max<std::int64_t>(0, cy - h));
        const auto y1 = static_cast<int>(std::min<std::int64_t>(ImageHeight, cy + h + 1));
        if (y0 < y1)
            visit(PixelIndex(x, y0), PixelIndex(x, 0) + y1);
    }
}

} // namespace virelon::sim
