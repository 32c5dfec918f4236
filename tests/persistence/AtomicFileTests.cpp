#include "persistence/AtomicFile.h"

#include "support/FileTestSupport.h"
#include "support/Unprivileged.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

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

// A link is followed to the file it names, also when that file does not exist yet: the file is
// written (made if need be) and every link stays a link.
struct LinkCase {
    const char* name;
    std::vector<std::pair<std::string, std::string>> links; // link name -> what it points to
    const char* written;                                     // the file that receives the bytes
};

const LinkCase LinkCases[] = {
    {"ToAFile", {{"link.ini", "real.ini"}}, "real.ini"},
    {"Dangling", {{"link.ini", "missing.ini"}}, "missing.ini"},
    {"DanglingChainAcrossFolders", {{"link.ini", "sub/next.ini"}, {"sub/next.ini", "../end.ini"}}, "end.ini"},
    {"DanglingAbsolute", {{"link.ini", "ABSOLUTE/abs.ini"}}, "abs.ini"},
};

TEST(AtomicFile, FollowsLinksToTheirTarget)
{
    for (const LinkCase& c : LinkCases) {
        SCOPED_TRACE(c.name);
        TempFolder dir;
        std::filesystem::create_directory(dir.File("sub"));
        WriteFile(dir.File("real.ini"), "old");
        for (auto [link, to] : c.links) {
            if (to.starts_with("ABSOLUTE"))
                to = dir.Path().string() + to.substr(8);
            std::filesystem::create_symlink(to, dir.File(link));
        }
        WriteFileAtomically(dir.File("link.ini"), "new");
        EXPECT_EQ(ReadFile(dir.File(c.written)), "new");
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(dir.File(c.written))));
        for (const auto& [link, to] : c.links)
            EXPECT_TRUE(std::filesystem::is_symlink(dir.File(link))) << link;
    }
}

TEST(AtomicFile, ALinkThatLeadsNowhereFailsAndStays)
{
    TempFolder dir;
    std::filesystem::create_symlink("two.ini", dir.File("one.ini"));
    std::filesystem::create_symlink("one.ini", dir.File("two.ini"));
    std::filesystem::create_symlink("missing/a.ini", dir.File("lost.ini"));
    EXPECT_EQ(WriteErrorText(dir.File("one.ini"), "x"),
              "Unable to create file \"" + dir.File("one.ini") + "\": Too many levels of symbolic links");
    EXPECT_EQ(WriteErrorText(dir.File("lost.ini"), "x"),
              "Unable to create file \"" + dir.File("lost.ini") + "\": No such file or directory");
    for (const char* link : {"one.ini", "two.ini", "lost.ini"})
        EXPECT_TRUE(std::filesystem::is_symlink(dir.File(link))) << link;
    EXPECT_EQ(dir.EntryCount(), 3u);
}

// A group replaces nothing before its Commit, then every target at once; a file that fails to be
// added is reported by Add and leaves the others to go on.
TEST(AtomicFileGroup, ReplacesEveryTargetOnlyAtTheCommit)
{
    TempFolder dir;
    WriteFile(dir.File("a.txt"), "old a");
    AtomicFileGroup group;
    group.Add(dir.File("a.txt"), "new a");
    EXPECT_THROW(group.Add(dir.File("missing/b.txt"), "new b"), FileWriteError);
    group.Add(dir.File("c.txt"), "new c");
    EXPECT_EQ(ReadFile(dir.File("a.txt")), "old a");
    EXPECT_EQ(dir.EntryCount(), 3u) << "a.txt and the two temporary files";
    const auto errors = group.Commit();
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_FALSE(errors[0]);
    EXPECT_FALSE(errors[1]);
    EXPECT_EQ(ReadFile(dir.File("a.txt")), "new a");
    EXPECT_EQ(ReadFile(dir.File("c.txt")), "new c");
    EXPECT_EQ(test::FolderNames(dir.Path()), (std::vector<std::string>{"a.txt", "c.txt"}));
}

