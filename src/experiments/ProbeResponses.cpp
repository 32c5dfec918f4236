/*
 * Computes the mean PSTH response to one stimulus after another without rerunning the simulation
 * for each. The constructor does the work that no probe changes: it builds the field and time
 * axis, lists delay and weight per distance, and stores for each time point how many distances
 * have arrived. MeanOf then has a Count method fill counts_ and touched_, and MeanFromCounts turns
 * them into a mean and empties them again. That emptying matters, because the next probe adds to
 * whatever is left in both. Where the shortcut does not hold, MeanByWholeComputation runs the
 * chain on a private copy of the model.
 */
#include "experiments/ProbeResponses.h"

#include "model/Errors.h"
#include "simulation/Chain.h"
#include "simulation/FieldGeometry.h"
#include "simulation/Psth.h"
#include "simulation/Stimulus.h"
#include "simulation/StimulusShape.h"
#include "simulation/Sweep.h"
#include "simulation/SweepList.h"

#include <algorithm>
#include <cmath>

namespace virelon::exp {

ProbeResponses::ProbeResponses(Model& m) : m_(m)
{
    sim::BuildReceptiveField(m);
    sim::SetTimeAxis(m);
    if (const std::string problem = sim::SweepRangeProblem(m); !problem.empty())
        throw VirelonError(problem);
    // Kept as the starting level of the signal-off walk for a time axis on which no point falls
    // within the signal-on time.
    lastOnBefore_ = m.LastOnResponse;

    sim::SweepList list;
    sim::UpdateSweepList(m, list);
    // Without a delay above 0 the walk would add the delay-0 points too: the whole computation.
    fast_ = list.Usable && list.FirstId < list.InsideIds;
    if (!fast_) {
        // Copied after the field and time axis are set in m, so the copy starts with both.
        copy_ = std::make_unique<Model>(m);
        copy_->PSTHNormalMode = false;
        copy_->ExperimentStep = 0;
        return;
    }
    // Ids are rebased from here on: index d of delay_, weight_ and counts_ stands for distance id
    // firstId_ + d. With firstId_ 3, id 10 is found at index 7.
    firstId_ = list.FirstId;
    insideIds_ = list.InsideIds;
    delay_ = std::move(list.Delay);
    weight_ = std::move(list.Weight);
    counts_.assign(delay_.size(), 0);
    touched_.reserve(delay_.size());

    // Capped at PSTHPointCount, the size of arrived_ and values_, so a walked point is a valid
    // index into both.
    walkEnd_ = std::min(m.PSTHEndPoint, PSTHPointCount);
    arrived_.assign(PSTHPointCount, 0);
    values_.assign(PSTHPointCount, 0.0);
    // The thresholds exactly as the walk forms them.
    const auto arrivedBy = [this](double time) {
        // The binary search relies on delay_ being in ascending order. Its result is a count, not
        // an index: delays 2, 3, 5 and time 3 give 2.
        return static_cast<std::int32_t>(
            std::partition_point(delay_.begin(), delay_.end(), [time](double d) { return d <= time; }) - delay_.begin());
    };
    for (std::int32_t i = 1; i < walkEnd_; ++i) {
        const double t = i * m.TimeScale;
        if (t <= m.SignalOnDuration) {
            arrived_[static_cast<std::size_t>(i)] = arrivedBy(t);
            lastOnPoint_ = i;
        } else {
            // Signal-off starts the delays again from zero. With TimeScale 0.5 and
            // SignalOnDuration 10, point 20 (t = 10) is the last on point, and point 21 is
            // compared with 0.5.
            arrived_[static_cast<std::size_t>(i)] = arrivedBy(t - m.SignalOnDuration);
        }
    }
}

ProbeResponses::~ProbeResponses() = default;

double ProbeResponses::MeanOf(const Probe& probe)
{
    if (probe.Type == 2 && probe.Radius * 2 == 0) {
        // As the stimulus build: the division by the bar width fails at the first pixel.
        const double radians = m_.RotationOfStimulusRadians;
        const double cx = ImageWidth / 2 + std::floor(probe.XOffset);
        const double cy = ImageHeight / 2 - std::floor(probe.YOffset);
        // The numerator at pixel (0, 0) decides which error it is: 0 / 0 is an invalid operation,
        // anything else over 0 a division by zero.
        if (cx * std::cos(radians) - cy * std::sin(radians) == 0)
            throw InvalidOperationError();
        throw DivisionByZeroError();
    }
    if (!fast_)
        return MeanByWholeComputation(probe);
    if (probe.Type == 1)
        CountDisc(probe);
    else if (probe.Type == 2)
        CountGrating(probe);
    // Another type builds no mask: the whole computation keeps whatever the model's mask holds.
    else
        return MeanByWholeComputation(probe);
    return MeanFromCounts();
}

// Makes the copy on first need and keeps it; each call then sets just the four stimulus fields
// from the probe. The mean is read from slot 0, which goes with ExperimentStep 0.
double ProbeResponses::MeanByWholeComputation(const Probe& probe)
{
    if (!copy_) {
        copy_ = std::make_unique<Model>(m_);
        copy_->PSTHNormalMode = false;
        copy_->ExperimentStep = 0;
    }
    Model& c = *copy_;
    c.StimulusType = probe.Type;
    c.RadiusOfStimulus = probe.Radius;
    c.StimulusXOffset = probe.XOffset;
    c.StimulusYOffset = probe.YOffset;
    covered_ = sim::RunChain(c);
    return c.ExperimentResults[0];
}

void ProbeResponses::CountDisc(const Probe& probe)
{
    const double cx = ImageWidth / 2 + std::floor(probe.XOffset);
    const double cy = ImageHeight / 2 - std::floor(probe.YOffset);
    const double bound = sim::LargestSquareWithin(probe.Radius);
    const bool inverted = m_.InvertedStimulus != 0;
    const sim::DistanceIdType* id = sim::Geometry().DistanceId.data();
    // A distance enters touched_ only when its count leaves zero, so it is listed once however
    // many pixels share it. Ids before firstId_ are skipped; the upper end is not tested here, so
    // callers must pass field pixels only.
    const auto count = [this, id](std::int32_t p) {
        const std::int32_t d = id[p] - firstId_;
        if (d >= 0 && counts_[static_cast<std::size_t>(d)]++ == 0)
            touched_.push_back(d);
    };
    const bool anywhere = std::isfinite(cx) && std::isfinite(cy) && bound >= 0;
    if (inverted || (anywhere && std::isinf(bound))) {
        // Most of the field may be lit: every field pixel is tested.
        sim::ForDiscColumns(insideIds_, [&](int begin, int end) {
            // Pixels are numbered down the columns, so one run shares its x, and y is what remains
            // of the index.
            const int x = begin / ImageHeight;
            for (int p = begin; p < end; ++p)
                if ((sim::shape::SquaredDistance(cx, cy, x, p - x * ImageHeight) <= bound) != inverted)
                    count(p);
        });
        return;
    }
    // A centre that is not finite, or a bound that is negative or NaN, lights nothing, and no
    // distance is counted.
    if (!anywhere)
        return;
    // The pixels of the disc's square that lie in the field's square, a pixel wider on each side
    // than the square root says; the per-pixel test decides.
    const double half = std::sqrt(bound) + 1;
    const double field = std::min<double>(ImageWidth / 2, std::floor(m_.RadiusOfReceptiveField)) + 1;
    // Clamped into the picture (and one past it) before becoming integers: the centre may lie far off.
    const auto within = [](double v, int last) { return static_cast<int>(std::clamp(v, -1.0, double(last + 1))); };
    const int x0 = within(std::max(std::ceil(cx - half), ImageWidth / 2 - field), ImageWidth - 1);
    const int x1 = within(std::min(std::floor(cx + half), ImageWidth / 2 + field), ImageWidth - 1);
    const int y0 = within(std::max(std::ceil(cy - half), ImageHeight / 2 - field), ImageHeight - 1);
    const int y1 = within(std::min(std::floor(cy + half), ImageHeight / 2 + field), ImageHeight - 1);
    // A disc wholly beside the picture ends up with a start past its end, so the loop does not
    // run.
    for (int x = std::max(x0, 0); x <= std::min(x1, ImageWidth - 1); ++x)
        for (int y = std::max(y0, 0); y <= std::min(y1, ImageHeight - 1); ++y) {
            const std::int32_t p = PixelIndex(x, y);
            if (id[p] < insideIds_ && sim::shape::SquaredDistance(cx, cy, x, y) <= bound)
                count(p);
        }
}

void ProbeResponses::CountGrating(const Probe& probe)
{
    const double cx = ImageWidth / 2 + std::floor(probe.XOffset);
    const double cy = ImageHeight / 2 - std::floor(probe.YOffset);
    const sim::shape::GratingFrame frame = sim::shape::GratingFrameAt(cx, cy, m_.RotationOfStimulusRadians);
    const double width = probe.Radius * 2;
    const bool inverted = m_.InvertedStimulus != 0;
    const sim::DistanceIdType* id = sim::Geometry().DistanceId.data();
    sim::ForDiscColumns(insideIds_, [&](int begin, int end) {
        const int x = begin / ImageHeight;
        // LitBars answers for two rows at a time. In a run of odd length the last pair reaches
        // past the end, and the test on p + k drops its second half.
        for (int p = begin; p < end; p += 2) {
            const int y = p - x * ImageHeight;
            const sim::shape::Doubles lit = sim::shape::LitBars(sim::shape::AcrossBars(frame, x, y), width, inverted);
            for (int k = 0; k < 2 && p + k < end; ++k) {
                const std::int32_t d = id[p + k] - firstId_;
                // The increment stands last in the condition, so an unlit pixel or an unlisted
                // distance leaves the counts alone.
                if (lit[k] > 0 && d >= 0 && counts_[static_cast<std::size_t>(d)]++ == 0)
                    touched_.push_back(d);
            }
        }
    });
}

// Both walks below need touched_ in ascending order. With many distances touched, reading them off
// counts_ gives that order directly; with few, sorting is less work. Of 800 distances, 101 touched
// are read off and 100 are sorted.
double ProbeResponses::MeanFromCounts()
{
    // The counted distances in the walk's order.
    if (touched_.size() > counts_.size() / 8) {
        touched_.clear();
        for (std::size_t d = 0; d < counts_.size(); ++d)
            if (counts_[d] > 0)
                touched_.push_back(static_cast<std::int32_t>(d));
    } else {
        std::sort(touched_.begin(), touched_.end());
    }
    covered_ = !touched_.empty();

    const std::int32_t begin = m_.PSTHbegin;
    const std::int32_t end = m_.PSTHend;
    // Points after the recorded range are not computed, but earlier ones are, since each value
    // builds on the one before. With lastOnPoint_ 20, walkEnd_ 100 and PSTHend 50, the on walk
    // covers 1 to 20 and the off walk 21 to 49.
    const std::int32_t lastNeeded = std::min(end - 1, walkEnd_ - 1);
    const bool offNeeded = lastNeeded > lastOnPoint_;
    const std::int32_t onUpTo = offNeeded ? lastOnPoint_ : lastNeeded;
    const std::size_t size = touched_.size();

    double sum = 0.0;
    std::size_t next = 0;
    for (std::int32_t i = 1; i <= onUpTo; ++i) {
        // next is not reset between points, so a distance is added once, at the first point whose
        // threshold it meets, and stays in the sum.
        for (const std::int32_t a = arrived_[static_cast<std::size_t>(i)]; next < size && touched_[next] < a; ++next) {
            const double w = weight_[static_cast<std::size_t>(touched_[next])];
            // Repeated addition is deliberate: n * w rounds differently and could change the last
            // bits.
            for (std::int32_t n = counts_[static_cast<std::size_t>(touched_[next])]; n > 0; --n)
                sum += w;
        }
        values_[static_cast<std::size_t>(i)] = sum;
    }
    if (offNeeded) {
        double value = lastOnPoint_ > 0 ? values_[static_cast<std::size_t>(lastOnPoint_)] : lastOnBefore_;
        // The off walk starts again at the nearest distance and takes the weights away in the
        // order they came.
        next = 0;
        for (std::int32_t i = lastOnPoint_ + 1; i <= lastNeeded; ++i) {
            for (const std::int32_t a = arrived_[static_cast<std::size_t>(i)]; next < size && touched_[next] < a;
                 ++next) {
                const double w = weight_[static_cast<std::size_t>(touched_[next])];
                for (std::int32_t n = counts_[static_cast<std::size_t>(touched_[next])]; n > 0; --n)
                    value -= w;
            }
            values_[static_cast<std::size_t>(i)] = value;
        }
    }

    double total = 0;
    // Points outside the walk, such as point 0, contribute the spontaneous activity alone yet
    // still count in the divisor. Values left by an earlier probe are not read, as each walked
    // point in the range has just been rewritten.
    for (std::int32_t k = begin; k < end; ++k)
        total += ((k >= 1 && k < walkEnd_) ? values_[static_cast<std::size_t>(k)] : 0.0) + m_.SpontaneousActivity;
    // Only the touched entries can be nonzero, so clearing these empties the whole table at a cost
    // that follows the stimulus.
    for (const std::int32_t d : touched_)
        counts_[static_cast<std::size_t>(d)] = 0;
    touched_.clear();
    return total / (end - begin);
}

} // namespace virelon::exp
