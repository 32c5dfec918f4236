/*
 * Refines a starting point for a four-parameter curve model by nonlinear least squares with GSL.
 * Polish lists the parameters that move, turns the start into the minimiser's coordinates and
 * iterates until convergence, an error, an escape limit or the iteration limit. GSL calls
 * Residuals and Jacobian with a pointer to the Problem, and both rebuild the model's parameters
 * through Full. Coordinate, Full and Derivative must describe the same mapping, so a change to one
 * needs the matching change in the others.
 */
#include "analysis/LeastSquares.h"

#include <gsl/gsl_errno.h>
#include <gsl/gsl_matrix.h>
#include <gsl/gsl_multifit_nlinear.h>
#include <gsl/gsl_vector.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

namespace virelon::sim {

// With tied widths the fourth parameter copies the second and is not counted: all four moving and
// tied gives 3. Polish fills its index by the same condition.
int FreeParameters::Count() const
{
    int n = 0;
    for (int i = 0; i < 4; ++i)
        n += Moves[static_cast<std::size_t>(i)] && !(TiedWidths && i == 3);
    return n;
}

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

struct Problem {
    SummationModel model;
    std::span<const double> radius, rise;
    // The start values; a parameter that does not move keeps its value from here in Full.
    std::array<double, 4> held;
    FreeParameters free;
    // Moves of true, true, false, true without tied widths give 0, 1, 3, so the minimiser's third
    // coordinate is parameter 3.
    std::vector<int> index; // the model parameter of each moving one

    // Whether ws moves as log(ws - wc) rather than on its own.
    bool SurroundBeyondCentre() const { return free.Inside && free.Moves[1] && free.Moves[3] && !free.TiedWidths; }

    std::array<double, 4> Full(const gsl_vector* x) const
    {
        std::array<double, 4> p = held;
        // With Inside set, the exponential keeps moving parameters from going negative. If all
        // four move untied, coordinates 0, ln 2, 0, ln 3 become 1, 2, 1, 3, and adding the centre
        // width then makes the last one 5.
        for (std::size_t k = 0; k < index.size(); ++k) {
            const double v = gsl_vector_get(x, k);
            p[static_cast<std::size_t>(index[k])] = free.Inside ? std::exp(v) : v;
        }
        if (SurroundBeyondCentre())
            p[3] += p[1];
        // Has to follow the loop, which may have just changed p[1].
        if (free.TiedWidths)
            p[3] = p[1];
        return p;
    }

    // The start in the coordinates the minimiser moves.
    double Coordinate(const std::array<double, 4>& start, int q) const
    {
        if (!free.Inside)
            return start[static_cast<std::size_t>(q)];
        // The inverse of Full: widths 2 and 5 give ln(5 - 2) = ln 3 for the surround.
        const double v = q == 3 && SurroundBeyondCentre() ? start[3] - start[1] : start[static_cast<std::size_t>(q)];
        // The floor keeps the logarithm finite, at about -691, when the start is zero or negative
        // or the surround is no wider than the centre.
        return std::log(std::max(v, 1e-300));
    }

    // d rise / d coordinate k from the derivatives by the model's parameters.
    double Derivative(const std::array<double, 4>& p, const std::array<double, 4>& g, std::size_t k) const
    {
        const auto q = static_cast<std::size_t>(index[k]);
        double d = g[q];
        // Chain rule for the mapping in Full. With widths 2 and 5 and derivatives 0.4 and 0.1 by
        // them, the centre's coordinate gets 2 * (0.4 + 0.1) = 1.0 and the surround's gets (5 - 2)
        // * 0.1 = 0.3.
        if (q == 1 && (free.TiedWidths || SurroundBeyondCentre()))
            d += g[3]; // ws follows wc
        if (!free.Inside)
            return d;
        if (q == 3 && SurroundBeyondCentre())
            return (p[3] - p[1]) * g[3];
        return p[q] * d;
    }
};

int Residuals(const gsl_vector* x, void* data, gsl_vector* f)
{
    const auto& d = *static_cast<const Problem*>(data);
    const std::array<double, 4> p = d.Full(x);
    // Model minus data: the data are constant, so the Jacobian holds the model's derivatives with
    // no change of sign.
    for (std::size_t i = 0; i < d.radius.size(); ++i)
        gsl_vector_set(f, i, ModelRise(d.model, p, d.radius[i], nullptr) - d.rise[i]);
    return GSL_SUCCESS;
}

int Jacobian(const gsl_vector* x, void* data, gsl_matrix* j)
{
    const auto& d = *static_cast<const Problem*>(data);
    const std::array<double, 4> p = d.Full(x);
    std::array<double, 4> g{};
    for (std::size_t i = 0; i < d.radius.size(); ++i) {
        // Called for the derivatives it writes to g; the returned rise is not needed here.
        ModelRise(d.model, p, d.radius[i], &g);
        for (std::size_t k = 0; k < d.index.size(); ++k)
            gsl_matrix_set(j, i, k, d.Derivative(p, g, k));
    }
    return GSL_SUCCESS;
}

// These deleters let Polish return early at any point without leaking; unique_ptr does not call
// them on null.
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
    // The static runs the call once, on first use. The handler is global to GSL, so other GSL code
    // in the process is affected too.
    static const bool off = (gsl_set_error_handler_off(), true);
    (void)off;
}

} // namespace

