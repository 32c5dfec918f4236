#include "controls/ImageView.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace virelon {

QPoint PicturePixel(const QPointF& position)
{
    // Qt's own positions lie far inside the int range; clamped all the same, so a cut never overflows.
    const auto cut = [](double v) { return static_cast<int>(std::floor(std::clamp(v, -1e9, 1e9))); };
    return {cut(position.x()), cut(position.y())};
}

ImageView::ImageView(QWidget* parent) : QWidget(parent)
{
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Tab reaches the picture; a click gives it the focus in mousePressEvent.
    setFocusPolicy(Qt::TabFocus);
}

void ImageView::Assign(const QImage& picture)
{
    if (picture_.size() == picture.size() && picture_.format() == picture.format() && !picture_.isNull()
        && picture_.bytesPerLine() == picture.bytesPerLine()) {
        // Same geometry: copy the pixels into our own buffer instead of allocating a new one.
        std::memcpy(picture_.bits(), picture.constBits(), static_cast<std::size_t>(picture.sizeInBytes()));
    } else {
        picture_ = picture.copy();
    }
    update();
    emit Assigned();
}

void ImageView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    // One picture pixel per logical pixel; on a denser screen each becomes a sharp block of
    // device pixels (nearest neighbour), never a blend of its neighbours.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(QPoint(0, 0), picture_);
    if (hasFocus()) {
        // On the screen only: the shown copy and the stored pictures stay as they are.
        // Not every style draws a focus rectangle that shows over a picture: a dashed frame in
        // the highlight colour over black shows on any picture.
        painter.setPen(QPen(Qt::black, 2));
        painter.drawRect(rect().adjusted(1, 1, -1, -1));
        painter.setPen(QPen(palette().highlight(), 2, Qt::DashLine));
        painter.drawRect(rect().adjusted(1, 1, -1, -1));
    }
}

void ImageView::keyPressEvent(QKeyEvent* event)
{
    const int step = event->modifiers().testFlag(Qt::ShiftModifier) ? 10 : 1;
    int right = 0, down = 0, grow = 0;
    switch (event->key()) {
    case Qt::Key_Right: right = step; break;
    case Qt::Key_Left: right = -step; break;
    case Qt::Key_Down: down = step; break;
    case Qt::Key_Up: down = -step; break;
    // "=" and "_" share the keys of "+" and "-" on common layouts.
    case Qt::Key_Plus:
    case Qt::Key_Equal: grow = step; break;
    case Qt::Key_Minus:
    case Qt::Key_Underscore: grow = -step; break;
    default: QWidget::keyPressEvent(event); return;
    }
    emit StepKeyPressed(right, down, grow);
}

void ImageView::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    update();
}

void ImageView::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}

void ImageView::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p = PicturePixel(event->position());
    emit MouseMoved(p.x(), p.y(), event->buttons().testFlag(Qt::LeftButton));
}

void ImageView::mousePressEvent(QMouseEvent* event)
{
    // Not from an edit: leaving it would commit or reject what is being typed, and dragging the
    // stimulus while a value is typed leaves the edit alone.
    if (qobject_cast<QLineEdit*>(QApplication::focusWidget()) == nullptr)
        setFocus(Qt::MouseFocusReason);
    QWidget::mousePressEvent(event);
}

void ImageView::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint p = PicturePixel(event->position());
    emit MouseReleased(p.x(), p.y());
}

} // namespace virelon
