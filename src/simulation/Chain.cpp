/*
 * Takes the model through field, stimulus, coverage and response, calling the exchangeable steps
 * through the ChainSteps table. The field and stimulus builds both clear DelayOrderValid, so that
 * the ordering in ComputePsth does not keep an order made from older planes.
 */
#include "simulation/Chain.h"

#include "simulation/Stimulus.h"

#include <cmath>

namespace virelon::sim {

double BuildReceptiveField(Model& m, const ChainSteps& steps)
{
    m.DelayOrderValid = 0;
    const double radius = DeriveFieldRadius(m); // refuses Speed * Period = 0
    m.MaxPathLength = std::sqrt(radius * radius + m.DistanceToSoma * m.DistanceToSoma);
    m.MaxArrivalDelay = m.MaxPathLength / m.Speed;
    m.RadiusOfReceptiveField = radius;
    steps.FillFieldPlanes(m);
    return radius;
}

void BuildStimulus(Model& m)
{
    m.DelayOrderValid = 0;
    m.GratingBarWidth = m.RadiusOfStimulus * 2;
    FillStimulusMask(m); // refuses a grating of width 0
}

void ComputePsth(Model& m, const ChainSteps& steps)
{
    steps.OrderByDelay(m);
    ComputeTimeAxis(m);
    steps.ComputeResponse(m);
    AddSpontaneousActivity(m);
    if (!m.PSTHNormalMode)
        RecordExperimentStep(m);
}

bool RunChain(Model& m, const ChainSteps& steps)
{
    BuildReceptiveField(m, steps);
    BuildStimulus(m);
    // The result is only passed on: the PSTH is computed for an uncovered field as well.
    const bool covered = CoverageTest(m);
    ComputePsth(m, steps);
    return covered;
}

} // namespace virelon::sim
