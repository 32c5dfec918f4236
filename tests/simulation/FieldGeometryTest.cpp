// The pixel geometry against a stable comparison sort of the squared distances: the walk adds
// pixels in this order, so it must be exactly the stable one.

#include "model/Model.h"
#include "simulation/FieldGeometry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <vector>

namespace virelon {
namespace {

TEST(FieldGeometry, OrderIsTheStableSortOfTheSquaredDistances)
{
    const sim::FieldGeometry& g = sim::Geometry();
    std::vector<std::int32_t> squaredDistance(PixelCount);
    for (int x = 0; x < ImageWidth; ++x)
        for (int y = 0; y < ImageHeight; ++y)
            squaredDistance[PixelIndex(x, y)] = (x - 250) * (x - 250) + (y - 250) * (y - 250);

    std::vector<std::int32_t> expected(PixelCount);
    std::iota(expected.begin(), expected.end(), 0);
    std::stable_sort(expected.begin(), expected.end(),
                     [&](std::int32_t a, std::int32_t b) { return squaredDistance[a] < squaredDistance[b]; });
    const Plane<std::int32_t>& byDistance = sim::PixelsByDistance();
    ASSERT_EQ(byDistance.size(), expected.size());
    EXPECT_TRUE(std::equal(byDistance.begin(), byDistance.end(), expected.begin()));

    std::vector<std::int32_t> squares(squaredDistance);
    std::sort(squares.begin(), squares.end());
    squares.erase(std::unique(squares.begin(), squares.end()), squares.end());
    EXPECT_EQ(g.DistinctSquares, squares);
    EXPECT_EQ(sim::DistinctSquareCount(), static_cast<std::int32_t>(squares.size())); // what the id type is sized by
    ASSERT_EQ(g.FirstOfId.size(), squares.size() + 1);
    EXPECT_EQ(g.FirstOfId.back(), PixelCount);
    for (std::size_t id = 0; id < squares.size(); ++id)
        for (std::int32_t pos = g.FirstOfId[id]; pos < g.FirstOfId[id + 1]; ++pos) {
            const std::int32_t p = byDistance[static_cast<std::size_t>(pos)];
            ASSERT_EQ(squaredDistance[p], squares[id]) << "position " << pos;
            ASSERT_EQ(g.DistanceId[p], static_cast<std::int32_t>(id)) << "pixel " << p;
        }
}

} // namespace
} // namespace virelon
