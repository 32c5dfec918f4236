// The radius sweep from running sums against the literal computation of every radius: the same
// recorded means and the same PSTH left behind, and the whole computation wherever the sums do
// not apply.

#include "SimulationChain.h"

#include "model/ParameterRanges.h"
#include "simulation/RadiusSweep.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace virelon {
namespace {

using test::SameBits;

// The same run as the sweep does it: the sums where they apply, else the whole computation.
// Returns whether the sums recorded the radius.
bool SweepRun(Model& m, sim::DiscSweep& sums)
{
    if (sums.RecordRadius(m))
        return true;
    sim::RunChain(m);
    return false;
}

struct Case {
    const char* name;
    std::function<void(Model&)> setUp;
    std::vector<int> radii;
    bool fromSums;                          // whether the sums are expected to record (most radii)
    int changeAfter = -1;                   // a radius after which the field changes
    std::function<void(Model&)> change = {};
};

TEST(RadiusSweep, RecordsAndLeavesBehindTheBitsOfTheLiteralComputation)
{
    const auto largest = [](Model& m) {
        m.DistanceToSoma = 50;
        m.Speed = 26;
        m.Period = 13;
    };
    const Case cases[] = {
        {"largest field", largest, {0, 1, 2, 120, 248}, true},
        {"default field", [](Model&) {}, {0, 1, 2, 36, 105}, true},
        {"range into the signal-off phase",
         [](Model& m) {
             m.PSTHbegin = 150;
             m.PSTHend = 300; // the switch-off is at point 195
         },
         {0, 3, 60, 105},
         true},
        {"centre with delay 0", [](Model& m) { m.DistanceToSoma = 0; }, {0, 1, 2, 50}, true},
        {"inverted disc", [](Model& m) { m.InvertedStimulus = 1; }, {0, 5, 80}, false},
        {"grating", [](Model& m) {
             m.StimulusType = 2;
             m.RotationOfStimulus = 30;
             m.RotationOfStimulusRadians = RadiansOf(30);
         },
         {1, 5, 80}, false},
        {"grating, field changed between two radii",
         [](Model& m) { m.StimulusType = 2; },
         {1, 2, 3, 4, 60}, false, 2,
         [](Model& m) {
             m.Speed = 20;
             m.ExponentialDecay = 0.02;
         }},
        {"negative speed", [](Model& m) { m.Speed = -11; }, {0, 5, 80}, false},
        {"field changed between two radii", [](Model&) {}, {0, 1, 2, 3, 4, 90}, true, 2,
         [](Model& m) {
             m.DistanceToSoma = 30;
             m.ExponentialDecay = 0.02;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto fast = test::NewModel();
        fast->PSTHNormalMode = false;
        fast->StimulusYOffset = 0;
        c.setUp(*fast);
        auto literal = std::make_unique<Model>(*fast);
        sim::BuildReceptiveField(*fast); // the sweep starts on a built field

        sim::DiscSweep sums;
        int fromSums = 0;
        bool lastFromSums = false;
        for (int r : c.radii) {
            for (Model* m : {fast.get(), literal.get()}) {
                m->RadiusOfStimulus = r;
                m->ExperimentStep = r;
            }
            // The field pixel by pixel, the full sort, a fresh walk of the sorted positions for
            // every point; the experiment mode records the radius.
            sim::RunChain(*literal, sim::LiteralSteps);
            lastFromSums = SweepRun(*fast, sums);
            fromSums += lastFromSums;
            if (r == c.changeAfter) {
                // A committed edit between two radii rebuilds the field.
                c.change(*fast);
                c.change(*literal);
                sim::BuildReceptiveField(*fast);
            }
        }
        if (lastFromSums)
            sums.FillPsth(*fast);

        if (c.fromSums)
            EXPECT_GE(fromSums, static_cast<int>(c.radii.size()) - 1);
        else
            EXPECT_EQ(fromSums, 0);
        EXPECT_TRUE(SameBits(fast->ExperimentResults, literal->ExperimentResults));
        for (int r : c.radii)
            EXPECT_NE(fast->ExperimentResults[r], 0) << "radius " << r;
        EXPECT_TRUE(SameBits(fast->PSTHOutput, literal->PSTHOutput));
        EXPECT_TRUE(SameBits(std::vector{fast->LastOnResponse, fast->EarliestArrival, fast->SignalOnDuration,
                                         fast->GratingBarWidth},
                             std::vector{literal->LastOnResponse, literal->EarliestArrival, literal->SignalOnDuration,
                                         literal->GratingBarWidth}));
        EXPECT_EQ(fast->TurnOffSignalPSTHResponse, literal->TurnOffSignalPSTHResponse);
        EXPECT_EQ(fast->PSTHEndPoint, literal->PSTHEndPoint);
    }
}

} // namespace
} // namespace virelon
