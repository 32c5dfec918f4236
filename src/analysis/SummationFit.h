#pragma once
// The least-squares fit of an area-summation model (SummationModels.h) to a swept curve, with
// Kc, Ks >= 0 and ws >= wc, found globally: the gains are solved exactly (nonnegative least
// squares, or the one linear gain of the ratio model) over a grid of the widths (and of the ratio
// model's Ks), and the best points of the open region and of each of its bounds are polished with
// Levenberg-Marquardt. The best point is reported with where it lies: inside the constraints, on a
// bound (the curve shows no surround, say), or nowhere, when the curve is best described only in a
// limit that no finite parameters reach (centre and surround widths coinciding with both gains
// growing without bound). Only a fit inside the constraints is drawn.

#include "analysis/SummationModels.h"

#include <string>
#include <vector>

namespace virelon::sim {

enum class FitOutcome {
    NotFitted,   // the curve cannot be fitted (too few radii, no rise, a grating...)
    Converged,   // a finite best point inside the constraints
    Boundary,    // a finite best point on a bound; Reason names it, NaN parameters are not determined
    NoFiniteBest // no finite parameters reach the best description; Reason says which limit does
};

struct ModelFit {
    SummationModel Model = SummationModel::DifferenceOfGaussians;
    FitOutcome Outcome = FitOutcome::NotFitted;
    std::string Reason;          // empty when converged
    DogParameters Parameters;    // R0 held at the spontaneous activity; NaN where not determined
    // From the covariance at the best point scaled by the residual variance: since the model
    // neuron has no noise, they tell how sharply the curve's misfit pins each parameter, not how a
    // repeated measurement would scatter. 0 for R0 (held), NaN where not determined.
    DogParameters StandardErrors;
    double RSquared = 0;         // 1 - residual / total sum of squares about the mean response
    // The sum of squared residuals at the best point, or the one approached in the limit when
    // there is no finite best point.
    double Residual = 0;
    // n ln(Residual / n) + 2 k with k = 4 fitted parameters: smaller is better, between models of
    // the same curve.
    double Aic = 0;
    bool HasBestPoint() const { return Outcome == FitOutcome::Converged || Outcome == FitOutcome::Boundary; }
    bool Drawn() const { return Outcome == FitOutcome::Converged; }
};

// Fewer radii than this leave no residual to judge the four parameters by.
inline constexpr int FewestRadiiToFit = 5;

ModelFit FitModel(SummationModel model, const std::vector<double>& radius, const std::vector<double>& response,
                  double r0);

// The difference-of-Gaussians fit.
inline ModelFit FitDog(const std::vector<double>& radius, const std::vector<double>& response, double r0)
{
    return FitModel(SummationModel::DifferenceOfGaussians, radius, response, r0);
}

} // namespace virelon::sim
