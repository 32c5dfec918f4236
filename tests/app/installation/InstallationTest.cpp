/*
 * Checks how the program's place on disk decides its settings file, its documentation paths and
 * the folder where file dialogs start, and that the main window uses these values. The plain tests
 * lay out small trees in a temporary folder and pass the path of a program that need not exist
 * there. The window tests of an installed copy fill in an Installation by hand and give it to the
 * form, so they do not depend on the layout check. Choices that hang on permissions are made in an
 * unprivileged child and come back as text.
 */
#include "app/Installation.h"
#include "support/AppFixture.h"
#include "support/Unprivileged.h"

#include <QDir>
#include <QPlainTextEdit>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <sys/stat.h>

namespace virelon::test {
namespace {

namespace fs = std::filesystem;

// Where the settings go, for an installed copy and for a build or portable copy, beside which
// this user can or cannot write. The choices are made by the unprivileged user, as permissions
// do not bind root.
TEST(SettingsFile, InstalledAlwaysTheConfigurationFolderElseBesideTheProgramWhereThisUserCanWrite)
{
    TempFolder folder;
    const fs::path& f = folder.Path();
    for (const char* sub : {"open", "with-file", "with-foreign", "locked", "locked-with-file", "ini-folder"})
        fs::create_directories(f / sub);
    WriteFile((f / "with-file" / "virelon.ini").string(), "[Stimulus]\nRadiusOfStimulus=40\n");
    WriteFile((f / "with-foreign" / "virelon.ini").string(), "[Stimulus]\nRadiusOfStimulus=40\n");
    WriteFile((f / "locked-with-file" / "virelon.ini").string(), "[Stimulus]\nRadiusOfStimulus=40\n");
    // A folder that bears the settings file's name, so that a check for mere existence would
    // wrongly accept it.
    fs::create_directory(f / "ini-folder" / "virelon.ini");
    // The child's user must own the tree, or the "open" and "with-file" folders would not be
    // writable for it. The modes set next then take the write permission away where a case needs
    // that, for the owner as well.
    GiveToUnprivileged(f);
    ::chmod((f / "with-foreign" / "virelon.ini").c_str(), 0444); // another user's file, as this one sees it
    ::chmod((f / "locked").c_str(), 0555);
    ::chmod((f / "locked-with-file").c_str(), 0555);

    // These paths need not exist: the function under test only chooses a name and creates nothing.
    const std::string config = "/cfg/virelon/virelon.ini";
    const std::string homeConfig = "/home/u/.config/virelon/virelon.ini";
    auto beside = [&](const char* sub) { return (f / sub / "virelon.ini").string(); };
    struct Case {
        const char* sub;
        bool installed;
        std::string xdgConfigHome, home, expected;
    };
    const Case cases[] = {
        // A build or a portable copy keeps its file beside itself where this user can write it...
        {"open", false, "/cfg", "/home/u", beside("open")},
        {"with-file", false, "/cfg", "/home/u", beside("with-file")},
        // ... and goes to the configuration folder where it cannot: the file, or its folder, which
        // the writer needs for the new file it puts in place; a folder is no file at all.
        {"with-foreign", false, "/cfg", "/home/u", config},
        {"locked", false, "/cfg", "/home/u", config},
        {"locked-with-file", false, "/cfg", "/home/u", config},
        {"ini-folder", false, "/cfg", "/home/u", config},
        {"locked", false, "", "/home/u", homeConfig},
        {"locked", false, "cfg", "/home/u", homeConfig}, // a relative XDG_CONFIG_HOME is ignored
        // Nowhere better to go: the file beside the program, whose write then reports the error.
        {"locked", false, "", "", beside("locked")},
        // An installed copy never uses its own folder, writable or not, with a file there or not.
        {"open", true, "/cfg", "/home/u", config},
        {"with-file", true, "/cfg", "/home/u", config},
        {"with-foreign", true, "", "/home/u", homeConfig},
        {"locked", true, "cfg", "/home/u", homeConfig},
        {"open", true, "", "", ""},
    };
    // The child hands back one string, so each choice becomes one line in the order of the cases.
    // An empty choice still gives its newline, which keeps the later lines in step.
    const ChildRun run = RunUnprivileged([&] {
        std::string chosen;
        for (const Case& c : cases)
            chosen += SettingsFileFor(f / c.sub / "virelon", c.installed, c.xdgConfigHome, c.home) + "\n";
        return chosen;
    });
    ::chmod((f / "locked").c_str(), 0755);
    ::chmod((f / "locked-with-file").c_str(), 0755);
    // The folder modes are restored before this line because a skip leaves the test here, and a
    // file in a folder without write permission could not be removed by an ordinary user.
    SKIP_UNLESS_RAN(run);
    std::istringstream chosen(run.Result);
    for (const Case& c : cases) {
        std::string line;
        // Reads in the same order as the child wrote. The last case expects an empty path, which
        // arrives as an empty line.
        std::getline(chosen, line);
        EXPECT_EQ(line, c.expected) << c.sub << (c.installed ? " installed" : " not installed")
                                    << " XDG_CONFIG_HOME=" << c.xdgConfigHome << " HOME=" << c.home;
    }
}

TEST(Installation, AnInstalledLayoutHasTheInstalledDocumentationBesideItsPrograms)
{
    TempFolder folder;
    const fs::path usr = folder.Path() / "usr";
    fs::create_directories(usr / "bin");
    // This documentation folder, next to bin, is what marks the layout as installed. The portable
    // tree has a bin folder but no such neighbour, so bin alone must not be enough.
    fs::create_directories(usr / "share" / "doc" / "virelon");
    fs::create_directories(folder.Path() / "portable" / "bin");
    EXPECT_TRUE(IsInstalledLayout(usr / "bin" / "virelon"));
    EXPECT_FALSE(IsInstalledLayout(folder.Path() / "portable" / "virelon"));
    EXPECT_FALSE(IsInstalledLayout(folder.Path() / "portable" / "bin" / "virelon"));
    EXPECT_FALSE(IsInstalledLayout(RunningExecutable()));
}

TEST(SettingsFile, TheFirstCloseCreatesTheMissingConfigurationFolders)
{
    TempFolder folder;
    const fs::path file = folder.Path() / "home" / ".config" / "virelon" / "virelon.ini";
    // Takes the path of the file, not of its folder, and creates every missing level above it.
    CreateSettingsFolder(file.string());
    ASSERT_TRUE(fs::is_directory(file.parent_path()));
    // Both .config and the folder inside it must be open to their owner alone, mode 0700, so the
    // intermediate level is checked as well as the last one.
    for (const fs::path& made : {file.parent_path(), file.parent_path().parent_path()})
        EXPECT_EQ(fs::status(made).permissions() & fs::perms::all, fs::perms::owner_all) << made;
    CreateSettingsFolder(file.string()); // present: nothing to do
    EXPECT_TRUE(fs::is_directory(file.parent_path()));
}

TEST(Installation, FromTheBuildTheAboutReferencesAreTheSourceFolders)
{
    // Uses the running test program, which sits in the build tree, so the two documents must
    // really exist there.
    const Installation build = InstallationOf(RunningExecutable());
    EXPECT_FALSE(build.Installed);
    EXPECT_TRUE(fs::is_regular_file(build.ReadmePath)) << build.ReadmePath;
    EXPECT_TRUE(fs::is_regular_file(build.ModelDescriptionPath)) << build.ModelDescriptionPath;
    EXPECT_EQ(fs::path(build.ReadmePath).filename(), "README.md");
    EXPECT_EQ(fs::path(build.ModelDescriptionPath).filename(), "model.md");
    // Empty means no preferred folder, unlike an installed copy, which names one.
    EXPECT_EQ(build.DialogFolder, "");
}

TEST(Installation, InstalledTheAboutReferencesAreTheInstalledDocumentation)
{
    TempFolder prefix;
    const fs::path docs = prefix.Path() / "usr" / "share" / "doc" / "virelon";
    // Only the documentation folder is created. The program and both documents are absent, so the
    // expected paths come from the layout and not from finding the files.
    fs::create_directories(docs);
    const Installation installed = InstallationOf(prefix.Path() / "usr" / "bin" / "virelon");
    EXPECT_TRUE(installed.Installed);
    EXPECT_EQ(installed.ReadmePath, (docs / "README.md").string());
    // The model description lies one level deeper than the README, in a docs folder inside the
    // documentation folder.
    EXPECT_EQ(installed.ModelDescriptionPath, (docs / "docs" / "model.md").string());
    EXPECT_TRUE(fs::is_directory(installed.DialogFolder)) << installed.DialogFolder;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Qt may name a documents folder that does not exist, and the home folder is expected then.
    // The test works out the same choice, so it passes on machines with or without one.
    const std::string expected = QDir(documents).exists() ? documents.toStdString() : QDir::homePath().toStdString();
    EXPECT_EQ(installed.DialogFolder, expected);
}

// Starts the form as an installed copy with chosen paths. The Installation stays a member so that
// tests can compare the window's output with the values it was given.
class InstalledWindow : public AppFixture {
protected:
    Installation installation;

