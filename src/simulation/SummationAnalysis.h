#pragma once
// The area-summation curve of a radius sweep summarised as a lab would: the preferred radius, the
// peak and the response at the largest radius, the suppression index, the radius at which the
// response reaches 95 % of its peak, and a fitted difference-of-Gaussians model (SummationFit.h).
// Every measure says plainly when the curve does not define it.

#include "model/Model.h"
#include "simulation/SummationFit.h"

#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace virelon::sim {

// What the analysis reads from a sweep, taken when the sweep ends so that later edits of the
// parameters do not change the numbers of a curve already drawn.
struct SummationCurve {
    std::vector<double> Radius;   // the computed radii, first to last
    std::vector<double> Response; // the mean spike frequency recorded at each
    double SpontaneousActivity = 0;
    double RangeEndTime = 0;      // PSTHend x TimeScale: where the averaged points end
    double LastArrival = 0;       // MaxArrivalDelay: when the last field point's signal arrives
};

// The radii the last sweep computed (those the experiment data lists, radius 0 included) with
// their results, the spontaneous activity and the range's end against the last arrival.
SummationCurve SweptCurve(const Model& m);

// A value, or the reason the curve does not define it (then Value is NaN).
struct Measure {
    double Value = std::numeric_limits<double>::quiet_NaN();
    std::string Undefined;
    bool Defined() const { return Undefined.empty(); }
};

struct SummationMeasures {
    Measure PreferredRadius;       // the smallest radius at which the peak is reached
    Measure PeakResponse;          // the largest response of the curve
    Measure LargestRadiusResponse; // the response at the last computed radius
    // (PeakResponse - LargestRadiusResponse) / (PeakResponse - SpontaneousActivity)
    Measure SuppressionIndex;
    // The smallest radius whose response above the spontaneous activity is at least 95 % of the
    // peak's: Response - SpontaneousActivity >= 0.95 x (PeakResponse - SpontaneousActivity).
    Measure Radius95;
};

inline constexpr int FewestRadii = 4;

// Undefined: everything for fewer than FewestRadii radii, a response that is not finite or a flat
// curve; the suppression index and Radius95 for a curve whose peak does not rise above the
// spontaneous activity.
SummationMeasures MeasureCurve(const SummationCurve& curve);

// The hint shown when the averaged points end before the last signal has arrived, so the curve
// holds only the rising part of the response; empty otherwise.
std::string RangeHint(const SummationCurve& curve);

struct SummationAnalysis {
    SummationMeasures Measures;
    DogFit Fit;
    std::string Hint;
};

SummationAnalysis AnalyseCurve(const SummationCurve& curve);

// The numbers as name=value pairs in a fixed order, the value a number text to six significant
// digits (more than the curve carries) or "undefined: <reason>". The window's panel, the console
// companion and the exports all show these texts.
std::vector<std::pair<std::string, std::string>> AnalysisValues(const SummationAnalysis& analysis);

// A measure's text as AnalysisValues gives it.
std::string MeasureText(const Measure& measure);

} // namespace virelon::sim
