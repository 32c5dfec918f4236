// The analysis as the name=value lines every door shows, and the hint about the averaged range.

#include "analysis/SummationAnalysis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

namespace virelon::sim {
namespace {

constexpr double Spontaneous = 30;

// The radii are the indices of the responses, so a curve sampled from 0 upwards needs no radii of
// its own.
SummationCurve Curve(std::vector<double> response)
{
    SummationCurve c;
    for (std::size_t i = 0; i < response.size(); ++i)
        c.Radius.push_back(static_cast<double>(i));
    c.Response = std::move(response);
    c.SpontaneousActivity = Spontaneous;
    return c;
}

// Returns the text of the first line with this name. A missing name fails the test without ending
// it and gives an empty string, so the checks after it still run.
std::string Value(const std::vector<std::pair<std::string, std::string>>& values, const std::string& name)
{
    for (const auto& [n, v] : values)
        if (n == name)
            return v;
    ADD_FAILURE() << "no " << name;
    return {};
}

TEST(SummationAnalysisText, NamesInOrderAndPlainValues)
{
    std::vector<double> y;
    for (int r = 0; r <= 105; ++r)
        y.push_back(DogResponse({Spontaneous, 600, 20, 900, 45}, r));
    const auto values = AnalysisValues(AnalyseCurve(Curve(y)));
    // The order is part of what is tested: each position is compared, so a new line in the
    // analysis also needs its place here.
    const char* names[] = {"PreferredRadius", "PeakResponse", "LargestRadiusResponse", "SuppressionIndex",
                           "Radius95", "FitR0", "FitKc", "FitWc", "FitKs", "FitWs", "FitRSquared",
                           "FitKcStandardError", "FitWcStandardError", "FitKsStandardError",
                           "FitWsStandardError", "SummationFieldDiameter", "SurroundSuppressionDiameter",
                           "SuppressionIndexFloored", "PreferredBarWidth", "BarWidth95", "FitOutcome",
                           "FitCentreExtent", "FitSurroundExtent", "FitAIC", "RatioOutcome", "RatioKc", "RatioWc",
                           "RatioKs", "RatioWs", "RatioCentreExtent", "RatioSurroundExtent", "RatioRSquared",
                           "RatioAIC", "BetterModel"};
    // Has to stop the test on a mismatch, or the loop could read past the end of names.
    ASSERT_EQ(values.size(), std::size(names));
    for (std::size_t i = 0; i < values.size(); ++i)
        EXPECT_EQ(values[i].first, names[i]);
    EXPECT_EQ(Value(values, "FitR0"), "30");
    EXPECT_EQ(Value(values, "FitKc"), "600"); // six significant digits hide the last bits of the fit
    EXPECT_EQ(Value(values, "FitWc"), "20");
    EXPECT_EQ(Value(values, "FitRSquared"), "1");
    EXPECT_EQ(Value(values, "FitOutcome"), "converged");
    // The extents are twice the widths: 2 x 20 here and 2 x 45 for the surround.
    EXPECT_EQ(Value(values, "FitCentreExtent"), "40");
    EXPECT_EQ(Value(values, "FitSurroundExtent"), "90");
    EXPECT_EQ(Value(values, "BetterModel"), "difference of Gaussians");

    // A flat curve outranks the other reasons: even the bar widths, which a disc sweep lacks
    // anyway, report the flatness.
    const auto flat = AnalysisValues(AnalyseCurve(Curve({55, 55, 55, 55, 55})));
    for (const auto& [name, value] : flat)
        if (name != "BetterModel")
            EXPECT_EQ(value, "undefined: the curve is flat") << name;

    // Six significant digits in each case. A large number keeps its plain form with zeros filled
    // in, -1234567.8 becoming -1234570, while a very small one gets an exponent without padding.
    EXPECT_EQ(MeasureText({0.123456789, {}}), "0.123457");
    EXPECT_EQ(MeasureText({-1234567.8, {}}), "-1234570");
    EXPECT_EQ(MeasureText({2.5e-7, {}}), "2.5E-7");
}

// Behind each text is its exact number (what the Python module hands out): the 2w extents are twice
// the fitted widths to the bit, and a word or an undefined measure has none.
TEST(SummationAnalysisText, EachLineCarriesTheExactNumberBehindItsText)
{
    std::vector<double> y;
    for (int r = 0; r <= 80; ++r)
        y.push_back(DogResponse({Spontaneous, 300, 12.3456789, 0, 50}, r));
    const SummationAnalysis analysis = AnalyseCurve(Curve(y));
    const std::vector<AnalysisLine> lines = AnalysisLines(analysis);
    const auto texts = AnalysisValues(analysis);
    ASSERT_EQ(lines.size(), texts.size());
    // Like Value above, but for the number: a missing name fails the test and gives 0.
    auto value = [&](const std::string& name) {
        for (const AnalysisLine& l : lines)
            if (l.Name == name)
                return l.Value;
        ADD_FAILURE() << "no " << name;
        return 0.0;
    };
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(lines[i].Name);
        // Both forms have to agree line by line, in name, text and order.
        EXPECT_EQ(std::make_pair(lines[i].Name, lines[i].Text), texts[i]);
        // Words have no number behind them, so their lines must carry NaN rather than a 0 that
        // could pass for a result.
        if (lines[i].Text.starts_with("undefined") || lines[i].Name.ends_with("Outcome") || lines[i].Name == "BetterModel") {
            EXPECT_TRUE(std::isnan(lines[i].Value));
        } else {
            // Formatting the number again must give the same text, which ties the two together
            // without repeating the expected values.
            EXPECT_EQ(MeasureText({lines[i].Value, {}}), lines[i].Text);
        }
    }
    // Compared exactly, not within a tolerance: doubling a double only changes its exponent, so no
    // rounding can excuse a difference.
    EXPECT_EQ(value("FitCentreExtent"), 2 * analysis.Fit.Parameters.Wc);
    EXPECT_EQ(value("RatioCentreExtent"), 2 * analysis.Ratio.Parameters.Wc);
    EXPECT_EQ(value("FitWc"), analysis.Fit.Parameters.Wc);
    EXPECT_TRUE(std::isnan(value("FitSurroundExtent"))); // no surround: the bound leaves it undetermined
}

// A fit on a bound gives the values it determines and names the bound for the others.
TEST(SummationAnalysisText, ABoundNamesWhatItLeavesUndetermined)
{
    std::vector<double> y;
    for (int r = 0; r <= 80; ++r)
        y.push_back(DogResponse({Spontaneous, 300, 12, 0, 50}, r));
    const auto values = AnalysisValues(AnalyseCurve(Curve(y)));
    // The same text appears after "on a bound: " in the outcome and after "undefined: " in each
    // line the bound leaves open. With Ks = 0 the surround term vanishes whatever Ws is, so Ws,
    // its extent and its error have no value, while Ks itself is determined and shown as 0.
    const std::string bound = "no surround in this curve (Ks = 0)";
    EXPECT_EQ(Value(values, "FitOutcome"), "on a bound: " + bound);
    EXPECT_EQ(Value(values, "FitKc"), "300");
    EXPECT_EQ(Value(values, "FitKs"), "0");
    EXPECT_EQ(Value(values, "FitWs"), "undefined: " + bound);
    EXPECT_EQ(Value(values, "FitSurroundExtent"), "undefined: " + bound);
    EXPECT_EQ(Value(values, "FitWsStandardError"), "undefined: " + bound);
}

// The hint compares the last averaged point, (PSTHend - 1) x TimeScale, with the last arrival.
TEST(SummationAnalysisText, HintWhenTheLastAveragedPointPrecedesTheLastArrival)
{
    auto m = std::make_unique<Model>();
    m->MaxArrivalDelay = 9.77431276779317;
    m->TimeScale = 0.3;
    // Changes the end of the range on the shared model and reads the curve again, so each call
    // tests one end with the same arrival.
    auto hint = [&](int end) {
        m->PSTHend = end;
        return RangeHint(SweptCurve(*m));
    };
    // (30 - 1) x 0.3 = 8.7. The next end tried, 33, gives 32 x 0.3 = 9.6 and is still too early.
    EXPECT_EQ(hint(30), "the range ends at time 8.7, before the last arrival at 9.8: the curve shows only the "
                        "rising response");
    EXPECT_EQ(hint(33), "the range ends at time 9.6, before the last arrival at 9.8: the curve shows only the "
                        "rising response");
    EXPECT_EQ(hint(34), ""); // 9.9 is after the last arrival
    EXPECT_EQ(hint(195), "");
    SummationCurve c;
    // With one decimal both times would read 9.8 and the sentence would contradict itself, so a
    // second decimal has to appear.
    c.RangeEndTime = 9.76;
    c.LastArrival = 9.77;
    EXPECT_EQ(RangeHint(c), "the range ends at time 9.76, before the last arrival at 9.77: the curve shows only "
                            "the rising response");
    // Without a known last arrival there is nothing to compare, so no hint is given.
    c.LastArrival = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(RangeHint(c), "");
}

} // namespace
} // namespace virelon::sim
