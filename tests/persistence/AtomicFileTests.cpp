#include "persistence/AtomicFile.h"

#include "support/FileTestSupport.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace virelon {
namespace {

using test::ReadFile;
using test::StatOf;
using test::TempFolder;
using test::WriteFile;

std::string WriteErrorText(const std::string& path, const std::string& bytes, FileWriteError::Stage* stage = nullptr)
{
    try {
        WriteFileAtomically(path, bytes);
    } catch (const FileWriteError& e) {
        if (stage)
            *stage = e.stage();
        return e.what();
    }
    return "";
}

TEST(AtomicFile, CreatesWithUsualModeAndReplacesKeepingMode)
{
    TempFolder dir;
    const std::string path = dir.File("a.ini");
    const mode_t mask = ::umask(022);
    WriteFileAtomically(path, std::string("one\0two", 7));
    EXPECT_EQ(ReadFile(path), std::string("one\0two", 7));
    EXPECT_EQ(StatOf(path).st_mode & 07777, 0644u);

    ::chmod(path.c_str(), 0640);
    const ino_t before = StatOf(path).st_ino;
    WriteFileAtomically(path, "three");
    ::umask(mask);
    EXPECT_EQ(ReadFile(path), "three");
    EXPECT_EQ(StatOf(path).st_mode & 07777, 0640u);
    EXPECT_NE(StatOf(path).st_ino, before) << "replaced by rename, never truncated in place";
    EXPECT_EQ(dir.EntryCount(), 1u);
}

TEST(AtomicFile, WritesThroughASymbolicLink)
{
    TempFolder dir;
    const std::string target = dir.File("real.ini");
    const std::string link = dir.File("link.ini");
    WriteFile(target, "old");
    std::filesystem::create_symlink("real.ini", link);
    WriteFileAtomically(link, "new");
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(ReadFile(target), "new");
}

TEST(AtomicFile, FailuresNameTheFileOrTheReason)
{
    TempFolder dir;
    FileWriteError::Stage stage{};

    const std::string missing = dir.File("missing/a.ini");
    EXPECT_EQ(WriteErrorText(missing, "x", &stage), "Unable to create file \"" + missing + "\": No such file or directory");
    EXPECT_EQ(stage, FileWriteError::Stage::Create);

    EXPECT_EQ(WriteErrorText("/dev/full", "x", &stage), "Disk Full");
    EXPECT_EQ(stage, FileWriteError::Stage::Write);

    const std::string folder = dir.File("folder");
    std::filesystem::create_directory(folder);
    EXPECT_EQ(WriteErrorText(folder, "x", &stage), "Unable to create file \"" + folder + "\": Is a directory");
    EXPECT_TRUE(std::filesystem::is_directory(folder));

    // A FIFO nobody reads from must not hang the writer.
    const std::string fifo = dir.File("fifo");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_EQ(WriteErrorText(fifo, "x", &stage), "Unable to create file \"" + fifo + "\": No such device or address");
}

// The texts follow the error number alone, whoever runs the tests (root is refused less).
TEST(AtomicFile, ErrorTextsFollowTheErrorNumber)
{
    using Stage = FileWriteError::Stage;
    const test::FileErrorCase cases[] = {
        {Stage::Create, EACCES, "Unable to create file \"/data/a.ini\": Permission denied"},
        {Stage::Create, EROFS, "Unable to create file \"/data/a.ini\": Read-only file system"},
        {Stage::Create, ENOSPC, "Unable to create file \"/data/a.ini\": No space left on device"},
        {Stage::Write, ENOSPC, "Disk Full"},
        {Stage::Write, EFBIG, "File too large"},
        {Stage::Write, EIO, "Input/output error"},
    };
    for (const auto& c : cases) {
        const FileWriteError e(c.stage, c.errnum, "/data/a.ini");
        EXPECT_STREQ(e.what(), c.text) << c;
        EXPECT_EQ(e.errnum(), c.errnum);
    }
}

TEST(AtomicFile, FailedWriteLeavesPreviousFileAndNoTemporary)
{
    TempFolder dir;
    const std::string path = dir.File("a.ini");
    WriteFile(path, "previous");
    FileWriteError::Stage stage{};
    std::string text;
    {
        test::FileSizeLimit limit(16);
        text = WriteErrorText(path, std::string(4096, 'x'), &stage);
    }
    EXPECT_EQ(text, "File too large");
    EXPECT_EQ(stage, FileWriteError::Stage::Write);
    EXPECT_EQ(ReadFile(path), "previous");
    EXPECT_EQ(dir.EntryCount(), 1u);

    if (::geteuid() != 0) { // root may write anywhere
        std::filesystem::permissions(dir.Path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
        EXPECT_EQ(WriteErrorText(path, "new"), "Unable to create file \"" + path + "\": Permission denied");
        std::filesystem::permissions(dir.Path(), std::filesystem::perms::owner_all);
        EXPECT_EQ(ReadFile(path), "previous");
    }
}

} // namespace
} // namespace virelon
