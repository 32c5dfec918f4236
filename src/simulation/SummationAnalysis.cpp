/*
 * Turns the results of a radius sweep into summary measures, a fitted model and display texts.
 * SweptCurve copies what it needs out of the model, AnalyseCurve measures that copy, compares its
 * time range with the last arrival and fits it, and AnalysisValues renders the outcome as text
 * pairs. The measures must come before the fit, which takes its start values from them. An
 * undefined measure carries NaN and a reason, and the reason text alone decides whether it counts
 * as defined.
 */
#include "simulation/SummationAnalysis.h"

#include "model/NumberText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace virelon::sim {

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

Measure Undefined(std::string reason) { return {NaN, std::move(reason)}; }

// The value rounded to `digits` significant digits, in the number text.
std::string SignificantText(double value, int digits)
{
    std::array<char, 64> buffer{};
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                       std::chars_format::general, digits);
    double rounded = value;
    // Reading the rounded digits back lets FloatToText choose the final form, so 0.123456789 at 6
    // digits prints as the double nearest 0.123457.
    std::from_chars(buffer.data(), written.ptr, rounded);
    return FloatToText(rounded);
}

std::string FixedText(double value, int decimals)
{
    // The largest double has 309 digits before the point, so a sign, the point and the few
    // decimals asked for here still fit.
    std::array<char, 512> buffer{};
    const auto written =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed, decimals);
    return written.ec == std::errc() ? std::string(buffer.data(), written.ptr) : FloatToText(value);
}

// Start values for the fit from the measures: a centre about as wide as the preferred radius
// holding the rise to the peak, a surround wider still that pulls the largest radius down to where
// the curve ends. A few widths, since one start can settle in a poorer minimum.
std::vector<DogParameters> StartsFrom(const SummationCurve& curve, const SummationMeasures& measures)
{
    // Needs a non-empty curve with a positive rise; AnalyseCurve ensures both by calling this only
    // when Radius95 is defined.
    const double rise = measures.PeakResponse.Value - curve.SpontaneousActivity;
    const double end = measures.LargestRadiusResponse.Value - curve.SpontaneousActivity;
    // The floor of 1 keeps the start widths above 0 when the peak is at radius 0. A preferred
    // radius of 10 and a last radius of 40 give centre widths 6 and 10, each paired with surround
    // widths 20 and 40.
    const double preferred = std::max(measures.PreferredRadius.Value, 1.0);
    const double largest = std::max(curve.Radius.back(), 2 * preferred);
    std::vector<DogParameters> starts;
    for (double centre : {0.6 * preferred, preferred})
        for (double surround : {2 * preferred, largest}) {
            // Far beyond both widths the model tends to R0 + Kc - Ks, so Ks = kc - end makes the
            // start finish where the curve does: a rise of 20 and an end of 12 give kc 30 and Ks
            // 18.
            const double kc = 1.5 * rise;
            starts.push_back({curve.SpontaneousActivity, kc, centre, std::max(kc - end, 0.1 * rise), surround});
        }
    return starts;
}

} // namespace

SummationCurve SweptCurve(const Model& m)
{
    SummationCurve curve;
    // Both bounds are clamped to 0..ExperimentPointCount, so a stray start or count shortens the
    // curve instead of pushing the index beyond it. The index is the radius itself: first radius 1
    // with 3 computed yields radii 1, 2 and 3.
    const int first = std::clamp(m.ExperimentFirstRadius, 0, ExperimentPointCount);
    const int end = std::min(first + std::clamp(m.ExperimentRadiiComputed, 0, ExperimentPointCount),
                             ExperimentPointCount);
    for (int r = first; r < end; ++r) {
        curve.Radius.push_back(r);
        curve.Response.push_back(m.ExperimentResults[static_cast<std::size_t>(r)]);
    }
    curve.SpontaneousActivity = m.SpontaneousActivity;
    curve.RangeEndTime = m.PSTHend * m.TimeScale;
    curve.LastArrival = m.MaxArrivalDelay;
    return curve;
}

