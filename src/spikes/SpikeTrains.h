#pragma once
// Spike trains drawn from the PSTH: the PSTH is the neuron's rate, and each trial is an
// inhomogeneous Poisson process with that rate, optionally with an absolute refractory period.
// The rate of output point k holds over [k * TimeScale, (k + 1) * TimeScale), so a trial spans
// the 1024 points, from the signal's onset at time 0. The model's rate can be negative (a stimulus
// on the OFF field pushes it below the spontaneous activity); a negative rate is floored at zero:
// no spikes there.

#include "model/SpikeLimits.h"

#include <cstddef>
#include <cstdint>
#include <new>
#include <span>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace virelon::spikes {

inline constexpr int DefaultTrials = 20;
inline constexpr int MaxTrials = MaxSpikeTrials;
inline constexpr std::uint32_t DefaultSeed = 1;
inline constexpr double DefaultRefractory = 0;
// Beyond this many expected spikes (over all trials) drawing is refused rather than filling memory.
inline constexpr double MaxExpectedSpikes = 2e7;

struct TrialSettings {
    int Trials = DefaultTrials;        // 1 .. MaxTrials
    std::uint32_t Seed = DefaultSeed;
    double Refractory = DefaultRefractory; // time units, 0 or more
};

// Memory for spike times that is not filled when a vector grows: the drawing threads write every
// time, and so take the new memory's first touches side by side rather than one thread zeroing
// tens of megabytes first. Large blocks are asked to be backed by huge pages where the system
// offers them, which saves most of those first touches.
double* AllocateSpikeTimes(std::size_t n);
void FreeSpikeTimes(double* p, std::size_t n) noexcept;
template <class T>
struct SpikeTimeAllocator {
    static_assert(std::is_same_v<T, double>);
    using value_type = T;
    SpikeTimeAllocator() = default;
    template <class U>
    SpikeTimeAllocator(const SpikeTimeAllocator<U>&) noexcept {}
    T* allocate(std::size_t n) { return AllocateSpikeTimes(n); }
    void deallocate(T* p, std::size_t n) noexcept { FreeSpikeTimes(p, n); }
    template <class U>
    void construct(U* p) noexcept
    {
        ::new (static_cast<void*>(p)) U; // left as it is
    }
    template <class U, class... A>
    void construct(U* p, A&&... a)
    {
        ::new (static_cast<void*>(p)) U(std::forward<A>(a)...);
    }
    friend bool operator==(const SpikeTimeAllocator&, const SpikeTimeAllocator&) { return true; }
};
using SpikeTimes = std::vector<double, SpikeTimeAllocator<double>>;

// The spikes of every trial, flat: trial i (from 0) holds Times[First[i] .. First[i + 1] - 1],
// ascending, each within [0, Duration).
struct SpikeTrains {
    TrialSettings Settings;
    double TimeScale = 0;
    double Duration = 0; // points x TimeScale
    SpikeTimes Times;
    std::vector<std::size_t> First; // Trials + 1 entries

    int TrialCount() const { return First.empty() ? 0 : static_cast<int>(First.size() - 1); }
    std::span<const double> Trial(int i) const
    {
        return {Times.data() + First[static_cast<std::size_t>(i)],
                First[static_cast<std::size_t>(i) + 1] - First[static_cast<std::size_t>(i)]};
    }
};

// Why settings or a rate cannot be drawn from, in a sentence for the user; empty when they can.
std::string TrialSettingsProblem(const TrialSettings& s);
std::string RateProblem(std::span<const double> rate, double timeScale, int trials);

// The rate each point's spikes are drawn from: the value floored at zero (NaN counts as zero).
double FlooredRate(double value);

// Throws VirelonError with the problem's text when TrialSettingsProblem or RateProblem names one.
// `threads` draw the trials side by side (each trial has its own generator, so the spikes are the
// same for any number); 0 takes the machine's cores. `recycled`, trains drawn before and no longer
// needed, lends its memory, so that drawing anew touches no new memory.
SpikeTrains DrawSpikeTrains(std::span<const double> rate, double timeScale, const TrialSettings& settings,
                            int threads = 1, SpikeTrains recycled = {});

} // namespace virelon::spikes
