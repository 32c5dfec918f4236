// The area-summation measures on small hand-made curves, the difference-of-Gaussians fit on curves
// made from known parameters, and the texts the window and the console companion show.

#include "simulation/SummationAnalysis.h"
#include "simulation/SummationFit.h"

#include <gtest/gtest.h>

#include <gsl/gsl_randist.h>
#include <gsl/gsl_rng.h>

#include <cmath>
#include <limits>
#include <memory>
#include <numbers>

namespace virelon::sim {
namespace {

// Baseline, in spikes per second, for the hand-made curves. The expected suppression and 95 %
// figures below are worked out from it, so changing it means recomputing them: a peak of 80 ending
// at 40 gives (80 - 40) / (80 - 30) = 0.8.
constexpr double Spontaneous = 30;
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// Pairs each response with a radius, counting up by 1 from `firstRadius`, so the two lists have
// the same length; an empty list gives a curve without radii.
SummationCurve Curve(std::vector<double> response, double firstRadius = 0)
{
    SummationCurve c;
    for (std::size_t i = 0; i < response.size(); ++i)
        c.Radius.push_back(firstRadius + static_cast<double>(i));
    // The move has to follow the loop, which still reads the size of `response`.
    c.Response = std::move(response);
    c.SpontaneousActivity = Spontaneous;
    return c;
}

// One curve with its expected measures. The undefined rows set all five numbers to NaN and share
// one reason; the defined rows leave the reason empty.
struct MeasureCase {
    const char* name;
    SummationCurve curve;
    // NaN: undefined with `reason`.
    double preferred, peak, largest, suppression, radius95;
    const char* reason = "";
};

// A NaN in `expected` selects the undefined branch, because NaN equals nothing and could not be
// compared directly. There the measure must carry both the reason and a NaN value, so a stale
// number cannot pass for a result. For a defined measure `reason` is ignored.
void ExpectMeasure(const Measure& m, double expected, const char* reason, const char* what)
{
    if (std::isnan(expected)) {
        EXPECT_FALSE(m.Defined()) << what << " = " << m.Value;
        EXPECT_EQ(m.Undefined, reason) << what;
        EXPECT_TRUE(std::isnan(m.Value)) << what;
    } else {
        EXPECT_TRUE(m.Defined()) << what << ": " << m.Undefined;
        EXPECT_DOUBLE_EQ(m.Value, expected) << what;
    }
}

TEST(SummationMeasures, HandMadeCurves)
{
    // Suppression is (peak - last) / (peak - 30), so it exceeds 1 when the curve ends below the
    // baseline: (90 - 0) / (90 - 30) = 1.5. Radius95 is the first radius to reach 30 + 0.95 *
    // (peak - 30). For a peak of 80 that level is 77.5, which the 78 at radius 1 passes although
    // the peak comes at radius 3. For a peak of 130 it is 125, and a response of exactly 125
    // counts.
    const MeasureCase cases[] = {
        {"peak at the first radius", Curve({80, 70, 60, 50, 40}), 0, 80, 40, 0.8, 0},
        {"peak at the last radius: no suppression seen", Curve({30, 40, 50, 60, 70}), 4, 70, 70, 0, 4},
        {"rise and fall below the spontaneous activity", Curve({31, 60, 90, 70, 0}), 2, 90, 0, 1.5, 2},
        {"plateau: the first radius of the maximum", Curve({30, 50, 80, 80, 80, 60}), 2, 80, 60, 0.4, 2},
        {"95 % reached before the peak", Curve({30, 78, 79, 80, 40}), 3, 80, 40, 0.8, 1},
        {"95 % is of the rise above the spontaneous activity", Curve({30, 40, 125, 130, 100}), 3, 130, 100, 0.3, 2},
        {"a grating's sweep starts at radius 1", Curve({30, 90, 60, 50}, 1), 2, 90, 50, 40.0 / 60, 2},
        {"exactly four radii", Curve({30, 90, 60, 50}), 1, 90, 50, 40.0 / 60, 1},
        {"fewer than four radii", Curve({30, 90, 60}), NaN, NaN, NaN, NaN, NaN, "fewer than 4 radii computed"},
        {"no radius", Curve({}), NaN, NaN, NaN, NaN, NaN, "fewer than 4 radii computed"},
        {"flat curve", Curve({55, 55, 55, 55, 55}), NaN, NaN, NaN, NaN, NaN, "the curve is flat"},
        {"a response that is no number", Curve({30, NaN, 60, 50}), NaN, NaN, NaN, NaN, NaN,
         "a response is not a finite number"},
        {"an infinite response", Curve({30, 40, std::numeric_limits<double>::infinity(), 50}), NaN, NaN, NaN, NaN,
         NaN, "a response is not a finite number"},
    };
    for (const MeasureCase& c : cases) {
        SCOPED_TRACE(c.name);
        const SummationMeasures m = MeasureCurve(c.curve);
        ExpectMeasure(m.PreferredRadius, c.preferred, c.reason, "PreferredRadius");
        ExpectMeasure(m.PeakResponse, c.peak, c.reason, "PeakResponse");
        ExpectMeasure(m.LargestRadiusResponse, c.largest, c.reason, "LargestRadiusResponse");
        ExpectMeasure(m.SuppressionIndex, c.suppression, c.reason, "SuppressionIndex");
        ExpectMeasure(m.Radius95, c.radius95, c.reason, "Radius95");
    }
}

TEST(SummationMeasures, ACurveThatNeverRisesHasAPeakButNoSuppressionIndex)
{
    // The peak of 25 lies below the baseline of 30, so the rise that both the index and the 95 %
    // level are measured against would be -5. The three measures that need no rise stay defined.
    const SummationMeasures m = MeasureCurve(Curve({25, 20, 10, 5}));
    ExpectMeasure(m.PreferredRadius, 0, "", "PreferredRadius");
    ExpectMeasure(m.PeakResponse, 25, "", "PeakResponse");
    ExpectMeasure(m.LargestRadiusResponse, 5, "", "LargestRadiusResponse");
    const char* reason = "the curve never rises above the spontaneous activity";
    ExpectMeasure(m.SuppressionIndex, NaN, reason, "SuppressionIndex");
    ExpectMeasure(m.Radius95, NaN, reason, "Radius95");
    // This curve also has too few radii for a fit, yet the reason reported is the missing rise:
    // that check takes precedence over the fit's own count of radii.
    const SummationAnalysis a = AnalyseCurve(Curve({25, 20, 10, 5}));
    EXPECT_EQ(a.Fit.Undefined, reason);
}

TEST(SummationMeasures, AStoppedSweepIsMeasuredOverTheRadiiItComputed)
{
    auto m = std::make_unique<Model>();
    m->SpontaneousActivity = Spontaneous;
    m->ExperimentFirstRadius = 0;
    m->ExperimentRadiiComputed = 5;
    const double computed[] = {30, 60, 90, 70, 50};
    for (int r = 0; r < 5; ++r)
        m->ExperimentResults[r] = computed[r];
    m->ExperimentResults[5] = 1000; // not computed: a stale value must not count
    const SummationCurve curve = SweptCurve(*m);
    ASSERT_EQ(curve.Response.size(), 5u);
    // Radii are rebuilt from the first radius and the count, so five values from radius 0 end at
    // 4.
    EXPECT_EQ(curve.Radius.back(), 4);
    const SummationMeasures measures = MeasureCurve(curve);
    EXPECT_EQ(measures.PeakResponse.Value, 90);
    EXPECT_EQ(measures.LargestRadiusResponse.Value, 50);
    EXPECT_DOUBLE_EQ(measures.SuppressionIndex.Value, 40.0 / 60);

    // Lowering the count alone shortens the curve to 30, 60, 90, one radius short of the four that
    // the measures need.
    m->ExperimentRadiiComputed = 3;
    EXPECT_EQ(MeasureCurve(SweptCurve(*m)).SuppressionIndex.Undefined, "fewer than 4 radii computed");
    m->ExperimentFirstRadius = 1023; // a hand-made count reaching past the results is cut there
    // Taken literally, these values would run from radius 1023 to 2022; a single radius is left
    // after the cut.
    m->ExperimentRadiiComputed = 1000;
    EXPECT_EQ(SweptCurve(*m).Radius.size(), 1u);
}

// The disc integral the model is built on: a Gaussian of volume K and width w over a centred disc.
TEST(SummationFit, TheModelIsTheGaussiansIntegratedOverTheDisc)
{
    const DogParameters p{Spontaneous, 400, 12, 250, 35};
    // Midpoint rule over thin rings: each ring adds the Gaussian's density at its middle radius
    // times its circumference, and the ring width r / steps is applied once at the end. This
    // checks DogResponse by a route independent of its own formula.
    auto disc = [](double k, double w, double r) {
        const int steps = 20000;
        double sum = 0;
        for (int i = 0; i < steps; ++i) {
            const double rho = (i + 0.5) * r / steps;
            sum += k / (std::numbers::pi * w * w) * std::exp(-rho * rho / (w * w)) * 2 * std::numbers::pi * rho;
        }
        return sum * r / steps;
    };
    // At radius 0 both integrals vanish and R0 remains. At 12, the centre's width, the centre adds
    // 400 * (1 - 1/e) = 252.8 and the surround removes about 27.7, giving about 255.1. At 105,
    // three surround widths, both Gaussians are almost fully covered.
    for (double r : {0.0, 3.0, 12.0, 40.0, 105.0})
        EXPECT_NEAR(DogResponse(p, r), p.R0 + disc(p.Kc, p.Wc, r) - disc(p.Ks, p.Ws, r), 1e-5) << r;
}

// Parameters to generate a curve from and then find again. A `noise` of 0 also selects the tight
// tolerance in the test.
struct RecoveryCase {
    const char* name;
    DogParameters truth;
    int largestRadius;
    double noise; // standard deviation of the added noise, spikes per second
};

// Both ends are included: Radii(105) holds 106 values, 0 to 105.
std::vector<double> Radii(int largest)
{
    std::vector<double> r;
    for (int i = 0; i <= largest; ++i)
        r.push_back(i);
    return r;
}

// The recovery table. Without noise every parameter within 1e-4 of its value (the fit converges to
// the generating parameters; the target is 1 %); with noise within four standard errors and 10 %.
TEST(SummationFit, RecoversKnownParameters)
{
    // The braces list R0, Kc, Wc, Ks, Ws in that order, then come the largest radius and the
    // noise.
    const RecoveryCase cases[] = {
        {"strong surround, like the default field", {Spontaneous, 600, 20, 900, 45}, 105, 0},
        {"surround weaker than the centre", {Spontaneous, 400, 15, 300, 40}, 105, 0},
        {"narrow centre, wide weak surround", {Spontaneous, 200, 6, 60, 30}, 60, 0},
        {"large field", {Spontaneous, 300, 40, 250, 110}, 249, 0},
        {"a spontaneous activity of 0", {0, 500, 18, 450, 36}, 100, 0},
        {"strong surround, noisy", {Spontaneous, 600, 20, 900, 45}, 105, 5},
        {"weaker surround, noisy", {Spontaneous, 400, 15, 300, 40}, 105, 4},
        {"large field, noisy", {Spontaneous, 300, 40, 250, 110}, 249, 3},
    };
    // The deleter frees the generator even when a failed ASSERT leaves the test early.
    std::unique_ptr<gsl_rng, void (*)(gsl_rng*)> random(gsl_rng_alloc(gsl_rng_mt19937), gsl_rng_free);
    for (const RecoveryCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Reseeding for each case makes its noise independent of the cases before it, so rows can
        // be added or reordered without changing the others' results.
        gsl_rng_set(random.get(), 23);
        SummationCurve curve;
        curve.Radius = Radii(c.largestRadius);
        for (double r : curve.Radius)
            curve.Response.push_back(DogResponse(c.truth, r) + (c.noise > 0 ? gsl_ran_gaussian(random.get(), c.noise) : 0));
        // Taken from the case rather than from the constant 30, since the fit holds R0 at this
        // value and one case has a baseline of 0.
        curve.SpontaneousActivity = c.truth.R0;
        const SummationAnalysis a = AnalyseCurve(curve);
        // The parameters mean nothing after a failed fit, so this stops the whole test, including
        // the remaining cases.
        ASSERT_EQ(a.Fit.Undefined, "");
        const DogParameters& got = a.Fit.Parameters;
        const DogParameters& se = a.Fit.StandardErrors;
        // Exact equality is right here: R0 is passed through, not estimated, and for the same
        // reason its standard error is 0.
        EXPECT_EQ(got.R0, c.truth.R0) << "R0 is held at the spontaneous activity";
        EXPECT_EQ(se.R0, 0);
        // These arrays are compared by index, so all four must keep the same order.
        const double fitted[] = {got.Kc, got.Wc, got.Ks, got.Ws};
        const double errors[] = {se.Kc, se.Wc, se.Ks, se.Ws};
        const double truth[] = {c.truth.Kc, c.truth.Wc, c.truth.Ks, c.truth.Ws};
        const char* names[] = {"Kc", "wc", "Ks", "ws"};
        for (int i = 0; i < 4; ++i) {
            if (c.noise == 0) {
                EXPECT_NEAR(fitted[i] / truth[i], 1, 1e-4) << names[i];
            } else {
                // Both bounds must hold. A true width of 20 has to come back between 18 and 22,
                // and also within four of its own standard errors, which tests that the reported
                // errors are realistic.
                EXPECT_NEAR(fitted[i] / truth[i], 1, 0.10) << names[i];
                EXPECT_GT(errors[i], 0) << names[i];
                EXPECT_LE(std::fabs(fitted[i] - truth[i]), 4 * errors[i]) << names[i] << " " << fitted[i];
            }
        }
        if (c.noise == 0)
            EXPECT_NEAR(a.Fit.RSquared, 1, 1e-9);
        else
            EXPECT_GT(a.Fit.RSquared, 0.99);
    }
}

TEST(SummationFit, TheNarrowerGaussianIsTheCentre)
{
    // The same curve written the other way round: a narrow negative surround and a wide negative
    // centre is the same function as the model with the roles exchanged.
    const DogParameters truth{Spontaneous, 400, 15, 300, 40};
    // Subtracting a surround of -410 adds a Gaussian of width 14, and the centre of -290 takes
    // away one of width 42. As a start this lies close to the truth with the roles exchanged.
    const DogParameters swapped{Spontaneous, -290, 42, -410, 14};
    SummationCurve curve;
    curve.Radius = Radii(105);
    for (double r : curve.Radius)
        curve.Response.push_back(DogResponse(truth, r));
    curve.SpontaneousActivity = Spontaneous;
    // Passing this single start makes the fit begin in the exchanged form. Without reordering by
    // width afterwards, Wc would come out near 40 and both volumes negative.
    const DogFit fit = FitDog(curve.Radius, curve.Response, Spontaneous, std::span(&swapped, 1));
    ASSERT_EQ(fit.Undefined, "");
    EXPECT_NEAR(fit.Parameters.Wc, 15, 1e-6);
    EXPECT_NEAR(fit.Parameters.Kc, 400, 1e-4);
    EXPECT_NEAR(fit.Parameters.Ws, 40, 1e-6);
    EXPECT_NEAR(fit.Parameters.Ks, 300, 1e-4);
}

TEST(SummationFit, RefusesWhatItCannotFit)
{
    const DogParameters start{Spontaneous, 100, 10, 50, 30};
    const std::vector<double> four{0, 1, 2, 3};
    EXPECT_EQ(FitDog(four, {30, 50, 60, 55}, Spontaneous, std::span(&start, 1)).Undefined, "fewer than 5 radii to fit");
    const std::vector<double> five{0, 1, 2, 3, 4};
    EXPECT_EQ(FitDog(five, {30, 50, NaN, 55, 50}, Spontaneous, std::span(&start, 1)).Undefined,
              "a value of the curve is not a finite number");
    // The curve is valid here but the start is not, so the failure must surface as a reason
    // instead of as NaN parameters.
    const DogParameters bad{Spontaneous, NaN, 10, 50, 30};
    EXPECT_EQ(FitDog(five, {30, 50, 60, 55, 50}, Spontaneous, std::span(&bad, 1)).Undefined,
              "the fit did not converge");
    // Four radii are measured but not fitted.
    const SummationAnalysis a = AnalyseCurve(Curve({30, 90, 60, 50}));
    // Measures and fit have separate minimums, four radii and five, so one half of an analysis can
    // be defined while the other is not.
    EXPECT_TRUE(a.Measures.SuppressionIndex.Defined());
    EXPECT_EQ(a.Fit.Undefined, "fewer than 5 radii to fit");
}

TEST(SummationAnalysisText, NamesInOrderAndPlainUndefinedValues)
{
    SummationCurve curve;
    curve.Radius = Radii(105);
    const DogParameters truth{Spontaneous, 600, 20, 900, 45};
    for (double r : curve.Radius)
        curve.Response.push_back(DogResponse(truth, r));
    curve.SpontaneousActivity = Spontaneous;
    const auto values = AnalysisValues(AnalyseCurve(curve));
    const char* names[] = {"PreferredRadius", "PeakResponse", "LargestRadiusResponse", "SuppressionIndex",
                           "Radius95", "FitR0", "FitKc", "FitWc", "FitKs", "FitWs", "FitRSquared",
                           "FitKcStandardError", "FitWcStandardError", "FitKsStandardError",
                           "FitWsStandardError"};
    // Has to be an ASSERT: the loop below indexes `names` by the size of `values`.
    ASSERT_EQ(values.size(), std::size(names));
    for (std::size_t i = 0; i < values.size(); ++i)
        EXPECT_EQ(values[i].first, names[i]);
    // Positions follow the list above: 5 is FitR0, 6 FitKc, 7 FitWc and 10 FitRSquared.
    EXPECT_EQ(values[5].second, "30");
    EXPECT_EQ(values[6].second, "600");  // six significant digits hide the last bits of the fit
    EXPECT_EQ(values[7].second, "20");
    EXPECT_EQ(values[10].second, "1");

    // A flat curve gives the same reason for every entry, the fit's values and standard errors
    // included.
    const auto flat = AnalysisValues(AnalyseCurve(Curve({55, 55, 55, 55, 55})));
    for (const auto& [name, value] : flat)
        EXPECT_EQ(value, "undefined: the curve is flat") << name;

    EXPECT_EQ(MeasureText({0.123456789, {}}), "0.123457");
    // Digits beyond the sixth are rounded away and filled with a zero, without switching to an
    // exponent; the tiny value below does use one, with a capital E.
    EXPECT_EQ(MeasureText({-1234567.8, {}}), "-1234570");
    EXPECT_EQ(MeasureText({2.5e-7, {}}), "2.5E-7");
}

TEST(SummationAnalysisText, HintWhenTheRangeEndsBeforeTheLastArrival)
{
    SummationCurve c;
    c.RangeEndTime = 30 * 0.3;
    c.LastArrival = 9.77431276779317;
    EXPECT_EQ(RangeHint(c), "the range ends at time 9.0, before the last arrival at 9.8: the curve shows only the "
                            "rising response");
    // With one decimal both times would read 9.8 and the sentence would contradict itself, so a
    // second decimal appears when it is needed to tell them apart.
    c.RangeEndTime = 9.76;
    EXPECT_EQ(RangeHint(c), "the range ends at time 9.76, before the last arrival at 9.77: the curve shows only "
                            "the rising response");
    c.RangeEndTime = 195 * 0.3;
    EXPECT_EQ(RangeHint(c), "");
    // A range ending exactly at the last arrival is long enough; the hint needs a strictly earlier
    // end.
    c.RangeEndTime = c.LastArrival;
    EXPECT_EQ(RangeHint(c), "");
    // An undefined arrival time gives no hint, as there is nothing to compare the range with.
    c.LastArrival = NaN;
    EXPECT_EQ(RangeHint(c), "");
}

} // namespace
} // namespace virelon::sim
