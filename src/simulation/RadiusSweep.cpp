#include "simulation/RadiusSweep.h"

#include "simulation/FieldGeometry.h"
#include "simulation/FieldTable.h"
#include "simulation/Psth.h"
#include "simulation/Stimulus.h"

#include <algorithm>
#include <bit>

namespace virelon::sim {

const DiscSweep::List& DiscSweep::ListFor(const Model& m)
{
    const FieldKey key = FieldKeyOf(m);
    if (list_.Valid && list_.Field == key)
        return list_;
    List& l = list_;
    l.Valid = true;
    l.Field = key;
    l.Usable = false;
    l.Delay.clear();
    l.Weight.clear();
    l.Start.clear();
    l.Sum.clear();
    if (!(m.Speed > 0) || m.Speed * m.Period == 0)
        return l;

    const std::vector<FieldPoint>& table = FieldTableFor(m);
    const FieldGeometry& g = Geometry();
    l.InsideIds = InsideDistanceCount(m.RadiusOfReceptiveField);
    // The walk adds in the delay order, which is the listed one only while it is the geometric one.
    if (!DelaysGrowWithDistance(table, l.InsideIds))
        return l;
    l.FirstId = 0;
    while (l.FirstId < l.InsideIds && !(table[static_cast<std::size_t>(l.FirstId)].ArrivalDelay > 0))
        ++l.FirstId;

    const std::int32_t first = g.FirstOfId[l.FirstId];
    for (std::int32_t id = l.FirstId; id < l.InsideIds; ++id) {
        const FieldPoint& f = table[static_cast<std::size_t>(id)];
        l.Delay.push_back(f.ArrivalDelay);
        l.Weight.push_back(f.FieldWeight);
        l.Start.push_back(g.FirstOfId[id] - first);
    }
    l.Start.push_back(g.FirstOfId[l.InsideIds] - first);

    l.Sum.resize(static_cast<std::size_t>(l.Start.back()) + 1);
    double sum = 0.0;
    std::size_t k = 0;
    l.Sum[k++] = sum;
    for (std::size_t id = 0; id < l.Weight.size(); ++id)
        for (std::int32_t n = l.Start[id + 1] - l.Start[id]; n > 0; --n) {
            sum += l.Weight[id];
            l.Sum[k++] = sum;
        }
    l.Usable = true;
    return l;
}

const DiscSweep::Times& DiscSweep::TimesFor(const Model& m)
{
    const std::uint64_t timeScale = std::bit_cast<std::uint64_t>(m.TimeScale);
    const std::uint64_t signalOn = std::bit_cast<std::uint64_t>(m.SignalOnDuration);
    Times& t = times_;
    if (t.Valid && t.Field == list_.Field && t.TimeScale == timeScale && t.SignalOn == signalOn
        && t.EndPoint == m.PSTHEndPoint)
        return t;
    t.Valid = true;
    t.Field = list_.Field;
    t.TimeScale = timeScale;
    t.SignalOn = signalOn;
    t.EndPoint = m.PSTHEndPoint;
    t.LastOnPoint = 0;
    const auto arrivedBy = [this](double time) {
        const auto end = std::partition_point(list_.Delay.begin(), list_.Delay.end(),
                                              [time](double d) { return d <= time; });
        return list_.Start[static_cast<std::size_t>(end - list_.Delay.begin())];
    };
    // The times and thresholds exactly as the walk forms them.
    for (std::int32_t i = 1; i < std::min(t.EndPoint, PSTHPointCount); ++i) {
        const double time = i * m.TimeScale;
        t.On[static_cast<std::size_t>(i)] = time <= m.SignalOnDuration;
        if (time <= m.SignalOnDuration) {
            t.Arrived[static_cast<std::size_t>(i)] = arrivedBy(time);
            t.LastOnPoint = i;
        } else {
            t.Arrived[static_cast<std::size_t>(i)] = arrivedBy(time - m.SignalOnDuration);
        }
    }
    return t;
}

std::int32_t DiscSweep::CoveredCount(double radius) const
{
    const double bound = LargestSquareWithin(radius);
    const auto& squares = Geometry().DistinctSquares;
    const auto within = std::partition_point(squares.begin(), squares.end(),
                                             [bound](std::int32_t n) { return static_cast<double>(n) <= bound; });
    const std::int32_t ids = std::min(static_cast<std::int32_t>(within - squares.begin()), list_.InsideIds);
    return ids > list_.FirstId ? list_.Start[static_cast<std::size_t>(ids - list_.FirstId)] : 0;
}

bool DiscSweep::RecordRadius(Model& m)
{
    if (m.PSTHNormalMode || m.StimulusType != 1 || m.InvertedStimulus != 0
        || StimulusCentreX(m) != ImageWidth / 2 || StimulusCentreY(m) != ImageHeight / 2)
        return false;
    if (!RecordingRangeValid(m) || !TimeAxisDefined(m))
        return false;
    const List& l = ListFor(m);
    if (!l.Usable)
        return false;
    const std::int32_t covered = CoveredCount(m.RadiusOfStimulus);
    if (covered == 0)
        return false;

    m.StimulusBrightening = 200;
    m.GratingBarWidth = m.RadiusOfStimulus * 2;
    m.EarliestArrival = l.Delay.front();
    SetTimeAxis(m);
    const Times& t = TimesFor(m);
    covered_ = covered;
    if (t.LastOnPoint > 0)
        m.LastOnResponse = l.Sum[static_cast<std::size_t>(
            std::min(covered, t.Arrived[static_cast<std::size_t>(t.LastOnPoint)]))];

    double chain = m.LastOnResponse;
    std::int32_t chained = 0;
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
    for (std::int32_t i = 1; i < std::min(times_.EndPoint, PSTHPointCount); ++i)
        m.PSTHOutput[static_cast<std::size_t>(i)] = PointValue(i, chain, chained);
    AddSpontaneousActivity(m);
}

// A point's value before the spontaneous activity. Signal-off points are asked for in ascending
// order, so the walk only moves on; `chain` starts as the last signal-on value.
double DiscSweep::PointValue(std::int32_t i, double& chain, std::int32_t& chained) const
{
    if (i <= 0 || i >= std::min(times_.EndPoint, PSTHPointCount))
        return 0.0;
    const std::size_t p = static_cast<std::size_t>(i);
    const std::int32_t n = std::min(covered_, times_.Arrived[p]);
    if (times_.On[p])
        return list_.Sum[static_cast<std::size_t>(n)];
    // Find the listed distance of the next point to subtract, then go on one point at a time.
    auto id = static_cast<std::size_t>(
        std::upper_bound(list_.Start.begin(), list_.Start.end(), chained) - list_.Start.begin() - 1);
    for (; chained < n; ++chained) {
        while (list_.Start[id + 1] <= chained)
            ++id;
        chain -= list_.Weight[id];
    }
    return chain;
}

} // namespace virelon::sim
