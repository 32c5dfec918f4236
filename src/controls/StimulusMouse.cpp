#include "controls/StimulusMouse.h"

#include <cmath>
#include <numbers>

namespace virelon {

Qt::CursorShape RimCursor(double dx, double dy)
{
    constexpr double pi = std::numbers::pi;
    // The angle from the vertical through the centre, 0 < theta <= pi.
    const double theta = dx != 0 ? std::atan(dy / dx) + pi / 2 : pi;
    if (theta < pi / 6)
        return Qt::SizeVerCursor;
    if (theta < pi / 3)
        return Qt::SizeBDiagCursor;
    if (theta < 2 * pi / 3)
        return Qt::SizeHorCursor;
    if (theta < 5 * pi / 6)
        return Qt::SizeFDiagCursor;
    return Qt::SizeVerCursor;
}

} // namespace virelon
