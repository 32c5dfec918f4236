#include "spikes/CountedPsth.h"

#include "model/Errors.h"
#include "model/NumberText.h"

#include <algorithm>
#include <cmath>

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

CountedPsth CountSpikes(const SpikeTrains& trains, std::span<const double> rate, double width)
{
    if (std::string p = BinWidthProblem(width, trains.Duration); !p.empty())
        throw VirelonError(p);
    CountedPsth c;
    c.Width = width;
    c.Duration = trains.Duration;
    c.Trials = trains.TrialCount();
    const int bins = CountedBinCount(trains.Duration, width);
    c.Counts.assign(static_cast<std::size_t>(bins), 0);
    for (double t : trains.Times)
        ++c.Counts[static_cast<std::size_t>(BinOf(t, width, bins))];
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
