#include "persistence/AtomicFile.h"

#include <algorithm>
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

VirelonError ErrorFor(FileWriteError::Stage stage, int errnum, const std::string& path)
{
    if (stage == FileWriteError::Stage::Create)
        return UnableToCreateFileError(path, std::strerror(errnum));
    if (errnum == ENOSPC)
        return VirelonError(QT_TRANSLATE_NOOP("Errors", "Disk Full"), {});
    return VirelonError(std::string(std::strerror(errnum)));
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

} // namespace

// The temporary files of the writes under way, for a signal handler to remove: a list the
// handler walks without taking anything, each entry complete before it is linked in.
struct AtomicFileGroup::Name {
    std::string path;
    std::atomic<bool> gone{false}; // renamed or removed
    const Name* next = nullptr;
};

namespace {

std::atomic<const AtomicFileGroup::Name*> pendingNames{nullptr};
static_assert(std::atomic<const AtomicFileGroup::Name*>::is_always_lock_free);

} // namespace

EndSignalsBlocked::EndSignalsBlocked()
{
    sigset_t set;
    sigemptyset(&set);
    for (int s : {SIGINT, SIGTERM, SIGHUP})
        sigaddset(&set, s);
    ::pthread_sigmask(SIG_BLOCK, &set, &saved_);
}

EndSignalsBlocked::~EndSignalsBlocked() { ::pthread_sigmask(SIG_SETMASK, &saved_, nullptr); }

void RemovePendingTemporaryFile() noexcept
{
    for (const AtomicFileGroup::Name* name = pendingNames.load(); name; name = name->next)
        if (!name->gone.load())
            ::unlink(name->path.c_str());
}

FileWriteError::FileWriteError(Stage stage, int errnum, const std::string& path)
    : VirelonError(ErrorFor(stage, errnum, path)), stage_(stage), errnum_(errnum), path_(path)
{
}

struct AtomicFileGroup::Pending {
    std::string path;           // as given, for the error texts
    std::string target;         // what the rename replaces
    std::unique_ptr<Name> name; // the temporary file; none for a file written in place
    dev_t device = 0;           // the temporary's file system
    int syncDescriptor = -1;    // kept open by the first temporary on its file system
};

AtomicFileGroup::AtomicFileGroup() = default;

AtomicFileGroup::~AtomicFileGroup()
{
    for (Pending& p : pending_) {
        if (p.syncDescriptor >= 0)
            ::close(p.syncDescriptor);
        if (p.name && !p.name->gone.load()) {
            ::unlink(p.name->path.c_str());
            p.name->gone.store(true);
        }
    }
    // The names leave the list before they are freed; a group begun earlier keeps its own.
    if (linked_)
        pendingNames.store(below_);
}

void AtomicFileGroup::Add(const std::string& path, std::string_view bytes)
{
    // The system follows the links to an existing file; a device, a FIFO and the like are written
    // where they are.
    struct stat st {};
    const bool exists = ::stat(path.c_str(), &st) == 0;
    if (!exists && errno == ELOOP)
        Fail(FileWriteError::Stage::Create, ELOOP, path);
    if (exists && !S_ISREG(st.st_mode)) {
        WriteInPlace(path, bytes);
        pending_.push_back({path, {}, nullptr, 0, -1});
        return;
    }
    // The file a link points to is replaced, not the link; a dangling link gets its target made.
    const std::string target = WriteTarget(path);

    // The rename would replace a file the user may not write (mode 0444, say): refuse as opening
    // it for writing would. The effective ids decide, as they do for open.
    if (exists && ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0)
        Fail(FileWriteError::Stage::Create, errno, path);

    auto name = std::make_unique<Name>();
    name->path = target + ".XXXXXX";
    int fd = -1;
    {
        EndSignalsBlocked blocked;
        fd = ::mkstemp(name->path.data());
        if (fd >= 0) {
            if (!linked_)
                below_ = pendingNames.load();
            linked_ = true;
            name->next = pendingNames.load();
            pendingNames.store(name.get());
        }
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

    // The first temporary on a file system stays open until the sync, which reports every failed
    // write there since it was opened.
    struct stat made {};
    ::fstat(fd, &made);
    const bool firstOnDevice = std::none_of(pending_.begin(), pending_.end(), [&](const Pending& q) {
        return q.syncDescriptor >= 0 && q.device == made.st_dev;
    });
    bool ok = WriteAll(fd, bytes);
    int e = errno;
    if (!(ok && firstOnDevice) && ::close(fd) != 0 && ok) {
        ok = false;
        e = errno;
    }
    if (!ok) {
        if (firstOnDevice)
            ::close(fd);
        ::unlink(name->path.c_str());
        name->gone.store(true);
        retired_.push_back(std::move(name));
        Fail(FileWriteError::Stage::Write, e, path);
    }
    pending_.push_back({path, target, std::move(name), made.st_dev, firstOnDevice ? fd : -1});
}

std::vector<std::optional<FileWriteError>> AtomicFileGroup::Commit()
{
    std::vector<std::optional<FileWriteError>> errors(pending_.size());
    if (committed_)
        return errors;
    committed_ = true;
    // One sync per file system; a lone file needs only its own.
    for (Pending& p : pending_) {
        if (p.syncDescriptor < 0)
            continue;
        const auto onDevice = std::count_if(pending_.begin(), pending_.end(),
                                            [&](const Pending& q) { return q.name && q.device == p.device; });
        const int synced = onDevice == 1 ? ::fsync(p.syncDescriptor) : ::syncfs(p.syncDescriptor);
        int e = errno;
        if (::close(p.syncDescriptor) != 0 && synced == 0)
            e = errno;
        else if (synced == 0)
            e = 0;
        p.syncDescriptor = -1;
        if (e == 0)
            continue;
        for (std::size_t i = 0; i < pending_.size(); ++i)
            if (pending_[i].name && pending_[i].device == p.device)
                errors[i] = FileWriteError(FileWriteError::Stage::Write, e, pending_[i].path);
    }
    for (std::size_t i = 0; i < pending_.size(); ++i) {
        Pending& p = pending_[i];
        if (!p.name)
            continue;
        if (!errors[i] && ::rename(p.name->path.c_str(), p.target.c_str()) != 0)
            errors[i] = FileWriteError(FileWriteError::Stage::Create, errno, p.path);
        if (errors[i])
            ::unlink(p.name->path.c_str());
        p.name->gone.store(true);
    }
    return errors;
}

void WriteFileAtomically(const std::string& path, std::string_view bytes)
{
    AtomicFileGroup group;
    group.Add(path, bytes);
    if (auto error = group.Commit().front())
        throw *error;
}

} // namespace virelon
