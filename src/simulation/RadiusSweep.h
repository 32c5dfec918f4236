#pragma once
// The experiment's radius sweep for a centred, non-inverted disc, from running sums.
//
// In the delay order the field points are listed by their distance from the centre, and such a
// disc covers exactly the points up to some distance: for every radius the covered points are a
// prefix of one fixed list. A signal-on point adds the covered points whose delay has passed, a
// prefix of the same list, so its value is the running sum of the list up to the shorter of the
// two prefixes: the same terms added in the same order as the walk, so the same bits. One pass
// over the field builds the running sums; each radius then costs a few look-ups per recorded
// point. Signal-off points subtract from the last signal-on value and need their own walk, which
// is done only where a recorded point or the PSTH left behind needs it.

#include "model/Model.h"
#include "simulation/SweepList.h"

#include <cstdint>
#include <vector>

namespace virelon::sim {

class DiscSweep {
public:
    // In experiment mode, for the disc of RadiusOfStimulus on the field the last build made from
    // the model's values: sets what a whole PSTH computation sets besides the planes and the
    // output (GratingBarWidth, StimulusBrightening, EarliestArrival, the time axis,
    // LastOnResponse) and records the mean into ExperimentResults[ExperimentStep], with the bits
    // the whole computation gives. StimulusMask, the delay-ordered planes and PSTHOutput are not
    // touched. Returns false, having changed nothing, where the whole computation has to run:
    // another stimulus, a field whose delays do not grow with the distance (Speed <= 0, NaN), a
    // disc that covers no field point, a time axis or a range that the computation refuses.
    bool RecordRadius(Model& m);

    // PSTHOutput as the whole computation leaves it for the radius RecordRadius last recorded,
    // while the field and the time axis are still those it recorded with.
    void FillPsth(Model& m);

private:
    bool UpdateList(const Model& m);
    std::int32_t CoveredCount(double radius) const;
    double PointValue(std::int32_t i, double& chain, std::int32_t& chained) const;

    SweepList list_;
    std::vector<double> sum_; // sum_[k]: the first k listed weights added from 0
    SweepTimes times_;
    std::int32_t covered_ = 0;
    std::array<double, PSTHPointCount> values_{};
};

} // namespace virelon::sim
