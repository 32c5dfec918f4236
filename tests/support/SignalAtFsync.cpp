// Preloaded into virelon-batch by a test (LD_PRELOAD): each fsync and syncfs first raises the
// signal that VIRELON_SIGNAL_AT_FSYNC names, as a Ctrl+C would that comes while result files are
// written.

#include <csignal>
#include <cstdlib>
#include <dlfcn.h>
#include <unistd.h>

namespace {
void RaiseAsked()
{
    if (const char* signal = std::getenv("VIRELON_SIGNAL_AT_FSYNC"))
        std::raise(std::atoi(signal));
}
} // namespace

extern "C" int fsync(int fd)
{
    RaiseAsked();
    using Fsync = int (*)(int);
    static const auto next = reinterpret_cast<Fsync>(::dlsym(RTLD_NEXT, "fsync"));
    return next(fd);
}

extern "C" int syncfs(int fd)
{
    RaiseAsked();
    using Syncfs = int (*)(int);
    static const auto next = reinterpret_cast<Syncfs>(::dlsym(RTLD_NEXT, "syncfs"));
    return next(fd);
}
