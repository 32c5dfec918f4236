/*
 * Moves the main window's track bars by direct positions, keys, wheel steps and mouse, then checks
 * the edit, the model, the picture on screen and the number of field, stimulus and PSTH builds. A
 * bare position change or a drag in progress gives only a preview drawn over a stored picture,
 * while a key, a wheel step or a release over the bar also runs the builds of that bar's group.
 * Builds are judged as a difference, so each count is taken after the setup and just before the
 * action. Expected pictures come from the stored ones, which the form holds and replaces; a test
 * copies them when it needs the earlier pixels.
 */
#include "ControlsFixture.h"

#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QWheelEvent>

#include <cmath>
#include <numbers>

namespace virelon::test {

using TrackBarChange = ControlsWindow;

namespace {
const QColor Black(0, 0, 0);

// Rows of column x (or its neighbour, for a line 2 pixels wide) that are black.
int BlackRows(const QImage& shown, int x)
{
    // A row counts once even when both columns are black, so the result equals the image height
    // exactly when the line has no gap. x must be at least 1, since column x - 1 is read too.
    int rows = 0;
    for (int y = 0; y < shown.height(); ++y)
        if (shown.pixelColor(x, y) == Black || shown.pixelColor(x - 1, y) == Black)
            ++rows;
    return rows;
}

// Checks both ways: each marker spans the full height, and nothing else differs from the PSTH.
// With plotLeft 35, begin 60 and end 30, only columns 94 to 96 and 64 to 66 may differ. The two
// values need no order.
void ExpectRangeMarkers(const QImage& shown, const QImage& psth, int plotLeft, int begin, int end)
{
    EXPECT_EQ(BlackRows(shown, plotLeft + begin), shown.height()) << "begin marker";
    EXPECT_EQ(BlackRows(shown, plotLeft + end), shown.height()) << "end marker";
    // Both images are read at the same coordinates, so psth must be at least as large as shown.
    // The first stray pixel ends this helper but not the calling test.
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (shown.pixel(x, y) != psth.pixel(x, y)) {
                const bool nearMarker = std::abs(x - plotLeft - begin) <= 1 || std::abs(x - plotLeft - end) <= 1;
                ASSERT_TRUE(nearMarker) << "changed pixel " << x << "," << y;
            }
}

// Asks the style where the handle is, in the bar's own coordinates, so that mouse events can be
// aimed at it. The result holds for the current position only and must be taken again once the bar
// moves.
QRect HandleRect(TrackBar* bar)
{
    QStyleOptionSlider opt;
    // This fills in just the general widget state; the range, position and ticks have to be copied
    // by hand, or the style would place the handle for a default slider.
    opt.initFrom(bar);
    opt.orientation = bar->orientation();
    opt.minimum = bar->minimum();
    opt.maximum = bar->maximum();
    opt.sliderPosition = bar->sliderPosition();
    opt.sliderValue = bar->value();
    opt.singleStep = bar->singleStep();
    opt.pageStep = bar->pageStep();
    opt.tickPosition = bar->tickPosition();
    opt.tickInterval = bar->tickInterval();
    opt.state |= QStyle::State_Horizontal;
    return bar->style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle, bar);
}
} // namespace

