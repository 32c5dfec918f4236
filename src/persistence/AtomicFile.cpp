#include "persistence/AtomicFile.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

namespace virelon {

namespace {

std::string MessageFor(FileWriteError::Stage stage, int errnum, const std::string& path)
{
    if (stage == FileWriteError::Stage::Create)
        return UnableToCreateFileError(path, std::strerror(errnum)).what();
    if (errnum == ENOSPC)
        return "Disk Full";
    return std::strerror(errnum);
}

bool WriteAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

[[noreturn]] void Fail(FileWriteError::Stage stage, int errnum, const std::string& path)
{
    throw FileWriteError(stage, errnum, path);
}

void WriteInPlace(const std::string& path, std::string_view bytes)
{
    // Non-blocking, so a FIFO without a reader fails instead of hanging the program.
    int fd = ::open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        Fail(FileWriteError::Stage::Create, errno, path);
    if (!WriteAll(fd, bytes)) {
        int e = errno;
        ::close(fd);
        Fail(FileWriteError::Stage::Write, e, path);
    }
    ::close(fd);
}

// The file a write of `path` replaces: `path` with every symbolic link at its end followed,
// whether the final file exists or not.
std::string WriteTarget(const std::string& path)
{
    namespace fs = std::filesystem;
    // As many links as the system itself follows before it gives up with ELOOP.
    constexpr int MaxLinks = 40;
    fs::path p = path;
    for (int i = 0; i < MaxLinks; ++i) {
        struct stat st {};
        if (::lstat(p.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            break;
        std::error_code ec;
        const fs::path link = fs::read_symlink(p, ec);
        if (ec)
            break;
        p = link.is_absolute() ? link : p.parent_path() / link;
    }
    return p.string();
}

// The temporary file of the write under way, for a signal handler to remove. Only a pointer is
// exchanged, which a handler may read.
std::atomic<const char*> pendingTemporary{nullptr};
static_assert(std::atomic<const char*>::is_always_lock_free);

// The signals after which a program ends; they wait while a temporary file is created and named,
// so that a handler never meets a file it does not know of.
class EndSignalsBlocked {
public:
    EndSignalsBlocked()
    {
        sigset_t set;
        sigemptyset(&set);
        for (int s : {SIGINT, SIGTERM, SIGHUP})
            sigaddset(&set, s);
        ::pthread_sigmask(SIG_BLOCK, &set, &saved_);
    }
    ~EndSignalsBlocked() { ::pthread_sigmask(SIG_SETMASK, &saved_, nullptr); }
    EndSignalsBlocked(const EndSignalsBlocked&) = delete;
    EndSignalsBlocked& operator=(const EndSignalsBlocked&) = delete;

private:
    sigset_t saved_{};
};

// Names `path` as the pending temporary file while it lives.
class PendingTemporary {
public:
    explicit PendingTemporary(const std::string& path) { pendingTemporary.store(path.c_str()); }
    ~PendingTemporary() { pendingTemporary.store(nullptr); }
    PendingTemporary(const PendingTemporary&) = delete;
    PendingTemporary& operator=(const PendingTemporary&) = delete;
};

} // namespace

void RemovePendingTemporaryFile() noexcept
{
    if (const char* path = pendingTemporary.load())
        ::unlink(path);
}

FileWriteError::FileWriteError(Stage stage, int errnum, const std::string& path)
    : VirelonError(MessageFor(stage, errnum, path)), stage_(stage), errnum_(errnum), path_(path)
{
}

void WriteFileAtomically(const std::string& path, std::string_view bytes)
{
    // The system follows the links to an existing file; a device, a FIFO and the like are written
    // where they are.
    struct stat st {};
    const bool exists = ::stat(path.c_str(), &st) == 0;
    if (!exists && errno == ELOOP)
        Fail(FileWriteError::Stage::Create, ELOOP, path);
    if (exists && !S_ISREG(st.st_mode)) {
        WriteInPlace(path, bytes);
        return;
    }
    // The file a link points to is replaced, not the link; a dangling link gets its target made.
    const std::string target = WriteTarget(path);

    // The rename would replace a file the user may not write (mode 0444, say): refuse as opening
    // it for writing would. The effective ids decide, as they do for open.
    if (exists && ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0)
        Fail(FileWriteError::Stage::Create, errno, path);

    std::string tmpl = target + ".XXXXXX";
    int fd = -1;
    std::optional<PendingTemporary> pending;
    {
        EndSignalsBlocked blocked;
        fd = ::mkstemp(tmpl.data());
        if (fd >= 0)
            pending.emplace(tmpl);
    }
    if (fd < 0)
        Fail(FileWriteError::Stage::Create, errno, path);
    // mkstemp creates 0600; keep the old file's mode, or give a new one the usual 0666 & ~umask.
    mode_t mode;
    if (exists) {
        mode = st.st_mode & 07777;
    } else {
        mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    ::fchmod(fd, mode);

    bool ok = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    int e = errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        e = errno;
    }
    if (!ok) {
        ::unlink(tmpl.c_str());
        Fail(FileWriteError::Stage::Write, e, path);
    }
    if (::rename(tmpl.c_str(), target.c_str()) != 0) {
        e = errno;
        ::unlink(tmpl.c_str());
        Fail(FileWriteError::Stage::Create, e, path);
    }
}

} // namespace virelon
