/*
 * Drives a TrackBar with assignments and synthetic mouse events, then checks where its position
 * ends up and which signals it sent. Each case builds a fresh Bar, whose counters start once the
 * range and position are in place, so they show what the case itself caused. Clamping by SetMin or
 * SetMax stays silent, while SetPosition reports a position that differs from the old one. A
 * release counts by where it happens, not by where the press was.
 */
#include "controls/TrackBar.h"

#include <QApplication>
#include <QMouseEvent>

#include <gtest/gtest.h>

namespace virelon {
namespace {

// A bar with a range of 0..100 at `position`, with spies on both signals.
struct Bar {
    TrackBar bar;
    int changes = 0;
    int mouseUps = 0;
    explicit Bar(int position = 50)
    {
        bar.resize(300, 28);
        // The range comes before the position because SetPosition clamps to it: Bar(100) needs the
        // maximum of 100 in place.
        bar.SetMin(0);
        bar.SetMax(100);
        bar.SetPosition(position);
        // Connected last, so the assignments above are not counted.
        QObject::connect(&bar, &TrackBar::Changed, [this] { ++changes; });
        QObject::connect(&bar, &TrackBar::MouseUp, [this] { ++mouseUps; });
    }
    void Mouse(QEvent::Type type, QPoint at, Qt::MouseButton button)
    {
        // In a Qt mouse event the held buttons include one just pressed, but no longer one just
        // released.
        const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::MouseButtons(button) : Qt::NoButton;
        QMouseEvent event(type, QPointF(at), bar.mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
        QApplication::sendEvent(&bar, &event);
    }
};

TEST(TrackBar, MinAndMaxClampThePositionWithoutAChange)
{
    struct Case {
        const char* what;
        int min, max;
        int position; // after the assignments
    };
    const Case cases[] = {
        {"max below the position", 0, 20, 20},
        {"min above the position", 70, 100, 70},
        {"min above the max raises the max", 120, 130, 120},
        {"range around the position", 10, 90, 50},
    };
    for (const Case& c : cases) {
        Bar b(50);
        // With a minimum of 120 the old maximum of 100 is passed and rises along with the
        // position; the maximum of 130 set next leaves the position at 120.
        b.bar.SetMin(c.min);
        b.bar.SetMax(c.max);
        EXPECT_EQ(b.bar.Position(), c.position) << c.what;
        EXPECT_EQ(b.changes, 0) << c.what;
        EXPECT_LE(b.bar.Min(), b.bar.Position()) << c.what;
        EXPECT_GE(b.bar.Max(), b.bar.Position()) << c.what;
    }
}

TEST(TrackBar, PositionReportsAChangeOnlyWhenItReallyChanges)
{
    struct Case {
        int assigned;
        int position;
        int changes;
    };
    const Case cases[] = {
        {50, 50, 0},   // the same position
        {51, 51, 1},   // a real change
        {500, 100, 1}, // clamped to the max
        {-7, 0, 1},    // clamped to the min
    };
    for (const Case& c : cases) {
        Bar b(50);
        b.bar.SetPosition(c.assigned);
        EXPECT_EQ(b.bar.Position(), c.position) << c.assigned;
        EXPECT_EQ(b.changes, c.changes) << c.assigned;
    }
    // Clamped onto the position it already holds: no change.
    Bar atMax(100);
    atMax.bar.SetPosition(1000);
    EXPECT_EQ(atMax.changes, 0);
}

TEST(TrackBar, TheChangeRunsBeforeTheAssignmentReturns)
{
    Bar b(50);
    // -1 lies outside the range, so it survives only if the slot has not run by the time
    // SetPosition returns.
    int seen = -1;
    QObject::connect(&b.bar, &TrackBar::Changed, [&] { seen = b.bar.Position(); });
    b.bar.SetPosition(60);
    EXPECT_EQ(seen, 60);
}

TEST(TrackBar, ReleaseOverTheBarIsReportedAlsoAfterAGrooveClick)
{
    struct Case {
        const char* what;
        QPoint press, release;
        Qt::MouseButton button;
        int mouseUps;
    };
    // The bar is 300 by 28 pixels: {280, 10} is on it, y = 60 and x = -5 are not.
    const Case cases[] = {
        {"groove click", {250, 9}, {250, 9}, Qt::LeftButton, 1},
        {"released elsewhere on the bar", {20, 14}, {280, 10}, Qt::LeftButton, 1},
        {"right button", {150, 14}, {150, 14}, Qt::RightButton, 1},
        {"released below the bar", {150, 14}, {150, 60}, Qt::LeftButton, 0},
        {"released left of the bar", {150, 14}, {-5, 14}, Qt::LeftButton, 0},
    };
    for (const Case& c : cases) {
        Bar b(50);
        b.Mouse(QEvent::MouseButtonPress, c.press, c.button);
        b.Mouse(QEvent::MouseButtonRelease, c.release, c.button);
        EXPECT_EQ(b.mouseUps, c.mouseUps) << c.what;
    }
}

TEST(TrackBar, AGrooveClickMovesTheBarAndReportsTheChange)
{
    Bar b(0);
    b.bar.show();
    b.Mouse(QEvent::MouseButtonPress, {290, 9}, Qt::LeftButton);
    b.Mouse(QEvent::MouseButtonRelease, {290, 9}, Qt::LeftButton);
    EXPECT_GT(b.bar.Position(), 0);
    EXPECT_GE(b.changes, 1);
    EXPECT_EQ(b.mouseUps, 1);
}

} // namespace
} // namespace virelon
