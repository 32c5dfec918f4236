// A settings file or a loaded parameter file whose values make the builds fail: applying it sets
// the stimulus-type radio button and the inversion check box, whose builds fail as the final
// chain then does. Each fault is reported once, at start-up and at "Load neuron parameters".

#include "support/AppFixture.h"

#include <QAction>
#include <QPushButton>
#include <QTest>

namespace virelon::test {
namespace {

struct BadFile {
    const char* what;
    const char* text;
    const char* error;
};

const BadFile badFiles[] = {
    {"speed 0", "[ReceptiveField]\nParameter1=0\n", "Floating point division by zero"},
    {"speed 0, grating", "[ReceptiveField]\nParameter1=0\n[Stimulus]\nStimulusType=2\n",
     "Floating point division by zero"},
    {"speed 0, inverted", "[ReceptiveField]\nParameter1=0\n[Stimulus]\nInvertedStimulus=1\n",
     "Floating point division by zero"},
    {"speed 0, inverted grating", "[ReceptiveField]\nParameter1=0\n[Stimulus]\nStimulusType=2\nInvertedStimulus=1\n",
     "Floating point division by zero"},
    {"period 0, inverted grating", "[ReceptiveField]\nParameter2=0\n[Stimulus]\nStimulusType=2\nInvertedStimulus=1\n",
     "Floating point division by zero"},
    {"grating of bars 0 wide, inverted", "[Stimulus]\nStimulusType=2\nRadiusOfStimulus=0\nInvertedStimulus=1\n",
     "Floating point division by zero"},
};

class OneReportPerFault : public AppFixture {};

TEST_F(OneReportPerFault, AtStartup)
{
    for (const BadFile& bad : badFiles) {
        SCOPED_TRACE(bad.what);
        WriteFile(SettingsPath(), bad.text);
        dialogs.Errors.clear();
        TVirelonMainForm& f = Started();
        EXPECT_EQ(dialogs.Errors.join(" | ").toStdString(), bad.error);
        EXPECT_EQ(f.windowTitle(), "Virelon"); // the start-up went on to its end
        form.reset();
    }
}

TEST_F(OneReportPerFault, AtLoadNeuronParameters)
{
    for (const BadFile& bad : badFiles) {
        SCOPED_TRACE(bad.what);
        TVirelonMainForm& f = Started(); // a circular, upright stimulus: loading changes both
        ASSERT_TRUE(dialogs.Errors.isEmpty());
        const std::string file = folder.File("bad.txt");
        WriteFile(file, bad.text);
        dialogs.OpenAnswers = {QString::fromStdString(file)};
        f.findChild<QAction*>(QStringLiteral("menuLoadNeuronParameters"))->trigger();
        EXPECT_EQ(dialogs.Errors.join(" | ").toStdString(), bad.error);
        EXPECT_EQ(f.windowTitle(), "Virelon");
        form.reset();
        dialogs.Errors.clear();
        std::filesystem::remove(SettingsPath()); // the next window starts from the defaults again
    }
}

// "Reset stimulus" sets the radio button and the check box, whose builds fail as its final chain does.
TEST_F(OneReportPerFault, AtResetStimulus)
{
    WriteFile(SettingsPath(), "[ReceptiveField]\nParameter1=0\n[Stimulus]\nStimulusType=2\nInvertedStimulus=1\n");
    TVirelonMainForm& f = Started();
    dialogs.Errors.clear();
    QTest::mouseClick(f.findChild<QPushButton*>(QStringLiteral("ResetStimulusButton")), Qt::LeftButton);
    EXPECT_EQ(dialogs.Errors.join(" | ").toStdString(), "Floating point division by zero");
}

} // namespace
} // namespace virelon::test
