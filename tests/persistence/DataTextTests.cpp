/*
 * Builds models with chosen results, turns them into the text for a data file or the clipboard,
 * and compares that with text written out by hand. The comparison is exact, so number format,
 * separators, CR LF line ends and trailing NULs are all pinned down. PSTH text has a line for each
 * of the 1024 points, while experiment text covers only the radii computed. The wording for failed
 * writes is checked apart, from error numbers alone.
 */
#include "persistence/DataText.h"

#include "persistence/AtomicFile.h"
#include "support/FileTestSupport.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <utility>
#include <vector>

namespace virelon {
namespace {

using namespace std::string_literals;

// Entries not set here keep the model's default of 0. Index 1023 is the last one, so a loop that
// stops early loses its 30.
Model ModelWithPsthValues()
{
    Model m;
    m.PSTHOutput[0] = 30;
    m.PSTHOutput[1] = 1e-6;
    m.PSTHOutput[2] = 12.5;
    m.PSTHOutput[3] = 2;
    m.PSTHOutput[4] = -0.25;
    // One third has no finite decimal form: the expected text stops at 15 significant digits,
    // 0.333333333333333.
    m.PSTHOutput[5] = 1.0 / 3.0;
    m.PSTHOutput[1023] = 30;
    return m;
}

TEST(PsthDataFileText, AllZeroModelGivesZeroLinesWithoutHeader)
{
    const std::string text = PsthDataFileText(Model{});
    std::string expected;
    for (int i = 0; i < 1024; ++i)
        expected += std::to_string(i) + ", 0\r\n";
    EXPECT_EQ(text, expected);
}

// The lines of ModelWithPsthValues() written out by hand.
std::string ValuesText(const std::string& separator)
{
    std::string text = "0" + separator + "30\r\n" + "1" + separator + "1E-6\r\n" + "2" + separator + "12.5\r\n" + "3" +
                       separator + "2\r\n" + "4" + separator + "-0.25\r\n" + "5" + separator + "0.333333333333333\r\n";
    // Radii do not matter here: the loop fills points 6 to 1022 with zeros, and the last point is
    // added by hand.
    for (int i = 6; i < 1023; ++i)
        text += std::to_string(i) + separator + "0\r\n";
    return text + "1023" + separator + "30\r\n";
}

TEST(PsthDataFileText, ValuesUseTheNumberText)
{
    EXPECT_EQ(PsthDataFileText(ModelWithPsthValues()), ValuesText(", "));
}

TEST(PsthDataClipboardText, TabAndSpaceSeparatorAndThreeTrailingNuls)
{
    // The s suffix keeps the three NULs. As a plain literal they would end the string at once and
    // nothing would be appended.
    EXPECT_EQ(PsthDataClipboardText(ModelWithPsthValues()), ValuesText("\t ") + "\0\0\0"s);
}

// The texts follow the error number alone, whoever runs the tests (root is refused less).
TEST(DataFileErrorText, FollowsTheErrorNumber)
{
    using Stage = FileWriteError::Stage;
    // The stage matters as much as the number: EACCES gives "Access denied" on Create but
    // "Permission denied" on Write, and ENOSPC becomes "Disk Full" only on Write.
    const test::FileErrorCase cases[] = {
        {Stage::Create, EACCES, "Access denied"},
        {Stage::Create, EPERM, "Access denied"},
        {Stage::Create, EROFS, "Access denied"},
        {Stage::Create, ENOENT, "File not found"},
        {Stage::Create, ENOTDIR, "File not found"},
        {Stage::Create, EISDIR, "Is a directory"},
        {Stage::Create, ENOSPC, "No space left on device"},
        {Stage::Write, ENOSPC, "Disk Full"},
        {Stage::Write, EFBIG, "File too large"},
        {Stage::Write, EACCES, "Permission denied"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DataFileErrorText(FileWriteError(c.stage, c.errnum, "/data/psth.txt")), c.text) << c;
}

// Results for every radius, so a text that reads past the computed radii shows.
Model ModelWithExperiment(int firstRadius, int radiiComputed)
{
    Model m;
    // Each radius gets a value of its own, so radius 1023 reads 2023 and a shifted index shows in
    // the text.
    for (int r = 0; r < ExperimentPointCount; ++r)
        m.ExperimentResults[static_cast<std::size_t>(r)] = 1000 + r;
    m.ExperimentResults[0] = 30;
    m.ExperimentResults[1] = 1e-6;
    m.ExperimentResults[2] = 12.5;
    m.ExperimentResults[3] = 1.0 / 3.0;
    m.ExperimentFirstRadius = firstRadius;
    m.ExperimentRadiiComputed = radiiComputed;
    return m;
}

TEST(ExperimentDataText, OneLinePerComputedRadius)
{
    using Lines = std::vector<std::pair<int, const char*>>;
    // A negative first radius counts as 0 before the count is applied: first -7 with count 2 gives
    // radii 0 and 1. At the far end the range is cut, so 1022 with count 50 gives two lines.
    const struct {
        const char* what;
        int first;
        int count;
        Lines lines;
    } cases[] = {
        {"no sweep yet", 0, 0, {}},
        {"disc sweep from radius 0", 0, 4, {{0, "30"}, {1, "1E-6"}, {2, "12.5"}, {3, "0.333333333333333"}}},
        {"grating sweep from radius 1", 1, 3, {{1, "1E-6"}, {2, "12.5"}, {3, "0.333333333333333"}}},
        {"stopped after two radii", 0, 2, {{0, "30"}, {1, "1E-6"}}},
        {"last radius of the array", 1023, 1, {{1023, "2023"}}},
        // Hand-made states stay inside the array.
        {"count past the array", 1022, 50, {{1022, "2022"}, {1023, "2023"}}},
        {"first past the array", 5000, 3, {}},
        {"negative first", -7, 2, {{0, "30"}, {1, "1E-6"}}},
        {"negative count", 0, -3, {}},
    };
    for (const auto& c : cases) {
        // The clipboard has the same lines with a TAB and nothing after the last line end.
        std::string file, clipboard;
        for (const auto& [radius, value] : c.lines) {
            file += std::to_string(radius) + ", " + value + "\r\n";
            clipboard += std::to_string(radius) + "\t" + value + "\r\n";
        }
        const Model m = ModelWithExperiment(c.first, c.count);
        EXPECT_EQ(ExperimentDataFileText(m), file) << c.what;
        EXPECT_EQ(ExperimentDataClipboardText(m), clipboard) << c.what;
        // The flag must agree with the text: true exactly when there is at least one line.
        EXPECT_EQ(HasExperimentData(m), !c.lines.empty()) << c.what;
    }
}

} // namespace
} // namespace virelon
