#include "persistence/DataText.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace virelon {
namespace {

using namespace std::string_literals;

Model ModelWithPsthValues()
{
    Model m;
    m.PSTHOutput[0] = 30;
    m.PSTHOutput[1] = 1e-6;
    m.PSTHOutput[2] = 12.5;
    m.PSTHOutput[3] = 2;
    m.PSTHOutput[4] = -0.25;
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

TEST(PsthDataFileText, ValuesUseTheNumberText)
{
    const std::string text = PsthDataFileText(ModelWithPsthValues());
    EXPECT_TRUE(text.starts_with("0, 30\r\n1, 1E-6\r\n2, 12.5\r\n3, 2\r\n4, -0.25\r\n5, 0.333333333333333\r\n6, 0\r\n"))
        << text.substr(0, 120);
    EXPECT_TRUE(text.ends_with("\r\n1022, 0\r\n1023, 30\r\n"));
}

TEST(PsthDataClipboardText, TabAndSpaceSeparatorAndThreeTrailingNuls)
{
    const Model m = ModelWithPsthValues();
    const std::string text = PsthDataClipboardText(m);
    EXPECT_TRUE(text.starts_with("0\t 30\r\n1\t 1E-6\r\n2\t 12.5\r\n3\t 2\r\n"));
    EXPECT_TRUE(text.ends_with("1023\t 30\r\n\0\0\0"s));

    // Apart from the separator and the NULs it is the file text.
    std::string asFile = text.substr(0, text.size() - 3);
    for (std::size_t p = 0; (p = asFile.find("\t ", p)) != std::string::npos; p += 2)
        asFile.replace(p, 2, ", ");
    EXPECT_EQ(asFile, PsthDataFileText(m));
}

// Results for every radius, so a text that reads past the computed radii shows.
Model ModelWithExperiment(int firstRadius, int radiiComputed)
{
    Model m;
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
        EXPECT_EQ(HasExperimentData(m), !c.lines.empty()) << c.what;
    }
}

} // namespace
} // namespace virelon
