#pragma once
// The simulation tests' shared steps: a fresh model, the chain run up to the response step, and a
// bit-for-bit comparison of planes.

#include "model/Model.h"
#include "model/ParameterRanges.h"
#include "simulation/Chain.h"
#include "simulation/ReceptiveField.h"
#include "support/NonFinite.h"

#include <cstring>
#include <functional>
#include <memory>
#include <string>

namespace virelon::test {

inline std::unique_ptr<Model> NewModel() { return std::make_unique<Model>(); }

// The field build, then the planes it leaves until a reader asks for them: all four planes as the
// per-pixel formula leaves them.
inline double BuildWholeField(Model& m)
{
    const double radius = sim::BuildReceptiveField(m);
    sim::HoldFieldPlanes(m);
    return radius;
}

// A whole run, then the points zeroed again by the time axis, so that a test can run the response
// step alone on the delay order the chain left. Returns whether the stimulus covers the field.
inline bool PrepareResponse(Model& m)
{
    const bool covered = sim::RunChain(m);
    sim::ComputeTimeAxis(m);
    return covered;
}

// The values a test run sets, the defaults unless a case names them. Begin and End, when given,
// make the run an experiment step recording that range; ByDistance says whether the delay order is
// expected to be kept per distance, and AfterStimulus changes the model after the stimulus build.
struct RunCase {
    std::string Name;
    double DistanceToSoma = DefaultDistanceToSoma, Speed = DefaultSpeed, Period = DefaultPeriod;
    double Decay = DefaultExponentialDecay, TimeScale = DefaultTimeScale;
    double RadiusOfStimulus = DefaultRadiusOfStimulus, XOffset = 0, YOffset = DefaultStimulusYOffset;
    int Type = 1, Inverted = 0;
    double Degrees = 0;
    double LastOnResponse = 0;
    int Begin = -1, End = -1;
    bool ByDistance = true;
    std::function<void(Model&)> AfterStimulus = {};
};

inline void Apply(const RunCase& c, Model& m)
{
    m.DistanceToSoma = c.DistanceToSoma;
    m.Speed = c.Speed;
    m.Period = c.Period;
    m.ExponentialDecay = c.Decay;
    m.TimeScale = c.TimeScale;
    m.RadiusOfStimulus = c.RadiusOfStimulus;
    m.StimulusXOffset = c.XOffset;
    m.StimulusYOffset = c.YOffset;
    m.StimulusType = c.Type;
    m.InvertedStimulus = c.Inverted;
    m.RotationOfStimulusRadians = RadiansOf(c.Degrees);
    m.PSTHNormalMode = c.Begin < 0;
    m.PSTHbegin = c.Begin < 0 ? DefaultPSTHbegin : c.Begin;
    m.PSTHend = c.End < 0 ? DefaultPSTHend : c.End;
}

template <class Vector>
bool SameBits(const Vector& a, const Vector& b)
{
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), sizeof(a[0]) * a.size()) == 0;
}

} // namespace virelon::test
