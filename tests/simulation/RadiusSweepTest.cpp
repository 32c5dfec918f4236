// The radius sweep from running sums (a centred disc) and masked sums (any other centred
// stimulus) against the literal computation of every radius: the same recorded means, the same
// PSTH for any recorded radius, and the whole computation wherever the sums do not apply.

#include "SimulationChain.h"

#include "model/ParameterRanges.h"
#include "simulation/Sweep.h"
#include "simulation/SweepSums.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace virelon {
namespace {

using test::SameBits;

// The same run as the sweep does it: the sums where they apply, else the whole computation.
// Returns whether the sums recorded the radius.
bool SweepRun(Model& m, sim::SweepSums& sums)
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
    const auto grating = [](double degrees, int inverted) {
        return [=](Model& m) {
            m.StimulusType = 2;
            m.RotationOfStimulus = degrees;
            m.RotationOfStimulusRadians = RadiansOf(degrees);
            m.InvertedStimulus = inverted;
        };
    };
    const auto both = [](auto a, auto b) {
        return [=](Model& m) {
            a(m);
            b(m);
        };
    };
    const auto inverted = [](Model& m) { m.InvertedStimulus = 1; };
    const auto intoSignalOff = [](Model& m) {
        m.PSTHbegin = 150;
        m.PSTHend = 300; // the switch-off is at point 195
    };
    const auto centreDelay0 = [](Model& m) { m.DistanceToSoma = 0; };
    const Case cases[] = {
        {"largest field", largest, {0, 1, 2, 120, 248}, true},
        {"default field", [](Model&) {}, {0, 1, 2, 36, 105}, true},
        {"range into the signal-off phase", intoSignalOff, {0, 3, 60, 105}, true},
        {"centre with delay 0", centreDelay0, {0, 1, 2, 50}, true},
        {"inverted disc", inverted, {0, 5, 80}, true},
        {"inverted disc, largest field", both(largest, inverted), {0, 1, 200, 248}, true},
        {"inverted disc, range into the signal-off phase", both(inverted, intoSignalOff), {0, 7, 100}, true},
        {"inverted disc, centre with delay 0", both(inverted, centreDelay0), {0, 1, 33}, true},
        {"grating, largest field", both(largest, grating(0, 0)), {1, 2, 40, 248}, true},
        {"grating turned by 30 degrees", grating(30, 0), {1, 5, 80}, true},
        {"grating turned by 30 degrees, largest field", both(largest, grating(30, 0)), {1, 90, 248}, true},
        {"grating turned by 90 degrees", grating(90, 0), {1, 4, 50}, true},
        {"inverted grating", grating(0, 1), {1, 2, 3, 70}, true},
        {"inverted grating turned by 45 degrees, largest field", both(largest, grating(45, 1)), {1, 130, 248},
         true},
        {"grating, range into the signal-off phase", both(grating(30, 0), intoSignalOff), {1, 2, 64, 105}, true},
        {"inverted grating, centre with delay 0", both(grating(10, 1), centreDelay0), {1, 2, 3, 45}, true},
        {"grating, field changed between two radii",
         grating(0, 0),
         {1, 2, 3, 4, 60}, true, 2,
         [](Model& m) {
             m.Speed = 20;
             m.ExponentialDecay = 0.02;
         }},
        {"negative speed", [](Model& m) { m.Speed = -11; }, {0, 5, 80}, false},
        {"grating, negative speed", both([](Model& m) { m.Speed = -11; }, grating(30, 0)), {1, 5, 80}, false},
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

        sim::SweepSums sums;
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
            EXPECT_TRUE(SameBits(std::vector{fast->EarliestArrival, fast->SignalOnDuration, fast->GratingBarWidth},
                                 std::vector{literal->EarliestArrival, literal->SignalOnDuration,
                                             literal->GratingBarWidth}))
                << "radius " << r;
            if (lastFromSums) {
                // The PSTH of any recorded radius, not only the last one.
                sums.FillPsth(*fast);
                EXPECT_TRUE(SameBits(fast->PSTHOutput, literal->PSTHOutput)) << "radius " << r;
                EXPECT_TRUE(SameBits(std::vector{fast->LastOnResponse}, std::vector{literal->LastOnResponse}))
                    << "radius " << r;
            }
            if (r == c.changeAfter) {
                // A committed edit between two radii rebuilds the field.
                c.change(*fast);
                c.change(*literal);
                sim::BuildReceptiveField(*fast);
            }
        }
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

// The sweep's own loop over a plain radius control.
class Radius : public sim::SweepRadius {
public:
    explicit Radius(Model& m) : m_(m) {}
    int Position() const override { return position_; }
    int Min() const override { return 0; }
    void SetPosition(int position) override
    {
        if (position == position_)
            return;
        position_ = position;
        m_.RadiusOfStimulus = position;
    }

private:
    Model& m_;
    int position_ = -1;
};

// A stop asked in the middle of a batch of radii computed ahead: the radii after it stay 0, as in
// a literal sweep stopped there.
TEST(RadiusSweep, StoppedSweepRecordsOnlyTheRadiiItReached)
{
    for (const int type : {1, 2}) {
        SCOPED_TRACE(type);
        auto fast = test::NewModel();
        fast->StimulusType = type;
        fast->InvertedStimulus = 1;
        auto literal = std::make_unique<Model>(*fast);
        sim::BuildReceptiveField(*fast);
        constexpr int stopAfter = 12;

        sim::SweepSums sums;
        bool lastFromSums = false;
        Radius fastRadius(*fast);
        sim::StartSweep(*fast, fastRadius);
        const bool fastStopped = sim::RunSweepSteps(
            *fast, fastRadius, [&] { lastFromSums = SweepRun(*fast, sums); },
            [&] { fast->ExperimentStopRequested = fastRadius.Position() == stopAfter; });
        ASSERT_TRUE(lastFromSums);
        sums.FillPsth(*fast);

        Radius literalRadius(*literal);
        sim::StartSweep(*literal, literalRadius);
        const bool literalStopped = sim::RunSweepSteps(
            *literal, literalRadius, [&] { sim::RunChain(*literal, sim::LiteralSteps); },
            [&] { literal->ExperimentStopRequested = literalRadius.Position() == stopAfter; });

        EXPECT_TRUE(fastStopped);
        EXPECT_TRUE(literalStopped);
        EXPECT_EQ(fast->ExperimentRadiiComputed, literal->ExperimentRadiiComputed);
        EXPECT_NE(fast->ExperimentResults[stopAfter], 0);
        EXPECT_EQ(fast->ExperimentResults[stopAfter + 1], 0);
        EXPECT_TRUE(SameBits(fast->ExperimentResults, literal->ExperimentResults));
        EXPECT_TRUE(SameBits(fast->PSTHOutput, literal->PSTHOutput));
    }
}

} // namespace
} // namespace virelon
