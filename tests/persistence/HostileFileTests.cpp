// Hand-made hostile files of tests/data/hostile: each kept-curves file is refused whole with what is
// wrong, each lesson whose range the draw cannot honour is refused, and a lesson written back
// keeps its bounds to the bit, so every seed draws the same neuron from it.

#include "model/Errors.h"
#include "persistence/KeptCurvesFile.h"
#include "persistence/Lesson.h"
#include "support/FileTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <sys/stat.h>

namespace virelon {
namespace {

using test::ReadFile;
using test::TempFolder;

// VIRELON_TEST_DATA must expand to the path of the test data as a string; the callers add the
// file's ending.
std::string Hostile(const std::string& name) { return std::string(VIRELON_TEST_DATA) + "/hostile/" + name; }

TEST(HostileFiles, EveryDamagedKeptCurvesFileIsRefusedWithItsReason)
{
    struct Case {
        const char* file;
        const char* problem;
    };
    const Case cases[] = {
        {"number-near-int-max", "a block's number must be from 1 to 999999 in line 3"},
        {"number-zero", "a block's number must be from 1 to 999999 in line 3"},
        {"nan-parameter", "\"SpontaneousActivity\" is out of range in the block of line 3"},
        {"inf-parameter", "\"Speed\" is out of range in the block of line 3"},
        {"huge-parameter", "\"DistanceToSoma\" is out of range in the block of line 3"},
        {"huge-range-end", "\"PSTHend\" is not a whole number from 0 to 2147483647 in the block of line 3"},
        {"fractional-range-begin", "\"PSTHbegin\" is not a whole number from 0 to 2147483647 in the block of line 3"},
        {"negative-range-end", "\"PSTHend\" is not a whole number from 0 to 2147483647 in the block of line 3"},
        {"stimulus-type-3", "\"StimulusType\" is neither 1 nor 2 in the block of line 3"},
        {"inverted-2", "\"InvertedStimulus\" is neither 0 nor 1 in the block of line 3"},
        {"nan-value", "the value \"nan\" is out of range in the block of line 3"},
        {"huge-value", "the value \"-1e308\" is out of range in the block of line 3"},
        {"good-then-inf", "\"TimeScale\" is out of range in the block of line 22"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const KeptCurvesRead read = ReadKeptCurves(Hostile(std::string(c.file) + ".kept-curves"));
        EXPECT_TRUE(read.Damaged);
        EXPECT_EQ(read.Problem, c.problem);
        EXPECT_TRUE(read.Curves.Empty());
    }
}

TEST(HostileFiles, AFolderOrAFifoInPlaceOfTheKeptCurvesIsReported)
{
    TempFolder dir;
    const std::string folder = dir.File("a.kept-curves"), fifo = dir.File("b.kept-curves");
    std::filesystem::create_directory(folder);
    // Opening a FIFO to read waits for a writer, and none comes here, so the reader has to look at
    // the kind of file before a plain open, or the test would hang.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    for (const std::string& path : {folder, fifo}) {
        const KeptCurvesRead read = ReadKeptCurves(path);
        EXPECT_TRUE(read.Damaged) << path;
        EXPECT_EQ(read.Problem, "it is not a regular file");
    }
}

TEST(HostileFiles, ALessonRangeTheDrawCannotHonourIsRefused)
{
    for (const char* file : {"range-whole-double", "range-to-huge", "range-beyond-bar", "range-below-bar",
                             "range-reversed", "range-nan"}) {
        // Names the file in a failure, which the assertion alone would not show.
        SCOPED_TRACE(file);
        EXPECT_THROW(ReadLesson(Hostile(std::string(file) + ".vlesson")), VirelonError);
    }
    // The loop has just shown that this file throws; here the message is checked, which quotes the
    // range as the file has it and names the limits it passes.
    try {
        ReadLesson(Hostile("range-whole-double.vlesson"));
    } catch (const VirelonError& e) {
        EXPECT_STREQ(e.what(), "The lesson's RandomSpeed \"-1e308,1e308\" reaches beyond 0 to 26, the values a "
                               "neuron can take.");
    }
}

TEST(HostileFiles, ALessonWrittenBackDrawsTheSameNeuronForEverySeed)
{
    const Lesson read = ReadLesson(Hostile("exact-bounds.vlesson"));
    ASSERT_EQ(read.RandomRanges.size(), 3u);
    TempFolder dir;
    const std::string copy = dir.File("again.vlesson");
    // WriteLesson changes the file it is given, so it works on a copy and the test data stays as
    // it is.
    std::filesystem::copy_file(Hostile("exact-bounds.vlesson"), copy);
    WriteLesson(copy, read);
    const std::string text = ReadFile(copy);
    // The bounds must keep their digits: 11.999999999999998 has 17 and would become 12 at 15
    // digits, another upper bound and so possibly another draw.
    for (const char* line : {"RandomExponentialDecay=0.0512345,0.0712345\n",
                             "RandomDistanceToSoma=5.12345678901234,29.9876543210987\n",
                             "RandomSpeed=4.1,11.999999999999998\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line << " in " << text;
    const Lesson again = ReadLesson(copy);
    EXPECT_EQ(again, read);
    // Both ends of the 32-bit range and two seeds between. Each pass starts from fresh Models, and
    // EXPECT_EQ allows no tolerance, so even a difference in the last bit of a drawn value fails.
    for (std::uint32_t seed : {0u, 7u, 123456u, 4294967295u}) {
        Model a, b;
        DrawRandomNeuron(a, read, seed);
        DrawRandomNeuron(b, again, seed);
        EXPECT_EQ(a.ExponentialDecay, b.ExponentialDecay) << seed;
        EXPECT_EQ(a.DistanceToSoma, b.DistanceToSoma) << seed;
        EXPECT_EQ(a.Speed, b.Speed) << seed;
    }
}

} // namespace
} // namespace virelon
