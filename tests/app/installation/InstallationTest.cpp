#include "app/Installation.h"
#include "support/AppFixture.h"

#include <QDir>
#include <QPlainTextEdit>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace virelon::test {
namespace {

namespace fs = std::filesystem;

// Runs `ask` as a user who may not write `folder`. Permissions do not bind root, so as root it
// runs in a child process that has dropped to the unprivileged user "nobody"; otherwise the
// folder is made read-only for the call. Nullopt when the rights cannot be dropped.
std::optional<std::string> AsUserWhoCannotWrite(const fs::path& folder, const std::function<std::string()>& ask)
{
    if (::geteuid() != 0) {
        fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
        std::string answer = ask();
        fs::permissions(folder, fs::perms::owner_all);
        return answer;
    }
    int pipe[2];
    if (::pipe(pipe) != 0)
        return std::nullopt;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipe[0]);
        if (::setgid(65534) != 0 || ::setuid(65534) != 0)
            ::_exit(2);
        const std::string answer = ask();
        const bool written = ::write(pipe[1], answer.data(), answer.size()) == static_cast<ssize_t>(answer.size());
        ::_exit(written ? 0 : 3);
    }
    ::close(pipe[1]);
    std::string answer;
    char buffer[512];
    for (ssize_t n; (n = ::read(pipe[0], buffer, sizeof buffer)) > 0;)
        answer.append(buffer, static_cast<std::size_t>(n));
    ::close(pipe[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    return answer;
}

TEST(SettingsFile, BesideTheExecutableWhenItsFolderIsWritable)
{
    TempFolder folder;
    // The configuration folder is not wanted while the program's own folder takes the file.
    EXPECT_EQ(SettingsFileFor(folder.Path() / "virelon", "/cfg", "/home/u"), folder.File("virelon.ini"));
    EXPECT_EQ(SettingsFileFor(folder.Path() / "virelon.bin", "", ""), folder.File("virelon.ini"));
}

TEST(SettingsFile, InTheConfigurationFolderWhenTheProgramsFolderIsReadOnly)
{
    TempFolder folder;
    const fs::path bin = folder.Path() / "bin";
    const fs::path binWithFile = folder.Path() / "bin-with-file";
    fs::create_directories(bin);
    fs::create_directories(binWithFile);
    WriteAll((binWithFile / "virelon.ini").string(), "[Stimulus]\nRadiusOfStimulus=40\n");
    struct Case {
        fs::path executable;
        std::string xdgConfigHome, home, expected;
    };
    const Case cases[] = {
        // A file already beside the program stays in use, as a copy run from a folder expects.
        {binWithFile / "virelon", "/cfg", "/home/u", (binWithFile / "virelon.ini").string()},
        {bin / "virelon", "/cfg", "/home/u", "/cfg/virelon/virelon.ini"},
        {bin / "virelon", "", "/home/u", "/home/u/.config/virelon/virelon.ini"},
        // A relative XDG_CONFIG_HOME is invalid and ignored.
        {bin / "virelon", "cfg", "/home/u", "/home/u/.config/virelon/virelon.ini"},
        // Nowhere better to go: the file beside the program, whose write then reports the error.
        {bin / "virelon", "", "", (bin / "virelon.ini").string()},
    };
    for (const Case& c : cases) {
        const fs::path programFolder = c.executable.parent_path();
        const auto chosen = AsUserWhoCannotWrite(
            programFolder, [&] { return SettingsFileFor(c.executable, c.xdgConfigHome, c.home); });
        if (!chosen)
            GTEST_SKIP() << "cannot run as a user without write rights here";
        EXPECT_EQ(*chosen, c.expected) << c.executable << " XDG_CONFIG_HOME=" << c.xdgConfigHome << " HOME=" << c.home;
    }
}

TEST(SettingsFile, TheFirstCloseCreatesTheMissingConfigurationFolders)
{
    TempFolder folder;
    const fs::path file = folder.Path() / "home" / ".config" / "virelon" / "virelon.ini";
    CreateSettingsFolder(file.string());
    ASSERT_TRUE(fs::is_directory(file.parent_path()));
    for (const fs::path& made : {file.parent_path(), file.parent_path().parent_path()})
        EXPECT_EQ(fs::status(made).permissions() & fs::perms::all, fs::perms::owner_all) << made;
    CreateSettingsFolder(file.string()); // present: nothing to do
    EXPECT_TRUE(fs::is_directory(file.parent_path()));
}

TEST(Installation, FromTheBuildTheAboutReferencesAreTheSourceFolders)
{
    const Installation build = InstallationOf(RunningExecutable());
    EXPECT_FALSE(build.Installed);
    EXPECT_TRUE(fs::is_regular_file(build.ReadmePath)) << build.ReadmePath;
    EXPECT_TRUE(fs::is_regular_file(build.ModelDescriptionPath)) << build.ModelDescriptionPath;
    EXPECT_EQ(fs::path(build.ReadmePath).filename(), "README.md");
    EXPECT_EQ(fs::path(build.ModelDescriptionPath).filename(), "model.md");
    EXPECT_EQ(build.DialogFolder, "");
}

TEST(Installation, InstalledTheAboutReferencesAreTheInstalledDocumentation)
{
    TempFolder prefix;
    const Installation installed = InstallationOf(prefix.Path() / "usr" / "bin" / "virelon");
    EXPECT_TRUE(installed.Installed);
    const fs::path docs = prefix.Path() / "usr" / "share" / "doc" / "virelon";
    EXPECT_EQ(installed.ReadmePath, (docs / "README.md").string());
    EXPECT_EQ(installed.ModelDescriptionPath, (docs / "docs" / "model.md").string());
    EXPECT_TRUE(fs::is_directory(installed.DialogFolder)) << installed.DialogFolder;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const std::string expected = QDir(documents).exists() ? documents.toStdString() : QDir::homePath().toStdString();
    EXPECT_EQ(installed.DialogFolder, expected);
}

class InstalledWindow : public AppFixture {
protected:
    Installation installation;

    TVirelonMainForm& StartedInstalled()
    {
        installation.Installed = true;
        installation.SettingsFileName = folder.File("home/.config/virelon/virelon.ini");
        installation.SettingsInConfigurationFolder = true;
        installation.ReadmePath = "/prefix/share/doc/virelon/README.md";
        installation.ModelDescriptionPath = "/prefix/share/doc/virelon/model.md";
        installation.DialogFolder = folder.File("Documents");
        form = std::make_unique<TVirelonMainForm>(&dialogs, installation);
        form->show();
        form->Timer1Timer();
        return *form;
    }
};

TEST_F(InstalledWindow, AboutTextNamesTheInstalledFiles)
{
    TVirelonMainForm& f = StartedInstalled();
    const QStringList lines = f.AboutMemo->toPlainText().split('\n');
    ASSERT_EQ(lines.size(), 20);
    EXPECT_EQ(lines[11], "/prefix/share/doc/virelon/README.md");
    EXPECT_EQ(lines[16], "/prefix/share/doc/virelon/model.md");
    EXPECT_EQ(lines[19], QString::fromStdString(installation.SettingsFileName));
}

TEST_F(InstalledWindow, FileDialogsStartInTheDocumentsFolderUntilAFileIsChosen)
{
    TVirelonMainForm& f = StartedInstalled();
    const QString documents = QString::fromStdString(installation.DialogFolder);
    f.menuLoadNeuronParametersClick();
    f.menuSaveNeuronParametersClick();
    f.MenuSavePSTHimageClick();
    EXPECT_EQ(dialogs.OpenFolders, QStringList({documents}));
    EXPECT_EQ(dialogs.SaveFolders, QStringList({documents, documents}));
}

TEST_F(InstalledWindow, FirstCloseCreatesTheSettingsInTheConfigurationFolder)
{
    StartedInstalled().m.DistanceToSoma = 20;
    ASSERT_FALSE(fs::exists(installation.SettingsFileName));
    form->close();
    EXPECT_TRUE(dialogs.Errors.isEmpty()) << dialogs.Errors.join('\n').toStdString();
    const std::string text = ReadAll(installation.SettingsFileName);
    EXPECT_NE(text.find("DistanceToSoma=20"), std::string::npos) << text;
}

class BuildWindow : public AppFixture {};

TEST_F(BuildWindow, FileDialogsStartInTheWorkingFolder)
{
    TVirelonMainForm& f = Started();
    f.menuLoadNeuronParametersClick();
    f.menuSaveNeuronParametersClick();
    EXPECT_EQ(dialogs.OpenFolders, QStringList({QString()}));
    EXPECT_EQ(dialogs.SaveFolders, QStringList({QString()}));
}

} // namespace
} // namespace virelon::test
