#include "controls/ImageView.h"

#include <QMouseEvent>
#include <QPainter>

#include <cstring>

namespace virelon {

ImageView::ImageView(QWidget* parent) : QWidget(parent)
{
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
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
}

void ImageView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    // One picture pixel per logical pixel; on a denser screen each becomes a sharp block of
    // device pixels (nearest neighbour), never a blend of its neighbours.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(QPoint(0, 0), picture_);
}

void ImageView::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    emit MouseMoved(p.x(), p.y(), event->buttons().testFlag(Qt::LeftButton));
}

void ImageView::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    emit MouseReleased(p.x(), p.y());
}

} // namespace virelon
