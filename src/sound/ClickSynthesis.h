#pragma once
// The sound of spikes without any sound library: a short click per spike mixed into 16-bit mono
// samples, for the trials played back and for the live crackle of the stimulus's rate. Everything
// here works on plain buffers, so the clicks are checked against the spike list without a device.

#include "spikes/SpikeRandom.h"
#include "spikes/SpikeTrains.h"

#include <cstdint>
#include <span>
#include <vector>

namespace virelon::sound {

inline constexpr int SampleRate = 48000;
// A click: a 3 kHz tone decaying over a quarter millisecond, 1.5 ms long, peak at its first
// quarter period. Every click is the same, so each one is heard and found as one event.
inline constexpr int ClickSamples = 72;
const std::vector<float>& ClickWaveform(); // peak 1

// Mixes a click starting at each of `seconds` (ascending) into `out`, whose first sample is at
// `startSecond`, with the peak `amplitude` (0 to 1 of full scale); clicks that began before the
// buffer add their tails. Samples saturate at the 16-bit range.
void AddClicks(std::span<const double> seconds, double startSecond, double amplitude, std::span<std::int16_t> out);

// The sample a click at `second` starts on, counted from 0 s.
std::int64_t ClickStartSample(double second);

// The trials as one sequence, trial after trial: spike t of trial i at (i x duration + t) / speed
// seconds, `speed` in time units per second.
std::vector<double> PlaybackSeconds(const spikes::SpikeTrains& trains, double speed);

// A Poisson stream of clicks at a rate that may change at any sample: each change draws the time to
// the next click anew at the new rate (the process has no memory), so the sound follows at once and
// makes no click of its own. Rates at or below zero are silent.
class LiveClicks {
public:
    explicit LiveClicks(std::uint32_t seed = 1) : random_(seed) {}
    void SetRate(double clicksPerSecond);
    double Rate() const { return rate_; }
    void SetAmplitude(double amplitude) { amplitude_ = amplitude; }
    // The next samples of the stream; returns the number of clicks begun in them.
    int Render(std::span<std::int16_t> out);
    std::int64_t SamplesRendered() const { return position_; }
    // Where the clicks begun so far started, for tests; kept only while asked for.
    void KeepClickStarts(bool keep) { keep_ = keep; }
    const std::vector<std::int64_t>& ClickStarts() const { return starts_; }

private:
    spikes::SpikeRandom random_;
    double rate_ = 0;
    double amplitude_ = 0.5;
    std::int64_t position_ = 0;    // samples rendered
    double nextClick_ = -1;        // sample of the next click; negative: none pending
    std::vector<double> tail_;     // a click begun near the end of the last buffer, in seconds from 0
    bool keep_ = false;
    std::vector<std::int64_t> starts_;
};

} // namespace virelon::sound
