/*
 * Turns a swept curve into measures, two model fits and a hint, then flattens them into named text
 * lines. AnalyseCurve measures first, because a curve without a defined Radius95 is not fitted;
 * grating and inverted curves are not fitted either. A value that cannot be given travels as NaN
 * with a reason, and MeasureText finally shows it as "undefined: " and that reason. AnalysisLines
 * only formats and compares what AnalyseCurve stored, and AnalysisValues reduces its lines to
 * pairs of texts.
 */
#include "analysis/SummationAnalysis.h"

#include "analysis/AnalysisTexts.h"
#include "model/Translatable.h"

#include "model/NumberText.h"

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
    // With the 6 digits MeasureText asks for, the longest form is like -1.23457e-308, 13
    // characters, so the buffer holds it.
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                       std::chars_format::general, digits);
    // Reading the digits back gives the nearest double to the rounded text (1234.5678 becomes
    // 1234.57), which FloatToText then writes in the common format. Starting from value keeps the
    // unrounded number if the parse fails.
    double rounded = value;
    std::from_chars(buffer.data(), written.ptr, rounded);
    return FloatToText(rounded);
}

std::string FixedText(double value, int decimals)
{
    // Fixed notation writes out every integer digit: the largest double has 309, and sign, point
    // and the 6 decimals used at most still fit.
    std::array<char, 512> buffer{};
    const auto written =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed, decimals);
    return written.ec == std::errc() ? std::string(buffer.data(), written.ptr) : FloatToText(value);
}

// Leaves Outcome at ModelFit's default, which AnalysisLines compares with NotFitted. R0 is given,
// not fitted, so it keeps its value and a standard error of 0 while the rest is NaN.
ModelFit NotFitted(SummationModel model, double r0, std::string reason)
{
    ModelFit fit;
    fit.Model = model;
    fit.Reason = std::move(reason);
    fit.Parameters = {r0, NaN, NaN, NaN, NaN};
    fit.StandardErrors = {0, NaN, NaN, NaN, NaN};
    fit.RSquared = fit.Residual = fit.Aic = NaN;
    return fit;
}

// Why the disc models do not describe the curve, or empty when they may.
std::string NotDiscSummation(const SummationCurve& curve, const SummationMeasures& measures)
{
    if (curve.Grating)
        return QT_TRANSLATE_NOOP("Analysis", "a grating fills the field at every step: the disc models do not apply");
    if (curve.Inverted)
        return QT_TRANSLATE_NOOP("Analysis", "an inverted stimulus darkens a disc in a lit field: the disc models do not apply");
    // Passes the measure's own reason on, so the fit lines explain themselves in the same words as
    // the Radius95 line.
    if (!measures.Radius95.Defined())
        return measures.Radius95.Undefined;
    return {};
}

// A fitted value's measure: the fit's reason where it has no best point or the value is not
// determined.
Measure Fitted(const ModelFit& fit, double value)
{
    // This test comes first: without a best point even a finite value, such as the R0 kept by
    // NotFitted, must not be shown as fitted.
    if (!fit.HasBestPoint())
        return Undefined(fit.Reason);
    // On a bound, FitModel sets the parameters that lost their meaning to NaN, so the bound
    // explains them: with Ks = 0, Ws reads "no surround in this curve (Ks = 0)".
    if (!std::isfinite(value))
        return Undefined(fit.Outcome == FitOutcome::Boundary ? fit.Reason : QT_TRANSLATE_NOOP("Analysis", "the curve does not determine it"));
    return {value, {}};
}

std::string OutcomeText(const ModelFit& fit)
{
    switch (fit.Outcome) {
    case FitOutcome::Converged:
        return QT_TRANSLATE_NOOP("Analysis", "converged");
    case FitOutcome::Boundary:
        return "on a bound: " + fit.Reason;
    case FitOutcome::NoFiniteBest:
    case FitOutcome::NotFitted:
        break;
    }
    return "undefined: " + fit.Reason;
}

} // namespace

std::string RangeHint(const SummationCurve& curve, bool times)
{
    const double end = curve.RangeEndTime;
    const double last = curve.LastArrival;
    // Written as a negated whole so that a NaN or infinite time gives no hint; a range ending
    // exactly at the last arrival gives none either.
    if (!(std::isfinite(end) && std::isfinite(last) && end < last))
        return {};
    if (!times)
        return QT_TRANSLATE_NOOP("Analysis", "the range ends before the last signal has arrived: the curve shows only the rising response");
    // One decimal, or as many as it takes to tell the two times apart.
    int decimals = 1;
    // For 12.31 and 12.34 one decimal gives 12.3 twice, so two are used. The search stops at 6
    // decimals even if the texts still agree.
    while (decimals < 6 && FixedText(end, decimals) == FixedText(last, decimals))
        ++decimals;
    return Filled(RangeEndsBeforeTheLastArrival, {FixedText(end, decimals), FixedText(last, decimals)});
}

SummationAnalysis AnalyseCurve(const SummationCurve& curve)
{
    SummationAnalysis analysis;
    analysis.Measures = MeasureCurve(curve);
    analysis.Hint = RangeHint(curve);
    const double r0 = curve.SpontaneousActivity;
    // The measures and the hint are already stored here, so a curve that is not fitted still shows
    // them.
    if (const std::string reason = NotDiscSummation(curve, analysis.Measures); !reason.empty()) {
        analysis.Fit = NotFitted(SummationModel::DifferenceOfGaussians, r0, reason);
        analysis.Ratio = NotFitted(SummationModel::RatioOfGaussians, r0, reason);
        return analysis;
    }
    // Both models get the same points and the same r0, which makes their residuals comparable in
    // AnalysisLines.
    analysis.Fit = FitModel(SummationModel::DifferenceOfGaussians, curve.Radius, curve.Response, r0);
    analysis.Ratio = FitModel(SummationModel::RatioOfGaussians, curve.Radius, curve.Response, r0);
    return analysis;
}

