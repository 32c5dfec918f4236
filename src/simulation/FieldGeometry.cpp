#include "simulation/FieldGeometry.h"

#include "model/Model.h"

#include <algorithm>
#include <cmath>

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

FieldGeometry BuildGeometry()
{
    FieldGeometry g;
    // A counting sort of the small integer keys: pixels of one squared distance land in pixel
    // order, the order a stable sort gives, in two passes instead of a comparison sort.
    constexpr int largest = (ImageWidth / 2) * (ImageWidth / 2) + (ImageHeight / 2) * (ImageHeight / 2);
    std::vector<std::int32_t> start(static_cast<std::size_t>(largest) + 2, 0);
    ForSquaredDistances([&start](std::int32_t, std::int32_t n) { ++start[static_cast<std::size_t>(n) + 1]; });
    for (std::int32_t n = 0; n <= largest; ++n) {
        const std::int32_t count = start[static_cast<std::size_t>(n) + 1];
        if (count > 0) {
            g.DistinctSquares.push_back(n);
            g.FirstOfId.push_back(start[static_cast<std::size_t>(n)]);
        }
        start[static_cast<std::size_t>(n) + 1] += start[static_cast<std::size_t>(n)];
    }
    // Ids per squared distance, then every pixel to the next free place of its distance.
    std::vector<std::int32_t> idOf(static_cast<std::size_t>(largest) + 1, 0);
    for (std::size_t id = 0; id < g.DistinctSquares.size(); ++id)
        idOf[static_cast<std::size_t>(g.DistinctSquares[id])] = static_cast<std::int32_t>(id);
    g.ByDistance.resize(PixelCount);
    g.DistanceId.resize(PixelCount);
    ForSquaredDistances([&](std::int32_t p, std::int32_t n) {
        g.ByDistance[static_cast<std::size_t>(start[static_cast<std::size_t>(n)]++)] = p;
        g.DistanceId[static_cast<std::size_t>(p)] = static_cast<DistanceIdType>(idOf[static_cast<std::size_t>(n)]);
    });
    g.FirstOfId.push_back(PixelCount);
    return g;
}

} // namespace

const FieldGeometry& Geometry()
{
    static const FieldGeometry geometry = BuildGeometry();
    return geometry;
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
