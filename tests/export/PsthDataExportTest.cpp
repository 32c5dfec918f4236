/*
 * Checks the PSTH data export: the text with one "index, value" line for each of the 1024 output
 * values, the clipboard form of it, and saving it to a file. The expected texts are built here by
 * helpers independent of the exporter, one for a zero model and one for a model with a few telling
 * values. Errors are tested twice, first as a plain mapping from stage and error number to text,
 * then through real saves that the file system refuses. Those saves go through SaveError, which
 * turns a thrown error into a string to compare.
 */
#include "export/PsthDataExport.h"

#include "model/Errors.h"
#include "support/FileTestSupport.h"

#include <QClipboard>
#include <QGuiApplication>

#include <gtest/gtest.h>

#include "support/Unprivileged.h"

#include <cerrno>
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

// The expected file for an empty model: 1024 lines from "0, 0" to "1023, 0", each closed by CR LF,
// the last one included.
std::string AllZeroFileText()
{
    std::string text;
    for (int i = 0; i < 1024; ++i)
        text += std::to_string(i) + ", 0\r\n";
    return text;
}

// The values each try a different part of the number text: 1e-6 needs an exponent, 1/3 is cut to
// 15 digits, -0.25 has a sign. Index 1023 is set so that an export that stops one value early is
// noticed. ValuesText must be changed along with these.
Model ModelWithValues()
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

// The lines of ModelWithValues() written out by hand.
std::string ValuesText(const std::string& separator)
{
    std::string text = "0" + separator + "30\r\n" + "1" + separator + "1E-6\r\n" + "2" + separator + "12.5\r\n" + "3" +
                       separator + "2\r\n" + "4" + separator + "-0.25\r\n" + "5" + separator + "0.333333333333333\r\n";
    // Fills the untouched indices 6 to 1022 with zeros; 1023 has a value of its own and follows
    // after the loop.
    for (int i = 6; i < 1023; ++i)
        text += std::to_string(i) + separator + "0\r\n";
    return text + "1023" + separator + "30\r\n";
}

TEST(PsthDataFileText, AllZeroModelGivesZeroLinesWithoutHeader)
{
    const std::string text = PsthDataFileText(Model{});
    EXPECT_EQ(text, AllZeroFileText());
    // Literal checks on both ends, so that the expectation does not rest on the helper's loop
    // alone.
    EXPECT_TRUE(text.starts_with("0, 0\r\n1, 0\r\n"));
    EXPECT_TRUE(text.ends_with("\r\n1022, 0\r\n1023, 0\r\n"));
}

TEST(PsthDataFileText, ValuesUseTheNumberText)
{
    EXPECT_EQ(PsthDataFileText(ModelWithValues()), ValuesText(", "));
}

TEST(PsthDataClipboardText, TabAndSpaceSeparatorAndThreeTrailingNuls)
{
    // The s suffix makes a std::string of length 3. As a plain C string the literal would end at
    // its first NUL and add nothing.
    EXPECT_EQ(PsthDataClipboardText(ModelWithValues()), ValuesText("\t ") + "\0\0\0"s);
}

TEST(CopyPsthDataToClipboard, ClipboardTextKeepsTheNuls)
{
    CopyPsthDataToClipboard(Model{});
    const QString got = QGuiApplication::clipboard()->text();
    const std::string expected = AllZeroFileText();
    // The file text can supply the length because ", " and "\t " both have two characters; the 3
    // are the trailing NULs.
    ASSERT_EQ(got.size(), qsizetype(expected.size() + 3));
    EXPECT_EQ(got.right(3), QString(3, QChar(0)));
    EXPECT_TRUE(got.startsWith(QStringLiteral("0\t 0\r\n1\t 0\r\n")));
    EXPECT_TRUE(got.endsWith(QStringLiteral("1023\t 0\r\n") + QString(3, QChar(0))));
}

