// The stimulus from the keyboard: with the picture focused on the "Stimulus" tab, each key press
// commits a move or resize exactly as the mouse's release at the same place does.

#include "ControlsFixture.h"

#include <QMouseEvent>

#include <memory>
#include <ostream>
#include <vector>

namespace virelon::test {
namespace {

struct Press {
    int key;
    Qt::KeyboardModifiers modifiers;
    int times;
};

// What the stimulus, its controls and the pictures hold after a change.
struct StimulusState {
    double x, y, radius;
    QString xText, yText, radiusText;
    int xBar, yBar, radiusBar;
    QImage stimulus, shown;
    bool operator==(const StimulusState&) const = default;
};

std::ostream& operator<<(std::ostream& out, const StimulusState& s)
{
    return out << "offsets " << s.x << ", " << s.y << " radius " << s.radius << "; edits " << s.xText.toStdString()
               << ", " << s.yText.toStdString() << ", " << s.radiusText.toStdString() << "; bars " << s.xBar << ", "
               << s.yBar << ", " << s.radiusBar << "; shown picture is the stimulus " << (s.shown == s.stimulus);
}

class StimulusKeys : public ControlsWindow {
protected:
    ImageView* image() { return Picture(*form); }
    // Each window with settings of its own: a closed window's values do not reach the next.
    std::vector<std::unique_ptr<TempFolder>> folders;
    void StartOnStimulusTab()
    {
        folders.push_back(std::make_unique<TempFolder>());
        Started(dialogs, folders.back()->File("virelon.ini"));
        SelectTab(Page(*form, "StimulusTabSheet"));
        ASSERT_EQ(form->model().ShownImage, 2);
    }
    StimulusState State()
    {
        return {form->model().StimulusXOffset,
                form->model().StimulusYOffset,
                form->model().RadiusOfStimulus,
                Edit(Param::StimulusXOffset)->text(),
                Edit(Param::StimulusYOffset)->text(),
                Edit(Param::RadiusOfStimulus)->text(),
                Bar(Param::StimulusXOffset)->Position(),
                Bar(Param::StimulusYOffset)->Position(),
                Bar(Param::RadiusOfStimulus)->Position(),
                form->Pictures().Stimulus,
                image()->Picture()};
    }
    void Hover(QPoint p)
    {
        QMouseEvent move(QEvent::MouseMove, QPointF(p), QPointF(image()->mapToGlobal(p)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(image(), &move);
    }
    // The first move stays beside `from`, so that the action armed there is the one drawn.
    void Drag(QPoint from, QPoint to)
    {
        Hover(from);
        QTest::mousePress(image(), Qt::LeftButton, {}, from);
        QTest::mouseMove(image(), from + QPoint(1, 0));
        QTest::mouseMove(image(), to);
        QTest::mouseRelease(image(), Qt::LeftButton, {}, to);
    }
};

// Default stimulus: radius 36 around picture pixel (250, 220), that is X offset 0, Y offset 30.
TEST_F(StimulusKeys, EachPressEqualsTheMouseReleaseAtTheSamePlace)
{
    struct Case {
        const char* what;
        std::vector<Press> presses;
        double x, y, radius;
        QPoint dragFrom, dragTo; // the same change with the mouse
    };
    const QPoint centre(250, 220), ring(280, 220);
    const Case cases[] = {
        {"Right x5", {{Qt::Key_Right, Qt::NoModifier, 5}}, 5, 30, 36, centre, {255, 220}},
        {"Shift+Left x2", {{Qt::Key_Left, Qt::ShiftModifier, 2}}, -20, 30, 36, centre, {230, 220}},
        {"Up x3: the offset grows upward", {{Qt::Key_Up, Qt::NoModifier, 3}}, 0, 33, 36, centre, {250, 217}},
        {"Shift+Down, Right", {{Qt::Key_Down, Qt::ShiftModifier, 1}, {Qt::Key_Right, Qt::NoModifier, 1}}, 1, 20, 36,
         centre, {251, 230}},
        {"+ x4", {{Qt::Key_Plus, Qt::NoModifier, 4}}, 0, 30, 40, ring, {290, 220}},
        {"Shift+- (the - key's shifted form)", {{Qt::Key_Underscore, Qt::ShiftModifier, 1}}, 0, 30, 26, ring,
         {276, 220}},
        {"- beyond 0 stops at the bar's minimum", {{Qt::Key_Minus, Qt::ShiftModifier, 5}}, 0, 30, 0, ring, centre},
        {"Shift+Right x25 reaches the bar's end", {{Qt::Key_Right, Qt::ShiftModifier, 25}}, 250, 30, 36, centre,
         {500, 220}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartOnStimulusTab();
        image()->setFocus(Qt::TabFocusReason);
        const BuildCounts before = Builds(*form);
        int pressed = 0;
        for (const Press& p : c.presses)
            for (int i = 0; i < p.times; ++i, ++pressed)
                QTest::keyClick(image(), static_cast<Qt::Key>(p.key), p.modifiers);
        EXPECT_EQ(form->model().StimulusXOffset, c.x);
        EXPECT_EQ(form->model().StimulusYOffset, c.y);
        EXPECT_EQ(form->model().RadiusOfStimulus, c.radius);
        EXPECT_EQ(Builds(*form) - before, (BuildCounts{pressed, pressed, 0})) << "one build per press";
        const StimulusState byKeys = State();
        form->close();
        form.reset();

        StartOnStimulusTab();
        Drag(c.dragFrom, c.dragTo);
        const StimulusState byMouse = State();
        EXPECT_TRUE(byMouse == byKeys) << "mouse: " << byMouse << "\nkeys: " << byKeys;
        form->close();
        form.reset();
    }
}

TEST_F(StimulusKeys, TabAndAClickFocusThePictureWhoseFrameLeavesThePicturesAlone)
{
    StartOnStimulusTab();
    image()->clearFocus();
    const QImage unfocused = image()->grab().toImage();
    // The edits keep Tab for themselves; from the tabs, Shift+Tab reaches the picture before them.
    Pages(*form)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_TRUE(image()->hasFocus()) << QApplication::focusWidget()->objectName().toStdString();
    EXPECT_NE(image()->grab().toImage(), unfocused) << "a frame shows the focus";
    EXPECT_EQ(image()->Picture(), form->Pictures().Stimulus);

    // A click takes the focus, but not from an edit, which keeps what is being typed.
    Pages(*form)->setFocus();
    QTest::mouseClick(image(), Qt::LeftButton, {}, {10, 10});
    EXPECT_TRUE(image()->hasFocus());
    Edit(Param::RadiusOfStimulus)->setFocus();
    QTest::mouseClick(image(), Qt::LeftButton, {}, {10, 10});
    EXPECT_TRUE(Edit(Param::RadiusOfStimulus)->hasFocus());
}

TEST_F(StimulusKeys, OnOtherTabsTheKeysChangeNothing)
{
    Started();
    for (QWidget* page : {Page(*form, "ReceptiveFieldTabSheet"), Page(*form, "PSTHTabSheet")}) {
        SelectTab(page);
        image()->setFocus(Qt::TabFocusReason);
        const BuildCounts before = Builds(*form);
        const QImage shown = image()->Picture();
        for (int key : {Qt::Key_Right, Qt::Key_Up, Qt::Key_Plus, Qt::Key_Minus})
            QTest::keyClick(image(), static_cast<Qt::Key>(key));
        EXPECT_EQ(form->model().StimulusXOffset, 0);
        EXPECT_EQ(form->model().StimulusYOffset, 30);
        EXPECT_EQ(form->model().RadiusOfStimulus, 36);
        EXPECT_EQ(Builds(*form) - before, (BuildCounts{0, 0, 0}));
        EXPECT_EQ(image()->Picture(), shown);
    }
}

} // namespace
} // namespace virelon::test
