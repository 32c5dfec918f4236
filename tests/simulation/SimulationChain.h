#pragma once
// The whole computation in the order the window runs it, step by step or at once, and a
// bit-for-bit comparison of planes.

#include "model/Model.h"
#include "simulation/Literal.h"
#include "simulation/Psth.h"
#include "simulation/ReceptiveField.h"
#include "simulation/Stimulus.h"
#include "support/NonFinite.h"

#include <cmath>
#include <cstring>
#include <memory>
#include <numbers>

namespace virelon::test {

inline std::unique_ptr<Model> NewModel() { return std::make_unique<Model>(); }

using PlaneFiller = void (*)(Model&);

// Radius, extent and planes of the receptive field; the planes by the fast builder unless told.
inline void BuildField(Model& m, PlaneFiller fillPlanes = sim::FillFieldPlanes)
{
    m.DelayOrderValid = 0;
    const double radius = sim::DeriveFieldRadius(m);
    m.RadiusOfReceptiveField = radius;
    m.MaxPathLength = std::sqrt(radius * radius + m.DistanceToSoma * m.DistanceToSoma);
    m.MaxArrivalDelay = m.MaxPathLength / m.Speed;
    fillPlanes(m);
}

inline void BuildStimulus(Model& m, PlaneFiller fillPlanes = sim::FillFieldPlanes)
{
    BuildField(m, fillPlanes);
    m.DelayOrderValid = 0;
    m.StimulusBrightening = 200;
    m.GratingBarWidth = m.RadiusOfStimulus * 2;
    m.RotationOfStimulusRadians = m.RotationOfStimulus * std::numbers::pi / 180;
    sim::FillStimulusMask(m);
}

// Everything up to the delay order and the time axis; returns the coverage result.
inline bool PrepareResponse(Model& m)
{
    BuildStimulus(m);
    const bool covered = sim::CoverageTest(m);
    sim::OrderByDelay(m);
    sim::ComputeTimeAxis(m);
    return covered;
}

inline bool RunChain(Model& m)
{
    const bool covered = PrepareResponse(m);
    sim::ComputeResponse(m);
    sim::AddSpontaneousActivity(m);
    return covered;
}

template <class Vector>
bool SameBits(const Vector& a, const Vector& b)
{
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), sizeof(a[0]) * a.size()) == 0;
}

} // namespace virelon::test
