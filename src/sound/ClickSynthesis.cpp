/*
 * Clicks are mixed by rounding each start time to a whole sample and adding one shared waveform
 * there, so playback and live sound place them alike. Recorded trials are flattened into one list
 * of seconds for AddClicks. The live stream draws its own times, mixes them through the same
 * function and carries unfinished clicks and its position from one Render call to the next, so
 * buffers must be rendered in order.
 */
#include "sound/ClickSynthesis.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace virelon::sound {

const std::vector<float>& ClickWaveform()
{
    static const std::vector<float> wave = [] {
        std::vector<float> w(ClickSamples);
        for (int n = 0; n < ClickSamples; ++n) {
            const double t = static_cast<double>(n) / SampleRate;
            // The quarter-turn phase puts the peak on sample 0; by sample 71 the decay has reached
            // about 0.003, so the cut leaves almost no step.
            w[static_cast<std::size_t>(n)] = static_cast<float>(std::sin(2 * std::numbers::pi * 3000 * t + std::numbers::pi / 2)
                                                                * std::exp(-t / 0.00025));
        }
        return w;
    }();
    return wave;
}

std::int64_t ClickStartSample(double second) { return std::llround(second * SampleRate); }

void AddClicks(std::span<const double> seconds, double startSecond, double amplitude, std::span<std::int16_t> out)
{
    const std::vector<float>& wave = ClickWaveform();
    const std::int64_t first = ClickStartSample(startSecond);
    const std::int64_t end = first + static_cast<std::int64_t>(out.size());
    // The clicks that sound in [first, end): they start after first - ClickSamples and before end.
    const double from = (static_cast<double>(first - ClickSamples) - 0.5) / SampleRate;
    // The extra half sample allows for rounding of start times; a click found too early adds
    // nothing, because its negative positions are skipped below.
    auto it = std::lower_bound(seconds.begin(), seconds.end(), from);
    const double scale = 32767.0 * std::clamp(amplitude, 0.0, 1.0);
    for (; it != seconds.end(); ++it) {
        const std::int64_t start = ClickStartSample(*it);
        if (start >= end)
            break;
        for (int n = 0; n < ClickSamples; ++n) {
            const std::int64_t at = start + n - first;
            if (at < 0 || at >= static_cast<std::int64_t>(out.size()))
                continue;
            std::int16_t& s = out[static_cast<std::size_t>(at)];
            const double v = s + scale * wave[static_cast<std::size_t>(n)];
            // Saturation happens after each click, not once after the whole mix.
            s = static_cast<std::int16_t>(std::clamp(std::lround(v), -32768L, 32767L));
        }
    }
}

std::vector<double> PlaybackSeconds(const spikes::SpikeTrains& trains, double speed)
{
    std::vector<double> seconds;
    seconds.reserve(trains.Times.size());
    // With a duration of 500 and speed 1000, a spike at 100 in trial 2 falls at (1000 + 100) /
    // 1000 = 1.1 s.
    for (int i = 0; i < trains.TrialCount(); ++i)
        for (double t : trains.Trial(i))
            seconds.push_back((i * trains.Duration + t) / speed);
    return seconds;
}

void LiveClicks::SetRate(double clicksPerSecond)
{
    // NaN fails the comparison and so counts as silence too.
    const double rate = clicksPerSecond > 0 && std::isfinite(clicksPerSecond) ? clicksPerSecond : 0.0;
    if (rate == rate_)
        return;
    rate_ = rate;
    nextClick_ = -1; // drawn anew from here at the new rate
}

int LiveClicks::Render(std::span<std::int16_t> out)
{
    std::fill(out.begin(), out.end(), std::int16_t{0});
    const std::int64_t end = position_ + static_cast<std::int64_t>(out.size());
    std::vector<double> clicks = std::move(tail_);
    tail_.clear();
    int begun = 0;
    if (rate_ > 0) {
        // At 100 clicks per second a draw of 1 means a gap of 480 samples.
        if (nextClick_ < 0)
            nextClick_ = static_cast<double>(position_) + random_.Exponential() * SampleRate / rate_;
        while (nextClick_ < static_cast<double>(end)) {
            clicks.push_back(nextClick_ / SampleRate);
            if (keep_)
                starts_.push_back(ClickStartSample(nextClick_ / SampleRate));
            ++begun;
            nextClick_ += random_.Exponential() * SampleRate / rate_;
        }
    }
    // A click at 479.7 in a buffer ending at 480 rounds to 480: nothing of it is mixed now, but
    // the tail keeps it for the next buffer.
    AddClicks(clicks, static_cast<double>(position_) / SampleRate, amplitude_, out);
    // Clicks whose sound runs past this buffer go on in the next one.
    for (double c : clicks)
        if (ClickStartSample(c) + ClickSamples > end)
            tail_.push_back(c);
    position_ = end;
    return begun;
}

} // namespace virelon::sound
