/*
 * Fits the difference-of-Gaussians curve by nonlinear least squares with GSL. FitDog checks the
 * input, then tries each start in one shared workspace, while Residuals and Jacobian give the
 * solver the model's errors and slopes through a Data record. CoveredShare supplies the value and
 * derivative for both, and DogResponse uses it too, so the fitted and the evaluated curve follow
 * one formula. The best converged run is kept, its Gaussians are put in order, and R squared is
 * taken from its residual.
 */
#include "simulation/SummationFit.h"

#include <gsl/gsl_errno.h>
#include <gsl/gsl_matrix.h>
#include <gsl/gsl_multifit_nlinear.h>
#include <gsl/gsl_vector.h>

#include <cmath>
#include <limits>
#include <memory>
#include <utility>

namespace virelon::sim {

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// 1 - exp(-(r/w)^2) and its derivative by w, defined for every w: a width of 0 is a step at
// radius 0, and far beyond the width the derivative is 0 rather than 0 x infinity.
struct Covered {
    double value;
    double byWidth;
};

Covered CoveredShare(double radius, double width)
{
    if (width == 0)
        return {radius != 0 ? 1.0 : 0.0, 0.0};
    // Only the square of the ratio enters, so a negative width met by the solver gives the same
    // share as its positive twin. At radius = width, u is 1 and the share is about 0.632.
    const double u = (radius / width) * (radius / width);
    // Written as a negation so that an infinite or NaN u also ends here. At 700 the exponential is
    // near 1e-304, far too small to change a share of 1.
    if (!(u < 700))
        return {1.0, 0.0};
    const double e = std::exp(-u);
    // expm1 keeps the digits of small shares: for u = 1e-20, 1 - exp(-u) would round to 0.
    return {-std::expm1(-u), -e * 2 * u / width};
}

// Holds references, so the vectors must outlive the solver calls; in FitDog they are the caller's
// arguments.
struct Data {
    const std::vector<double>& radius;
    const std::vector<double>& response;
    double r0;
};

// x = (Kc, wc, Ks, ws); f_i = R(r_i) - y_i.
int Residuals(const gsl_vector* x, void* params, gsl_vector* f)
{
    const auto& d = *static_cast<const Data*>(params);
    const double kc = gsl_vector_get(x, 0), wc = gsl_vector_get(x, 1);
    const double ks = gsl_vector_get(x, 2), ws = gsl_vector_get(x, 3);
    for (std::size_t i = 0; i < d.radius.size(); ++i) {
        const double r = d.radius[i];
        gsl_vector_set(f, i, d.r0 + kc * CoveredShare(r, wc).value - ks * CoveredShare(r, ws).value - d.response[i]);
    }
    return GSL_SUCCESS;
}

// Row i holds the slopes of residual i by Kc, wc, Ks and ws, in the order in which Residuals reads
// x. The surround columns are negative because its term is subtracted. A change to the model in
// Residuals must be mirrored here, or the solver steps along wrong slopes.
int Jacobian(const gsl_vector* x, void* params, gsl_matrix* jacobian)
{
    const auto& d = *static_cast<const Data*>(params);
    const double kc = gsl_vector_get(x, 0), wc = gsl_vector_get(x, 1);
    const double ks = gsl_vector_get(x, 2), ws = gsl_vector_get(x, 3);
    for (std::size_t i = 0; i < d.radius.size(); ++i) {
        const Covered c = CoveredShare(d.radius[i], wc);
        const Covered s = CoveredShare(d.radius[i], ws);
        gsl_matrix_set(jacobian, i, 0, c.value);
        gsl_matrix_set(jacobian, i, 1, kc * c.byWidth);
        gsl_matrix_set(jacobian, i, 2, -s.value);
        gsl_matrix_set(jacobian, i, 3, -ks * s.byWidth);
    }
    return GSL_SUCCESS;
}

struct WorkspaceFree {
    void operator()(gsl_multifit_nlinear_workspace* w) const { gsl_multifit_nlinear_free(w); }
};
struct VectorFree {
    void operator()(gsl_vector* v) const { gsl_vector_free(v); }
};
struct MatrixFree {
    void operator()(gsl_matrix* m) const { gsl_matrix_free(m); }
};

// GSL's default reaction to an error is to abort the program; its status codes are checked here.
void KeepGslFromAborting()
{
    // The static initialiser runs once, on the first call. The handler is global to the process,
    // so the setting also holds for other GSL calls in the program.
    static const bool off = (gsl_set_error_handler_off(), true);
    (void)off;
}

bool AllFinite(const std::vector<double>& values)
{
    for (double v : values)
        if (!std::isfinite(v))
            return false;
    return true;
}

// The same curve with the narrower Gaussian as the centre.
void CentreFirst(DogParameters& p, DogParameters& e)
{
    // The model squares the widths, so dropping their signs leaves the curve unchanged.
    p.Wc = std::fabs(p.Wc);
    p.Ws = std::fabs(p.Ws);
    if (p.Wc > p.Ws) {
        // Swapping the terms flips both amplitudes: Kc 10, wc 8, Ks 4, ws 3 becomes Kc -4, wc 3,
        // Ks -10, ws 8, the same curve. The errors are magnitudes and swap without a sign change.
        p = {p.R0, -p.Ks, p.Ws, -p.Kc, p.Wc};
        e = {e.R0, e.Ks, e.Ws, e.Kc, e.Wc};
    }
}

} // namespace

double DogResponse(const DogParameters& p, double radius)
{
    return p.R0 + p.Kc * CoveredShare(radius, p.Wc).value - p.Ks * CoveredShare(radius, p.Ws).value;
}

