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
    ASSERT_EQ(g.SquaredDistance.size(), static_cast<std::size_t>(PixelCount));
    EXPECT_EQ(g.SquaredDistance[PixelIndex(0, 0)], 250 * 250 * 2);
    EXPECT_EQ(g.SquaredDistance[PixelIndex(253, 246)], 3 * 3 + 4 * 4);

    std::vector<std::int32_t> expected(PixelCount);
    std::iota(expected.begin(), expected.end(), 0);
    std::stable_sort(expected.begin(), expected.end(),
                     [&](std::int32_t a, std::int32_t b) { return g.SquaredDistance[a] < g.SquaredDistance[b]; });
    EXPECT_EQ(g.ByDistance, expected);

    std::vector<std::int32_t> squares(g.SquaredDistance);
    std::sort(squares.begin(), squares.end());
    squares.erase(std::unique(squares.begin(), squares.end()), squares.end());
    EXPECT_EQ(g.DistinctSquares, squares);
    EXPECT_EQ(sim::DistinctSquareCount(), static_cast<std::int32_t>(squares.size())); // what the id type is sized by
    ASSERT_EQ(g.FirstOfId.size(), squares.size() + 1);
    EXPECT_EQ(g.FirstOfId.back(), PixelCount);
    for (std::size_t id = 0; id < squares.size(); ++id)
        for (std::int32_t pos = g.FirstOfId[id]; pos < g.FirstOfId[id + 1]; ++pos) {
            const std::int32_t p = g.ByDistance[static_cast<std::size_t>(pos)];
            ASSERT_EQ(g.SquaredDistance[p], squares[id]) << "position " << pos;
            ASSERT_EQ(g.DistanceId[p], static_cast<std::int32_t>(id)) << "pixel " << p;
        }
}

} // namespace
} // namespace virelon