// When nothing can be fitted or GSL cannot start, the result holds the start itself with NaN
// standard errors.
Polished Polish(SummationModel model, std::span<const double> radius, std::span<const double> rise,
                const std::array<double, 4>& start, const FreeParameters& free)
{
    KeepGslFromAborting();
    Polished result;
    result.At = start;
    result.StandardErrors = {NaN, NaN, NaN, NaN};
    Problem problem{model, radius, rise, start, free, {}};
    for (int i = 0; i < 4; ++i)
        if (free.Moves[static_cast<std::size_t>(i)] && !(free.TiedWidths && i == 3))
            problem.index.push_back(i);
    const std::size_t n = radius.size(), p = problem.index.size();
    // At least one more radius than moving parameters is needed, four parameters taking five
    // radii, because the variance below divides by n - p.
    if (p == 0 || n <= p)
        return result;

    gsl_multifit_nlinear_fdf fdf{};
    fdf.f = Residuals;
    fdf.df = Jacobian;
    fdf.n = n;
    fdf.p = p;
    // GSL keeps this pointer, so the problem must outlive the workspace; it is declared first and
    // therefore destroyed last.
    fdf.params = &problem;
    const gsl_multifit_nlinear_parameters settings = gsl_multifit_nlinear_default_parameters();
    std::unique_ptr<gsl_multifit_nlinear_workspace, WorkspaceFree> work(
        gsl_multifit_nlinear_alloc(gsl_multifit_nlinear_trust, &settings, n, p));
    std::unique_ptr<gsl_vector, VectorFree> x(gsl_vector_alloc(p));
    std::unique_ptr<gsl_matrix, MatrixFree> covar(gsl_matrix_alloc(p, p));
    if (!work || !x || !covar)
        return result;
    for (std::size_t k = 0; k < p; ++k)
        gsl_vector_set(x.get(), k, problem.Coordinate(start, problem.index[k]));
    if (gsl_multifit_nlinear_init(x.get(), &fdf, work.get()) != GSL_SUCCESS)
        return result;
    // GSL's driver loop, which also stops where the point runs off to a limit. Ending at the
    // iteration limit still leaves the best point reached; its residual decides.
    for (int iteration = 0; iteration < 2000; ++iteration) {
        if (gsl_multifit_nlinear_iterate(work.get()) != GSL_SUCCESS)
            break;
        const std::array<double, 4> at = problem.Full(gsl_multifit_nlinear_position(work.get()));
        // Compared as model values, not as logarithms, and by size, since without Inside they may
        // be negative. The point that crossed the limit is still the one reported.
        if (std::max(std::fabs(at[1]), std::fabs(at[3])) > free.WidthEscape
            || std::max(std::fabs(at[0]), std::fabs(at[2])) > free.GainEscape)
            break;
        int info = 0;
        if (gsl_multifit_nlinear_test(1e-14, 1e-14, 0.0, &info, work.get()) == GSL_SUCCESS)
            break;
    }
    // Both vectors belong to the workspace: they are read while it lives and not freed here.
    const gsl_vector* at = gsl_multifit_nlinear_position(work.get());
    const gsl_vector* f = gsl_multifit_nlinear_residual(work.get());
    result.At = problem.Full(at);
    double residual = 0;
    for (std::size_t i = 0; i < n; ++i)
        residual += gsl_vector_get(f, i) * gsl_vector_get(f, i);
    result.Residual = residual;
    result.Finite = std::isfinite(residual);
    for (double v : result.At)
        result.Finite = result.Finite && std::isfinite(v);
    if (!result.Finite)
        return result;
    // Standard errors are computed only without Inside, where the coordinates are the parameters
    // themselves; otherwise the covariance would be that of logarithms.
    if (!free.Inside
        && gsl_multifit_nlinear_covar(gsl_multifit_nlinear_jac(work.get()), 1e-10, covar.get()) == GSL_SUCCESS) {
        const double variance = residual / static_cast<double>(n - p);
        for (std::size_t k = 0; k < p; ++k) {
            const double c = gsl_matrix_get(covar.get(), k, k);
            const auto q = static_cast<std::size_t>(problem.index[k]);
            // A residual of 0.6 from 8 radii and 4 parameters gives a variance of 0.15, and c =
            // 0.6 then gives sqrt(0.09) = 0.3. A zero c can mark a parameter GSL found dependent
            // on others, so it counts as an exact 0 only when the fit is exact too.
            result.StandardErrors[q] = c > 0 ? std::sqrt(c * variance) : (c == 0 && residual == 0 ? 0.0 : NaN);
        }
        // The tied width has no coordinate of its own, so it takes the centre's error, which stays
        // NaN if that width was held.
        if (free.TiedWidths)
            result.StandardErrors[3] = result.StandardErrors[1];
    }
    return result;
}

} // namespace virelon::sim
