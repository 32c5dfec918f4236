#pragma once
// The two area-summation models of a centred disc, each a centre and a surround Gaussian
// K / (pi w^2) exp(-rho^2 / w^2) integrated over the disc of radius r, whose share of the
// Gaussian's volume is
//     L(r, w) = 1 - exp(-(r/w)^2).
// (The erf form of the papers integrates along one dimension; for a disc this form is exact.)
//
// Difference of Gaussians (Sceniak et al. 1999; DeAngelis et al. 1994): the surround subtracts,
//     R(r) = R0 + Kc L(r, wc) - Ks L(r, ws).
// Ratio of Gaussians (Cavanaugh, Bair and Movshon 2002): the surround divides,
//     R(r) = R0 + Kc L(r, wc) / (1 + Ks L(r, ws)).
// Kc and Ks are gains (spikes per time unit for the difference, Ks has no unit in the ratio), wc
// and ws widths in pixels, R0 the response to no stimulus, held at the spontaneous activity.

#include <array>
#include <string_view>

namespace virelon::sim {

enum class SummationModel { DifferenceOfGaussians, RatioOfGaussians };

// The model's name as the analysis texts give it.
std::string_view ModelName(SummationModel model);

struct DogParameters {
    double R0 = 0, Kc = 0, Wc = 0, Ks = 0, Ws = 0;
};

// L(r, w); a width of 0 is a step at radius 0.
double CoveredShare(double radius, double width);

double ModelResponse(SummationModel model, const DogParameters& p, double radius);
inline double DogResponse(const DogParameters& p, double radius)
{
    return ModelResponse(SummationModel::DifferenceOfGaussians, p, radius);
}

// The response above R0 and its derivatives by (Kc, wc, Ks, ws), in that order.
double ModelRise(SummationModel model, const std::array<double, 4>& p, double radius,
                 std::array<double, 4>* derivatives);

} // namespace virelon::sim