    TVirelonMainForm& StartedInstalled()
    {
        installation.Installed = true;
        // Lies inside the test's own folder, so closing the window does not write to the user's
        // real settings.
        installation.SettingsFileName = folder.File("home/.config/virelon/virelon.ini");
        installation.SettingsInConfigurationFolder = true;
        installation.ReadmePath = "/prefix/share/doc/virelon/README.md";
        installation.ModelDescriptionPath = "/prefix/share/doc/virelon/model.md";
        installation.DialogFolder = folder.File("Documents");
        form = std::make_unique<TVirelonMainForm>(&dialogs, installation);
        form->show();
        // An ASSERT cannot be used in a function that returns a value, so a failed start is
        // reported and the caller goes on.
        EXPECT_TRUE(WaitForStartupStep(*form));
        return *form;
    }
};

TEST_F(InstalledWindow, AboutTextNamesTheInstalledFiles)
{
    TVirelonMainForm& f = StartedInstalled();
    const QStringList lines = Named<QPlainTextEdit>(f, "AboutMemo")->toPlainText().split('\n');
    // Guards the fixed indexes below: a shorter text would put lines[19] out of range.
    ASSERT_EQ(lines.size(), 20);
    EXPECT_EQ(lines[11], "/prefix/share/doc/virelon/README.md");
    EXPECT_EQ(lines[16], "/prefix/share/doc/virelon/model.md");
    EXPECT_EQ(lines[19], QString::fromStdString(installation.SettingsFileName));
}

TEST_F(InstalledWindow, FileDialogsStartInTheDocumentsFolderUntilAFileIsChosen)
{
    TVirelonMainForm& f = StartedInstalled();
    const QString documents = QString::fromStdString(installation.DialogFolder);
    Action(f, "menuLoadNeuronParameters")->trigger();
    Action(f, "menuSaveNeuronParameters")->trigger();
    Action(f, "MenuSavePSTHimage")->trigger();
    // The fake dialogs record the start folder of each request in order: one for the load, two for
    // the saves.
    EXPECT_EQ(dialogs.OpenFolders, QStringList({documents}));
    EXPECT_EQ(dialogs.SaveFolders, QStringList({documents, documents}));
}

TEST_F(InstalledWindow, FirstCloseCreatesTheSettingsInTheConfigurationFolder)
{
    // Set directly in the model, without a bar or an edit, so the close must write what the model
    // holds.
    StartedInstalled().model().DistanceToSoma = 20;
    // Shows that the file read below was created by the close and was not there before.
    ASSERT_FALSE(fs::exists(installation.SettingsFileName));
    form->close();
    EXPECT_TRUE(dialogs.Errors.isEmpty()) << dialogs.Errors.join('\n').toStdString();
    const std::string text = ReadFile(installation.SettingsFileName);
    EXPECT_NE(text.find("DistanceToSoma=20"), std::string::npos) << text;
}

// Adds nothing to the fixture; it gives the tests without a hand-filled Installation a suite name
// of their own.
class BuildWindow : public AppFixture {};

TEST_F(BuildWindow, FileDialogsStartInTheWorkingFolder)
{
    TVirelonMainForm& f = Started();
    Action(f, "menuLoadNeuronParameters")->trigger();
    Action(f, "menuSaveNeuronParameters")->trigger();
    // An empty start folder makes a Qt file dialog open in the working folder.
    EXPECT_EQ(dialogs.OpenFolders, QStringList({QString()}));
    EXPECT_EQ(dialogs.SaveFolders, QStringList({QString()}));
}

} // namespace
} // namespace virelon::test
