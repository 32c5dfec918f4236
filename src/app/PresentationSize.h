#pragma once
// View > "Presentation size" before the window exists: Qt scales every window of the program by
// one factor that is fixed when the application object is made, so the stored size is turned into
// that factor first thing in main, and a new size is shown by starting the program afresh.

#include <QByteArray>
#include <QSize>

class QScreen;

#include <cstdint>
#include <optional>
#include <string>

namespace virelon {

// The text of Qt's scale factor for `percent` (above 100 and at most LargestFitPercent; any other
// means the designed size) on top of `present` (the environment's factor, if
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

// Room a window manager's frame takes around the window at the designed size, assumed where the
// frame cannot be known yet (before the window is shown): a title bar and thin borders.
inline constexpr QSize AssumedFrame{10, 40};

// The designed window with its menu bar, in the pixels of the designed size.
inline constexpr QSize DesignedWindow{1035, 669};

// The screen "Fit to screen" fits at start and the window then opens on: the one with the pointer,
// where the user just chose the fit, else the main one.
QScreen* ScreenToFit();

// Sets the scale factor for the presentation size stored in `settingsFileName`; "Fit to screen"
// asks ScreenToFit's room of a short-lived application object made for that. Call before
// the application object is made; `program` is argv[0].
void ScaleForPresentation(const std::string& settingsFileName, char* program);

// The size this process was started at, as ScaleForPresentation set it; none in a program that
// did not call it (the tests), whose window takes the stored size as the one it runs at.
std::optional<std::int32_t> StartedPresentationSize();
void SetStartedPresentationSize(std::optional<std::int32_t> percent);

// Starts the program afresh in place of this process with `arguments` (argv, null-terminated),
// under the scale factor the user gave, not the one ScaleForPresentation set. Returns only when
// that fails, with the system's reason.
std::string RestartProgram(char** arguments);

} // namespace virelon
