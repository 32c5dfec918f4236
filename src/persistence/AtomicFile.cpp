#include "persistence/AtomicFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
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

} // namespace

FileWriteError::FileWriteError(Stage stage, int errnum, const std::string& path)
    : VirelonError(MessageFor(stage, errnum, path)), stage_(stage), errnum_(errnum), path_(path)
{
}

void WriteFileAtomically(const std::string& path, std::string_view bytes)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    // Replace the file a link points to, not the link.
    fs::path target = fs::is_symlink(fs::symlink_status(path, ec)) ? fs::canonical(path, ec) : fs::path(path);
    if (ec)
        target = path;

    struct stat st {};
    bool exists = ::stat(target.c_str(), &st) == 0;
    if (exists && !S_ISREG(st.st_mode)) {
        WriteInPlace(target.string(), bytes);
        return;
    }
    // The rename would replace a file the user may not write (mode 0444, say): refuse as opening
    // it for writing would. The effective ids decide, as they do for open.
    if (exists && ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0)
        Fail(FileWriteError::Stage::Create, errno, path);

    std::string tmpl = target.string() + ".XXXXXX";
    int fd = ::mkstemp(tmpl.data());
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
