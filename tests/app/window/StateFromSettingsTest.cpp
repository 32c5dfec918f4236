// Hand-written settings files, read at start-up and pushed into the controls: which values are
// clamped, how the track bars pull a value into their range, which stimulus type and page are
// selected, and that extreme numbers end in a clear error or a defined picture, never a crash.

#include "support/AppFixture.h"
#include "support/WindowSteps.h"

#include "controls/ErrorReport.h"
#include "model/NumberText.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QRadioButton>
#include <QTimer>

#include <numbers>
#include <set>

namespace virelon::test {
namespace {

using StateFromSettings = AppFixture;

struct Expected {
    Param param;
    double value;
    const char* text;
};

void ExpectValues(TVirelonMainForm& f, std::initializer_list<Expected> expected)
{
    for (const Expected& e : expected) {
        EXPECT_EQ(ValueOf(f.model(), e.param), e.value) << EditOf(f, e.param)->objectName().toStdString();
        EXPECT_EQ(EditOf(f, e.param)->text(), e.text) << EditOf(f, e.param)->objectName().toStdString();
    }
}

TEST_F(StateFromSettings, OutOfRangeValuesAreClampedOrLeftAsTheyAre)
{
    // A tiny field (radius 2) with a one-pixel disc on its centre, so the chain completes.
    WriteFile(SettingsPath(), "[ReceptiveField]\r\n"
                             "DistanceToSoma=-3\r\n"
                             "Parameter1=-2\r\n"
                             "Parameter2=-7\r\n"
                             "ExponentialDecay=-0.01\r\n"
                             "[Stimulus]\r\n"
                             "RadiusOfStimulus=-4\r\n"
                             "StimulusXOffset=0.5\r\n"
                             "StimulusYOffset=0\r\n"
                             "StimulusRotationAngle=-30\r\n"
                             "[PSTH]\r\n"
                             "SpontaneousActivity=-9\r\n"
                             "TimeScale=0\r\n");
    TVirelonMainForm& f = Started();
    EXPECT_TRUE(dialogs.Errors.isEmpty()) << dialogs.Errors.join('\n').toStdString();
    EXPECT_TRUE(dialogs.Messages.isEmpty()) << dialogs.Messages.join('\n').toStdString();
    ExpectValues(f, {
                        {Param::DistanceToSoma, 1, "1"},
                        {Param::Speed, 1, "1"},
                        {Param::Period, 1, "1"},
                        {Param::RadiusOfStimulus, 0, "0"},
                        {Param::SpontaneousActivity, 0, "0"},
                        {Param::TimeScale, 1, "1"},
                        // Not clamped, and their bars, clamping to where they already stood,
                        // do not pull them into range.
                        {Param::ExponentialDecay, -0.01, "-0.01"},
                        {Param::StimulusXOffset, 0.5, "0.5"},
                        {Param::RotationOfStimulus, -30, "-30"},
                    });
    EXPECT_EQ(f.model().RotationOfStimulusRadians, -30 * std::numbers::pi / 180);
    EXPECT_EQ(f.model().RadiusOfReceptiveField, 2);
    EXPECT_EQ(EditOf(f, Param::RadiusOfReceptiveField)->text(), "2");
}

TEST_F(StateFromSettings, AFailedBuildIsReportedAndTheStartUpStillFinishes)
{
    WriteFile(SettingsPath(), "[ReceptiveField]\nRadiusOfReceptiveField=-5\nParameter1=0\n"
                             "[VirelonDemo]\nActivePage=2\n"
                             "[CircularStimulusExperiment]\n"
                             "begin_PSTH_circular_stimulus_of_variable_radius_experiment=5\n");
    TVirelonMainForm& f = Create();
    f.show();
    // The real timer: the error is reported inside the start-up step, which then goes on.
    ASSERT_TRUE(WaitUntil([&] { return !dialogs.Errors.isEmpty(); }));
    EXPECT_EQ(dialogs.Errors, QStringList{"Floating point division by zero"});
    EXPECT_FALSE(Named<QTimer>(f, "Timer1")->isActive());
    EXPECT_EQ(f.model().StartupDone, 1);
    EXPECT_EQ(f.windowTitle(), "Virelon");
    ExpectValues(f, {{Param::RadiusOfReceptiveField, 1, "1"}, {Param::Speed, 0, "0"}});
    // The steps after the computation ran: the range edits and the stored page.
    EXPECT_EQ(f.model().PSTHComputing, 1);
    EXPECT_EQ(EditOf(f, Param::PSTHbegin)->text(), "5");
    EXPECT_EQ(Pages(f)->currentWidget(), Page(f, "StimulusTabSheet"));
    // The window is usable: a valid speed builds the field.
    EditOf(f, Param::Speed)->setText("11");
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(EditOf(f, Param::Speed), &press);
    EXPECT_EQ(dialogs.Errors.size(), 1) << dialogs.Errors.join('\n').toStdString();
    EXPECT_GT(f.model().RadiusOfReceptiveField, 1);
}

TEST_F(StateFromSettings, ABarPullsAValueIntoItsRangeOnlyWhenItMoves)
{
    // Outside its bar's range a value is pulled in; inside it, it stays exact.
    WriteFile(SettingsPath(), "[ReceptiveField]\nDistanceToSoma=70\n[PSTH]\nSpontaneousActivity=12.5\n");
    TVirelonMainForm& f = Started();
    ExpectValues(f, {{Param::DistanceToSoma, 50, "50"}, {Param::SpontaneousActivity, 12.5, "12.5"}});
    EXPECT_EQ(BarOf(f, Param::DistanceToSoma)->Position(), 50);
    EXPECT_EQ(BarOf(f, Param::SpontaneousActivity)->Position(), 12);

    // Loaded again with the bars already where the values floor to: nothing moves them.
    WriteFile(folder.File("again.ini"), ReadFile(SettingsPath()));
    dialogs.OpenAnswers.push_back(QString::fromStdString(folder.File("again.ini")));
    Action(f, "menuLoadNeuronParameters")->trigger();
    ExpectValues(f, {{Param::DistanceToSoma, 70, "70"}, {Param::SpontaneousActivity, 12.5, "12.5"}});
    EXPECT_EQ(BarOf(f, Param::DistanceToSoma)->Position(), 50);
    EXPECT_EQ(f.model().PSTHOutput[0], 12.5);
    EXPECT_TRUE(dialogs.Errors.isEmpty());
}

// A value with more decimals than its bar's step is kept exactly, start after start: the bar
// shows its floor, the edit and the computations the value.
TEST_F(StateFromSettings, ValuesInsideTheirBarsRangesSurviveRestartsExactly)
{
    struct Case {
        Param param;
        const char* key;
        const char* text;
        int position;
    };
    const Case cases[] = {
        {Param::ExponentialDecay, "ExponentialDecay", "0.0519", 51},
        {Param::DistanceToSoma, "DistanceToSoma", "18.5", 18},
        {Param::Speed, "Parameter1", "11.25", 11},
        {Param::Period, "Parameter2", "12.75", 12},
        {Param::RadiusOfStimulus, "RadiusOfStimulus", "36.6", 36},
        {Param::StimulusXOffset, "StimulusXOffset", "-12.5", -13},
        {Param::StimulusYOffset, "StimulusYOffset", "30.25", 30},
        {Param::RotationOfStimulus, "StimulusRotationAngle", "45.5", 45},
        {Param::SpontaneousActivity, "SpontaneousActivity", "30.43", 30},
        {Param::TimeScale, "TimeScale", "0.3337", 333},
    };
    std::string ini = "[ReceptiveField]\n";
    for (const Case& c : cases) {
        if (c.param == Param::RadiusOfStimulus)
            ini += "[Stimulus]\nStimulusType=2\n";
        if (c.param == Param::SpontaneousActivity)
            ini += "[PSTH]\n";
        ini += std::string(c.key) + "=" + c.text + "\n";
    }
    WriteFile(SettingsPath(), ini);
    for (int start = 1; start <= 2; ++start) {
        SCOPED_TRACE("start " + std::to_string(start));
        TVirelonMainForm& f = Started();
        for (const Case& c : cases) {
            SCOPED_TRACE(c.key);
            EXPECT_EQ(ValueOf(f.model(), c.param), *ReadFloat(c.text));
            EXPECT_EQ(EditOf(f, c.param)->text(), c.text);
            EXPECT_EQ(BarOf(f, c.param)->Position(), c.position);
        }
        EXPECT_EQ(f.model().RotationOfStimulusRadians, 45.5 * std::numbers::pi / 180);
        EXPECT_EQ(f.model().PSTHOutput[0], 30.43); // the computation used the exact value
        EXPECT_TRUE(dialogs.Errors.isEmpty()) << dialogs.Errors.join('\n').toStdString();
        f.close();
        const std::string stored = ReadFile(SettingsPath());
        for (const Case& c : cases)
            EXPECT_NE(stored.find(std::string("\n") + c.key + "=" + c.text + "\n"), std::string::npos)
                << c.key << " in\n" << stored;
        form.reset();
    }
}

TEST_F(StateFromSettings, StimulusTypeSelectsTheRadioButtonAndTheRotationControls)
{
    struct Case {
        const char* stored;
        int type;
        int stimulusBuilds; // the PSTH's own, plus one when the grating button becomes checked
    };
    const Case cases[] = {{"0", 1, 1}, {"3", 1, 1}, {"-1", 1, 1}, {"2", 2, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        WriteFile(SettingsPath(), std::string("[Stimulus]\nStimulusType=") + c.stored + "\n");
        TVirelonMainForm& f = Started();
        EXPECT_EQ(f.model().StimulusType, c.type);
        EXPECT_EQ(Named<QRadioButton>(f, "CircularStimulusRadioButton")->isChecked(), c.type == 1);
        EXPECT_EQ(Named<QRadioButton>(f, "GratingStimulusRadioButton")->isChecked(), c.type == 2);
        for (QWidget* w : {static_cast<QWidget*>(LabelOf(f, Param::RotationOfStimulus)),
                           static_cast<QWidget*>(EditOf(f, Param::RotationOfStimulus)),
                           static_cast<QWidget*>(BarOf(f, Param::RotationOfStimulus))})
            EXPECT_EQ(w->isHidden(), c.type == 1) << w->objectName().toStdString();
        EXPECT_EQ(f.Runs().Stimulus, c.stimulusBuilds);
        EXPECT_TRUE(dialogs.Errors.isEmpty());
        form.reset();
    }
}

TEST_F(StateFromSettings, AnInvertedStimulusChecksTheBoxWhichRebuildsTheStimulus)
{
    WriteFile(SettingsPath(), "[Stimulus]\nInvertedStimulus=7\n");
    TVirelonMainForm& f = Started();
    EXPECT_TRUE(Named<QCheckBox>(f, "InvertedStimulusCheckBox")->isChecked());
    EXPECT_EQ(f.model().InvertedStimulus, 1);
    EXPECT_EQ(f.Runs().Stimulus, 2);
    // Inverted: the field centre, 30 pixels below the disc's centre, is dark; a corner is lit.
    EXPECT_EQ(f.model().StimulusMask[PixelIndex(250, 220)], 0.0);
    EXPECT_EQ(f.model().StimulusMask[PixelIndex(0, 0)], 1.0);
}

TEST_F(StateFromSettings, AShownImageOutsideOneToFourSelectsNothingAndIsWrittenBackUnchanged)
{
    for (const char* stored : {"0", "5"}) {
        SCOPED_TRACE(stored);
        WriteFile(SettingsPath(), std::string("[VirelonDemo]\r\nActivePage=") + stored + "\r\n");
        TVirelonMainForm& f = Started();
        EXPECT_EQ(Pages(f)->currentWidget(), Page(f, "PSTHTabSheet")); // as the window was made
        // The image area keeps what the range bars drew when they moved to their positions: the
        // PSTH picture with 2-pixel markers at columns 35 + 0 and 35 + 30.
        const QImage& shown = Picture(f)->Picture();
        for (const QImage* stored : {&f.Pictures().ReceptiveField, &f.Pictures().Stimulus, &f.Pictures().Psth, &f.Pictures().Experiment})
            EXPECT_NE(shown, *stored);
        std::set<int> columns;
        for (int x = 0; x < ImageWidth; ++x)
            for (int y = 0; y < ImageHeight; ++y)
                if (shown.pixel(x, y) != f.Pictures().Psth.pixel(x, y))
                    columns.insert(x);
        EXPECT_EQ(columns, (std::set<int>{34, 35, 64, 65}));
        EXPECT_EQ(f.model().ShownImage, std::stoi(stored));
        f.close();
        form.reset();
        EXPECT_NE(ReadFile(SettingsPath()).find(std::string("ActivePage=") + stored + "\r\n"), std::string::npos)
            << ReadFile(SettingsPath());
    }
}

// Numbers a hand edit can put into the file. Texts that are no number (NaN, inf) and integers
// beyond 32 bits read as the default; 1e308 is a number and is pulled into range by the bars
// that move; what stays out of range either gives a defined picture or a clear error.
TEST_F(StateFromSettings, ExtremeNumbersEndInAResultOrAClearError)
{
    struct Case {
        const char* name;
        const char* ini;
        const char* error; // nullptr: the start-up completes
        std::function<void(TVirelonMainForm&)> check;
    };
    const Case cases[] = {
        {"no numbers", "[ReceptiveField]\nDistanceToSoma=NaN\nParameter1=inf\nParameter2=-inf\n"
                       "[PSTH]\nTimeScale=nan\n",
         nullptr,
         [](TVirelonMainForm& f) {
             ExpectValues(f, {{Param::DistanceToSoma, 18, "18"}, {Param::Speed, 11, "11"}, {Param::Period, 13, "13"},
                              {Param::TimeScale, 0.3, "0.3"}});
         }},
        {"integers beyond 32 bits",
         "[Stimulus]\nStimulusType=99999999999\nInvertedStimulus=-99999999999\n"
         "[VirelonDemo]\nActivePage=99999999999\n[CircularStimulusExperiment]\n"
         "begin_PSTH_circular_stimulus_of_variable_radius_experiment=99999999999\n"
         "end_PSTH_circular_stimulus_of_variable_radius_experiment=-99999999999\n",
         nullptr,
         [](TVirelonMainForm& f) {
             EXPECT_EQ(f.model().StimulusType, 1);
             EXPECT_EQ(f.model().InvertedStimulus, 0);
             EXPECT_EQ(f.model().ShownImage, 1);
             ExpectValues(f, {{Param::PSTHbegin, 0, "0"}, {Param::PSTHend, 30, "30"}});
         }},
        {"largest doubles",
         "[ReceptiveField]\nDistanceToSoma=1e308\nParameter1=1e308\nParameter2=1e308\nExponentialDecay=1e308\n"
         "[Stimulus]\nRadiusOfStimulus=1e308\nStimulusXOffset=-1e308\nStimulusYOffset=1e308\n"
         "StimulusRotationAngle=1e308\n[PSTH]\nSpontaneousActivity=1e308\nTimeScale=1e308\n",
         nullptr,
         [](TVirelonMainForm& f) {
             ExpectValues(f, {{Param::DistanceToSoma, 50, "50"}, {Param::Speed, 26, "26"}, {Param::Period, 15, "15"},
                              {Param::ExponentialDecay, 1, "1"}, {Param::RadiusOfStimulus, 600, "600"},
                              {Param::StimulusXOffset, -250, "-250"}, {Param::StimulusYOffset, 250, "250"},
                              {Param::RotationOfStimulus, 180, "180"}, {Param::SpontaneousActivity, 100, "100"},
                              {Param::TimeScale, 1, "1"}});
             EXPECT_EQ(f.model().RadiusOfReceptiveField, 0);
         }},
        {"extreme 32-bit range ends",
         "[CircularStimulusExperiment]\n"
         "begin_PSTH_circular_stimulus_of_variable_radius_experiment=-2147483648\n"
         "end_PSTH_circular_stimulus_of_variable_radius_experiment=2147483647\n"
         "turn_off_signal_PSTH_response=2147483647\n",
         nullptr,
         [](TVirelonMainForm& f) {
             // The begin bar stays at 0, so nothing pulls the value; the end bar moves to its Max.
             ExpectValues(f, {{Param::PSTHbegin, -2147483648.0, "-2147483648"}, {Param::PSTHend, 195, "195"}});
             EXPECT_EQ(f.model().TurnOffSignalPSTHResponse, 195);
         }},
        {"rotation beyond any angle", "[ReceptiveField]\nExponentialDecay=-1e308\n"
                                      "[Stimulus]\nStimulusType=2\nStimulusRotationAngle=-1e308\n",
         nullptr,
         [](TVirelonMainForm& f) {
             // The bars have no defined direction, so nothing is lit and the response is flat.
             EXPECT_EQ(f.model().PSTHOutput[100], 30);
             EXPECT_EQ(Named<StringGrid>(f, "PSTHStringGrid")->Cells(1, 100), "30");
         }},
        {"tiny disc and sizes", "[Stimulus]\nRadiusOfStimulus=1e-300\nStimulusXOffset=-1e-300\nStimulusYOffset=0\n"
                                "[LinuxGraphicsEngine]\nlinux_graphics_engine=99999999999\n",
         nullptr,
         [](TVirelonMainForm& f) {
             // Centre x floors to 249: the one lit pixel is beside the field centre.
             EXPECT_EQ(f.model().StimulusMask[PixelIndex(249, 250)], 1.0);
             EXPECT_EQ(f.model().StimulusMask[PixelIndex(250, 250)], 0.0);
             EXPECT_GT(f.model().PSTHOutput[100], 30);
         }},
        {"wavelength underflows to 0", "[ReceptiveField]\nParameter1=1e-300\nParameter2=1e-320\n",
         "Floating point division by zero", nullptr},
        {"time scale too small for the point numbers", "[PSTH]\nTimeScale=1e-300\n", "Invalid floating point operation",
         nullptr},
        {"attenuation that overflows the weights", "[ReceptiveField]\nExponentialDecay=-1e308\n",
         "Invalid floating point operation", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dialogs.Errors.clear();
        WriteFile(SettingsPath(), c.ini);
        TVirelonMainForm& f = Create();
        f.show();
        ASSERT_TRUE(WaitForStartupStep(f));
        if (c.error) {
            EXPECT_EQ(dialogs.Errors, QStringList{c.error});
            EXPECT_EQ(f.model().StartupDone, 1);
            EXPECT_EQ(f.windowTitle(), "Virelon");
        } else {
            EXPECT_TRUE(dialogs.Errors.isEmpty()) << dialogs.Errors.join('\n').toStdString();
            EXPECT_EQ(f.windowTitle(), "Virelon");
            c.check(f);
        }
        // The window can still close and write its settings.
        f.close();
        form.reset();
    }
}

} // namespace
} // namespace virelon::test
