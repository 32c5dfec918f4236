#pragma once
// View > "Presentation size": how large the window is shown, in percent of its designed size.
// Only these sizes are offered; any other stored value (a hand-edited file) means the designed size.

#include <algorithm>
#include <array>
#include <cstdint>

namespace virelon {

inline constexpr std::array<std::int32_t, 4> PresentationSizes{100, 125, 150, 200};
inline constexpr std::int32_t DefaultPresentationSize = 100;

inline constexpr std::int32_t OfferedPresentationSize(std::int32_t percent)
{
    return std::find(PresentationSizes.begin(), PresentationSizes.end(), percent) != PresentationSizes.end()
               ? percent
               : DefaultPresentationSize;
}

// The stored FitToScreen value that chooses "Fit to screen".
inline constexpr std::int32_t FitToScreenChosen = 1;
// Never more than this, whatever a screen claims to hold.
inline constexpr std::int32_t LargestFitPercent = 1000;

// The largest whole percentage of a window `width` x `height` that a room of `roomWidth` x
// `roomHeight` holds (both in the same pixels), never below the designed size: a smaller screen
// keeps the designed window, which then gives up its margins or scrolls.
inline constexpr std::int32_t FitPercent(long long roomWidth, long long roomHeight, long long width, long long height)
{
    if (width <= 0 || height <= 0)
        return DefaultPresentationSize;
    const long long across = 100 * std::max(0LL, roomWidth) / width;
    const long long down = 100 * std::max(0LL, roomHeight) / height;
    return static_cast<std::int32_t>(std::clamp<long long>(std::min(across, down), DefaultPresentationSize, LargestFitPercent));
}

} // namespace virelon
