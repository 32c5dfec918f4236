#include "support/AppFixture.h"

#include <QTabWidget>

namespace virelon::test {

using Startup = AppFixture;

TEST_F(Startup, FirstStartShowsTheReceptiveFieldWithDefaultsInEveryEdit)
{
    TVirelonMainForm& f = Create();
    EXPECT_EQ(f.windowTitle(), "Loading... Virelon");
    f.show();
    f.Timer1Timer();
    EXPECT_EQ(f.windowTitle(), "Virelon");
    EXPECT_EQ(f.m.StartupDone, 1);
    const std::pair<const char*, const char*> edits[] = {
        {"RadiusOfReceptiveFieldEdit", "106"}, {"DistanceToSomaEdit", "18"}, {"SpeedEdit", "11"},
        {"PeriodEdit", "13"}, {"ExponentialDecayEdit", "0.05"}, {"RotationOfStimulusEdit", "0"},
        {"RadiusOfStimulusEdit", "36"}, {"StimulusXOffsetEdit", "0"}, {"StimulusYOffsetEdit", "30"},
        {"SpontaneousActivityEdit", "30"}, {"TimeScaleEdit", "0.3"}, {"PSTHbeginLabeledEdit", "0"},
        {"PSTHendLabeledEdit", "30"}};
    for (auto [name, text] : edits)
        EXPECT_EQ(Text(name), text) << name;
    EXPECT_EQ(f.NeuronPageControl->currentWidget(), f.ReceptiveFieldTabSheet);
    EXPECT_EQ(f.OutputImage->Picture().pixelColor(250, 250), QColor(0, 255, 0));
    EXPECT_EQ(f.m.TurnOffSignalPSTHResponse, 195);
    EXPECT_EQ(f.m.PSTHEndPoint, 390);
    EXPECT_TRUE(dialogs.Errors.isEmpty());
    EXPECT_TRUE(dialogs.Messages.isEmpty());
}

} // namespace virelon::test
