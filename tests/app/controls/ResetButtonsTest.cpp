/*
 * Moves settings off their defaults, clicks the reset button of their group and checks that the
 * model value, the edit's text and the bar agree again. Each test starts the window, changes
 * values through bars, edits or other controls, and takes the build counts only then, so that the
 * later difference holds the reset's own runs and not those of the preparation. The last test
 * covers the experiment range, where the reset also changes the bars' maximum and the final value
 * depends on whether a bar moves.
 */
#include "ControlsFixture.h"

#include <QCheckBox>
#include <QRadioButton>

namespace virelon::test {

using ResetButtons = ControlsWindow;

namespace {
// One parameter after a reset, as seen in the model, the edit and the bar. The bar holds whole
// steps, which are thousandths for some parameters: a decay of 0.05 stands at 50 and a time scale
// of 0.3 at 300, while a distance of 18 stands at 18.
struct Expected {
    Param param;
    double value;
    QString text;
    int bar;
};
} // namespace

TEST_F(ResetButtons, NeuronSettings)
{
    Started();
    Bar(Param::ExponentialDecay)->SetPosition(400);
    Bar(Param::Speed)->SetPosition(20);
    Bar(Param::Period)->SetPosition(5);
    // A fraction typed while the bar stands on the default's position.
    NumberEdit* distance = Edit(Param::DistanceToSoma);
    Enter(distance);
    distance->setText("18.5");
    Return(distance);
    // The bar already stands at 18, so moving it to 18 again changes nothing. A reset that relied
    // on the bar's change alone would leave 18.5 in the model.
    ASSERT_EQ(f().model().DistanceToSoma, 18.5);
    Leave();

    const BuildCounts before = Builds(*form);
    Named<QPushButton>(f(), "ResetNeuronButton")->click();
    const Expected expected[] = {
        {Param::ExponentialDecay, 0.05, "0.05", 50},
        {Param::DistanceToSoma, 18, "18", 18},
        {Param::Speed, 11, "11", 11},
        {Param::Period, 13, "13", 13},
    };
    for (const Expected& e : expected) {
        EXPECT_EQ(ValueOf(f().model(), e.param), e.value) << RowOf(e.param).Name;
        EXPECT_EQ(Edit(e.param)->text(), e.text) << RowOf(e.param).Name;
        EXPECT_EQ(Bar(e.param)->Position(), e.bar) << RowOf(e.param).Name;
    }
    // The counts stand for receptive field, stimulus and PSTH, in that order. Four parameters
    // change, yet each computation may run only once, not once per parameter.
    EXPECT_EQ(Builds(*form) - before, (BuildCounts{1, 1, 1}));
    EXPECT_EQ(Edit(Param::RadiusOfReceptiveField)->text(), "106");
    EXPECT_EQ(f().model().PSTHStale, false);
    EXPECT_TRUE(dialogs.Errors.isEmpty());
}

TEST_F(ResetButtons, StimulusSettings)
{
    Started();
    SelectTab(Page(f(), "StimulusTabSheet"));
    Named<QRadioButton>(f(), "GratingStimulusRadioButton")->setChecked(true);
    Named<QCheckBox>(f(), "InvertedStimulusCheckBox")->setChecked(true);
    Bar(Param::RadiusOfStimulus)->SetPosition(80);
    Bar(Param::StimulusXOffset)->SetPosition(-40);
    Bar(Param::StimulusYOffset)->SetPosition(100);
    Bar(Param::RotationOfStimulus)->SetPosition(45);
    // These two checks prove that the grating and the inversion really took effect. Without them
    // the expected 1 and 0 after the reset could hold although the click did nothing.
    ASSERT_EQ(f().model().StimulusType, 2);
    ASSERT_EQ(f().model().InvertedStimulus, 1);

    const BuildCounts before = Builds(*form);
    Named<QPushButton>(f(), "ResetStimulusButton")->click();
    const Expected expected[] = {
        {Param::RadiusOfStimulus, 36, "36", 36},
        {Param::StimulusXOffset, 0, "0", 0},
        {Param::StimulusYOffset, 30, "30", 30},
        {Param::RotationOfStimulus, 0, "0", 0},
    };
    for (const Expected& e : expected) {
        EXPECT_EQ(ValueOf(f().model(), e.param), e.value) << RowOf(e.param).Name;
        EXPECT_EQ(Edit(e.param)->text(), e.text) << RowOf(e.param).Name;
        EXPECT_EQ(Bar(e.param)->Position(), e.bar) << RowOf(e.param).Name;
    }
    // The model keeps the angle in radians beside the one in degrees, so the degrees in the table
    // do not cover it.
    EXPECT_EQ(f().model().RotationOfStimulusRadians, 0);
    EXPECT_EQ(f().model().StimulusType, 1);
    EXPECT_EQ(f().model().InvertedStimulus, 0);
    EXPECT_TRUE(Named<QRadioButton>(f(), "CircularStimulusRadioButton")->isChecked());
    EXPECT_FALSE(Named<QCheckBox>(f(), "InvertedStimulusCheckBox")->isChecked());
    // A widget on an unselected tab is invisible too. With the stimulus tab selected at the start,
    // these checks see the rotation controls being hidden for the circular stimulus.
    EXPECT_FALSE(Edit(Param::RotationOfStimulus)->isVisible());
    EXPECT_FALSE(Bar(Param::RotationOfStimulus)->isVisible());
    EXPECT_FALSE(LabelOf(f(), Param::RotationOfStimulus)->isVisible());
    // The radio button and the check box rebuild the stimulus as they change; the PSTH runs once.
    const BuildCounts runs = Builds(*form) - before;
    EXPECT_EQ(runs.psth, 1);
    // One run comes from the radio button, one from the check box and one from the reset's own
    // rebuild.
    EXPECT_EQ(runs.stimulus, 3);
    EXPECT_EQ(f().model().PSTHStale, false);
    // The stimulus tab shows the rebuilt stimulus.
    EXPECT_EQ(Picture(f())->Picture(), f().Pictures().Stimulus);
    EXPECT_TRUE(dialogs.Errors.isEmpty());
}

TEST_F(ResetButtons, PsthSettings)
{
    Started();
    Bar(Param::SpontaneousActivity)->SetPosition(70);
    NumberEdit* timeScale = Edit(Param::TimeScale);
    Enter(timeScale);
    timeScale->setText("0.3004");
    Return(timeScale); // the bar stays at 300, the value keeps the fourth decimal
    // 0.3004 falls on bar position 300, which is also the default's. The reset therefore has to
    // write 0.3 itself, as in the distance case above.
    ASSERT_EQ(f().model().TimeScale, 0.3004);
    Leave();

    const BuildCounts before = Builds(*form);
    Named<QPushButton>(f(), "ResetPSTHButton")->click();
    const Expected expected[] = {
        {Param::SpontaneousActivity, 30, "30", 30},
        {Param::TimeScale, 0.3, "0.3", 300},
    };
    for (const Expected& e : expected) {
        EXPECT_EQ(ValueOf(f().model(), e.param), e.value) << RowOf(e.param).Name;
        EXPECT_EQ(Edit(e.param)->text(), e.text) << RowOf(e.param).Name;
        EXPECT_EQ(Bar(e.param)->Position(), e.bar) << RowOf(e.param).Name;
    }
    EXPECT_EQ(Builds(*form) - before, (BuildCounts{1, 1, 1}));
}

// The bars' maximum becomes the switch-off point; the end follows only when its bar moves.
TEST_F(ResetButtons, ExperimentRangeWithAnEarlierSwitchOff)
{
    Started();
    struct Case {
        // The end bar's position before the click decides the outcome: only a bar that still has
        // to move to 20 passes its position on to the model.
        int endBarBefore;
        int psthEnd;
        QString endText;
    };
    const Case cases[] = {
        {10, 20, "20"}, // the bar moves up to the new maximum
        {20, 30, "30"}, // the bar already stands there
        {40, 30, "30"}, // the new maximum clamps the bar silently first
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.endBarBefore);
        // The previous case left both maxima at 20. They must be widened before the positions are
        // set, or a start at 40 would be clamped to 20.
        Bar(Param::PSTHbegin)->SetMax(195);
        Bar(Param::PSTHend)->SetMax(195);
        Bar(Param::PSTHbegin)->SetPosition(5);
        Bar(Param::PSTHend)->SetPosition(c.endBarBefore);
        // The switch-off point is written straight into the model, and the click then takes it as
        // the new maximum of both bars.
        f().model().TurnOffSignalPSTHResponse = 20;
        // A known picture without markers is put up first, so that a redraw can be told from no
        // redraw. The begin bar goes from 5 to 0 in every case and so triggers one.
        Picture(f())->Assign(f().Pictures().ReceptiveField);
        const BuildCounts before = Builds(*form);
        Named<QPushButton>(f(), "ResetCircularExperimentButton")->click();
        EXPECT_EQ(Bar(Param::PSTHbegin)->Max(), 20);
        EXPECT_EQ(Bar(Param::PSTHend)->Max(), 20);
        EXPECT_EQ(Bar(Param::PSTHbegin)->Position(), 0);
        EXPECT_EQ(Bar(Param::PSTHend)->Position(), 20);
        EXPECT_EQ(f().model().PSTHbegin, 0);
        // The default end is 30. From 10 the bar moves to 20 and overwrites it with 20; from 20 or
        // 40 the bar is at 20 before it is set, so 30 stays although the bar shows 20.
        EXPECT_EQ(f().model().PSTHend, c.psthEnd);
        EXPECT_EQ(Edit(Param::PSTHbegin)->text(), "0");
        EXPECT_EQ(Edit(Param::PSTHend)->text(), c.endText);
        EXPECT_EQ(Builds(*form) - before, (BuildCounts{0, 0, 0}));
        // A moved bar drew the markers over the PSTH picture, at the values it saw.
        EXPECT_NE(Picture(f())->Picture(), f().Pictures().ReceptiveField);
        // The end marker is sought in column 35 plus the end, so 55 for 20 and 65 for 30. The
        // stored PSTH must not be black there already, or the black pixel below would prove
        // nothing.
        ASSERT_NE(f().Pictures().Psth.pixelColor(35 + c.psthEnd, 250), QColor(0, 0, 0));
        EXPECT_EQ(Picture(f())->Picture().pixelColor(35 + c.psthEnd, 250), QColor(0, 0, 0));
    }
}

} // namespace virelon::test
