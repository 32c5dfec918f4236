#include "analysis/SummationCurve.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace virelon::sim {

namespace {

void SetRange(SummationCurve& curve, double psthBegin, double psthEnd, double timeScale)
{
    curve.RangeEndTime = (psthEnd - 1) * timeScale;
    const double points = psthEnd - psthBegin;
    curve.AveragedPoints = points >= 1 && points < 1e6 ? static_cast<int>(points) : 1;
}

} // namespace

SummationCurve SweptCurve(const Model& m)
{
    SummationCurve curve;
    const int first = std::clamp(m.ExperimentFirstRadius, 0, ExperimentPointCount);
    const int end = std::min(first + std::clamp(m.ExperimentRadiiComputed, 0, ExperimentPointCount),
                             ExperimentPointCount);
    for (int r = first; r < end; ++r) {
        curve.Radius.push_back(r);
        curve.Response.push_back(m.ExperimentResults[static_cast<std::size_t>(r)]);
    }
    curve.SpontaneousActivity = m.SpontaneousActivity;
    SetRange(curve, m.PSTHbegin, m.PSTHend, m.TimeScale);
    curve.LastArrival = m.MaxArrivalDelay;
    curve.Grating = m.StimulusType == 2;
    curve.Inverted = m.InvertedStimulus != 0;
    return curve;
}

SummationCurve KeptCurve(const ParameterSet& p, int firstRadius, const std::vector<double>& values)
{
    SummationCurve curve;
    for (std::size_t i = 0; i < values.size(); ++i) {
        curve.Radius.push_back(firstRadius + static_cast<double>(i));
        curve.Response.push_back(values[i]);
    }
    curve.SpontaneousActivity = p[Param::SpontaneousActivity];
    SetRange(curve, p[Param::PSTHbegin], p[Param::PSTHend], p[Param::TimeScale]);
    const double radius = p[Param::RadiusOfReceptiveField], soma = p[Param::DistanceToSoma];
    curve.LastArrival = std::sqrt(radius * radius + soma * soma) / p[Param::Speed];
    curve.Grating = p.StimulusType == 2;
    curve.Inverted = p.InvertedStimulus != 0;
    return curve;
}

double CurvePrecision(const SummationCurve& curve)
{
    // A mean of n sums of magnitude up to M, added in order, is off by at most about n eps M; two
    // such means differ by twice that from rounding alone, and the sums over the field's weights
    // add as much again.
    double magnitude = std::fabs(curve.SpontaneousActivity);
    for (double y : curve.Response)
        if (std::isfinite(y))
            magnitude = std::max(magnitude, std::fabs(y));
    return 4.0 * std::max(curve.AveragedPoints, 1) * std::numeric_limits<double>::epsilon() * magnitude;
}

} // namespace virelon::sim
