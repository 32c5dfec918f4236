#include "ControlsFixture.h"

#include <QMouseEvent>
#include <QRadioButton>

namespace virelon::test {

class StimulusMouse : public ControlsWindow {
protected:
    ImageView* image() { return Picture(f()); }
    // The window with the "Stimulus" tab selected by the user.
    void StartOnStimulusTab()
    {
        Started();
        SelectTab(Page(f(), "StimulusTabSheet"));
        ASSERT_EQ(f().model().ShownImage, 2);
    }
    // A pointer move with no button held. Sent straight to the picture: QTest would move the
    // screen cursor instead, which reports nothing when the pointer already stands there.
    void Hover(QPoint p)
    {
        QMouseEvent move(QEvent::MouseMove, QPointF(p), QPointF(image()->mapToGlobal(p)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(image(), &move);
    }
    Qt::CursorShape Cursor() { return image()->cursor().shape(); }
    // Hover to arm a mode, press, drag along `path`, release at `release`.
    void Drag(QPoint from, std::initializer_list<QPoint> path, QPoint release)
    {
        Hover(from);
        QTest::mousePress(image(), Qt::LeftButton, {}, from);
        for (QPoint p : path)
            QTest::mouseMove(image(), p);
        QTest::mouseRelease(image(), Qt::LeftButton, {}, release);
    }
    void ExpectIdle()
    {
        EXPECT_FALSE(f().model().MoveStimulusMode);
        EXPECT_FALSE(f().model().ResizeStimulusMode);
        EXPECT_FALSE(f().model().MovePreviewDrawn);
        EXPECT_FALSE(f().model().ResizePreviewDrawn);
        EXPECT_EQ(Cursor(), Qt::ArrowCursor);
    }
};

enum class Armed { Move, Resize, Unchanged };

// Default stimulus: radius 36 around (250, 220); the inner disc reaches 26 pixels.
TEST_F(StimulusMouse, TheCursorTellsWhatADragWouldDo)
{
    StartOnStimulusTab();
    struct Case {
        QPoint at;
        Qt::CursorShape cursor;
        Armed armed;
    };
    const Case cases[] = {
        {{250, 220}, Qt::SizeAllCursor, Armed::Move},
        {{300, 220}, Qt::ArrowCursor, Armed::Unchanged}, // outside keeps the move armed
        {{260, 225}, Qt::SizeAllCursor, Armed::Move},
        {{280, 220}, Qt::SizeHorCursor, Armed::Resize},
        {{300, 220}, Qt::ArrowCursor, Armed::Unchanged}, // outside keeps the resize armed
        {{220, 220}, Qt::SizeHorCursor, Armed::Resize},
        {{250, 190}, Qt::SizeVerCursor, Armed::Resize},
        {{250, 250}, Qt::SizeVerCursor, Armed::Resize},
        {{275, 195}, Qt::SizeBDiagCursor, Armed::Resize},
        {{225, 245}, Qt::SizeBDiagCursor, Armed::Resize},
        {{275, 245}, Qt::SizeFDiagCursor, Armed::Resize},
        {{225, 195}, Qt::SizeFDiagCursor, Armed::Resize},
        {{262, 188}, Qt::SizeVerCursor, Armed::Resize},
        {{283, 215}, Qt::SizeHorCursor, Armed::Resize},
        {{250, 236}, Qt::SizeAllCursor, Armed::Move}, // 16 pixels: inner disc
        {{250, 246}, Qt::SizeAllCursor, Armed::Move}, // 26 pixels: still the inner disc
        {{250, 247}, Qt::SizeVerCursor, Armed::Resize},
        {{250, 256}, Qt::SizeVerCursor, Armed::Resize}, // 36 pixels: still the ring
        {{250, 257}, Qt::ArrowCursor, Armed::Unchanged},
    };
    bool move = false, resize = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.at.x() << "," << c.at.y());
        Hover(c.at);
        if (c.armed == Armed::Move)
            move = true, resize = false;
        if (c.armed == Armed::Resize)
            move = false, resize = true;
        EXPECT_EQ(Cursor(), c.cursor);
        EXPECT_EQ(f().model().MoveStimulusMode, move);
        EXPECT_EQ(f().model().ResizeStimulusMode, resize);
    }
    EXPECT_EQ(f().model().CursorDistance, 37);
    // Hovering draws nothing and builds nothing.
    EXPECT_EQ(image()->Picture(), f().Pictures().Stimulus);
}

TEST_F(StimulusMouse, DraggingTheInnerDiscMovesTheStimulus)
{
    StartOnStimulusTab();
    const BuildCounts before = Builds(*form);
    Hover({250, 220});
    QTest::mousePress(image(), Qt::LeftButton, {}, {250, 220});
    for (int i = 1; i <= 10; ++i) {
        const QPoint p(250 + 5 * i, 220 + 8 * i);
        QTest::mouseMove(image(), p);
        EXPECT_TRUE(f().model().MovePreviewDrawn);
    }
    // The preview: a white disc of the stimulus radius on the pointer, over the receptive field.
    ExpectPreviewDisc(image()->Picture(), f().Pictures().ReceptiveField, 300, 300, 36);
    EXPECT_EQ(Builds(*form) - before, (BuildCounts{0, 0, 0}));
    EXPECT_EQ(f().model().StimulusXOffset, 0);
    EXPECT_EQ(f().model().StimulusYOffset, 30);

    QTest::mouseRelease(image(), Qt::LeftButton, {}, {300, 300});
    EXPECT_EQ(f().model().StimulusXOffset, 50);
    EXPECT_EQ(f().model().StimulusYOffset, -50);
    EXPECT_EQ(Bar(Param::StimulusXOffset)->Position(), 50);
    EXPECT_EQ(Bar(Param::StimulusYOffset)->Position(), -50);
    EXPECT_EQ(Edit(Param::StimulusXOffset)->text(), "50");
    EXPECT_EQ(Edit(Param::StimulusYOffset)->text(), "-50");
    EXPECT_EQ(Builds(*form) - before, (BuildCounts{1, 1, 0}));
    EXPECT_EQ(image()->Picture(), f().Pictures().Stimulus);
    ExpectIdle();
    EXPECT_TRUE(dialogs.Errors.isEmpty());
}

TEST_F(StimulusMouse, DraggingTheRimSetsTheRadiusFromTheLastMove)
{
    StartOnStimulusTab();
    struct Case {
        const char* what;
        QPoint lastMove;
        QPoint release;
        double radius;
    };
    const Case cases[] = {
        {"80 pixels out", {330, 220}, {345, 240}, 80},
        {"a resize stays a resize across the inner disc", {253, 224}, {250, 220}, 5},
        {"beyond the bar's range", {250, 920}, {250, 920}, 600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Bar(Param::RadiusOfStimulus)->SetPosition(36);
        const BuildCounts before = Builds(*form);
        Drag({280, 220}, {{282, 220}, {300, 230}, c.lastMove}, c.release);
        EXPECT_EQ(f().model().RadiusOfStimulus, c.radius);
        EXPECT_EQ(Bar(Param::RadiusOfStimulus)->Position(), c.radius);
        EXPECT_EQ(Edit(Param::RadiusOfStimulus)->text(), QString::number(c.radius));
        EXPECT_EQ(f().model().StimulusXOffset, 0);
        EXPECT_EQ(f().model().StimulusYOffset, 30);
        EXPECT_EQ(Builds(*form) - before, (BuildCounts{1, 1, 0}));
        ExpectIdle();
    }
    // The resize preview: a disc around the stimulus centre through the pointer.
    Bar(Param::RadiusOfStimulus)->SetPosition(36);
    Hover({280, 220});
    QTest::mousePress(image(), Qt::LeftButton, {}, {280, 220});
    QTest::mouseMove(image(), {250, 160});
    ExpectPreviewDisc(image()->Picture(), f().Pictures().ReceptiveField, 250, 220, 60);
    QTest::mouseRelease(image(), Qt::LeftButton, {}, {250, 160});
    EXPECT_EQ(f().model().RadiusOfStimulus, 60);
}

TEST_F(StimulusMouse, AMoveStaysAMoveAcrossTheRing)
{
    StartOnStimulusTab();
    Drag({250, 220}, {{255, 220}, {280, 220}, {283, 215}}, {280, 220});
    EXPECT_EQ(f().model().StimulusXOffset, 30);
    EXPECT_EQ(f().model().StimulusYOffset, 30);
    EXPECT_EQ(f().model().RadiusOfStimulus, 36);
    EXPECT_EQ(Edit(Param::StimulusXOffset)->text(), "30");
    ExpectIdle();
}

// The mode is chosen while hovering: a click with any button commits it.
TEST_F(StimulusMouse, AClickAfterHoveringCommitsTheArmedMode)
{
    StartOnStimulusTab();
    Hover({250, 220});
    Hover({400, 100});
    QTest::mouseClick(image(), Qt::RightButton, {}, {400, 100});
    EXPECT_EQ(f().model().StimulusXOffset, 150);
    EXPECT_EQ(f().model().StimulusYOffset, 150);
    ExpectIdle();

    // Now the stimulus lies around (400, 100); a hover over its rim arms the resize.
    Hover({400, 130});
    EXPECT_EQ(Cursor(), Qt::SizeVerCursor);
    // The radius is the distance of the last pointer position seen, outside the stimulus.
    Hover({10, 10});
    QTest::mouseClick(image(), Qt::LeftButton, {}, {20, 30});
    EXPECT_EQ(f().model().RadiusOfStimulus, 400); // 400.25 from (400, 100)
    EXPECT_EQ(f().model().StimulusXOffset, 150);

    // Idle: a click only rebuilds.
    const BuildCounts before = Builds(*form);
    QTest::mouseClick(image(), Qt::LeftButton, {}, {10, 10});
    EXPECT_EQ(f().model().RadiusOfStimulus, 400);
    EXPECT_EQ(f().model().StimulusXOffset, 150);
    EXPECT_EQ(Builds(*form) - before, (BuildCounts{1, 1, 0}));
}

TEST_F(StimulusMouse, OnOtherTabsTheCursorStaysButAReleaseStillRebuilds)
{
    StartOnStimulusTab();
    Hover({250, 220});
    ASSERT_EQ(Cursor(), Qt::SizeAllCursor);
    SelectTab(Page(f(), "ReceptiveFieldTabSheet"));
    Hover({280, 220});
    EXPECT_EQ(Cursor(), Qt::SizeAllCursor);
    EXPECT_TRUE(f().model().MoveStimulusMode);
    // The move armed on the stimulus tab is committed by the release here.
    BuildCounts before = Builds(*form);
    QTest::mouseClick(image(), Qt::LeftButton, {}, {300, 300});
    EXPECT_EQ(f().model().StimulusXOffset, 50);
    EXPECT_EQ(f().model().StimulusYOffset, -50);
    EXPECT_EQ(Builds(*form) - before, (BuildCounts{1, 1, 0}));
    EXPECT_EQ(f().model().ShownImage, 1);
    EXPECT_EQ(image()->Picture(), f().Pictures().ReceptiveField);
    ExpectIdle();

    SelectTab(Page(f(), "PSTHTabSheet"));
    QTest::mousePress(image(), Qt::LeftButton, {}, {250, 250});
    QTest::mouseMove(image(), {260, 260});
    EXPECT_EQ(Cursor(), Qt::ArrowCursor);
    before = Builds(*form);
    QTest::mouseRelease(image(), Qt::LeftButton, {}, {260, 260});
    EXPECT_EQ(Builds(*form) - before, (BuildCounts{1, 1, 0}));
    EXPECT_EQ(f().model().StimulusXOffset, 50);
    EXPECT_EQ(f().model().StimulusStale, false);
    EXPECT_EQ(f().model().PSTHStale, true);
}

// The bars clamp the offsets of a release outside the picture; a bar that does not move leaves
// the raw offset for the build.
TEST_F(StimulusMouse, AReleaseOutsideThePictureIsClampedByTheBars)
{
    StartOnStimulusTab();
    Drag({250, 220}, {{240, 260}, {-100, 700}}, {-100, 700});
    EXPECT_EQ(f().model().StimulusXOffset, -250);
    EXPECT_EQ(f().model().StimulusYOffset, -250);
    EXPECT_EQ(Edit(Param::StimulusXOffset)->text(), "-250");
    EXPECT_EQ(Edit(Param::StimulusYOffset)->text(), "-250");

    // Both bars now stand at -250: the raw offsets stay.
    Drag({0, 500}, {{-50, 600}}, {-150, 800});
    EXPECT_EQ(f().model().StimulusXOffset, -400);
    EXPECT_EQ(f().model().StimulusYOffset, -550);
    EXPECT_EQ(Bar(Param::StimulusXOffset)->Position(), -250);
    EXPECT_EQ(Edit(Param::StimulusXOffset)->text(), "-250");
    EXPECT_TRUE(dialogs.Errors.isEmpty());
}

// A failing build ends the release before the modes are cleared: the next release commits again.
TEST_F(StimulusMouse, AFailingRebuildKeepsTheArmedMode)
{
    StartOnStimulusTab();
    Edit(Param::Speed)->setText("0"); // the receptive field then divides by zero
    Hover({250, 220});
    QTest::mouseClick(image(), Qt::LeftButton, {}, {270, 260});
    ASSERT_EQ(dialogs.Errors.size(), 1);
    EXPECT_EQ(dialogs.Errors[0], "Floating point division by zero");
    EXPECT_EQ(f().model().StimulusXOffset, 20);
    EXPECT_EQ(f().model().StimulusYOffset, -10);
    EXPECT_TRUE(f().model().MoveStimulusMode);
    EXPECT_EQ(Cursor(), Qt::ArrowCursor);

    Edit(Param::Speed)->setText("11");
    const BuildCounts before = Builds(*form);
    QTest::mouseClick(image(), Qt::LeftButton, {}, {200, 250});
    EXPECT_EQ(f().model().StimulusXOffset, -50);
    EXPECT_EQ(f().model().StimulusYOffset, 0);
    EXPECT_EQ(Builds(*form) - before, (BuildCounts{1, 1, 0}));
    ExpectIdle();
}

TEST_F(StimulusMouse, TheGratingIsMovedTheSameWay)
{
    StartOnStimulusTab();
    Named<QRadioButton>(f(), "GratingStimulusRadioButton")->setChecked(true);
    Hover({250, 220});
    EXPECT_EQ(Cursor(), Qt::SizeAllCursor);
    const BuildCounts before = Builds(*form);
    Drag({250, 220}, {{200, 200}}, {200, 200});
    EXPECT_EQ(f().model().StimulusXOffset, -50);
    EXPECT_EQ(f().model().StimulusYOffset, 50);
    EXPECT_EQ(f().model().StimulusType, 2);
    EXPECT_EQ(Builds(*form) - before, (BuildCounts{1, 1, 0}));
    EXPECT_EQ(image()->Picture(), f().Pictures().Stimulus);
}

} // namespace virelon::test

namespace virelon::test {

// Values far beyond the bars' ranges can be committed with Return while a bar stands at its end;
// the mouse and the previews must stay defined with them.
TEST_F(StimulusMouse, HugeCommittedValuesKeepTheMouseAndPreviewsDefined)
{
    StartOnStimulusTab();
    auto commit = [&](Param p, int barEnd, const char* text) {
        Bar(p)->SetPosition(barEnd);
        NumberEdit* edit = Edit(p);
        Enter(edit);
        edit->setText(text);
        Return(edit); // the edit keeps the focus, so the value stays
    };

    // An offset far to the right: the stimulus is nowhere near the pointer.
    commit(Param::StimulusXOffset, 250, "1e308");
    ASSERT_EQ(f().model().StimulusXOffset, 1e308);
    Hover({250, 220});
    EXPECT_EQ(Cursor(), Qt::ArrowCursor);
    EXPECT_FALSE(f().model().MoveStimulusMode);
    EXPECT_FALSE(f().model().ResizeStimulusMode);
    // Its preview lies wholly outside the picture.
    Bar(Param::RadiusOfStimulus)->SetPosition(40);
    EXPECT_EQ(image()->Picture(), f().Pictures().ReceptiveField);
    Edit(Param::StimulusXOffset)->setText("0");
    Bar(Param::StimulusXOffset)->SetPosition(0);

    // A radius beyond any distance: every pointer position is on the inner disc.
    commit(Param::RadiusOfStimulus, 600, "1e308");
    ASSERT_EQ(f().model().RadiusOfStimulus, 1e308);
    Hover({250, 220});
    EXPECT_EQ(Cursor(), Qt::SizeAllCursor);
    QTest::mousePress(image(), Qt::LeftButton, {}, {250, 220});
    QTest::mouseMove(image(), {300, 300});
    EXPECT_EQ(image()->Picture().pixelColor(0, 0), White);
    EXPECT_EQ(image()->Picture().pixelColor(499, 499), White);
    QTest::mouseRelease(image(), Qt::LeftButton, {}, {300, 300});
    EXPECT_EQ(f().model().StimulusXOffset, 50);
    EXPECT_EQ(f().model().StimulusYOffset, -50);

    // A resize released far away: the radius bar clamps the distance.
    Bar(Param::RadiusOfStimulus)->SetPosition(36);
    Hover({300 + 36, 300});
    ASSERT_TRUE(f().model().ResizeStimulusMode);
    QTest::mousePress(image(), Qt::LeftButton, {}, {336, 300});
    QTest::mouseMove(image(), {2000000000, -2000000000});
    QTest::mouseRelease(image(), Qt::LeftButton, {}, {2000000000, -2000000000});
    EXPECT_EQ(f().model().RadiusOfStimulus, 600);
    for (const QString& error : dialogs.Errors)
        ADD_FAILURE() << error.toStdString();
    EXPECT_TRUE(dialogs.Messages.isEmpty());
}

} // namespace virelon::test
