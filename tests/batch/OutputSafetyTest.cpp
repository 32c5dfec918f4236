// Nothing the companion writes replaces one of its parameter files, a failed write is never taken
// for success, and a run ended by a signal leaves no half-written temporary file behind.

#include "support/BatchProcess.h"
#include "support/FileTestSupport.h"
#include "support/ParameterFiles.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#ifndef SIGNAL_AT_FSYNC_LIBRARY
#error "SIGNAL_AT_FSYNC_LIBRARY must name the library that raises a signal at fsync"
#endif

namespace virelon::test {
namespace {

namespace fs = std::filesystem;

// The second file's name is the one a folder run of psth would give to the result of lesson.txt,
// which is what lets the folder cases clash with an input.
class BatchOutput : public ::testing::Test {
protected:
    TempFolder folder;
    // Both texts stay in memory as the expected contents, so a test can tell after the run whether
    // either file was altered.
    std::string lesson = ParameterFileText();
    std::string other = ParameterFileText({{"Parameter1", "2"}, {"Parameter2", "3"}});

    void SetUp() override
    {
        WriteFile(folder.File("lesson.txt"), lesson);
        WriteFile(folder.File("lesson-psth.txt"), other);
    }
    // Runs in the temporary folder, so the bare names in the arguments resolve there. A test that
    // also needs environment variables calls RunBatch itself.
    BatchRun Run(const std::vector<std::string>& arguments, const BatchStdout& out = {}) const
    {
        return RunBatch(arguments, folder.Path(), out);
    }
};

struct ClashCase {
    const char* name;
    // May be empty. It runs after SetUp, so it can link to the parameter files already written.
    std::function<void(const fs::path& folder)> prepare;
    // "FOLDER" in an argument is replaced by the temporary folder's own name, which is not known
    // until the test runs.
    std::vector<std::string> arguments;
    std::string err; // the whole of standard error
    // Compared element by element, so the order counts: "-" sorts before ".", which puts
    // lesson-psth.txt ahead of lesson.txt. A leftover temporary file would be one entry too many.
    std::vector<std::string> namesAfter; // every entry of the folder afterwards
    BatchStdout out{};
};

// The message names the parameter file and not the output name as typed, so the five cases that
// reach lesson.txt by different routes share it.
const std::string RefusedLesson =
    "virelon-batch: lesson.txt: refused: its result would replace the parameter file lesson.txt\n";

// The first five cases name one file in different ways. Comparing the names as text would catch
// only the first, and resolving symbolic links would still miss the hard link. In the two folder
// cases only lesson.txt is refused: lesson-psth.txt still gives lesson-psth-psth.txt, which is why
// that name is in the list afterwards. In the last case both inputs are refused, as they share one
// standard output.
const ClashCase ClashCases[] = {
    {"SameName", {}, {"psth", "lesson.txt", "-o", "lesson.txt"}, RefusedLesson, {"lesson-psth.txt", "lesson.txt"}},
    {"DotSlash", {}, {"psth", "lesson.txt", "-o", "./lesson.txt"}, RefusedLesson, {"lesson-psth.txt", "lesson.txt"}},
    {"ThroughAFolderName", {}, {"derived", "lesson.txt", "--output", "../FOLDER/lesson.txt"},
     RefusedLesson, {"lesson-psth.txt", "lesson.txt"}},
    {"SymbolicLink", [](const fs::path& f) { fs::create_symlink("lesson.txt", f / "link.txt"); },
     {"experiment", "lesson.txt", "-o", "link.txt"}, RefusedLesson, {"lesson-psth.txt", "lesson.txt", "link.txt"}},
    {"HardLink", [](const fs::path& f) { fs::create_hard_link(f / "lesson.txt", f / "hard.txt"); },
     {"psth", "lesson.txt", "-o", "hard.txt"}, RefusedLesson, {"hard.txt", "lesson-psth.txt", "lesson.txt"}},
    // In a folder the first result would replace the second parameter file before it is read.
    {"ALaterInputInFolderMode", {}, {"psth", "-o", "./", "lesson.txt", "lesson-psth.txt"},
     "virelon-batch: lesson.txt: refused: its result would replace the parameter file lesson-psth.txt\n",
     {"lesson-psth-psth.txt", "lesson-psth.txt", "lesson.txt"}},
    {"AnEarlierInputThroughALinkedFolder", [](const fs::path& f) { fs::create_directory_symlink(".", f / "here"); },
     {"psth", "lesson-psth.txt", "lesson.txt", "-o", "here"},
     "virelon-batch: lesson.txt: refused: its result would replace the parameter file lesson-psth.txt\n",
     {"here", "lesson-psth-psth.txt", "lesson-psth.txt", "lesson.txt"}},
    {"StandardOutputAppendsToAnInput", {}, {"psth", "lesson.txt", "lesson-psth.txt"},
     "virelon-batch: lesson.txt: refused: standard output is the parameter file lesson-psth.txt\n"
     "virelon-batch: lesson-psth.txt: refused: standard output is the parameter file lesson-psth.txt\n",
     {"lesson-psth.txt", "lesson.txt"}, {BatchStdout::Kind::Appended, "lesson-psth.txt"}},
};

// GoogleTest finds this overload by the argument's type and shows the case's name in its messages;
// without it the struct would be dumped as bytes.
void PrintTo(const ClashCase& c, std::ostream* os) { *os << c.name; }

class BatchOutputClash : public BatchOutput, public ::testing::WithParamInterface<ClashCase> {};

// SetUp runs anew for each case, so links and results of one case are never seen by the next.
TEST_P(BatchOutputClash, IsRefusedAndLeavesEveryInputAsItWas)
{
    const ClashCase& c = GetParam();
    // Calling an empty std::function throws std::bad_function_call, and most cases have nothing to
    // prepare.
    if (c.prepare)
        c.prepare(folder.Path());
    std::vector<std::string> arguments;
    // Taken by value because the parameter is const and the placeholder is replaced in the copy.
    for (std::string a : c.arguments) {
        // In a folder named abc, "../FOLDER/lesson.txt" becomes "../abc/lesson.txt", a path that
        // leaves the folder and comes back to the same file.
        if (const auto at = a.find("FOLDER"); at != std::string::npos)
            a.replace(at, 6, folder.Path().filename().string());
        arguments.push_back(a);
    }
    const BatchRun run = Run(arguments, c.out);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, c.err);
    EXPECT_EQ(ReadFile(folder.File("lesson.txt")), lesson);
    // For the case that appends standard output to this file, this also shows that not a byte of a
    // result or message was added to it.
    EXPECT_EQ(ReadFile(folder.File("lesson-psth.txt")), other);
    EXPECT_EQ(FolderNames(folder.Path()), c.namesAfter);
}

INSTANTIATE_TEST_SUITE_P(Cases, BatchOutputClash, ::testing::ValuesIn(ClashCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The refusal holds one file back; the others are done.
TEST_F(BatchOutput, AClashStopsOnlyItsFile)
{
    // Run first and on its own, to give the expected text. The assertion keeps a failed run from
    // serving as the reference.
    const BatchRun alone = Run({"psth", "lesson-psth.txt"});
    ASSERT_EQ(alone.status, 0) << alone.err;
    const BatchRun run = Run({"psth", "-o", "./", "lesson.txt", "lesson-psth.txt"});
    // One refused file is enough for status 1, even though the other result was written.
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(ReadFile(folder.File("lesson-psth-psth.txt")), alone.out);
}

struct StdoutFault {
    const char* name;
    std::vector<std::string> arguments;
    BatchStdout out;
    // In bytes. Above 0, the run takes place under a FileSizeLimit, and the output caught must be
    // exactly this long.
    rlim_t sizeLimit; // 0: none
    // The system's own text for the error, which ends the expected message.
    const char* reason;
};

// Writes to /dev/full fail with "No space left on device", and writes to a closed descriptor with
// "Bad file descriptor". The help and version texts are held to the same rule as results. The case
// with two files expects the same single line as the case with one.
const StdoutFault StdoutFaults[] = {
    {"DevFull", {"psth", "lesson.txt"}, {BatchStdout::Kind::Appended, "/dev/full"}, 0, "No space left on device"},
    {"DevFullTwoFiles", {"derived", "lesson.txt", "lesson-psth.txt"}, {BatchStdout::Kind::Appended, "/dev/full"}, 0,
     "No space left on device"},
    {"HelpToDevFull", {"--help"}, {BatchStdout::Kind::Appended, "/dev/full"}, 0, "No space left on device"},
    {"VersionToDevFull", {"--version"}, {BatchStdout::Kind::Appended, "/dev/full"}, 0, "No space left on device"},
    {"Closed", {"psth", "lesson.txt"}, {BatchStdout::Kind::Closed, ""}, 0, "Bad file descriptor"},
    {"HelpClosed", {"--help"}, {BatchStdout::Kind::Closed, ""}, 0, "Bad file descriptor"},
    // A file that can take only part of the result, as on a full disk (the limit binds root too).
    {"Truncated", {"experiment", "lesson.txt"}, {}, 1000, "File too large"},
};

void PrintTo(const StdoutFault& c, std::ostream* os) { *os << c.name; }

class BatchStdoutFault : public BatchOutput, public ::testing::WithParamInterface<StdoutFault> {};

TEST_P(BatchStdoutFault, IsOneLineAndStatus1)
{
    const StdoutFault& c = GetParam();
    // Declared outside the branches so that the limit can be confined to the block around the run
    // while the result outlives it.
    BatchRun run;
    if (c.sizeLimit > 0) {
        FileSizeLimit limit(c.sizeLimit);
        run = Run(c.arguments, c.out);
    } else {
        run = Run(c.arguments, c.out);
    }
    EXPECT_EQ(run.status, 1);
    // The whole of standard error is compared, so a second line, such as one per input file, would
    // fail here.
    EXPECT_EQ(run.err, std::string("virelon-batch: cannot write to standard output: ") + c.reason + "\n");
    if (c.sizeLimit > 0) {
        // The output stops at exactly 1000 bytes: part of the result did arrive, and the run must
        // still report failure.
        EXPECT_EQ(run.out.size(), c.sizeLimit);
    }
}

INSTANTIATE_TEST_SUITE_P(Faults, BatchStdoutFault, ::testing::ValuesIn(StdoutFaults),
                         [](const auto& info) { return std::string(info.param.name); });

// A closed standard output that nothing is written to is no failure: -o takes the result.
TEST_F(BatchOutput, AClosedStandardOutputIsNoFailureWhenUnused)
{
    const BatchRun run = Run({"psth", "lesson.txt", "-o", "out.txt"}, {BatchStdout::Kind::Closed, ""});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    // The second run has an ordinary standard output, so the file written by the first is compared
    // with what psth prints.
    EXPECT_EQ(ReadFile(folder.File("out.txt")), Run({"psth", "lesson.txt"}).out);
}

// A signal that comes while a result is being written (raised from fsync by a preloaded library)
// ends the run as that signal, with the previous result file untouched and no temporary file left.
TEST_F(BatchOutput, ASignalDuringAWriteLeavesNoTemporaryFile)
{
    // AddressSanitizer stops a program when another library is loaded ahead of its runtime, as
    // LD_PRELOAD does here. This option turns that check off; a build without the sanitizer
    // ignores the variable.
    std::string asan = "ASAN_OPTIONS=verify_asan_link_order=0";
    // Options already set are kept, joined by a colon: a given "detect_leaks=0" makes the value
    // "verify_asan_link_order=0:detect_leaks=0".
    if (const char* given = std::getenv("ASAN_OPTIONS"))
        asan += std::string(":") + given;
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        SCOPED_TRACE(signal);
        // Written again for each signal, so every round starts from the same earlier result.
        WriteFile(folder.File("result.txt"), "previous");
        // The library's path is joined to "LD_PRELOAD=" as adjacent literals, so the macro must
        // expand to a string literal.
        const BatchRun run = RunBatch({"psth", "lesson.txt", "-o", "result.txt"}, folder.Path(), {},
                                      {"LD_PRELOAD=" SIGNAL_AT_FSYNC_LIBRARY,
                                       "VIRELON_SIGNAL_AT_FSYNC=" + std::to_string(signal), asan});
        // The run must die of the signal itself; catching it and exiting with an error status
        // would not do.
        EXPECT_EQ(run.signal, signal) << "status " << run.status << ": " << run.err;
        EXPECT_EQ(ReadFile(folder.File("result.txt")), "previous");
        EXPECT_EQ(FolderNames(folder.Path()), (std::vector<std::string>{"lesson-psth.txt", "lesson.txt", "result.txt"}));
    }
    // Several results wait for one sync: none replaces its file, and every temporary goes.
    fs::create_directory(folder.Path() / "out");
    // This is where the result of lesson.txt would go. The result of the second input,
    // out/lesson-psth-psth.txt, does not exist beforehand.
    WriteFile(folder.File("out/lesson-psth.txt"), "previous");
    // Run with one worker and with two, as the clean-up must not depend on how many results are in
    // progress.
    for (const std::string jobs : {"1", "2"}) {
        SCOPED_TRACE(jobs);
        const BatchRun run = RunBatch({"psth", "-j", jobs, "-o", "out", "lesson.txt", "lesson-psth.txt"}, folder.Path(), {},
                                      {"LD_PRELOAD=" SIGNAL_AT_FSYNC_LIBRARY,
                                       "VIRELON_SIGNAL_AT_FSYNC=" + std::to_string(SIGINT), asan});
        EXPECT_EQ(run.signal, SIGINT) << "status " << run.status << ": " << run.err;
        EXPECT_EQ(ReadFile(folder.File("out/lesson-psth.txt")), "previous");
        // The exact list rules out temporaries of both results and also a finished
        // lesson-psth-psth.txt.
        EXPECT_EQ(FolderNames(folder.Path() / "out"), std::vector<std::string>{"lesson-psth.txt"});
    }
}

} // namespace
} // namespace virelon::test
