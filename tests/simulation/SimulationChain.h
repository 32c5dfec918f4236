#pragma once
// The simulation tests' shared steps: a fresh model, the chain run up to the response step, and a
// bit-for-bit comparison of planes.

#include "model/Model.h"
#include "simulation/Chain.h"
#include "support/NonFinite.h"

#include <cstring>
#include <memory>

namespace virelon::test {

inline std::unique_ptr<Model> NewModel() { return std::make_unique<Model>(); }

// A whole run, then the points zeroed again by the time axis, so that a test can run the response
// step alone on the delay order the chain left. Returns whether the stimulus covers the field.
inline bool PrepareResponse(Model& m)
{
    const bool covered = sim::RunChain(m);
    sim::ComputeTimeAxis(m);
    return covered;
}

template <class Vector>
bool SameBits(const Vector& a, const Vector& b)
{
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), sizeof(a[0]) * a.size()) == 0;
}

} // namespace virelon::test
