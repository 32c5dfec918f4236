// Every option of the companion, alone and with every command: what it prints, where its result
// goes (and under which name in a folder), and every warning it gives.

#include "support/BatchProcess.h"
#include "support/FileTestSupport.h"
#include "support/ParameterFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace virelon::test {
namespace {

namespace fs = std::filesystem;

const std::string SeeHelp = " (see virelon-batch --help)\n";
const std::vector<std::string> CommandNames{"psth", "experiment", "derived", "analyse"};

class BatchOptions : public ::testing::Test {
protected:
    TempFolder folder;
    std::map<std::string, std::string> plain;    // each command's result on good.txt without options
    std::map<std::string, std::string> plainErr; // and its warnings: analyse's hint on the default range

    void SetUp() override
    {
        WriteFile(folder.File("good.txt"), ParameterFileText());
        WriteFile(folder.File("-dash.txt"), ParameterFileText());
        for (const std::string& command : CommandNames) {
            const BatchRun run = Run({command, "good.txt"});
            ASSERT_EQ(run.status, 0) << run.err;
            if (command != "analyse")
                ASSERT_EQ(run.err, "");
            ASSERT_FALSE(run.out.empty());
            plain[command] = run.out;
            plainErr[command] = run.err;
        }
    }
    BatchRun Run(const std::vector<std::string>& arguments) const { return RunBatch(arguments, folder.Path()); }
};

// What a command line must print on standard output and leave in a file.
enum class Shows { Nothing, Help, Version, PlainResult };

struct OptionCase {
    std::vector<std::string> arguments; // "C" stands for the command, left out in the rows without one
    int status;
    std::string err;     // the whole of standard error; "C" in it stands for the command too
    Shows out;           // on standard output
    std::string written; // the file that holds the plain result, if any ("C" as above)
};

std::string WithCommand(std::string text, const std::string& command)
{
    for (std::size_t at = text.find("{C}"); at != std::string::npos; at = text.find("{C}", at))
        text.replace(at, 3, command);
    return text;
}

TEST_F(BatchOptions, EveryOptionAloneAndWithEveryCommand)
{
    const std::string noCommand = "virelon-batch: no command given (psth, experiment, derived, analyse, spikes, neurons, maps, profile, map or frequency)" + SeeHelp;
    // Rows whose first argument is "{C}" run once per command; the others run as they stand.
    const OptionCase cases[] = {
        // Alone, without a command.
        {{"-o", "out.txt"}, 2, noCommand, Shows::Nothing, ""},
        {{"--output", "out.txt"}, 2, noCommand, Shows::Nothing, ""},
        {{"--begin", "3"}, 2, noCommand, Shows::Nothing, ""},
        {{"--end", "40"}, 2, noCommand, Shows::Nothing, ""},
        {{"--"}, 2, noCommand, Shows::Nothing, ""},
        {{"-h"}, 0, "", Shows::Help, ""},
        {{"--help"}, 0, "", Shows::Help, ""},
        {{"--version"}, 0, "", Shows::Version, ""},
        {{"-o"}, 2, "virelon-batch: -o needs a value" + SeeHelp, Shows::Nothing, ""},
        {{"--end"}, 2, "virelon-batch: --end needs a value" + SeeHelp, Shows::Nothing, ""},
        // With each command.
        {{"{C}"}, 2, "virelon-batch: no parameter file given" + SeeHelp, Shows::Nothing, ""},
        {{"{C}", "good.txt"}, 0, "", Shows::PlainResult, ""},
        {{"{C}", "-o", "out.txt", "good.txt"}, 0, "", Shows::Nothing, "out.txt"},
        {{"{C}", "good.txt", "--output", "out.txt"}, 0, "", Shows::Nothing, "out.txt"},
        {{"{C}", "-o", "results/", "good.txt"}, 0, "", Shows::Nothing, "results/good-{C}.txt"},
        {{"{C}", "--output", "", "good.txt"}, 2, "virelon-batch: --output needs a value" + SeeHelp, Shows::Nothing, ""},
        {{"{C}", "good.txt", "-h"}, 0, "", Shows::Help, ""},
        {{"{C}", "--help", "--fast", "good.txt"}, 0, "", Shows::Help, ""},
        {{"{C}", "good.txt", "--version"}, 0, "", Shows::Version, ""},
        {{"{C}", "--", "-dash.txt"}, 0, "", Shows::PlainResult, ""},
        {{"{C}", "-dash.txt"}, 2, "virelon-batch: unknown option -dash.txt" + SeeHelp, Shows::Nothing, ""},
        // The range of points belongs to the experiment; its rows are below.
        {{"psth", "--begin", "3", "good.txt"}, 2, "virelon-batch: --begin belongs to the experiment, analyse, profile, map and frequency commands" + SeeHelp,
         Shows::Nothing, ""},
        {{"psth", "good.txt", "--end", "40"}, 2, "virelon-batch: --end belongs to the experiment, analyse, profile, map and frequency commands" + SeeHelp,
         Shows::Nothing, ""},
        {{"derived", "--begin", "3", "good.txt"}, 2,
         "virelon-batch: --begin belongs to the experiment, analyse, profile, map and frequency commands" + SeeHelp, Shows::Nothing, ""},
        {{"derived", "--end", "40", "good.txt"}, 2, "virelon-batch: --end belongs to the experiment, analyse, profile, map and frequency commands" + SeeHelp,
         Shows::Nothing, ""},
        {{"experiment", "--begin", "0", "--end", "30", "good.txt"}, 0, "", Shows::PlainResult, ""},
        // The number of workers changes nothing in what is printed or written.
        {{"-j", "2"}, 2, noCommand, Shows::Nothing, ""},
        {{"{C}", "-j", "2", "good.txt"}, 0, "", Shows::PlainResult, ""},
        {{"{C}", "good.txt", "--jobs", "1"}, 0, "", Shows::PlainResult, ""},
        {{"{C}", "-j", "64", "-o", "out.txt", "good.txt"}, 0, "", Shows::Nothing, "out.txt"},
        {{"{C}", "good.txt", "-j"}, 2, "virelon-batch: -j needs a value" + SeeHelp, Shows::Nothing, ""},
        {{"analyse", "--begin", "0", "--end", "30", "good.txt"}, 0, "", Shows::PlainResult, ""},
        // The usual spellings: a short option's value attached, a long one's after "=", a long name
        // shortened while it names one option.
        {{"{C}", "-j4", "good.txt"}, 0, "", Shows::PlainResult, ""},
        {{"{C}", "good.txt", "--jobs=4"}, 0, "", Shows::PlainResult, ""},
        {{"{C}", "--jo", "3", "good.txt"}, 0, "", Shows::PlainResult, ""},
        {{"{C}", "-oout.txt", "good.txt"}, 0, "", Shows::Nothing, "out.txt"},
        {{"{C}", "--output=out.txt", "good.txt"}, 0, "", Shows::Nothing, "out.txt"},
        {{"{C}", "--out", "results/", "good.txt"}, 0, "", Shows::Nothing, "results/good-{C}.txt"},
        {{"{C}", "--output=", "good.txt"}, 2, "virelon-batch: --output needs a value" + SeeHelp, Shows::Nothing, ""},
        {{"experiment", "--begin=0", "--end=30", "good.txt"}, 0, "", Shows::PlainResult, ""},
        {{"analyse", "--beg", "0", "--en=30", "good.txt"}, 0, "", Shows::PlainResult, ""},
        {{"{C}", "-j", "4", "--", "-dash.txt"}, 0, "", Shows::PlainResult, ""},
        {{"{C}", "--", "--help"}, 1,
         "virelon-batch: --help: Unable to read file \"--help\": No such file or directory\n", Shows::Nothing, ""},
        {{"{C}", "--he"}, 0, "", Shows::Help, ""},
        {{"{C}", "-hj4"}, 0, "", Shows::Help, ""},
        {{"--vers"}, 0, "", Shows::Version, ""},
        {{"{C}", "--help=yes", "good.txt"}, 2, "virelon-batch: --help takes no value" + SeeHelp, Shows::Nothing, ""},
        {{"{C}", "--csv=1", "good.txt"}, 2, "virelon-batch: --csv takes no value" + SeeHelp, Shows::Nothing, ""},
        {{"{C}", "-x", "good.txt"}, 2, "virelon-batch: unknown option -x" + SeeHelp, Shows::Nothing, ""},
        {{"{C}", "--fast=1", "good.txt"}, 2, "virelon-batch: unknown option --fast" + SeeHelp, Shows::Nothing, ""},
        {{"{C}", "-j4x", "good.txt"}, 2, "virelon-batch: -j needs a whole number from 1 to 64, not \"4x\"" + SeeHelp,
         Shows::Nothing, ""},
        {{"{C}", "--jobs=0", "good.txt"}, 2, "virelon-batch: --jobs needs a whole number from 1 to 64, not \"0\"" + SeeHelp,
         Shows::Nothing, ""},
        {{"{C}", "good.txt", "--jobs"}, 2, "virelon-batch: --jobs needs a value" + SeeHelp, Shows::Nothing, ""},
        {{"experiment", "--end=-1", "good.txt"}, 2,
         "virelon-batch: --end must be at least 0, the first PSTH point, not -1" + SeeHelp, Shows::Nothing, ""},
    };
    std::vector<OptionCase> all(std::begin(cases), std::end(cases));
    for (const char* jobs : {"0", "-1", "abc", "1e9", "65", "2.5", ""})
        all.push_back({{"{C}", "-j", jobs, "good.txt"}, 2,
                       "virelon-batch: -j needs a whole number from 1 to 64, not \"" + std::string(jobs) + "\"" + SeeHelp,
                       Shows::Nothing, ""});
    const BatchRun help = Run({"--help"});
    const BatchRun version = Run({"--version"});
    for (const OptionCase& c : all) {
        const bool perCommand = !c.arguments.empty() && c.arguments[0] == "{C}";
        for (const std::string& command : perCommand ? CommandNames : std::vector<std::string>{""}) {
            std::vector<std::string> arguments;
            std::string line;
            for (const std::string& a : c.arguments) {
                arguments.push_back(WithCommand(a, command));
                line += arguments.back() + " ";
            }
            SCOPED_TRACE(line);
            fs::remove_all(folder.Path() / "results");
            fs::remove(folder.Path() / "out.txt");
            const BatchRun run = Run(arguments);
            EXPECT_EQ(run.status, c.status);
            const std::string resultOf = command.empty() ? arguments[0] : command;
            const bool computed = c.out == Shows::PlainResult || !c.written.empty();
            std::string warnings = plainErr[resultOf];
            if (!warnings.empty() && std::find(arguments.begin(), arguments.end(), "-dash.txt") != arguments.end())
                warnings.replace(warnings.find("good.txt"), 8, "-dash.txt");
            EXPECT_EQ(run.err, computed && c.err.empty() ? warnings : WithCommand(c.err, command));
            switch (c.out) {
            case Shows::Nothing: EXPECT_EQ(run.out, ""); break;
            case Shows::Help: EXPECT_EQ(run.out, help.out); break;
            case Shows::Version: EXPECT_EQ(run.out, version.out); break;
            case Shows::PlainResult: EXPECT_EQ(run.out, plain[resultOf]); break;
            }
            if (!c.written.empty())
                EXPECT_EQ(ReadFile(folder.File(WithCommand(c.written, command))), plain[resultOf]);
            else
                EXPECT_FALSE(fs::exists(folder.Path() / "out.txt"));
        }
    }
    EXPECT_TRUE(help.out.starts_with("Usage: virelon-batch COMMAND")) << help.out;
    EXPECT_TRUE(version.out.starts_with("virelon-batch ")) << version.out;
}

// The manual page as text: its escaped hyphens and font changes taken out.
std::string ManualText()
{
    std::string text = ReadFile(VIRELON_BATCH_MANUAL);
    for (const char* markup : {"\\f(CW", "\\fI", "\\fR", "\\fB", "\\"})
        for (std::size_t at = text.find(markup); at != std::string::npos; at = text.find(markup, at))
            text.erase(at, std::string_view(markup).size());
    return text;
}

// --help and the manual page both name every command and option, and tell what becomes of a range
// of points beyond the PSTH and which range a parameter file gives.
TEST_F(BatchOptions, HelpAndManualNameEveryCommandOptionAndRule)
{
    auto lowered = [](std::string text) {
        std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
        return text;
    };
    const std::string help = lowered(Run({"--help"}).out);
    const std::string manual = lowered(ManualText());
    ASSERT_FALSE(manual.empty());
    for (const char* text : {"psth", "experiment", "derived", "analyse", "--output", "-o", "--begin", "--end", "--help", "-h",
                             "--version", "-j", "--jobs", "neurons", "maps", "--seed", "--seeds", "lesson", "holds no averaging range", "0 to 30", "clamped", "exchanged", "warning",
                             "refused", "exit status", "spikes", "--trials", "--seed", "--refractory", "--bin", "--decimal-comma"}) {
        EXPECT_NE(help.find(text), std::string::npos) << "--help: " << text;
        EXPECT_NE(manual.find(text), std::string::npos) << "manual: " << text;
    }
}

// The PSTH of a centred disc as `psth` prints it: one value per point.
std::vector<double> PsthValues(const std::string& text)
{
    std::vector<double> values;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t comma = text.find(", ", at), end = text.find("\r\n", at);
        double v = 0;
        std::from_chars(text.data() + comma + 2, text.data() + end, v);
        values.push_back(v);
        at = end + 2;
    }
    return values;
}