DogFit FitDog(const std::vector<double>& radius, const std::vector<double>& response, double r0,
              std::span<const DogParameters> starts)
{
    DogFit fit;
    // Set before any check, so every early return hands back NaN parameters beside its reason.
    fit.Parameters = {r0, NaN, NaN, NaN, NaN};
    fit.StandardErrors = {0, NaN, NaN, NaN, NaN};
    fit.RSquared = NaN;
    const std::size_t n = radius.size();
    constexpr std::size_t p = 4;
    // At least five radii also keep n - p at 1 or more, which the unsigned subtraction and the
    // division for the variance below rely on.
    if (n != response.size() || n < static_cast<std::size_t>(FewestRadiiToFit)) {
        fit.Undefined = "fewer than " + std::to_string(FewestRadiiToFit) + " radii to fit";
        return fit;
    }
    if (!AllFinite(radius) || !AllFinite(response) || !std::isfinite(r0)) {
        fit.Undefined = "a value of the curve is not a finite number";
        return fit;
    }
    // Must precede the allocations, so that a failed one returns null for the check below instead
    // of aborting.
    KeepGslFromAborting();

    Data data{radius, response, r0};
    gsl_multifit_nlinear_fdf fdf{};
    fdf.f = Residuals;
    fdf.df = Jacobian;
    fdf.n = n;
    fdf.p = p;
    fdf.params = &data;
    const gsl_multifit_nlinear_parameters settings = gsl_multifit_nlinear_default_parameters();
    std::unique_ptr<gsl_multifit_nlinear_workspace, WorkspaceFree> work(
        gsl_multifit_nlinear_alloc(gsl_multifit_nlinear_trust, &settings, n, p));
    std::unique_ptr<gsl_vector, VectorFree> x(gsl_vector_alloc(p));
    std::unique_ptr<gsl_matrix, MatrixFree> covar(gsl_matrix_alloc(p, p));
    if (!work || !x || !covar) {
        fit.Undefined = "no memory for the fit";
        return fit;
    }

    double bestResidual = std::numeric_limits<double>::infinity();
    for (const DogParameters& start : starts) {
        const double values[p] = {start.Kc, start.Wc, start.Ks, start.Ws};
        bool finite = true;
        for (std::size_t i = 0; i < p; ++i) {
            finite = finite && std::isfinite(values[i]);
            gsl_vector_set(x.get(), i, values[i]);
        }
        // Initialising resets the shared workspace to this start, and a start that fails is
        // skipped without spoiling an earlier result.
        if (!finite || gsl_multifit_nlinear_init(x.get(), &fdf, work.get()) != GSL_SUCCESS)
            continue;
        int info = 0;
        // At most 500 iterations, with tolerances of 1e-12 on step and gradient; a run that
        // reaches the limit returns an error status and is passed over.
        const int status = gsl_multifit_nlinear_driver(500, 1e-12, 1e-12, 0.0, nullptr, nullptr, &info, work.get());
        if (status != GSL_SUCCESS)
            continue;
        const gsl_vector* f = gsl_multifit_nlinear_residual(work.get());
        double residual = 0;
        for (std::size_t i = 0; i < n; ++i)
            residual += gsl_vector_get(f, i) * gsl_vector_get(f, i);
        // The negated test also rejects a NaN residual, and on a tie the earlier start stays.
        if (!(residual < bestResidual))
            continue;
        // This vector belongs to the workspace and the next start overwrites it, so its values are
        // copied out.
        const gsl_vector* at = gsl_multifit_nlinear_position(work.get());
        DogParameters found{r0, gsl_vector_get(at, 0), gsl_vector_get(at, 1), gsl_vector_get(at, 2),
                            gsl_vector_get(at, 3)};
        // Standard errors from the covariance, scaled by the residual variance; a direction the
        // curve does not determine has no error to give.
        DogParameters errors{0, NaN, NaN, NaN, NaN};
        if (gsl_multifit_nlinear_covar(gsl_multifit_nlinear_jac(work.get()), 1e-10, covar.get()) == GSL_SUCCESS) {
            // With 12 radii and a residual of 16 the variance is 16 / 8 = 2, and a covariance
            // entry of 0.5 then gives a standard error of 1.
            const double variance = residual / static_cast<double>(n - p);
            double* e[p] = {&errors.Kc, &errors.Wc, &errors.Ks, &errors.Ws};
            for (std::size_t i = 0; i < p; ++i) {
                const double c = gsl_matrix_get(covar.get(), i, i);
                *e[i] = c > 0 ? std::sqrt(c * variance) : (c == 0 && residual == 0 ? 0.0 : NaN);
            }
        }
        bestResidual = residual;
        fit.Parameters = found;
        fit.StandardErrors = errors;
    }
    // Still infinite when no start was accepted, an empty list of starts included.
    if (!std::isfinite(bestResidual)) {
        fit.Undefined = "the fit did not converge";
        fit.Parameters = {r0, NaN, NaN, NaN, NaN};
        return fit;
    }
    CentreFirst(fit.Parameters, fit.StandardErrors);

    double mean = 0;
    for (double y : response)
        mean += y;
    mean /= static_cast<double>(n);
    double total = 0;
    for (double y : response)
        total += (y - mean) * (y - mean);
    // A residual of 5 against a total of 100 gives 0.95. Because R0 is held, the model can do
    // worse than the plain mean, and the value is then negative.
    fit.RSquared = total > 0 ? 1 - bestResidual / total : NaN;
    return fit;
}

} // namespace virelon::sim