TEST_F(TrackBarChange, ValueAndEditFollowTheBarAndNothingIsComputed)
{
    Started();
    Named<QRadioButton>(f(), "GratingStimulusRadioButton")->setChecked(true);
    SelectTab(Page(f(), "PSTHTabSheet")); // a current PSTH, for the range markers
    struct Case {
        Param param;
        int position;
        double value;
        QString text;
    };
    // ExponentialDecay and TimeScale positions are thousandths, so 75 stands for 0.075 and 1000
    // for a plain "1" without decimals. The other rows map one to one. PSTHend goes to 10 while
    // PSTHbegin is at 150, so an end below the begin must be accepted as it is.
    const Case cases[] = {
        {Param::ExponentialDecay, 75, 0.075, "0.075"}, {Param::ExponentialDecay, 1000, 1, "1"},
        {Param::DistanceToSoma, 7, 7, "7"},            {Param::Speed, 26, 26, "26"},
        {Param::Period, 0, 0, "0"},                    {Param::RadiusOfStimulus, 600, 600, "600"},
        {Param::StimulusXOffset, -120, -120, "-120"},  {Param::StimulusYOffset, 250, 250, "250"},
        {Param::RotationOfStimulus, 90, 90, "90"},     {Param::SpontaneousActivity, 55, 55, "55"},
        {Param::TimeScale, 1, 0.001, "0.001"},         {Param::TimeScale, 333, 0.333, "0.333"},
        {Param::PSTHbegin, 150, 150, "150"},           {Param::PSTHend, 10, 10, "10"},
    };
    // Taken after the radio button and the tab change, so that builds they may cause are not
    // charged to the bars.
    const BuildCounts before = Builds(*form);
    for (const Case& c : cases) {
        SCOPED_TRACE(RowOf(c.param).Name);
        Bar(c.param)->SetPosition(c.position);
        // The comparison is exact: 75 / 1000.0 rounds to the same double as the literal 0.075,
        // which a product with 0.001 would not promise for every position.
        EXPECT_EQ(ValueOf(f().model(), c.param), c.value);
        EXPECT_EQ(Edit(c.param)->text(), c.text);
    }
    // The degrees case in the loop must also have updated the derived radians, and no later case
    // touches the rotation.
    EXPECT_EQ(f().model().RotationOfStimulusRadians, 90 * std::numbers::pi / 180);
    EXPECT_EQ(Builds(*form) - before, (BuildCounts{0, 0, 0}));
}

TEST_F(TrackBarChange, StimulusBarsDrawTheWhiteDiscOverTheReceptiveField)
{
    Started();
    // A reference, not a copy: the previews are compared with whatever field picture the form
    // holds at that moment.
    const QImage& field = f().Pictures().ReceptiveField;
    // If the field were already white at the disc's centre, a white pixel there would not show
    // that a disc was drawn.
    ASSERT_NE(field.pixelColor(250, 220), White);

    Bar(Param::RadiusOfStimulus)->SetPosition(100);
    ExpectPreviewDisc(Picture(f())->Picture(), field, 250, 220, 100);

    // The disc moves left by the offset, from x 250 to 150, and keeps the radius of 100. The old
    // disc must be gone, as the preview is compared with the plain field.
    Bar(Param::StimulusXOffset)->SetPosition(-100);
    ExpectPreviewDisc(Picture(f())->Picture(), field, 150, 220, 100);

    // Image rows grow downwards, so lowering the offset moves the centre down, from y 220 to 300.
    Bar(Param::StimulusYOffset)->SetPosition(-50);
    ExpectPreviewDisc(Picture(f())->Picture(), field, 150, 300, 100);

    // Also for the grating and on another tab: the stored pictures and the shown tab stay.
    Named<QRadioButton>(f(), "GratingStimulusRadioButton")->setChecked(true);
    SelectTab(Page(f(), "PSTHTabSheet"));
    ASSERT_EQ(f().model().ShownImage, 3);
    // Deep copies, because a comparison with a reference to the same stored image would pass
    // whatever the bar did to it.
    const QImage psth = f().Pictures().Psth.copy();
    const QImage stimulus = f().Pictures().Stimulus.copy();
    Bar(Param::RadiusOfStimulus)->SetPosition(20);
    ExpectPreviewDisc(Picture(f())->Picture(), field, 150, 300, 20);
    // The preview covers the picture on screen, but the model still records the PSTH as the shown
    // image.
    EXPECT_EQ(f().model().ShownImage, 3);
    EXPECT_EQ(f().Pictures().Psth, psth);
    EXPECT_EQ(f().Pictures().Stimulus, stimulus);
    EXPECT_EQ(Pages(f())->currentWidget(), Page(f(), "PSTHTabSheet"));
}

TEST_F(TrackBarChange, RangeBarsDrawBothMarkersOverThePsth)
{
    Started();
    // The expected marker columns are this plot edge plus the value: 60 lands on column 95.
    ASSERT_EQ(f().model().PlotLeft, 35);
    const QImage& psth = f().Pictures().Psth;
    // The end still has its starting value of 30, so its marker is expected at column 65.
    Bar(Param::PSTHbegin)->SetPosition(60);
    ExpectRangeMarkers(Picture(f())->Picture(), psth, 35, 60, 30);
    Bar(Param::PSTHend)->SetPosition(120);
    // Column 65, where the end marker stood, must match the PSTH again, so a preview has to start
    // from the stored picture and not from the previous preview.
    ExpectRangeMarkers(Picture(f())->Picture(), psth, 35, 60, 120);
    // The begin may pass the end.
    Bar(Param::PSTHbegin)->SetPosition(150);
    ExpectRangeMarkers(Picture(f())->Picture(), psth, 35, 150, 120);
    EXPECT_EQ(f().model().PSTHbegin, 150);
    EXPECT_EQ(f().model().PSTHend, 120);
    EXPECT_EQ(f().model().ShownImage, 1);
    // The markers leave the pen 2 pixels wide for the next preview.
    EXPECT_EQ(Picture(f())->PenWidth(), 2);
}

