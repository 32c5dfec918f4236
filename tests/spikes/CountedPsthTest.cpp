// The counted PSTH and the CSV texts on small hand-made trains, and the counted PSTH of the
// model's own rate against that rate.

#include "model/Errors.h"
#include "model/ParameterRanges.h"
#include "simulation/Chain.h"
#include "spikes/CountedPsth.h"
#include "spikes/SpikeCsv.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

namespace virelon::spikes {
namespace {

// Two trials over 4 points of 0.5 time units (duration 2): spikes on a bin edge, in the last,
// partial bin, and a trial without spikes.
SpikeTrains HandMade()
{
    SpikeTrains t;
    t.Settings = {.Trials = 3, .Seed = 9, .Refractory = 0.125};
    t.TimeScale = 0.5;
    t.Duration = 2;
    t.Times = {0.1, 0.75, 1.9, 0.75};
    t.First = {0, 3, 3, 4};
    return t;
}
const std::vector<double> HandRate = {2, -1, 4, 0};

TEST(CountedPsth, CountsPerBinOverTrialsAndBinWidth)
{
    const CountedPsth c = CountSpikes(HandMade(), HandRate, 0.75);
    ASSERT_EQ(c.BinCount(), 3); // [0, 0.75), [0.75, 1.5), [1.5, 2)
    EXPECT_EQ(c.Counts, (std::vector<std::int64_t>{1, 2, 1}));
    EXPECT_DOUBLE_EQ(c.BinEnd(2), 2.0);
    EXPECT_DOUBLE_EQ(c.Frequency[0], 1 / (3 * 0.75));
    EXPECT_DOUBLE_EQ(c.Frequency[2], 1 / (3 * 0.5));
    // The rate's mean over each bin, the negative point counted as 0.
    EXPECT_DOUBLE_EQ(c.Rate[0], (2 * 0.5 + 0 * 0.25) / 0.75);
    EXPECT_DOUBLE_EQ(c.Rate[1], (0 * 0.25 + 4 * 0.5) / 0.75);
    EXPECT_DOUBLE_EQ(c.Rate[2], 0.0);
}

TEST(CountedPsth, BinWidthsThatCannotBeUsedAreRefused)
{
    for (double width : {0.0, -1.0, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(), 1e-6})
        EXPECT_THROW(CountSpikes(HandMade(), HandRate, width), VirelonError) << width;
    EXPECT_EQ(CountSpikes(HandMade(), HandRate, 100).BinCount(), 1);
}

TEST(CountedPsth, TheModelsCountedPsthTendsToItsRate)
{
    auto m = std::make_unique<Model>();
    m->StimulusXOffset = 60; // on the OFF surround too, so the rate dips below zero somewhere
    m->SpontaneousActivity = 5;
    sim::RunChain(*m);
    ASSERT_LT(*std::min_element(m->PSTHOutput.begin(), m->PSTHOutput.end()), 0);
    const SpikeTrains trains = DrawSpikeTrains(m->PSTHOutput, m->TimeScale, {.Trials = 500, .Seed = 4});
    const CountedPsth c = CountSpikes(trains, m->PSTHOutput, 3);
    for (int j = 0; j < c.BinCount(); ++j) {
        const auto at = static_cast<std::size_t>(j);
        const double span = c.BinEnd(j) - c.BinStart(j);
        // Five standard deviations of a Poisson count, per trial and time unit.
        const double sd = std::sqrt(c.Rate[at] * span * 500) / (500 * span);
        EXPECT_NEAR(c.Frequency[at], c.Rate[at], 5 * sd + 1e-12) << "bin " << j;
        if (c.Rate[at] == 0) {
            EXPECT_EQ(c.Counts[at], 0) << "bin " << j;
        }
    }
}

TEST(SpikeCsv, SpikeTimesListTrialsFromOneWithTheirSettings)
{
    Model m;
    const std::string text = SpikeTimesCsvText(m, HandMade(), "Virelon 9.9");
    // The table first, as spreadsheets expect, the notes after it.
    const std::string rows = "trial,time [time units]\r\n1,0.1\r\n1,0.75\r\n1,1.9\r\n3,0.75\r\n\r\n";
    EXPECT_EQ(text.substr(0, rows.size()), rows);
    EXPECT_EQ(text.find("# Data = spike trains"), rows.size());
    for (const char* line : {"# Program = Virelon 9.9\r\n", "# Trials = 3\r\n", "# Seed = 9\r\n",
                             "# Refractory period [time units] = 0.125\r\n", "# Time scale (TimeScale)"})
        EXPECT_NE(text.find(line), std::string::npos) << line;
}

TEST(SpikeCsv, WhatALessonHidesIsWrittenAsHidden)
{
    Model m;
    m.Speed = 4.25;
    m.Hidden.Parameters[static_cast<std::size_t>(Param::Speed)] = true;
    const SpikeTrains t = HandMade();
    for (const std::string& text : {SpikeTimesCsvText(m, t, "V"), CountedPsthCsvText(m, t, CountSpikes(t, HandRate, 1), "V")}) {
        EXPECT_NE(text.find("# Parameter #1 (Speed) [pixels per time unit] = hidden\r\n"), std::string::npos);
        EXPECT_EQ(text.find("4.25"), std::string::npos);
    }
}

TEST(SpikeCsv, CountedPsthListsEveryBinWithItsRate)
{
    Model m;
    const SpikeTrains t = HandMade();
    const std::string text = CountedPsthCsvText(m, t, CountSpikes(t, HandRate, 0.75), "Virelon 9.9");
    EXPECT_NE(text.find("# Bin width [time units] = 0.75\r\n"), std::string::npos);
    const std::string rows = "bin start [time units],bin end [time units],spikes,counted spike frequency [spikes per time unit],"
                             "rate floored at zero [spikes per time unit]\r\n"
                             "0,0.75,1,0.4444444444444444,1.3333333333333333\r\n"
                             "0.75,1.5,2,0.8888888888888888,2.6666666666666665\r\n"
                             "1.5,2,1,0.6666666666666666,0\r\n\r\n";
    EXPECT_EQ(text.substr(0, rows.size()), rows);
}

} // namespace
} // namespace virelon::spikes
