// The whole chain against its literal form, bit for bit: every result, and every plane as a
// reader sees it. One model runs all cases in turn, as the window's does, so that what a run
// leaves behind (planes held for a field, a delay order kept per distance) meets the next one.

#include "SimulationChain.h"

#include "simulation/FieldTable.h"
#include "simulation/Literal.h"
#include "simulation/ReceptiveField.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace virelon {
namespace {

using test::RunCase;
using test::SameBits;

// The chain step by step, as RunChain runs it, with the case's hook after the stimulus build.
bool RunSteps(const RunCase& c, Model& m, const sim::ChainSteps& steps)
{
    sim::BuildReceptiveField(m, steps);
    sim::BuildStimulus(m);
    if (c.AfterStimulus)
        c.AfterStimulus(m);
    const bool covered = sim::CoverageTest(m);
    sim::ComputePsth(m, steps);
    return covered;
}

TEST(Chain, EveryResultAndPlaneHasTheBitsOfTheLiteralChain)
{
    const std::vector<RunCase> cases{
        {"defaults"},
        {.Name = "grating turned by 30 degrees", .Type = 2, .Degrees = 30},
        {.Name = "inverted disc", .Inverted = 1},
        {.Name = "inverted grating", .Type = 2, .Inverted = 1},
        {.Name = "largest field, covered whole", .DistanceToSoma = 50, .Speed = 26, .RadiusOfStimulus = 249, .YOffset = 0},
        {.Name = "range into the signal-off phase", .Begin = 150, .End = 300},
        {.Name = "range of signal-off points only, inverted grating", .Type = 2, .Inverted = 1, .Begin = 200, .End = 390},
        {.Name = "centre with zero delay", .DistanceToSoma = 0, .RadiusOfStimulus = 300},
        {.Name = "only the zero-delay centre covered", .DistanceToSoma = 0, .RadiusOfStimulus = 0, .YOffset = 0},
        {.Name = "negative speed", .Speed = -11, .ByDistance = false},
        {.Name = "negative speed and time scale", .Speed = -11, .TimeScale = -0.3, .ByDistance = false},
        {.Name = "stimulus missing the field", .RadiusOfStimulus = 10, .XOffset = 250, .YOffset = 250},
        {.Name = "time scale beyond the signal-on phase", .TimeScale = 70},
        {.Name = "attenuation NaN", .Decay = test::NaN},
        {.Name = "covered values other than 1", .ByDistance = false,
         .AfterStimulus = [](Model& m) {
             for (double& s : m.StimulusMask)
                 s *= 0.5;
         }},
        {"defaults again"},
    };
    auto fast = test::NewModel();
    for (const RunCase& c : cases) {
        SCOPED_TRACE(c.Name);
        auto literal = test::NewModel();
        for (Model* m : {fast.get(), literal.get()}) {
            test::Apply(c, *m);
            m->ExperimentStep = 7;
        }
        fast->ExperimentResults[7] = 0;
        const bool covered = RunSteps(c, *fast, sim::FastSteps);
        EXPECT_EQ(covered, RunSteps(c, *literal, sim::LiteralSteps));
        EXPECT_EQ(fast->DelayOrderHeld == Model::DelayOrder::Distances, c.ByDistance);

        EXPECT_TRUE(SameBits(fast->PSTHOutput, literal->PSTHOutput));
        EXPECT_TRUE(SameBits(fast->ExperimentResults, literal->ExperimentResults));
        EXPECT_TRUE(SameBits(std::vector{fast->LastOnResponse, fast->EarliestArrival},
                             std::vector{literal->LastOnResponse, literal->EarliestArrival}));
        EXPECT_EQ(fast->FirstFieldPosition, literal->FirstFieldPosition);
        EXPECT_TRUE(SameBits(fast->StimulusMask, literal->StimulusMask));

        // The planes left for their readers: the field's, and the delays in their order. A reader
        // of a few pixels gets the weights the plane would hold without its being written.
        Plane<double> weightAt(PixelCount);
        const sim::FieldWeights weights(*fast);
        for (std::int32_t p = 0; p < PixelCount; ++p)
            weightAt[static_cast<std::size_t>(p)] = weights[p];
        EXPECT_TRUE(SameBits(weightAt, literal->FieldWeight));
        sim::HoldFieldWeight(*fast);
        EXPECT_TRUE(SameBits(fast->FieldWeight, literal->FieldWeight));
        sim::HoldDelayOrderInPlanes(*fast);
        EXPECT_TRUE(SameBits(fast->ArrivalDelay, literal->ArrivalDelay));
        sim::HoldFieldPlanes(*fast);
        EXPECT_TRUE(SameBits(fast->PathLength, literal->PathLength));
        EXPECT_TRUE(SameBits(fast->SecondaryWeight, literal->SecondaryWeight));
        // A reader that asks again changes nothing, and neither does the response run again.
        const std::vector<double> output = fast->PSTHOutput;
        sim::HoldDelayOrderInPlanes(*fast);
        sim::ComputeTimeAxis(*fast);
        sim::ComputeResponse(*fast);
        sim::AddSpontaneousActivity(*fast);
        EXPECT_TRUE(SameBits(fast->PSTHOutput, output));
    }
}

// A sweep whose every radius is a whole run (as in the window with the pictures on), stopped after a
// few radii: each radius records the literal bits, the radii after the stop stay 0.
TEST(Chain, AStoppedSweepOfWholeRunsRecordsTheLiteralBits)
{
    const std::vector<RunCase> cases{
        {.Name = "disc", .YOffset = 0, .Begin = 0, .End = 30},
        {.Name = "inverted grating", .YOffset = 0, .Type = 2, .Inverted = 1, .Begin = 0, .End = 30},
        {.Name = "turned grating, range into the signal-off phase", .YOffset = 0, .Type = 2, .Degrees = 30,
         .Begin = 180, .End = 220},
    };
    constexpr int stopAfter = 12;
    for (const RunCase& c : cases) {
        SCOPED_TRACE(c.Name);
        auto fast = test::NewModel();
        auto literal = test::NewModel();
        for (Model* m : {fast.get(), literal.get()})
            test::Apply(c, *m);
        for (int r = c.Type == 2 ? 1 : 0; r <= stopAfter; ++r)
            for (Model* m : {fast.get(), literal.get()}) {
                m->RadiusOfStimulus = r;
                m->ExperimentStep = r;
                sim::RunChain(*m, m == fast.get() ? sim::FastSteps : sim::LiteralSteps);
            }
        EXPECT_EQ(fast->DelayOrderHeld, Model::DelayOrder::Distances);
        EXPECT_TRUE(SameBits(fast->ExperimentResults, literal->ExperimentResults));
        EXPECT_NE(fast->ExperimentResults[stopAfter], 0);
        EXPECT_EQ(fast->ExperimentResults[stopAfter + 1], 0);
        EXPECT_TRUE(SameBits(fast->PSTHOutput, literal->PSTHOutput));
        EXPECT_TRUE(SameBits(std::vector{fast->LastOnResponse}, std::vector{literal->LastOnResponse}));
    }
}

} // namespace
} // namespace virelon