SummationMeasures MeasureCurve(const SummationCurve& curve)
{
    auto all = [](const std::string& reason) {
        return SummationMeasures{Undefined(reason), Undefined(reason), Undefined(reason), Undefined(reason),
                                 Undefined(reason)};
    };
    const std::vector<double>& y = curve.Response;
    if (y.size() < static_cast<std::size_t>(FewestRadii) || curve.Radius.size() != y.size())
        return all("fewer than " + std::to_string(FewestRadii) + " radii computed");
    // Must come before the minimum and maximum are sought, since NaN has no place in an ordering
    // and would make both meaningless.
    if (!std::all_of(y.begin(), y.end(), [](double v) { return std::isfinite(v); })
        || !std::isfinite(curve.SpontaneousActivity))
        return all("a response is not a finite number");
    const auto low = std::min_element(y.begin(), y.end());
    const auto high = std::max_element(y.begin(), y.end()); // the first of equal maxima
    // The flatness limit is relative for large responses and absolute below 1: around 50 a spread
    // of 5e-11 still counts as flat, around 0.1 the limit is 1e-12.
    const double scale = std::max({1.0, std::fabs(*low), std::fabs(*high)});
    if (*high - *low <= 1e-12 * scale)
        return all("the curve is flat");

    SummationMeasures measures;
    const std::size_t peak = static_cast<std::size_t>(high - y.begin());
    measures.PreferredRadius = {curve.Radius[peak], {}};
    measures.PeakResponse = {*high, {}};
    measures.LargestRadiusResponse = {y.back(), {}};
    const double rise = *high - curve.SpontaneousActivity;
    // The three measures set above stay defined here, because they do not depend on a rise above
    // the spontaneous activity.
    if (!(rise > 0)) {
        measures.SuppressionIndex = Undefined("the curve never rises above the spontaneous activity");
        measures.Radius95 = measures.SuppressionIndex;
        return measures;
    }
    // With spontaneous activity 2, peak 22 and last response 12 this is 10 / 20 = 0.5. It is 0
    // when the curve ends at its peak and exceeds 1 when it ends below the spontaneous activity.
    measures.SuppressionIndex = {(*high - y.back()) / rise, {}};
    // The peak itself meets the condition, so the search always finds a radius. Spontaneous
    // activity 2 and peak 22 put the threshold at a response of 21.
    for (std::size_t i = 0; i <= peak; ++i)
        if (y[i] - curve.SpontaneousActivity >= 0.95 * rise) {
            measures.Radius95 = {curve.Radius[i], {}};
            break;
        }
    return measures;
}

std::string RangeHint(const SummationCurve& curve)
{
    const double end = curve.RangeEndTime;
    const double last = curve.LastArrival;
    if (!(std::isfinite(end) && std::isfinite(last) && end < last))
        return {};
    // One decimal, or as many as it takes to tell the two times apart.
    int decimals = 1;
    // Times 12.31 and 12.34 both read 12.3 at one decimal, so two are used. The limit of six ends
    // the loop for times that are closer still.
    while (decimals < 6 && FixedText(end, decimals) == FixedText(last, decimals))
        ++decimals;
    return "the range ends at time " + FixedText(end, decimals) + ", before the last arrival at "
           + FixedText(last, decimals) + ": the curve shows only the rising response";
}

SummationAnalysis AnalyseCurve(const SummationCurve& curve)
{
    SummationAnalysis analysis;
    analysis.Measures = MeasureCurve(curve);
    analysis.Hint = RangeHint(curve);
    // MeasureCurve leaves Radius95 undefined on each of its early returns, so this one test covers
    // them all, and the fit inherits the reason. A curve of exactly four radii passes here but is
    // turned down by FitDog, which asks for five.
    if (!analysis.Measures.Radius95.Defined()) {
        DogFit& fit = analysis.Fit;
        fit.Undefined = analysis.Measures.Radius95.Undefined;
        fit.Parameters = {NaN, NaN, NaN, NaN, NaN};
        fit.StandardErrors = fit.Parameters;
        fit.RSquared = NaN;
        return analysis;
    }
    analysis.Fit = FitDog(curve.Radius, curve.Response, curve.SpontaneousActivity,
                          StartsFrom(curve, analysis.Measures));
    return analysis;
}

std::string MeasureText(const Measure& measure)
{
    return measure.Defined() ? SignificantText(measure.Value, 6) : "undefined: " + measure.Undefined;
}

std::vector<std::pair<std::string, std::string>> AnalysisValues(const SummationAnalysis& a)
{
    const SummationMeasures& m = a.Measures;
    const DogFit& f = a.Fit;
    // A failed fit gives its own reason for every number. After a converged fit a single number
    // can still be NaN, such as the standard error of an undetermined parameter, and only that one
    // is reported undefined.
    auto fitted = [&](double value) -> Measure {
        if (!f.Undefined.empty())
            return Undefined(f.Undefined);
        if (!std::isfinite(value))
            return Undefined("the curve does not determine it");
        return {value, {}};
    };
    return {
        {"PreferredRadius", MeasureText(m.PreferredRadius)},
        {"PeakResponse", MeasureText(m.PeakResponse)},
        {"LargestRadiusResponse", MeasureText(m.LargestRadiusResponse)},
        {"SuppressionIndex", MeasureText(m.SuppressionIndex)},
        {"Radius95", MeasureText(m.Radius95)},
        {"FitR0", MeasureText(fitted(f.Parameters.R0))},
        {"FitKc", MeasureText(fitted(f.Parameters.Kc))},
        {"FitWc", MeasureText(fitted(f.Parameters.Wc))},
        {"FitKs", MeasureText(fitted(f.Parameters.Ks))},
        {"FitWs", MeasureText(fitted(f.Parameters.Ws))},
        {"FitRSquared", MeasureText(fitted(f.RSquared))},
        {"FitKcStandardError", MeasureText(fitted(f.StandardErrors.Kc))},
        {"FitWcStandardError", MeasureText(fitted(f.StandardErrors.Wc))},
        {"FitKsStandardError", MeasureText(fitted(f.StandardErrors.Ks))},
        {"FitWsStandardError", MeasureText(fitted(f.StandardErrors.Ws))},
    };
}

} // namespace virelon::sim
