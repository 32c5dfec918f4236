#include "spikes/CountedPsth.h"

#include "model/Errors.h"
#include "model/NumberText.h"
#include "spikes/WorkerPool.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>

namespace virelon::spikes {

double CountedPsth::BinEnd(int j) const { return std::min(static_cast<double>(j + 1) * Width, Duration); }

std::string BinWidthProblem(double width, double duration)
{
    if (!(width > 0) || !std::isfinite(width))
        return "The bin width must be a positive number of time units.";
    if (duration / width > MaxBins)
        return "The bin width is too small: the trials would need more than " + IntToText(MaxBins) + " bins.";
    return {};
}

int BinOf(double t, double width, int bins)
{
    int j = static_cast<int>(std::floor(t / width));
    // The quotient's rounding must not move a spike across the edges the bins are listed with.
    if (j > 0 && static_cast<double>(j) * width > t)
        --j;
    else if (static_cast<double>(j + 1) * width <= t)
        ++j;
    return std::clamp(j, 0, bins - 1);
}

namespace {

// BinOf(t, width, bins) from t x perWidth (perWidth = 1 / width) rather than a division: the
// estimate is moved to the bin whose edges, as BinOf compares them, hold t.
int BinNear(double t, double width, double perWidth, int bins)
{
    const double estimate = t * perWidth;
    int j = estimate > 0 ? (estimate < bins ? static_cast<int>(estimate) : bins - 1) : 0;
    while (j > 0 && static_cast<double>(j) * width > t)
        --j;
    while (j + 1 < bins && static_cast<double>(j + 1) * width <= t)
        ++j;
    return j;
}

} // namespace

RateIntegral::RateIntegral(std::span<const double> rate, double timeScale)
    : rate_(rate), timeScale_(timeScale), start_(rate.size() + 1, 0.0)
{
    for (std::size_t k = 0; k < rate.size(); ++k)
        start_[k + 1] = start_[k] + FlooredRate(rate[k]) * timeScale;
}

double RateIntegral::At(double t) const
{
    const double points = static_cast<double>(rate_.size());
    if (!(t > 0) || rate_.empty())
        return 0;
    if (!(t < points * timeScale_))
        return start_.back();
    auto k = static_cast<std::size_t>(std::min(std::floor(t / timeScale_), points - 1));
    while (k > 0 && static_cast<double>(k) * timeScale_ > t)
        --k;
    while (k + 1 < rate_.size() && static_cast<double>(k + 1) * timeScale_ <= t)
        ++k;
    return start_[k] + FlooredRate(rate_[k]) * (t - static_cast<double>(k) * timeScale_);
}

CountedPsth CountSpikes(const SpikeTrains& trains, std::span<const double> rate, double width, int threads)
{
    if (std::string p = BinWidthProblem(width, trains.Duration); !p.empty())
        throw VirelonError(p);
    CountedPsth c;
    c.Width = width;
    c.Duration = trains.Duration;
    c.Trials = trains.TrialCount();
    const int bins = CountedBinCount(trains.Duration, width);
    c.Counts.assign(static_cast<std::size_t>(bins), 0);
    // Each worker counts the trials it takes into counts of its own; the sums do not depend on
    // which worker counted what.
    const int trials = trains.TrialCount();
    const int workers = std::min(WorkersFor(threads, static_cast<double>(trains.Times.size()), 100000), std::max(1, trials));
    std::vector<std::vector<std::int64_t>> counts(static_cast<std::size_t>(workers));
    std::atomic<int> next{0};
    const double perWidth = 1 / width;
    WorkerPool::Shared().Run(workers, [&](int w) {
        std::vector<std::int64_t>& mine = counts[static_cast<std::size_t>(w)];
        mine.assign(static_cast<std::size_t>(bins), 0);
        for (int i; (i = next.fetch_add(1, std::memory_order_relaxed)) < trials;) {
            // A trial's times ascend: a spike is in the bin of the one before until it reaches
            // that bin's end, and only then is its bin looked for.
            int j = 0;
            double start = 1, end = 0; // no bin yet
            std::int64_t run = 0;
            for (double t : trains.Trial(i)) {
                if (!(t < end && t >= start)) {
                    mine[static_cast<std::size_t>(j)] += run;
                    run = 0;
                    j = BinNear(t, width, perWidth, bins);
                    start = j > 0 ? static_cast<double>(j) * width : -std::numeric_limits<double>::infinity();
                    end = j + 1 < bins ? static_cast<double>(j + 1) * width : std::numeric_limits<double>::infinity();
                }
                ++run;
            }
            mine[static_cast<std::size_t>(j)] += run;
        }
    });
    for (const std::vector<std::int64_t>& mine : counts)
        for (std::size_t j = 0; j < mine.size(); ++j)
            c.Counts[j] += mine[j];
    c.Frequency.resize(c.Counts.size());
    c.Rate.resize(c.Counts.size());
    const RateIntegral integral(rate, trains.TimeScale);
    double before = 0;
    for (int j = 0; j < bins; ++j) {
        const double span = c.BinEnd(j) - c.BinStart(j);
        const double upTo = integral.At(c.BinEnd(j));
        const auto at = static_cast<std::size_t>(j);
        c.Frequency[at] = span > 0 && c.Trials > 0 ? static_cast<double>(c.Counts[at]) / (c.Trials * span) : 0.0;
        c.Rate[at] = span > 0 ? (upTo - before) / span : 0.0;
        before = upTo;
    }
    return c;
}

} // namespace virelon::spikes
