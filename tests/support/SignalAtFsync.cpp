// Preloaded into virelon-batch by a test (LD_PRELOAD): each fsync first raises the signal that
// VIRELON_SIGNAL_AT_FSYNC names, as a Ctrl+C would that comes while a result file is written.

#include <csignal>
#include <cstdlib>
#include <dlfcn.h>
#include <unistd.h>

extern "C" int fsync(int fd)
{
    if (const char* signal = std::getenv("VIRELON_SIGNAL_AT_FSYNC"))
        std::raise(std::atoi(signal));
    using Fsync = int (*)(int);
    static const auto next = reinterpret_cast<Fsync>(::dlsym(RTLD_NEXT, "fsync"));
    return next(fd);
}
