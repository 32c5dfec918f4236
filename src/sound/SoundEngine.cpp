#include "sound/SoundEngine.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <iostream>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace virelon::sound {

namespace {
std::atomic<int> asks{0};
} // namespace

void NoteEngineAsked() { ++asks; }

int EngineAsks() { return asks.load(); }

int ExitCode(int code)
{
    if (asks.load() == 0)
        return code;
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
#if defined(__SANITIZE_ADDRESS__)
    // _Exit skips the exit handlers, the leak check's among them.
    if (__lsan_do_recoverable_leak_check() != 0)
        code = code != 0 ? code : 23;
#endif
    std::_Exit(code);
}

} // namespace virelon::sound
