/*
 * Answers a radius step by looking up running sums of the listed weights instead of walking the
 * pixels again. RecordRadius checks the model, refreshes the list and sums through UpdateList,
 * turns the radius into a prefix length with CoveredCount, and averages what PointValue gives for
 * the recorded points. FillPsth reuses the times and covered count that RecordRadius stored, so it
 * must follow a successful call.
 */
#include "simulation/RadiusSweep.h"

#include "simulation/FieldGeometry.h"
#include "simulation/Psth.h"
#include "simulation/Stimulus.h"

#include <algorithm>

namespace virelon::sim {

bool DiscSweep::UpdateList(const Model& m)
{
    // The sums depend only on the list, so they are rebuilt just when it changes; an unusable list
    // leaves them empty.
    if (UpdateSweepList(m, list_)) {
        sum_.clear();
        if (list_.Usable) {
            sum_.reserve(static_cast<std::size_t>(list_.Start.back()) + 1);
            double sum = 0.0;
            sum_.push_back(sum);
            // Each point is added singly, because one addition of count times weight could round
            // differently. Start {0, 1, 5} gives six sums, from no points to five.
            for (std::size_t id = 0; id < list_.Weight.size(); ++id)
                for (std::int32_t n = list_.Start[id + 1] - list_.Start[id]; n > 0; --n) {
                    sum += list_.Weight[id];
                    sum_.push_back(sum);
                }
        }
    }
    return list_.Usable;
}

std::int32_t DiscSweep::CoveredCount(double radius) const
{
    const double bound = LargestSquareWithin(radius);
    const auto& squares = Geometry().DistinctSquares;
    const auto within = std::partition_point(squares.begin(), squares.end(),
                                             [bound](std::int32_t n) { return static_cast<double>(n) <= bound; });
    // Start counts from FirstId: with ids 5 and FirstId 2, Start[3] counts the points of distances
    // 2, 3 and 4.
    const std::int32_t ids = std::min(static_cast<std::int32_t>(within - squares.begin()), list_.InsideIds);
    return ids > list_.FirstId ? list_.Start[static_cast<std::size_t>(ids - list_.FirstId)] : 0;
}

bool DiscSweep::RecordRadius(Model& m)
{
    if (m.PSTHNormalMode || m.StimulusType != 1 || m.InvertedStimulus != 0
        || StimulusCentreX(m) != ImageWidth / 2 || StimulusCentreY(m) != ImageHeight / 2)
        return false;
    // SetTimeAxis and RangeMean run after the model has been written to, so what they would refuse
    // must be turned away here.
    if (!RecordingRangeValid(m) || !TimeAxisDefined(m))
        return false;
    if (!UpdateList(m))
        return false;
    const SweepList& l = list_;
    const std::int32_t covered = CoveredCount(m.RadiusOfStimulus);
    if (covered == 0)
        return false;

    m.StimulusBrightening = 200;
    m.GratingBarWidth = m.RadiusOfStimulus * 2;
    m.EarliestArrival = l.Delay.front();
    SetTimeAxis(m);
    const SweepTimes& t = UpdateSweepTimes(m, list_, times_);
    covered_ = covered;
    if (t.LastOnPoint > 0)
        m.LastOnResponse = sum_[static_cast<std::size_t>(
            std::min(covered, t.Arrived[static_cast<std::size_t>(t.LastOnPoint)]))];

    double chain = m.LastOnResponse;
    std::int32_t chained = 0;
    // Ascending order matters, since chain and chained carry over between points; a late PSTHbegin
    // catches up in its first signal-off call.
    for (std::int32_t k = m.PSTHbegin; k < m.PSTHend; ++k)
        values_[static_cast<std::size_t>(k)] = PointValue(k, chain, chained) + m.SpontaneousActivity;
    m.ExperimentResults[static_cast<std::size_t>(m.ExperimentStep)] = RangeMean(m, values_.data());
    return true;
}

void DiscSweep::FillPsth(Model& m)
{
    std::fill(m.PSTHOutput.begin(), m.PSTHOutput.end(), 0.0);
    double chain = m.LastOnResponse;
    std::int32_t chained = 0;
    // Point 0 keeps 0 until the spontaneous activity is added.
    for (std::int32_t i = 1; i < std::min(times_.EndPoint, PSTHPointCount); ++i)
        m.PSTHOutput[static_cast<std::size_t>(i)] = PointValue(i, chain, chained);
    AddSpontaneousActivity(m);
}

// A point's value before the spontaneous activity. Signal-off points are asked for in ascending
// order, so the walk only moves on; `chain` starts as the last signal-on value.
double DiscSweep::PointValue(std::int32_t i, double& chain, std::int32_t& chained) const
{
    if (!times_.Walked(i))
        return 0.0;
    const std::size_t p = static_cast<std::size_t>(i);
    const std::int32_t n = std::min(covered_, times_.Arrived[p]);
    if (times_.On[p])
        return sum_[static_cast<std::size_t>(n)];
    // Find the listed distance of the next point to subtract, then go on one point at a time.
    auto id = static_cast<std::size_t>(
        std::upper_bound(list_.Start.begin(), list_.Start.end(), chained) - list_.Start.begin() - 1);
    // With Start {0, 1, 5}, chained 1 and n 3, Weight[1] is subtracted twice.
    for (; chained < n; ++chained) {
        while (list_.Start[id + 1] <= chained)
            ++id;
        chain -= list_.Weight[id];
    }
    return chain;
}

} // namespace virelon::sim
