#include "batch/WindowStandIn.h"

#include "model/Errors.h"
#include "persistence/Settings.h"
#include "simulation/Chain.h"
#include "simulation/Psth.h"
#include "simulation/SweepSums.h"
#include "simulation/Sweep.h"

namespace virelon {

namespace {
void SwapPlanes(Model& a, Model& b)
{
    for (const auto plane : DoublePlanes)
        (a.*plane).swap(b.*plane);
    for (const auto plane : IndexPlanes)
        (a.*plane).swap(b.*plane);
    for (const auto row : DoubleRows)
        (a.*row).swap(b.*row);
}
} // namespace

WindowStandIn::WindowStandIn()
{
    // The start-up step on the defaults; they compute without an error.
    ApplyLoadedState(*m_, bars_, *this);
    // The values are saved without the planes: they move to the saved model and straight back.
    started_ = std::make_unique<Model>(std::move(*m_));
    SwapPlanes(*started_, *m_);
    startedBars_.TakeBarsOf(bars_);
    Restart();
}

void WindowStandIn::Restart()
{
    Model next = *started_;
    SwapPlanes(next, *m_);
    next.FieldPlanesHeld = m_->FieldPlanesHeld;
    next.FieldPlanesFor = m_->FieldPlanesFor;
    next.DelayOrderValid = 0; // the sorted planes hold the last file's order
    *m_ = std::move(next);
    bars_.TakeBarsOf(startedBars_);
    builtField_.reset();
    covered_ = false;
}

void WindowStandIn::ForgetFieldPlanes() { m_->FieldPlanesHeld = Model::FieldPlanes::Unknown; }

bool WindowStandIn::ComputePsth()
{
    covered_ = CalculatePsth();
    return true;
}

bool WindowStandIn::CalculatePsth()
{
    Model& m = *m_;
    m.PSTHComputing = 1;
    builtField_.reset();
    TakeFieldValuesFromEdits(m, bars_);
    const double radius = sim::BuildReceptiveField(m);
    sim::ShowFieldRadius(m, bars_, radius);
    builtField_ = FieldKeyOf(m);
    sim::BuildStimulus(m);
    const bool covered = sim::CoverageTest(m);
    sim::ComputePsth(m);
    SetRangeBarLimits(m, bars_);
    m.PSTHComputing = 0;
    return covered;
}

bool WindowStandIn::Load(const std::string& path, std::optional<std::int32_t> begin, std::optional<std::int32_t> end,
                         const std::function<void(Model&)>& read)
{
    LoadParameterFile(*m_, path);
    if (read)
        read(*m_);
    return Apply(begin, end);
}

bool WindowStandIn::Apply(std::optional<std::int32_t> begin, std::optional<std::int32_t> end)
{
    Model& m = *m_;
    if (begin)
        m.PSTHbegin = *begin;
    if (end)
        m.PSTHend = *end;
    ApplyLoadedState(m, bars_, *this);
    return covered_;
}

namespace {
// The radius bar as the sweep moves it; its change handler sets RadiusOfStimulus.
class RadiusBar : public sim::SweepRadius {
public:
    explicit RadiusBar(ParameterBars& bars) : bars_(bars) {}
    int Position() const override { return bars_.Position(Param::RadiusOfStimulus); }
    int Min() const override { return bars_.Min(Param::RadiusOfStimulus); }
    void SetPosition(int position) override { bars_.SetPosition(Param::RadiusOfStimulus, position); }

private:
    ParameterBars& bars_;
};
} // namespace

void WindowStandIn::ExchangeReversedRange() { sim::ExchangeReversedRange(bars_); }

int WindowStandIn::RunSweep()
{
    Model& m = *m_;
    ExchangeReversedRange();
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
    RadiusBar radius(bars_);
    sim::StartSweep(m, radius);
    // A centred stimulus is recorded from sums while the field is the one the last build made
    // (nothing changes it between radii here); anything else runs the whole computation.
    sim::SweepSums sums;
    bool lastFromSums = false;
    int misses = 0;
    sim::RunSweepSteps(
        m, radius,
        [&] {
            lastFromSums = sim::FieldAsBuilt(builtField_, m, bars_) && sums.RecordRadius(m);
            if (!lastFromSums && !CalculatePsth())
                ++misses;
        },
        [] {});
    if (lastFromSums)
        sums.FillPsth(m);
    return misses;
}

} // namespace virelon
