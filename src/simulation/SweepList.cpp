/*
 * Prepares what a sweep over centred radii needs to add field points by distance. UpdateSweepList
 * runs first and lists delay, weight and starting position per distance; UpdateSweepTimes then
 * searches those delays to turn each output point into a count of list positions. Both keep their
 * last result and rebuild when their key changes, and the second compares against the list's
 * Field, so a new field reaches it without a flag. It needs a Usable list, because Start is empty
 * otherwise.
 */
#include "simulation/SweepList.h"

#include "simulation/FieldGeometry.h"
#include "simulation/FieldTable.h"

#include <algorithm>
#include <bit>

namespace virelon::sim {

bool UpdateSweepList(const Model& m, SweepList& l)
{
    // Valid says only that Field holds the key of the last build. A field that gave no usable list
    // is remembered too, so a false return can go with Usable still false.
    const FieldKey key = FieldKeyOf(m);
    if (l.Valid && l.Field == key)
        return false;
    l.Valid = true;
    l.Field = key;
    l.Usable = false;
    l.Delay.clear();
    l.Weight.clear();
    l.Start.clear();
    if (!(m.Speed > 0) || m.Speed * m.Period == 0)
        return true;

    const std::vector<FieldPoint>& table = FieldTableFor(m);
    const FieldGeometry& g = Geometry();
    l.InsideIds = InsideDistanceCount(m.RadiusOfReceptiveField);
    // The walk adds in the delay order, which is the listed one only while it is the geometric one.
    if (!DelaysGrowWithDistance(table, l.InsideIds))
        return true;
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
    l.Usable = true;
    return true;
}

const SweepTimes& UpdateSweepTimes(const Model& m, const SweepList& list, SweepTimes& t)
{
    const std::uint64_t timeScale = std::bit_cast<std::uint64_t>(m.TimeScale);
    const std::uint64_t signalOn = std::bit_cast<std::uint64_t>(m.SignalOnDuration);
    if (t.Valid && t.Field == list.Field && t.TimeScale == timeScale && t.SignalOn == signalOn
        && t.EndPoint == m.PSTHEndPoint)
        return t;
    t.Valid = true;
    t.Field = list.Field;
    t.TimeScale = timeScale;
    t.SignalOn = signalOn;
    t.EndPoint = m.PSTHEndPoint;
    t.LastOnPoint = 0;
    // The binary search relies on delays that do not fall along the list. With delays 1.0 and 1.5
    // and Start {0, 4, 8}, time 1.2 passes one distance and gives Start[1] = 4; the extra last
    // entry serves times past the final delay.
    const auto arrivedBy = [&list](double time) {
        const auto end = std::partition_point(list.Delay.begin(), list.Delay.end(),
                                              [time](double d) { return d <= time; });
        return list.Start[static_cast<std::size_t>(end - list.Delay.begin())];
    };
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

} // namespace virelon::sim