// Without a Commit, and after a signal handler's removal, no temporary file stays and every target
// is as it was.
TEST(AtomicFileGroup, AnUncommittedGroupLeavesNoTemporary)
{
    TempFolder dir;
    WriteFile(dir.File("a.txt"), "old a");
    {
        AtomicFileGroup group;
        group.Add(dir.File("a.txt"), "new a");
        group.Add(dir.File("b.txt"), "new b");
    }
    EXPECT_EQ(test::FolderNames(dir.Path()), std::vector<std::string>{"a.txt"});
    AtomicFileGroup group;
    group.Add(dir.File("a.txt"), "new a");
    group.Add(dir.File("b.txt"), "new b");
    RemovePendingTemporaryFile();
    EXPECT_EQ(test::FolderNames(dir.Path()), std::vector<std::string>{"a.txt"});
    for (const auto& error : group.Commit())
        EXPECT_TRUE(error) << "a removed temporary is not renamed";
    EXPECT_EQ(ReadFile(dir.File("a.txt")), "old a");
}

// A handler that ends the program on a signal removes the temporary file of the write under way.
// The signal here is SIGXFSZ, which the system sends in the middle of the write when the file
// outgrows the size limit; the child's handler does what an end-of-program handler does.
extern "C" void RemoveAndEnd(int)
{
    RemovePendingTemporaryFile();
    ::_exit(42);
}

TEST(AtomicFile, ASignalHandlerRemovesThePendingTemporaryFile)
{
    TempFolder dir;
    const std::string path = dir.File("a.ini");
    WriteFile(path, "previous");
    const pid_t child = ::fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        rlimit limit{};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = 16;
        ::setrlimit(RLIMIT_FSIZE, &limit);
        std::signal(SIGXFSZ, RemoveAndEnd);
        try {
            WriteFileAtomically(path, std::string(4096, 'x'));
        } catch (...) {
        }
        ::_exit(1); // the signal did not come
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 42);
    EXPECT_EQ(ReadFile(path), "previous");
    EXPECT_EQ(test::FolderNames(dir.Path()), std::vector<std::string>{"a.ini"});
}

// How a fault case makes the write fail: in this process, under a file-size limit (which binds
// root too), in a child that has dropped to an unprivileged user (permissions do not bind root),
// or on a tiny tmpfs that is really full.
enum class Mechanism { InProcess, FileSizeLimit, Unprivileged, FullTmpfs };

struct WriteFault {
    const char* name;
    Mechanism how;
    // Prepares the fault in `dir` and gives the path to write.
    std::function<std::string(TempFolder& dir)> prepare;
    std::function<std::string(const std::string& path)> expected; // the error text
    FileWriteError::Stage stage;
    const char* kept; // the previous content that must survive, or nullptr
};

std::string Quoted(const std::string& path, const char* reason)
{
    return "Unable to create file \"" + path + "\": " + reason;
}

const WriteFault WriteFaults[] = {
    {"MissingFolder", Mechanism::InProcess, [](TempFolder& d) { return d.File("missing/a.ini"); },
     [](const std::string& p) { return Quoted(p, "No such file or directory"); }, FileWriteError::Stage::Create, nullptr},
    {"DevFull", Mechanism::InProcess, [](TempFolder&) { return std::string("/dev/full"); },
     [](const std::string&) { return std::string("Disk Full"); }, FileWriteError::Stage::Write, nullptr},
    {"Folder", Mechanism::InProcess,
     [](TempFolder& d) {
         std::filesystem::create_directory(d.File("folder"));
         return d.File("folder");
     },
     [](const std::string& p) { return Quoted(p, "Is a directory"); }, FileWriteError::Stage::Create, nullptr},
    {"FileSizeLimit", Mechanism::FileSizeLimit,
     [](TempFolder& d) {
         WriteFile(d.File("a.ini"), "previous");
         return d.File("a.ini");
     },
     [](const std::string&) { return std::string("File too large"); }, FileWriteError::Stage::Write, "previous"},
    {"ReadOnlyFolder", Mechanism::Unprivileged,
     [](TempFolder& d) {
         WriteFile(d.File("a.ini"), "previous");
         test::GiveToUnprivileged(d.Path());
         ::chmod(d.Path().c_str(), 0555);
         return d.File("a.ini");
     },
     [](const std::string& p) { return Quoted(p, "Permission denied"); }, FileWriteError::Stage::Create, "previous"},
    {"ReadOnlyFile", Mechanism::Unprivileged,
     [](TempFolder& d) {
         WriteFile(d.File("a.ini"), "previous");
         test::GiveToUnprivileged(d.Path());
         ::chmod((d.File("a.ini")).c_str(), 0444);
         return d.File("a.ini");
     },
     [](const std::string& p) { return Quoted(p, "Permission denied"); }, FileWriteError::Stage::Create, "previous"},
    {"FullTmpfs", Mechanism::FullTmpfs,
     [](TempFolder& d) {
         WriteFile(d.File("a.ini"), "previous");
         // Fill what is left, so the new text finds no room.
         std::ofstream filler(d.File("filler"), std::ios::binary);
         const std::string block(4096, 'f');
         while (filler.write(block.data(), static_cast<std::streamsize>(block.size())) && filler.flush()) {
         }
         return d.File("a.ini");
     },
     [](const std::string&) { return std::string("Disk Full"); }, FileWriteError::Stage::Write, "previous"},
};

