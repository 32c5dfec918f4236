#pragma once
// The limits of spike trains and their counted PSTH, shared by the drawing of trials and by the
// kept-curves file, which stores the counted PSTHs of kept runs.

#include <algorithm>
#include <cmath>

namespace virelon {

inline constexpr int MaxSpikeTrials = 500;
inline constexpr int MaxCountedBins = 100000;

// How many bins of `width` cover `duration`, the last one cut at the duration: at least one. For a
// width that gives at most MaxCountedBins.
inline int CountedBinCount(double duration, double width)
{
    return std::max(1, static_cast<int>(std::ceil(duration / width)));
}

} // namespace virelon
