// The measures against values worked out by hand on small curves and maps.

#include "experiments/Measures.h"

#include <gtest/gtest.h>

#include <vector>

namespace virelon {
namespace {

TEST(Measures, ProfileCrossingsWidthsPeakAndTrough)
{
    // Rise above 10: 0 -1 -2 2 10 2 -2 -1 0 at -4 .. 4.
    const std::vector<double> x{-4, -3, -2, -1, 0, 1, 2, 3, 4};
    const std::vector<double> y{10, 9, 8, 12, 20, 12, 8, 9, 10};
    const exp::ProfileMeasures m = exp::MeasureProfile(x, y, 10);
    EXPECT_EQ(m.Crossings, (std::vector<double>{-4, -1.5, 1.5, 4}));
    ASSERT_TRUE(m.CentreWidth && m.SurroundExtent);
    EXPECT_DOUBLE_EQ(*m.CentreWidth, 3);
    EXPECT_DOUBLE_EQ(*m.SurroundExtent, 8);
    EXPECT_EQ(m.Peak, 20);
    EXPECT_EQ(m.PeakPosition, 0);
    EXPECT_EQ(m.Trough, 8);
    EXPECT_EQ(m.TroughPosition, -2); // the first of two
}

TEST(Measures, ProfileLeavesUndefinedWhatTheCurveDoesNotReach)
{
    const std::vector<double> x{-2, -1, 0, 1, 2};
    // No surround: crossings only where the centre ends.
    exp::ProfileMeasures m = exp::MeasureProfile(x, {5, 6, 9, 6, 5}, 5);
    EXPECT_EQ(m.Crossings, (std::vector<double>{-2, 2}));
    EXPECT_DOUBLE_EQ(m.CentreWidth.value_or(-1), 4);
    EXPECT_FALSE(m.SurroundExtent);
    // The centre never returns to the spontaneous activity on one side.
    m = exp::MeasureProfile(x, {5, 6, 9, 7, 6}, 5);
    EXPECT_FALSE(m.CentreWidth);
    // A flat curve.
    m = exp::MeasureProfile(x, {5, 5, 5, 5, 5}, 5);
    EXPECT_TRUE(m.Crossings.empty());
    EXPECT_FALSE(m.CentreWidth);
    EXPECT_FALSE(exp::MeasureProfile({}, {}, 5).CentreWidth);
}

TEST(Measures, MapAreasCountCellsAboveAndBelow)
{
    const exp::MapMeasures m = exp::MeasureMap({11, 9, 10, 12}, 5, 10);
    EXPECT_EQ(m.ExcitatoryArea, 50);
    EXPECT_EQ(m.SuppressiveArea, 25);
}

TEST(Measures, FrequencyPreferenceBandwidthAndAttenuation)
{
    // Bar widths 40, 20, 10, 5 are 1.25, 2.5, 5 and 10 cycles per 100 pixels, one octave apart.
    const exp::FrequencyMeasures m = exp::MeasureFrequency({5, 10, 20, 40}, {4, 10, 8, 2}, 0);
    EXPECT_DOUBLE_EQ(m.PreferredFrequency, 5);
    EXPECT_EQ(m.PreferredBarWidth, 10);
    EXPECT_EQ(m.Peak, 10);
    // Half height 5: half an octave above 1.25, five sixths of one above 5.
    ASSERT_TRUE(m.BandwidthOctaves);
    EXPECT_NEAR(*m.BandwidthOctaves, 2 + 1.0 / 3, 1e-12);
    ASSERT_TRUE(m.LowFrequencyAttenuation);
    EXPECT_DOUBLE_EQ(*m.LowFrequencyAttenuation, 0.8);
    EXPECT_DOUBLE_EQ(exp::CyclesPer100Pixels(25), 2);
}

TEST(Measures, FrequencyWithoutAFallOrARise)
{
    // Low-pass: no fall at the low end, so no bandwidth; nothing attenuated.
    exp::FrequencyMeasures m = exp::MeasureFrequency({5, 10, 20}, {1, 6, 10}, 0);
    EXPECT_FALSE(m.BandwidthOctaves);
    EXPECT_DOUBLE_EQ(m.LowFrequencyAttenuation.value_or(-1), 0);
    // Nothing above the spontaneous activity.
    m = exp::MeasureFrequency({5, 10}, {3, 3}, 3);
    EXPECT_FALSE(m.BandwidthOctaves);
    EXPECT_FALSE(m.LowFrequencyAttenuation);
}

} // namespace
} // namespace virelon