void PrintTo(const WriteFault& c, std::ostream* os) { *os << c.name; }

class AtomicFileFault : public ::testing::TestWithParam<WriteFault> {};

TEST_P(AtomicFileFault, IsReportedAndLeavesThePreviousFileAndNoTemporary)
{
    const WriteFault& c = GetParam();
    TempFolder dir;
    std::unique_ptr<test::SmallTmpfs> tmpfs;
    if (c.how == Mechanism::FullTmpfs) {
        tmpfs = std::make_unique<test::SmallTmpfs>(dir.Path(), 64 * 1024);
        if (!tmpfs->Mounted())
            GTEST_SKIP() << tmpfs->WhyNot();
    }
    const std::string path = c.prepare(dir);
    const std::size_t entries = dir.EntryCount();
    const std::string bytes(16 * 1024, 'x');
    FileWriteError::Stage stage{};
    std::string error;
    if (c.how == Mechanism::Unprivileged) {
        const test::ChildRun run = test::RunUnprivileged([&] {
            FileWriteError::Stage childStage{};
            std::string text = WriteErrorText(path, bytes, &childStage);
            return std::to_string(static_cast<int>(childStage)) + text;
        });
        ::chmod(dir.Path().c_str(), 0700);
        SKIP_UNLESS_RAN(run);
        stage = static_cast<FileWriteError::Stage>(run.Result.at(0) - '0');
        error = run.Result.substr(1);
    } else if (c.how == Mechanism::FileSizeLimit) {
        test::FileSizeLimit limit(16);
        error = WriteErrorText(path, bytes, &stage);
    } else {
        error = WriteErrorText(path, bytes, &stage);
    }
    EXPECT_EQ(error, c.expected(path));
    EXPECT_EQ(stage, c.stage);
    if (c.kept) {
        EXPECT_EQ(ReadFile(path), c.kept);
        EXPECT_EQ(dir.EntryCount(), entries) << "no temporary file left behind";
    }
}

INSTANTIATE_TEST_SUITE_P(Faults, AtomicFileFault, ::testing::ValuesIn(WriteFaults),
                         [](const auto& info) { return std::string(info.param.name); });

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

TEST(AtomicFile, AFifoWithoutReaderFailsInsteadOfHanging)
{
    TempFolder dir;
    const std::string fifo = dir.File("fifo");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_EQ(WriteErrorText(fifo, "x"), "Unable to create file \"" + fifo + "\": No such device or address");
}

TEST(AtomicFile, RootStillReplacesAReadOnlyFile)
{
    // The effective user decides: what root may write is written.
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root";
    TempFolder dir;
    WriteFile(dir.File("a.ini"), "previous");
    ::chmod((dir.File("a.ini")).c_str(), 0444);
    WriteFileAtomically(dir.File("a.ini"), "new");
    EXPECT_EQ(ReadFile(dir.File("a.ini")), "new");
}

} // namespace
} // namespace virelon
