#pragma once
// View > "Presentation size" before the window exists: Qt scales every window of the program by
// one factor that is fixed when the application object is made, so the stored size is turned into
// that factor first thing in main.

#include <QByteArray>
#include <QSize>

#include <cstdint>
#include <string>

namespace virelon {

// The text of Qt's scale factor for `percent` on top of `present` (the environment's factor, if
// the user set one; ignored unless it is a positive finite number). Empty when nothing changes.
QByteArray ScaleFactorText(std::int32_t percent, const QByteArray& present);

// The free room along one side of the window's fixed layout: before the content, between its two
// columns (the picture with the legend, and the page control) and after it.
struct LayoutSpaces {
    int before = 0;
    int between = 0;
    int after = 0;
    int Sum() const { return before + between + after; }
    bool operator==(const LayoutSpaces&) const = default;
};

// The spaces made `shortBy` pixels smaller, for a screen a little too small for the designed
// window: the gap between the columns goes first, down to 4 pixels, then the margins, alternately,
// down to 2 pixels each. Spaces already smaller than that are kept; what they cannot give stays
// too long (the window then scrolls).
LayoutSpaces Squeezed(LayoutSpaces designed, int shortBy);

// Sets the scale factor for the presentation size stored in `settingsFileName`. Call before the
// application object is made.
void ScaleForPresentation(const std::string& settingsFileName);

} // namespace virelon
