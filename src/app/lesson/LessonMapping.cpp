/*
 * Turns mouse presses and keys on the picture into marks of the open lesson's map. While a session
 * is attached, the event filter sees the picture's events first and passes them on untouched once
 * the field is revealed or open_ says no. Clicks and Delete go through MarkAtPixel, while arrows
 * and Space are handled in KeyPressed. Both change the session's map and cursor directly, then
 * tell shown_ that the marks changed. The session is borrowed, so Stop must run before it is
 * destroyed.
 */
#include "app/lesson/LessonMapping.h"

#include "app/shown/ShownPictures.h"
#include "controls/ErrorReport.h"
#include "controls/ImageView.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include <algorithm>
#include <cstdlib>

namespace virelon {

namespace {
constexpr int MarkReach = 4; // a click or key this close to a mark acts on that mark
}

LessonMapping::LessonMapping(ImageView& picture, ShownPictures& shown, std::function<bool()> open)
    : picture_(picture), shown_(shown), open_(std::move(open))
{
}

void LessonMapping::Start(LessonSession& session)
{
    // A repeated Start for the same session changes nothing, so the lesson can be presented again
    // freely.
    if (session_ == &session)
        return;
    // Stop puts the old focus policy back before it is read below; otherwise focusBefore_ would
    // hold the StrongFocus set here for an earlier session.
    Stop();
    session_ = &session;
    picture_.installEventFilter(this);
    focusBefore_ = picture_.focusPolicy();
    picture_.setFocusPolicy(Qt::StrongFocus);
}

void LessonMapping::Stop()
{
    if (!session_)
        return;
    picture_.removeEventFilter(this);
    picture_.setFocusPolicy(focusBefore_);
    session_ = nullptr;
}

void LessonMapping::MarkAtPixel(QPoint pixel, std::optional<bool> on)
{
    auto& marks = session_->Map.Marks;
    const auto near = std::find_if(marks.begin(), marks.end(), [&](const MapMark& mark) {
        const QPoint d = PixelOf(mark) - pixel;
        // The reach is a square, not a circle: with a mark at (100, 100), a click at (104, 97)
        // removes it and one at (105, 100) adds another.
        return std::max(std::abs(d.x()), std::abs(d.y())) <= MarkReach;
    });
    const bool onAMark = near != marks.end();
    if (onAMark)
        marks.erase(near);
    else if (on)
        marks.push_back(MarkAt(pixel, *on));
    // Delete away from any mark changes nothing, so it leaves the flag as it was.
    session_->MapUnsaved = session_->MapUnsaved || onAMark || on.has_value();
    shown_.MarksChanged();
}

bool LessonMapping::eventFilter(QObject*, QEvent* event)
{
    if (!session_ || session_->Revealed || !open_())
        return false;
    if (event->type() == QEvent::MouseButtonPress) {
        auto* e = static_cast<QMouseEvent*>(event);
        const QPoint p = PicturePixel(e->position());
        if (!QRect(0, 0, ImageWidth, ImageHeight).contains(p)
            || (e->button() != Qt::LeftButton && e->button() != Qt::RightButton))
            return false;
        // Without the focus, the arrow keys after a click would not reach this filter.
        picture_.setFocus(Qt::MouseFocusReason);
        session_->Cursor = p;
        Guarded([&] { MarkAtPixel(p, e->button() == Qt::LeftButton); });
        return true;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    auto* e = static_cast<QKeyEvent*>(event);
    bool handled = false;
    Guarded([&] { handled = KeyPressed(e->key(), e->modifiers().testFlag(Qt::ShiftModifier)); });
    return handled;
}

bool LessonMapping::KeyPressed(int key, bool shift)
{
    const int step = shift ? 10 : 1;
    QPoint& c = session_->Cursor;
    switch (key) {
    case Qt::Key_Left: c.rx() -= step; break;
    case Qt::Key_Right: c.rx() += step; break;
    case Qt::Key_Up: c.ry() -= step; break;
    case Qt::Key_Down: c.ry() += step; break;
    case Qt::Key_Space: {
        auto& marks = session_->Map.Marks;
        // Space sets the mark at the cursor; it never removes one.
        marks.erase(std::remove_if(marks.begin(), marks.end(), [&](const MapMark& k) { return PixelOf(k) == c; }),
                    marks.end());
        // Only a mark on exactly this pixel was replaced, so Space can set marks closer together
        // than clicks can.
        marks.push_back(MarkAt(c, !shift));
        session_->MapUnsaved = true;
        shown_.MarksChanged();
        return true;
    }
    case Qt::Key_Delete: MarkAtPixel(c, std::nullopt); return true;
    default: return false;
    }
    // Clamping after the step stops the cursor at the edge: from x = 3, Shift+Left gives -7, then
    // 0.
    c.setX(std::clamp(c.x(), 0, ImageWidth - 1));
    c.setY(std::clamp(c.y(), 0, ImageHeight - 1));
    shown_.MarksChanged();
    return true;
}

} // namespace virelon
