// An installed copy of the real program, run once by whoever runs the tests (root on CI) and then
// by an unprivileged user: no run leaves a file in the program's folder, a stray file there is
// ignored, and each user's close writes their own settings without an error.

#include "ProgramProcess.h"
#include "support/Unprivileged.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <sys/stat.h>

namespace virelon::test {
namespace {

namespace fs = std::filesystem;

// Runs the program with `home` as its home and no XDG_CONFIG_HOME, and ends it as a session's end
// does. An error box at the close would keep it running: it is then killed and counts as hung.
ProgramEnd RunUntilTerminated(const fs::path& executable, const fs::path& home)
{
    ProgramProcess program(executable, {{"HOME", home.string()}, {"XDG_CONFIG_HOME", ""}},
                           (home / "stderr.txt").string());
    if (!program.Started() || !program.WaitUntilSettled())
        return program.WaitForEnd();
    program.Send(SIGTERM);
    return program.WaitForEnd();
}

std::string Describe(const ProgramEnd& end)
{
    return "status " + std::to_string(end.status) + ", signal " + std::to_string(end.signal)
           + (end.hung ? ", hung" : "") + ", stderr: " + end.err;
}

TEST(InstalledProgram, NoRunLeavesAFileInItsFolderAndEveryUserGetsTheirOwnSettings)
{
    TempFolder folder;
    const fs::path prefix = folder.Path() / "usr";
    const fs::path executable = PlaceInstalledProgram(prefix);
    const fs::path firstHome = folder.Path() / "first";
    fs::create_directories(firstHome);

    // Run once by this user (root on CI): the settings go to the home, nothing to the program.
    const ProgramEnd first = RunUntilTerminated(executable, firstHome);
    EXPECT_EQ(first.status, 0) << Describe(first);
    EXPECT_EQ(FolderNames(prefix / "bin"), std::vector<std::string>{"virelon"});
    EXPECT_NE(ReadFile((firstHome / ".config/virelon/virelon.ini").string()).find("turn_off_signal_PSTH_response=195"), std::string::npos);

    // A stray file beside the program, left by an older version run as root, say: ignored.
    const std::string stray = (prefix / "bin" / "virelon.ini").string();
    const std::string strayText = "[ReceptiveField]\nParameter1=3\n";
    WriteFile(stray, strayText);
    ::chmod(stray.c_str(), 0444);
    const fs::path userHome = folder.Path() / "user";
    fs::create_directories(userHome);
    GiveToUnprivileged(userHome);
    const ChildRun run = RunUnprivileged([&] {
        const ProgramEnd end = RunUntilTerminated(executable, userHome);
        return end.status == 0 && !end.hung ? std::string("ended") : Describe(end);
    });
    SKIP_UNLESS_RAN(run);
    EXPECT_EQ(run.Result, "ended");
    const std::string own = ReadFile((userHome / ".config/virelon/virelon.ini").string());
    EXPECT_NE(own.find("turn_off_signal_PSTH_response=195"), std::string::npos) << own;
    EXPECT_EQ(own.find("Parameter1"), std::string::npos) << own; // the default speed, not the stray 3
    EXPECT_EQ(ReadFile(stray), strayText);
    EXPECT_EQ(FolderNames(prefix / "bin"), (std::vector<std::string>{"virelon", "virelon.ini"}));
}

} // namespace
} // namespace virelon::test
