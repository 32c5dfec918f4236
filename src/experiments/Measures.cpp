/*
 * Derives widths, areas and frequencies from lists of mean responses by comparing them with the
 * spontaneous activity. ZeroCrossings supplies the positions from which MeasureProfile takes its
 * widths, and MeasureFrequency sorts its points before it searches for a peak and the half
 * heights. Lists of unequal length are used up to the shorter one, and results that cannot be
 * determined stay empty.
 */
#include "experiments/Measures.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace virelon::exp {

std::vector<double> ZeroCrossings(const std::vector<double>& x, const std::vector<double>& y, double spontaneous)
{
    std::vector<double> crossings;
    const std::size_t n = std::min(x.size(), y.size());
    // Written as i + 1 < n because n - 1 would wrap around for empty lists.
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const double a = y[i] - spontaneous;
        const double b = y[i + 1] - spontaneous;
        // With x from 10 to 20 and differences of 2 and -3, the crossing lies at 10 + 10 * 2 / 5 =
        // 14. A run of equal points that touches an end of the curve gives just its inner end, and
        // a curve that is equal throughout gives nothing.
        if ((a > 0 && b < 0) || (a < 0 && b > 0))
            crossings.push_back(x[i] + (x[i + 1] - x[i]) * (a / (a - b)));
        else if (a != 0 && b == 0)
            crossings.push_back(x[i + 1]);
        else if (a == 0 && b != 0)
            crossings.push_back(x[i]);
    }
    return crossings;
}

ProfileMeasures MeasureProfile(const std::vector<double>& positions, const std::vector<double>& means,
                               double spontaneous)
{
    ProfileMeasures r;
    const std::size_t n = std::min(positions.size(), means.size());
    if (n == 0)
        return r;
    r.Crossings = ZeroCrossings(positions, means, spontaneous);
    std::size_t peak = 0, trough = 0, centre = 0;
    for (std::size_t i = 1; i < n; ++i) {
        if (means[i] > means[peak])
            peak = i;
        if (means[i] < means[trough])
            trough = i;
        // Strict comparison keeps the first of two equally near positions, so -5 wins over 5.
        if (std::abs(positions[i]) < std::abs(positions[centre]))
            centre = i;
    }
    r.Peak = means[peak];
    r.PeakPosition = positions[peak];
    r.Trough = means[trough];
    r.TroughPosition = positions[trough];
    if (means[centre] == spontaneous)
        return r; // no centre response to bound
    const double c = positions[centre];
    // The crossings ascend; those around the centre are the last one before it and the first after.
    const auto after = std::upper_bound(r.Crossings.begin(), r.Crossings.end(), c);
    // Without a crossing on both sides the centre is open and has no width.
    if (after == r.Crossings.begin() || after == r.Crossings.end())
        return r;
    const auto before = after - 1;
    r.CentreWidth = *after - *before;
    // Crossings at -30, -10, 10 and 30 around a centre at 0 give a centre width of 20 and a
    // surround extent of 60.
    if (before != r.Crossings.begin() && after + 1 != r.Crossings.end())
        r.SurroundExtent = *(after + 1) - *(before - 1);
    return r;
}

MapMeasures MeasureMap(const std::vector<double>& means, double step, double spontaneous)
{
    MapMeasures r;
    // A grid position stands for a square of one step a side: three positions above the activity
    // at step 5 make an area of 75.
    const double cell = step * step;
    for (const double v : means) {
        if (v > spontaneous)
            r.ExcitatoryArea += cell;
        else if (v < spontaneous)
            r.SuppressiveArea += cell;
    }
    return r;
}

double CyclesPer100Pixels(double barWidth) { return 100 / (2 * barWidth); }

FrequencyMeasures MeasureFrequency(const std::vector<double>& barWidths, const std::vector<double>& means,
                                   double spontaneous)
{
    FrequencyMeasures r;
    const std::size_t n = std::min(barWidths.size(), means.size());
    if (n == 0)
        return r;
    // Ascending frequency is descending bar width.
    std::vector<std::size_t> order(n);
    std::iota(order.begin(), order.end(), 0);
    // The sort works on indices, so widths and means stay paired.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return barWidths[a] > barWidths[b]; });
    std::vector<double> f, v;
    for (const std::size_t i : order) {
        f.push_back(std::log2(CyclesPer100Pixels(barWidths[i])));
        v.push_back(means[i]);
    }
    std::size_t peak = 0;
    for (std::size_t i = 1; i < n; ++i)
        if (v[i] > v[peak])
            peak = i;
    r.Peak = v[peak];
    r.PreferredFrequency = std::exp2(f[peak]);
    r.PreferredBarWidth = barWidths[order[peak]];
    const double rise = r.Peak - spontaneous;
    // Without a rise the divisions below have no meaning; the negated test also stops a NaN.
    if (!(rise > 0))
        return r;
    // v[0] belongs to the widest bars. With activity 10, peak 30 and v[0] at 15, the result is 15
    // / 20 = 0.75.
    r.LowFrequencyAttenuation = (r.Peak - v[0]) / rise;
    const double half = spontaneous + rise / 2;
    // Where the curve falls to half height on each side of the peak, in log2 frequency.
    std::optional<double> low, high;
    // The first point at or below half height ends the walk, so v[i] is still above it and the
    // divisor is positive. With half at 20, means of 10 and 30 at f 1 and 2 give 1.5.
    for (std::size_t i = peak; i > 0; --i)
        if (v[i - 1] <= half) {
            low = f[i - 1] + (f[i] - f[i - 1]) * ((half - v[i - 1]) / (v[i] - v[i - 1]));
            break;
        }
    for (std::size_t i = peak; i + 1 < n; ++i)
        if (v[i + 1] <= half) {
            high = f[i] + (f[i + 1] - f[i]) * ((v[i] - half) / (v[i] - v[i + 1]));
            break;
        }
    if (low && high)
        r.BandwidthOctaves = *high - *low;
    return r;
}

} // namespace virelon::exp
