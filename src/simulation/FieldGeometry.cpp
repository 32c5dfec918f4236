#include "simulation/FieldGeometry.h"

#include "model/Model.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace virelon::sim {

namespace {

FieldGeometry BuildGeometry()
{
    FieldGeometry g;
    g.SquaredDistance.resize(PixelCount);
    const int cx = ImageWidth / 2;
    const int cy = ImageHeight / 2;
    for (int x = 0; x < ImageWidth; ++x)
        for (int y = 0; y < ImageHeight; ++y) {
            const int dx = cx - x;
            const int dy = cy - y;
            g.SquaredDistance[PixelIndex(x, y)] = dx * dx + dy * dy;
        }

    g.ByDistance.resize(PixelCount);
    std::iota(g.ByDistance.begin(), g.ByDistance.end(), 0);
    std::stable_sort(g.ByDistance.begin(), g.ByDistance.end(),
                     [&](std::int32_t a, std::int32_t b) { return g.SquaredDistance[a] < g.SquaredDistance[b]; });

    g.DistanceId.resize(PixelCount);
    for (std::int32_t pos = 0; pos < PixelCount; ++pos) {
        const std::int32_t p = g.ByDistance[pos];
        const std::int32_t n = g.SquaredDistance[p];
        if (g.DistinctSquares.empty() || g.DistinctSquares.back() != n) {
            g.DistinctSquares.push_back(n);
            g.FirstOfId.push_back(pos);
        }
        g.DistanceId[p] = static_cast<std::int32_t>(g.DistinctSquares.size()) - 1;
    }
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
