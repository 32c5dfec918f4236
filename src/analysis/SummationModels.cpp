/*
 * Evaluates both summation models from one shared building block, the covered share of a Gaussian
 * together with its derivative by the width. ModelRise combines a centre and a surround share into
 * the rise and, on request, its gradient, and ModelResponse adds R0 to that rise.
 */
#include "analysis/SummationModels.h"

#include "model/Translatable.h"

#include <cmath>

namespace virelon::sim {

namespace {

// L(r, w) and its derivative by w, defined for every w: far beyond the width the derivative is 0
// rather than 0 x infinity.
struct Share {
    double value;
    double byWidth;
};

Share ShareOf(double radius, double width)
{
    if (width == 0)
        return {radius != 0 ? 1.0 : 0.0, 0.0};
    const double u = (radius / width) * (radius / width);
    // From about 745 on exp(-u) vanishes in double precision. The negated test also catches an
    // infinite u from a tiny width.
    if (!(u < 745))
        return {1.0, 0.0};
    // expm1 keeps the digits of a small share: for u = 1e-20 it gives 1e-20, where 1 - exp(-u)
    // would give 0.
    return {-std::expm1(-u), -std::exp(-u) * 2 * u / width};
}

} // namespace

std::string_view ModelName(SummationModel model)
{
    return model == SummationModel::DifferenceOfGaussians ? QT_TRANSLATE_NOOP("Analysis", "difference of Gaussians") : QT_TRANSLATE_NOOP("Analysis", "ratio of Gaussians");
}

double CoveredShare(double radius, double width) { return ShareOf(radius, width).value; }

double ModelRise(SummationModel model, const std::array<double, 4>& p, double radius,
                 std::array<double, 4>* d)
{
    const double kc = p[0], ks = p[2];
    const Share c = ShareOf(radius, p[1]);
    const Share s = ShareOf(radius, p[3]);
    if (model == SummationModel::DifferenceOfGaussians) {
        if (d)
            *d = {c.value, kc * c.byWidth, -s.value, -ks * s.byWidth};
        return kc * c.value - ks * s.value;
    }
    // With Ks >= 0 the divisor is at least 1. For Kc = 10, Ks = 1 and shares 0.8 and 0.6 the rise
    // is 8 / 1.6 = 5.
    const double divisor = 1 + ks * s.value;
    const double rise = kc * c.value / divisor;
    if (d)
        *d = {c.value / divisor, kc * c.byWidth / divisor, -rise * s.value / divisor,
              -rise * ks * s.byWidth / divisor};
    return rise;
}

double ModelResponse(SummationModel model, const DogParameters& p, double radius)
{
    return p.R0 + ModelRise(model, {p.Kc, p.Wc, p.Ks, p.Ws}, radius, nullptr);
}

} // namespace virelon::sim
