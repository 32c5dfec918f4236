// The settle step on plain bars: what every value a file can hold becomes, at both ends of every
// bar and just outside, and the order of its steps.

#include "model/Settle.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace virelon {
namespace {

// The steps around the bars, recording what the bars and the model show when each runs. The PSTH
// computation only sets the switch-off point of the default field.
class RecordedSteps : public LoadedStateSteps {
public:
    RecordedSteps(Model& m, const ParameterBars& bars) : m_(m), bars_(bars) {}
    void ShowStimulusType() override { Record("type"); }
    void ShowInverted() override { Record("inverted"); }
    bool ComputePsth() override
    {
        Record("psth");
        m_.TurnOffSignalPSTHResponse = 195;
        return true;
    }
    std::vector<std::string> Trace;

private:
    // The step's name with the positions of one field bar and one bar settled later, and the
    // range bar's top, when it runs.
    void Record(const char* step)
    {
        Trace.push_back(std::string(step) + " speed@" + std::to_string(bars_.Position(Param::Speed)) + " stimulus@"
                        + std::to_string(bars_.Position(Param::RadiusOfStimulus)) + " rangeTop="
                        + std::to_string(bars_.Max(Param::PSTHend)) + " computing="
                        + std::to_string(m_.PSTHComputing));
    }
    Model& m_;
    const ParameterBars& bars_;
};

struct Case {
    Param p;
    double stored; // as the file left it
    double value;  // after the settle step
    int position;
    const char* text;
};

// Each bar starts as a new window's does: at 0, clamped into its range (Time scale at 1). A value
// inside the range stays exact while the bar shows its floor; one outside is pulled to the bar's
// end when the bar moves there, and stays when the bar already stood at that end. The floors of
// the file's clamping come first. The range bars reach 0 .. 195 once the PSTH is computed.
// clang-format off
const Case Cases[] = {
    {Param::RadiusOfReceptiveField, 0, 0, 0, "0"},
    {Param::RadiusOfReceptiveField, 150, 150, 150, "150"},
    {Param::RadiusOfReceptiveField, 12.75, 12.75, 12, "12.75"},
    {Param::RadiusOfReceptiveField, -0.5, 1, 1, "1"},
    {Param::RadiusOfReceptiveField, 150.5, 150, 150, "150"},
    {Param::ExponentialDecay, 0, 0, 0, "0"},
    {Param::ExponentialDecay, 1, 1, 1000, "1"},
    {Param::ExponentialDecay, 0.0305, 0.0305, 30, "0.0305"},
    {Param::ExponentialDecay, -0.0005, -0.0005, 0, "-0.0005"},
    {Param::ExponentialDecay, 1.0005, 1, 1000, "1"},
    {Param::DistanceToSoma, 0, 0, 0, "0"},
    {Param::DistanceToSoma, 50, 50, 50, "50"},
    {Param::DistanceToSoma, 17.5, 17.5, 17, "17.5"},
    {Param::DistanceToSoma, -0.5, 1, 1, "1"},
    {Param::DistanceToSoma, 50.5, 50, 50, "50"},
    {Param::Speed, 0, 0, 0, "0"},
    {Param::Speed, 26, 26, 26, "26"},
    {Param::Speed, 10.9, 10.9, 10, "10.9"},
    {Param::Speed, -3, 1, 1, "1"},
    {Param::Speed, 26.5, 26, 26, "26"},
    {Param::Period, 0, 0, 0, "0"},
    {Param::Period, 15, 15, 15, "15"},
    {Param::Period, 0.25, 0.25, 0, "0.25"},
    {Param::Period, -0.5, 1, 1, "1"},
    {Param::Period, 15.5, 15, 15, "15"},
    {Param::RadiusOfStimulus, 0, 0, 0, "0"},
    {Param::RadiusOfStimulus, 600, 600, 600, "600"},
    {Param::RadiusOfStimulus, 36.6, 36.6, 36, "36.6"},
    {Param::RadiusOfStimulus, -0.5, 0, 0, "0"},
    {Param::RadiusOfStimulus, 600.5, 600, 600, "600"},
    {Param::StimulusXOffset, -250, -250, -250, "-250"},
    {Param::StimulusXOffset, 250, 250, 250, "250"},
    {Param::StimulusXOffset, -12.75, -12.75, -13, "-12.75"},
    {Param::StimulusXOffset, -250.5, -250, -250, "-250"},
    {Param::StimulusXOffset, 250.5, 250, 250, "250"},
    {Param::StimulusYOffset, -250, -250, -250, "-250"},
    {Param::StimulusYOffset, 250, 250, 250, "250"},
    {Param::StimulusYOffset, 0.5, 0.5, 0, "0.5"},
    {Param::StimulusYOffset, -250.5, -250, -250, "-250"},
    {Param::StimulusYOffset, 250.5, 250, 250, "250"},
    {Param::RotationOfStimulus, 0, 0, 0, "0"},
    {Param::RotationOfStimulus, 180, 180, 180, "180"},
    {Param::RotationOfStimulus, 22.5, 22.5, 22, "22.5"},
    {Param::RotationOfStimulus, -0.5, -0.5, 0, "-0.5"},
    {Param::RotationOfStimulus, 180.5, 180, 180, "180"},
    {Param::SpontaneousActivity, 0, 0, 0, "0"},
    {Param::SpontaneousActivity, 100, 100, 100, "100"},
    {Param::SpontaneousActivity, 29.5, 29.5, 29, "29.5"},
    {Param::SpontaneousActivity, -0.5, 0, 0, "0"},
    {Param::SpontaneousActivity, 100.5, 100, 100, "100"},
    {Param::TimeScale, 0.001, 0.001, 1, "0.001"},
    {Param::TimeScale, 1, 1, 1000, "1"},
    {Param::TimeScale, 0.3, 0.3, 300, "0.3"},
    {Param::TimeScale, 0.0005, 0.0005, 1, "0.0005"},
    {Param::TimeScale, 0, 1, 1000, "1"},
    {Param::TimeScale, 1.0005, 1, 1000, "1"},
    {Param::PSTHbegin, 0, 0, 0, "0"},
    {Param::PSTHbegin, 195, 195, 195, "195"},
    {Param::PSTHbegin, -1, -1, 0, "-1"},
    {Param::PSTHbegin, 196, 195, 195, "195"},
    {Param::PSTHend, 0, 0, 0, "0"},
    {Param::PSTHend, 195, 195, 195, "195"},
    {Param::PSTHend, -1, -1, 0, "-1"},
    {Param::PSTHend, 196, 195, 195, "195"},
};
// clang-format on

TEST(ApplyLoadedState, SettlesEveryBarAtBothEndsInsideAndJustOutside)
{
    for (const Case& c : Cases) {
        SCOPED_TRACE(std::string(RangeOf(c.p).Name) + " = " + std::to_string(c.stored));
        auto m = std::make_unique<Model>();
        PlainBars bars(*m);
        RecordedSteps steps(*m, bars);
        SetValueOf(*m, c.p, c.stored);
        EXPECT_TRUE(ApplyLoadedState(*m, bars, steps));
        EXPECT_EQ(ValueOf(*m, c.p), c.value);
        EXPECT_EQ(bars.Position(c.p), c.position);
        EXPECT_EQ(bars.Text(c.p), c.text);
    }
}

TEST(ApplyLoadedState, EveryEditShowsItsValueAndTheRotationKeepsItsRadians)
{
    auto m = std::make_unique<Model>();
    PlainBars bars(*m);
    RecordedSteps steps(*m, bars);
    m->RotationOfStimulus = 90;
    ApplyLoadedState(*m, bars, steps);
    const char* shown[] = {"106", "0.05", "18", "11", "13", "36", "0", "30", "90", "30", "0.3", "0", "30"};
    for (const ParameterRange& r : ParameterRanges)
        EXPECT_EQ(bars.Text(r.Id), shown[static_cast<int>(r.Id)]) << r.Name;
    EXPECT_DOUBLE_EQ(m->RotationOfStimulusRadians, 1.5707963267948966);
}

TEST(ApplyLoadedState, TheFieldBarsSettleBeforeTheStimulusTypeAndTheOthersBeforeThePsth)
{
    auto m = std::make_unique<Model>();
    PlainBars bars(*m);
    RecordedSteps steps(*m, bars);
    m->PSTHComputing = 1;
    m->PSTHend = 150; // beyond the range bars as the window creates them, within 0 .. 195
    ApplyLoadedState(*m, bars, steps);
    const std::vector<std::string> expected = {
        "type speed@11 stimulus@0 rangeTop=100 computing=1",
        "inverted speed@11 stimulus@0 rangeTop=100 computing=1",
        "psth speed@11 stimulus@36 rangeTop=100 computing=0",
    };
    EXPECT_EQ(steps.Trace, expected);
    EXPECT_EQ(bars.Min(Param::PSTHbegin), 0);
    EXPECT_EQ(bars.Max(Param::PSTHbegin), 195);
    EXPECT_EQ(bars.Max(Param::PSTHend), 195);
    EXPECT_EQ(bars.Position(Param::PSTHend), 150);
    EXPECT_EQ(m->PSTHend, 150);
}

TEST(ApplyLoadedState, AFailedPsthLeavesTheRangeBarsToBeSettledAllTheSame)
{
    class FailingSteps : public LoadedStateSteps {
        void ShowStimulusType() override {}
        void ShowInverted() override {}
        bool ComputePsth() override { return false; }
    } failing;
    auto m = std::make_unique<Model>();
    PlainBars bars(*m);
    m->TurnOffSignalPSTHResponse = 60;
    m->PSTHend = 80;
    EXPECT_FALSE(ApplyLoadedState(*m, bars, failing));
    EXPECT_EQ(bars.Max(Param::PSTHend), 60);
    EXPECT_EQ(m->PSTHend, 60);
    EXPECT_EQ(bars.Text(Param::PSTHend), "60");
}

TEST(PlainBars, RangeChangesClampSilentlyAndAMinimumAboveTheMaximumRaisesIt)
{
    auto m = std::make_unique<Model>();
    PlainBars bars(*m);
    bars.SetPosition(Param::RadiusOfStimulus, 40);
    ASSERT_EQ(m->RadiusOfStimulus, 40);
    bars.SetMax(Param::RadiusOfStimulus, 30);
    EXPECT_EQ(bars.Position(Param::RadiusOfStimulus), 30);
    EXPECT_EQ(m->RadiusOfStimulus, 40); // silent: the value does not follow
    bars.SetMin(Param::RadiusOfStimulus, 45);
    EXPECT_EQ(bars.Max(Param::RadiusOfStimulus), 45);
    EXPECT_EQ(bars.Position(Param::RadiusOfStimulus), 45);
    bars.SetMax(Param::RadiusOfStimulus, -3);
    EXPECT_EQ(bars.Min(Param::RadiusOfStimulus), -3);
    EXPECT_EQ(bars.Position(Param::RadiusOfStimulus), -3);
    EXPECT_EQ(m->RadiusOfStimulus, 40);
}

} // namespace
} // namespace virelon
