#pragma once
// The variable-radius experiment without its window: a centred stimulus grown one pixel at a
// time from the smallest radius up to the field radius, one PSTH computation per radius, each
// recording its mean spike frequency. The window drives it with its radius bar and passes through
// its event loop between radii; a program without a window uses a stand-in for the bar.

#include "model/Model.h"
#include "model/Settle.h"

#include <functional>
#include <optional>
#include <string>

namespace virelon::sim {

// The control that holds the stimulus radius while the sweep moves it: a position within a range.
class SweepRadius {
public:
    virtual ~SweepRadius() = default;
    virtual int Position() const = 0;
    virtual int Min() const = 0;
    // Clamps into the range; a real change sets RadiusOfStimulus to the new position.
    virtual void SetPosition(int position) = 0;
};

// After a field build: the radius bar reaches from 0 to the whole pixels of the radius found and
// stands at its end (its change handler shows the whole number); then the value is the radius
// found, and its edit shows it.
void ShowFieldRadius(Model& m, ParameterBars& bars, double radius);

// Whether a PSTH computation now would build the field `built` holds (the key of the last
// completed build), as the sweep's running sums need: the same key, and the three values the
// build takes from their edits read back from those edits with the same bits.
bool FieldAsBuilt(const std::optional<FieldKey>& built, const Model& m, const ParameterBars& bars);

// Before a sweep: a range whose end bar stands below its begin bar is exchanged, bar by bar, so
// that each value follows its bar.
void ExchangeReversedRange(ParameterBars& bars);

// The message a sweep shows instead of running when its range of PSTH points has no mean (the
// end not after the begin, or outside 0..PSTHPointCount); empty when the range is fine.
std::string SweepRangeProblem(const Model& m);

// Experiment mode, step 0, the stimulus centred, every result 0, no radius computed yet, and the
// radius at its minimum. A
// grating's bars are twice the radius wide, so radius 0 has no grating at all and its build would
// end the whole sweep: a grating starts at radius 1.
void StartSweep(Model& m, SweepRadius& radius);

// While the radius is below the field radius and no stop is asked: `computePsth` (which records
// the mean of the radius, counted in ExperimentRadiiComputed), then `afterStep`, then the next
// radius. Ends also when the radius control is at the end of its range. Returns true when a stop
// request ended the sweep.
bool RunSweepSteps(Model& m, SweepRadius& radius, const std::function<void()>& computePsth,
                   const std::function<void()>& afterStep);

} // namespace virelon::sim
