#include "pictures/Drawing.h"

#include "model/Errors.h"

#include <QFontMetrics>

#include <algorithm>
#include <cmath>

namespace virelon::pictures {

int SafeCoordinate(double value)
{
    return static_cast<int>(std::clamp(value, -SafeCoordinateLimit, SafeCoordinateLimit));
}

double FloorCoordinate(double value)
{
    if (std::isnan(value))
        throw InvalidOperationError();
    return std::floor(value);
}

QPen CanvasPen(const QColor& colour, int width)
{
    QPen pen(colour);
    pen.setWidth(width);
    pen.setStyle(Qt::SolidLine);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

QLine SafeLine(double x1, double y1, double x2, double y2)
{
    return {SafeCoordinate(x1), SafeCoordinate(y1), SafeCoordinate(x2), SafeCoordinate(y2)};
}

void DrawLine(QPainter& painter, double x1, double y1, double x2, double y2)
{
    painter.drawLine(SafeLine(x1, y1, x2, y2));
}

void DrawTextAt(QPainter& painter, double x, double y, const std::string& text)
{
    const QFontMetrics metrics = painter.fontMetrics();
    painter.drawText(QPoint(SafeCoordinate(x), SafeCoordinate(y) + metrics.ascent()),
                     QString::fromStdString(text));
}

bool BeginCanvas(QPainter& painter, QImage& picture)
{
    if (picture.isNull())
        return false;
    painter.begin(&picture);
    painter.setRenderHint(QPainter::Antialiasing, false);
    return true;
}

} // namespace virelon::pictures
