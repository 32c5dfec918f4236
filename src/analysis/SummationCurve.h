#pragma once
// What the area-summation analysis reads from a sweep: the curve and what it needs to know about
// how the curve was made. Taken when a sweep ends (or from a kept curve and the parameters it came
// from), so that later edits of the parameters do not change the numbers of a curve already drawn.

#include "model/Model.h"
#include "model/ParameterSet.h"

#include <vector>

namespace virelon::sim {

struct SummationCurve {
    std::vector<double> Radius;   // the computed radii, first to last
    std::vector<double> Response; // the mean spike frequency recorded at each
    double SpontaneousActivity = 0;
    double RangeEndTime = 0;      // (PSTHend - 1) x TimeScale: the time of the last averaged point
    double LastArrival = 0;       // MaxArrivalDelay: when the last field point's signal arrives
    int AveragedPoints = 1;       // PSTHend - PSTHbegin: how many PSTH points each response averages
    bool Grating = false;         // the sweep varied a grating's half bar width, not a disc's radius
    bool Inverted = false;        // the stimulus was inverted: a dark disc (or grating) on a lit field

    bool operator==(const SummationCurve&) const = default;
};

// The radii the last sweep computed (those the experiment data lists, radius 0 included) with
// their results and the values of the model the analysis needs.
SummationCurve SweptCurve(const Model& m);

// A kept curve: its values from `firstRadius` on and the parameters its sweep started from (the
// field radius among them, as the sweep's field build left it).
SummationCurve KeptCurve(const ParameterSet& parameters, int firstRadius, const std::vector<double>& values);

// The rounding the curve's responses carry: each is the mean of AveragedPoints sums in double
// arithmetic, so two responses that differ by no more than this may differ by rounding alone. A
// rise or fall within it counts as none.
double CurvePrecision(const SummationCurve& curve);

} // namespace virelon::sim
