// The kept runs: a ninth keep replaces the oldest in its place, a clear starts the count again,
// and the labels name what a kept run has that the current one has not, in the window's words.

#include "model/KeptRuns.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace virelon {
namespace {

// The set is read from a default model once, on the first call. It is returned by value, so a test
// can change its copy without touching what the next test gets.
ParameterSet Defaults()
{
    static const ParameterSet defaults = ParameterSetOf(Model{});
    return defaults;
}

TEST(KeptRuns, ANinthKeepReplacesTheOldestInItsPlaceAndClearStartsAgain)
{
    // Keep returns the number of the run it pushed out, or 0 while there was room. Runs 1 to 8
    // fill the places, so the ninth keep returns 1 and the tenth returns 2.
    KeptRuns runs;
    for (int i = 1; i <= 8; ++i)
        EXPECT_EQ(runs.Keep(Defaults(), 1, {double(i)}), 0);
    EXPECT_EQ(runs.Keep(Defaults(), 1, {9.0}), 1);
    ASSERT_EQ(runs.Size(), 8u);
    // Place and age part here: the newest run sits at index 0 and the oldest left, number 2, at
    // index 1. The number tells the age, not the index.
    EXPECT_EQ(runs.Runs()[0].Number, 9);
    EXPECT_EQ(runs.Runs()[0].Values, std::vector<double>{9.0});
    EXPECT_EQ(runs.Runs()[1].Number, 2);
    EXPECT_EQ(runs.Keep(Defaults(), 1, {10.0}), 2); // the next oldest, in the second place
    EXPECT_EQ(runs.Runs()[1].Number, 10);

    runs.Clear();
    EXPECT_TRUE(runs.Empty());
    runs.Keep(Defaults(), 1, {1.0});
    EXPECT_EQ(runs.Runs()[0].Number, 1);

    // A restored run keeps its number; the next keep counts on from the largest.
    KeptRuns restored;
    // The fields are the number, the parameter set, the first point and the values. A number
    // already taken and the number 0 are both refused and leave nothing behind, so the keep below
    // lands at index 1 with the number 5 + 1 = 6.
    EXPECT_TRUE(restored.Restore({5, Defaults(), 0, {1.0}}));
    EXPECT_FALSE(restored.Restore({5, Defaults(), 0, {2.0}}));
    EXPECT_FALSE(restored.Restore({0, Defaults(), 0, {2.0}}));
    restored.Keep(Defaults(), 0, {3.0});
    EXPECT_EQ(restored.Runs()[1].Number, 6);
}

TEST(KeptRuns, NumbersNeverReachTheLimitAndARestoredNumberBeyondItIsRefused)
{
    // The limit itself is no valid number; one below it is the largest that can be restored.
    KeptRuns runs;
    EXPECT_FALSE(runs.Restore({KeptRunNumberLimit, Defaults(), 1, {1}}));
    EXPECT_FALSE(runs.Restore({0, Defaults(), 1, {1}}));
    ASSERT_TRUE(runs.Restore({KeptRunNumberLimit - 1, Defaults(), 1, {1}}));
    ASSERT_TRUE(runs.Restore({KeptRunNumberLimit - 5, Defaults(), 1, {2}}));
    // The next number would reach the limit: the runs are numbered again, oldest first, in their places.
    EXPECT_EQ(runs.Keep(Defaults(), 1, {3}), 0);
    ASSERT_EQ(runs.Size(), 3u);
    // Place 0 held limit - 1 and place 1 held limit - 5, so place 1 is the older run and becomes
    // 1, place 0 becomes 2, and the new run takes 3. Numbering by place instead would swap the
    // ages of the first two.
    EXPECT_EQ(runs.Runs()[0].Number, 2);
    EXPECT_EQ(runs.Runs()[1].Number, 1);
    EXPECT_EQ(runs.Runs()[2].Number, 3);
    // Counting goes on from the new numbers, and 0 again says that no run was pushed out.
    EXPECT_EQ(runs.Keep(Defaults(), 1, {4}), 0);
    EXPECT_EQ(runs.Runs()[3].Number, 4);
}

TEST(KeptRuns, ARunAFileWouldRefuseIsNotKeepable)
{
    ParameterSet odd = Defaults();
    EXPECT_EQ(UnkeepableReason(odd, {1, 2}), "");
    // NaN compares false with both ends of a range, so a check that asks only whether a value is
    // below the one or above the other would let it through.
    odd[Param::Speed] = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(UnkeepableReason(odd, {1}), "\"Speed\" is out of range");
    // The parameters are in order here and so is the first value; the second value alone makes the
    // run unkeepable.
    EXPECT_EQ(UnkeepableReason(Defaults(), {1, std::numeric_limits<double>::infinity()}),
              "a value of the curve is out of range");
}

TEST(KeptRuns, APointIsThereOnlyWithinTheKeptRadii)
{
    // Two values from point 3 on cover the points 3 and 4. At takes the point and not an index, so
    // At(4) is Values[4 - 3] = 20, and EndPoint is 3 + 2 = 5, one past the last point.
    const KeptRun run{1, Defaults(), 3, {10, 20}};
    EXPECT_FALSE(run.Has(2));
    EXPECT_TRUE(run.Has(3));
    EXPECT_EQ(run.At(4), 20);
    EXPECT_FALSE(run.Has(5));
    EXPECT_EQ(run.EndPoint(), 5);
}

struct LabelCase {
    const char* name;
    RunKind kind;
    std::function<void(ParameterSet&)> keptChange; // from the defaults; the current run is at them
    const char* label;
};

TEST(KeptRuns, TheLabelNamesWhatDiffersWithTheKeptValues)
{
    // The kind decides which differences count. An experiment sweeps the stimulus size, so its
    // label leaves the size out, while a PSTH's label leaves out the range.
    const LabelCase cases[] = {
        {"nothing", RunKind::Experiment, [](ParameterSet&) {}, ""},
        {"distance", RunKind::Experiment, [](ParameterSet& s) { s[Param::DistanceToSoma] = 30; }, "Distance to soma 30"},
        {"grating", RunKind::Experiment,
         [](ParameterSet& s) {
             // Type 2 is the grating. The angle counts only with it: the same 30 degrees on a disc
             // give no label in the next case.
             s.StimulusType = 2;
             s[Param::RotationOfStimulus] = 30;
         },
         "grating, 30\u00b0"},
        {"turned disc is a disc", RunKind::Psth, [](ParameterSet& s) { s[Param::RotationOfStimulus] = 30; }, ""},
        {"inverted", RunKind::Psth, [](ParameterSet& s) { s.InvertedStimulus = 1; }, "inverted disc"},
        {"range", RunKind::Experiment,
         [](ParameterSet& s) {
             s[Param::PSTHbegin] = 100;
             s[Param::PSTHend] = 195;
         },
         "range 100\u2013195"},
        {"range means nothing to a PSTH", RunKind::Psth, [](ParameterSet& s) { s[Param::PSTHend] = 195; }, ""},
        {"size is swept", RunKind::Experiment, [](ParameterSet& s) { s[Param::RadiusOfStimulus] = 50; }, ""},
        {"size of a PSTH", RunKind::Psth, [](ParameterSet& s) { s[Param::RadiusOfStimulus] = 50; },
         "Size of stimulus 50"},
        {"field radius is a result", RunKind::Psth, [](ParameterSet& s) { s[Param::RadiusOfReceptiveField] = 90; }, ""},
        {"several, stimulus before its size", RunKind::Psth,
         [](ParameterSet& s) {
             // These are set in the reverse of the order the label gives them, so the label cannot
             // be following the order of the changes. The grating's angle is named even though it
             // equals the current one.
             s[Param::TimeScale] = 0.5;
             s[Param::StimulusXOffset] = -10;
             s.StimulusType = 2;
         },
         "grating, 0\u00b0; Stimulus X offset -10; Time scale 0.5"},
    };
    for (const LabelCase& c : cases) {
        // Each case starts from the defaults again, so a change made for one label does not leak
        // into the next.
        ParameterSet kept = Defaults();
        c.keptChange(kept);
        // The kept set goes first and the current one second, and the label states the kept one's
        // values; swapped, the distance case would read 18 instead of 30.
        EXPECT_EQ(DifferenceLabel(c.kind, kept, Defaults()), c.label) << c.name;
    }
}

TEST(KeptRuns, LabelsFallBackOnTheNumberAndNeverRepeat)
{
    // A run that equals the current one has an empty difference and is called by its number. When
    // two runs share a label, both get their number added, not just the second.
    KeptRuns runs;
    ParameterSet near = Defaults();
    near[Param::DistanceToSoma] = 10;
    runs.Keep(Defaults(), 1, {1});
    runs.Keep(near, 1, {2});
    runs.Keep(near, 1, {3});
    runs.Keep(Defaults(), 1, {4});
    const std::vector<std::string> expected{"Kept 1", "Distance to soma 10 (kept 2)", "Distance to soma 10 (kept 3)",
                                            "Kept 4"};
    EXPECT_EQ(KeptRunLabels(RunKind::Experiment, runs, Defaults()), expected);
    // Against a current run at 10, the kept ones at 10 are the unlabelled ones.
    const std::vector<std::string> against10{"Distance to soma 18 (kept 1)", "Kept 2", "Kept 3",
                                             "Distance to soma 18 (kept 4)"};
    EXPECT_EQ(KeptRunLabels(RunKind::Experiment, runs, near), against10);
    const std::vector<std::string> numbers{"Kept 1", "Kept 2", "Kept 3", "Kept 4"};
    // With the last argument false the differences are left out and each run has its number alone.
    EXPECT_EQ(KeptRunLabels(RunKind::Experiment, runs, near, false), numbers);
}

TEST(KeptRuns, ASetAppliedToAModelGivesTheSameSetBack)
{
    ParameterSet set = Defaults();
    set[Param::Speed] = 7;
    set[Param::PSTHend] = 195;
    set.StimulusType = 2;
    set.InvertedStimulus = 1;
    Model m;
    // The set holds a double parameter, an integer one and the two stimulus settings away from
    // their defaults, so a kind of value that is not carried over shows up below.
    ApplyParameterSet(m, set);
    EXPECT_EQ(m.Speed, 7);
    EXPECT_EQ(m.PSTHend, 195);
    EXPECT_EQ(ParameterSetOf(m).Values, set.Values);
    EXPECT_EQ(ParameterSetOf(m).StimulusType, 2);
    EXPECT_EQ(ParameterSetOf(m).InvertedStimulus, 1);
}

// A lesson's kept runs are named by what the student controls; the neuron's values never appear.
TEST(KeptRuns, ProbeLabelsNameTheStimulusAndThePsthSettingsOnly)
{
    const ParameterSet current = Defaults();
    // Speed and distance differ from the current set in every case built here, so a label that let
    // one of them through would fail its comparison.
    auto with = [&](const std::function<void(ParameterSet&)>& change) {
        ParameterSet s = current;
        s[Param::Speed] = 9.13; // a hidden value: never in a label
        s[Param::DistanceToSoma] = 23.37;
        change(s);
        return s;
    };
    struct Case {
        const char* what;
        RunKind kind;
        // Held by value, as each set is a temporary returned by the lambda above.
        ParameterSet kept;
        const char* label;
    };
    // A PSTH's label gives the stimulus its size and place even where they equal the current ones.
    // The experiment leaves out its offset of 40, and its range names both ends though only the
    // beginning was changed: 10 is the kept value and 30 the default end.
    const Case cases[] = {
        {"a disc's size and place", RunKind::Psth, with([](ParameterSet& s) { s[Param::StimulusXOffset] = 40; s[Param::RadiusOfStimulus] = 5; }),
         "disc r 5 at (40, 30)"},
        {"an inverted grating", RunKind::Psth,
         with([](ParameterSet& s) { s.StimulusType = 2; s.InvertedStimulus = 1; s[Param::RotationOfStimulus] = 30; }),
         "inverted grating, 30\u00b0, r 36 at (0, 30)"},
        {"a PSTH setting that differs", RunKind::Psth, with([](ParameterSet& s) { s[Param::SpontaneousActivity] = 12; }),
         "disc r 36 at (0, 30); Spontaneous activity 12"},
        {"an experiment's range, not its swept disc", RunKind::Experiment,
         with([](ParameterSet& s) { s[Param::PSTHbegin] = 10; s[Param::StimulusXOffset] = 40; s[Param::TimeScale] = 0.5; }),
         "disc; range 10\u201330; Time scale 0.5"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ProbeLabel(c.kind, c.kept, current), c.label) << c.what;

    // Two runs alike are told apart by their numbers.
    KeptRuns runs;
    // The first set is kept twice, so both labels get a number; the third run's label is unique
    // and stays bare.
    runs.Keep(cases[0].kept, 0, {1.0});
    runs.Keep(cases[0].kept, 0, {2.0});
    runs.Keep(cases[2].kept, 0, {3.0});
    EXPECT_EQ(ProbeLabels(RunKind::Psth, runs, current),
              (std::vector<std::string>{"disc r 5 at (40, 30) (kept 1)", "disc r 5 at (40, 30) (kept 2)",
                                        "disc r 36 at (0, 30); Spontaneous activity 12"}));
}

} // namespace
} // namespace virelon
