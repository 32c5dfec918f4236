// The spikes command: each of its options on its own, its refusals, and its trains against the
// rate of several parameter files.

#include "support/BatchProcess.h"
#include "support/FileTestSupport.h"
#include "support/ParameterFiles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace virelon::test {
namespace {

namespace fs = std::filesystem;

// Runs the batch program's spikes command on parameter files in a temporary folder and checks its
// exit status, error text and CSV output. Each test gets a fresh fixture whose folder already
// holds good.txt, and further inputs are written there before the run that names them. Output text
// goes through Rows, which cuts the table into cells, and for plain spike lists on through Trials,
// which groups the times by trial. Checks between runs rest on equal seeds giving equal trials.
class SpikesCommand : public ::testing::Test {
protected:
    TempFolder folder;

    void SetUp() override { WriteFile(folder.File("good.txt"), ParameterFileText()); }
    BatchRun Run(const std::vector<std::string>& arguments) const { return RunBatch(arguments, folder.Path()); }
};

// The rows after the header line, which comes first and starts with `header`, up to the empty
// line before the notes, split at commas.
std::vector<std::vector<std::string>> Rows(const std::string& text, const std::string& header)
{
    std::vector<std::vector<std::string>> rows;
    // A non-fatal check, because GoogleTest's ASSERT macros return without a value and so cannot
    // be used in a function that returns one.
    EXPECT_TRUE(text.starts_with(header)) << text.substr(0, 200);
    std::istringstream in(text);
    std::string line;
    std::getline(in, line);
    while (std::getline(in, line)) {
        // Lines end in CR LF and getline removes only the LF. With the CR left on, the empty line
        // before the notes would not count as empty, and the notes would be read as rows.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty())
            break;
        std::vector<std::string> cells;
        std::istringstream cellsIn(line);
        for (std::string cell; std::getline(cellsIn, cell, ',');)
            cells.push_back(cell);
        rows.push_back(cells);
    }
    return rows;
}

// Spike times per trial.
std::map<int, std::vector<double>> Trials(const std::string& text)
{
    // A trial gets an entry only through a row of its own, so a trial without rows is absent
    // rather than empty. Times keep the order of the output.
    std::map<int, std::vector<double>> trials;
    for (const auto& row : Rows(text, "trial,"))
        trials[std::stoi(row.at(0))].push_back(std::stod(row.at(1)));
    return trials;
}

TEST_F(SpikesCommand, TrialsAreNumberedFromOneAndCountAsAsked)
{
    const BatchRun plain = Run({"spikes", "good.txt"});
    ASSERT_EQ(plain.status, 0) << plain.err;
    EXPECT_EQ(plain.err, "");
    // The leading line break ties the first note to the start of a line, and the single string
    // also fixes the order of the three notes.
    EXPECT_NE(plain.out.find("\r\n# Trials = 20\r\n# Seed = 1\r\n# Refractory period [time units] = 0\r\n"), std::string::npos);
    std::set<int> numbers;
    for (const auto& [trial, times] : Trials(plain.out))
        numbers.insert(trial);
    // Twenty distinct numbers with smallest 1 and largest 20 can only be 1 to 20 without a gap.
    EXPECT_EQ(numbers.size(), 20u);
    EXPECT_EQ(*numbers.begin(), 1);
    EXPECT_EQ(*numbers.rbegin(), 20);

    const BatchRun three = Run({"spikes", "good.txt", "--trials", "3"});
    ASSERT_EQ(three.status, 0) << three.err;
    EXPECT_NE(three.out.find("# Trials = 3\r\n"), std::string::npos);
    EXPECT_EQ(Trials(three.out).size(), 3u);
    // The first trials of a longer run are these.
    const auto all = Trials(plain.out), few = Trials(three.out);
    // Times are compared exactly, so a trial's spikes must not depend on how many trials are asked
    // for.
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(few.at(i), all.at(i));
}

TEST_F(SpikesCommand, TheSeedGivesTheSameBytesAndAnotherSeedOthers)
{
    // The largest seed accepted, 2^32 - 1; the third run takes the smallest, 0.
    const BatchRun a = Run({"spikes", "good.txt", "--trials", "2", "--seed", "4294967295"});
    const BatchRun b = Run({"spikes", "good.txt", "--trials", "2", "--seed", "4294967295"});
    const BatchRun c = Run({"spikes", "good.txt", "--trials", "2", "--seed", "0"});
    ASSERT_EQ(a.status, 0) << a.err;
    ASSERT_EQ(c.status, 0) << c.err;
    EXPECT_EQ(a.out, b.out);
    EXPECT_NE(a.out.find("# Seed = 4294967295\r\n"), std::string::npos);
    // Compares the parsed times, since the whole texts would differ by their seed note alone.
    EXPECT_NE(Trials(a.out), Trials(c.out));
}

TEST_F(SpikesCommand, TheRefractoryPeriodKeepsSpikesApart)
{
    const BatchRun run = Run({"spikes", "good.txt", "--trials", "5", "--refractory", "0.05"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("# Refractory period [time units] = 0.05\r\n"), std::string::npos);
    // The relative slack of 1e-9 allows for rounding in the printed times and in their difference.
    // Starting at the second spike leaves a trial with a single spike nothing to check.
    for (const auto& [trial, times] : Trials(run.out))
        for (std::size_t s = 1; s < times.size(); ++s)
            ASSERT_GE(times[s] - times[s - 1], 0.05 * (1 - 1e-9)) << "trial " << trial;
}

TEST_F(SpikesCommand, BinGivesTheCountedPsthOfTheSameTrials)
{
    // Neither run names a seed, so both use the default one and draw the same trials; only the
    // form of the output differs.
    const BatchRun spikes = Run({"spikes", "good.txt", "--trials", "4"});
    const BatchRun counted = Run({"spikes", "good.txt", "--trials", "4", "--bin", "25"});
    ASSERT_EQ(counted.status, 0) << counted.err;
    EXPECT_NE(counted.out.find("# Bin width [time units] = 25\r\n"), std::string::npos);
    const auto bins = Rows(counted.out, "bin start");
    // 307.2 / 25 = 12.288, so twelve full bins and a last one of 7.2 time units, from 300 to
    // 307.2.
    ASSERT_EQ(bins.size(), 13u); // 1024 x 0.3 = 307.2 time units
    EXPECT_EQ(bins.back().at(0), "300");
    EXPECT_EQ(bins.back().at(1), "307.2");
    std::vector<long> expected(13, 0);
    // The cast truncates, so a spike on an edge belongs to the bin that starts there: 299.9 goes
    // to bin 11, 300 to bin 12.
    for (const auto& [trial, times] : Trials(spikes.out))
        for (double t : times)
            ++expected[static_cast<std::size_t>(t / 25)];
    for (std::size_t j = 0; j < bins.size(); ++j) {
        EXPECT_EQ(std::stol(bins[j].at(2)), expected[j]) << "bin " << j;
        // Count per trial and time unit: 10 spikes in a full bin give 10 / (4 x 25) = 0.1. The
        // last bin is divided by its own width, 7.2. For an empty bin the tolerance is 0 too, so
        // exactly 0 is required.
        const double frequency = expected[j] / (4 * (j == 12 ? 7.2 : 25.0));
        EXPECT_NEAR(std::stod(bins[j].at(3)), frequency, 1e-12 * frequency) << "bin " << j;
    }
}

TEST_F(SpikesCommand, ResultsInAFolderAreNamedAfterTheCommand)
{
    WriteFile(folder.File("other.txt"), ParameterFileText({{"SpontaneousActivity", "5"}}));
    // The test does not create out itself, so the command has to.
    const BatchRun run = Run({"spikes", "good.txt", "other.txt", "--trials", "1", "-o", "out/"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(fs::exists(folder.Path() / "out" / "good-spikes.csv"));
    EXPECT_TRUE(fs::exists(folder.Path() / "out" / "other-spikes.csv"));
}

TEST_F(SpikesCommand, ValuesItCannotTakeAreRefused)
{
    const std::string see = " (see virelon-batch --help)\n";
    // Whole-number limits are tried one step outside the range. 1e999 is too large for a double,
    // and nan does not compare as above 0.
    const std::vector<std::pair<std::vector<std::string>, std::string>> usage = {
        {{"--trials", "0"}, "--trials needs a whole number from 1 to 500, not \"0\""},
        {{"--trials", "501"}, "--trials needs a whole number from 1 to 500, not \"501\""},
        {{"--trials", "2.5"}, "--trials needs a whole number from 1 to 500, not \"2.5\""},
        {{"--seed", "-1"}, "--seed needs a whole number from 0 to 4294967295, not \"-1\""},
        {{"--seed", "4294967296"}, "--seed needs a whole number from 0 to 4294967295, not \"4294967296\""},
        {{"--seed", "x"}, "--seed needs a whole number from 0 to 4294967295, not \"x\""},
        {{"--refractory", "-0.1"}, "--refractory needs a number of time units, 0 or more, not \"-0.1\""},
        {{"--refractory", "1e999"}, "--refractory needs a number of time units, 0 or more, not \"1e999\""},
        {{"--bin", "0"}, "--bin needs a number of time units above 0, not \"0\""},
        {{"--bin", "nan"}, "--bin needs a number of time units above 0, not \"nan\""},
    };
    for (const auto& [options, message] : usage) {
        std::vector<std::string> arguments{"spikes", "good.txt"};
        arguments.insert(arguments.end(), options.begin(), options.end());
        const BatchRun run = Run(arguments);
        EXPECT_EQ(run.status, 2) << options[0] << " " << options[1];
        EXPECT_EQ(run.err, "virelon-batch: " + message + see);
        EXPECT_EQ(run.out, "");
    }
    // --seed also names a lesson's student for the other computations; maps takes none.
    for (const char* option : {"--trials", "--refractory", "--bin"}) {
        const BatchRun run = Run({"psth", "good.txt", option, "1"});
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.err, "virelon-batch: " + std::string(option) + " belongs to the spikes command" + see);
    }
    // A bin too narrow for the trials fails that file, as a computation that cannot be done.
    const BatchRun narrow = Run({"spikes", "good.txt", "--bin", "1e-9"});
    EXPECT_EQ(narrow.status, 1);
    EXPECT_EQ(narrow.err, "virelon-batch: good.txt: The bin width is too small: the trials would need more than 100000 bins.\n");
}

// The counted PSTH of many trials against the rate floored at zero, for files whose rates differ
// in shape and sign: within five standard deviations of a Poisson count in every bin, and no
// spike in a bin where the rate is not positive.
TEST_F(SpikesCommand, CountedPsthMatchesTheFlooredRateOfSeveralFiles)
{
    const std::vector<std::pair<std::string, std::map<std::string, std::string>>> files = {
        {"defaults.txt", {}},
        {"surround.txt", {{"StimulusXOffset", "70"}, {"SpontaneousActivity", "4"}}},
        {"grating.txt", {{"CircularStimulus", "0"}, {"GratingStimulus", "1"}, {"RotationOfStimulus", "30"}}},
        {"silent.txt", {{"StimulusXOffset", "70"}, {"SpontaneousActivity", "0"}}},
    };
    for (const auto& [name, values] : files) {
        WriteFile(folder.File(name), ParameterFileText(values));
        // Fixed seeds make this statistical check repeatable: it does not pass on one run and fail
        // on the next by chance.
        for (const char* seed : {"3", "77"}) {
            const BatchRun run = Run({"spikes", name, "--trials", "200", "--seed", seed, "--bin", "3"});
            ASSERT_EQ(run.status, 0) << name << ": " << run.err;
            int zeroBins = 0;
            for (const auto& row : Rows(run.out, "bin start")) {
                // Taken from the row because the last bin is shorter: 307.2 / 3 = 102.4, so it
                // runs from 306 to 307.2.
                const double width = std::stod(row.at(1)) - std::stod(row.at(0));
                const double rate = std::stod(row.at(4)), count = std::stod(row.at(2));
                const double expected = rate * width * 200;
                if (rate == 0) {
                    EXPECT_EQ(count, 0) << name << " bin at " << row.at(0);
                    ++zeroBins;
                } else {
                    // The root of the expected count is the Poisson standard deviation: 12
                    // expected spikes allow 5 x 3.46 + 1, about 18.3, either way. The added 1 lets
                    // a lone spike pass where almost none is expected. A negative rate would make
                    // the root NaN and fail the comparison.
                    EXPECT_LE(std::abs(count - expected), 5 * std::sqrt(expected) + 1) << name << " bin at " << row.at(0);
                }
            }
            // Makes sure the zero-rate branch was really taken for this file; without such bins
            // the check for no spikes would pass untested.
            if (name == "silent.txt")
                EXPECT_GT(zeroBins, 0) << "the surround should silence the neuron somewhere";
        }
    }
}

} // namespace
} // namespace virelon::test
