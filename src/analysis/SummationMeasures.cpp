/*
 * Turns a summation curve into its summary measures in one pass that goes from whole-curve checks
 * to finer ones. Too few radii, non-finite values or a flat curve make every measure undefined
 * with one shared reason. After that the peak index, rise and fall are found once and the later
 * measures are derived from them. The curve's precision is the common threshold for what counts as
 * a difference, and the grating flag decides at the end whether diameters or bar widths are
 * filled.
 */
#include "analysis/SummationMeasures.h"

#include "analysis/AnalysisTexts.h"
#include "model/NumberText.h"
#include "model/Translatable.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace virelon::sim {

namespace {

Measure Undefined(std::string reason) { return {std::numeric_limits<double>::quiet_NaN(), std::move(reason)}; }
Measure Value(double v) { return {v, {}}; }

constexpr const char* NotForGrating = NoDiameterOfGrating;
constexpr const char* NotForDisc = NoBarWidthOfDisc;

} // namespace

SummationMeasures MeasureCurve(const SummationCurve& curve)
{
    auto all = [](const std::string& reason) {
        // A measure left out here would keep an empty reason, and so would count as defined while
        // holding NaN.
        const Measure u = Undefined(reason);
        return SummationMeasures{u, u, u, u, u, u, u, u, u, u};
    };
    const std::vector<double>& y = curve.Response;
    if (y.size() < static_cast<std::size_t>(FewestRadii) || curve.Radius.size() != y.size())
        return all(Filled(FewerRadiiComputed, {IntToText(FewestRadii)}));
    // This has to precede the search for the extremes: comparisons with NaN are false, so the
    // maximum found would depend on where the NaN stands.
    if (!std::all_of(y.begin(), y.end(), [](double v) { return std::isfinite(v); })
        || !std::isfinite(curve.SpontaneousActivity))
        return all(QT_TRANSLATE_NOOP("Analysis", "a response is not a finite number"));
    const double precision = CurvePrecision(curve);
    const double high = *std::max_element(y.begin(), y.end());
    const double low = *std::min_element(y.begin(), y.end());
    if (high - low <= precision)
        return all(QT_TRANSLATE_NOOP("Analysis", "the curve is flat"));

    SummationMeasures m;
    // The first radius within rounding of the maximum: a later bump of a few units in the last
    // place is no peak.
    std::size_t peak = 0;
    while (y[peak] < high - precision)
        ++peak;
    m.PreferredRadius = Value(curve.Radius[peak]);
    m.PeakResponse = Value(high);
    m.LargestRadiusResponse = Value(y.back());
    const double rise = high - curve.SpontaneousActivity;
    const double fall = high - y.back() > precision ? high - y.back() : 0.0;
    // Both indices and the 95 % search need a positive rise; without this return the division
    // below could be by zero or a negative number.
    if (!(rise > precision)) {
        const Measure u = Undefined(QT_TRANSLATE_NOOP("Analysis", "the curve never rises above the spontaneous activity"));
        m.SuppressionIndex = m.Radius95 = m.SummationFieldDiameter = m.SurroundSuppressionDiameter =
            m.SuppressionIndexFloored = m.PreferredBarWidth = m.BarWidth95 = u;
        if (!curve.Grating)
            m.PreferredBarWidth = m.BarWidth95 = Undefined(NotForDisc);
        return m;
    }
    // With a peak of 20, a spontaneous activity of 4 and a last response of 12, the rise is 16,
    // the fall 8 and the index 0.5; the floored index below gives 8 / 20 = 0.4.
    m.SuppressionIndex = Value(fall / rise);
    for (std::size_t i = 0; i <= peak; ++i)
        if (y[i] - curve.SpontaneousActivity >= 0.95 * rise) {
            m.Radius95 = Value(curve.Radius[i]);
            break;
        }
    const double peakRate = std::max(high, 0.0);
    const double lastRate = std::max(y.back(), 0.0);
    if (!(peakRate > precision))
        m.SuppressionIndexFloored = Undefined(QT_TRANSLATE_NOOP("Analysis", "the peak rate is not above zero"));
    else
        m.SuppressionIndexFloored = Value(fall > 0 ? (peakRate - lastRate) / peakRate : 0.0);

    if (curve.Grating) {
        m.SummationFieldDiameter = m.SurroundSuppressionDiameter = Undefined(NotForGrating);
        m.PreferredBarWidth = Value(2 * m.PreferredRadius.Value);
        m.BarWidth95 = Value(2 * m.Radius95.Value);
        return m;
    }
    m.PreferredBarWidth = m.BarWidth95 = Undefined(NotForDisc);
    m.SummationFieldDiameter = Value(2 * m.Radius95.Value);
    if (!(fall > 0)) {
        m.SurroundSuppressionDiameter = Undefined(QT_TRANSLATE_NOOP("Analysis", "the curve does not fall after its peak"));
    } else {
        const double last = y.back();
        // A positive fall means the last point is not the peak, so the search ends there at the
        // latest, with a difference of 0. For a last response of 12 the band is 0.6 either side,
        // plus the precision.
        for (std::size_t i = peak + 1; i < y.size(); ++i)
            if (std::fabs(y[i] - last) <= 0.05 * std::fabs(last) + precision) {
                m.SurroundSuppressionDiameter = Value(2 * curve.Radius[i]);
                break;
            }
    }
    return m;
}

} // namespace virelon::sim
