#include "simulation/Psth.h"

#include "model/Errors.h"
#include "model/NumberText.h"
#include "simulation/FieldGeometry.h"
#include "simulation/FieldTable.h"
#include "simulation/ReceptiveField.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

namespace virelon::sim {

namespace {

constexpr std::int32_t SortCutOff = 15;

inline void Exchange(double* keys, std::int32_t* index, std::int32_t a, std::int32_t b)
{
    std::swap(keys[a], keys[b]);
    std::swap(index[a], index[b]);
}

// One partition step per range; the smaller side recurses and the larger one loops, so the
// depth stays logarithmic whatever the keys. The two sides are disjoint, so the order in which
// they are handled does not change the result.
void Partition(double* keys, std::int32_t* index, std::int32_t lo, std::int32_t hi)
{
    while (hi - lo > SortCutOff) {
        Exchange(keys, index, lo + (hi - lo) / 2, lo);
        const double pivot = keys[lo];
        std::int32_t i = lo + 1;
        std::int32_t j = hi;
        for (;;) {
            while (i <= hi && keys[i] < pivot)
                ++i;
            // keys[lo] is the pivot, which is never greater than itself, so this stops at lo.
            while (keys[j] > pivot)
                --j;
            if (j < i)
                break;
            Exchange(keys, index, i, j);
            ++i;
            --j;
        }
        Exchange(keys, index, lo, j);
        if (j - 1 - lo < hi - i) {
            Partition(keys, index, lo, j - 1);
            lo = i;
        } else {
            Partition(keys, index, i, hi);
            hi = j - 1;
        }
    }
}

bool SameBits(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

// Whether the values ascend without a NaN among them: two neighbour pairs at a time in vector
// registers, without a branch.
bool Ascending(const double* v, std::int32_t count)
{
    using Doubles = double __attribute__((vector_size(16)));
    using Longs = std::int64_t __attribute__((vector_size(16)));
    if (count <= 0)
        return true;
    Longs falls = {std::isnan(v[0]) ? -1 : 0, 0};
    std::int32_t j = 0;
    for (; j + 2 < count; j += 2) {
        Doubles a, b;
        std::memcpy(&a, v + j, sizeof a);
        std::memcpy(&b, v + j + 1, sizeof b);
        falls |= ~(a <= b);
    }
    for (; j + 1 < count; ++j)
        falls[0] |= !(v[j] <= v[j + 1]);
    return (falls[0] | falls[1]) == 0;
}

std::int32_t ClampPosition(std::int32_t position) { return std::clamp(position, 0, PixelCount); }

// FirstFieldPosition is the first position with a delay above 0. When the delays are known to
// ascend (no NaN among them), those positions are a suffix and a binary search finds it.
void FinishDelayOrder(Model& m, bool ascending)
{
    const auto delays = m.ArrivalDelay.begin();
    const auto first = ascending ? std::partition_point(delays, delays + PixelCount, [](double d) { return !(d > 0); })
                                 : std::find_if(delays, delays + PixelCount, [](double d) { return d > 0; });
    m.FirstFieldPosition = first == delays + PixelCount ? 0 : static_cast<std::int32_t>(first - delays);
    m.DelayOrderValid = 1;
}

void FillSortedPlanes(Model& m)
{
    for (std::int32_t j = 0; j < PixelCount; ++j) {
        const std::int32_t p = m.SortedPixelIndex[j];
        const double mask = m.StimulusMask[p];
        m.SortedOnContribution[j] = mask * m.FieldWeight[p];
        m.SortedStimulus[j] = mask;
    }
}

void OrderBySort(Model& m)
{
    for (std::int32_t j = 0; j < PixelCount; ++j)
        m.SortedPixelIndex[j] = j;
    SortWithIndex(m.ArrivalDelay.data(), PixelCount, m.SortedPixelIndex.data());
    FillSortedPlanes(m);
}

// The geometric order: the pixels outside the field first, in pixel order, then those inside by
// distance from the centre (ties in pixel order). Cached per field size, since the experiment
// rebuilds the same field for every radius.
struct GeometricOrder {
    std::vector<std::int32_t> Pixels;    // by position
    std::vector<std::int32_t> Positions; // by pixel
};

const GeometricOrder& GeometricOrderFor(std::int32_t insideIds)
{
    thread_local GeometricOrder order;
    thread_local std::int32_t orderFor = -1;
    if (orderFor == insideIds)
        return order;
    const FieldGeometry& g = Geometry();
    order.Pixels.resize(PixelCount);
    order.Positions.resize(PixelCount);
    std::int32_t pos = 0;
    for (std::int32_t p = 0; p < PixelCount; ++p)
        if (g.DistanceId[p] >= insideIds)
            order.Pixels[pos++] = p;
    const Plane<std::int32_t>& byDistance = PixelsByDistance();
    std::copy(byDistance.begin(), byDistance.begin() + g.FirstOfId[insideIds], order.Pixels.begin() + pos);
    for (std::int32_t j = 0; j < PixelCount; ++j)
        order.Positions[order.Pixels[j]] = j;
    orderFor = insideIds;
    return order;
}

// Everything one sorted position needs, kept together so that moving a pixel to its position
// touches one place instead of four planes.
struct SortedEntry {
    double Delay;
    double On;
    double Stimulus;
};

// Pixels outside the field have delay 0 and sort first; inside, with a positive Speed, the delay
// never decreases with the distance from the centre. So the geometric order is already sorted.
// It is checked; when the planes do not follow it, ArrivalDelay is put back as it was and false
// is returned.
bool OrderByGeometry(Model& m)
{
    const GeometricOrder& order = GeometricOrderFor(InsideDistanceCount(m.RadiusOfReceptiveField));
    thread_local std::vector<SortedEntry> entries(PixelCount);

    // The planes are read in pixel order and each pixel lands at its position.
    const double* delay = m.ArrivalDelay.data();
    const double* mask = m.StimulusMask.data();
    const double* fieldWeight = m.FieldWeight.data();
    const std::int32_t* position = order.Positions.data();
    SortedEntry* entry = entries.data();
    for (std::int32_t p = 0; p < PixelCount; ++p) {
        const double s = mask[p];
        entry[position[p]] = {delay[p], s * fieldWeight[p], s};
    }

    double* sortedDelay = m.ArrivalDelay.data();
    double* on = m.SortedOnContribution.data();
    double* stimulus = m.SortedStimulus.data();
    bool ascending = !std::isnan(entry[0].Delay);
    for (std::int32_t j = 0; j < PixelCount; ++j) {
        const SortedEntry e = entry[j];
        if (j > 0)
            ascending &= entry[j - 1].Delay <= e.Delay;
        sortedDelay[j] = e.Delay;
        on[j] = e.On;
        stimulus[j] = e.Stimulus;
    }
    if (!ascending) {
        for (std::int32_t j = 0; j < PixelCount; ++j)
            sortedDelay[order.Pixels[j]] = entry[j].Delay;
        return false;
    }
    std::memcpy(m.SortedPixelIndex.data(), order.Pixels.data(), sizeof(std::int32_t) * PixelCount);
    return true;
}

// The common case: the planes still hold what the last field build computed for the current
// field values. Every pixel's delay and weights are then those of its distance from the centre,
// so the sorted planes follow from the per-distance table in distance order and only the
// stimulus has to be moved. Returns false, having changed nothing, when the planes or the table
// do not allow it.
bool OrderByFieldTable(Model& m)
{
    const std::vector<FieldPoint>* table = CachedFieldTable(m);
    if (!table)
        return false;
    const FieldGeometry& g = Geometry();
    const FieldPoint* point = table->data();
    const std::int32_t insideIds = InsideDistanceCount(m.RadiusOfReceptiveField);
    const std::int32_t outside = PixelCount - g.FirstOfId[insideIds];

    if (!DelaysGrowWithDistance(*table, insideIds))
        return false;

    // The planes are checked unless the field build says they hold exactly this table.
    const bool held = PlanesHoldField(m) && m.FieldPlanesHeld == Model::FieldPlanes::PixelOrder;
    if (!held) {
        const DistanceIdType* distanceId = g.DistanceId.data();
        const double* delay = m.ArrivalDelay.data();
        const double* fieldWeight = m.FieldWeight.data();
        std::uint64_t differences = 0;
        for (std::int32_t p = 0; p < PixelCount; ++p) {
            const FieldPoint& f = point[distanceId[p]];
            differences |= (std::bit_cast<std::uint64_t>(delay[p]) ^ std::bit_cast<std::uint64_t>(f.ArrivalDelay))
                           | (std::bit_cast<std::uint64_t>(fieldWeight[p]) ^ std::bit_cast<std::uint64_t>(f.FieldWeight));
        }
        if (differences != 0)
            return false;
    }

    // Each position reads its pixel's stimulus; the delays and weights come from the table. The
    // pixels are read in distance order, all over the plane, so they are read from a copy one
    // byte a pixel that stays in the cache: 0 and 1 stand for the stimulus values 0.0 and 1.0, the
    // only ones a built stimulus holds; any other value is read from the plane itself.
    const double* mask = m.StimulusMask.data();
    thread_local std::vector<std::uint8_t> codes(PixelCount);
    std::uint8_t* code = codes.data();
    for (std::int32_t p = 0; p < PixelCount; ++p) {
        const std::uint64_t bits = std::bit_cast<std::uint64_t>(mask[p]);
        const bool notZero = bits != std::bit_cast<std::uint64_t>(0.0);
        code[p] = static_cast<std::uint8_t>(notZero + (notZero & (bits != std::bit_cast<std::uint64_t>(1.0))));
    }
    constexpr double codedValue[2] = {0.0, 1.0};
    const GeometricOrder& order = GeometricOrderFor(insideIds);
    const std::int32_t* pixel = order.Pixels.data();
    const auto stimulusAt = [&](std::int32_t p) {
        const std::uint8_t c = code[p];
        return c < 2 ? codedValue[c] : mask[p];
    };
    double* stimulus = m.SortedStimulus.data();
    double* sortedDelay = m.ArrivalDelay.data();
    double* on = m.SortedOnContribution.data();
    for (std::int32_t j = 0; j < outside; ++j) {
        const double s = stimulusAt(pixel[j]);
        stimulus[j] = s;
        sortedDelay[j] = 0.0;
        on[j] = s * 0.0;
    }
    for (std::int32_t id = 0; id < insideIds; ++id) {
        const FieldPoint f = point[id];
        const std::int32_t end = outside + g.FirstOfId[id + 1];
        for (std::int32_t j = outside + g.FirstOfId[id]; j < end; ++j) {
            const double s = stimulusAt(pixel[j]);
            stimulus[j] = s;
            sortedDelay[j] = f.ArrivalDelay;
            on[j] = s * f.FieldWeight;
        }
    }
    std::memcpy(m.SortedPixelIndex.data(), pixel, sizeof(std::int32_t) * PixelCount);
    // Checked planes say nothing of PathLength and SecondaryWeight.
    m.FieldPlanesHeld = held ? Model::FieldPlanes::DelaysInFieldOrder : Model::FieldPlanes::Unknown;
    return true;
}

// The delay order in the planes, as first described, from the table where the planes follow it.
void OrderInPlanes(Model& m)
{
    HoldFieldPlanes(m);
    // Both orders by distance leave the delays checked as ascending; the full sort cannot promise
    // that for NaN delays.
    const bool fromTable = m.Speed > 0 && OrderByFieldTable(m);
    if (!fromTable)
        m.FieldPlanesHeld = Model::FieldPlanes::Unknown; // the delays move, whatever they held
    const bool ascending = fromTable || (m.Speed > 0 && OrderByGeometry(m));
    if (!ascending)
        OrderBySort(m);
    FinishDelayOrder(m, ascending);
    m.DelayOrderHeld = Model::DelayOrder::Planes;
}

// The field as the table gives it, by distance from the centre: where the planes hold the table
// (FieldWeight in pixel order, the delays as they would be written), the delays grow with the
// distance and some are above 0. The first InsideIds distances lie in the field; those from
// FirstId on have a delay above 0, and only they take part in the response.
struct FieldByDistance {
    const std::vector<FieldPoint>* Table = nullptr;
    std::int32_t FirstId = 0;
    std::int32_t InsideIds = 0;
};

std::optional<FieldByDistance> DelaysByDistance(const Model& m)
{
    // Delays a delay order has moved no longer stand where the table puts them.
    if (!(m.Speed > 0) || !PlanesHoldField(m) || m.FieldPlanesHeld == Model::FieldPlanes::DelaysInFieldOrder)
        return std::nullopt;
    const std::vector<FieldPoint>& table = FieldTableFor(m);
    FieldByDistance f{&table, 0, InsideDistanceCount(m.RadiusOfReceptiveField)};
    if (!DelaysGrowWithDistance(table, f.InsideIds))
        return std::nullopt;
    while (f.FirstId < f.InsideIds && !(table[static_cast<std::size_t>(f.FirstId)].ArrivalDelay > 0))
        ++f.FirstId;
    // Without a delay above 0 the walk starts at the first position and adds the delay-0 points.
    if (f.FirstId == f.InsideIds)
        return std::nullopt;
    return f;
}

// The delay order kept per distance: the planes are not written, only the covered points of each
// distance counted, reading the mask of the field's pixels in memory order. A covered point then
// contributes its mask value times its weight, which is the weight itself for the value 1.0 that a
// built stimulus holds; any other covered value leaves the order to the planes.
bool OrderByDistance(Model& m)
{
    const std::optional<FieldByDistance> field = DelaysByDistance(m);
    if (!field)
        return false;
    thread_local std::vector<std::int32_t> counts;
    counts.assign(static_cast<std::size_t>(field->InsideIds), 0);
    std::int32_t* count = counts.data();
    const DistanceIdType* id = Geometry().DistanceId.data();
    const double* mask = m.StimulusMask.data();
    bool unit = true;
    ForDiscColumns(field->InsideIds, [&](int begin, int end) {
        for (int p = begin; p < end; ++p) {
            const double s = mask[p];
            const bool covered = s > 0;
            count[id[p]] += covered;
            unit &= !covered | (s == 1.0);
        }
    });
    if (!unit)
        return false;
    m.CoveredDistances.clear();
    const std::vector<FieldPoint>& table = *field->Table;
    for (std::int32_t d = field->FirstId; d < field->InsideIds; ++d)
        if (count[d] > 0)
            m.CoveredDistances.push_back({table[static_cast<std::size_t>(d)].ArrivalDelay,
                                          table[static_cast<std::size_t>(d)].FieldWeight, count[d]});
    // The positions before the first delay above 0: the pixels outside the field, then the field's
    // first distances.
    const FieldGeometry& g = Geometry();
    m.FirstFieldPosition = PixelCount - g.FirstOfId[static_cast<std::size_t>(field->InsideIds)]
                           + g.FirstOfId[static_cast<std::size_t>(field->FirstId)];
    m.DelayOrderHeld = Model::DelayOrder::Distances;
    m.DelayOrderValid = 1;
    return true;
}

// The covered positions of the delay order from FirstFieldPosition on, in that order: one position
// at a time from the planes, or a distance's points at once from CoveredDistances. The walk below
// adds and subtracts them one point at a time either way.
struct CoveredPositions {
    const double* Delays;
    const double* On;
    std::int32_t Count;
    std::int32_t Size() const { return Count; }
    double Delay(std::int32_t k) const { return Delays[k]; }
    void Add(std::int32_t k, double& sum) const { sum += On[k]; }
    void Subtract(std::int32_t k, double& value) const { value -= On[k]; }
};

struct CoveredByDistance {
    const std::vector<Model::CoveredDistance>& List;
    std::int32_t Size() const { return static_cast<std::int32_t>(List.size()); }
    double Delay(std::int32_t k) const { return List[static_cast<std::size_t>(k)].Delay; }
    void Add(std::int32_t k, double& sum) const
    {
        const Model::CoveredDistance& d = List[static_cast<std::size_t>(k)];
        for (std::int32_t n = d.Points; n > 0; --n)
            sum += d.On;
    }
    void Subtract(std::int32_t k, double& value) const
    {
        const Model::CoveredDistance& d = List[static_cast<std::size_t>(k)];
        for (std::int32_t n = d.Points; n > 0; --n)
            value -= d.On;
    }
};

// A point's sum covers the first k covered positions, those whose delay has passed its threshold;
// while the threshold grows, k only moves on and the sum only gains terms, added in the same order
// as a fresh walk would add them. A threshold that falls back restarts the walk. The delays must
// ascend.
template <class Covered>
void WalkResponse(Model& m, const Covered& covered)
{
    const std::int32_t size = covered.Size();
    const std::int32_t endPoint = std::min(m.PSTHEndPoint, PSTHPointCount);

    bool onStarted = false;
    double onThreshold = 0;
    double onSum = 0;
    std::int32_t onNext = 0;

    bool offStarted = false;
    double offThreshold = 0;
    double offBase = 0;
    double offValue = 0;
    std::int32_t offNext = 0;

    for (std::int32_t i = 1; i < endPoint; ++i) {
        const double t = i * m.TimeScale;
        if (t <= m.SignalOnDuration) {
            if (!onStarted || !(t >= onThreshold)) {
                onStarted = true;
                onSum = 0.0;
                onNext = 0;
            }
            onThreshold = t;
            for (; onNext < size && covered.Delay(onNext) <= t; ++onNext)
                covered.Add(onNext, onSum);
            m.PSTHOutput[i] = onSum;
            m.LastOnResponse = onSum;
        } else {
            const double threshold = t - m.SignalOnDuration;
            if (!offStarted || !(threshold >= offThreshold) || !SameBits(offBase, m.LastOnResponse)) {
                offStarted = true;
                offBase = m.LastOnResponse;
                offValue = m.LastOnResponse;
                offNext = 0;
            }
            offThreshold = threshold;
            for (; offNext < size && covered.Delay(offNext) <= threshold; ++offNext)
                covered.Subtract(offNext, offValue);
            m.PSTHOutput[i] = offValue;
        }
    }
}

} // namespace

void SortWithIndex(double* keys, std::int32_t count, std::int32_t* index)
{
    if (count <= 1)
        return;
    Partition(keys, index, 0, count - 1);
    for (std::int32_t i = 1; i < count; ++i) {
        const double key = keys[i];
        const std::int32_t idx = index[i];
        std::int32_t j = i;
        while (j > 0 && keys[j - 1] > key) {
            keys[j] = keys[j - 1];
            index[j] = index[j - 1];
            --j;
        }
        keys[j] = key;
        index[j] = idx;
    }
}

bool CoverageTest(Model& m)
{
    constexpr double largest = std::numeric_limits<double>::max();
    if (const std::optional<FieldByDistance> field = DelaysByDistance(m)) {
        // The delays grow with the distance: the nearest covered distance with a delay above 0
        // has the earliest one. Only the field's pixels can have a delay.
        const DistanceIdType* id = Geometry().DistanceId.data();
        const double* mask = m.StimulusMask.data();
        const std::int32_t firstId = field->FirstId;
        std::int32_t nearest = field->InsideIds;
        ForDiscColumns(field->InsideIds, [&](int begin, int end) {
            for (int p = begin; p < end; ++p) {
                const std::int32_t d = id[p];
                const std::int32_t candidate = ((mask[p] > 0) & (d >= firstId)) ? d : nearest;
                nearest = candidate < nearest ? candidate : nearest;
            }
        });
        const double earliest =
            nearest < field->InsideIds ? (*field->Table)[static_cast<std::size_t>(nearest)].ArrivalDelay : largest;
        // As below, a delay from the largest double on counts as none.
        m.EarliestArrival = earliest < largest ? earliest : 0;
        return earliest < largest;
    }
    HoldFieldPlanes(m);
    const double* delay = m.ArrivalDelay.data();
    const double* mask = m.StimulusMask.data();
    double earliest = largest;
    // Without a branch per pixel (a grating covers pixels in no pattern a branch could predict),
    // and in four independent minimums, which give the same smallest delay as one.
    static_assert(PixelCount % 4 == 0);
    double lane[4] = {largest, largest, largest, largest};
    for (std::int32_t p = 0; p < PixelCount; p += 4)
        for (int k = 0; k < 4; ++k) {
            const double d = delay[p + k];
            const double candidate = ((mask[p + k] > 0) & (d > 0)) ? d : largest;
            lane[k] = candidate < lane[k] ? candidate : lane[k];
        }
    for (const double l : lane)
        earliest = l < earliest ? l : earliest;
    if (earliest == largest) {
        m.EarliestArrival = 0;
        return false;
    }
    m.EarliestArrival = earliest;
    return true;
}

void OrderByDelay(Model& m)
{
    if (m.DelayOrderValid)
        return;
    if (!OrderByDistance(m))
        OrderInPlanes(m);
}

void HoldDelayOrderInPlanes(Model& m)
{
    if (!m.DelayOrderValid || m.DelayOrderHeld != Model::DelayOrder::Distances)
        return;
    OrderInPlanes(m);
    m.DelayOrderHeld = Model::DelayOrder::DistancesAndPlanes;
}

void ComputeTimeAxis(Model& m)
{
    std::fill(m.PSTHOutput.begin(), m.PSTHOutput.end(), 0.0);
    SetTimeAxis(m);
}

bool TimeAxisDefined(const Model& m)
{
    const double signalOn = m.MaxArrivalDelay * 6;
    const auto fits = [](double v) {
        const double f = std::floor(v);
        return f >= static_cast<double>(std::numeric_limits<std::int32_t>::min())
               && f <= static_cast<double>(std::numeric_limits<std::int32_t>::max());
    };
    return m.TimeScale > 0 && std::isfinite(m.TimeScale) && fits(signalOn / m.TimeScale)
           && fits(signalOn * 2 / m.TimeScale);
}

void SetTimeAxis(Model& m)
{
    m.SignalOnDuration = m.MaxArrivalDelay * 6;
    m.PSTHDuration = m.SignalOnDuration * 2;
    if (m.TimeScale == 0) {
        // 0/0 (and a NaN numerator) is an invalid operation, anything else over 0 a division by zero.
        if (m.SignalOnDuration == 0 || std::isnan(m.SignalOnDuration))
            throw InvalidOperationError();
        throw DivisionByZeroError();
    }
    m.TurnOffSignalPSTHResponse = FloorToInt32(m.SignalOnDuration / m.TimeScale);
    const std::int32_t endPoint = FloorToInt32(m.PSTHDuration / m.TimeScale);
    m.PSTHEndPoint = endPoint >= PSTHPointCount ? PSTHPointCount : endPoint;
}

void ComputeResponseLiteral(Model& m)
{
    HoldDelayOrderInPlanes(m);
    const std::int32_t first = ClampPosition(m.FirstFieldPosition);
    const std::int32_t endPoint = std::min(m.PSTHEndPoint, PSTHPointCount);
    for (std::int32_t i = 1; i < endPoint; ++i) {
        const double t = i * m.TimeScale;
        if (t <= m.SignalOnDuration) {
            for (std::int32_t j = first; j < PixelCount; ++j)
                if (m.SortedStimulus[j] > 0 && m.ArrivalDelay[j] <= t)
                    m.PSTHOutput[i] += m.SortedOnContribution[j];
            m.LastOnResponse = m.PSTHOutput[i];
        } else {
            m.PSTHOutput[i] = m.LastOnResponse;
            for (std::int32_t j = first; j < PixelCount; ++j)
                if (m.SortedStimulus[j] > 0 && m.ArrivalDelay[j] <= t - m.SignalOnDuration)
                    m.PSTHOutput[i] -= m.SortedOnContribution[j];
        }
    }
}

void ComputeResponse(Model& m)
{
    if (m.DelayOrderValid && m.DelayOrderHeld != Model::DelayOrder::Planes) {
        WalkResponse(m, CoveredByDistance{m.CoveredDistances});
        return;
    }
    // Only covered positions contribute. They are gathered once, in position order, with their
    // delays and weights; the delays must ascend for the positions that have arrived by any time
    // to form a prefix, otherwise the walk is done the long way.
    thread_local std::vector<double> coveredDelay(PixelCount);
    thread_local std::vector<double> coveredOn(PixelCount);
    const std::int32_t first = ClampPosition(m.FirstFieldPosition);
    const double* delay = m.ArrivalDelay.data();
    const double* stimulus = m.SortedStimulus.data();
    const double* on = m.SortedOnContribution.data();
    const bool ascending = Ascending(delay + first, PixelCount - first);
    // Every position is written at the end of the list and kept only when covered: a grating
    // covers positions in no pattern a branch could predict.
    std::int32_t covered = 0;
    double* keptDelay = coveredDelay.data();
    double* keptOn = coveredOn.data();
    for (std::int32_t j = first; j < PixelCount; ++j) {
        keptDelay[covered] = delay[j];
        keptOn[covered] = on[j];
        covered += stimulus[j] > 0;
    }
    if (!ascending) {
        ComputeResponseLiteral(m);
        return;
    }
    WalkResponse(m, CoveredPositions{keptDelay, keptOn, covered});
}

void AddSpontaneousActivity(Model& m)
{
    for (double& v : m.PSTHOutput)
        v += m.SpontaneousActivity;
}

bool RecordingRangeValid(const Model& m)
{
    return m.PSTHbegin >= 0 && m.PSTHbegin < m.PSTHend && m.PSTHend <= PSTHPointCount && m.ExperimentStep >= 0
           && m.ExperimentStep < ExperimentPointCount;
}

double RangeMean(const Model& m, const double* values)
{
    double sum = 0;
    for (std::int32_t k = m.PSTHbegin; k < m.PSTHend; ++k)
        sum += values[k];
    const std::int32_t n = m.PSTHend - m.PSTHbegin;
    return sum / n;
}

void RecordExperimentStep(Model& m)
{
    if (!(m.PSTHbegin >= 0 && m.PSTHbegin < m.PSTHend && m.PSTHend <= PSTHPointCount))
        throw VirelonError("The PSTH range for the average spike frequency must hold at least one point "
                           "between 0 and 1023.");
    if (m.ExperimentStep < 0 || m.ExperimentStep >= ExperimentPointCount)
        throw VirelonError("The experiment records at most 1024 radii.");
    m.ExperimentResults[m.ExperimentStep] = RangeMean(m, m.PSTHOutput.data());
}

} // namespace virelon::sim
