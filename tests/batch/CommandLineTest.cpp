// The console companion from the outside: its command line, where its results go, and the one
// line per failure while the other files go on.

#include "support/BatchProcess.h"
#include "support/FileTestSupport.h"
#include "support/ParameterFiles.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace virelon::test {
namespace {

namespace fs = std::filesystem;

// Runs the virelon-batch program as a separate process and checks what a caller sees: exit status,
// standard output, standard error and result files. Before each test SetUp fills a new temporary
// folder with good, faulty and non-regular inputs, and TearDown deletes it, so tests share
// nothing. Run hands that folder to RunBatch, which lets the arguments and the expected messages
// use short relative names, while Path gives the test itself the full names. Where a result's
// numbers matter, the expected text comes from a simpler run of the same program, not from
// constants.
class BatchCommandLine : public ::testing::Test {
protected:
    fs::path folder;

    void SetUp() override
    {
        // mkdtemp overwrites the six X characters in place, so the name has to live in a writable
        // string.
        std::string tmpl = (fs::temp_directory_path() / "virelon-batch-XXXXXX").string();
        ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
        // Set only once the folder exists. If mkdtemp fails, GoogleTest still calls TearDown,
        // which then finds an empty path and removes nothing.
        folder = tmpl;
        WriteFile(Path("good.txt"), ParameterFileText());
        WriteFile(Path("small.txt"), ParameterFileText({{"Parameter1", "2"}, {"Parameter2", "3"}}));
        WriteFile(Path("speed0.txt"), ParameterFileText({{"Parameter1", "0"}}));
        WriteFile(Path("period0.txt"), ParameterFileText({{"Parameter2", "0"}}));
        // The disc is switched off and the grating on, so that radius 0 reaches the grating's own
        // division by its size.
        WriteFile(Path("grating0.txt"),
                  ParameterFileText({{"CircularStimulus", "0"}, {"GratingStimulus", "1"}, {"RadiusOfStimulus", "0"}}));
        WriteFile(Path("notes.txt"), "Remember to bring the slides.\n");
        // Only the starting point is added, so the end keeps its default of 30 and the refused
        // range reads "-4 to 30".
        WriteFile(Path("negative-range.txt"), ParameterFileText() + "[CircularStimulusExperiment]\n"
                                                                    "begin_PSTH_circular_stimulus_of_variable_radius_experiment=-4\n");
        fs::create_directory(folder / "folder");
        // Nothing in the test opens the FIFO for writing, so a plain blocking open for reading
        // would wait forever.
        ASSERT_EQ(::mkfifo(Path("fifo").c_str(), 0600), 0);
    }
    void TearDown() override
    {
        // With an error code, remove_all reports a failed cleanup here instead of throwing out of
        // TearDown.
        std::error_code ec;
        fs::remove_all(folder, ec);
    }
    std::string Path(const std::string& name) const { return (folder / name).string(); }
    BatchRun Run(const std::vector<std::string>& arguments) const { return RunBatch(arguments, folder); }
};

// Closes the messages of status 2 only; failures of a single file end without it. Being a plain
// char pointer, it needs a std::string on its left before + can join them.
constexpr const char* SeeHelp = " (see virelon-batch --help)\n";

struct ErrorCase {
    std::vector<std::string> arguments;
    std::string message; // the whole of standard error
    // 2 when the command line itself is refused, 1 when the command line is accepted but a file
    // cannot be read, computed or written.
    int status;
};

TEST_F(BatchCommandLine, EachErrorIsOneLineWithItsStatus)
{
    const std::string div = "Floating point division by zero: ";
    // The number cases also fix which complaint wins: with --begin -5 and --end -1 only --begin is
    // reported, and -99999999999, though too large for an int, gets the "at least 0" message. The
    // range is half-open, so 5 to 5 holds no point; 300 and 400 are both cut to 195, which leaves
    // 195 to 195, equally empty.
    const ErrorCase cases[] = {
        {{}, std::string("virelon-batch: no command given (psth, experiment, derived, analyse, spikes, neurons, maps, profile, map or frequency)") + SeeHelp, 2},
        {{"plot", "good.txt"}, std::string("virelon-batch: unknown command \"plot\" (psth, experiment, derived, analyse, spikes, neurons, maps, profile, map or frequency)") + SeeHelp, 2},
        {{"psth", "--fast", "good.txt"}, std::string("virelon-batch: unknown option --fast") + SeeHelp, 2},
        {{"psth"}, std::string("virelon-batch: no parameter file given") + SeeHelp, 2},
        {{"psth", "good.txt", "-o"}, std::string("virelon-batch: -o needs a value") + SeeHelp, 2},
        {{"experiment", "good.txt", "--end", "3.5"},
         std::string("virelon-batch: --end needs a whole number, not \"3.5\"") + SeeHelp, 2},
        {{"experiment", "good.txt", "--begin", "-1"},
         std::string("virelon-batch: --begin must be at least 0, the first PSTH point, not -1") + SeeHelp, 2},
        {{"experiment", "good.txt", "--begin", "-5", "--end", "-1"},
         std::string("virelon-batch: --begin must be at least 0, the first PSTH point, not -5") + SeeHelp, 2},
        {{"experiment", "good.txt", "--end", "-1"},
         std::string("virelon-batch: --end must be at least 0, the first PSTH point, not -1") + SeeHelp, 2},
        {{"experiment", "good.txt", "--end", "99999999999"},
         std::string("virelon-batch: --end must be at most 2147483647, not 99999999999") + SeeHelp, 2},
        {{"experiment", "good.txt", "--begin", "-99999999999"},
         std::string("virelon-batch: --begin must be at least 0, the first PSTH point, not -99999999999") + SeeHelp, 2},
        {{"psth", "missing.txt"},
         "virelon-batch: missing.txt: Unable to read file \"missing.txt\": No such file or directory\n", 1},
        {{"derived", "notes.txt"},
         "virelon-batch: notes.txt: \"notes.txt\" holds no neuron parameters; nothing was loaded.\n", 1},
        // What is no file says what it is, and a FIFO without a writer does not hold the run up.
        {{"psth", "folder"}, "virelon-batch: folder: Unable to read file \"folder\": Is a directory\n", 1},
        {{"experiment", "fifo"},
         "virelon-batch: fifo: Unable to read file \"fifo\": Is a named pipe (FIFO), not a file\n", 1},
        {{"derived", "/dev/zero"},
         "virelon-batch: /dev/zero: Unable to read file \"/dev/zero\": Is a device, not a file\n", 1},
        // A control character in a name is escaped, so that each failure stays one line.
        {{"psth", "new\nline\x1b[2J.txt"},
         "virelon-batch: new\\nline\\x1b[2J.txt: Unable to read file \"new\\nline\\x1b[2J.txt\": No such file or "
         "directory\n",
         1},
        {{"psth", "speed0.txt"}, "virelon-batch: speed0.txt: " + div + "Speed (Parameter #1) is 0\n", 1},
        {{"derived", "period0.txt"}, "virelon-batch: period0.txt: " + div + "Period (Parameter #2) is 0\n", 1},
        {{"psth", "grating0.txt"}, "virelon-batch: grating0.txt: " + div + "a grating of size 0 has no bars\n", 1},
        {{"experiment", "small.txt", "--begin", "5", "--end", "5"},
         "virelon-batch: small.txt: The range of PSTH output for calculation of average spike frequency must hold at "
         "least one point: the end point must lie after the starting point and at most at 1024. Here it is 5 to 5.\n",
         1},
        {{"experiment", "good.txt", "--begin", "300", "--end", "400"},
         "virelon-batch: good.txt: The range of PSTH output for calculation of average spike frequency must hold at "
         "least one point: the end point must lie after the starting point and at most at 1024. Here it is 195 to 195: "
         "--begin 300 and --end 400 were clamped to 195, the last point of the signal-on phase.\n",
         1},
        // A copy of the settings file brings its own range, as the window takes it.
        {{"experiment", "negative-range.txt"},
         "virelon-batch: negative-range.txt: The range of PSTH output for calculation of average spike frequency must "
         "hold at least one point: the end point must lie after the starting point and at most at 1024. Here it is -4 "
         "to 30. The starting point must be at least 0.\n",
         1},
        {{"psth", "good.txt", "-o", "no/such/folder/out.txt"},
         "virelon-batch: good.txt: cannot write no/such/folder/out.txt: No such file or directory\n", 1},
    };
    for (const ErrorCase& c : cases) {
        std::string line;
        for (const std::string& a : c.arguments)
            line += a + " ";
        // Names the failing case by its arguments. The checks below are EXPECTs, so one wrong
        // message does not hide the later cases.
        SCOPED_TRACE(line);
        const BatchRun run = Run(c.arguments);
        // Compares the whole text including the final line end, so an extra line or a second
        // message fails as well.
        EXPECT_EQ(run.err, c.message);
        EXPECT_EQ(run.status, c.status);
        // A failed run must leave standard output empty, so that a redirected result never holds
        // half a table or an error text.
        EXPECT_EQ(run.out, "");
    }
}

TEST_F(BatchCommandLine, AFailingFileDoesNotStopTheOthers)
{
    // The single-file runs supply the expected parts. An empty result here would make the joined
    // comparison below prove little, hence the ASSERTs.
    const BatchRun good = Run({"psth", "good.txt"});
    ASSERT_EQ(good.status, 0) << good.err;
    ASSERT_FALSE(good.out.empty());

    // The faulty file stands in the middle, which shows both that earlier output is kept and that
    // later files are still computed.
    const BatchRun run = Run({"psth", "good.txt", "speed0.txt", "small.txt"});
    // One failure is enough for status 1, even though two of the three files succeeded.
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "virelon-batch: speed0.txt: Floating point division by zero: Speed (Parameter #1) is 0\n");
    const BatchRun small = Run({"psth", "small.txt"});
    // With several files each result gets a header line ending in CR LF, in argument order; the
    // failed file gets no header, and the bytes below a header equal those of a run on that file
    // alone.
    EXPECT_EQ(run.out, "==> good.txt <==\r\n" + good.out + "==> small.txt <==\r\n" + small.out);
}

