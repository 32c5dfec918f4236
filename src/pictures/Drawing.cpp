#include "pictures/Drawing.h"

#include "model/Errors.h"

#include <QFontMetrics>

#include <algorithm>
#include <cmath>
#include <cstring>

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

void DrawVerticalLines(QImage& picture, const std::vector<QLine>& lines, const QColor& colour)
{
    const bool vertical = std::all_of(lines.begin(), lines.end(), [](const QLine& l) { return l.x1() == l.x2(); });
    if (!vertical || picture.format() != QImage::Format_RGB32) {
        QPainter painter;
        if (!BeginCanvas(painter, picture))
            return;
        painter.setPen(CanvasPen(colour, 1));
        painter.drawLines(lines.data(), static_cast<int>(lines.size()));
        return;
    }
    const int width = picture.width();
    const int height = picture.height();
    const QRgb pixel = colour.rgb();
    // The pixel memory once: every scanLine call would check again whether the picture is shared.
    uchar* bits = picture.bits();
    const qsizetype bytesPerLine = picture.bytesPerLine();
    const auto fill = [&](int x, int top, int end) { // rows top .. end - 1 of column x, inside the picture
        if (x < 0 || x >= width)
            return;
        for (int y = std::max(top, 0); y < std::min(end, height); ++y)
            std::memcpy(bits + y * bytesPerLine + static_cast<qsizetype>(x) * 4, &pixel, sizeof pixel);
    };
    // The rasterizer first clips to one pixel beyond the picture on every side; a line clipped
    // away entirely, or a single point, leaves the remembered direction alone.
    const int low = -1;
    const int highX = width + 1;
    const int highY = height + 1;
    enum class Direction { None, Down, Up } last = Direction::None;
    for (const QLine& line : lines) {
        const int x = line.x1();
        int y1 = line.y1();
        int y2 = line.y2();
        if (y1 == y2) {
            fill(x, y1, y1 + 1);
            continue;
        }
        if (x < low || x > highX)
            continue;
        if (y1 < low) {
            if (y2 <= low)
                continue;
            y1 = low;
        } else if (y1 > highY) {
            if (y2 >= highY)
                continue;
            y1 = highY;
        }
        y2 = std::clamp(y2, low, highY);
        if (y1 == y2)
            continue;
        const Direction direction = y1 < y2 ? Direction::Down : Direction::Up;
        // The upper end is covered, the lower one left out, unless the turn adds it back.
        const int end = std::max(y1, y2) + (direction == Direction::Up && last == Direction::Down ? 1 : 0);
        last = direction;
        fill(x, std::min(y1, y2), end);
    }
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
