/*
 * Follows the window from its creation to the end of its start-up step, and then checks the About
 * page. Showing the window starts a timer, and the first tick runs the step that builds the
 * pictures, connects the control events and sets StartupDone. Ticks arrive only while an event
 * loop runs, so a test can hold the window in the state before the step by not waiting. Create()
 * gives that early state, while Started() gives a window that is already past the step.
 */
#include "support/AppFixture.h"
#include "support/WindowSteps.h"

#include <QPlainTextEdit>
#include <QRadioButton>
#include <QResizeEvent>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTimer>

namespace virelon::test {

using Startup = AppFixture;

// The title is the visible sign of progress: it says "Loading..." until the step has finished. The
// default values appear in the edits only as text, so they are compared as text.
TEST_F(Startup, FirstStartShowsTheReceptiveFieldWithDefaultsInEveryEdit)
{
    TVirelonMainForm& f = Create();
    EXPECT_EQ(f.windowTitle(), "Loading... Virelon");
    f.show();
    // Showing the window starts the timer whose first tick is the start-up step.
    EXPECT_TRUE(Named<QTimer>(f, "Timer1")->isActive());
    EXPECT_EQ(f.windowTitle(), "Loading... Virelon");
    ASSERT_TRUE(WaitUntil([&] { return f.model().StartupDone == 1; }));
    EXPECT_EQ(f.windowTitle(), "Virelon");
    EXPECT_FALSE(Named<QTimer>(f, "Timer1")->isActive());
    const std::pair<const char*, const char*> edits[] = {
        {"RadiusOfReceptiveFieldEdit", "106"}, {"DistanceToSomaEdit", "18"}, {"SpeedEdit", "11"},
        {"PeriodEdit", "13"}, {"ExponentialDecayEdit", "0.05"}, {"RotationOfStimulusEdit", "0"},
        {"RadiusOfStimulusEdit", "36"}, {"StimulusXOffsetEdit", "0"}, {"StimulusYOffsetEdit", "30"},
        {"SpontaneousActivityEdit", "30"}, {"TimeScaleEdit", "0.3"}, {"PSTHbeginLabeledEdit", "0"},
        {"PSTHendLabeledEdit", "30"}};
    for (auto [name, text] : edits)
        EXPECT_EQ(Text(name), text) << name;
    EXPECT_EQ(Pages(f)->currentWidget(), Page(f, "ReceptiveFieldTabSheet"));
    EXPECT_EQ(Picture(f)->Picture(), f.Pictures().ReceptiveField);
    EXPECT_EQ(Picture(f)->Picture().pixelColor(250, 250), QColor(0, 255, 0));
    EXPECT_TRUE(Named<QRadioButton>(f, "CircularStimulusRadioButton")->isChecked());
    EXPECT_TRUE(EditOf(f, Param::RotationOfStimulus)->isHidden());
    EXPECT_EQ(f.model().TurnOffSignalPSTHResponse, 195);
    // Twice the switch-off point of 195.
    EXPECT_EQ(f.model().PSTHEndPoint, 390);
    EXPECT_TRUE(dialogs.Errors.isEmpty());
    EXPECT_TRUE(dialogs.Messages.isEmpty());
    // Each build ran exactly once. Applying the settings also sets controls whose handlers can
    // build, and those must not add runs of their own.
    EXPECT_EQ(Builds(f), (BuildCounts{1, 1, 1}));

    // A later tick of the timer does nothing.
    QTimer* timer = Named<QTimer>(f, "Timer1");
    // Created before the timer is started, so that the tick cannot be missed. Its wait() runs the
    // event loop, in which the tick is delivered.
    QSignalSpy ticks(timer, &QTimer::timeout);
    timer->start();
    ASSERT_TRUE(ticks.wait(WaitBoundMs));
    timer->stop();
    EXPECT_EQ(Builds(f), (BuildCounts{1, 1, 1}));
    EXPECT_EQ(f.windowTitle(), "Virelon");
}

// Until the start-up step has run, a click may change what a control looks like, but not the
// model, the shown picture or the build counts. The second half repeats some of the clicks after
// the step to show that they then take effect.
TEST_F(Startup, BeforeTheStartupStepTabsAndStimulusTypeChangeOnlyTheControls)
{
    TVirelonMainForm& f = Create();
    f.show(); // its timer only fires in an event loop, which this test does not run
    EXPECT_EQ(Pages(f)->currentWidget(), Page(f, "PSTHTabSheet"));
    const QImage shown = Picture(f)->Picture().copy();
    f.model().PSTHNormalMode = false; // the stimulus tab's handler would set it

    // The PSTH page is in front at first and comes last here, so each click really changes the
    // page.
    for (QWidget* page : {Page(f, "ReceptiveFieldTabSheet"), Page(f, "StimulusTabSheet"),
                          Page(f, "CircularStimulusOfVariableRadiusExperimentTabSheet"), Page(f, "AboutTabSheet"), Page(f, "PSTHTabSheet")}) {
        ClickTab(f, page);
        EXPECT_EQ(Pages(f)->currentWidget(), page) << page->objectName().toStdString();
        EXPECT_EQ(f.model().ShownImage, 1);
        EXPECT_EQ(Picture(f)->Picture(), shown);
    }
    EXPECT_FALSE(f.model().PSTHNormalMode);

    ClickTab(f, Page(f, "StimulusTabSheet"));
    const bool rotationHidden = EditOf(f, Param::RotationOfStimulus)->isHidden();
    ClickRadio(Named<QRadioButton>(f, "GratingStimulusRadioButton"));
    EXPECT_TRUE(Named<QRadioButton>(f, "GratingStimulusRadioButton")->isChecked());
    ClickRadio(Named<QRadioButton>(f, "CircularStimulusRadioButton"));
    EXPECT_TRUE(Named<QRadioButton>(f, "CircularStimulusRadioButton")->isChecked());
    // Leaves the button on the grating while the model still says disc. The start-up step has to
    // settle this mismatch, and the check after it expects the disc button to be checked again.
    ClickRadio(Named<QRadioButton>(f, "GratingStimulusRadioButton"));
    EXPECT_EQ(f.model().StimulusType, 1);
    EXPECT_EQ(EditOf(f, Param::RotationOfStimulus)->isHidden(), rotationHidden);

    EXPECT_EQ(Builds(f), (BuildCounts{0, 0, 0}));
    EXPECT_EQ(f.model().StartupDone, 0);
    EXPECT_TRUE(dialogs.Errors.isEmpty());

    // The start-up step connects the events and puts the controls back in line with the model.
    ASSERT_TRUE(WaitForStartupStep(f));
    EXPECT_TRUE(Named<QRadioButton>(f, "CircularStimulusRadioButton")->isChecked());
    EXPECT_EQ(Pages(f)->currentWidget(), Page(f, "ReceptiveFieldTabSheet"));
    // The same clicks as before the step, now with the events connected: the tab changes the shown
    // image to 2 and the radio button changes the type to 2.
    ClickTab(f, Page(f, "StimulusTabSheet"));
    EXPECT_EQ(f.model().ShownImage, 2);
    ClickRadio(Named<QRadioButton>(f, "GratingStimulusRadioButton"));
    EXPECT_EQ(f.model().StimulusType, 2);
}

TEST_F(Startup, AboutTextAndItsPlaceOnThePage)
{
    TVirelonMainForm& f = Started();
    const QStringList lines = Named<QPlainTextEdit>(f, "AboutMemo")->toPlainText().split('\n');
    // Has to stop the test on failure, because the checks below index into the list and would read
    // past its end if lines were missing.
    ASSERT_EQ(lines.size(), 20) << Named<QPlainTextEdit>(f, "AboutMemo")->toPlainText().toStdString();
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
    // The path comes from the settings file this window was given, not from a fixed text.
    EXPECT_EQ(lines[19], QString::fromStdString(SettingsPath()));
    for (int i : {1, 3, 7, 8, 9, 12, 14, 17})
        EXPECT_EQ(lines[i], "") << "line " << i + 1;
    EXPECT_TRUE(Named<QPlainTextEdit>(f, "AboutMemo")->isReadOnly());

    EXPECT_EQ(Named<QPlainTextEdit>(f, "AboutMemo")->geometry(), QRect(0, 0, 486, 595));
    // Every resize puts the memo back, 20 pixels narrower and lower than the page control.
    Named<QPlainTextEdit>(f, "AboutMemo")->setGeometry(10, 10, 50, 50);
    // Geometry and wrap mode are both spoiled first, so the checks below can pass only if the
    // resize handler sets them again.
    Named<QPlainTextEdit>(f, "AboutMemo")->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Old and new size are equal, since only the handler matters here. The event is sent directly,
    // which runs the handler before sendEvent returns.
    QResizeEvent resize(f.size(), f.size());
    QApplication::sendEvent(&f, &resize);
    EXPECT_EQ(Named<QPlainTextEdit>(f, "AboutMemo")->geometry(), QRect(0, 0, 486, 595));
    EXPECT_EQ(Named<QPlainTextEdit>(f, "AboutMemo")->lineWrapMode(), QPlainTextEdit::WidgetWidth);
}

} // namespace virelon::test
