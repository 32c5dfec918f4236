#pragma once
// A picture for the export tests that shows a swapped channel order or a lossy encoder.

#include <QImage>
#include <QPainter>
#include <QRadialGradient>

namespace virelon::test {

// A stored-picture-like image: black plane, shaded ON/OFF rings, a blue rim and a bright disc,
// with red and blue differing everywhere so a swapped channel order shows.
inline QImage MakeFieldLikePicture()
{
    QImage picture(500, 500, QImage::Format_RGB32);
    picture.fill(Qt::black);
    QPainter p(&picture);
    p.setPen(Qt::NoPen);
    QRadialGradient surround(250, 250, 200);
    surround.setColorAt(0.0, QColor(200, 10, 40));
    surround.setColorAt(1.0, QColor(60, 0, 5));
    p.setBrush(surround);
    p.drawEllipse(QPointF(250, 250), 200, 200);
    QRadialGradient centre(250, 250, 110);
    centre.setColorAt(0.0, QColor(20, 250, 90));
    centre.setColorAt(1.0, QColor(5, 90, 30));
    p.setBrush(centre);
    p.drawEllipse(QPointF(250, 250), 110, 110);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0, 0, 255), 3));
    p.drawEllipse(QPointF(250, 250), 201, 201);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 180));
    p.drawEllipse(QPointF(250, 220), 36, 36);
    p.end();
    return picture;
}

} // namespace virelon::test
