/*
 * Turns slider events into Changed, MouseUp and MovedByKeyOrWheel. Each event handler lets QSlider
 * act first, so a Changed caused by the event goes out before the signal that closes the move.
 */
#include "controls/TrackBar.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QSignalBlocker>

namespace virelon {

TrackBar::TrackBar(QWidget* parent) : QSlider(Qt::Horizontal, parent)
{
    setTickPosition(QSlider::TicksBelow);
    setPageStep(1);
    connect(this, &QSlider::valueChanged, this, [this] { emit Changed(); });
}

void TrackBar::SetMin(int min)
{
    // Qt reports the clamp as a change; the bar must clamp without one.
    QSignalBlocker block(this);
    setMinimum(min);
}

void TrackBar::SetMax(int max)
{
    QSignalBlocker block(this);
    setMaximum(max);
}

void TrackBar::mouseReleaseEvent(QMouseEvent* event)
{
    QSlider::mouseReleaseEvent(event);
    if (rect().contains(event->position().toPoint()))
        emit MouseUp();
}

void TrackBar::keyPressEvent(QKeyEvent* event)
{
    // At an end of the range a key moves nothing, so the values match and no signal follows.
    const int before = value();
    QSlider::keyPressEvent(event);
    if (value() != before)
        emit MovedByKeyOrWheel();
}

void TrackBar::wheelEvent(QWheelEvent* event)
{
    const int before = value();
    QSlider::wheelEvent(event);
    if (value() != before)
        emit MovedByKeyOrWheel();
}

} // namespace virelon
