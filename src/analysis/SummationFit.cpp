#include "analysis/SummationFit.h"

#include "analysis/AnalysisTexts.h"
#include "model/NumberText.h"
#include "model/Translatable.h"

#include "analysis/LeastSquares.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <span>

namespace virelon::sim {

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();
using Point = std::array<double, 4>; // (Kc, wc, Ks, ws)

constexpr const char* NoResponseAtAll =
    QT_TRANSLATE_NOOP("Analysis", "within the constraints the best description is no response at all (Kc = 0)");

// The searched widths: from a tenth of the radius step (narrower is a step at the first radius)
// to far beyond the largest radius (wider is a parabola over the swept radii), in steps of 2^(1/3).
struct Widths {
    std::vector<double> w;
    double narrowest = 0, widest = 0;
};

Widths SearchedWidths(const std::vector<double>& radius)
{
    double step = Inf, largest = 0;
    for (std::size_t i = 0; i < radius.size(); ++i) {
        largest = std::max(largest, std::fabs(radius[i]));
        if (i > 0 && radius[i] != radius[i - 1])
            step = std::min(step, std::fabs(radius[i] - radius[i - 1]));
    }
    if (!std::isfinite(step))
        step = 1;
    Widths widths;
    widths.narrowest = 0.1 * step;
    widths.widest = 30 * std::max(largest, step);
    for (double w = widths.narrowest; w <= widths.widest * 1.0001; w *= std::cbrt(2.0))
        widths.w.push_back(w);
    return widths;
}

// The ratio model's searched surround gains: 0 is the face without a surround.
std::vector<double> SearchedDivisiveGains()
{
    std::vector<double> k;
    for (int e = -12; e <= 24; ++e)
        k.push_back(std::pow(10.0, e / 4.0));
    return k;
}
constexpr double LargestDivisiveGain = 1e9; // beyond it the division has no finite best point

struct Data {
    std::span<const double> radius;
    std::vector<double> rise; // response - R0
    double riseSquares = 0;   // sum of rise^2
    double largestRise = 0;   // the largest |rise|
    double widest = 0;        // the widest searched width
};

double Dot(const std::vector<double>& a, const std::vector<double>& b)
{
    double s = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        s += a[i] * b[i];
    return s;
}

struct Candidate {
    double residual = Inf;
    Point at{};
    int cell = 0; // where in the grid, to keep the starts apart
};

// The best `count` grid points whose cells lie more than one step apart.
std::vector<Candidate> Best(std::vector<Candidate> all, std::size_t count, int spacing)
{
    std::sort(all.begin(), all.end(), [](const Candidate& a, const Candidate& b) { return a.residual < b.residual; });
    std::vector<Candidate> kept;
    for (const Candidate& c : all) {
        if (kept.size() >= count)
            break;
        bool apart = true;
        for (const Candidate& k : kept)
            apart = apart && std::abs(k.cell - c.cell) > spacing;
        if (apart && std::isfinite(c.residual))
            kept.push_back(c);
    }
    return kept;
}

// One polished point of a region of the constraints.
struct Found {
    Polished p;
    FreeParameters free;
    std::string reason; // of the bound it lies on; empty inside
};

bool Feasible(SummationModel model, const Point& p, bool interior)
{
    (void)model;
    const bool signs = p[0] >= 0 && p[2] >= 0 && p[1] > 0 && p[3] > 0;
    return signs && (interior ? p[3] > p[1] && p[0] > 0 && p[2] > 0 : p[3] >= p[1]);
}

// The point as the model reads it: widths are positive whatever their sign in the minimiser, and a
// held width follows the moving one.
Point Normalised(Point p, const FreeParameters& free)
{
    p[1] = std::fabs(p[1]);
    p[3] = std::fabs(p[3]);
    if (!free.Moves[2] && !free.Moves[3])
        p[3] = p[1];
    if (!free.Moves[0] && !free.Moves[1])
        p[1] = p[3];
    return p;
}

std::optional<Found> PolishBest(SummationModel model, const Data& d, const std::vector<Candidate>& starts,
                                FreeParameters free, bool interior, std::string reason)
{
    // Far beyond the searched widths, or with gains far beyond the curve's rise (the difference
    // model's gains as its widths coincide), the minimiser is running off to a limit.
    free.WidthEscape = 3 * d.widest;
    if (model == SummationModel::DifferenceOfGaussians)
        free.GainEscape = 1e6 * std::max(d.largestRise, 1e-300);
    std::optional<Found> best;
    for (const Candidate& c : starts) {
        Polished p = Polish(model, d.radius, d.rise, c.at, free);
        if (p.Finite && !Feasible(model, Normalised(p.At, free), interior)) {
            // The minimiser crossed a bound: the best point of this region lies inside it, or on
            // the bound, which the search inside approaches from within; the polish from there in
            // the model's own coordinates gives the standard errors.
            FreeParameters inside = free;
            inside.Inside = true;
            p = Polish(model, d.radius, d.rise, c.at, inside);
            if (p.Finite) {
                const Polished plain = Polish(model, d.radius, d.rise, p.At, free);
                if (plain.Finite && Feasible(model, Normalised(plain.At, free), interior)
                    && !(plain.Residual > p.Residual))
                    p = plain;
            }
        }
        if (!p.Finite)
            continue;
        p.At = Normalised(p.At, free); // no surround: its width is anything, say the centre's
        if (!Feasible(model, p.At, interior))
            continue;
        if (!best || p.Residual < best->p.Residual)
            best = Found{p, free, reason};
    }
    return best;
}

// The limit of the difference model as ws -> wc with Kc, Ks -> infinity and Ks (ws/wc - 1) -> C:
//     A L(r, w) + C 2 u exp(-u),  u = (r/w)^2, A of either sign, C >= 0,
// the best residual over w (NaN when C is 0 there: then it is a point of the model's bounds).
double CoincidingLimitResidual(const Data& d, const Widths& widths)
{
    const std::size_t n = d.rise.size();
    std::vector<double> g(n), h(n);
    auto residualAt = [&](double w) {
        for (std::size_t i = 0; i < n; ++i) {
            const double u = (d.radius[i] / w) * (d.radius[i] / w);
            g[i] = CoveredShare(d.radius[i], w);
            h[i] = u < 745 ? 2 * u * std::exp(-u) : 0.0;
        }
        const double gg = Dot(g, g), hh = Dot(h, h), gh = Dot(g, h), zg = Dot(d.rise, g), zh = Dot(d.rise, h);
        const double det = gg * hh - gh * gh;
        if (!(det > 1e-14 * gg * hh))
            return Inf;
        const double a = (zg * hh - zh * gh) / det, c = (zh * gg - zg * gh) / det;
        if (!(c > 0))
            return Inf;
        return std::max(d.riseSquares - a * zg - c * zh, 0.0);
    };
    double best = Inf;
    std::size_t at = 0;
    for (std::size_t j = 0; j < widths.w.size(); ++j)
        if (const double r = residualAt(widths.w[j]); r < best) {
            best = r;
            at = j;
        }
    if (!std::isfinite(best))
        return NaN;
    // Golden-section search on log w between the grid's neighbours.
    double lo = std::log(widths.w[at > 0 ? at - 1 : 0]), hi = std::log(widths.w[std::min(at + 1, widths.w.size() - 1)]);
    const double ratio = (std::sqrt(5.0) - 1) / 2;
    double x1 = hi - ratio * (hi - lo), x2 = lo + ratio * (hi - lo);
    double f1 = residualAt(std::exp(x1)), f2 = residualAt(std::exp(x2));
    for (int k = 0; k < 200 && hi - lo > 1e-13; ++k) {
        if (f1 < f2) {
            hi = x2;
            x2 = x1;
            f2 = f1;
            x1 = hi - ratio * (hi - lo);
            f1 = residualAt(std::exp(x1));
        } else {
            lo = x1;
            x1 = x2;
            f1 = f2;
            x2 = lo + ratio * (hi - lo);
            f2 = residualAt(std::exp(x2));
        }
    }
    return std::min({best, f1, f2});
}

std::vector<std::vector<double>> Shares(const Data& d, const Widths& widths)
{
    std::vector<std::vector<double>> g(widths.w.size(), std::vector<double>(d.rise.size()));
    for (std::size_t j = 0; j < widths.w.size(); ++j)
        for (std::size_t i = 0; i < d.rise.size(); ++i)
            g[j][i] = CoveredShare(d.radius[i], widths.w[j]);
    return g;
}

// The centre alone (Ks = 0), the same in both models.
std::vector<Candidate> CentreAloneGrid(const Data& d, const Widths& widths, const std::vector<std::vector<double>>& g,
                                       const std::vector<double>& zg, const std::vector<double>& gg)
{
    (void)g;
    std::vector<Candidate> all;
    for (std::size_t j = 0; j < widths.w.size(); ++j) {
        const double kc = gg[j] > 0 ? std::max(zg[j] / gg[j], 0.0) : 0.0;
        all.push_back({d.riseSquares - 2 * kc * zg[j] + kc * kc * gg[j], {kc, widths.w[j], 0, widths.w[j]},
                       static_cast<int>(j)});
    }
    return Best(all, 2, 2);
}

std::vector<Found> DogRegions(const Data& d, const Widths& widths)
{
    const auto g = Shares(d, widths);
    const std::size_t m = widths.w.size();
    std::vector<double> zg(m), gg(m);
    std::vector<std::vector<double>> cross(m, std::vector<double>(m));
    for (std::size_t j = 0; j < m; ++j) {
        zg[j] = Dot(d.rise, g[j]);
        for (std::size_t k = j; k < m; ++k)
            cross[j][k] = cross[k][j] = Dot(g[j], g[k]);
        gg[j] = cross[j][j];
    }
    constexpr auto Dog = SummationModel::DifferenceOfGaussians;
    std::vector<Found> found;
    // Inside: both gains positive, solved exactly for every pair of widths.
    std::vector<Candidate> inside;
    for (std::size_t j = 0; j < m; ++j)
        for (std::size_t k = j + 1; k < m; ++k) {
            const double a = gg[j], b = gg[k], c = cross[j][k];
            const double det = a * b - c * c;
            if (!(det > 1e-13 * a * b))
                continue;
            // rise ~ Kc g_j - Ks g_k
            const double kc = (zg[j] * b - zg[k] * c) / det;
            const double ks = (zg[j] * c - zg[k] * a) / det;
            if (!(kc > 0 && ks > 0))
                continue;
            inside.push_back({d.riseSquares - kc * zg[j] + ks * zg[k], {kc, widths.w[j], ks, widths.w[k]},
                              static_cast<int>(j * m + k)});
        }
    if (auto f = PolishBest(Dog, d, Best(inside, 4, static_cast<int>(m) + 1), {}, true, {}))
        found.push_back(*f);
    FreeParameters centre{{true, true, false, false}, false};
    if (auto f = PolishBest(Dog, d, CentreAloneGrid(d, widths, g, zg, gg), centre, false,
                            QT_TRANSLATE_NOOP("Analysis", "no surround in this curve (Ks = 0)")))
        found.push_back(*f);
    std::vector<Candidate> surround;
    for (std::size_t k = 0; k < m; ++k) {
        const double ks = gg[k] > 0 ? -zg[k] / gg[k] : 0.0;
        if (ks > 0)
            surround.push_back({d.riseSquares - ks * -zg[k], {0, widths.w[k], ks, widths.w[k]}, static_cast<int>(k)});
    }
    FreeParameters surroundAlone{{false, false, true, true}, false};
    if (auto f = PolishBest(Dog, d, Best(surround, 2, 2), surroundAlone, false, QT_TRANSLATE_NOOP("Analysis", "no centre in this curve (Kc = 0)")))
        found.push_back(*f);
    return found;
}

std::vector<Found> RogRegions(const Data& d, const Widths& widths)
{
    const auto g = Shares(d, widths);
    const std::size_t m = widths.w.size(), n = d.rise.size();
    std::vector<double> zg(m), gg(m);
    for (std::size_t j = 0; j < m; ++j) {
        zg[j] = Dot(d.rise, g[j]);
        gg[j] = Dot(g[j], g[j]);
    }
    const std::vector<double> gains = SearchedDivisiveGains();
    const int q = static_cast<int>(gains.size());
    constexpr auto Rog = SummationModel::RatioOfGaussians;
    auto best = [&](std::size_t j, std::size_t k, std::size_t s, std::vector<Candidate>& into, int cell) {
        double zh = 0, hh = 0;
        for (std::size_t i = 0; i < n; ++i) {
            const double h = g[j][i] / (1 + gains[s] * g[k][i]);
            zh += d.rise[i] * h;
            hh += h * h;
        }
        if (!(hh > 0) || !(zh > 0))
            return;
        const double kc = zh / hh;
        into.push_back({d.riseSquares - kc * zh, {kc, widths.w[j], gains[s], widths.w[k]}, cell});
    };
    std::vector<Candidate> inside, tied;
    for (std::size_t j = 0; j < m; ++j)
        for (std::size_t s = 0; s < gains.size(); ++s) {
            best(j, j, s, tied, static_cast<int>(j) * q + static_cast<int>(s));
            for (std::size_t k = j + 1; k < m; ++k)
                best(j, k, s, inside, (static_cast<int>(j * m + k)) * q + static_cast<int>(s));
        }
    std::vector<Found> found;
    if (auto f = PolishBest(Rog, d, Best(inside, 4, static_cast<int>(m + 1) * q + 1), {}, true, {}))
        found.push_back(*f);
    FreeParameters equal{{true, true, true, false}, true};
    if (auto f = PolishBest(Rog, d, Best(tied, 2, q + 1), equal, false,
                            QT_TRANSLATE_NOOP("Analysis", "the surround is no wider than the centre (ws = wc)")))
        found.push_back(*f);
    FreeParameters centre{{true, true, false, false}, false};
    if (auto f = PolishBest(Rog, d, CentreAloneGrid(d, widths, g, zg, gg), centre, false,
                            QT_TRANSLATE_NOOP("Analysis", "no surround in this curve (Ks = 0)")))
        found.push_back(*f);
    return found;
}

// The sum of squares the best point of one region must beat another's by to count as better: the
// minimiser approaches a point on a bound, or a limit, from inside only so closely.
bool NoBetter(double residual, double than, double scale)
{
    return residual >= than - (1e-7 * than + 1e-13 * scale);
}

} // namespace

