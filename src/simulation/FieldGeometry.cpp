#include "simulation/FieldGeometry.h"

#include "model/Model.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <numeric>

namespace virelon::sim {

namespace {

// Every pixel's squared distance from the centre, in pixel order.
template <class Visit>
void ForSquaredDistances(Visit visit)
{
    constexpr int cx = ImageWidth / 2;
    constexpr int cy = ImageHeight / 2;
    std::int32_t p = 0;
    for (int x = 0; x < ImageWidth; ++x)
        for (int y = 0; y < ImageHeight; ++y, ++p)
            visit(p, (cx - x) * (cx - x) + (cy - y) * (cy - y));
    static_assert(PixelIndex(1, 0) == ImageHeight, "pixels run down the columns");
}

// The ids of the squared distances, found without a table per possible square (half a megabyte
// each, fresh memory the first picture would wait for): an id is the number of squares that occur
// below its own, the bits set in the words before its word (counted at compile time) and below it
// in its word.
class SquareRanks {
public:
    static std::int32_t IdOf(std::int32_t n)
    {
        const auto w = static_cast<std::size_t>(n / 64);
        const std::uint64_t lower = (std::uint64_t{1} << (n % 64)) - 1;
        return Before[w] + std::popcount(Bits[w] & lower);
    }
    template <class Visit>
    static void ForSquares(Visit visit)
    {
        for (std::size_t w = 0; w < Bits.size(); ++w)
            for (std::uint64_t word = Bits[w]; word != 0; word &= word - 1)
                visit(static_cast<std::int32_t>(w * 64) + std::countr_zero(word));
    }

private:
    static constexpr auto Bits = SquaresThatOccur();
    static constexpr auto Before = [] {
        std::array<std::int32_t, Bits.size()> before{};
        std::int32_t below = 0;
        for (std::size_t w = 0; w < Bits.size(); ++w) {
            before[w] = below;
            below += std::popcount(Bits[w]);
        }
        return before;
    }();
};

FieldGeometry BuildGeometry()
{
    FieldGeometry g;
    constexpr std::int32_t squares = DistinctSquareCount();
    g.DistinctSquares.reserve(static_cast<std::size_t>(squares));
    SquareRanks::ForSquares([&g](std::int32_t n) { g.DistinctSquares.push_back(n); });
    // Each pixel's id, counted per id: the counts give where each id starts in the order by
    // distance, a counting sort that keeps pixels of one distance in pixel order, as a stable sort.
    std::vector<std::int32_t> count(g.DistinctSquares.size() + 1, 0);
    g.DistanceId.resize(PixelCount);
    ForSquaredDistances([&](std::int32_t p, std::int32_t n) {
        const std::int32_t id = SquareRanks::IdOf(n);
        g.DistanceId[static_cast<std::size_t>(p)] = static_cast<DistanceIdType>(id);
        ++count[static_cast<std::size_t>(id) + 1];
    });
    g.FirstOfId.resize(count.size());
    std::partial_sum(count.begin(), count.end(), g.FirstOfId.begin());
    return g;
}

Plane<std::int32_t> BuildPixelsByDistance()
{
    const FieldGeometry& g = Geometry();
    std::vector<std::int32_t> next(g.FirstOfId.begin(), g.FirstOfId.end() - 1);
    Plane<std::int32_t> pixels(PixelCount);
    for (std::int32_t p = 0; p < PixelCount; ++p)
        pixels[static_cast<std::size_t>(next[g.DistanceId[static_cast<std::size_t>(p)]]++)] = p;
    return pixels;
}

} // namespace

const FieldGeometry& Geometry()
{
    static const FieldGeometry geometry = BuildGeometry();
    return geometry;
}

const Plane<std::int32_t>& PixelsByDistance()
{
    static const Plane<std::int32_t> pixels = BuildPixelsByDistance();
    return pixels;
}

std::int32_t InsideDistanceCount(double radius)
{
    const auto& squares = Geometry().DistinctSquares;
    auto end = std::partition_point(squares.begin(), squares.end(), [radius](std::int32_t n) {
        return std::sqrt(static_cast<double>(n)) <= radius;
    });
    return static_cast<std::int32_t>(end - squares.begin());
}

} // namespace virelon::sim
