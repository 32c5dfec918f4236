/*
 * Checks reading, editing and saving of INI text, with the accent on leaving alone what was not
 * asked to change. An IniFile takes its text from a string or a path, answers reads from memory,
 * and collects writes there until Save puts the whole text on disk. Most edit rules are pinned by
 * one table of before and after texts; later tests cover number parsing, files that cannot be
 * read, failed saves, and size and memory limits. A file that exists but could not be read must
 * not be saved over, since memory then holds only an empty text.
 */
#include "persistence/IniFile.h"

#include "model/Errors.h"
#include "persistence/AtomicFile.h"
#include "support/FileTestSupport.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <filesystem>
#include <limits>
#include <malloc.h>
#include <string>
#include <vector>

namespace virelon {
namespace {

using test::ReadFile;
using test::TempFolder;
using test::WriteFile;

// One edit step, applied in the order listed, as later steps depend on where earlier ones left the
// lines.
struct Write {
    const char* section;
    const char* key;
    const char* value; // nullptr: the key is removed
};

struct EditCase {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores, as GoogleTest requires.
    const char* name;
    std::string before;
    std::vector<Write> writes;
    std::string after;
};

class IniEdit : public testing::TestWithParam<EditCase> {};

TEST_P(IniEdit, WritesGiveExpectedText)
{
    const EditCase& c = GetParam();
    // The path is only a label here: nothing is saved, and the result is read from Text().
    IniFile ini = IniFile::FromText("unused.ini", c.before);
    for (const Write& w : c.writes) {
        if (w.value)
            ini.WriteString(w.section, w.key, w.value);
        else
            ini.RemoveKey(w.section, w.key);
    }
    EXPECT_EQ(ini.Text(), c.after);
    // Modified must follow the text: writing the value already there, or removing a key that is
    // absent, leaves it false.
    EXPECT_EQ(ini.Modified(), c.before != c.after);
}

// The length 12 is given because the literal holds NUL bytes, at which a plain C string would end.
// The tail adds a line without a key name and an unclosed "[A", which must not count as section A:
// the case expects a new [A] at the end.
const std::string Junk = std::string("\x00\xff\xfe=\x01\x02\n\x7f[\x00]\n", 12) + "=orphan\n[A\n";

// Names match without regard to case, and an update replaces only what follows the '=': "
// distancetosoma = 18 " becomes "  distancetosoma =2". New lines take the file's first line end,
// so with CR LF first, z=3 gets CR LF while the updated x=9 keeps its LF. If the first end is a
// lone CR, new lines use CR LF. After "x=1" with a lone CR, the blank line is written as CR LF
// even in an LF file, because CR followed by a bare LF would read as one line end and the blank
// line would vanish.
INSTANTIATE_TEST_SUITE_P(
    Cases, IniEdit,
    testing::Values(
        EditCase{"EmptyFileGetsSectionAndKey", "", {{"ReceptiveField", "DistanceToSoma", "2"}},
                 "[ReceptiveField]\nDistanceToSoma=2\n"},
        EditCase{"NewKeyAfterLastKeyOfItsSection",
                 "; hand note\n[ReceptiveField]\nFoo=bar\nDistanceToSoma=18\n\n; stimulus next\n[Stimulus]\nX=1\n",
                 {{"ReceptiveField", "Parameter1", "11"}},
                 "; hand note\n[ReceptiveField]\nFoo=bar\nDistanceToSoma=18\nParameter1=11\n\n; stimulus next\n"
                 "[Stimulus]\nX=1\n"},
        EditCase{"KeyIntoSectionWithoutKeysGoesUnderItsHeader", "[A]\n; note\n[B]\ny=1\n", {{"A", "x", "1"}},
                 "[A]\nx=1\n; note\n[B]\ny=1\n"},
        EditCase{"NewSectionAtEndAfterBlankLine", "[A]\nx=1\n", {{"B", "y", "2"}}, "[A]\nx=1\n\n[B]\ny=2\n"},
        EditCase{"NoSecondBlankLineBeforeNewSection", "[A]\nx=1\n\n", {{"B", "y", "2"}}, "[A]\nx=1\n\n[B]\ny=2\n"},
        EditCase{"SectionsInOrderOfFirstWrite", "", {{"B", "y", "2"}, {"A", "x", "1"}, {"B", "z", "3"}},
                 "[B]\ny=2\nz=3\n\n[A]\nx=1\n"},
        EditCase{"UpdateKeepsNameAsSpelledAndItsPlace", "[receptivefield]\n  distancetosoma = 18 \nParameter1=11\n",
                 {{"ReceptiveField", "DistanceToSoma", "2"}}, "[receptivefield]\n  distancetosoma =2\nParameter1=11\n"},
        EditCase{"SectionHeaderWithSpaces", "  [ A ]  \nx=1\n", {{"a", "X", "5"}}, "  [ A ]  \nx=5\n"},
        EditCase{"CrLfKeptAndUsedForNewLines", "[A]\r\nx=1\r\n", {{"A", "y", "2"}, {"B", "z", "3"}},
                 "[A]\r\nx=1\r\ny=2\r\n\r\n[B]\r\nz=3\r\n"},
        EditCase{"MixedLineEndsKeptNewLinesTakeTheFirst", "[A]\r\nx=1\ny=2\r\n", {{"A", "z", "3"}, {"A", "x", "9"}},
                 "[A]\r\nx=9\ny=2\r\nz=3\r\n"},
        EditCase{"MissingFinalNewlineKeptOnUpdate", "[A]\nx=1", {{"A", "x", "5"}}, "[A]\nx=5"},
        EditCase{"MissingFinalNewlineAddedWhenALineFollows", "[A]\nx=1", {{"A", "y", "2"}}, "[A]\nx=1\ny=2\n"},
        EditCase{"MissingFinalNewlineBeforeNewSection", "[A]\r\nx=1", {{"B", "y", "2"}}, "[A]\r\nx=1\r\n\r\n[B]\r\ny=2\r\n"},
        EditCase{"FirstOfDuplicateKeysIsUpdated", "[A]\nx=1\nx=2\n", {{"A", "x", "9"}}, "[A]\nx=9\nx=2\n"},
        EditCase{"RepeatedSectionIsOneSectionNewKeyInFirstBlock", "[A]\nx=1\n[B]\n[a]\ny=3\n",
                 {{"A", "y", "4"}, {"A", "z", "5"}}, "[A]\nx=1\nz=5\n[B]\n[a]\ny=4\n"},
        EditCase{"CommentsThatLookLikeKeysAreNotKeys", "[A]\n;x=1\n# x=2\n", {{"A", "x", "3"}},
                 "[A]\nx=3\n;x=1\n# x=2\n"},
        EditCase{"KeysBeforeAnySectionBelongToNone", "x=1\n[A]\n", {{"A", "x", "2"}}, "x=1\n[A]\nx=2\n"},
        EditCase{"JunkAndNulBytesKeptVerbatim", Junk, {{"A", "x", "1"}}, Junk + "\n[A]\nx=1\n"},
        // A lone CR ends a line on every read, and every line keeps its own end on write.
        EditCase{"LoneCrEndsTheLastLine", "[PSTH]\nTimeScale=0.5\r", {{"PSTH", "TimeScale", "0.5"}, {"PSTH", "x", "1"}},
                 "[PSTH]\nTimeScale=0.5\rx=1\n"},
        EditCase{"LoneCrBetweenKeysIsALineEnd", "[A]\rx=1\ry=2\n", {{"A", "y", "3"}, {"B", "z", "4"}},
                 "[A]\rx=1\ry=3\n\r\n[B]\r\nz=4\r\n"},
        // A new line before an empty line: a lone CR would join that line's LF.
        EditCase{"NewLineInALoneCrFileBeforeAnEmptyLine", "; c\r[A]\r\n\n[B]\n", {{"A", "x", "1"}},
                 "; c\r[A]\r\nx=1\r\n\n[B]\n"},
        // The blank line before a new section survives a last line that ends in a lone CR.
        EditCase{"BlankLineAfterALoneCrStaysBlank", "[A]\nx=1\r", {{"B", "y", "2"}}, "[A]\nx=1\r\r\n[B]\ny=2\n"},
        EditCase{"CrCrLfIsALoneCrThenCrLf", "[A]\r\r\nx=1", {{"A", "x", "2"}}, "[A]\r\r\nx=2"},
        EditCase{"ByteOrderMarkBeforeFirstSection", "\xEF\xBB\xBF[A]\nx=1\n", {{"A", "x", "2"}},
                 "\xEF\xBB\xBF[A]\nx=2\n"},
        EditCase{"RemoveTakesEveryCopyWithItsLineEndOnlyInItsSection", "[A]\nX=1\ny=2\r\n x = 3\n[B]\nx=4\n[a]\nx=5",
                 {{"A", "x", nullptr}}, "[A]\ny=2\r\n[B]\nx=4\n[a]\n"},
        EditCase{"RemoveAbsentKeyChangesNothing", "[A]\nx=1\n; y=2\n", {{"A", "y", nullptr}, {"B", "x", nullptr}},
                 "[A]\nx=1\n; y=2\n"},
        // The lines after a removed one are found where they now are.
        EditCase{"WritesAfterARemoveLandInPlace", "[A]\nx=1\ny=2\n[B]\nz=3\n",
                 {{"A", "x", nullptr}, {"B", "z", "4"}, {"A", "w", "5"}, {"A", "y", "6"}},
                 "[A]\ny=6\nw=5\n[B]\nz=4\n"}),
    [](const testing::TestParamInfo<EditCase>& info) { return std::string(info.param.name); });

TEST(IniFile, ReadsFirstOfDuplicatesAndTrimmedValues)
{
    // The second [a] continues section A, so y is found there although [B] lies between. A line
    // without '=' (z) and one without a name (=7) are not keys.
    IniFile ini = IniFile::FromText("x.ini", "[A]\n x = 1 \nx=2\n[B]\n[a]\ny= \nz\n=7\n");
    EXPECT_EQ(ini.ReadString("a", "X", "d"), "1");
    // A key with an empty value exists and reads as "", not as the fallback.
    EXPECT_EQ(ini.ReadString("A", "y", "d"), "");
    EXPECT_TRUE(ini.HasKey("A", "y"));
    EXPECT_FALSE(ini.HasKey("A", "z"));
    EXPECT_EQ(ini.ReadString("A", "", "d"), "d");
    EXPECT_EQ(ini.ReadString("B", "x", "d"), "d");
    EXPECT_EQ(ini.ReadString("C", "x", "d"), "d");

    // "[]" is the shortest section header: its keys do not fall into the section before it.
    ini = IniFile::FromText("x.ini", "[A]\n[]\nw=3\n");
    EXPECT_EQ(ini.ReadString("", "w", "d"), "3");
    EXPECT_FALSE(ini.HasKey("A", "w"));
}

TEST(IniFile, SameValueLeavesFileUnmodified)
{
    IniFile ini = IniFile::FromText("x.ini", "[A]\nx=1\n");
    // Writing the same text again must not mark the file as changed; the integer 2 below does.
    ini.WriteString("A", "x", "1");
    EXPECT_FALSE(ini.Modified());
    ini.WriteInteger("A", "x", 2);
    EXPECT_TRUE(ini.Modified());
}

struct NumberCase {
    const char* text;
    double real;          // read with fallback 7.5
    std::int32_t integer; // read with fallback 7
};

TEST(IniFile, ReadsNumbersOrFallback)
{
    // Neither fallback equals a value in the table, so a fallback cannot pass for a number that
    // was read.
    const double fb = 7.5;
    const std::int32_t ib = 7;
    // An integer must be written as a whole number and fit 32 bits: 2147483647 is read, 2147483648
    // gives 7, and so does "1.0" although its real value is 1. For reals, overflow (1e400) falls
    // back, but underflow (1e-400) reads as 0. Words for NaN and infinity, hex forms and a decimal
    // comma fall back too.
    const NumberCase cases[] = {
        {"106", 106, 106},
        {"0.05", 0.05, ib},
        {"1E-6", 1e-6, ib},
        {"1.5e+3", 1500, ib},
        {"-250", -250, -250},
        {"+5", 5, 5},
        {" 18 ", 18, 18},
        {"1e308", 1e308, ib},
        {"2147483647", 2147483647.0, 2147483647},
        {"-2147483648", -2147483648.0, std::numeric_limits<std::int32_t>::min()},
        {"2147483648", 2147483648.0, ib},
        {"99999999999999999999", 1e20, ib},
        {"1,5", fb, ib},
        {"", fb, ib},
        {"abc", fb, ib},
        {"12abc", fb, ib},
        {"nan", fb, ib},
        {"NaN", fb, ib},
        {"Nan", fb, ib},
        {"inf", fb, ib},
        {"+Inf", fb, ib},
        {"-Inf", fb, ib},
        {"infinity", fb, ib},
        {"1e400", fb, ib},
        {"-1e400", fb, ib},
        {"1e-400", 0, ib},
        {"4.9e-324", 4.9e-324, ib},
        {"0x10", fb, ib},
        {"$10", fb, ib},
        {"1.0", 1, ib},
        {"- 5", fb, ib},
    };
    for (const NumberCase& c : cases) {
        IniFile ini = IniFile::FromText("x.ini", std::string("[S]\nk=") + c.text + "\n");
        // The comparison is exact, so a parser that is off by the last bit fails.
        EXPECT_EQ(ini.ReadFloat("S", "k", fb), c.real) << '"' << c.text << '"';
        EXPECT_EQ(ini.ReadInteger("S", "k", ib), c.integer) << '"' << c.text << '"';
    }
    // With no section at all, both reads give their fallback.
    IniFile empty = IniFile::FromText("x.ini", "");
    EXPECT_EQ(empty.ReadFloat("S", "k", fb), fb);
    EXPECT_EQ(empty.ReadInteger("S", "k", ib), ib);
}

TEST(IniFile, WritesNumberText)
{
    IniFile ini = IniFile::FromText("x.ini", "");
    ini.WriteFloat("S", "a", 106);
    ini.WriteFloat("S", "b", 0.05);
    ini.WriteFloat("S", "c", 1e-6);
    ini.WriteFloat("S", "d", -250);
    // In double arithmetic 0.1 * 3 is 0.30000000000000004; the text carries 15 significant digits
    // and so reads 0.3.
    ini.WriteFloat("S", "e", 0.1 * 3);
    // Written as "Nan", which ReadFloat takes as not a number, so a later read gives the caller's
    // fallback.
    ini.WriteFloat("S", "f", std::numeric_limits<double>::quiet_NaN());
    ini.WriteInteger("S", "g", -1);
    ini.WriteBool("S", "h", true);
    ini.WriteBool("S", "i", false);
    EXPECT_EQ(ini.Text(), "[S]\na=106\nb=0.05\nc=1E-6\nd=-250\ne=0.3\nf=Nan\ng=-1\nh=1\ni=0\n");
}

TEST(IniFile, LoadingNeverCreatesAndNonFilesReadEmpty)
{
    TempFolder dir;
    // Opening a missing path must neither throw nor leave a file behind; reads then give their
    // fallbacks.
    IniFile absent(dir.File("none.ini"));
    EXPECT_EQ(absent.Text(), "");
    EXPECT_EQ(absent.ReadInteger("A", "x", 3), 3);
    EXPECT_FALSE(std::filesystem::exists(dir.File("none.ini")));

    // A folder, a device that never ends and one that is always empty.
    for (const std::string& path : {dir.Path().string(), std::string("/dev/zero"), std::string("/dev/null")})
        EXPECT_EQ(IniFile(path).Text(), "") << path;
}

TEST(IniFile, LoneCrGivesTheSameValuesBeforeAndAfterASave)
{
    TempFolder dir;
    const std::string path = dir.File("a.ini");
    WriteFile(path, "[PSTH]\nTimeScale=0.5\r");
    // The CR at the end of the file must be taken as a line end and not as part of the value.
    IniFile first(path);
    EXPECT_EQ(first.ReadFloat("PSTH", "TimeScale", 0.3), 0.5);
    first.WriteInteger("PSTH", "x", 1);
    first.Save();
    // In the saved file x=1 follows directly after that CR, so reading it again works only if a
    // lone CR also splits lines in the middle of a file.
    EXPECT_EQ(IniFile(path).ReadFloat("PSTH", "TimeScale", 0.3), 0.5);
    EXPECT_EQ(IniFile(path).ReadInteger("PSTH", "x", 0), 1);
}

// A file that exists but is not read reads as empty and refuses to be saved over.
void ExpectUnreadAndKept(const std::string& path, int readErrno, const std::string& reason)
{
    IniFile ini(path);
    EXPECT_TRUE(ini.Exists());
    EXPECT_EQ(ini.ReadErrno(), readErrno);
    EXPECT_EQ(ini.Text(), "");
    EXPECT_EQ(ini.ReadInteger("A", "x", 0), 0);
    // The edit works in memory, so the refusal can come only from Save.
    ini.WriteInteger("A", "x", 2);
    try {
        ini.Save();
        ADD_FAILURE() << "no error";
    } catch (const FileWriteError& e) {
        // The reason is that of the failed read, here reported in the words of a failed write.
        EXPECT_EQ(std::string(e.what()), "Unable to create file \"" + path + "\": " + reason);
    }
}

TEST(IniFile, AFileThatCannotBeReadIsNeverWrittenOver)
{
    // /proc/self/mem is a regular file whose first bytes give a read error, also for root.
    TempFolder dir;
    const std::string path = dir.File("a.ini");
    std::filesystem::create_symlink("/proc/self/mem", path);
    ExpectUnreadAndKept(path, EIO, "Input/output error");
    // Had Save put a new file in place of the link, the path would now be a regular file.
    EXPECT_TRUE(std::filesystem::is_symlink(path));
    // A missing file is no read error: ReadErrno stays 0 and Exists tells it apart from a file
    // that could not be read.
    EXPECT_EQ(IniFile(dir.File("absent.ini")).ReadErrno(), 0);
    EXPECT_FALSE(IniFile(dir.File("absent.ini")).Exists());
}

TEST(IniFile, SaveWritesWholeTextOnce)
{
    TempFolder dir;
    const std::string path = dir.File("a.ini");
    WriteFile(path, "; mine\r\n[A]\r\nx=1");
    IniFile ini(path);
    ini.WriteFloat("A", "y", 0.5);
    EXPECT_EQ(ReadFile(path), "; mine\r\n[A]\r\nx=1") << "writes stay in memory until saved";
    ini.Save();
    // The last line had no line end, so it gets one before y is added, and both take CR LF from
    // the file's first line.
    EXPECT_EQ(ReadFile(path), "; mine\r\n[A]\r\nx=1\r\ny=0.5\r\n");
    EXPECT_EQ(IniFile(path).ReadFloat("A", "y", 0), 0.5);
}

TEST(IniFile, SaveFailureThrowsFileWriteError)
{
    TempFolder dir;
    // The folder "missing" does not exist. Loading takes that as an absent file, and only Save
    // reports it.
    IniFile ini(dir.File("missing/a.ini"));
    ini.WriteInteger("A", "x", 1);
    try {
        ini.Save();
        FAIL() << "no error";
    } catch (const FileWriteError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Unable to create file \"" + (dir.File("missing/a.ini")) + "\": No such file or directory");
    }
}

TEST(IniFile, HugeLineAndBinaryJunkAreJustLines)
{
    TempFolder dir;
    const std::string path = dir.File("junk.ini");
    std::string content = "[A]\nx=1\n[Junk]\n";
    content += std::string(10 * 1024 * 1024, 'q') + "=" + std::string(1000, '\0') + "\n"; // 10 MB key
    content += std::string(5 * 1024 * 1024, 'z') + "\n";                                    // 5 MB non-key
    // As 131 is odd, each run of 256 steps gives every byte value once; 4096 steps are 16 such
    // runs, with CR, LF and NUL among them.
    for (int i = 0; i < 4096; ++i)
        content += static_cast<char>((i * 131 + 7) % 256);
    // The leading line feed ends whatever line the junk left open, so that [B] stands on a line of
    // its own.
    content += "\n[B]\ny=2";
    WriteFile(path, content);

    IniFile ini(path);
    EXPECT_EQ(ini.ReadInteger("A", "x", 0), 1);
    EXPECT_EQ(ini.ReadInteger("B", "y", 0), 2);
    EXPECT_EQ(ini.ReadInteger("A", "q", 0), 0);
    ini.WriteInteger("A", "w", 3);
    ini.Save();
    std::string expected = content;
    // The new key belongs right after x=1, the last key of [A]. All other bytes, junk included,
    // must come back as they were.
    expected.insert(std::string("[A]\nx=1\n").size(), "w=3\n");
    // Compared with == inside EXPECT_TRUE, so that a failure does not print two strings of 15 MB.
    EXPECT_TRUE(ReadFile(path) == expected);
}

// Bytes of heap in use, as glibc's allocator counts them (mapped blocks included).
std::size_t HeapInUse()
{
    const struct mallinfo2 info = ::mallinfo2();
    return info.uordblks + info.hblkhd;
}

TEST(IniFile, BlankLinesCommentsAndLongLinesCostOnlyTheirBytes)
{
    {
        // A sanitizer's allocator does not count in glibc's figures.
        const std::size_t before = HeapInUse();
        // If the figures do not rise by at least this 1 MB block, they say nothing about the test.
        // The scope ends before the real measurement, so the probe is not counted in it.
        const std::vector<char> probe(1 << 20, 'p');
        if (HeapInUse() < before + probe.size())
            GTEST_SKIP() << "the heap in use cannot be measured with this allocator";
    }
    TempFolder dir;
    const std::string path = dir.File("hand-edited.ini");
    std::string content = "[A]\nx=1\n";
    // These are 4194304 empty lines. Even 32 bytes for each would add 128 MB, far beyond the 4096
    // bytes allowed over the file's size.
    content += std::string(4 << 20, '\n');
    for (int i = 0; i < 20000; ++i)
        content += "; a note of the teacher\r\n";
    content += std::string(2 << 20, 'z') + "\n[B]\ny=2";
    WriteFile(path, content);

    // Taken after content and the file are made, so the difference holds only what the IniFile
    // keeps once its constructor is done.
    const std::size_t before = HeapInUse();
    IniFile ini(path);
    const std::size_t used = HeapInUse() - before;
    // The bytes themselves and a small index of the four section and key lines: millions of
    // lines that hold nothing must not each cost an object.
    EXPECT_LE(used, content.size() + 4096) << "bytes held for a file of " << content.size();
    EXPECT_EQ(ini.ReadInteger("A", "x", 0), 1);
    EXPECT_EQ(ini.ReadInteger("B", "y", 0), 2);
    ini.WriteInteger("A", "w", 3);
    ini.WriteInteger("B", "y", 4);
    ini.Save();
    std::string expected = content;
    expected.insert(std::string("[A]\nx=1\n").size(), "w=3\n");
    // The file ends in "y=2" without a line end, so the update changes just its last byte and adds
    // none.
    expected.back() = '4';
    EXPECT_TRUE(ReadFile(path) == expected);
}

TEST(IniFile, AFileOverTheSizeLimitIsRefusedAndKept)
{
    TempFolder dir;
    const std::string path = dir.File("huge.ini");
    // Sparse files: the size costs no disk.
    WriteFile(path, "[A]\nx=1\n");
    // Growing the file fills it with zero bytes, which puts it one byte over the limit.
    std::filesystem::resize_file(path, IniFile::MaxFileSize + 1);
    ExpectUnreadAndKept(path, EFBIG, "File too large");
    EXPECT_EQ(std::filesystem::file_size(path), IniFile::MaxFileSize + 1);

    // The limit itself is still allowed: a file of exactly MaxFileSize bytes is read, and its
    // first lines are found before the long run of zeros.
    std::filesystem::resize_file(path, IniFile::MaxFileSize);
    IniFile largest(path);
    EXPECT_EQ(largest.ReadErrno(), 0);
    EXPECT_EQ(largest.ReadInteger("A", "x", 0), 1);
}

} // namespace
} // namespace virelon
