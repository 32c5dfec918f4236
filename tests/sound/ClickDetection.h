#pragma once
// Finds clicks in 16-bit samples: a click begins where the magnitude rises above `threshold` after
// at least a click's length of samples below it.

#include "sound/ClickSynthesis.h"

#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

namespace virelon::test {

inline std::vector<std::int64_t> ClickOnsets(std::span<const std::int16_t> samples, int threshold)
{
    std::vector<std::int64_t> onsets;
    std::int64_t quietSince = -sound::ClickSamples;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        if (std::abs(static_cast<int>(samples[i])) > threshold) {
            if (static_cast<std::int64_t>(i) - quietSince >= sound::ClickSamples)
                onsets.push_back(static_cast<std::int64_t>(i));
            quietSince = static_cast<std::int64_t>(i);
        }
    }
    return onsets;
}

} // namespace virelon::test
