#pragma once
// The area-summation curve summarised as a lab would, straight from the curve: the preferred
// radius, the peak and the response at the largest radius, the suppression indices, and the sizes
// the papers report as diameters. Every measure says plainly when the curve does not define it.

#include "model/Translatable.h"
#include "analysis/SummationCurve.h"

#include <limits>
#include <string>

namespace virelon::sim {

// A value, or the reason the curve does not define it (then Value is NaN).
struct Measure {
    double Value = std::numeric_limits<double>::quiet_NaN();
    std::string Undefined;
    bool Defined() const { return Undefined.empty(); }
};

// "Rise" is a response minus the spontaneous activity; a rise or fall no larger than the curve's
// precision (CurvePrecision) counts as none.
struct SummationMeasures {
    Measure PreferredRadius;       // the smallest radius at which the peak is reached
    Measure PeakResponse;          // the largest response of the curve
    Measure LargestRadiusResponse; // the response at the last computed radius
    // (PeakResponse - LargestRadiusResponse) / (PeakResponse - SpontaneousActivity): the share of
    // the peak rise the surround takes back; above 1 where the response falls below the
    // spontaneous activity, which a real neuron's rate cannot.
    Measure SuppressionIndex;
    // The smallest radius whose rise is at least 95 % of the peak rise.
    Measure Radius95;
    // The smallest diameter whose rise reaches 95 % of the peak rise: 2 x Radius95 (for a disc).
    Measure SummationFieldDiameter;
    // The smallest diameter beyond the peak whose response lies within 5 % of the response at the
    // largest radius (for a disc).
    Measure SurroundSuppressionDiameter;
    // (P - L) / P on the rates floored at zero, P = max(PeakResponse, 0), L =
    // max(LargestRadiusResponse, 0): the index papers report, always in [0, 1].
    Measure SuppressionIndexFloored;
    // For a grating, whose swept "radius" is half the bar width: the bar width of the peak and the
    // smallest bar width whose rise reaches 95 % of the peak rise.
    Measure PreferredBarWidth;
    Measure BarWidth95;
};

inline constexpr int FewestRadii = 4;

// Why a disc's diameters are undefined for a grating, and a grating's bar widths for a disc.
inline constexpr const char* NoDiameterOfGrating = QT_TRANSLATE_NOOP("Analysis", "a grating sweep varies the bar width, not a disc's diameter");
inline constexpr const char* NoBarWidthOfDisc = QT_TRANSLATE_NOOP("Analysis", "not a grating sweep");

// Undefined: everything for fewer than FewestRadii radii, a response that is not finite or a flat
// curve; the rise measures for a curve whose peak does not rise above the spontaneous activity;
// the diameters for a grating, the bar widths for a disc.
SummationMeasures MeasureCurve(const SummationCurve& curve);

} // namespace virelon::sim