std::string MeasureText(const Measure& measure)
{
    return measure.Defined() ? SignificantText(measure.Value, 6) : "undefined: " + measure.Undefined;
}

namespace {

AnalysisLine Line(const char* name, const Measure& measure)
{
    return {name, MeasureText(measure), measure.Defined() ? measure.Value : NaN};
}

// A word (an outcome, the better model) has no number behind it.
AnalysisLine Word(const char* name, std::string word) { return {name, std::move(word), NaN}; }

} // namespace

std::vector<AnalysisLine> AnalysisLines(const SummationAnalysis& a)
{
    const SummationMeasures& m = a.Measures;
    const ModelFit& f = a.Fit;
    const ModelFit& q = a.Ratio;
    // The extent is a diameter, twice the width; a NaN width stays NaN when doubled, so Fitted
    // still reports it as undefined.
    auto extent = [](const ModelFit& fit, double width) { return Fitted(fit, 2 * width); };
    auto aic = [](const ModelFit& fit) {
        // FitModel leaves Aic as NaN when the residual is 0. Caught before Fitted, which would
        // otherwise say that the curve does not determine it.
        if (fit.HasBestPoint() && !std::isfinite(fit.Aic))
            return Undefined(QT_TRANSLATE_NOOP("Analysis", "the model matches the curve exactly"));
        return Fitted(fit, fit.Aic);
    };
    // The smaller AIC names the better model: with four parameters each, the smaller residual. A
    // model whose best description is a limit competes with the residual it approaches, so a fit is
    // never called better than a limit that beats it.
    std::string better;
    // NoFiniteBest counts as fitted here, since FitModel stores a residual for it although its
    // parameters and Aic stay NaN.
    const bool bothFitted = f.Outcome != FitOutcome::NotFitted && q.Outcome != FitOutcome::NotFitted;
    if (!bothFitted || !std::isfinite(f.Residual) || !std::isfinite(q.Residual))
        better = "undefined: " + (!bothFitted ? (f.Outcome == FitOutcome::NotFitted ? f.Reason : q.Reason)
                                          : std::string(QT_TRANSLATE_NOOP("Analysis", "a residual is not a finite number")));
    else {
        // FitModel's AIC is n ln(residual / n) + 8, which grows with the residual for equal n: at
        // n = 20, residuals 2 and 4 give about -38.1 and -24.2. Comparing residuals also works
        // where Aic is NaN. A tie goes to the difference of Gaussians.
        const ModelFit& winner = f.Residual <= q.Residual ? f : q;
        better = std::string(ModelName(winner.Model));
        if (winner.Outcome == FitOutcome::NoFiniteBest)
            better = Filled(ApproachedInALimit, {better});
    }
    // R0 is listed once because both fits hold the same value, and standard errors are listed for
    // the difference model alone.
    return {
        Line("PreferredRadius", m.PreferredRadius),
        Line("PeakResponse", m.PeakResponse),
        Line("LargestRadiusResponse", m.LargestRadiusResponse),
        Line("SuppressionIndex", m.SuppressionIndex),
        Line("Radius95", m.Radius95),
        Line("FitR0", Fitted(f, f.Parameters.R0)),
        Line("FitKc", Fitted(f, f.Parameters.Kc)),
        Line("FitWc", Fitted(f, f.Parameters.Wc)),
        Line("FitKs", Fitted(f, f.Parameters.Ks)),
        Line("FitWs", Fitted(f, f.Parameters.Ws)),
        Line("FitRSquared", Fitted(f, f.RSquared)),
        Line("FitKcStandardError", Fitted(f, f.StandardErrors.Kc)),
        Line("FitWcStandardError", Fitted(f, f.StandardErrors.Wc)),
        Line("FitKsStandardError", Fitted(f, f.StandardErrors.Ks)),
        Line("FitWsStandardError", Fitted(f, f.StandardErrors.Ws)),
        Line("SummationFieldDiameter", m.SummationFieldDiameter),
        Line("SurroundSuppressionDiameter", m.SurroundSuppressionDiameter),
        Line("SuppressionIndexFloored", m.SuppressionIndexFloored),
        Line("PreferredBarWidth", m.PreferredBarWidth),
        Line("BarWidth95", m.BarWidth95),
        Word("FitOutcome", OutcomeText(f)),
        Line("FitCentreExtent", extent(f, f.Parameters.Wc)),
        Line("FitSurroundExtent", extent(f, f.Parameters.Ws)),
        Line("FitAIC", aic(f)),
        Word("RatioOutcome", OutcomeText(q)),
        Line("RatioKc", Fitted(q, q.Parameters.Kc)),
        Line("RatioWc", Fitted(q, q.Parameters.Wc)),
        Line("RatioKs", Fitted(q, q.Parameters.Ks)),
        Line("RatioWs", Fitted(q, q.Parameters.Ws)),
        Line("RatioCentreExtent", extent(q, q.Parameters.Wc)),
        Line("RatioSurroundExtent", extent(q, q.Parameters.Ws)),
        Line("RatioRSquared", Fitted(q, q.RSquared)),
        Line("RatioAIC", aic(q)),
        Word("BetterModel", better),
    };
}

std::vector<std::pair<std::string, std::string>> AnalysisValues(const SummationAnalysis& a)
{
    std::vector<std::pair<std::string, std::string>> values;
    // The returned vector lives until the loop ends and belongs to nobody else, so its strings can
    // be moved out.
    for (AnalysisLine& line : AnalysisLines(a))
        values.emplace_back(std::move(line.Name), std::move(line.Text));
    return values;
}

} // namespace virelon::sim
