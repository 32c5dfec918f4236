#include "controls/StimulusMouse.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace virelon {
namespace {

TEST(StimulusZones, InnerDiscRimRingAndOutside)
{
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double distance, radius;
        StimulusZone zone;
    };
    const Case cases[] = {
        {26, 36, StimulusZone::InnerDisc},   // the inner disc ends 10 pixels inside the rim
        {26.01, 36, StimulusZone::RimRing},
        {36, 36, StimulusZone::RimRing},
        {36.01, 36, StimulusZone::Outside},
        {0, 10, StimulusZone::InnerDisc},    // radius 10: the centre pixel alone
        {1, 10, StimulusZone::RimRing},
        {0, 9.5, StimulusZone::RimRing},     // below 10 there is no inner disc
        {0, 0, StimulusZone::RimRing},
        {1, 0, StimulusZone::Outside},
        {nan, 36, StimulusZone::Outside},
        {5, nan, StimulusZone::Outside},
        {1e300, inf, StimulusZone::InnerDisc},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ZoneOf(c.distance, c.radius), c.zone) << c.distance << " " << c.radius;
}

// dx, dy: centre minus pointer, so a pointer up and to the right has dx < 0 and dy > 0.
TEST(StimulusZones, RimCursorPointsAlongTheRadius)
{
    struct Case {
        double dx, dy;
        Qt::CursorShape cursor;
    };
    const Case cases[] = {
        {0, 30, Qt::SizeVerCursor},    // straight up
        {0, -30, Qt::SizeVerCursor},   // straight down
        {-30, 0, Qt::SizeHorCursor},   // right
        {30, 0, Qt::SizeHorCursor},    // left
        {-25, 25, Qt::SizeBDiagCursor}, // up-right
        {25, -25, Qt::SizeBDiagCursor}, // down-left
        {-25, -25, Qt::SizeFDiagCursor}, // down-right
        {25, 25, Qt::SizeFDiagCursor},  // up-left
        {-12, 32, Qt::SizeVerCursor},  // 20.6 degrees from the vertical
        {-33, 5, Qt::SizeHorCursor},   // 8.6 degrees from the horizontal
    };
    for (const Case& c : cases)
        EXPECT_EQ(RimCursor(c.dx, c.dy), c.cursor) << c.dx << " " << c.dy;
}

} // namespace
} // namespace virelon