// The experiment's line for `radius`: its mean spike frequency.
double ExperimentValueAt(const std::string& text, int radius)
{
    const std::string key = std::to_string(radius) + ", ";
    const std::size_t at = text.starts_with(key) ? 0 : text.find("\n" + key) + 1;
    double v = 0;
    std::from_chars(text.data() + at + key.size(), text.data() + text.find("\r\n", at), v);
    return v;
}

struct RangeCase {
    std::vector<std::string> options;
    int begin, end;      // the range the mean must cover
    std::string warning; // the whole of standard error
};

// At the defaults the signal is on up to point 195. The experiment's mean at a radius is the mean
// of the PSTH points begin <= k < end of a centred disc of that radius, computed here from the
// PSTH the companion prints.
TEST_F(BatchOptions, TheExperimentsMeanCoversThePointsAsked)
{
    const std::string clampedEnd = "virelon-batch: good.txt: warning: --end 2000 was clamped to 195, the last point "
                                   "of the signal-on phase; the range used is 0 to 195\n";
    const RangeCase cases[] = {
        {{}, 0, 30, ""},
        {{"--begin", "3"}, 3, 30, ""},
        {{"--end", "40"}, 0, 40, ""},
        {{"--begin", "10", "--end", "20"}, 10, 20, ""},
        {{"--begin", "0", "--end", "195"}, 0, 195, ""},
        {{"--end", "196"}, 0, 195,
         "virelon-batch: good.txt: warning: --end 196 was clamped to 195, the last point of the signal-on phase; the "
         "range used is 0 to 195\n"},
        {{"--end", "2000"}, 0, 195, clampedEnd},
        {{"--begin", "50"}, 30, 50,
         "virelon-batch: good.txt: warning: the beginning came after the end, so the two were exchanged; the range "
         "used is 30 to 50\n"},
        {{"--begin", "60", "--end", "20"}, 20, 60,
         "virelon-batch: good.txt: warning: the beginning came after the end, so the two were exchanged; the range "
         "used is 20 to 60\n"},
        {{"--begin", "500", "--end", "100"}, 100, 195,
         "virelon-batch: good.txt: warning: --begin 500 was clamped to 195, the last point of the signal-on phase; the "
         "beginning came after the end, so the two were exchanged; the range used is 100 to 195\n"},
    };
    const int radius = 20;
    WriteFile(folder.File("disc.txt"), ParameterFileText({{"RadiusOfStimulus", std::to_string(radius)},
                                                          {"StimulusXOffset", "0"}, {"StimulusYOffset", "0"}}));
    const BatchRun psth = Run({"psth", "disc.txt"});
    ASSERT_EQ(psth.status, 0) << psth.err;
    const std::vector<double> points = PsthValues(psth.out);
    ASSERT_EQ(points.size(), 1024u);
    for (const RangeCase& c : cases) {
        std::vector<std::string> arguments{"experiment", "good.txt"};
        arguments.insert(arguments.end(), c.options.begin(), c.options.end());
        SCOPED_TRACE(::testing::PrintToString(c.options));
        const BatchRun run = Run(arguments);
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.err, c.warning);
        double sum = 0;
        for (int k = c.begin; k < c.end; ++k)
            sum += points[static_cast<std::size_t>(k)];
        const double mean = sum / (c.end - c.begin);
        EXPECT_NEAR(ExperimentValueAt(run.out, radius), mean, 1e-9 * std::abs(mean));
    }
    // Clamped as the window clamps: --end 2000 prints what --end 195 prints.
    EXPECT_EQ(Run({"experiment", "good.txt", "--end", "2000"}).out, Run({"experiment", "good.txt", "--end", "195"}).out);
}

// The stimulus that misses the field is a warning, not a failure, for each command that computes a
// PSTH with it.
TEST_F(BatchOptions, AStimulusThatMissesIsAWarning)
{
    WriteFile(folder.File("miss.txt"),
              ParameterFileText({{"StimulusXOffset", "250"}, {"StimulusYOffset", "250"}, {"RadiusOfStimulus", "5"}}));
    for (const char* command : {"psth", "derived"}) {
        const BatchRun run = Run({command, "miss.txt"});
        EXPECT_EQ(run.status, 0) << command;
        EXPECT_EQ(run.err, "virelon-batch: miss.txt: warning: the stimulus does not cover the receptive field; the "
                           "PSTH is the spontaneous activity alone\n")
            << command;
        EXPECT_FALSE(run.out.empty()) << command;
    }
}

} // namespace
} // namespace virelon::test
