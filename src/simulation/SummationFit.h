#pragma once
// The difference-of-Gaussians area-summation model (Sceniak et al. 1999) for a centred disc, and
// its least-squares fit to a swept curve.
//
// An excitatory centre and an inhibitory surround, each a 2-D Gaussian K / (pi w^2) exp(-rho^2 / w^2)
// centred on the disc, integrated over the disc of radius r: the integral of exp(-rho^2 / w^2) over
// the disc is pi w^2 (1 - exp(-r^2 / w^2)), so
//     R(r) = R0 + Kc (1 - exp(-(r/wc)^2)) - Ks (1 - exp(-(r/ws)^2)).
// Kc and Ks are the responses of the whole centre and surround, wc and ws their widths. (The erf
// form of the original paper integrates along one dimension only; for a disc this form is exact.)
// R0 is held at the spontaneous activity, the response to no stimulus, which the program knows
// exactly; the fit finds Kc, wc, Ks and ws.

#include <span>
#include <string>
#include <vector>

namespace virelon::sim {

struct DogParameters {
    double R0 = 0, Kc = 0, Wc = 0, Ks = 0, Ws = 0;
};

double DogResponse(const DogParameters& p, double radius);

struct DogFit {
    std::string Undefined;       // empty when the fit converged
    DogParameters Parameters;    // wc <= ws: the narrower Gaussian is the centre
    DogParameters StandardErrors; // from the covariance at the minimum; R0's is 0 (held); NaN where
                                  // the curve does not determine a parameter
    double RSquared = 0;          // 1 - residual / total sum of squares about the mean response
};

// Fewer radii than this leave no residual to judge the four parameters by.
inline constexpr int FewestRadiiToFit = 5;

// Levenberg-Marquardt from each start (GSL's nonlinear least squares); the converged fit with the
// smallest residual wins. Undefined when there are too few radii or no start converges.
DogFit FitDog(const std::vector<double>& radius, const std::vector<double>& response, double r0,
              std::span<const DogParameters> starts);

} // namespace virelon::sim