TEST_F(BatchCommandLine, OutputGoesToAFileOrOneFilePerResultInAFolder)
{
    const BatchRun good = Run({"experiment", "small.txt"});
    ASSERT_EQ(good.status, 0) << good.err;
    const BatchRun derived = Run({"derived", "good.txt"});
    ASSERT_EQ(derived.status, 0) << derived.err;

    // One file: -o names the result file, which replaces an existing one.
    WriteFile(Path("out.txt"), "old");
    EXPECT_EQ(Run({"experiment", "-o", "out.txt", "small.txt"}).status, 0);
    // Equality with the standard output of the earlier run shows that "old" is gone and that the
    // file gets the same bytes, without a header.
    EXPECT_EQ(ReadFile(Path("out.txt")), good.out);

    // Several files: -o is a folder, made when missing, with NAME-COMMAND.txt per file, so a
    // result never replaces a parameter file.
    const BatchRun several = Run({"derived", "good.txt", "small.txt", "-o", "results"});
    EXPECT_EQ(several.status, 0) << several.err;
    EXPECT_EQ(several.out, "");
    // The extension is dropped before the command is added: good.txt with derived becomes
    // good-derived.txt. The comparison also fails on any additional file in the folder.
    EXPECT_EQ(FolderNames(folder / "results"), (std::vector<std::string>{"good-derived.txt", "small-derived.txt"}));
    EXPECT_EQ(ReadFile(Path("results/good-derived.txt")), derived.out);

    // An existing folder, or a name ending in "/", takes a single result the same way.
    EXPECT_EQ(Run({"derived", "good.txt", "-o", "results"}).status, 0);
    // Depends on the step above having made "results". Writing over a result left by an earlier
    // run is accepted; only two files of one run may not share a name.
    EXPECT_EQ(ReadFile(Path("results/good-derived.txt")), derived.out);
    EXPECT_EQ(Run({"derived", "good.txt", "-o", "fresh/"}).status, 0);
    // "fresh" does not exist yet, so here the trailing slash alone makes it a folder and not a
    // file name.
    EXPECT_EQ(ReadFile(Path("fresh/good-derived.txt")), derived.out);

    // Two files of the same name would share a result: the second one fails, the first stays.
    fs::create_directory(folder / "copy");
    WriteFile(Path("copy/good.txt"), ParameterFileText({{"Parameter1", "2"}}));
    // The result name leaves out the input's folder, so good.txt and copy/good.txt both lead to
    // results/good-derived.txt.
    const BatchRun clash = Run({"derived", "good.txt", "copy/good.txt", "-o", "results"});
    EXPECT_EQ(clash.status, 1);
    EXPECT_EQ(clash.err, "virelon-batch: copy/good.txt: its result would replace that of good.txt in "
                         "results/good-derived.txt\n");
    EXPECT_EQ(ReadFile(Path("results/good-derived.txt")), derived.out);
}