ModelFit FitModel(SummationModel model, const std::vector<double>& radius, const std::vector<double>& response,
                  double r0)
{
    ModelFit fit;
    fit.Model = model;
    fit.Parameters = {r0, NaN, NaN, NaN, NaN};
    fit.StandardErrors = {0, NaN, NaN, NaN, NaN};
    fit.RSquared = fit.Residual = fit.Aic = NaN;
    const std::size_t n = radius.size();
    if (n != response.size() || n < static_cast<std::size_t>(FewestRadiiToFit)) {
        fit.Reason = Filled(FewerRadiiToFit, {IntToText(FewestRadiiToFit)});
        return fit;
    }
    auto finite = [](const std::vector<double>& v) {
        return std::all_of(v.begin(), v.end(), [](double x) { return std::isfinite(x); });
    };
    if (!finite(radius) || !finite(response) || !std::isfinite(r0)) {
        fit.Reason = QT_TRANSLATE_NOOP("Analysis", "a value of the curve is not a finite number");
        return fit;
    }
    const Widths widths = SearchedWidths(radius);
    Data d{radius, {}, 0, 0, widths.widest};
    for (double y : response) {
        d.rise.push_back(y - r0);
        d.riseSquares += d.rise.back() * d.rise.back();
        d.largestRise = std::max(d.largestRise, std::fabs(d.rise.back()));
    }
    double mean = 0;
    for (double y : response)
        mean += y;
    mean /= static_cast<double>(n);
    double total = 0;
    for (double y : response)
        total += (y - mean) * (y - mean);

    const std::vector<Found> regions =
        model == SummationModel::DifferenceOfGaussians ? DogRegions(d, widths) : RogRegions(d, widths);
    const Found* best = nullptr;
    for (const Found& f : regions)
        if (!best || f.p.Residual < best->p.Residual)
            best = &f;
    if (!best) {
        fit.Reason = NoResponseAtAll;
        return fit;
    }
    // A point on a bound that the inside cannot beat is the answer, even where the minimiser
    // inside came a hair closer to it.
    for (const Found& f : regions)
        if (!f.reason.empty() && best->reason.empty() && NoBetter(best->p.Residual, f.p.Residual, d.riseSquares))
            best = &f;

    const Point& p = best->p.At;
    if (model == SummationModel::DifferenceOfGaussians) {
        // The limit is the answer when nothing inside beats it and it beats every bound: where it
        // only equals a bound, its bump has shrunk to nothing and the bound is the best point.
        const double limit = CoincidingLimitResidual(d, widths);
        bool beatsBounds = std::isfinite(limit);
        for (const Found& f : regions)
            beatsBounds = beatsBounds && (f.reason.empty() || !NoBetter(limit, f.p.Residual, d.riseSquares));
        if (beatsBounds && NoBetter(best->p.Residual, limit, d.riseSquares)) {
            fit.Outcome = FitOutcome::NoFiniteBest;
            fit.Residual = limit;
            fit.Reason = QT_TRANSLATE_NOOP("Analysis", "no finite best fit: centre and surround are not separable in this curve (the fit improves "
                         "as ws approaches wc with Kc and Ks growing without bound)");
            return fit;
        }
    }
    fit.Residual = best->p.Residual;
    if (std::max(p[1], p[3]) > widths.widest && (best->free.Moves[1] || best->free.Moves[3])) {
        fit.Outcome = FitOutcome::NoFiniteBest;
        fit.Reason = QT_TRANSLATE_NOOP("Analysis", "no finite best fit: a Gaussian wider than the swept radii can show (its width and gain grow "
                     "without bound)");
        return fit;
    }
    if (model == SummationModel::RatioOfGaussians && p[2] > LargestDivisiveGain) {
        fit.Outcome = FitOutcome::NoFiniteBest;
        fit.Reason = QT_TRANSLATE_NOOP("Analysis", "no finite best fit: the divisive surround's gain grows without bound");
        return fit;
    }

    fit.RSquared = total > 0 ? 1 - fit.Residual / total : NaN;
    fit.Aic = fit.Residual > 0 ? static_cast<double>(n) * std::log(fit.Residual / static_cast<double>(n)) + 2 * 4.0 : NaN;
    const Point& e = best->p.StandardErrors;
    fit.Parameters = {r0, p[0], p[1], p[2], p[3]};
    fit.StandardErrors = {0, e[0], e[1], e[2], e[3]};
    fit.Outcome = best->reason.empty() ? FitOutcome::Converged : FitOutcome::Boundary;
    fit.Reason = best->reason;
    // A centre gain the search inside drove to nothing: the best description is no response.
    if (!(p[0] > 1e-12 * d.largestRise)) {
        fit.Outcome = FitOutcome::Boundary;
        fit.Reason = NoResponseAtAll;
        fit.Parameters = {r0, 0, NaN, NaN, NaN};
        fit.StandardErrors = {0, NaN, NaN, NaN, NaN};
        return fit;
    }
    const FreeParameters& free = best->free;
    if (!free.Moves[2]) { // no surround: its width is not determined
        fit.Parameters.Ws = NaN;
        fit.StandardErrors.Ks = fit.StandardErrors.Ws = NaN;
    }
    if (!free.Moves[0]) {
        fit.Parameters.Wc = NaN;
        fit.StandardErrors.Kc = fit.StandardErrors.Wc = NaN;
    }
    if (free.Moves[1] && p[1] < widths.narrowest * 1.01) {
        fit.Outcome = FitOutcome::Boundary;
        fit.Reason = QT_TRANSLATE_NOOP("Analysis", "the centre is narrower than one radius step, so its width is not determined");
        fit.Parameters.Wc = NaN;
        fit.StandardErrors.Wc = NaN;
    }
    return fit;
}

} // namespace virelon::sim
