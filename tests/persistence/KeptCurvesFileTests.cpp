// The kept-curves file: every number comes back to the bit, a damaged or unreadable file is
// reported with what is wrong and left as it is, a failed write leaves the previous file whole,
// and with nothing kept there is no file.

#include "persistence/KeptCurvesFile.h"

#include "model/Errors.h"
#include "support/FileTestSupport.h"
#include "support/Unprivileged.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <sys/stat.h>

namespace virelon {
namespace {

using test::ReadFile;
using test::TempFolder;
using test::WriteFile;

// Two doubles can be equal and still not be the same: 0.0 == -0.0 holds, yet the patterns differ
// in the sign bit. Comparing these vectors catches that.
std::vector<std::uint64_t> Bits(const std::vector<double>& values)
{
    std::vector<std::uint64_t> bits;
    for (double v : values)
        bits.push_back(std::bit_cast<std::uint64_t>(v));
    return bits;
}

KeptCurves Sample()
{
    static const ParameterSet defaults = ParameterSetOf(Model{});
    KeptCurves curves;
    ParameterSet odd = defaults;
    odd[Param::TimeScale] = 0.1 + 0.2;
    // The smallest positive double there is; a reader that rounds tiny numbers to zero loses it.
    odd[Param::ExponentialDecay] = 4.9406564584124654e-324;
    odd[Param::StimulusXOffset] = -0.0;
    odd[Param::Speed] = 1e-300;
    odd.StimulusType = 2;
    odd.InvertedStimulus = 1;
    // The second argument is the point of the first value. Keep hands out the numbers, 1 and 2
    // here, and counts each kind for itself, so the PSTH below is number 1 again.
    curves.Experiment.Keep(defaults, 1, {30.1, 1.0 / 3, 9.99e62, -2.5e-7});
    curves.Experiment.Keep(odd, 2, {-9.99e62, 0.1 + 0.7});
    std::vector<double> psth(PSTHPointCount);
    for (int i = 0; i < PSTHPointCount; ++i)
        psth[static_cast<std::size_t>(i)] = 30 + i / 7.0;
    curves.Psth.Keep(odd, 0, psth);
    return curves;
}

// The ASSERT leaves this helper only, not the calling test, and keeps the loop from indexing past
// the shorter list. A counted PSTH is not compared here; the test that has one compares it itself.
void ExpectSame(const KeptRuns& a, const KeptRuns& b)
{
    ASSERT_EQ(a.Size(), b.Size());
    for (std::size_t i = 0; i < a.Size(); ++i) {
        const KeptRun& x = a.Runs()[i];
        const KeptRun& y = b.Runs()[i];
        EXPECT_EQ(x.Number, y.Number);
        EXPECT_EQ(x.FirstPoint, y.FirstPoint);
        EXPECT_EQ(Bits(x.Values), Bits(y.Values));
        EXPECT_EQ(Bits({x.Parameters.Values.begin(), x.Parameters.Values.end()}),
                  Bits({y.Parameters.Values.begin(), y.Parameters.Values.end()}));
        EXPECT_EQ(x.Parameters.StimulusType, y.Parameters.StimulusType);
        EXPECT_EQ(x.Parameters.InvertedStimulus, y.Parameters.InvertedStimulus);
    }
}

TEST(KeptCurvesFile, ComesBackToTheBitAndNothingKeptLeavesNoFile)
{
    TempFolder dir;
    const std::string path = KeptCurvesFileName(dir.File("virelon.ini"));
    EXPECT_EQ(path, dir.File("virelon.kept-curves"));
    const KeptCurves curves = Sample();
    WriteKeptCurves(curves, path);
    const KeptCurvesRead read = ReadKeptCurves(path);
    ASSERT_FALSE(read.Damaged) << read.Problem;
    ExpectSame(read.Curves.Experiment, curves.Experiment);
    ExpectSame(read.Curves.Psth, curves.Psth);
    // The numbering goes on from the file's.
    KeptCurves more = read.Curves;
    // The file holds experiment curves 1 and 2, so the next one kept after reading must be 3;
    // starting again at 1 would give two curves one number.
    more.Experiment.Keep(curves.Experiment.Runs()[0].Parameters, 1, {1});
    EXPECT_EQ(more.Experiment.Runs().back().Number, 3);

    // Writing an empty set removes the file that the first write left. The entry count also shows
    // that no helper file stays behind, and a missing file then reads as empty, not as damaged.
    WriteKeptCurves(KeptCurves{}, path);
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_EQ(dir.EntryCount(), 0u);
    const KeptCurvesRead absent = ReadKeptCurves(path);
    EXPECT_FALSE(absent.Damaged);
    EXPECT_TRUE(absent.Curves.Empty());
}

TEST(KeptCurvesFile, ADamagedFileIsRefusedWholeWithItsProblem)
{
    const std::string good = KeptCurvesText(Sample());
    auto replaced = [&](const std::string& from, const std::string& to) {
        std::string text = good;
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    std::string nineRuns;
    // Joins nine copies of the text before experiment 2, numbered 1 to 9. The cut uses a position
    // in the unchanged text, which fits because each new number has one digit as well. A copy has
    // 21 lines with its block on the third, so the ninth block starts at 8 x 21 + 3 = 171.
    for (int i = 1; i <= 9; ++i)
        nineRuns += replaced("[experiment 1]", "[experiment " + std::to_string(i) + "]").substr(0, good.find("[experiment 2]"));
    struct Case {
        std::string text, problem;
    };
    // An unknown or repeated name is reported with its own line, here 9, while a missing or bad
    // value carries the line of its block's header. From point 1022 the first curve's 4 values
    // would reach 1025, past the last point 1023.
    const Case cases[] = {
        {replaced("Speed=1e-300\n", ""), "\"Speed\" is missing in the block of line 22"},
        {replaced("Period=13\n", "Period=13,5\n"), "\"Period\" is not a number in the block of line 3"},
        {replaced("Period=13\n", "Period=13\nColour=red\n"), "\"Colour\" is not known in line 9"},
        {replaced("Period=13\n", "Period=13\nPeriod=13\n"), "\"Period\" is given twice in line 9"},
        {replaced("[experiment 1]", "[curve 1]"), "a block must start with [experiment N] or [psth N] in line 3"},
        {replaced("[experiment 1]", "[experiment one]"), "a block must start with [experiment N] or [psth N] in line 3"},
        {"Speed=3\n" + good, "a line of a block must be name=value in line 1"},
        {replaced("FirstPoint=1\n", "FirstPoint=1022\n"), "the values do not fit points 0 to 1023 in the block of line 3"},
        {replaced("FirstPoint=1\n", "FirstPoint=-1\n"), "the values do not fit points 0 to 1023 in the block of line 3"},
        {replaced("[experiment 2]", "[experiment 1]"),
         "more than 8 curves of a kind, or a number given twice, in line 22"},
        {nineRuns, "more than 8 curves of a kind, or a number given twice, in line 171"},
        {replaced("StimulusType=1", "StimulusType=1.5"), "a whole number is expected in the block of line 3"},
    };
    for (const Case& c : cases) {
        std::string problem;
        EXPECT_FALSE(ParseKeptCurves(c.text, problem).has_value()) << c.problem;
        EXPECT_EQ(problem, c.problem);
    }
    // Comments, blank lines and CR LF line ends are no damage.
    std::string crlf;
    for (char ch : "# mine\n" + good)
        crlf += ch == '\n' ? std::string("\r\n") : std::string(1, ch);
    std::string problem;
    EXPECT_TRUE(ParseKeptCurves(crlf, problem).has_value()) << problem;
}

// A kept PSTH with the PSTH counted from its trials: 307.2 time units in bins of 3, the last one
// cut at 307.2.
KeptCurves WithCounted()
{
    KeptCurves curves = Sample();
    // 1024 points of 0.3 make 307.2 time units, and 307.2 / 3 = 102.4 needs 103 bins. The seed is
    // above the largest signed 32-bit number, so a reader that takes it for one fails.
    KeptCounted counted{20, 4000000000u, 0.1 + 0.2, 3, std::vector<std::int64_t>(103, 0)};
    // The counts run 0, 7, 14 and so on to 49, then go on at 6, so neighbouring bins differ and a
    // shifted list shows.
    for (std::size_t j = 0; j < counted.Counts.size(); ++j)
        counted.Counts[j] = static_cast<std::int64_t>(j * 7 % 50);
    curves.Psth.Keep(ParameterSetOf(Model{}), 0, std::vector<double>(PSTHPointCount, 30.0), counted);
    return curves;
}

TEST(KeptCurvesFile, AKeptPsthsCountedPsthComesBackAndFilesWithoutOneReadAsBefore)
{
    const std::string plain = KeptCurvesText(Sample());
    EXPECT_EQ(plain.find("Counted"), std::string::npos);
    std::string problem;
    const auto older = ParseKeptCurves(plain, problem);
    ASSERT_TRUE(older.has_value()) << problem;
    EXPECT_EQ(KeptCurvesText(*older), plain);
    EXPECT_FALSE(older->Psth.Runs()[0].Counted.has_value());

    const KeptCurves curves = WithCounted();
    const std::string text = KeptCurvesText(curves);
    EXPECT_NE(text.find("CountedSeed=4000000000\nCountedRefractoryPeriod=0.30000000000000004\nCountedBinWidth=3\n"
                        "CountedSpikes=0 7 14 "),
              std::string::npos);
    const auto read = ParseKeptCurves(text, problem);
    ASSERT_TRUE(read.has_value()) << problem;
    ExpectSame(read->Psth, curves.Psth);
    ASSERT_TRUE(read->Psth.Runs()[1].Counted.has_value());
    EXPECT_EQ(*read->Psth.Runs()[1].Counted, *curves.Psth.Runs()[1].Counted);
    EXPECT_EQ(KeptCurvesText(*read), text);
    // Its last bin spans 307.2 - 306 time units.
    EXPECT_DOUBLE_EQ(read->Psth.Runs()[1].Counted->Frequency(102, read->Psth.Runs()[1].PsthDuration()),
                     (102 * 7 % 50) / (20 * (PSTHPointCount * 0.3 - 306)));
}

TEST(KeptCurvesFile, ADamagedCountedPsthRefusesTheWholeFile)
{
    const std::string good = KeptCurvesText(WithCounted());
    const std::size_t block = good.find("[psth 2]");
    const std::string line = " in the block of line " + std::to_string(std::count(good.begin(), good.begin() + block, '\n') + 1);
    auto replaced = [&](const std::string& from, const std::string& to) {
        std::string text = good;
        // The search starts at the second PSTH, so a pattern that an earlier block also holds
        // leaves that block alone.
        text.replace(text.find(from, block), from.size(), to);
        return text;
    };
    const std::string counts = good.substr(good.find("CountedSpikes=", block));
    struct Case {
        std::string text, problem;
    };
    // Width 0.0001 gives 307.2 / 0.0001 = 3072000 bins, over the limit of 100000. Width 2 asks for
    // 154 counts where 103 are given, and taking out the first count leaves 102 for the 103 bins
    // of width 3.
    const Case cases[] = {
        {replaced("CountedSeed=4000000000\n", ""),
         "the counted PSTH needs all of CountedTrials, CountedSeed, CountedRefractoryPeriod, CountedBinWidth and "
         "CountedSpikes" + line},
        {replaced("CountedTrials=20", "CountedTrials=501"), "the counted PSTH's trials are not from 1 to 500" + line},
        {replaced("CountedTrials=20", "CountedTrials=2x"), "a setting of the counted PSTH is not a number" + line},
        {replaced("CountedRefractoryPeriod=0.30000000000000004", "CountedRefractoryPeriod=inf"),
         "the counted PSTH's refractory period is not a number of 0 or more" + line},
        {replaced("CountedBinWidth=3", "CountedBinWidth=0.0001"),
         "the counted PSTH's bin width does not give 1 to 100000 bins" + line},
        {replaced("CountedBinWidth=3", "CountedBinWidth=2"), "the counted PSTH does not have one count per bin" + line},
        {replaced("CountedSpikes=0 ", "CountedSpikes="), "the counted PSTH does not have one count per bin" + line},
        {replaced("CountedSpikes=0 ", "CountedSpikes=-1 "),
         "the counted PSTH's counts are not from 0 to 100000000 spikes" + line},
        {replaced("CountedSpikes=0 ", "CountedSpikes=0.5 "), "\"0.5\" is not a count" + line},
        {good.substr(0, good.find("[experiment 2]")) + counts + good.substr(good.find("[experiment 2]")),
         "\"CountedSpikes\" is not known in line 22"},
    };
    for (const Case& c : cases) {
        std::string problem;
        EXPECT_FALSE(ParseKeptCurves(c.text, problem).has_value()) << c.problem;
        EXPECT_EQ(problem, c.problem);
    }
}

TEST(KeptCurvesFile, AnUnreadableFileIsReportedAndAFailedWriteLosesNothing)
{
    TempFolder dir;
    const std::string path = dir.File("virelon.kept-curves");
    WriteKeptCurves(Sample(), path);
    const std::string before = ReadFile(path);
    // Root passes permission checks, so the folder goes to an unprivileged user, and the read and
    // the writes that must fail run as that user.
    test::GiveToUnprivileged(dir.Path());
    ::chmod(path.c_str(), 0);
    const test::ChildRun unreadable = test::RunUnprivileged([&] {
        const KeptCurvesRead read = ReadKeptCurves(path);
        return std::string(read.Damaged ? "damaged " : "read ") + read.Problem;
    });
    ::chmod(path.c_str(), 0600);
    SKIP_UNLESS_RAN(unreadable);
    EXPECT_EQ(unreadable.Result, "damaged Permission denied");

    // A folder the user may not write: neither a new file nor a removal gets through.
    ::chmod(dir.Path().c_str(), 0555);
    const test::ChildRun locked = test::RunUnprivileged([&] {
        std::string out;
        // The empty set comes first and tries the removal, then Sample tries to create a file.
        // Both need write permission on the folder, not on the file, and the two messages come
        // back joined by bars.
        for (const KeptCurves& curves : {KeptCurves{}, Sample()})
            try {
                WriteKeptCurves(curves, path);
                out += "written|";
            } catch (const VirelonError& e) {
                out += std::string(e.what()) + "|";
            }
        return out;
    });
    ::chmod(dir.Path().c_str(), 0755);
    SKIP_UNLESS_RAN(locked);
    EXPECT_EQ(locked.Result, "Unable to remove file \"" + path + "\": Permission denied|Unable to create file \"" + path
                                 + "\": Permission denied|");
    EXPECT_EQ(ReadFile(path), before);
}

} // namespace
} // namespace virelon
