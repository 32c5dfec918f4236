// The profile, map and frequency commands: every option on its own against our own computation of
// each point (positions worked out here, every stimulus through the whole chain), the refused
// values, and the reviewed files under tests/data/expected.

#include "batch/BatchOptions.h"
#include "batch/BatchRun.h"
#include "batch/WindowStandIn.h"
#include "model/Errors.h"
#include "model/NumberText.h"
#include "simulation/Chain.h"
#include "support/BatchProcess.h"
#include "support/FileTestSupport.h"
#include "support/ParameterFiles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace virelon::test {
namespace {

namespace fs = std::filesystem;

const fs::path Data = VIRELON_TEST_DATA;
const std::string Defaults = (Data / "params" / "defaults.txt").string();

struct Point {
    std::string label; // the line's first column(s)
    int type;
    double radius, x, y;
};

// The mean of one stimulus on the loaded model, as a PSTH computation of its own gives it.
double OwnMean(const Model& loaded, const Point& p)
{
    auto m = std::make_unique<Model>(loaded);
    m->StimulusType = p.type;
    m->RadiusOfStimulus = p.radius;
    m->StimulusXOffset = p.x;
    m->StimulusYOffset = p.y;
    sim::RunChain(*m);
    double sum = 0;
    for (int k = m->PSTHbegin; k < m->PSTHend; ++k)
        sum += m->PSTHOutput[k];
    return sum / (m->PSTHend - m->PSTHbegin);
}

// Each line of `text` against our own: all of them for a short run, every 17th of a long one
// (a whole map of step 5 would take a few thousand chains).
void ExpectLines(const std::string& text, const Model& loaded, const std::vector<Point>& points)
{
    std::vector<std::string> lines;
    for (std::size_t at = 0, end; (end = text.find("\r\n", at)) != std::string::npos; at = end + 2)
        lines.push_back(text.substr(at, end - at));
    ASSERT_EQ(lines.size(), points.size());
    ASSERT_EQ(text.size(), text.rfind("\r\n") + 2) << "a line without its end";
    const std::size_t stride = points.size() > 300 ? 17 : 1;
    for (std::size_t i = 0; i < points.size(); i += stride)
        EXPECT_EQ(lines[i], points[i].label + ", " + FloatToText(OwnMean(loaded, points[i]))) << "line " << i;
}

std::string T(double v) { return FloatToText(v); }

// Profile along the rightward (0 degrees) or upward (90) line.
std::vector<Point> Profile(double from, double to, double step, double size, bool vertical = false)
{
    std::vector<Point> points;
    for (int k = 0; from + k * step <= to; ++k) {
        const double p = from + k * step;
        points.push_back({T(p), 1, size, vertical ? 0 : p, vertical ? p : 0});
    }
    return points;
}

// The default field's radius is 106: positions at multiples of the step up to 106 each way.
std::vector<Point> Map(double step, double size)
{
    std::vector<Point> points;
    const int n = static_cast<int>(106 / step);
    for (int j = n; j >= -n; --j)
        for (int i = -n; i <= n; ++i)
            points.push_back({T(i * step) + ", " + T(j * step), 1, size, i * step, j * step});
    return points;
}

std::vector<Point> Frequency(double from, double to, int steps)
{
    std::vector<Point> points;
    for (int i = 0; i < steps; ++i) {
        const double w = std::nearbyint(from * std::pow(to / from, double(i) / (steps - 1)));
        points.push_back({T(w), 2, w / 2, 0, 0});
    }
    return points;
}

struct OptionCase {
    std::vector<std::string> arguments;
    std::vector<Point> points;
};

TEST(ExperimentCommands, EveryOptionOnItsOwnGivesOurOwnComputation)
{
    // The default field (radius 106) and disc (radius 3): the profile runs from where the disc has
    // just left the field, 106 + 3 + 1 = 110 pixels out on either side.
    const OptionCase cases[] = {
        {{"profile"}, Profile(-110, 110, 2, 3)},
        {{"profile", "--size", "7.5"}, Profile(-115, 115, 2, 7.5)},
        {{"profile", "--step", "25"}, Profile(-110, 110, 25, 3)},
        {{"profile", "--angle", "90"}, Profile(-110, 110, 2, 3, true)},
        {{"profile", "--from", "-31"}, Profile(-31, 110, 2, 3)},
        {{"profile", "--to", "-50"}, Profile(-110, -50, 2, 3)},
        {{"profile", "--begin", "3"}, Profile(-110, 110, 2, 3)},
        {{"profile", "--end", "150"}, Profile(-110, 110, 2, 3)},
        {{"map"}, Map(5, 3)},
        {{"map", "--size", "12"}, Map(5, 12)},
        {{"map", "--step", "35"}, Map(35, 3)},
        {{"map", "--end", "250"}, Map(5, 3)},
        {{"frequency"}, Frequency(2, 256, 32)},
        {{"frequency", "--from", "5"}, Frequency(5, 256, 32)},
        {{"frequency", "--to", "90"}, Frequency(2, 90, 32)},
        {{"frequency", "--steps", "7"}, Frequency(2, 256, 7)},
        {{"frequency", "--begin", "100"}, Frequency(2, 256, 32)},
    };
    std::string previous;
    for (const OptionCase& c : cases) {
        std::vector<std::string> arguments = c.arguments;
        SCOPED_TRACE(arguments.size() > 1 ? arguments[0] + " " + arguments[1] : arguments[0]);
        arguments.push_back(Defaults);
        const batch::Options o = batch::ParseArguments(arguments);
        WindowStandIn window;
        const batch::FileResult result = batch::RunCommand(o, Defaults, window);
        // The range the window would use (the end clamped to the switch-off, a begin after the end
        // exchanged with it) is the model's after the run.
        ExpectLines(result.text, window.model(), c.points);
        EXPECT_NE(result.text, previous) << "the option changed nothing";
        previous = result.text;
    }
}

TEST(ExperimentCommands, RangeOptionsReachTheMean)
{
    // --begin 100 lies after the default end 30: the two are exchanged, with a warning.
    WindowStandIn window;
    const batch::FileResult result =
        batch::RunCommand(batch::ParseArguments({"profile", "--step", "50", "--begin", "100", Defaults}), Defaults, window);
    EXPECT_EQ(window.model().PSTHbegin, 30);
    EXPECT_EQ(window.model().PSTHend, 100);
    ASSERT_EQ(result.warnings.size(), 1u);
    EXPECT_NE(result.warnings[0].find("exchanged"), std::string::npos);
}

TEST(ExperimentCommands, RefusesValuesTheControlsDoNotTake)
{
    const std::vector<std::vector<std::string>> refused = {
        {"profile", "--size", "-1"},     {"profile", "--step", "0"},     {"map", "--step", "-5"},
        {"profile", "--angle", "nan"},   {"profile", "--from", "x"},     {"profile", "--to", "1e400"},
        {"frequency", "--steps", "0"},   {"frequency", "--steps", "1025"}, {"frequency", "--steps", "2.5"},
        {"map", "--angle", "30"},        {"map", "--from", "3"},         {"frequency", "--size", "3"},
        {"frequency", "--step", "3"},    {"profile", "--steps", "4"},    {"psth", "--size", "3"},
        {"experiment", "--step", "3"},   {"profile", "--size"},
    };
    for (std::vector<std::string> arguments : refused) {
        arguments.push_back(Defaults);
        EXPECT_THROW(batch::ParseArguments(arguments), batch::UsageError) << arguments[1] << " " << arguments[2];
    }
    // Values that pass alone but give no steps are refused per file, naming the setting.
    for (const std::vector<std::string>& arguments :
         std::vector<std::vector<std::string>>{{"frequency", "--from", "0.5", Defaults},
                                               {"frequency", "--from", "50", "--to", "20", Defaults},
                                               {"profile", "--from", "5", "--to", "4", Defaults},
                                               {"map", "--step", "0.1", Defaults}})
        EXPECT_THROW(batch::RunCommand(batch::ParseArguments(arguments), Defaults), VirelonError) << arguments[1];
}

TEST(ExperimentCommands, ALessonsHiddenNeuronGivesOurOwnComputationOfThatNeuron)
{
    // Each student draws DistanceToSoma and Speed; seed 42 draws 14 and 12 (the answer key's row
    // reviewed in LessonCommandsTest), which the lesson hides.
    TempFolder folder;
    const std::string lesson = folder.File("lab.vlesson");
    WriteFile(lesson, ParameterFileText() + "[Lesson]\nTitle=Map it\nHideReceptiveField=1\nAllowReveal=1\n"
                                            "RandomSeedAsked=1\nRandomDistanceToSoma=5,30\nRandomSpeed=4,12\n");
    const std::string plain = folder.File("drawn.txt");
    WriteFile(plain, ParameterFileText({{"DistanceToSoma", "14"}, {"Parameter1", "12"}}));
    for (const char* command : {"profile", "map", "frequency"}) {
        SCOPED_TRACE(command);
        const std::vector<std::string> options = std::string(command) == "map" ? std::vector<std::string>{"--step", "30"}
                                                 : std::string(command) == "profile"
                                                     ? std::vector<std::string>{"--step", "15", "--angle", "45"}
                                                     : std::vector<std::string>{"--steps", "6"};
        std::vector<std::string> arguments{command, "--seed", "42"};
        arguments.insert(arguments.end(), options.begin(), options.end());
        arguments.push_back(lesson);
        WindowStandIn window;
        const batch::FileResult drawn = batch::RunCommand(batch::ParseArguments(arguments), lesson, window);
        EXPECT_EQ(window.model().DistanceToSoma, 14);
        EXPECT_EQ(window.model().Speed, 12);
        // Every line through the chain on its own, on the plain file of the drawn values.
        WindowStandIn plainWindow;
        std::vector<std::string> plainArguments{command};
        plainArguments.insert(plainArguments.end(), options.begin(), options.end());
        plainArguments.push_back(plain);
        const batch::FileResult own = batch::RunCommand(batch::ParseArguments(plainArguments), plain, plainWindow);
        EXPECT_EQ(drawn.text, own.text);
        std::size_t lines = 0;
        for (std::size_t at = 0, end; (end = drawn.text.find("\r\n", at)) != std::string::npos; at = end + 2, ++lines) {
            const std::string line = drawn.text.substr(at, end - at);
            const std::size_t cut = line.rfind(", ");
            const std::string label = line.substr(0, cut);
            Point p{label, 1, 3, 0, 0};
            if (std::string(command) == "frequency") {
                const double w = std::stod(label);
                p = {label, 2, w / 2, 0, 0};
            } else if (std::string(command) == "map") {
                p.x = std::stod(label.substr(0, label.find(", ")));
                p.y = std::stod(label.substr(label.find(", ") + 2));
            } else {
                const double q = std::stod(label);
                p.x = q * std::cos(45 * std::numbers::pi / 180);
                p.y = q * std::sin(45 * std::numbers::pi / 180);
            }
            EXPECT_EQ(line.substr(cut + 2), FloatToText(OwnMean(plainWindow.model(), p))) << line;
        }
        EXPECT_GT(lines, 4u);
    }
}

TEST(ExperimentCommands, ReproduceTheReviewedFiles)
{
    TempFolder folder;
    const struct {
        std::vector<std::string> arguments;
        const char* expected;
    } cases[] = {
        {{"profile", "--step", "20", Defaults}, "defaults-profile.txt"},
        {{"frequency", "--steps", "8", Defaults}, "defaults-frequency.txt"},
        {{"map", "--step", "40", (Data / "params" / "off-centre.txt").string()}, "off-centre-map.txt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        const BatchRun run = RunBatch(c.arguments, folder.Path());
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.err, "");
        EXPECT_TRUE(run.out == ReadFile((Data / "expected" / c.expected).string()));
    }
}

} // namespace
} // namespace virelon::test
