#include "spikes/SpikeTrains.h"

#include "model/Errors.h"
#include "model/NumberText.h"
#include "spikes/SpikeRandom.h"

#include <algorithm>
#include <cmath>
#include <thread>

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

void DrawTrial(const Integrated& in, double timeScale, double refractory, double duration, SpikeRandom& random,
               std::vector<double>& times)
{
    const std::size_t points = in.Inverse.size();
    const double total = in.Start[points];
    double s = 0; // the integrated rate reached
    std::size_t k = 0;
    for (;;) {
        s += random.Exponential();
        if (!(s < total))
            return;
        while (!(s < in.Start[k + 1]))
            ++k;
        const double begin = static_cast<double>(k) * timeScale, end = static_cast<double>(k + 1) * timeScale; (void)end;
        double t = begin + (s - in.Start[k]) * in.Inverse[k];
        if (t >= end)
            t = std::nextafter(end, begin);
        times.push_back(t);
        if (refractory > 0) {
            // Dead until t + refractory; the process goes on from the rate integrated up to then.
            const double alive = t + refractory;
            if (!(alive < duration))
                return;
            const std::size_t j = PointAt(alive, timeScale, k, points);
            const double from = in.Start[j] + (alive - static_cast<double>(j) * timeScale) / timeScale
                                                  * (in.Start[j + 1] - in.Start[j]);
            k = j;
            s = std::max(s, std::min(from, in.Start[j + 1]));
        }
    }
}

} // namespace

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

SpikeTrains DrawSpikeTrains(std::span<const double> rate, double timeScale, const TrialSettings& settings, int threads)
{
    if (std::string p = TrialSettingsProblem(settings); !p.empty())
        throw VirelonError(p);
    if (std::string p = RateProblem(rate, timeScale, settings.Trials); !p.empty())
        throw VirelonError(p);
    SpikeTrains trains;
    trains.Settings = settings;
    trains.TimeScale = timeScale;
    trains.Duration = static_cast<double>(rate.size()) * timeScale;
    const Integrated in = Integrate(rate, timeScale);
    const double expected = in.Start.back() * settings.Trials;
    if (threads <= 0)
        threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    // A thread is worth its start only for some thousands of spikes.
    threads = std::clamp(std::min(threads, static_cast<int>(expected / 20000) + 1), 1, std::min(settings.Trials, 16));
    // Thread j draws the trials j, j + threads, ...; the trains are then laid out in trial order.
    std::vector<std::vector<double>> times(static_cast<std::size_t>(threads));
    std::vector<std::vector<std::size_t>> ends(static_cast<std::size_t>(threads));
    auto work = [&](int j) {
        std::vector<double>& out = times[static_cast<std::size_t>(j)];
        out.reserve(static_cast<std::size_t>((expected + 6 * std::sqrt(expected)) / threads + 16));
        for (int i = j; i < settings.Trials; i += threads) {
            SpikeRandom random(TrialSeed(settings.Seed, static_cast<std::uint32_t>(i)));
            DrawTrial(in, timeScale, settings.Refractory, trains.Duration, random, out);
            ends[static_cast<std::size_t>(j)].push_back(out.size());
        }
    };
    if (threads == 1) {
        work(0);
        trains.Times = std::move(times[0]);
        trains.First.reserve(static_cast<std::size_t>(settings.Trials) + 1);
        trains.First.push_back(0);
        trains.First.insert(trains.First.end(), ends[0].begin(), ends[0].end());
        return trains;
    }
    {
        std::vector<std::jthread> workers;
        for (int j = 0; j < threads; ++j)
            workers.emplace_back(work, j);
    }
    std::size_t total = 0;
    for (const auto& t : times)
        total += t.size();
    trains.Times.reserve(total);
    trains.First.reserve(static_cast<std::size_t>(settings.Trials) + 1);
    trains.First.push_back(0);
    for (int i = 0; i < settings.Trials; ++i) {
        const auto j = static_cast<std::size_t>(i % threads), k = static_cast<std::size_t>(i / threads);
        const std::size_t from = k == 0 ? 0 : ends[j][k - 1], to = ends[j][k];
        trains.Times.insert(trains.Times.end(), times[j].begin() + static_cast<std::ptrdiff_t>(from),
                            times[j].begin() + static_cast<std::ptrdiff_t>(to));
        trains.First.push_back(trains.Times.size());
    }
    return trains;
}

} // namespace virelon::spikes