// A bar moved by the keyboard or the wheel ends like a release: its group's computation runs once
// per key press or wheel step that moves it, so the picture shows the value the edit shows.
TEST_F(TrackBarChange, KeysAndWheelRunTheReleaseFollowUpOncePerStep)
{
    Started();
    Named<QRadioButton>(f(), "GratingStimulusRadioButton")->setChecked(true);
    SelectTab(Page(f(), "PSTHTabSheet")); // the range markers draw over a current PSTH
    struct Case {
        Param param;
        int key; // 0: one wheel step up
        int position;
        BuildCounts runs;
    };
    // The counts build up: a stimulus bar rebuilds the field first, and a PSTH bar rebuilds all
    // three. The range bars only move markers and need none.
    const BuildCounts field{1, 0, 0}, stimulus{1, 1, 0}, psth{1, 1, 1}, none{0, 0, 0};
    // The cases share one window and run in order. The second Period row depends on the first
    // having reached the maximum, and the two range rows come last so that their final positions
    // can be checked after the loop.
    const Case cases[] = {
        {Param::ExponentialDecay, Qt::Key_Right, 51, field},
        {Param::DistanceToSoma, Qt::Key_Right, 19, field},
        {Param::Speed, Qt::Key_PageDown, 10, field},
        {Param::Period, Qt::Key_End, 15, field},
        {Param::Period, Qt::Key_End, 15, none}, // already there: no move, no computation
        {Param::RadiusOfStimulus, Qt::Key_Left, 35, stimulus},
        {Param::StimulusXOffset, 0, 1, stimulus}, // a wheel step moves by at most the page step, 1
        {Param::StimulusYOffset, Qt::Key_Home, -250, stimulus},
        {Param::RotationOfStimulus, Qt::Key_Up, 1, stimulus},
        {Param::SpontaneousActivity, 0, 31, psth},
        {Param::TimeScale, Qt::Key_Right, 301, psth},
        {Param::PSTHbegin, Qt::Key_Right, 1, none},
        {Param::PSTHend, Qt::Key_Left, 29, none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(RowOf(c.param).Name);
        // The tab must be in front before the bar can take the focus. It also comes before the
        // count, so a build caused by the tab change is left out.
        ShowTabOf(c.param);
        TrackBar* bar = Bar(c.param);
        bar->setFocus(Qt::TabFocusReason);
        const BuildCounts before = Builds(*form);
        if (c.key != 0) {
            QTest::keyClick(bar, static_cast<Qt::Key>(c.key));
        } else {
            const QPointF at(bar->width() / 2.0, bar->height() / 2.0);
            // An angle delta of 120 is one notch of a common wheel, and a positive y means up. The
            // local and global points name the same spot, the middle of the bar.
            QWheelEvent wheel(at, bar->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                              Qt::NoScrollPhase, false);
            // Delivered directly and handled before the call returns, so the checks below need no
            // wait.
            QApplication::sendEvent(bar, &wheel);
        }
        EXPECT_EQ(bar->Position(), c.position);
        EXPECT_EQ(Edit(c.param)->text(), QString::fromStdString(ValueText(f().model(), c.param)));
        // The cast keeps the fraction: TimeScale at 301 gives 0.301, where an integer division
        // would give 0.
        EXPECT_EQ(ValueOf(f().model(), c.param), c.position / static_cast<double>(RowOf(c.param).Scale));
        EXPECT_EQ(Builds(*form) - before, c.runs);
    }
    // The TimeScale row built the PSTH last and the range rows built nothing, so the stored PSTH
    // is current here and carries markers at columns 36 and 64.
    ExpectRangeMarkers(Picture(f())->Picture(), f().Pictures().Psth, 35, 1, 29);
    EXPECT_TRUE(dialogs.Errors.isEmpty()) << dialogs.Errors.join('\n').toStdString();
}

// After keys on a bar the stored pictures are those a fresh start with the shown values draws.
TEST_F(TrackBarChange, AfterKeysTheStoredPicturesEqualAFreshStart)
{
    // A build blanks the PSTH (and a field build leaves the stimulus stale): only the pictures
    // of the bar's group and those before it are current.
    struct Case {
        Param param;
        int key;
        int presses;
        bool stimulusCurrent, psthCurrent;
    };
    const Case cases[] = {
        {Param::DistanceToSoma, Qt::Key_Right, 5, false, false},
        {Param::StimulusYOffset, Qt::Key_Left, 4, true, false},
        {Param::TimeScale, Qt::Key_PageUp, 3, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(RowOf(c.param).Name);
        Started();
        SelectTab(Page(f(), "PSTHTabSheet"));
        ShowTabOf(c.param);
        Bar(c.param)->setFocus(Qt::TabFocusReason);
        for (int i = 0; i < c.presses; ++i)
            QTest::keyClick(Bar(c.param), static_cast<Qt::Key>(c.key));
        // The text and the pictures are taken before the close, as the second start below replaces
        // the window's state.
        const QString shown = Edit(c.param)->text();
        const QImage field = f().Pictures().ReceptiveField.copy(), stimulus = f().Pictures().Stimulus.copy(),
                     psth = f().Pictures().Psth.copy();
        // Closing writes the settings and the next start reads them, which is how the changed
        // value reaches the fresh window.
        form->close();
        Started();
        // Without the same value in both windows, comparing their pictures would mean nothing.
        ASSERT_EQ(Edit(c.param)->text(), shown);
        // Needs no condition, because every bar in the table rebuilds the field.
        EXPECT_EQ(f().Pictures().ReceptiveField, field);
        if (c.stimulusCurrent) {
            EXPECT_EQ(f().Pictures().Stimulus, stimulus);
        }
        if (c.psthCurrent) {
            EXPECT_EQ(f().Pictures().Psth, psth);
        }
        // Drops the second window, so the next case starts from a new one.
        form.reset();
    }
}

// Return in "end at" rebuilds the field, which blanks the stored PSTH; moving a range bar after it
// still shows the markers over the PSTH, the same picture the Return showed.
TEST_F(TrackBarChange, RangeMarkersAfterTheEndsReturnStillDrawOverThePsth)
{
    Started();
    SelectTab(Page(f(), "CircularStimulusOfVariableRadiusExperimentTabSheet"));
    // Copied before the Return, which blanks the stored PSTH and would leave nothing to compare
    // with.
    const QImage psth = f().Pictures().Psth.copy();
    NumberEdit* end = Edit(Param::PSTHend);
    Enter(end);
    end->setText("40");
    Return(end);
    ExpectRangeMarkers(Picture(f())->Picture(), psth, 35, 0, 40);
    // Establishes the situation under test: the stored PSTH is out of date when the bar moves
    // next.
    ASSERT_TRUE(f().model().PSTHStale);

    Bar(Param::PSTHend)->SetPosition(50);
    ExpectRangeMarkers(Picture(f())->Picture(), psth, 35, 0, 50);
    // The stored PSTH equals the copy again, so moving the bar has put back the picture that the
    // Return blanked.
    EXPECT_EQ(f().Pictures().Psth, psth);
    EXPECT_EQ(f().model().ShownImage, 4);
    EXPECT_TRUE(dialogs.Errors.isEmpty());
}

// A click on a bar's groove moves it and, on the release, runs the group's computation once.
TEST_F(TrackBarChange, AReleaseOverABarRunsItsFollowUpOnce)
{
    Started();
    Named<QRadioButton>(f(), "GratingStimulusRadioButton")->setChecked(true);
    struct Case {
        Param param;
        BuildCounts runs;
    };
    const Case cases[] = {
        {Param::ExponentialDecay, {1, 0, 0}},    {Param::DistanceToSoma, {1, 0, 0}},
        {Param::Speed, {1, 0, 0}},               {Param::Period, {1, 0, 0}},
        {Param::RadiusOfStimulus, {1, 1, 0}},    {Param::StimulusXOffset, {1, 1, 0}},
        {Param::StimulusYOffset, {1, 1, 0}},     {Param::RotationOfStimulus, {1, 1, 0}},
        {Param::SpontaneousActivity, {1, 1, 1}}, {Param::TimeScale, {1, 1, 1}},
        {Param::PSTHbegin, {0, 0, 0}},           {Param::PSTHend, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(RowOf(c.param).Name);
        ShowTabOf(c.param);
        TrackBar* bar = Bar(c.param);
        const int position = bar->Position();
        // Taken anew for each bar. The click goes 30 pixels to the right of the handle, but stays
        // 5 pixels inside the bar's width: with a right edge at 180 in a bar 200 wide, min(210,
        // 195) gives 195.
        const QRect handle = HandleRect(bar);
        // On the groove, to the right of the handle.
        const QPoint groove(std::min(handle.right() + 30, bar->width() - 5), handle.center().y());
        const BuildCounts before = Builds(*form);
        QTest::mouseClick(bar, Qt::LeftButton, {}, groove);
        // Confirms that the click hit the groove and moved the bar, so the count below belongs to
        // a real change.
        EXPECT_GT(bar->Position(), position);
        EXPECT_EQ(Builds(*form) - before, c.runs);
    }
    EXPECT_TRUE(dialogs.Errors.isEmpty());
}

TEST_F(TrackBarChange, ADragFollowsEveryPositionAndRebuildsOnceOnRelease)
{
    Started();
    Named<QRadioButton>(f(), "GratingStimulusRadioButton")->setChecked(true);
    ShowTabOf(Param::RadiusOfStimulus);
    TrackBar* bar = Bar(Param::RadiusOfStimulus);
    NumberEdit* edit = Edit(Param::RadiusOfStimulus);
    // Pressing on the handle itself starts a drag; a press on the groove would move the bar at
    // once.
    const QPoint start = HandleRect(bar).center();
    const BuildCounts before = Builds(*form);
    QTest::mousePress(bar, Qt::LeftButton, {}, start);
    int last = bar->Position();
    int moved = 0;
    for (int step = 1; step <= 12; ++step) {
        QTest::mouseMove(bar, start + QPoint(8 * step, 0));
        EXPECT_EQ(edit->text(), QString::number(bar->Position()));
        EXPECT_EQ(f().model().RadiusOfStimulus, bar->Position());
        // Two 8-pixel steps may give the same position, so the disc is checked only on a change,
        // and at least 6 of the 12 steps must bring one.
        if (bar->Position() != last) {
            ++moved;
            last = bar->Position();
            ExpectPreviewDisc(Picture(f())->Picture(), f().Pictures().ReceptiveField, 250, 220, last);
        }
    }
    EXPECT_GE(moved, 6);
    EXPECT_EQ(Builds(*form) - before, (BuildCounts{0, 0, 0}));
    QTest::mouseRelease(bar, Qt::LeftButton, {}, start + QPoint(8 * 12, 0));
    // The whole drag costs one field and one stimulus build, both at the release.
    EXPECT_EQ(Builds(*form) - before, (BuildCounts{1, 1, 0}));
    EXPECT_EQ(f().model().RadiusOfStimulus, last);
    EXPECT_EQ(f().model().StimulusStale, false);
}

TEST_F(TrackBarChange, AReleaseAwayFromTheBarComputesNothing)
{
    Started();
    ShowTabOf(Param::DistanceToSoma);
    TrackBar* bar = Bar(Param::DistanceToSoma);
    const QPoint start = HandleRect(bar).center();
    const BuildCounts before = Builds(*form);
    QTest::mousePress(bar, Qt::LeftButton, {}, start);
    QTest::mouseMove(bar, start + QPoint(60, 0));
    // The first move changes the value along the bar; this one leaves the bar downwards with the
    // button still held, so the release happens outside it.
    QTest::mouseMove(bar, start + QPoint(60, 80));
    QTest::mouseRelease(bar, Qt::LeftButton, {}, start + QPoint(60, 80));
    // The value has left its start of 18 and is kept, although no build has followed it.
    EXPECT_NE(f().model().DistanceToSoma, 18);
    EXPECT_EQ(Builds(*form) - before, (BuildCounts{0, 0, 0}));
}

} // namespace virelon::test
