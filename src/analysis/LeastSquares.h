#pragma once
// Levenberg-Marquardt (GSL's trust-region nonlinear least squares) over some of a model's four
// parameters, the others held: the polish after the fit's global search.

#include "analysis/SummationModels.h"

#include <array>
#include <limits>
#include <span>

namespace virelon::sim {

// Which of (Kc, wc, Ks, ws) move; `TiedWidths` moves ws with wc (a surround as wide as the centre).
struct FreeParameters {
    std::array<bool, 4> Moves{true, true, true, true};
    bool TiedWidths = false;
    // Keeps the moving parameters strictly inside the constraints: each moves as its logarithm,
    // and ws as the logarithm of ws - wc; a bound is then only approached, never crossed.
    bool Inside = false;
    // The minimiser stops once a width passes this or a gain passes GainEscape: it is running off
    // to a limit, where no finite best point lies.
    double WidthEscape = std::numeric_limits<double>::infinity();
    double GainEscape = std::numeric_limits<double>::infinity();
    int Count() const;
};

struct Polished {
    bool Finite = false;            // the minimiser ended at finite values
    std::array<double, 4> At{};     // (Kc, wc, Ks, ws)
    double Residual = 0;            // the sum of squared residuals there
    // The standard errors of the moving parameters from the covariance at the end point, scaled by
    // the residual variance Residual / (n - moving); NaN where the curve does not determine a
    // parameter, and for the held ones.
    std::array<double, 4> StandardErrors{};
};

// Minimises sum (ModelRise(r_i) - rise_i)^2 from `start`.
Polished Polish(SummationModel model, std::span<const double> radius, std::span<const double> rise,
                const std::array<double, 4>& start, const FreeParameters& free);

} // namespace virelon::sim
