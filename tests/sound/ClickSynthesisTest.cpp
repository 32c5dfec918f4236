// The clicks in the samples against the spikes they stand for: one click per spike, starting on
// the spike's sample, whatever pieces the samples are made in; the live stream following its rate
// with nothing in the samples but its clicks.

#include "sound/ClickSynthesis.h"
#include "sound/ClickDetection.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace virelon::sound {
namespace {

using test::ClickOnsets;

std::vector<std::int16_t> Rendered(const std::vector<double>& seconds, std::size_t samples, std::size_t piece,
                                   double amplitude = 0.5)
{
    std::vector<std::int16_t> out(samples, 0);
    for (std::size_t at = 0; at < samples; at += piece) {
        const std::size_t n = std::min(piece, samples - at);
        AddClicks(seconds, static_cast<double>(at) / SampleRate, amplitude, std::span(out).subspan(at, n));
    }
    return out;
}

TEST(ClickSynthesis, OneClickPerSpikeOnItsSampleInAnyPieces)
{
    const std::vector<double> seconds{0.0, 0.0101, 0.0205, 0.5, 0.50201, 0.9999};
    const std::vector<std::int16_t> whole = Rendered(seconds, SampleRate, SampleRate);
    for (std::size_t piece : {1u, 37u, 480u, 1024u})
        EXPECT_EQ(Rendered(seconds, SampleRate, piece), whole) << "pieces of " << piece;
    std::vector<std::int64_t> expected;
    for (double s : seconds)
        expected.push_back(ClickStartSample(s));
    EXPECT_EQ(ClickOnsets(whole, 2000), expected);
    EXPECT_EQ(whole[static_cast<std::size_t>(ClickStartSample(0.5))], 16384); // the peak, half of full scale
}

TEST(ClickSynthesis, OverlappingClicksSaturateInsteadOfWrapping)
{
    const std::vector<double> same{0.01, 0.01, 0.01};
    const std::vector<std::int16_t> out = Rendered(same, 2000, 2000, 1.0);
    EXPECT_EQ(out[static_cast<std::size_t>(ClickStartSample(0.01))], 32767);
}

TEST(ClickSynthesis, PlaybackPutsTheTrialsOneAfterTheOther)
{
    spikes::SpikeTrains t;
    t.Duration = 10;
    t.Times = {1, 9, 0.5};
    t.First = {0, 2, 2, 3};
    EXPECT_EQ(PlaybackSeconds(t, 2), (std::vector<double>{0.5, 4.5, 10.25}));
}

TEST(LiveClicks, ItsSamplesHoldItsClicksAndNothingElse)
{
    LiveClicks live(3);
    live.KeepClickStarts(true);
    live.SetAmplitude(0.5);
    std::vector<std::int16_t> all;
    std::vector<std::int16_t> piece(479);
    const double rates[] = {40, 0, 200, 5, 0};
    for (double rate : rates) {
        live.SetRate(rate);
        for (int k = 0; k < 50; ++k) {
            live.Render(piece);
            all.insert(all.end(), piece.begin(), piece.end());
        }
    }
    std::vector<double> seconds;
    for (std::int64_t s : live.ClickStarts())
        seconds.push_back(static_cast<double>(s) / SampleRate);
    EXPECT_EQ(Rendered(seconds, all.size(), all.size()), all);
    // Silent at rate 0 once the last click has rung out.
    const std::size_t quietFrom = 4 * 50 * piece.size() + ClickSamples;
    for (std::size_t i = quietFrom; i < all.size(); ++i)
        ASSERT_EQ(all[i], 0) << i;
}

TEST(LiveClicks, TheClickRateFollowsTheRateAtOnce)
{
    LiveClicks live(8);
    std::vector<std::int16_t> second(SampleRate);
    for (double rate : {50.0, 400.0, 20.0}) {
        live.SetRate(rate);
        int clicks = 0;
        for (int k = 0; k < 4; ++k)
            clicks += live.Render(second);
        // Four seconds: within five standard deviations of a Poisson count.
        EXPECT_NEAR(clicks, 4 * rate, 5 * std::sqrt(4 * rate)) << rate;
    }
    // A change takes effect from the next sample rendered: from 0 to a high rate, the first click
    // comes within a few milliseconds.
    live.SetRate(0);
    live.Render(second);
    live.KeepClickStarts(true);
    const std::int64_t changedAt = live.SamplesRendered();
    live.SetRate(5000);
    std::vector<std::int16_t> short_(480);
    live.Render(short_);
    ASSERT_FALSE(live.ClickStarts().empty());
    EXPECT_LT(live.ClickStarts().front() - changedAt, 480);
}

} // namespace
} // namespace virelon::sound
