/*
 * Follows a response from the model's planes to a recorded number: the field and stimulus are
 * built, the pixels are ordered by arrival delay, their weights are summed point by point and
 * withdrawn again after the switch-off, the spontaneous activity is added, and a mean over a range
 * goes into ExperimentResults. The fast ordering and summing are held against plain versions bit
 * for bit, the time axis and boundary points against hand-worked numbers. The delay order need not
 * lie in the planes themselves, so tests that read or edit sorted planes after an ordinary build
 * call HoldDelayOrderInPlanes first.
 */
#include "SimulationChain.h"

#include "model/Errors.h"
#include "model/ParameterRanges.h"
#include "support/ErrorText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numeric>
#include <string>
#include <vector>

namespace virelon {
namespace {

using test::NewModel;
using test::PrepareResponse;
using sim::RunChain;
using test::SameBits;

TEST(Psth, DefaultRunTimeAxisAndOutput)
{
    auto m = NewModel();
    EXPECT_TRUE(RunChain(*m));
    EXPECT_EQ(m->RadiusOfReceptiveField, 106);
    EXPECT_NEAR(m->MaxArrivalDelay, 9.774, 5e-4);
    EXPECT_NEAR(m->SignalOnDuration, 58.646, 5e-4);
    EXPECT_NEAR(m->PSTHDuration, 117.292, 5e-4);
    // The point numbers are cut, not rounded: 58.646 / 0.3 = 195.49 gives 195 and 117.292 / 0.3 =
    // 390.97 gives 390.
    EXPECT_EQ(m->TurnOffSignalPSTHResponse, 195);
    EXPECT_EQ(m->PSTHEndPoint, 390);
    EXPECT_GT(m->EarliestArrival, 0);

    EXPECT_EQ(m->PSTHOutput[0], 30);
    // Points from the end point on are never computed and hold the spontaneous activity alone.
    for (int i = 390; i < PSTHPointCount; ++i)
        ASSERT_EQ(m->PSTHOutput[i], 30) << i;
    // Every covered weight has arrived long before the switch-off and is withdrawn by the end.
    EXPECT_EQ(m->LastOnResponse + 30, m->PSTHOutput[195]);
    EXPECT_NE(m->PSTHOutput[195], 30);
    // Taking the weights away again can leave a rounding residue, hence the tolerance here and the
    // exact comparisons above.
    EXPECT_NEAR(m->PSTHOutput[389], 30, 1e-9);
}

// The delay-ordered planes after OrderByDelay against the plain sort of all pixels.
TEST(Psth, DelayOrderMatchesTheFullSort)
{
    struct Field {
        double DistanceToSoma, Speed, Period, Stimulus;
    };
    // The fields include a centre with zero delay (no soma distance), a disc larger than the
    // picture and, through the negative speed, delays below zero.
    for (const Field f : {Field{18, 11, 13, 36}, Field{50, 26, 13, 400}, Field{0, 11, 13, 20}, Field{18, 26, 15, 5},
                          Field{18, -11, 13, 36}})
    for (bool changeWeights : {false, true}) {
        SCOPED_TRACE(::testing::Message() << "D " << f.DistanceToSoma << ", speed " << f.Speed
                                          << (changeWeights ? ", weights changed" : ""));
        auto m = NewModel();
        m->DistanceToSoma = f.DistanceToSoma;
        m->Speed = f.Speed;
        m->Period = f.Period;
        m->RadiusOfStimulus = f.Stimulus;
        test::BuildWholeField(*m);
        sim::BuildStimulus(*m);
        if (changeWeights) {
            // Planes that no longer match the field build: the order must still follow them.
            m->FieldPlanesHeld = Model::FieldPlanes::Unknown;
            for (int p = 0; p < PixelCount; p += 97) {
                m->FieldWeight[p] = p * 1e-6;
                m->SecondaryWeight[p] = -p * 1e-6;
            }
        }
        // Ordering rearranges ArrivalDelay, so the delays by pixel are copied first; both the sort
        // by hand and the check of each position below start from this copy.
        const Plane<double> delays = m->ArrivalDelay;

        Plane<double> sortedByHand = delays;
        std::vector<std::int32_t> index(PixelCount);
        std::iota(index.begin(), index.end(), 0);
        sim::SortWithIndex(sortedByHand.data(), PixelCount, index.data());
        // The first position with a delay above 0 is where the summing may start. Pixels with zero
        // or negative delays sort before it and never contribute.
        const int firstByHand = static_cast<int>(
            std::find_if(sortedByHand.begin(), sortedByHand.end(), [](double d) { return d > 0; }) - sortedByHand.begin());

        sim::OrderByDelay(*m);
        EXPECT_EQ(m->DelayOrderValid, 1);
        sim::HoldDelayOrderInPlanes(*m); // as a reader of the sorted planes sees them
        EXPECT_TRUE(SameBits(m->ArrivalDelay, sortedByHand));
        // When no delay is positive the search ends at PixelCount, and the model is expected to
        // hold 0 instead of a position past the end.
        EXPECT_EQ(m->FirstFieldPosition, firstByHand == PixelCount ? 0 : firstByHand);

        // Equal delays could hide a pixel listed twice, so the index is also checked to be a
        // permutation: each pixel in range and met once.
        std::vector<bool> seen(PixelCount, false);
        for (int j = 0; j < PixelCount; ++j) {
            const int p = m->SortedPixelIndex[j];
            ASSERT_TRUE(p >= 0 && p < PixelCount && !seen[p]);
            seen[p] = true;
            // Every sorted plane must have moved with the same index: position j holds the delay,
            // the stimulus and their weighted product of one and the same pixel p.
            ASSERT_EQ(m->ArrivalDelay[j], delays[p]);
            ASSERT_EQ(m->SortedStimulus[j], m->StimulusMask[p]);
            ASSERT_EQ(m->SortedOnContribution[j], m->StimulusMask[p] * m->FieldWeight[p]);
        }
    }
}

TEST(Psth, DelayOrderFollowsThePlanesEvenWhenTheyDoNotFitTheField)
{
    auto m = NewModel();
    test::BuildWholeField(*m);
    sim::BuildStimulus(*m);
    m->FieldPlanesHeld = Model::FieldPlanes::Unknown; // written here, not by the field build
    m->ArrivalDelay[PixelIndex(0, 0)] = 3.5;            // outside the field, yet delayed
    m->ArrivalDelay[PixelIndex(250, 250)] = 1000;       // the centre arrives last
    sim::OrderByDelay(*m);
    // The planes are read right after OrderByDelay, with no HoldDelayOrderInPlanes between: for
    // field planes marked Unknown the order is expected in the planes already.
    EXPECT_TRUE(std::is_sorted(m->ArrivalDelay.begin(), m->ArrivalDelay.end()));
    EXPECT_EQ(m->SortedPixelIndex[PixelCount - 1], PixelIndex(250, 250));
}

TEST(Psth, ValidDelayOrderIsKept)
{
    auto m = NewModel();
    sim::BuildReceptiveField(*m);
    sim::BuildStimulus(*m);
    // The flag alone states that the order is in place. Set by hand before any ordering, it must
    // make OrderByDelay leave the delays as they are. Code that changes the planes therefore has
    // to clear it to get a new order.
    m->DelayOrderValid = 1;
    const Plane<double> delays = m->ArrivalDelay;
    sim::OrderByDelay(*m);
    EXPECT_TRUE(SameBits(m->ArrivalDelay, delays));
}

// The running sum against the re-walk of every position for every point, on the same sorted
// order: the bits must agree.
TEST(Psth, RunningSumGivesTheBitsOfTheFullWalk)
{
    const std::vector<test::RunCase> cases{
        {"defaults"},
        {.Name = "largest field", .DistanceToSoma = 50, .Speed = 26, .Period = 13, .RadiusOfStimulus = 249, .YOffset = 0},
        {.Name = "largest field, small off-centre disc", .DistanceToSoma = 50, .Speed = 26, .Period = 13,
         .RadiusOfStimulus = 40, .XOffset = -120, .YOffset = 90},
        {.Name = "grating", .Type = 2, .Degrees = 30},
        {.Name = "integer delays on the time grid", .DistanceToSoma = 0, .Speed = 1, .Period = 143, .TimeScale = 1,
         .RadiusOfStimulus = 60},
        {.Name = "fine time scale, capped end point", .TimeScale = 0.01},
        {.Name = "negative speed and time scale", .Speed = -11, .TimeScale = -0.3},
        {.Name = "time scale beyond the signal-on phase", .TimeScale = 70, .LastOnResponse = 4.25},
        {.Name = "centre with zero delay", .DistanceToSoma = 0, .RadiusOfStimulus = 300},
    };
    for (const test::RunCase& c : cases) {
        SCOPED_TRACE(c.Name);
        auto fast = NewModel();
        Model& m = *fast;
        test::Apply(c, m);
        PrepareResponse(m);
        // The starting value matters when no point falls in the signal-on phase: nothing then
        // replaces it, and the signal-off points begin from it. The case with 4.25 relies on this.
        m.LastOnResponse = c.LastOnResponse;

        std::vector<double> literal = m.PSTHOutput;
        // The two swaps lend the model a copy of its output for the literal run. Afterwards the
        // result is in `literal` and the model has its untouched output back, so both runs start
        // from the same contents, also at points neither of them writes.
        std::swap(literal, m.PSTHOutput);
        sim::ComputeResponseLiteral(m);
        std::swap(literal, m.PSTHOutput);
        const double literalLastOn = m.LastOnResponse;
        // The literal run may have changed this value; without the reset the fast run would start
        // from another state.
        m.LastOnResponse = c.LastOnResponse;

        sim::ComputeResponse(m);
        EXPECT_TRUE(SameBits(m.PSTHOutput, literal));
        // Comparing the bit patterns tells 0 from -0 and lets equal NaNs match, which == on
        // doubles would not.
        EXPECT_EQ(std::bit_cast<std::uint64_t>(m.LastOnResponse), std::bit_cast<std::uint64_t>(literalLastOn));
        // Two outputs of zeros would agree without proving anything, so some point must differ
        // from 0. Only an end point of 1 or less is excused, as with time scale 70, where 117.292
        // / 70 is cut to 1.
        EXPECT_TRUE(std::any_of(literal.begin(), literal.end(), [](double v) { return v != 0; })
                    || m.PSTHEndPoint <= 1);
    }
}

// Delays out of order anywhere from the first field position to the last pair: at the start, in
// the middle, at the very end, as a NaN or as a fall.
TEST(Psth, RunningSumFallsBackWhenTheDelaysAreNotAscending)
{
    const std::vector<std::pair<const char*, std::function<void(Model&)>>> disorders{
        {"NaN at the first position", [](Model& m) { m.ArrivalDelay[m.FirstFieldPosition] = test::NaN; }},
        {"NaN and a swap", [](Model& m) {
             m.ArrivalDelay[m.FirstFieldPosition + 10] = test::NaN;
             std::swap(m.ArrivalDelay[PixelCount - 1], m.ArrivalDelay[PixelCount - 2000]);
         }},
        {"the last pair falls", [](Model& m) { m.ArrivalDelay[PixelCount - 2] = m.ArrivalDelay[PixelCount - 1] + 1; }},
        {"the second pair falls", [](Model& m) { m.ArrivalDelay[m.FirstFieldPosition + 1] = 1e6; }},
    };
    // A field has an odd number of points with a delay; without the centre (a soma right under
    // it, delay 0) the number is even.
    for (const double distanceToSoma : {18.0, 0.0})
    for (const auto& [name, disorder] : disorders) {
        SCOPED_TRACE(::testing::Message() << name << ", D " << distanceToSoma);
        auto m = NewModel();
        m->DistanceToSoma = distanceToSoma;
        PrepareResponse(*m);
        // The order as planes, then written by hand.
        sim::HoldDelayOrderInPlanes(*m);
        // Marks the planes as the place the order is read from. With the order still held per
        // distance, the edits below could go unnoticed.
        m->DelayOrderHeld = Model::DelayOrder::Planes;
        disorder(*m);
        // Every position covered and contributing, so that any position left out shows.
        std::fill(m->SortedStimulus.begin(), m->SortedStimulus.end(), 1.0);
        // The contributions run through 0.01 to 0.07 and start over, so neighbours differ and a
        // skipped or swapped position changes the sum.
        for (int j = 0; j < PixelCount; ++j)
            m->SortedOnContribution[j] = (j % 7 + 1) * 0.01;
        std::vector<double> literal = m->PSTHOutput;
        std::swap(literal, m->PSTHOutput);
        sim::ComputeResponseLiteral(*m);
        std::swap(literal, m->PSTHOutput);
        sim::ComputeResponse(*m);
        EXPECT_TRUE(SameBits(m->PSTHOutput, literal));
    }
}

TEST(Psth, ArrivalAtExactlyTheTimeOfAPointCounts)
{
    // Speed 1 and no soma distance: the delays are the distances, whole numbers on whole rings.
    auto m = NewModel();
    m->DistanceToSoma = 0;
    m->Speed = 1;
    m->Period = 143;
    m->TimeScale = 1;
    m->RadiusOfStimulus = 5;
    m->StimulusYOffset = 0;
    // Without spontaneous activity the output is the bare sum and can be compared exactly.
    m->SpontaneousActivity = 0;
    RunChain(*m);
    sim::HoldDelayOrderInPlanes(*m);
    // Added in sorted order, as the response adds them, since another order could round
    // differently and break the exact comparison. The centre has delay 0 and is left out.
    double all = 0;
    for (int j = 0; j < PixelCount; ++j)
        if (m->SortedStimulus[j] > 0 && m->ArrivalDelay[j] > 0)
            all += m->SortedOnContribution[j];
    EXPECT_EQ(m->PSTHOutput[5], all);
    // At time 4 the pixels more than 4 and up to 5 away have not arrived yet. They do at point 5,
    // including those at exactly 5.
    EXPECT_NE(m->PSTHOutput[4], all);
}

// Points that land exactly on a boundary of the time axis, against values worked out by hand.
// No soma distance, speed 1 and period 8 give a field of radius 7 (the profile cos(2 pi h / 8)
// is back at its centre's sign at h = 7), so the longest delay is 7 and the signal stays on for
// exactly 42. A disc of radius 1 on the centre covers the centre, whose delay 0 never counts,
// and its four neighbours: delay 1 and weight e^-0.05 * cos(pi / 4) each.
TEST(Psth, PointsExactlyOnTheBoundariesOfTheTimeAxis)
{
    // About 2.690: the four neighbours' weights together.
    const double four = 4 * std::exp(-0.05) * std::sqrt(0.5);
    struct Case {
        const char* what;
        double TimeScale;
        int TurnOff, EndPoint, Point;
        double Expected;
    };
    // A point's time is its number times the time scale. With scale 0.5, point 1 is at 0.5, before
    // the delay of 1, and point 2 is at exactly 1. After the switch-off at 42, point 43 with scale
    // 1 is one whole delay later and has lost the weights, while point 85 with scale 0.5 is at
    // 42.5 and still has them.
    const Case cases[] = {
        {"before the first arrival", 0.5, 84, 168, 1, 0},
        {"an arrival exactly at the point's time counts", 0.5, 84, 168, 2, four},
        {"the last point before the switch-off", 1, 42, 84, 41, four},
        {"a point exactly at the switch-off is still on", 1, 42, 84, 42, four},
        {"the first point is the switch-off itself", 42, 1, 2, 1, four},
        {"a withdrawal exactly one delay after the switch-off counts", 1, 42, 84, 43, 0},
        {"a withdrawal half a delay after the switch-off has not arrived", 0.5, 84, 168, 85, four},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto m = NewModel();
        m->DistanceToSoma = 0;
        m->Speed = 1;
        m->Period = 8;
        m->TimeScale = c.TimeScale;
        m->RadiusOfStimulus = 1;
        m->StimulusYOffset = 0;
        m->SpontaneousActivity = 0;
        ASSERT_TRUE(RunChain(*m));
        ASSERT_EQ(m->RadiusOfReceptiveField, 7);
        EXPECT_EQ(m->SignalOnDuration, 42);
        EXPECT_EQ(m->TurnOffSignalPSTHResponse, c.TurnOff);
        EXPECT_EQ(m->PSTHEndPoint, c.EndPoint);
        EXPECT_NEAR(m->PSTHOutput[c.Point], c.Expected, 1e-12);
    }
}

TEST(Psth, EndPointIsCappedAtThePointCount)
{
    auto m = NewModel();
    m->TimeScale = 0.01;
    RunChain(*m);
    // 117.292 / 0.01 would be over 11000 points. Only the end point is capped; the switch-off
    // keeps its number 5864, beyond the output, so every computed point is in the signal-on phase.
    EXPECT_EQ(m->PSTHEndPoint, 1024);
    EXPECT_EQ(m->TurnOffSignalPSTHResponse, 5864);
    EXPECT_NE(m->PSTHOutput[1023], 30);
    // LastOnResponse comes from the last signal-on point actually computed, here 1023, and is held
    // without the spontaneous 30.
    EXPECT_EQ(m->LastOnResponse + 30, m->PSTHOutput[1023]);
}

TEST(Psth, StimulusMissingTheFieldGivesAFlatOutput)
{
    auto m = NewModel();
    m->RadiusOfStimulus = 10;
    m->StimulusXOffset = 250;
    m->StimulusYOffset = 250;
    m->SpontaneousActivity = 12.5;
    EXPECT_FALSE(RunChain(*m));
    // With nothing covered there is no earliest arrival, and 0 stands for that.
    EXPECT_EQ(m->EarliestArrival, 0);
    EXPECT_EQ(std::count(m->PSTHOutput.begin(), m->PSTHOutput.end(), 12.5), PSTHPointCount);
}

TEST(Psth, HugeStimulusValuesStayDefined)
{
    // The square of 1e308 exceeds the range of a double, so distances from such a centre overflow;
    // the disc must still count as missing the field.
    for (double offset : {1e308, -1e308}) {
        auto m = NewModel();
        m->StimulusXOffset = offset;
        m->StimulusYOffset = offset;
        EXPECT_FALSE(RunChain(*m));
        EXPECT_EQ(std::count(m->PSTHOutput.begin(), m->PSTHOutput.end(), 30.0), PSTHPointCount);
    }
    auto m = NewModel();
    m->RadiusOfStimulus = 1e308;
    EXPECT_TRUE(RunChain(*m));
    EXPECT_EQ(m->PSTHEndPoint, 390);
    EXPECT_TRUE(std::all_of(m->PSTHOutput.begin(), m->PSTHOutput.end(), [](double v) { return std::isfinite(v); }));
}

TEST(Psth, TimeAxisErrors)
{
    struct Case {
        double MaxArrivalDelay, TimeScale;
        const char* Error;
    };
    // A nonzero duration over zero, of either sign, is a division by zero. 0 / 0, infinities, NaN
    // and quotients too large for a point number are invalid operations instead.
    const Case cases[] = {
        {9.774, 0, "Floating point division by zero"},
        {9.774, -0.0, "Floating point division by zero"},
        {0, 0, "Invalid floating point operation"},
        {9.774, 1e-300, "Invalid floating point operation"}, // beyond the 32-bit point numbers
        {test::Inf, 0.3, "Invalid floating point operation"},
        {test::NaN, 0.3, "Invalid floating point operation"},
        {9.774, test::NaN, "Invalid floating point operation"},
    };
    for (const Case& c : cases) {
        auto m = NewModel();
        m->MaxArrivalDelay = c.MaxArrivalDelay;
        m->TimeScale = c.TimeScale;
        try {
            sim::ComputeTimeAxis(*m);
            // Reached only when nothing was thrown. ADD_FAILURE does not end the test, so the
            // remaining cases still run.
            ADD_FAILURE() << "no error for " << c.MaxArrivalDelay << " / " << c.TimeScale;
        } catch (const VirelonError& e) {
            EXPECT_STREQ(e.what(), c.Error) << c.MaxArrivalDelay << " / " << c.TimeScale;
        }
    }
}

TEST(Psth, TimeAxisWithoutComputedPoints)
{
    auto m = NewModel();
    m->MaxArrivalDelay = 9.774;
    // The opposite extreme to 1e-300 is no error: the quotients are far below 1 and are cut to 0,
    // which leaves no point to compute.
    m->TimeScale = 1e300;
    sim::ComputeTimeAxis(*m);
    EXPECT_EQ(m->TurnOffSignalPSTHResponse, 0);
    EXPECT_EQ(m->PSTHEndPoint, 0);
}

TEST(Psth, SpontaneousActivityIsAddedToEveryPoint)
{
    auto m = NewModel();
    std::iota(m->PSTHOutput.begin(), m->PSTHOutput.end(), -3.0);
    m->SpontaneousActivity = 0.5;
    sim::AddSpontaneousActivity(*m);
    EXPECT_EQ(m->PSTHOutput[0], -2.5);
    EXPECT_EQ(m->PSTHOutput[1023], 1020.5);
}

TEST(Psth, RecordingTakesTheMeanOverTheRange)
{
    auto m = NewModel();
    std::iota(m->PSTHOutput.begin(), m->PSTHOutput.end(), 0.0);
    m->PSTHbegin = 10;
    m->PSTHend = 14;
    m->ExperimentStep = 7;
    sim::RecordExperimentStep(*m);
    // The end is exclusive: points 10 to 13 count and 14 does not, giving 11.5.
    EXPECT_EQ(m->ExperimentResults[7], (10.0 + 11 + 12 + 13) / 4);

    m->PSTHbegin = 1020;
    // Being exclusive, the end may equal the number of points; the mean then runs over 1020 to
    // 1023.
    m->PSTHend = 1024;
    m->ExperimentStep = 1023;
    sim::RecordExperimentStep(*m);
    EXPECT_EQ(m->ExperimentResults[1023], 1021.5);

    // Both ends of the output: point 0 and step 0 count.
    m->PSTHbegin = 0;
    m->PSTHend = 2;
    m->ExperimentStep = 0;
    sim::RecordExperimentStep(*m);
    EXPECT_EQ(m->ExperimentResults[0], 0.5);
}

TEST(Psth, RecordingRefusesRangesOutsideTheOutput)
{
    struct Case {
        int Begin, End, Step;
    };
    const std::string range = "The PSTH range for the average spike frequency must hold at least one point between 0 "
                              "and 1023.";
    const std::string steps = "The experiment records at most 1024 radii.";
    // The first four cases break the range (empty, reversed, below 0, one past the largest end) at
    // a valid step. The last two pair a valid range with a step just outside 0 to 1023, so a
    // nonzero step tells which message is due.
    for (const Case c : {Case{5, 5, 0}, Case{6, 5, 0}, Case{-1, 5, 0}, Case{0, 1025, 0}, Case{0, 30, 1024},
                         Case{0, 30, -1}}) {
        auto m = NewModel();
        m->PSTHbegin = c.Begin;
        m->PSTHend = c.End;
        m->ExperimentStep = c.Step;
        EXPECT_EQ(test::ErrorText([&] { sim::RecordExperimentStep(*m); }), c.Step == 0 ? range : steps)
            << c.Begin << ".." << c.End << " at " << c.Step;
        // A refusal must come before anything is written: all results are still 0.
        EXPECT_EQ(std::count(m->ExperimentResults.begin(), m->ExperimentResults.end(), 0.0), ExperimentPointCount);
    }
}

} // namespace
} // namespace virelon
