#pragma once
// A broken property ends the run with its description, which libFuzzer reports as a finding.

#include <cstdio>
#include <cstdlib>

namespace virelon::fuzz {

inline void Check(bool ok, const char* target, const char* what)
{
    if (!ok) {
        std::fprintf(stderr, "%s: %s\n", target, what);
        std::abort();
    }
}

} // namespace virelon::fuzz
