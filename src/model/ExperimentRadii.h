#pragma once
// The radii the last sweep computed, as indices into ExperimentResults kept inside the array
// whatever the model holds.

#include "model/Model.h"

#include <algorithm>

namespace virelon {

struct RadiusRange {
    int first;
    int end; // one past the last
};

inline RadiusRange ComputedRadii(const Model& m)
{
    const int first = std::clamp(m.ExperimentFirstRadius, 0, ExperimentPointCount);
    const int count = std::clamp(m.ExperimentRadiiComputed, 0, ExperimentPointCount);
    return {first, std::min(first + count, ExperimentPointCount)};
}

} // namespace virelon
