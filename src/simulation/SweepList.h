#pragma once
// What a centred radius sweep shares between its radii: the field points in the order the PSTH
// walk adds them, and for every output point how far along that list the walk goes.
//
// The walk adds the points with a delay above 0 in the delay order, which is the order by
// distance from the centre while the delays do not fall with the distance; points at one distance
// share their delay and weight, so they are kept per distance.

#include "model/Model.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace virelon::sim {

struct SweepList {
    bool Valid = false;
    bool Usable = false;        // the delays grow with the distance
    FieldKey Field{};
    std::int32_t FirstId = 0;   // first distance id with a delay above 0
    std::int32_t InsideIds = 0; // distance ids inside the field
    std::vector<double> Delay;  // per listed distance
    std::vector<double> Weight; // per listed distance
    std::vector<std::int32_t> Start; // list position of each listed distance; one extra at the end
};

// The list for the field the last build made from the model's values; `list` is kept while that
// field stays. Returns whether it changed.
bool UpdateSweepList(const Model& m, SweepList& list);

// For every output point: signal-on or not, and how many listed points have arrived by its time
// (signal-on) or by its time after the switch-off; the times and thresholds exactly as the walk
// forms them.
struct SweepTimes {
    bool Valid = false;
    FieldKey Field{};
    std::uint64_t TimeScale = 0;
    std::uint64_t SignalOn = 0;
    std::int32_t EndPoint = 0;
    std::int32_t LastOnPoint = 0; // 0 when no point is signal-on
    std::array<bool, PSTHPointCount> On{};
    std::array<std::int32_t, PSTHPointCount> Arrived{};

    // Whether point i is one the walk computes (1 .. EndPoint - 1); the others stay 0.
    bool Walked(std::int32_t i) const { return i > 0 && i < std::min(EndPoint, PSTHPointCount); }
};

// The times for the model's time axis (set before) on `list`; `times` is kept while they stay.
const SweepTimes& UpdateSweepTimes(const Model& m, const SweepList& list, SweepTimes& times);

} // namespace virelon::sim
