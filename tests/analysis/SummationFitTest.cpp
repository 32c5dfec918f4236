// The two area-summation models and their global fit: recovery of each model's parameters from its
// own curves inside the constraints and on their bounds, the limits no finite parameters reach,
// and the comparison of the two by their AIC.

#include "analysis/SummationAnalysis.h"

#include <gtest/gtest.h>

#include <gsl/gsl_randist.h>
#include <gsl/gsl_rng.h>

#include <cmath>
#include <limits>
#include <memory>
#include <numbers>

namespace virelon::sim {
namespace {

constexpr double Spontaneous = 30;
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr auto Dog = SummationModel::DifferenceOfGaussians;
constexpr auto Rog = SummationModel::RatioOfGaussians;

std::vector<double> Radii(int largest)
{
    std::vector<double> r;
    for (int i = 0; i <= largest; ++i)
        r.push_back(i);
    return r;
}

std::vector<double> CurveOf(SummationModel model, const DogParameters& p, const std::vector<double>& radius,
                            double noise = 0, unsigned seed = 23)
{
    std::unique_ptr<gsl_rng, void (*)(gsl_rng*)> random(gsl_rng_alloc(gsl_rng_mt19937), gsl_rng_free);
    gsl_rng_set(random.get(), seed);
    std::vector<double> y;
    for (double r : radius)
        y.push_back(ModelResponse(model, p, r) + (noise > 0 ? gsl_ran_gaussian(random.get(), noise) : 0));
    return y;
}

// The disc integral both models are built on: a Gaussian of volume K and width w over a centred disc.
TEST(SummationModels, TheGaussiansAreIntegratedOverTheDisc)
{
    auto disc = [](double k, double w, double r) {
        const int steps = 20000;
        double sum = 0;
        for (int i = 0; i < steps; ++i) {
            const double rho = (i + 0.5) * r / steps;
            sum += k / (std::numbers::pi * w * w) * std::exp(-rho * rho / (w * w)) * 2 * std::numbers::pi * rho;
        }
        return sum * r / steps;
    };
    const DogParameters p{Spontaneous, 400, 12, 2.5, 35};
    for (double r : {0.0, 3.0, 12.0, 40.0, 105.0}) {
        SCOPED_TRACE(r);
        EXPECT_NEAR(ModelResponse(Dog, p, r), p.R0 + disc(p.Kc, p.Wc, r) - disc(p.Ks, p.Ws, r), 1e-5);
        EXPECT_NEAR(ModelResponse(Rog, p, r), p.R0 + disc(p.Kc, p.Wc, r) / (1 + disc(p.Ks, p.Ws, r)), 1e-5);
    }
}

// Every parameter within 1e-4 of its value, NaN where the outcome says it is not determined.
void ExpectParameters(const ModelFit& fit, const DogParameters& truth)
{
    const double got[] = {fit.Parameters.Kc, fit.Parameters.Wc, fit.Parameters.Ks, fit.Parameters.Ws};
    const double want[] = {truth.Kc, truth.Wc, truth.Ks, truth.Ws};
    const char* names[] = {"Kc", "wc", "Ks", "ws"};
    EXPECT_EQ(fit.Parameters.R0, truth.R0) << "R0 is held at the spontaneous activity";
    for (int i = 0; i < 4; ++i) {
        if (std::isnan(want[i]))
            EXPECT_TRUE(std::isnan(got[i])) << names[i] << " = " << got[i];
        else if (want[i] == 0)
            EXPECT_EQ(got[i], 0) << names[i];
        else
            EXPECT_NEAR(got[i] / want[i], 1, 1e-4) << names[i] << " = " << got[i];
    }
}

struct RecoveryCase {
    const char* name;
    SummationModel model;
    DogParameters truth; // NaN: not determined by such a curve
    int largestRadius;
    FitOutcome outcome;
    const char* reason = "";
};

TEST(SummationFit, RecoversEachModelFromItsOwnCurves)
{
    const RecoveryCase cases[] = {
        {"strong surround, like the default field", Dog, {Spontaneous, 600, 20, 900, 45}, 105, FitOutcome::Converged},
        {"surround weaker than the centre", Dog, {Spontaneous, 400, 15, 300, 40}, 105, FitOutcome::Converged},
        {"narrow centre, wide weak surround", Dog, {Spontaneous, 200, 6, 60, 30}, 60, FitOutcome::Converged},
        {"large field", Dog, {Spontaneous, 300, 40, 250, 110}, 249, FitOutcome::Converged},
        {"a spontaneous activity of 0", Dog, {0, 500, 18, 450, 36}, 100, FitOutcome::Converged},
        {"surround only a little wider", Dog, {Spontaneous, 500, 20, 420, 26}, 105, FitOutcome::Converged},
        {"no surround", Dog, {Spontaneous, 300, 12, 0, NaN}, 80, FitOutcome::Boundary,
         "no surround in this curve (Ks = 0)"},
        {"divisive surround", Rog, {Spontaneous, 400, 10, 2, 30}, 105, FitOutcome::Converged},
        {"weak divisive surround", Rog, {Spontaneous, 200, 15, 0.6, 45}, 150, FitOutcome::Converged},
        {"strong divisive surround, large field", Rog, {Spontaneous, 800, 30, 6, 70}, 249, FitOutcome::Converged},
        {"division by a surround as wide as the centre", Rog, {Spontaneous, 300, 10, 1.5, 10}, 80,
         FitOutcome::Boundary, "the surround is no wider than the centre (ws = wc)"},
        {"no divisive surround", Rog, {Spontaneous, 300, 12, 0, NaN}, 80, FitOutcome::Boundary,
         "no surround in this curve (Ks = 0)"},
    };
    for (const RecoveryCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<double> radius = Radii(c.largestRadius);
        DogParameters generating = c.truth;
        if (std::isnan(generating.Ws))
            generating.Ws = 50;
        const ModelFit fit = FitModel(c.model, radius, CurveOf(c.model, generating, radius), c.truth.R0);
        ASSERT_EQ(fit.Outcome, c.outcome) << fit.Reason;
        EXPECT_EQ(fit.Reason, c.reason);
        ExpectParameters(fit, c.truth);
        EXPECT_NEAR(fit.RSquared, 1, 1e-9);
        EXPECT_EQ(fit.Drawn(), c.outcome == FitOutcome::Converged);
        EXPECT_EQ(fit.StandardErrors.R0, 0);
    }
}

// With noise the parameters lie within four of their standard errors and 10 % of the truth.
TEST(SummationFit, NoisyCurvesStayWithinTheirStandardErrors)
{
    const RecoveryCase cases[] = {
        {"strong surround, noisy", Dog, {Spontaneous, 600, 20, 900, 45}, 105, FitOutcome::Converged},
        {"weaker surround, noisy", Dog, {Spontaneous, 400, 15, 300, 40}, 105, FitOutcome::Converged},
        {"divisive surround, noisy", Rog, {Spontaneous, 400, 10, 2, 30}, 105, FitOutcome::Converged},
    };
    for (const RecoveryCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<double> radius = Radii(c.largestRadius);
        const ModelFit fit = FitModel(c.model, radius, CurveOf(c.model, c.truth, radius, 3), Spontaneous);
        ASSERT_EQ(fit.Outcome, c.outcome) << fit.Reason;
        const double got[] = {fit.Parameters.Kc, fit.Parameters.Wc, fit.Parameters.Ks, fit.Parameters.Ws};
        const double se[] = {fit.StandardErrors.Kc, fit.StandardErrors.Wc, fit.StandardErrors.Ks,
                             fit.StandardErrors.Ws};
        const double want[] = {c.truth.Kc, c.truth.Wc, c.truth.Ks, c.truth.Ws};
        for (int i = 0; i < 4; ++i) {
            EXPECT_NEAR(got[i] / want[i], 1, 0.10) << i;
            EXPECT_GT(se[i], 0) << i;
            EXPECT_LE(std::fabs(got[i] - want[i]), 4 * se[i]) << i << " " << got[i];
        }
        EXPECT_GT(fit.RSquared, 0.99);
    }
}

// Curves that no finite parameters fit best: each says which limit describes it, and none is
// reported as a fit.
TEST(SummationFit, LimitsWithoutAFiniteBestPointAreNoFit)
{
    const std::vector<double> radius = Radii(80);
    struct Case {
        const char* name;
        SummationModel model;
        std::vector<double> response;
        const char* reasonStart;
    };
    std::vector<double> coinciding, parabola, divisive;
    for (double r : radius) {
        // The difference model's limit as ws -> wc with both gains without bound.
        const double u = (r / 20) * (r / 20);
        coinciding.push_back(Spontaneous - 100 * CoveredShare(r, 20) + 150 * 2 * u * std::exp(-u));
        parabola.push_back(Spontaneous + 0.01 * r * r);
    }
    const Case cases[] = {
        {"centre and surround coincide", Dog, coinciding,
         "no finite best fit: centre and surround are not separable in this curve"},
        {"a rise without end", Dog, parabola, "no finite best fit: a Gaussian wider than the swept radii"},
        {"a rise without end, divided", Rog, parabola, "no finite best fit: a Gaussian wider than the swept radii"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ModelFit fit = FitModel(c.model, radius, c.response, Spontaneous);
        EXPECT_EQ(fit.Outcome, FitOutcome::NoFiniteBest);
        EXPECT_TRUE(fit.Reason.starts_with(c.reasonStart)) << fit.Reason;
        EXPECT_FALSE(fit.Drawn());
        EXPECT_FALSE(fit.HasBestPoint());
        EXPECT_TRUE(std::isnan(fit.Parameters.Kc) && std::isnan(fit.Parameters.Ks));
    }
}

// A division cannot take a response below R0: for a curve that rises a little and falls far below
// it, the best the ratio model does within its constraints is no response at all, and it says so
// (a small field's curve, Speed 5 and Period 5, as the program computes it).
TEST(SummationFit, ADivisionThatCannotFollowTheFallGivesNoResponse)
{
    const std::vector<double> response{30.07, 30.35, 30.85, 31.71, 32.48, 33.02, 32.77, 31.55, 28.59, 23.52,
                                       15.82, 7.21,  -2.45, -16.64, -29.86, -43.44, -54.28, -63.63, -70.03, -72.73};
    const ModelFit fit = FitModel(Rog, Radii(19), response, Spontaneous);
    EXPECT_EQ(fit.Outcome, FitOutcome::Boundary);
    EXPECT_EQ(fit.Reason, "within the constraints the best description is no response at all (Kc = 0)");
    EXPECT_EQ(fit.Parameters.Kc, 0);
    EXPECT_TRUE(std::isnan(fit.Parameters.Wc));
    EXPECT_FALSE(fit.Drawn());
}

TEST(SummationFit, RefusesWhatItCannotFit)
{
    EXPECT_EQ(FitDog({0, 1, 2, 3}, {30, 50, 60, 55}, Spontaneous).Reason, "fewer than 5 radii to fit");
    const ModelFit nan = FitDog({0, 1, 2, 3, 4}, {30, 50, NaN, 55, 50}, Spontaneous);
    EXPECT_EQ(nan.Outcome, FitOutcome::NotFitted);
    EXPECT_EQ(nan.Reason, "a value of the curve is not a finite number");
    EXPECT_EQ(FitDog({0, 1, 2, 3, 4}, {30, 50, 60, 55, 50}, NaN).Reason,
              "a value of the curve is not a finite number");
}

SummationCurve Swept(std::vector<double> response)
{
    SummationCurve c;
    c.Radius = Radii(static_cast<int>(response.size()) - 1);
    c.Response = std::move(response);
    c.SpontaneousActivity = Spontaneous;
    return c;
}

// The model that made a noisy curve has the smaller AIC, and is named.
TEST(SummationAnalysis, TheBetterModelIsTheOneThatMadeTheCurve)
{
    const std::vector<double> radius = Radii(105);
    const DogParameters dog{Spontaneous, 600, 20, 900, 45}, rog{Spontaneous, 400, 10, 2, 30};
    const SummationAnalysis subtractive = AnalyseCurve(Swept(CurveOf(Dog, dog, radius, 2)));
    const SummationAnalysis divisive = AnalyseCurve(Swept(CurveOf(Rog, rog, radius, 2)));
    ASSERT_TRUE(subtractive.Fit.HasBestPoint() && divisive.Ratio.HasBestPoint());
    EXPECT_LT(subtractive.Fit.Residual, subtractive.Ratio.Residual);
    EXPECT_LT(divisive.Ratio.Residual, divisive.Fit.Residual);
    auto better = [](const SummationAnalysis& a) {
        for (const auto& [name, value] : AnalysisValues(a))
            if (name == "BetterModel")
                return value;
        return std::string();
    };
    EXPECT_EQ(better(subtractive), "difference of Gaussians");
    EXPECT_EQ(better(divisive), "ratio of Gaussians");
    // The AIC of a least-squares fit: n ln(RSS / n) + 2 k, k = 4.
    const double n = 106;
    EXPECT_NEAR(subtractive.Fit.Aic, n * std::log(subtractive.Fit.Residual / n) + 8, 1e-9);
}

// A grating fills the field at every step and an inverted disc darkens a hole in a lit field: the
// disc models are not fitted to either, and the measures remain.
TEST(SummationAnalysis, TheDiscModelsAreNotFittedToOtherStimuli)
{
    const std::vector<double> radius = Radii(105);
    SummationCurve grating = Swept(CurveOf(Dog, {Spontaneous, 600, 20, 900, 45}, radius));
    grating.Grating = true;
    SummationCurve inverted = grating;
    inverted.Grating = false;
    inverted.Inverted = true;
    for (const auto& [curve, reason] :
         {std::pair{grating, "a grating fills the field at every step: the disc models do not apply"},
          std::pair{inverted, "an inverted stimulus darkens a disc in a lit field: the disc models do not apply"}}) {
        SCOPED_TRACE(reason);
        const SummationAnalysis a = AnalyseCurve(curve);
        EXPECT_EQ(a.Fit.Outcome, FitOutcome::NotFitted);
        EXPECT_EQ(a.Fit.Reason, reason);
        EXPECT_EQ(a.Ratio.Reason, reason);
        EXPECT_TRUE(a.Measures.SuppressionIndex.Defined());
    }
}

} // namespace
} // namespace virelon::sim
