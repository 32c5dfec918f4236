#include "ProgramProcess.h"
#include "app/Termination.h"
#include "support/AppFixture.h"

#include <QDialog>
#include <QTimer>

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <sys/stat.h>

namespace virelon::test {
namespace {

namespace fs = std::filesystem;

class Termination : public AppFixture {
protected:
    void TearDown() override
    {
        for (int signal : {SIGTERM, SIGINT, SIGHUP})
            std::signal(signal, SIG_DFL);
    }
};

TEST_F(Termination, SigtermClosesTheWindowAndWritesTheSettings)
{
    TVirelonMainForm& f = Started();
    f.model().DistanceToSoma = 20;
    CloseOnTerminationSignal(&f);
    ASSERT_EQ(std::raise(SIGTERM), 0);
    QTRY_VERIFY_WITH_TIMEOUT(!f.isVisible(), 5000);
    EXPECT_TRUE(dialogs.Errors.isEmpty());
    EXPECT_NE(ReadFile(SettingsPath()).find("DistanceToSoma=20"), std::string::npos);
}

TEST_F(Termination, AnOpenDialogIsCancelledFirst)
{
    TVirelonMainForm& f = Started();
    f.model().DistanceToSoma = 20;
    CloseOnTerminationSignal(&f);
    QDialog dialog(&f);
    dialog.setModal(true);
    QTimer::singleShot(0, [] { std::raise(SIGTERM); });
    EXPECT_EQ(dialog.exec(), QDialog::Rejected);
    EXPECT_TRUE(f.isVisible()); // the window waits until the dialog's caller has gone on
    QTRY_VERIFY_WITH_TIMEOUT(!f.isVisible(), 5000);
    EXPECT_NE(ReadFile(SettingsPath()).find("DistanceToSoma=20"), std::string::npos);
}

// SIGINT (Ctrl+C in the launching terminal) and SIGHUP (that terminal closed) end the program as
// SIGTERM does: the settings are saved. When they cannot be, standard error says so and the
// program still ends with status 0, no box waiting for an answer, the file as it was.
TEST(SignalledProgram, EveryEndingSignalSavesAndEndsAndAFailedSaveGoesToStandardError)
{
    TempFolder folder;
    const fs::path executable = PlaceInstalledProgram(folder.Path() / "usr");
    const fs::path config = folder.Path() / "config";
    const std::string settings = (config / "virelon" / "virelon.ini").string();
    enum class Kind { Writable, Folder, Fifo };
    struct Case {
        int signal;
        Kind kind;
        const char* reason; // the system's text for a failed write
    };
    const Case cases[] = {
        {SIGTERM, Kind::Folder, "Is a directory"}, {SIGTERM, Kind::Fifo, "No such device or address"},
        {SIGINT, Kind::Folder, "Is a directory"},  {SIGHUP, Kind::Fifo, "No such device or address"},
        {SIGINT, Kind::Writable, nullptr},         {SIGHUP, Kind::Writable, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(strsignal(c.signal) + std::string(c.reason ? c.reason : " writable"));
        fs::remove_all(config);
        fs::create_directories(config / "virelon");
        if (c.kind == Kind::Folder)
            fs::create_directory(settings);
        if (c.kind == Kind::Fifo) {
            ASSERT_EQ(::mkfifo(settings.c_str(), 0644), 0);
        }
        ProgramProcess program(executable, {{"XDG_CONFIG_HOME", config.string()}}, folder.File("stderr.txt"));
        ASSERT_TRUE(program.Started());
        ASSERT_TRUE(program.WaitUntilSettled()); // so that the close has values to write
        program.Send(c.signal);
        const ProgramEnd end = program.WaitForEnd();
        EXPECT_FALSE(end.hung) << "a box waits for an answer";
        EXPECT_EQ(end.status, 0) << "signal " << end.signal << ", stderr: " << end.err;
        const std::string said = "virelon: the settings were not saved: Unable to create file \"" + settings + "\": ";
        if (c.reason == nullptr) {
            EXPECT_EQ(end.err.find("virelon:"), std::string::npos) << end.err;
            EXPECT_NE(ReadFile(settings).find("\nturn_off_signal_PSTH_response=195\n"), std::string::npos);
            continue;
        }
        EXPECT_NE(end.err.find(said + c.reason + "\n"), std::string::npos) << end.err;
        const fs::file_status status = fs::symlink_status(settings);
        EXPECT_EQ(status.type(), c.kind == Kind::Folder ? fs::file_type::directory : fs::file_type::fifo);
        EXPECT_EQ(FolderNames(config / "virelon"), std::vector<std::string>{"virelon.ini"});
        if (c.kind == Kind::Folder) {
            EXPECT_TRUE(fs::is_empty(settings));
        }
    }
}

// A SIGTERM while the window is still being built (here: as it reads its settings file) ends the
// program as a close does instead of killing it.
TEST(SignalledProgram, ASigtermWhileTheWindowIsBuiltEndsItCleanly)
{
    TempFolder folder;
    const fs::path executable = folder.Path() / "portable" / "virelon";
    PlaceProgram(executable);
    const std::string settings = (folder.Path() / "portable" / "virelon.ini").string();
    WriteFile(settings, "[ReceptiveField]\nDistanceToSoma=20\n");
    OpenWatch watch(settings);
    ASSERT_TRUE(watch.Ready());
    ProgramProcess program(executable, {}, folder.File("stderr.txt"));
    ASSERT_TRUE(program.Started());
    ASSERT_TRUE(watch.WaitForOpen());
    program.Send(SIGTERM);
    const ProgramEnd end = program.WaitForEnd();
    EXPECT_EQ(end.status, 0) << "signal " << end.signal << ", stderr: " << end.err;
    EXPECT_EQ(end.signal, 0);
    const std::string text = ReadFile(settings);
    EXPECT_NE(text.find("[ReceptiveField]\nDistanceToSoma=20\n"), std::string::npos) << text;
}

} // namespace
} // namespace virelon::test
