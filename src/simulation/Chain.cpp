#include "simulation/Chain.h"

#include "simulation/Psth.h"
#include "simulation/ReceptiveField.h"
#include "simulation/Stimulus.h"

#include <cmath>

namespace virelon::sim {

double BuildReceptiveField(Model& m)
{
    m.DelayOrderValid = 0;
    const double radius = DeriveFieldRadius(m); // refuses Speed * Period = 0
    m.MaxPathLength = std::sqrt(radius * radius + m.DistanceToSoma * m.DistanceToSoma);
    m.MaxArrivalDelay = m.MaxPathLength / m.Speed;
    m.RadiusOfReceptiveField = radius;
    FillFieldPlanes(m);
    return radius;
}

void BuildStimulus(Model& m)
{
    m.DelayOrderValid = 0;
    m.GratingBarWidth = m.RadiusOfStimulus * 2;
    FillStimulusMask(m); // refuses a grating of width 0
}

void ComputePsth(Model& m)
{
    OrderByDelay(m);
    ComputeTimeAxis(m);
    ComputeResponse(m);
    AddSpontaneousActivity(m);
    if (!m.PSTHNormalMode)
        RecordExperimentStep(m);
}

bool RunChain(Model& m)
{
    BuildReceptiveField(m);
    BuildStimulus(m);
    const bool covered = CoverageTest(m);
    ComputePsth(m);
    return covered;
}

} // namespace virelon::sim
