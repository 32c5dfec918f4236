#include "sound/SoundEngine.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <iostream>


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
    // _Exit skips the exit handlers, a sanitizer build's leak check among them: checked here, the
    // main thread's thread-local caches, whose destructors have not run, would read as leaks.
    std::_Exit(code);
}

} // namespace virelon::sound
