/*
 * Prepares a radius sweep and drives it, leaving the computation and the display to callbacks.
 * StartSweep must run before RunSweepSteps, which advances the step and the count of radii that
 * StartSweep resets. The other functions settle the bars and check the field and the point range.
 */
#include "simulation/Sweep.h"

#include "model/NumberText.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace virelon::sim {

void ShowFieldRadius(Model& m, ParameterBars& bars, double radius)
{
    const Param p = Param::RadiusOfReceptiveField;
    bars.SetMin(p, 0);
    bars.SetMax(p, FloorToInt32(radius));
    bars.SetPosition(p, bars.Max(p));
    // Assigned after the bar has moved, since its change handler works with whole numbers: a
    // radius of 37.6 leaves the bar at 37 and the model at 37.6.
    m.RadiusOfReceptiveField = radius;
    bars.ShowValue(p);
}

bool FieldAsBuilt(const std::optional<FieldKey>& built, const Model& m, const ParameterBars& bars)
{
    if (built != FieldKeyOf(m))
        return false;
    for (Param p : {Param::DistanceToSoma, Param::Speed, Param::Period}) {
        const auto read = ReadFloat(bars.Text(p)); // none: the whole computation reports it
        // Comparing bits tells 0 from -0 and lets a NaN match itself, which == would not.
        if (!read || std::bit_cast<std::uint64_t>(*read) != std::bit_cast<std::uint64_t>(ValueOf(m, p)))
            return false;
    }
    return true;
}

void ExchangeReversedRange(ParameterBars& bars)
{
    // Both positions are read before either bar moves, so the exchange does not depend on what the
    // first move changes.
    const int begin = bars.Position(Param::PSTHbegin);
    const int end = bars.Position(Param::PSTHend);
    if (end >= begin)
        return;
    bars.SetPosition(Param::PSTHbegin, end);
    bars.SetPosition(Param::PSTHend, begin);
}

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
    // A field radius of 37.6 sweeps up to 37, one of exactly 37 up to 36. The stop request is
    // looked at only between radii, so each counted radius has been computed in full.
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
