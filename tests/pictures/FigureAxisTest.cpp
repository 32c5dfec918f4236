// The report figures' axes end at round numbers and label their ticks without rounding noise,
// whatever range they are given.

#include "pictures/FigureAxis.h"

#include "support/NonFinite.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace virelon::test {
namespace {

using pictures::MakeFigureAxis;

TEST(FigureAxis, TicksAreWholeStepsOfOneTwoOrFiveAndTheirLabelsAreExact)
{
    struct Case {
        double low, high;
        int ticks;
        std::vector<std::string> labels;
    };
    const Case cases[] = {
        {0, 117.3, 6, {"0", "20", "40", "60", "80", "100", "120"}},
        {-65.2, 211.4, 5, {"-100", "-50", "0", "50", "100", "150", "200", "250"}},
        {0, 0.3, 6, {"0.00", "0.05", "0.10", "0.15", "0.20", "0.25", "0.30"}},
        {0.1, 0.7, 3, {"0.0", "0.2", "0.4", "0.6", "0.8"}},
        {30, 30, 5, {"27", "28", "29", "30", "31", "32", "33"}}, // one value: widened around it
        {0, 0, 5, {"-1.0", "-0.5", "0.0", "0.5", "1.0"}},
        {3E7, 9E7, 3, {"20000000", "40000000", "60000000", "80000000", "100000000"}},
        {-2.5E-8, 0, 4, {"-2.5E-8", "-2E-8", "-1.5E-8", "-1E-8", "-5E-9", "0"}}, // tiny steps in the number text
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.low) + " .. " + std::to_string(c.high));
        const auto axis = MakeFigureAxis(c.low, c.high, c.ticks);
        EXPECT_EQ(axis.labels, c.labels);
        ASSERT_EQ(axis.ticks.size(), axis.labels.size());
        EXPECT_LE(axis.low, c.low);
        EXPECT_GE(axis.high, c.high);
        EXPECT_EQ(axis.ticks.front(), axis.low);
        EXPECT_EQ(axis.ticks.back(), axis.high);
    }
}

TEST(FigureAxis, AnyInputGivesAFewFiniteTicks)
{
    const double odd[] = {NaN, Inf, -Inf, 1E308, -1E308, 5E-324, 0};
    for (double a : odd)
        for (double b : odd) {
            SCOPED_TRACE(std::to_string(a) + " .. " + std::to_string(b));
            const auto axis = MakeFigureAxis(a, b, 6);
            EXPECT_GE(axis.ticks.size(), 2u);
            EXPECT_LE(axis.ticks.size(), 21u);
            EXPECT_TRUE(std::isfinite(axis.low) && std::isfinite(axis.high) && axis.high > axis.low);
        }
    // A narrow range far from 0, where adding a step to a tick no longer moves it.
    const auto far = MakeFigureAxis(1E17, 1E17 + 64, 6);
    EXPECT_LE(far.ticks.size(), 21u);
}

} // namespace
} // namespace virelon::test
