#include "support/AppFixture.h"
#include "support/WindowSteps.h"

#include <QPlainTextEdit>
#include <QRadioButton>
#include <QResizeEvent>
#include <QTabWidget>
#include <QTimer>

namespace virelon::test {

using Startup = AppFixture;

TEST_F(Startup, FirstStartShowsTheReceptiveFieldWithDefaultsInEveryEdit)
{
    TVirelonMainForm& f = Create();
    EXPECT_EQ(f.windowTitle(), "Loading... Virelon");
    f.show();
    // Showing the window starts the timer whose first tick is the start-up step.
    EXPECT_TRUE(f.Timer1->isActive());
    EXPECT_EQ(f.windowTitle(), "Loading... Virelon");
    ASSERT_TRUE(WaitUntil([&] { return f.m.StartupDone == 1; }));
    EXPECT_EQ(f.windowTitle(), "Virelon");
    EXPECT_FALSE(f.Timer1->isActive());
    const std::pair<const char*, const char*> edits[] = {
        {"RadiusOfReceptiveFieldEdit", "106"}, {"DistanceToSomaEdit", "18"}, {"SpeedEdit", "11"},
        {"PeriodEdit", "13"}, {"ExponentialDecayEdit", "0.05"}, {"RotationOfStimulusEdit", "0"},
        {"RadiusOfStimulusEdit", "36"}, {"StimulusXOffsetEdit", "0"}, {"StimulusYOffsetEdit", "30"},
        {"SpontaneousActivityEdit", "30"}, {"TimeScaleEdit", "0.3"}, {"PSTHbeginLabeledEdit", "0"},
        {"PSTHendLabeledEdit", "30"}};
    for (auto [name, text] : edits)
        EXPECT_EQ(Text(name), text) << name;
    EXPECT_EQ(f.NeuronPageControl->currentWidget(), f.ReceptiveFieldTabSheet);
    EXPECT_EQ(f.OutputImage->Picture(), f.ReceptiveFieldBitmap);
    EXPECT_EQ(f.OutputImage->Picture().pixelColor(250, 250), QColor(0, 255, 0));
    EXPECT_TRUE(f.CircularStimulusRadioButton->isChecked());
    EXPECT_TRUE(f.Edit(Param::RotationOfStimulus)->isHidden());
    EXPECT_EQ(f.m.TurnOffSignalPSTHResponse, 195);
    EXPECT_EQ(f.m.PSTHEndPoint, 390);
    EXPECT_TRUE(dialogs.Errors.isEmpty());
    EXPECT_TRUE(dialogs.Messages.isEmpty());
    EXPECT_EQ(Builds(f), (BuildCounts{1, 1, 1}));

    // A late tick, queued before the first one stopped the timer, does nothing.
    f.Timer1Timer();
    EXPECT_EQ(Builds(f), (BuildCounts{1, 1, 1}));
    EXPECT_EQ(f.windowTitle(), "Virelon");
}

TEST_F(Startup, BeforeTheStartupStepTabsAndStimulusTypeChangeOnlyTheControls)
{
    TVirelonMainForm& f = Create();
    f.show(); // its timer only fires in an event loop, which this test does not run
    EXPECT_EQ(f.NeuronPageControl->currentWidget(), f.PSTHTabSheet);
    const QImage shown = f.OutputImage->Picture().copy();
    f.m.PSTHNormalMode = false; // the stimulus tab's handler would set it

    for (QWidget* page : {f.ReceptiveFieldTabSheet, f.StimulusTabSheet,
                          f.CircularStimulusOfVariableRadiusExperimentTabSheet, f.AboutTabSheet, f.PSTHTabSheet}) {
        ClickTab(f, page);
        EXPECT_EQ(f.NeuronPageControl->currentWidget(), page) << page->objectName().toStdString();
        EXPECT_EQ(f.m.ShownImage, 1);
        EXPECT_EQ(f.OutputImage->Picture(), shown);
    }
    EXPECT_FALSE(f.m.PSTHNormalMode);

    ClickTab(f, f.StimulusTabSheet);
    const bool rotationHidden = f.Edit(Param::RotationOfStimulus)->isHidden();
    ClickRadio(f.GratingStimulusRadioButton);
    EXPECT_TRUE(f.GratingStimulusRadioButton->isChecked());
    ClickRadio(f.CircularStimulusRadioButton);
    EXPECT_TRUE(f.CircularStimulusRadioButton->isChecked());
    ClickRadio(f.GratingStimulusRadioButton);
    EXPECT_EQ(f.m.StimulusType, 1);
    EXPECT_EQ(f.Edit(Param::RotationOfStimulus)->isHidden(), rotationHidden);

    EXPECT_EQ(Builds(f), (BuildCounts{0, 0, 0}));
    EXPECT_EQ(f.m.StartupDone, 0);
    EXPECT_TRUE(dialogs.Errors.isEmpty());

    // The start-up step connects the events and puts the controls back in line with the model.
    f.Timer1Timer();
    EXPECT_TRUE(f.CircularStimulusRadioButton->isChecked());
    EXPECT_EQ(f.NeuronPageControl->currentWidget(), f.ReceptiveFieldTabSheet);
    ClickTab(f, f.StimulusTabSheet);
    EXPECT_EQ(f.m.ShownImage, 2);
    ClickRadio(f.GratingStimulusRadioButton);
    EXPECT_EQ(f.m.StimulusType, 2);
}

TEST_F(Startup, AboutTextAndItsPlaceOnThePage)
{
    TVirelonMainForm& f = Started();
    const QStringList lines = f.AboutMemo->toPlainText().split('\n');
    ASSERT_EQ(lines.size(), 20) << f.AboutMemo->toPlainText().toStdString();
    EXPECT_EQ(lines[0], "Virelon v. 2.6");
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[2], "A teaching tool for students, teachers and scientists of neuroscience, biophysics, "
                        "biomedical engineering and artificial intelligence.");
    EXPECT_EQ(lines[4], "Virelon simulates the following features of real biological neuron:");
    EXPECT_EQ(lines[5], "1) antagonistic Receptive Fields (RF)");
    EXPECT_EQ(lines[6], "2) Peristimulus Time Histogram (PSTH output signal).");
    EXPECT_EQ(lines[10], "Full description is available at the address:");
    EXPECT_EQ(lines[13], "Last updated: 2021-06-27");
    EXPECT_TRUE(lines[15].endsWith("available at the address:")) << lines[15].toStdString();
    EXPECT_EQ(lines[18], "INI file location:");
    EXPECT_EQ(lines[19], QString::fromStdString(SettingsPath()));
    for (int i : {1, 3, 7, 8, 9, 12, 14, 17})
        EXPECT_EQ(lines[i], "") << "line " << i + 1;
    EXPECT_TRUE(f.AboutMemo->isReadOnly());

    EXPECT_EQ(f.AboutMemo->geometry(), QRect(0, 0, 486, 595));
    // Every resize puts the memo back, 20 pixels narrower and lower than the page control.
    f.AboutMemo->setGeometry(10, 10, 50, 50);
    f.AboutMemo->setLineWrapMode(QPlainTextEdit::NoWrap);
    QResizeEvent resize(f.size(), f.size());
    QApplication::sendEvent(&f, &resize);
    EXPECT_EQ(f.AboutMemo->geometry(), QRect(0, 0, 486, 595));
    EXPECT_EQ(f.AboutMemo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
}

} // namespace virelon::test
