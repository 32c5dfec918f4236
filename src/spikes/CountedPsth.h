#pragma once
// The PSTH counted from spike trains: spikes per bin over all trials, divided by the trials and
// the bin's width, so it is in spikes per time unit like the rate and tends to the rate's mean
// over the bin as trials grow.

#include "spikes/SpikeTrains.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace virelon::spikes {

inline constexpr double DefaultBinWidth = 3; // time units: 10 points at the default time scale
inline constexpr int MaxBins = MaxCountedBins;

// Bin j covers [j x Width, (j + 1) x Width), the last one cut at the trains' duration.
struct CountedPsth {
    double Width = 0;
    double Duration = 0;
    int Trials = 0;
    std::vector<std::int64_t> Counts;
    std::vector<double> Frequency; // spikes per time unit per trial
    std::vector<double> Rate;      // the floored rate's mean over the bin

    int BinCount() const { return static_cast<int>(Counts.size()); }
    double BinStart(int j) const { return static_cast<double>(j) * Width; }
    double BinEnd(int j) const;
};

// Why a bin width cannot be used for trains of this duration; empty when it can.
std::string BinWidthProblem(double width, double duration);

// The bin that holds time t, 0 <= t < duration.
int BinOf(double t, double width, int bins);

// The floored rate integrated from 0 to t: the expected spike count of one trial up to t without
// refractoriness.
class RateIntegral {
public:
    RateIntegral(std::span<const double> rate, double timeScale);
    double At(double t) const;

private:
    std::span<const double> rate_;
    double timeScale_;
    std::vector<double> start_; // at the start of each point, and at the end
};

// Throws VirelonError with BinWidthProblem's text. `threads` count side by side (0: the machine's
// cores), with the same counts for any number.
CountedPsth CountSpikes(const SpikeTrains& trains, std::span<const double> rate, double width, int threads = 1);

} // namespace virelon::spikes
