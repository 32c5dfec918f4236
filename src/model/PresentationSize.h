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

} // namespace virelon
