#include "model/ParameterRanges.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace virelon {
namespace {

TEST(ClampValuesReadFromFile, ClampsOnlyTheValuesWithAFloor)
{
    struct Case {
        double Model::*value;
        double read, expected;
    };
    const Case cases[] = {
        {&Model::RadiusOfReceptiveField, -0.5, 1},
        {&Model::DistanceToSoma, -3, 1},
        {&Model::Speed, -2, 1},
        {&Model::Period, -1e308, 1},
        {&Model::Speed, 0, 0},                 // only negatives: the build reports the 0
        {&Model::RadiusOfStimulus, -4, 0},
        {&Model::RadiusOfStimulus, 700, 700},  // the bar's range is not applied here
        {&Model::SpontaneousActivity, -9, 0},
        {&Model::SpontaneousActivity, 12.5, 12.5},
        {&Model::TimeScale, 0, 1},
        {&Model::TimeScale, -0.25, 1},
        {&Model::TimeScale, 1e-300, 1e-300},
        {&Model::ExponentialDecay, -5, -5},
        {&Model::StimulusXOffset, -1e300, -1e300},
        {&Model::RotationOfStimulus, 400, 400},
    };
    for (const Case& c : cases) {
        Model m;
        m.*c.value = c.read;
        ClampValuesReadFromFile(m);
        EXPECT_EQ(m.*c.value, c.expected) << "read " << c.read;
    }
}

TEST(ClampValuesReadFromFile, StimulusTypeOutsideOneAndTwoIsADisc)
{
    for (auto [read, expected] : {std::pair{0, 1}, {3, 1}, {-1, 1}, {1, 1}, {2, 2}}) {
        Model m;
        m.StimulusType = read;
        ClampValuesReadFromFile(m);
        EXPECT_EQ(m.StimulusType, expected) << read;
    }
}

TEST(ClampValuesReadFromFile, RadiansFollowTheDegrees)
{
    Model m;
    m.RotationOfStimulus = 90;
    ClampValuesReadFromFile(m);
    EXPECT_EQ(m.RotationOfStimulusRadians, 90 * M_PI / 180);
}

TEST(BarPosition, ScaleRoundsTheProductFirstAndSaturates)
{
    EXPECT_EQ(ScaledPosition(0.3, 1000), 300);
    EXPECT_EQ(ScaledPosition(0.05, 1000), 50);
    EXPECT_EQ(ScaledPosition(-0.5, 1), -1);
    EXPECT_EQ(ScaledPosition(1e308, 1000), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(ValueAtPosition(300, 1000), 0.3);
    EXPECT_EQ(ValueAtPosition(-250, 1), -250);
}

} // namespace
} // namespace virelon
