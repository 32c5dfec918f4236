#include "spikes/SpikeTrains.h"

#include "model/Errors.h"
#include "model/NumberText.h"
#include "spikes/IntervalTrials.h"
#include "spikes/SpikeRandom.h"
#include "spikes/WorkerPool.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace virelon::spikes {

namespace {

// The integrated rate at the start of every point and 1 / rate per point: what the time
// rescaling of a trial reads, the same for every trial.
struct Integrated {
    std::vector<double> Start; // points + 1 entries; Start[k] = sum of rate * TimeScale before k
    std::vector<double> Inverse;
};

Integrated Integrate(std::span<const double> rate, double timeScale)
{
    Integrated in{std::vector<double>(rate.size() + 1, 0.0), std::vector<double>(rate.size(), 0.0)};
    for (std::size_t k = 0; k < rate.size(); ++k) {
        const double r = FlooredRate(rate[k]);
        in.Start[k + 1] = in.Start[k] + r * timeScale;
        in.Inverse[k] = r > 0 ? 1.0 / r : 0.0;
    }
    return in;
}

// The point whose interval holds time t (0 <= t < points x timeScale), near `from`.
std::size_t PointAt(double t, double timeScale, std::size_t from, std::size_t points)
{
    std::size_t k = from;
    while (k + 1 < points && static_cast<double>(k + 1) * timeScale <= t)
        ++k;
    return k;
}

// Trials with a refractory period, drawn by rescaling time: spikes fall where the integrated rate
// crosses the running sums of exponential numbers, each spike followed by its dead time.
class RescaledTrials {
public:
    RescaledTrials(std::span<const double> rate, double timeScale, const TrialSettings& settings, double duration)
        : in_(Integrate(rate, timeScale)), timeScale_(timeScale), refractory_(settings.Refractory),
          duration_(duration), seed_(settings.Seed)
    {
    }

    std::size_t Count(int i) const
    {
        std::size_t n = 0;
        Draw(i, [&n](double) { ++n; });
        return n;
    }
    void Write(int i, double* out) const
    {
        Draw(i, [&out](double t) { *out++ = t; });
    }

    // Trial i's spikes, handed to emit(t) in order. Counting a trial and storing it run the same
    // steps on the same generator, so both see the same spikes.
    template <class Emit>
    void Draw(int i, Emit&& emit) const
    {
        SpikeRandom random(TrialSeed(seed_, static_cast<std::uint32_t>(i)));
        const std::size_t points = in_.Inverse.size();
        const double total = in_.Start[points];
        double s = 0; // the integrated rate reached
        std::size_t k = 0;
        for (;;) {
            s += random.Exponential();
            if (!(s < total))
                return;
            while (!(s < in_.Start[k + 1]))
                ++k;
            const double begin = static_cast<double>(k) * timeScale_, end = static_cast<double>(k + 1) * timeScale_;
            double t = begin + (s - in_.Start[k]) * in_.Inverse[k];
            if (t >= end)
                t = std::nextafter(end, begin);
            emit(t);
            // Dead until t + refractory; the process goes on from the rate integrated up to then.
            const double alive = t + refractory_;
            if (!(alive < duration_))
                return;
            const std::size_t j = PointAt(alive, timeScale_, k, points);
            const double from = in_.Start[j] + (alive - static_cast<double>(j) * timeScale_) / timeScale_
                                                   * (in_.Start[j + 1] - in_.Start[j]);
            k = j;
            s = std::max(s, std::min(from, in_.Start[j + 1]));
        }
    }

private:
    Integrated in_;
    double timeScale_, refractory_, duration_;
    std::uint32_t seed_;
};

// Side by side in two rounds, each worker taking the next trial not yet taken: count every
// trial's spikes, then write each trial's straight into its place in trial order.
template <class Trials>
void DrawInRounds(Trials& trials, int workers, SpikeTrains& trains)
{
    const int count = trains.Settings.Trials;
    WorkerPool& pool = WorkerPool::Shared();
    std::atomic<int> next{0};
    pool.Run(workers, [&](int) {
        for (int i; (i = next.fetch_add(1, std::memory_order_relaxed)) < count;)
            trains.First[static_cast<std::size_t>(i) + 1] = trials.Count(i);
    });
    for (std::size_t i = 1; i < trains.First.size(); ++i)
        trains.First[i] += trains.First[i - 1];
    trains.Times.resize(trains.First.back()); // not filled: the second round writes every time
    next = 0;
    pool.Run(workers, [&](int) {
        for (int i; (i = next.fetch_add(1, std::memory_order_relaxed)) < count;)
            trials.Write(i, trains.Times.data() + trains.First[static_cast<std::size_t>(i)]);
    });
}

} // namespace

