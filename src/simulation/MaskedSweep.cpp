/*
 * Records the mean response of one radius of a centred disc or grating by summing a fixed list of
 * weights under the stimulus mask, sixteen radii at a time. RecordRadius refreshes the list, the
 * time axis and, for a grating, the order across the bars, then takes its answer from a batch of
 * radii that is recomputed only on a miss. Each group of a batch goes through ValuesOf, which gets
 * one lit word per list position from LitOf and walks the list with RunWalk, adding for signal-on
 * points and subtracting for signal-off points. The list, the times, the type and the inversion
 * are members that RecordRadius must have set before ValuesOf runs, and FillPsth relies on the
 * same state afterwards.
 */
#include "simulation/MaskedSweep.h"

#include "simulation/FieldGeometry.h"
#include "simulation/GratingMasks.h"
#include "simulation/Psth.h"
#include "simulation/Stimulus.h"
#include "simulation/StimulusShape.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

namespace virelon::sim {

namespace {

using shape::Doubles;
using shape::Longs;

// Radii computed per batch: a few lane groups, so that a stopped sweep wastes little.
constexpr int BatchRadii = 2 * MaskedSweep::Lanes;

constexpr double CentreX = ImageWidth / 2;
constexpr double CentreY = ImageHeight / 2;

} // namespace

// The position must be one of the checkpoints in At, which must be sorted and free of duplicates;
// for any other value the index would belong to the next checkpoint.
std::int32_t MaskedSweep::Walk::IndexOf(std::int32_t position) const
{
    return static_cast<std::int32_t>(std::lower_bound(At.begin(), At.end(), position) - At.begin());
}

// Everything derived from the list is dropped when the list changes: the order across the bars,
// the batch and the weights. False means there is nothing to walk.
bool MaskedSweep::UpdateList(const Model& m)
{
    if (UpdateSweepList(m, list_)) {
        acrossValid_ = false;
        batch_.clear();
        weight_.clear();
        count_ = 0;
        if (list_.Usable) {
            count_ = list_.Start.back();
            // Rounds the size up to an even count, so 5 positions get 6 weights and 4 keep 4; the
            // extra one stays 0.0. The loop below then spreads each distance's weight over that
            // distance's positions.
            weight_.assign(static_cast<std::size_t>(count_ + 1) & ~std::size_t{1}, 0.0);
            for (std::size_t id = 0; id < list_.Weight.size(); ++id)
                std::fill(weight_.begin() + list_.Start[id], weight_.begin() + list_.Start[id + 1], list_.Weight[id]);
        }
    }
    return list_.Usable && count_ > 0;
}

// The order depends on the listed pixels and the rotation only, so it is kept for all bar widths.
// UpdateList clears acrossValid_ when the pixels change; the rotation is compared by its bits
// here.
void MaskedSweep::UpdateAcross(const Model& m)
{
    const std::uint64_t rotation = std::bit_cast<std::uint64_t>(m.RotationOfStimulusRadians);
    if (acrossValid_ && acrossFor_ == rotation)
        return;
    const shape::GratingFrame frame = shape::GratingFrameOf(m);
    const FieldGeometry& g = Geometry();
    // Starts at the first listed distance, so that k counts the same positions as weight_ and the
    // lit words do.
    const std::int32_t* pixel = PixelsByDistance().data() + g.FirstOfId[list_.FirstId];
    OrderAcross(
        count_,
        [&](std::int32_t k) { return shape::AcrossBars(frame, pixel[k] / ImageHeight, pixel[k] % ImageHeight)[0]; },
        acrossOrder_);
    acrossFor_ = rotation;
    acrossValid_ = true;
}

std::int32_t MaskedSweep::InsideEnd(double radius) const
{
    // The list runs by distance, so a disc lights a prefix of it and an inverted one the rest. The
    // disc build's squared distance from the centre pixel is the exact integer one.
    const double bound = LargestSquareWithin(radius);
    const std::int32_t* square = Geometry().DistinctSquares.data() + list_.FirstId;
    const auto ids = static_cast<std::int32_t>(list_.Weight.size());
    // Counts whole distances, since pixels at one distance are all inside or all outside.
    const auto inside = static_cast<std::size_t>(
        std::partition_point(square, square + ids, [bound](std::int32_t n) { return n <= bound; }) - square);
    // Turns the count of distances into a count of positions: with Start = {0, 4, 12} and one
    // distance inside, the disc holds positions 0 to 3.
    return list_.Start[inside];
}

// The result refers to lit_, which the next call overwrites, so a caller must finish its walks
// with one lane group before asking for another.
const std::vector<std::uint16_t>& MaskedSweep::LitOf(const std::array<double, Lanes>& radii)
{
    std::vector<std::uint16_t>& lit = lit_;
    if (type_ == 2) {
        std::array<double, Lanes> widths;
        for (std::size_t lane = 0; lane < Lanes; ++lane)
            widths[lane] = radii[lane] * 2;
        LitWords(acrossOrder_, widths.data(), Lanes, inverted_, lit, litScratch_);
        return lit;
    }
    // Each lane's one lit run, flipped at its start and its end.
    lit.assign(static_cast<std::size_t>(count_) + 1, 0);
    // With count_ = 10 and insideEnd = 4, a disc flips at 0 and 4 and lights positions 0 to 3; an
    // inverted one flips at 4 and 10 and lights 4 to 9. An empty run flips the same element twice,
    // which cancels out.
    for (std::size_t lane = 0; lane < Lanes; ++lane) {
        const std::int32_t insideEnd = InsideEnd(radii[lane]);
        const auto bit = static_cast<std::uint16_t>(1u << lane);
        lit[inverted_ ? static_cast<std::size_t>(insideEnd) : 0] ^= bit;
        lit[static_cast<std::size_t>(inverted_ ? count_ : insideEnd)] ^= bit;
    }
    RunningXor(lit);
    // The extra element only gave a run that ends at count_ a place for its closing flip.
    lit.pop_back();
    return lit;
}

namespace {

// The terms of positions from .. to - 1 into the lanes' sums, a lane where its bit of the
// position's word is set. A position the word leaves out gives the term +0.0, which changes no
// sum: x - 0.0 is x for every x, and x + 0.0 is x for every x but -0.0, which a sum started at
// +0.0 never is (it would take two zeros of that sign).
template <bool Subtract, int Pairs>
void AddTerms(Doubles (&sum)[Pairs], const double* weight, const std::uint16_t* lit, std::int32_t from,
              std::int32_t to)
{
    // Indexed by two neighbouring bits of the word: all ones keep the weight's bits, zeros turn
    // them into +0.0. For the word 0110 in binary, pair 0 takes entry 2 and adds to lane 1, and
    // pair 1 takes entry 1 and adds to lane 2.
    alignas(16) static constexpr std::int64_t pairMasks[4][2] = {{0, 0}, {-1, 0}, {0, -1}, {-1, -1}};
    for (std::int32_t k = from; k < to; ++k) {
        const std::int64_t w = std::bit_cast<std::int64_t>(weight[k]);
        const unsigned word = lit[k];
        for (int v = 0; v < Pairs; ++v) {
            Longs on;
            std::memcpy(&on, pairMasks[(word >> (2 * v)) & 3u], sizeof on);
            const Doubles term = (Doubles)(on & w);
            if constexpr (Subtract)
                sum[v] -= term;
            else
                sum[v] += term;
        }
    }
}

} // namespace

// The sum read at checkpoint c covers positions 0 to c - 1. With At = {3, 7} the walk adds
// positions 0 to 2, reads, adds 3 to 6 and reads again. At must be sorted, and nothing past its
// last entry is visited.
void MaskedSweep::RunWalk(const std::vector<std::uint16_t>& lit, const std::array<double, Lanes>& start,
                          bool subtract, Walk& walk, std::array<std::int32_t, Lanes>* firstLit) const
{
    constexpr int Pairs = Lanes / 2;
    Doubles sum[Pairs];
    for (int v = 0; v < Pairs; ++v)
        sum[v] = Doubles{start[static_cast<std::size_t>(2 * v)], start[static_cast<std::size_t>(2 * v + 1)]};
    const std::int32_t end = walk.At.empty() ? 0 : walk.At.back();
    walk.Sums.resize(walk.At.size());
    if (firstLit) {
        firstLit->fill(-1);
        // One bit for each lane whose first lit position is still to be found; the scan stops as
        // soon as none is left.
        unsigned unseen = (1u << Lanes) - 1;
        for (std::int32_t k = 0; unseen != 0 && k < end; ++k)
            for (unsigned seen = lit[static_cast<std::size_t>(k)] & unseen; seen != 0; seen &= seen - 1) {
                (*firstLit)[static_cast<std::size_t>(std::countr_zero(seen))] = k;
                // Clears the lowest set bit of seen, the lane just recorded, so that later
                // positions cannot overwrite it.
                unseen &= ~(seen & -seen);
            }
    }

    std::size_t next = 0;
    const auto read = [&] {
        for (int v = 0; v < Pairs; ++v) {
            walk.Sums[next][static_cast<std::size_t>(2 * v)] = sum[v][0];
            walk.Sums[next][static_cast<std::size_t>(2 * v + 1)] = sum[v][1];
        }
        ++next;
    };
    // From checkpoint to checkpoint.
    for (std::int32_t k = 0; k < end;) {
        // Reads before position k is added, because a checkpoint excludes its own position.
        while (next < walk.At.size() && walk.At[next] <= k)
            read();
        const std::int32_t stop = next < walk.At.size() ? std::min(walk.At[next], end) : end;
        if (subtract)
            AddTerms<true>(sum, weight_.data(), lit.data(), k, stop);
        else
            AddTerms<false>(sum, weight_.data(), lit.data(), k, stop);
        k = stop;
    }
    // The loop above leaves at the last checkpoint without reading it. This also serves a lone
    // checkpoint at 0, whose sums are the start values.
    while (next < walk.At.size())
        read();
}

// Carries on the search for the first lit position where the signal-on walk stopped, and gives -1
// when nothing from there to the end of the list is lit.
std::int32_t MaskedSweep::FirstLitFrom(double radius, std::int32_t from) const
{
    if (type_ == 1) {
        const std::int32_t insideEnd = InsideEnd(radius);
        // Inside a disc the lit run is a prefix, so `from` itself is lit if it lies before
        // insideEnd; inverted, the run starts at insideEnd at the earliest.
        const std::int32_t first = inverted_ ? std::max(from, insideEnd) : from;
        return first < (inverted_ ? count_ : insideEnd) ? first : -1;
    }
    // Whether a pixel is lit depends on its magnitude across the bars only.
    for (std::int32_t k = from; k < count_; ++k) {
        // Magnitude is stored by rank, so the position goes through Rank first. LitBars takes two
        // values at a time, hence the same one twice.
        const double u = acrossOrder_.Magnitude[static_cast<std::size_t>(acrossOrder_.Rank[static_cast<std::size_t>(k)])];
        if (shape::LitBars(Doubles{u, u}, radius * 2, inverted_)[0] > 0)
            return k;
    }
    return -1;
}

// Points that are not walked keep the value 0.0. `earliest` is written only for covered lanes, and
// `lastOn` only when the function returns true.
bool MaskedSweep::ValuesOf(const Model& m, const std::array<double, Lanes>& radii, std::int32_t begin,
                          std::int32_t end, std::array<std::vector<double>, Lanes>& values,
                          std::array<bool, Lanes>& covered, std::array<double, Lanes>& earliest, bool wantLastOn,
                          std::array<double, Lanes>& lastOn)
{
    const SweepTimes& t = times_;
    Walk on;
    Walk off;
    bool offNeeded = false;
    for (std::int32_t k = begin; k < end; ++k) {
        if (!t.Walked(k))
            continue;
        (t.On[static_cast<std::size_t>(k)] ? on : off).At.push_back(t.Arrived[static_cast<std::size_t>(k)]);
        offNeeded |= !t.On[static_cast<std::size_t>(k)];
    }
    const bool lastOnNeeded = t.LastOnPoint > 0 && (offNeeded || wantLastOn);
    // The signal-off walk starts from the sum at the last signal-on point, which may lie outside
    // begin .. end - 1, so its arrival is added as a checkpoint.
    if (lastOnNeeded)
        on.At.push_back(t.Arrived[static_cast<std::size_t>(t.LastOnPoint)]);
    // Sorting and removing duplicates gives RunWalk its ascending checkpoints and lets points with
    // the same arrival share one entry that IndexOf finds.
    for (Walk* w : {&on, &off}) {
        std::sort(w->At.begin(), w->At.end());
        w->At.erase(std::unique(w->At.begin(), w->At.end()), w->At.end());
    }

    const std::vector<std::uint16_t>& lit = LitOf(radii);
    std::array<std::int32_t, Lanes> firstLit{};
    RunWalk(lit, std::array<double, Lanes>{}, false, on, &firstLit);
    // The walk looked for lit positions only below this one, so lanes still at -1 are searched
    // from here on.
    const std::int32_t onEnd = on.At.empty() ? 0 : on.At.back();
    for (int lane = 0; lane < Lanes; ++lane) {
        const auto l = static_cast<std::size_t>(lane);
        if (firstLit[l] < 0)
            firstLit[l] = FirstLitFrom(radii[l], onEnd);
        covered[l] = firstLit[l] >= 0;
        if (covered[l]) {
            // Finds the distance that holds the first lit position: with Start = {0, 4, 12} and
            // position 5, upper_bound gives index 2, so the distance is 1.
            const auto id = std::upper_bound(list_.Start.begin(), list_.Start.end(), firstLit[l]) - list_.Start.begin() - 1;
            earliest[l] = list_.Delay[static_cast<std::size_t>(id)];
        }
    }
    std::array<double, Lanes> offStart;
    // Matters only when there is no signal-on point; the off values then start from the response
    // the model already holds, which is why the key includes it in that case.
    offStart.fill(m.LastOnResponse);
    if (lastOnNeeded) {
        lastOn = on.Sums[static_cast<std::size_t>(on.IndexOf(t.Arrived[static_cast<std::size_t>(t.LastOnPoint)]))];
        offStart = lastOn;
    }
    if (offNeeded)
        RunWalk(lit, offStart, true, off, nullptr);

    for (int lane = 0; lane < Lanes; ++lane) {
        std::vector<double>& v = values[static_cast<std::size_t>(lane)];
        v.assign(static_cast<std::size_t>(end - begin), 0.0);
        for (std::int32_t k = begin; k < end; ++k) {
            if (!t.Walked(k))
                continue;
            const std::int32_t arrived = t.Arrived[static_cast<std::size_t>(k)];
            const Walk& w = t.On[static_cast<std::size_t>(k)] ? on : off;
            v[static_cast<std::size_t>(k - begin)] = w.Sums[static_cast<std::size_t>(w.IndexOf(arrived))][static_cast<std::size_t>(lane)];
        }
    }
    return lastOnNeeded;
}

// Covers 32 radii in steps of 1 from the given one, in two groups of 16: from radius 5, group 1
// lane 3 holds 5 + 19 = 24. A sweep that rises by 1 thus recomputes only once every 32 radii.
void MaskedSweep::ComputeBatch(const Model& m, double radius)
{
    batch_.assign(BatchRadii, Radius{});
    for (int group = 0; group < BatchRadii / Lanes; ++group) {
        std::array<double, Lanes> radii;
        for (int lane = 0; lane < Lanes; ++lane)
            radii[static_cast<std::size_t>(lane)] = radius + (group * Lanes + lane);
        std::array<std::vector<double>, Lanes> values;
        std::array<bool, Lanes> covered{};
        std::array<double, Lanes> earliest{};
        std::array<double, Lanes> lastOn{};
        const bool hasLastOn = ValuesOf(m, radii, m.PSTHbegin, m.PSTHend, values, covered, earliest, false, lastOn);
        for (int lane = 0; lane < Lanes; ++lane) {
            const auto l = static_cast<std::size_t>(lane);
            Radius& r = batch_[static_cast<std::size_t>(group * Lanes + lane)];
            r.Bits = std::bit_cast<std::uint64_t>(radii[l]);
            r.Covered = covered[l];
            r.Earliest = earliest[l];
            r.HasLastOn = hasLastOn;
            r.LastOn = lastOn[l];
            r.Values = std::move(values[l]);
        }
    }
}

// Returns false for a radius it does not handle. The model's results are written only after the
// radius is known to cover a listed point.
bool MaskedSweep::RecordRadius(Model& m)
{
    if (m.PSTHNormalMode || (m.StimulusType != 1 && m.StimulusType != 2) || StimulusCentreX(m) != CentreX
        || StimulusCentreY(m) != CentreY)
        return false;
    // These checks come first because the code below indexes values_ and ExperimentResults without
    // testing the range, and because SetTimeAxis throws for a TimeScale of 0.
    if (!RecordingRangeValid(m) || !TimeAxisDefined(m))
        return false;
    // A grating of width 0 makes the build fail, which the whole computation reports.
    if (m.StimulusType == 2 && !(m.RadiusOfStimulus * 2 != 0))
        return false;
    if (!UpdateList(m))
        return false;

    // The time axis as the computation sets it; put back if the radius is refused.
    const double signalOn = m.SignalOnDuration, duration = m.PSTHDuration;
    const std::int32_t turnOff = m.TurnOffSignalPSTHResponse, endPoint = m.PSTHEndPoint;
    SetTimeAxis(m);
    const SweepTimes& t = UpdateSweepTimes(m, list_, times_);
    // Set before any batch is computed, since LitOf and FirstLitFrom read both members.
    type_ = m.StimulusType;
    inverted_ = m.InvertedStimulus != 0;
    if (type_ == 2)
        UpdateAcross(m);
    // The rotation is entered as 0 for a disc, and LastOnResponse only when there is no signal-on
    // point, so that changes without effect on the values do not discard the batch.
    const Key key{list_.Field,
                  type_,
                  inverted_,
                  type_ == 2 ? std::bit_cast<std::uint64_t>(m.RotationOfStimulusRadians) : 0,
                  t.TimeScale,
                  t.SignalOn,
                  t.EndPoint,
                  m.PSTHbegin,
                  m.PSTHend,
                  t.LastOnPoint == 0 ? std::bit_cast<std::uint64_t>(m.LastOnResponse) : 0};
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(m.RadiusOfStimulus);
    const auto find = [&] {
        return std::find_if(batch_.begin(), batch_.end(), [bits](const Radius& r) { return r.Bits == bits; });
    };
    // The batch is rebuilt when an input changed, when UpdateList emptied it, or when the radius
    // is not among its entries bit for bit.
    if (!(key == key_) || find() == batch_.end()) {
        key_ = key;
        ComputeBatch(m, m.RadiusOfStimulus);
    }
    const Radius& r = *find();
    if (!r.Covered) {
        m.SignalOnDuration = signalOn;
        m.PSTHDuration = duration;
        m.TurnOffSignalPSTHResponse = turnOff;
        m.PSTHEndPoint = endPoint;
        return false;
    }

    m.StimulusBrightening = 200;
    m.GratingBarWidth = m.RadiusOfStimulus * 2;
    m.EarliestArrival = r.Earliest;
    if (r.HasLastOn)
        m.LastOnResponse = r.LastOn;
    // The spontaneous activity is added here and not stored in the batch, so it can change without
    // a new computation. values_ is indexed by the point's own number, as RangeMean expects.
    for (std::int32_t k = m.PSTHbegin; k < m.PSTHend; ++k)
        values_[static_cast<std::size_t>(k)] = r.Values[static_cast<std::size_t>(k - m.PSTHbegin)] + m.SpontaneousActivity;
    m.ExperimentResults[static_cast<std::size_t>(m.ExperimentStep)] = RangeMean(m, values_.data());
    recorded_ = m.RadiusOfStimulus;
    return true;
}

// Walks the full range of points for the recorded radius, using the list, times and stimulus type
// that RecordRadius left in the members.
void MaskedSweep::FillPsth(Model& m)
{
    std::array<double, Lanes> radii;
    // All lanes get the same radius and only lane 0 is used.
    radii.fill(recorded_);
    std::array<std::vector<double>, Lanes> values;
    std::array<bool, Lanes> covered{};
    std::array<double, Lanes> earliest{};
    std::array<double, Lanes> lastOn{};
    if (ValuesOf(m, radii, 0, PSTHPointCount, values, covered, earliest, true, lastOn))
        m.LastOnResponse = lastOn[0];
    std::copy(values[0].begin(), values[0].end(), m.PSTHOutput.begin());
    // Must follow the copy, because the values from ValuesOf do not include this activity.
    AddSpontaneousActivity(m);
}

} // namespace virelon::sim