TEST_F(BatchCommandLine, DerivedValuesAreNamedLines)
{
    const BatchRun run = Run({"derived", "good.txt"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(run.out.starts_with("RadiusOfReceptiveField=")) << run.out;
    std::vector<std::string> names;
    for (std::size_t at = 0; at < run.out.size();) {
        const std::size_t end = run.out.find('\n', at);
        // Each line must end in a line feed. Without this stop, npos + 1 would wrap to 0 and the
        // loop would start over without end.
        ASSERT_NE(end, std::string::npos);
        const std::string line = run.out.substr(at, end - at);
        ASSERT_NE(line.find('='), std::string::npos) << line;
        // Cuts at the first "=", so only the name is compared and the values are left to other
        // tests.
        names.push_back(line.substr(0, line.find('=')));
        at = end + 1;
    }
    // Fixes the order as well as the set of names; adding, renaming or moving a derived value has
    // to be matched here.
    EXPECT_EQ(names, (std::vector<std::string>{"RadiusOfReceptiveField", "MaxArrivalDelay", "SignalOnDuration",
                                               "PSTHDuration", "TurnOffSignalPSTHResponse", "PSTHEndPoint"}));
}

TEST_F(BatchCommandLine, HelpAndVersion)
{
    const BatchRun help = Run({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.out.starts_with("Usage: virelon-batch COMMAND")) << help.out;
    // --version is answered although psth has no parameter file, which without the option is an
    // error of status 2.
    const BatchRun version = Run({"psth", "--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_TRUE(version.out.starts_with("virelon-batch ")) << version.out;
}

// The companion runs where no display and no Qt libraries are.
TEST_F(BatchCommandLine, LinksNoQt)
{
    // Kept in the test's folder, so TearDown removes it with the rest.
    const std::string listing = Path("libraries.txt");
    ASSERT_EQ(std::system(("ldd " VIRELON_BATCH_EXE " > " + listing).c_str()), 0);
    const std::string libraries = ReadFile(listing);
    // Proves that the listing really holds libraries; otherwise an empty or unrelated text would
    // pass the Qt check below.
    EXPECT_NE(libraries.find("libc.so"), std::string::npos) << libraries;
    EXPECT_EQ(libraries.find("Qt"), std::string::npos) << libraries;
}

} // namespace
} // namespace virelon::test
