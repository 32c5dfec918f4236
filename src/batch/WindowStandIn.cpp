#include "batch/WindowStandIn.h"

#include "model/Errors.h"
#include "model/NumberText.h"
#include "persistence/Settings.h"
#include "simulation/Chain.h"
#include "simulation/Psth.h"
#include "simulation/SweepSums.h"
#include "simulation/Sweep.h"

#include <algorithm>
#include <bit>
#include <initializer_list>
#include <functional>
#include <utility>

namespace virelon {

bool WindowStandIn::Bar::SetPosition(int position)
{
    position = std::clamp(position, Min, Max);
    if (position == Position)
        return false;
    Position = position;
    return true;
}

// A minimum above the maximum raises the maximum, and the reverse, as the window's bars do.
void WindowStandIn::Bar::SetMin(int min)
{
    Min = min;
    Max = std::max(Max, min);
    Position = std::clamp(Position, Min, Max);
}

void WindowStandIn::Bar::SetMax(int max)
{
    Max = max;
    Min = std::min(Min, max);
    Position = std::clamp(Position, Min, Max);
}

WindowStandIn::WindowStandIn()
{
    // A new bar stands at 0, clamped into its range.
    for (const ParameterRange& r : ParameterRanges) {
        Bar& bar = BarOf(r.Id);
        bar.Min = r.Min;
        bar.Max = r.Max;
        bar.Position = std::clamp(0, r.Min, r.Max);
    }
    // The start-up step on the defaults; they compute without an error.
    ApplyState();
}

void WindowStandIn::SetBarPosition(Param p, int position, bool keepValue)
{
    const ParameterRange& r = RangeOf(p);
    if (!BarOf(p).SetPosition(position) || keepValue)
        return;
    if (r.Value)
        (*m_).*r.Value = ValueAtPosition(BarOf(p).Position, r.Scale);
    else
        (*m_).*r.IntValue = BarOf(p).Position;
    if (p == Param::RotationOfStimulus)
        m_->RotationOfStimulusRadians = RadiansOf(m_->RotationOfStimulus);
}

void WindowStandIn::Settle(Param p, bool keepInsideRange)
{
    const ParameterRange& r = RangeOf(p);
    const Bar& bar = BarOf(p);
    const double value = r.Value ? (*m_).*r.Value : static_cast<double>((*m_).*r.IntValue);
    SetBarPosition(p, ScaledPosition(value, r.Scale),
                   keepInsideRange && InsideBarRange(value, r.Scale, bar.Min, bar.Max));
}

bool WindowStandIn::CalculatePsth()
{
    Model& m = *m_;
    m.PSTHComputing = 1;
    // The field build takes these three from their edits, which show the number text.
    for (double* v : {&m.DistanceToSoma, &m.Speed, &m.Period})
        *v = TextToFloat(FloatToText(*v));
    builtField_.reset();
    const double radius = sim::BuildReceptiveField(m);
    builtField_ = FieldKeyOf(m);
    Bar& radiusBar = BarOf(Param::RadiusOfReceptiveField);
    radiusBar.SetMin(0);
    radiusBar.SetMax(FloorToInt32(radius));
    radiusBar.SetPosition(radiusBar.Max);
    sim::BuildStimulus(m);
    const bool covered = sim::CoverageTest(m);
    sim::ComputePsth(m);
    for (Param p : {Param::PSTHbegin, Param::PSTHend}) {
        BarOf(p).SetMin(0);
        BarOf(p).SetMax(m.TurnOffSignalPSTHResponse);
    }
    m.PSTHComputing = 0;
    return covered;
}

bool WindowStandIn::FieldAsBuilt() const
{
    const Model& m = *m_;
    if (!builtField_ || *builtField_ != FieldKeyOf(m))
        return false;
    // The build reads these three back from their number text.
    for (const double v : {m.DistanceToSoma, m.Speed, m.Period})
        if (std::bit_cast<std::uint64_t>(TextToFloat(FloatToText(v))) != std::bit_cast<std::uint64_t>(v))
            return false;
    return true;
}

bool WindowStandIn::ApplyState()
{
    Model& m = *m_;
    ClampValuesReadFromFile(m);
    for (Param p : FieldBarsSettledFirst)
        Settle(p, true);
    for (Param p : BarsSettledAfterTheStimulusType)
        Settle(p, true);
    m.PSTHComputing = 0;
    const bool covered = CalculatePsth();
    for (Param p : {Param::PSTHbegin, Param::PSTHend}) {
        BarOf(p).SetMin(0);
        BarOf(p).SetMax(m.TurnOffSignalPSTHResponse);
    }
    Settle(Param::PSTHbegin, false);
    Settle(Param::PSTHend, false);
    return covered;
}

bool WindowStandIn::Load(const std::string& path, std::optional<std::int32_t> begin, std::optional<std::int32_t> end)
{
    Model& m = *m_;
    LoadParameterFile(m, path);
    if (begin)
        m.PSTHbegin = *begin;
    if (end)
        m.PSTHend = *end;
    return ApplyState();
}

namespace {
// The radius bar as the sweep moves it; its change handler sets RadiusOfStimulus.
class RadiusBar : public sim::SweepRadius {
public:
    RadiusBar(const WindowStandIn::Bar& bar, std::function<void(int)> set) : bar_(bar), set_(std::move(set)) {}
    int Position() const override { return bar_.Position; }
    int Min() const override { return bar_.Min; }
    void SetPosition(int position) override { set_(position); }

private:
    const WindowStandIn::Bar& bar_;
    std::function<void(int)> set_;
};
} // namespace

int WindowStandIn::RunSweep()
{
    Model& m = *m_;
    Bar& begin = BarOf(Param::PSTHbegin);
    Bar& end = BarOf(Param::PSTHend);
    if (end.Position < begin.Position) {
        std::swap(begin.Position, end.Position);
        m.PSTHbegin = begin.Position;
        m.PSTHend = end.Position;
    }
    if (const std::string problem = sim::SweepRangeProblem(m); !problem.empty())
        throw VirelonError(problem);

    struct Restore {
        Model& m;
        ~Restore()
        {
            m.PSTHNormalMode = true;
            m.ExperimentStopRequested = false;
        }
    } restore{m};
    RadiusBar radius(BarOf(Param::RadiusOfStimulus), [this](int p) { SetBarPosition(Param::RadiusOfStimulus, p); });
    sim::StartSweep(m, radius);
    // A centred stimulus is recorded from sums while the field is the one the last build made
    // (nothing changes it between radii here); anything else runs the whole computation.
    sim::SweepSums sums;
    bool lastFromSums = false;
    int misses = 0;
    sim::RunSweepSteps(
        m, radius,
        [&] {
            lastFromSums = FieldAsBuilt() && sums.RecordRadius(m);
            if (!lastFromSums && !CalculatePsth())
                ++misses;
        },
        [] {});
    if (lastFromSums)
        sums.FillPsth(m);
    return misses;
}

} // namespace virelon
