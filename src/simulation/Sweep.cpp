#include "simulation/Sweep.h"

#include "model/NumberText.h"

#include <algorithm>

namespace virelon::sim {

std::string SweepRangeProblem(const Model& m)
{
    if (m.PSTHend <= m.PSTHbegin || m.PSTHbegin < 0 || m.PSTHend > PSTHPointCount)
        return "The range of PSTH output for calculation of average spike frequency must hold at least one point: "
               "the end point must lie after the starting point and at most at "
               + IntToText(PSTHPointCount) + ".";
    return {};
}

void StartSweep(Model& m, SweepRadius& radius)
{
    m.PSTHNormalMode = false;
    m.ExperimentStep = 0;
    m.StimulusXOffset = 0;
    m.StimulusYOffset = 0;
    std::fill(m.ExperimentResults.begin(), m.ExperimentResults.end(), 0.0);
    radius.SetPosition(radius.Min());
    if (m.StimulusType == 2 && radius.Position() == 0) {
        radius.SetPosition(1);
        m.ExperimentStep = radius.Position();
    }
    m.ExperimentFirstRadius = m.ExperimentStep;
    m.ExperimentRadiiComputed = 0;
}

bool RunSweepSteps(Model& m, SweepRadius& radius, const std::function<void()>& computePsth,
                   const std::function<void()>& afterStep)
{
    while (radius.Position() < m.RadiusOfReceptiveField) {
        if (m.ExperimentStopRequested)
            return true;
        computePsth();
        ++m.ExperimentRadiiComputed;
        afterStep();
        const int before = radius.Position();
        radius.SetPosition(before + 1);
        ++m.ExperimentStep;
        if (radius.Position() == before)
            break; // the control is at its end: the next step would repeat this radius forever
    }
    return false;
}

} // namespace virelon::sim
