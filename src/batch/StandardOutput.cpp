#include "batch/StandardOutput.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace virelon::batch {

StandardOutput StandardOutput::Claim()
{
    bool outputClosed = false;
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF)
            continue;
        // The lowest free descriptor is this one, as those below it are open by now.
        const int taken = ::open("/dev/null", fd == STDIN_FILENO ? O_RDONLY : O_WRONLY);
        if (taken != fd && taken >= 0)
            ::close(taken);
        if (fd == STDOUT_FILENO)
            outputClosed = true;
    }
    StandardOutput out(STDOUT_FILENO);
    out.closedAtStart_ = outputClosed;
    return out;
}

bool StandardOutput::Write(std::string_view text)
{
    if (closedAtStart_ && !text.empty() && errno_ == 0)
        errno_ = EBADF;
    while (errno_ == 0 && !text.empty()) {
        const ssize_t n = ::write(fd_, text.data(), text.size());
        if (n < 0) {
            if (errno != EINTR)
                errno_ = errno;
            continue;
        }
        text.remove_prefix(static_cast<std::size_t>(n));
    }
    return errno_ == 0;
}

bool StandardOutput::Close()
{
    // A close that a signal interrupts has closed the descriptor all the same (Linux).
    if (::close(fd_) != 0 && errno != EINTR && errno_ == 0 && errno != EBADF)
        errno_ = errno;
    return errno_ == 0;
}

std::string StandardOutput::Reason() const { return std::strerror(errno_); }

} // namespace virelon::batch
