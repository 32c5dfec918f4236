// The profile, the map and the frequency tuning against the whole computation of every step's
// stimulus on its own: the same means, bit for bit, for a table of fields, stimuli and ranges.

#include "experiments/Plans.h"
#include "experiments/ProbeResponses.h"
#include "model/Errors.h"
#include "model/ParameterRanges.h"
#include "simulation/Chain.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace virelon {
namespace {

using exp::Kind;

// The mean of one stimulus computed on its own: the chain as the PSTH command runs it, then the
// range's points summed in ascending order.
double OwnMean(const Model& start, const exp::Probe& p, const sim::ChainSteps& steps = sim::FastSteps)
{
    // The copy keeps the caller's model unchanged, so each probe is computed from the same start
    // and no result carries over from the one before.
    auto m = std::make_unique<Model>(start);
    m->StimulusType = p.Type;
    m->RadiusOfStimulus = p.Radius;
    m->StimulusXOffset = p.XOffset;
    m->StimulusYOffset = p.YOffset;
    m->PSTHNormalMode = true;
    sim::RunChain(*m, steps);
    double sum = 0;
    // The order matters because floating-point addition rounds at each step: the same values
    // summed in another order can differ in the last bit, and the comparisons here allow no
    // difference.
    for (int k = m->PSTHbegin; k < m->PSTHend; ++k)
        sum += m->PSTHOutput[k];
    // The range is half-open, so begin 10 and end 40 average 30 points, 10 to 39. An empty range
    // would divide 0 by 0 and give NaN, so callers need begin below end.
    return sum / (m->PSTHend - m->PSTHbegin);
}

// Comparing bit patterns is stricter than == on doubles: it tells +0 from -0, and it lets a NaN
// equal an identical NaN.
std::uint64_t Bits(double v) { return std::bit_cast<std::uint64_t>(v); }

// One row of the table: field changes a fresh model before the responses are built from it, and
// settings then decide which steps are planned for that kind.
struct Case {
    const char* name;
    std::function<void(Model&)> field;
    Kind kind;
    exp::Settings settings;
};

// Starts from the kind's defaults, so a row names just the settings it changes.
exp::Settings With(Kind k, std::function<void(exp::Settings&)> change)
{
    exp::Settings s = exp::DefaultSettings(k);
    change(s);
    return s;
}

void Largest(Model& m)
{
    m.DistanceToSoma = 50;
    m.Speed = 26;
    m.Period = 13;
}
void IntoSignalOff(Model& m)
{
    // Points 150 to 299 straddle the switch-off: 45 of them lie before point 195 and 105 from it
    // onwards.
    m.PSTHbegin = 150;
    m.PSTHend = 300; // the switch-off is at point 195
}
void CentreDelay0(Model& m) { m.DistanceToSoma = 0; }
void Inverted(Model& m) { m.InvertedStimulus = 1; }
void Turned30(Model& m) { m.RotationOfStimulusRadians = RadiansOf(30); }

TEST(Experiments, EveryStepIsTheWholeComputationOfItsStimulus)
{
    // The returned lambda captures by copy because a and b are parameters that end when this call
    // returns; references to them would dangle. b runs after a, so b wins if both set the same
    // field.
    const auto both = [](auto a, auto b) {
        return [=](Model& m) {
            a(m);
            b(m);
        };
    };
    const Case cases[] = {
        {"profile, default field", [](Model&) {}, Kind::Profile, With(Kind::Profile, [](auto& s) { s.Step = 7; })},
        {"profile at 30 degrees, largest field", Largest, Kind::Profile, With(Kind::Profile, [](auto& s) {
             s.Size = 10;
             s.Step = 23;
             s.Angle = 30;
         })},
        {"vertical profile into the signal-off phase", IntoSignalOff, Kind::Profile,
         With(Kind::Profile, [](auto& s) {
             s.Step = 9;
             s.Angle = 90;
         })},
        {"profile at 225 degrees, centre with delay 0", CentreDelay0, Kind::Profile,
         With(Kind::Profile, [](auto& s) {
             // Size becomes the radius of the disc. Zero is accepted here, while a negative size
             // is refused when planning.
             s.Size = 0;
             s.Step = 11.5;
             // Cosine and sine are both negative at 225 degrees, so positive positions along the
             // profile give negative x and y offsets.
             s.Angle = 225;
         })},
        {"profile leaving the picture", [](Model&) {}, Kind::Profile, With(Kind::Profile, [](auto& s) {
             s.Size = 40;
             s.From = -450;
             s.To = 450;
             s.Step = 75;
         })},
        {"profile of a disc larger than the field", [](Model&) {}, Kind::Profile, With(Kind::Profile, [](auto& s) {
             s.Size = 600;
             s.From = -20;
             s.To = 20;
             s.Step = 20;
         })},
        {"inverted profile", Inverted, Kind::Profile, With(Kind::Profile, [](auto& s) { s.Step = 31; })},
        {"map, default field", [](Model&) {}, Kind::Map, With(Kind::Map, [](auto& s) { s.Step = 20; })},
        {"map, largest field, range into the signal-off phase", both(Largest, IntoSignalOff), Kind::Map,
         With(Kind::Map, [](auto& s) {
             s.Step = 45;
             s.Size = 12;
         })},
        {"map, centre with delay 0", CentreDelay0, Kind::Map, With(Kind::Map, [](auto& s) { s.Step = 25; })},
        {"inverted map", Inverted, Kind::Map, With(Kind::Map, [](auto& s) { s.Step = 50; })},
        {"frequency, default field", [](Model&) {}, Kind::Frequency, With(Kind::Frequency, [](auto& s) {
             s.From = 1;
             s.To = 300;
             s.Steps = 9;
         })},
        {"frequency, largest field", Largest, Kind::Frequency, With(Kind::Frequency, [](auto& s) { s.Steps = 6; })},
        {"frequency turned 30 degrees and inverted, into the signal-off phase", both(both(Turned30, Inverted), IntoSignalOff),
         Kind::Frequency, With(Kind::Frequency, [](auto& s) { s.Steps = 5; })},
        {"frequency, centre with delay 0", CentreDelay0, Kind::Frequency,
         With(Kind::Frequency, [](auto& s) { s.Steps = 4; })},
        {"negative speed: the whole computation", [](Model& m) { m.Speed = -26; }, Kind::Profile,
         With(Kind::Profile, [](auto& s) { s.Step = 40; })},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto m = std::make_unique<Model>();
        c.field(*m);
        // One object serves all steps of a case, so anything it keeps between steps is also held
        // against the independent computation.
        exp::ProbeResponses responses(*m);
        const std::vector<exp::Step> steps = exp::PlanOf(c.kind, c.settings, m->RadiusOfReceptiveField);
        // Without this an empty plan would pass, as the loop below would compare nothing. A failed
        // ASSERT leaves the whole test, so later cases do not run.
        ASSERT_FALSE(steps.empty());
        const std::vector<double> means = exp::RunSteps(responses, steps);
        ASSERT_EQ(means.size(), steps.size());
        int differing = 0;
        // The && evaluates differing++ just for a mismatch, so each mismatch is counted but only
        // the first three print details. Ten differing steps give three messages and a final count
        // of 10.
        for (std::size_t i = 0; i < steps.size(); ++i)
            if (Bits(means[i]) != Bits(OwnMean(*m, steps[i].Stimulus)) && differing++ < 3)
                ADD_FAILURE() << "step " << i << " at " << steps[i].X << ", " << steps[i].Y << ": " << means[i]
                              << " vs " << OwnMean(*m, steps[i].Stimulus);
        EXPECT_EQ(differing, 0);
    }
}

// The literal computation (pixel by pixel, every point re-walked) for a few steps of each kind.
TEST(Experiments, StepsEqualTheLiteralComputation)
{
    auto m = std::make_unique<Model>();
    IntoSignalOff(*m);
    exp::ProbeResponses responses(*m);
    const exp::Probe probes[] = {{1, 3, 40, -17}, {1, 0, 0, 0}, {2, 7.5, 0, 0}};
    for (const exp::Probe& p : probes)
        EXPECT_EQ(Bits(responses.MeanOf(p)), Bits(OwnMean(*m, p, sim::LiteralSteps))) << p.Type << " " << p.Radius;
}

TEST(Experiments, PlansPlaceTheirStimuliAsStated)
{
    // Profile: from, from + step, ... up to and including to, along the angle.
    exp::Settings s = exp::DefaultSettings(Kind::Profile);
    s.From = -4;
    s.To = 2;
    s.Step = 2;
    s.Size = 5;
    s.Angle = 90;
    auto steps = exp::PlanOf(Kind::Profile, s, 100);
    // The positions are -4, -2, 0 and 2: the end value counts as a step when the stride lands on
    // it.
    ASSERT_EQ(steps.size(), 4u);
    EXPECT_EQ(steps[0].X, -4);
    EXPECT_EQ(steps[3].X, 2);
    // Exactly vertical: the x offset stays +0, not -2.4E-16 (which would floor to -1).
    EXPECT_EQ(Bits(steps[0].Stimulus.XOffset), Bits(0.0));
    EXPECT_EQ(steps[0].Stimulus.YOffset, -4);
    EXPECT_EQ(steps[0].Stimulus.Radius, 5);
    s.Angle = 60;
    steps = exp::PlanOf(Kind::Profile, s, 100);
    EXPECT_EQ(steps[0].Stimulus.XOffset, -4 * std::cos(RadiansOf(60)));
    EXPECT_EQ(steps[0].Stimulus.YOffset, -4 * std::sin(RadiansOf(60)));
    // Default ends: where the disc has just left the field.
    s.From.reset();
    s.To.reset();
    s.Step = 1;
    steps = exp::PlanOf(Kind::Profile, s, 10.5);
    // The disc's radius 5 plus the field's 10.5 is 15.5, which goes outwards to the whole
    // positions -16 and 16.
    EXPECT_EQ(steps.front().X, -16);
    EXPECT_EQ(steps.back().X, 16);

    // Map: multiples of the step covering the field's square, top row first.
    exp::Settings map = exp::DefaultSettings(Kind::Map);
    map.Step = 5;
    steps = exp::PlanOf(Kind::Map, map, 12);
    // Multiples of 5 within a radius of 12 are -10, -5, 0, 5 and 10, so there are 5 by 5
    // positions. x rises within a row and y falls from row to row.
    ASSERT_EQ(steps.size(), 25u);
    EXPECT_EQ(steps[0].X, -10);
    EXPECT_EQ(steps[0].Y, 10);
    EXPECT_EQ(steps[24].X, 10);
    EXPECT_EQ(steps[24].Y, -10);
    // Index 12 is row 2, column 2, counted from 0: the centre of the map.
    EXPECT_EQ(steps[12].Stimulus.XOffset, 0);

    // Frequency: logarithmic widths rounded to whole pixels, a grating of half the width.
    exp::Settings f = exp::DefaultSettings(Kind::Frequency);
    f.From = 2;
    f.To = 32;
    f.Steps = 5;
    steps = exp::PlanOf(Kind::Frequency, f, 100);
    // From 2 to 32 is a factor of 16 over four intervals, so each width is twice the one before.
    const double widths[] = {2, 4, 8, 16, 32};
    ASSERT_EQ(steps.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(steps[i].X, widths[i]);
        EXPECT_EQ(steps[i].Stimulus.Type, 2);
        EXPECT_EQ(steps[i].Stimulus.Radius, widths[i] / 2);
    }
    f.From = 1;
    f.To = 10;
    f.Steps = 3; // 1, 3.162..., 10
    steps = exp::PlanOf(Kind::Frequency, f, 100);
    EXPECT_EQ(steps[1].X, 3);
}

TEST(Experiments, RefusesSettingsWithoutSteps)
{
    const double nan = std::nan("");
    // The lambdas with [&] refer to nan above, which must outlive this table.
    const std::pair<Kind, std::function<void(exp::Settings&)>> bad[] = {
        {Kind::Profile, [](auto& s) { s.Step = 0; }},
        {Kind::Profile, [&](auto& s) { s.Step = nan; }},
        {Kind::Profile, [](auto& s) { s.Size = -1; }},
        {Kind::Profile, [](auto& s) { s.From = 5, s.To = 4; }},
        {Kind::Profile, [](auto& s) { s.To = 1e308; }},
        {Kind::Profile, [](auto& s) { s.Step = 1e-9; }},
        {Kind::Profile, [&](auto& s) { s.Angle = nan; }},
        {Kind::Map, [](auto& s) { s.Step = 0.001; }},
        {Kind::Map, [](auto& s) { s.Step = -5; }},
        {Kind::Frequency, [](auto& s) { s.From = 0.4; }},
        {Kind::Frequency, [](auto& s) { s.From = 10, s.To = 5; }},
        {Kind::Frequency, [](auto& s) { s.Steps = 0; }},
        {Kind::Frequency, [](auto& s) { s.To = std::numeric_limits<double>::infinity(); }},
    };
    for (const auto& [kind, change] : bad) {
        // Fresh defaults for each row make the changed setting the one thing that can cause the
        // refusal.
        exp::Settings s = exp::DefaultSettings(kind);
        change(s);
        // With radius 106, a map step of 0.001 would mean about 212,001 positions per axis, or
        // some 45 billion in all, so the plan must be refused before it is built.
        EXPECT_THROW(exp::PlanOf(kind, s, 106), VirelonError);
    }
}

TEST(Experiments, RefusesWhatTheComputationRefuses)
{
    auto m = std::make_unique<Model>();
    m->PSTHbegin = 40;
    m->PSTHend = 40;
    // The braces matter: with parentheses the statement would declare a pointer named m instead of
    // constructing from the model, and nothing could throw.
    EXPECT_THROW(exp::ProbeResponses{*m}, VirelonError);
    // A new model clears the empty range, so the next refusal can come only from the speed.
    m = std::make_unique<Model>();
    m->Speed = 0;
    EXPECT_THROW(exp::ProbeResponses{*m}, VirelonError);
    m = std::make_unique<Model>();
    exp::ProbeResponses r(*m);
    // Here construction succeeds and the single probe is refused, a grating of radius 0. The
    // object must stay usable, as the calls below rely on it.
    EXPECT_THROW(r.MeanOf({2, 0, 0, 0}), VirelonError);
    // A disc that covers no field point gives the spontaneous activity.
    EXPECT_EQ(r.MeanOf({1, 3, 240, 0}), m->SpontaneousActivity);
    // LastCovered describes the latest MeanOf call, so it has to be read before the next probe.
    EXPECT_FALSE(r.LastCovered());
    r.MeanOf({1, 3, 0, 0});
    EXPECT_TRUE(r.LastCovered());
}

TEST(Experiments, RunStopsWhenAsked)
{
    auto m = std::make_unique<Model>();
    exp::ProbeResponses r(*m);
    const auto steps = exp::PlanOf(Kind::Profile, exp::DefaultSettings(Kind::Profile), m->RadiusOfReceptiveField);
    // The callback gets the number of steps done, and returning false ends the run. The means
    // computed so far are kept, so the result can be shorter than the plan.
    const auto means = exp::RunSteps(r, steps, [](std::size_t done) { return done < 3; });
    EXPECT_EQ(means.size(), 3u);
}

} // namespace
} // namespace virelon
