#pragma once
// Where the pointer is relative to the stimulus disc, and which cursor says what a drag there
// would do: move from the inner disc, resize from the 10-pixel rim ring.

#include <Qt>

namespace virelon {

enum class StimulusZone { InnerDisc, RimRing, Outside };

inline StimulusZone ZoneOf(double distance, double radius)
{
    if (distance <= radius - 10)
        return StimulusZone::InnerDisc;
    if (distance <= radius)
        return StimulusZone::RimRing;
    return StimulusZone::Outside;
}

// The resize arrow along the radius for a pointer at (centre - (dx, dy)).
Qt::CursorShape RimCursor(double dx, double dy);

} // namespace virelon
