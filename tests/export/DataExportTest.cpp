/*
 * Checks the two ways PSTH data leaves the program: as clipboard text and as a text file. The
 * clipboard test compares length, start and end. The file tests save into a temporary folder
 * through SaveError, which turns a thrown error into its text, and then look at the folder itself,
 * since a failed save must leave earlier files as they were and add nothing.
 */
#include "export/DataExport.h"

#include "model/Errors.h"
#include "persistence/DataText.h"
#include "support/FileTestSupport.h"

#include <QClipboard>
#include <QGuiApplication>

#include <gtest/gtest.h>

#include "support/Unprivileged.h"

#include <filesystem>
#include <string_view>
#include <unistd.h>

namespace virelon {
namespace {

using namespace std::string_literals;
using test::FileSizeLimit;
using test::FolderNames;
using test::ReadFile;
using test::WriteFile;

std::string AllZeroFileText()
{
    std::string text;
    for (int i = 0; i < 1024; ++i)
        text += std::to_string(i) + ", 0\r\n";
    return text;
}

// Values the file must carry through; their text is tested with the data texts.
Model ModelWithValues()
{
    Model m;
    m.PSTHOutput[1] = 12.5;
    m.PSTHOutput[1023] = 30;
    return m;
}

TEST(CopyPsthDataToClipboard, ClipboardTextKeepsTheNuls)
{
    CopyPsthDataToClipboard(Model{});
    const QString got = QGuiApplication::clipboard()->text();
    const std::string expected = AllZeroFileText();
    // Only the length of the file text is used here: the clipboard has a tab where the file has a
    // comma, so "0, 0" and "0\t 0" are equally long, and the three NULs come on top.
    ASSERT_EQ(got.size(), qsizetype(expected.size() + 3));
    EXPECT_EQ(got.right(3), QString(3, QChar(0)));
    EXPECT_TRUE(got.startsWith(QStringLiteral("0\t 0\r\n1\t 0\r\n")));
    EXPECT_TRUE(got.endsWith(QStringLiteral("1023\t 0\r\n") + QString(3, QChar(0))));
}

class SavePsthDataTest : public ::testing::Test {
protected:

    // The text of the error the save throws, or "" when it succeeds.
    std::string SaveError(const std::string& dialogName)
    {
        // Only VirelonError is turned into text; an exception of another type leaves this method
        // and fails the test.
        try {
            SavePsthData(model_, dialogName);
        } catch (const VirelonError& e) {
            return e.what();
        }
        return "";
    }

    test::TempFolder dir_;
    Model model_ = ModelWithValues();
};

TEST_F(SavePsthDataTest, CsvNameBecomesTxtAndAnExistingFileIsReplaced)
{
    // Far longer than the new text, so a save that overwrote the start without shortening the file
    // would leave a tail of x behind.
    WriteFile(dir_.File("psth.txt"), std::string(100'000, 'x'));
    EXPECT_EQ(SaveError(dir_.File("psth.csv")), "");
    EXPECT_EQ(ReadFile(dir_.File("psth.txt")), PsthDataFileText(model_));
    EXPECT_EQ(FolderNames(dir_.Path()), (std::vector<std::string>{"psth.txt"}));
}

TEST_F(SavePsthDataTest, FailuresCarryTheTextsOfThisCommand)
{
    WriteFile(dir_.File("plain"), "not a folder");
    // On Linux a write to /dev/full fails as if no space were left, which gives the disk-full case
    // without filling a disk.
    std::filesystem::create_symlink("/dev/full", dir_.File("full.txt"));
    std::filesystem::create_directory(dir_.File("folder.txt"));
    const struct {
        const char* dialogName;
        const char* text;
    } cases[] = {
        {"missing/psth.csv", "File not found"},
        {"plain/psth", "File not found"},
        {"full", "Disk Full"},
        {"folder.csv", "Is a directory"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SaveError(dir_.File(c.dialogName)), c.text) << c.dialogName;
    // The three prepared entries are still the only ones, so no failed save left a partial file or
    // removed its target.
    EXPECT_EQ(FolderNames(dir_.Path()), (std::vector<std::string>{"folder.txt", "full.txt", "plain"}));
}

TEST_F(SavePsthDataTest, FailedWriteKeepsThePreviousFileAndLeavesNoPart)
{
    const std::string previous = "0, 1\r\n";
    WriteFile(dir_.File("psth.txt"), previous);
    std::string error;
    {
        // The block limits the lifetime of the size limit to the save, before the checks below.
        FileSizeLimit limit(1000); // a few lines in, as a disk filling up would
        error = SaveError(dir_.File("psth.txt"));
    }
    EXPECT_EQ(error, "File too large");
    EXPECT_EQ(ReadFile(dir_.File("psth.txt")), previous);
    EXPECT_EQ(FolderNames(dir_.Path()), (std::vector<std::string>{"psth.txt"}));
}

TEST_F(SavePsthDataTest, ReadOnlyFolderOrFileIsAccessDenied)
{
    const test::ChildRun run = test::SaveOverReadOnlyTargets(dir_.Path(), "psth", "psth.txt",
                                                             [&](const std::string& path) { return SaveError(path); });
    SKIP_UNLESS_RAN(run);
    // One text for each of the two targets, joined by a bar: the file in the locked folder and the
    // one in the open folder.
    EXPECT_EQ(run.Result, "Access denied|Access denied");
    EXPECT_EQ(ReadFile(dir_.File("locked/psth.txt")), "kept");
    EXPECT_EQ(ReadFile(dir_.File("open/psth.txt")), "kept");
}

} // namespace
} // namespace virelon
