// The spike trains' statistics against the rate they are drawn from, with fixed seeds.

#include "model/Errors.h"
#include "spikes/CountedPsth.h"
#include "spikes/SpikeRandom.h"
#include "spikes/SpikeTrains.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <numeric>
#include <vector>

namespace virelon::spikes {
namespace {

constexpr int Points = 1024;
constexpr double TimeScale = 0.3;

// A rate with steps at unequal places, stretches at exactly zero and below zero, and levels from
// 3 to 60 spikes per time unit: a point's rate moved by one, a missing floor or a wrong scale shows
// in the counts per point.
std::vector<double> SteppedRate()
{
    std::vector<double> rate(Points);
    for (int k = 0; k < Points; ++k) {
        const int band = (k * 7 / 64) % 9;
        const double levels[] = {30, 60, -12, 3, 45, 0, 20, -40, 55};
        rate[static_cast<std::size_t>(k)] = levels[band];
    }
    return rate;
}

// Chi-square of the counts per point against `trials` x the expected count per point of `rate`,
// over the points the expectation gives a positive count.
struct ChiSquare {
    double Statistic = 0;
    int Degrees = 0;
};
ChiSquare CountsAgainst(const SpikeTrains& trains, const std::vector<double>& rate)
{
    std::vector<double> counts(rate.size(), 0.0);
    for (double t : trains.Times)
        counts[static_cast<std::size_t>(BinOf(t, TimeScale, Points))] += 1;
    ChiSquare c;
    for (std::size_t k = 0; k < rate.size(); ++k) {
        const double expected = trains.TrialCount() * FlooredRate(rate[k]) * TimeScale;
        if (expected > 0) {
            c.Statistic += (counts[k] - expected) * (counts[k] - expected) / expected;
            ++c.Degrees;
        } else if (counts[k] > 0) {
            c.Statistic = std::numeric_limits<double>::infinity();
        }
    }
    return c;
}

// The chi-square quantile at 1 - 0.001 (Wilson and Hilferty), the significance these tests state.
double Critical(int degrees)
{
    const double z = 3.090232, k = degrees;
    return k * std::pow(1 - 2 / (9 * k) + z * std::sqrt(2 / (9 * k)), 3);
}

TEST(SpikeTrains, CountsPerPointMatchTheFlooredRateAndTheTestRejectsNearMisses)
{
    const std::vector<double> rate = SteppedRate();
    const SpikeTrains trains = DrawSpikeTrains(rate, TimeScale, {.Trials = 500, .Seed = 7});
    const ChiSquare fit = CountsAgainst(trains, rate);
    EXPECT_LT(fit.Statistic, Critical(fit.Degrees)) << "degrees " << fit.Degrees;

    // The same counts are rejected against the rates a faulty drawing would follow, so the test
    // has the power to see those faults with these trials.
    const std::vector<std::pair<const char*, std::function<double(std::size_t)>>> wrong = {
        {"twice the rate", [&](std::size_t k) { return 2 * rate[k]; }},
        {"half the rate", [&](std::size_t k) { return 0.5 * rate[k]; }},
        {"the rate one point later", [&](std::size_t k) { return k > 0 ? rate[k - 1] : rate[0]; }},
        {"the rate one point earlier", [&](std::size_t k) { return k + 1 < rate.size() ? rate[k + 1] : rate[k]; }},
        {"the rate without its floor", [&](std::size_t k) { return std::abs(rate[k]); }},
    };
    for (const auto& [name, value] : wrong) {
        std::vector<double> other(rate.size());
        for (std::size_t k = 0; k < rate.size(); ++k)
            other[k] = value(k);
        const ChiSquare against = CountsAgainst(trains, other);
        EXPECT_GT(against.Statistic, Critical(against.Degrees)) << name;
    }
}

TEST(SpikeTrains, NoSpikeWhereTheRateIsNotPositive)
{
    std::vector<double> rate = SteppedRate();
    rate[100] = std::numeric_limits<double>::quiet_NaN();
    rate[101] = -std::numeric_limits<double>::infinity();
    for (double refractory : {0.0, 0.05}) {
        const SpikeTrains trains = DrawSpikeTrains(rate, TimeScale, {.Trials = 200, .Seed = 3, .Refractory = refractory});
        ASSERT_FALSE(trains.Times.empty());
        for (double t : trains.Times) {
            const auto k = static_cast<std::size_t>(BinOf(t, TimeScale, Points));
            ASSERT_GE(t, k * TimeScale);
            ASSERT_LT(t, (k + 1) * TimeScale);
            ASSERT_GT(FlooredRate(rate[k]), 0) << "spike at " << t << " in point " << k;
        }
    }
    const std::vector<double> silent(Points, -5.0);
    EXPECT_TRUE(DrawSpikeTrains(silent, TimeScale, {.Trials = 50}).Times.empty());
}

// Count per trial over the whole trial: variance over mean.
double Fano(const SpikeTrains& trains)
{
    std::vector<double> counts;
    for (int i = 0; i < trains.TrialCount(); ++i)
        counts.push_back(static_cast<double>(trains.Trial(i).size()));
    const double mean = std::accumulate(counts.begin(), counts.end(), 0.0) / counts.size();
    double variance = 0;
    for (double c : counts)
        variance += (c - mean) * (c - mean);
    variance /= counts.size() - 1;
    return variance / mean;
}

TEST(SpikeTrains, FanoFactorIsNearOneWithoutRefractorinessAndBelowWithIt)
{
    const std::vector<double> rate = SteppedRate();
    // 500 trials: the factor's standard error for Poisson counts is about sqrt(2 / 499) = 0.063.
    EXPECT_NEAR(Fano(DrawSpikeTrains(rate, TimeScale, {.Trials = 500, .Seed = 11})), 1.0, 0.2);
    const SpikeTrains refractory = DrawSpikeTrains(rate, TimeScale, {.Trials = 500, .Seed = 11, .Refractory = 0.02});
    EXPECT_LT(Fano(refractory), 0.8);
    for (int i = 0; i < refractory.TrialCount(); ++i) {
        const auto trial = refractory.Trial(i);
        for (std::size_t s = 1; s < trial.size(); ++s)
            ASSERT_GE(trial[s] - trial[s - 1], 0.02 * (1 - 1e-12)) << "trial " << i;
    }
}

TEST(SpikeTrains, RefractorinessLowersTheCountAsTheDeadTimeFormulaSays)
{
    // A constant rate r with dead time R gives r / (1 + r R) spikes per time unit.
    const std::vector<double> rate(Points, 40.0);
    const SpikeTrains trains = DrawSpikeTrains(rate, TimeScale, {.Trials = 100, .Seed = 5, .Refractory = 0.025});
    const double perTime = trains.Times.size() / (100 * trains.Duration);
    EXPECT_NEAR(perTime, 40.0 / (1 + 40.0 * 0.025), 0.2);
}

TEST(SpikeTrains, TheSeedDecidesTheSpikes)
{
    const std::vector<double> rate = SteppedRate();
    const SpikeTrains a = DrawSpikeTrains(rate, TimeScale, {.Trials = 5, .Seed = 42});
    const SpikeTrains b = DrawSpikeTrains(rate, TimeScale, {.Trials = 5, .Seed = 42});
    const SpikeTrains c = DrawSpikeTrains(rate, TimeScale, {.Trials = 5, .Seed = 43});
    EXPECT_EQ(a.Times, b.Times);
    EXPECT_EQ(a.First, b.First);
    EXPECT_NE(a.Times, c.Times);
    // A trial's spikes do not depend on how many trials are drawn, and trials differ.
    const SpikeTrains two = DrawSpikeTrains(rate, TimeScale, {.Trials = 2, .Seed = 42});
    ASSERT_EQ(two.TrialCount(), 2);
    for (int i = 0; i < 2; ++i)
        EXPECT_TRUE(std::ranges::equal(two.Trial(i), a.Trial(i)));
    EXPECT_FALSE(std::ranges::equal(a.Trial(0), a.Trial(1)));
    // Drawn side by side in threads, the same trains.
    for (int threads : {0, 2, 3}) {
        const SpikeTrains side = DrawSpikeTrains(rate, TimeScale, {.Trials = 50, .Seed = 42}, threads);
        const SpikeTrains one = DrawSpikeTrains(rate, TimeScale, {.Trials = 50, .Seed = 42}, 1);
        EXPECT_EQ(side.Times, one.Times) << threads << " threads";
        EXPECT_EQ(side.First, one.First) << threads << " threads";
    }
    for (int i = 0; i < a.TrialCount(); ++i)
        EXPECT_TRUE(std::ranges::is_sorted(a.Trial(i)));
}

TEST(SpikeTrains, TheSameSeedGivesTheseSpikesOnEveryMachine)
{
    // Written down once from this implementation: a change of generator, transform or seeding
    // changes every student's spikes for the same file and seed.
    const std::vector<double> rate(Points, 10.0);
    const SpikeTrains trains = DrawSpikeTrains(rate, TimeScale, {.Trials = 2, .Seed = 1});
    // Trial 0 has 2, 2, 3 and 1 spikes in its first four points, trial 1 4, 3, 3 and 2.
    const std::size_t firstPoints[][4] = {{2, 2, 3, 1}, {4, 3, 3, 2}};
    for (int i = 0; i < 2; ++i)
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(std::ranges::count_if(trains.Trial(i), [&](double t) { return BinOf(t, TimeScale, Points) == k; }),
                      firstPoints[i][k]) << i << " " << k;
    ASSERT_GE(trains.Trial(1).size(), 3u);
    // Checked against a separate computation of the same generator and transforms (with the
    // system's logarithm and exponential), which agrees to the last bits.
    const double expected[][3] = {{0x1.c4e2f4ac1ef61p-4, 0x1.2b96cd3052575p-2, 0x1.73b10e4e95172p-2},
                                  {0x1.e34d584f485a3p-6, 0x1.ec2ec988d71c4p-4, 0x1.0637fd1065ef6p-3}};
    for (int i = 0; i < 2; ++i)
        for (int s = 0; s < 3; ++s)
            EXPECT_EQ(trains.Trial(i)[static_cast<std::size_t>(s)], expected[i][s]) << i << " " << s;
}

TEST(SpikeTrains, TimesSpreadEvenlyOverEachPointsInterval)
{
    // Means of 0.6, 15 and 120 spikes per point: one piece, one piece near the largest and a point
    // cut into several pieces. The times' places within their points, in eighths, are even.
    for (double level : {2.0, 50.0, 400.0}) {
        const SpikeTrains trains = DrawSpikeTrains(std::vector<double>(Points, level), TimeScale, {.Trials = 40, .Seed = 9});
        std::vector<double> eighths(8, 0.0);
        for (double t : trains.Times) {
            const int k = BinOf(t, TimeScale, Points);
            ++eighths[static_cast<std::size_t>(std::clamp(static_cast<int>((t - k * TimeScale) / TimeScale * 8), 0, 7))];
        }
        const double expected = trains.Times.size() / 8.0;
        double chi = 0;
        for (double n : eighths)
            chi += (n - expected) * (n - expected) / expected;
        EXPECT_LT(chi, Critical(7)) << "level " << level;
        for (int i = 0; i < trains.TrialCount(); ++i)
            ASSERT_TRUE(std::ranges::is_sorted(trains.Trial(i))) << "level " << level << " trial " << i;
    }
}

TEST(SpikeRandom, ExponentialsFollowTheirDistributionIntoTheTail)
{
    // Bins of a quarter up to 10, the last open: the ziggurat's layers, wedges and its tail beyond
    // 7.7 each fill their share e^-a - e^-b.
    SpikeRandom random(21);
    constexpr int Draws = 4000000, Bins = 41;
    std::vector<double> counts(Bins, 0.0);
    for (int i = 0; i < Draws; ++i)
        ++counts[static_cast<std::size_t>(std::min(Bins - 1, static_cast<int>(random.Exponential() * 4)))];
    double chi = 0;
    for (int j = 0; j < Bins; ++j) {
        const double expected = Draws * (std::exp(-j / 4.0) - (j + 1 < Bins ? std::exp(-(j + 1) / 4.0) : 0.0));
        chi += (counts[static_cast<std::size_t>(j)] - expected) * (counts[static_cast<std::size_t>(j)] - expected) / expected;
    }
    EXPECT_LT(chi, Critical(Bins - 1));
}

TEST(SpikeRandom, ExpOfNegativeAgreesWithTheLibraryWithinItsStatedError)
{
    for (double x : {0.0, 1e-300, 1e-9, 0.25, 0.3465, 0.35, 1.0, 3.0, 16.0, 100.0, 700.0}) {
        const double expected = std::exp(-x);
        EXPECT_LE(std::abs(ExpOfNegative(x) - expected), 1e-15 * expected) << x;
    }
}

TEST(SpikeRandom, NaturalLogAgreesWithTheLibraryWithinItsStatedError)
{
    for (double x : {0x1p-32, 1e-9, 0.1, 0.25, 0.5, 0.70710678118654752, 0.9, 0.999999, 1.0 - 0x1p-33, 1.0, 1.5, 3.0}) {
        const double expected = std::log(x);
        EXPECT_LE(std::abs(NaturalLog(x) - expected), 1e-15 * std::max(1.0, std::abs(expected))) << x;
    }
    SpikeRandom random(9);
    for (int i = 0; i < 100000; ++i) {
        const double u = random.Uniform();
        ASSERT_GT(u, 0.0);
        ASSERT_LT(u, 1.0);
        ASSERT_NEAR(NaturalLog(u), std::log(u), 1e-14);
    }
}

TEST(SpikeTrains, SettingsAndRatesThatCannotBeDrawnFromAreRefusedWithTheirReason)
{
    const std::vector<double> rate(Points, 10.0);
    std::vector<double> infinite = rate;
    infinite[3] = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* Name;
        std::vector<double> Rate;
        double TimeScale;
        TrialSettings Settings;
        const char* Says;
    };
    const Case cases[] = {
        {"no trials", rate, TimeScale, {.Trials = 0}, "between 1 and 500"},
        {"501 trials", rate, TimeScale, {.Trials = 501}, "between 1 and 500"},
        {"negative refractory period", rate, TimeScale, {.Refractory = -1}, "refractory period"},
        {"NaN refractory period", rate, TimeScale, {.Refractory = nan}, "refractory period"},
        {"infinite refractory period", rate, TimeScale, {.Refractory = inf}, "refractory period"},
        {"time scale 0", rate, 0, {}, "time scale"},
        {"NaN time scale", rate, nan, {}, "time scale"},
        {"time scale 1e308", rate, 1e308, {}, "time scale"},
        {"infinite rate", infinite, TimeScale, {}, "infinite"},
        {"too many spikes", std::vector<double>(Points, 1e6), TimeScale, {.Trials = 500}, "spikes; at most"},
    };
    for (const Case& c : cases) {
        try {
            DrawSpikeTrains(c.Rate, c.TimeScale, c.Settings);
            ADD_FAILURE() << c.Name << " was drawn from";
        } catch (const VirelonError& e) {
            EXPECT_NE(std::string(e.what()).find(c.Says), std::string::npos) << c.Name << ": " << e.what();
        }
    }
}

TEST(SpikeTrains, AHugeRefractoryPeriodLeavesOneSpikePerTrial)
{
    const SpikeTrains trains = DrawSpikeTrains(std::vector<double>(Points, 50.0), TimeScale,
                                               {.Trials = 30, .Seed = 2, .Refractory = 1e308});
    for (int i = 0; i < trains.TrialCount(); ++i)
        EXPECT_EQ(trains.Trial(i).size(), 1u);
}

} // namespace
} // namespace virelon::spikes