double* AllocateSpikeTimes(std::size_t n)
{
    if (n > SIZE_MAX / sizeof(double))
        throw std::bad_array_new_length();
    constexpr std::size_t Huge = std::size_t{2} << 20;
    const std::size_t bytes = n * sizeof(double);
    if (bytes < 2 * Huge) {
        if (void* p = std::malloc(bytes ? bytes : 1))
            return static_cast<double*>(p);
        throw std::bad_alloc();
    }
    void* p = std::aligned_alloc(Huge, (bytes + Huge - 1) / Huge * Huge);
    if (!p)
        throw std::bad_alloc();
#ifdef MADV_HUGEPAGE
    ::madvise(p, (bytes + Huge - 1) / Huge * Huge, MADV_HUGEPAGE); // advice only: it may be declined
#endif
    return static_cast<double*>(p);
}

void FreeSpikeTimes(double* p, std::size_t) noexcept { std::free(p); }

double FlooredRate(double value) { return value > 0 ? value : 0.0; }

std::string TrialSettingsProblem(const TrialSettings& s)
{
    if (s.Trials < 1 || s.Trials > MaxTrials)
        return "The number of trials must lie between 1 and " + IntToText(MaxTrials) + ".";
    if (!(s.Refractory >= 0) || !std::isfinite(s.Refractory))
        return "The refractory period must be a number of time units, 0 or more.";
    return {};
}

std::string RateProblem(std::span<const double> rate, double timeScale, int trials)
{
    if (!(timeScale > 0) || !std::isfinite(timeScale) || !std::isfinite(timeScale * static_cast<double>(rate.size())))
        return "The time scale must be a positive number for spikes to be drawn.";
    double expected = 0;
    for (double r : rate) {
        if (std::isinf(r) && r > 0)
            return "The rate is infinite at some point; no spikes can be drawn from it.";
        expected += FlooredRate(r) * timeScale;
    }
    if (!std::isfinite(expected) || expected * trials > MaxExpectedSpikes)
        return "The rate would give about " + FloatToText(std::round(expected * trials))
               + " spikes; at most " + FloatToText(MaxExpectedSpikes) + " can be drawn. Use fewer trials or a lower rate.";
    return {};
}

SpikeTrains DrawSpikeTrains(std::span<const double> rate, double timeScale, const TrialSettings& settings, int threads,
                            SpikeTrains recycled)
{
    if (std::string p = TrialSettingsProblem(settings); !p.empty())
        throw VirelonError(p);
    if (std::string p = RateProblem(rate, timeScale, settings.Trials); !p.empty())
        throw VirelonError(p);
    SpikeTrains trains = std::move(recycled);
    trains.Settings = settings;
    trains.TimeScale = timeScale;
    trains.Duration = static_cast<double>(rate.size()) * timeScale;
    trains.Times.clear();
    trains.First.assign(static_cast<std::size_t>(settings.Trials) + 1, 0);
    double expected = 0;
    for (double r : rate)
        expected += FlooredRate(r) * timeScale;
    expected *= settings.Trials;
    // A worker is worth waking only for some thousands of spikes.
    const int workers = std::min(WorkersFor(threads, expected, 20000), settings.Trials);
    if (settings.Refractory > 0) {
        RescaledTrials trials(rate, timeScale, settings, trains.Duration);
        if (workers > 1) {
            DrawInRounds(trials, workers, trains);
        } else {
            trains.Times.reserve(static_cast<std::size_t>(expected + 6 * std::sqrt(expected) + 16));
            for (int i = 0; i < settings.Trials; ++i) {
                trials.Draw(i, [&](double t) { trains.Times.push_back(t); });
                trains.First[static_cast<std::size_t>(i) + 1] = trains.Times.size();
            }
        }
    } else {
        IntervalTrials trials(rate, timeScale, settings.Seed, settings.Trials);
        DrawInRounds(trials, workers, trains);
    }
    return trains;
}

} // namespace virelon::spikes