// The texts follow the error number alone, whoever runs the tests (root is refused less).
TEST(PsthFileErrorText, FollowsTheErrorNumber)
{
    using Stage = FileWriteError::Stage;
    // The stage matters as much as the number: EACCES is "Access denied" on create but "Permission
    // denied" on write, and ENOSPC is "Disk Full" on write alone.
    const test::FileErrorCase cases[] = {
        {Stage::Create, EACCES, "Access denied"},
        {Stage::Create, EPERM, "Access denied"},
        {Stage::Create, EROFS, "Access denied"},
        {Stage::Create, ENOENT, "File not found"},
        {Stage::Create, ENOTDIR, "File not found"},
        {Stage::Create, EISDIR, "Is a directory"},
        {Stage::Create, ENOSPC, "No space left on device"},
        {Stage::Write, ENOSPC, "Disk Full"},
        {Stage::Write, EFBIG, "File too large"},
        {Stage::Write, EACCES, "Permission denied"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PsthFileErrorText(FileWriteError(c.stage, c.errnum, "/data/psth.txt")), c.text) << c;
}

// Gives each test its own folder and the model with known values, and reduces a save to the text
// of its error.
class SavePsthDataTest : public ::testing::Test {
protected:

    // The text of the error the save throws, or "" when it succeeds.
    std::string SaveError(const std::string& dialogName)
    {
        // Other exception types are not caught and fail the test by themselves. The returned
        // string is a copy, so it outlives the exception.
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
    // The old file is far longer than the new text, so leftover bytes would show in the
    // comparison.
    WriteFile(dir_.File("psth.txt"), std::string(100'000, 'x'));
    EXPECT_EQ(SaveError(dir_.File("psth.csv")), "");
    EXPECT_EQ(ReadFile(dir_.File("psth.txt")), ValuesText(", "));
    EXPECT_EQ(FolderNames(dir_.Path()), (std::vector<std::string>{"psth.txt"}));
}

TEST_F(SavePsthDataTest, FailuresCarryTheTextsOfThisCommand)
{
    WriteFile(dir_.File("plain"), "not a folder");
    std::filesystem::create_symlink("/dev/full", dir_.File("full.txt"));
    std::filesystem::create_directory(dir_.File("folder.txt"));
    // Each name leads to a different refusal: a folder that does not exist, a plain file used as a
    // folder, a device without space, and a directory standing where "folder.csv" turned into
    // "folder.txt" should be written.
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
    EXPECT_EQ(FolderNames(dir_.Path()), (std::vector<std::string>{"folder.txt", "full.txt", "plain"}));
}

TEST_F(SavePsthDataTest, FailedWriteKeepsThePreviousFileAndLeavesNoPart)
{
    const std::string previous = "0, 1\r\n";
    WriteFile(dir_.File("psth.txt"), previous);
    std::string error;
    {
        // Each line takes at least 6 bytes ("0, 0" plus CR LF), so 1024 lines need over 6000 and
        // the limit is met midway. The block ends the limit before the results are examined.
        FileSizeLimit limit(1000); // a few lines in, as a disk filling up would
        error = SaveError(dir_.File("psth.txt"));
    }
    EXPECT_EQ(error, "File too large");
    EXPECT_EQ(ReadFile(dir_.File("psth.txt")), previous);
    EXPECT_EQ(FolderNames(dir_.Path()), (std::vector<std::string>{"psth.txt"}));
}

TEST_F(SavePsthDataTest, ReadOnlyFolderOrFileIsAccessDenied)
{
    namespace fs = std::filesystem;
    fs::create_directory(dir_.File("locked"));
    fs::create_directory(dir_.File("open"));
    WriteFile(dir_.File("locked/psth.txt"), "kept");
    WriteFile(dir_.File("open/psth.txt"), "kept");
    test::GiveToUnprivileged(dir_.Path());
    ::chmod(dir_.File("locked").c_str(), 0555);
    ::chmod(dir_.File("open/psth.txt").c_str(), 0444);
    const test::ChildRun run =
        test::RunUnprivileged([&] { return SaveError(dir_.File("locked/psth")) + "|" + SaveError(dir_.File("open/psth")); });
    ::chmod(dir_.File("locked").c_str(), 0755);
    // The folder's mode is put back before this line because a skip leaves the test at once, and
    // an ordinary user cannot remove files from a folder without write permission.
    SKIP_UNLESS_RAN(run);
    // The second refusal is the less obvious one: in a writable folder a rename over a read-only
    // file would be permitted, so the save has to respect the mode of the file itself.
    EXPECT_EQ(run.Result, "Access denied|Access denied");
    EXPECT_EQ(ReadFile(dir_.File("locked/psth.txt")), "kept");
    EXPECT_EQ(ReadFile(dir_.File("open/psth.txt")), "kept");
}

} // namespace
} // namespace virelon
