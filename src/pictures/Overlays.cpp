/*
 * Paints marks directly into the picture being shown, replacing its pixels: a disc spanned by two
 * corners, and two vertical lines that bound a range.
 */
#include "pictures/Overlays.h"

#include "pictures/Drawing.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace virelon::pictures {

void DrawPreviewDisc(QImage& shown, double x1, double y1, double x2, double y2, int penWidth)
{
    // NaN makes every comparison below false, so the outside test would let it through.
    if (std::isnan(x1) || std::isnan(y1) || std::isnan(x2) || std::isnan(y2))
        return;
    // The corners may come in any order, as when dragging up and to the left.
    const double left = std::min(x1, x2);
    const double right = std::max(x1, x2);
    const double top = std::min(y1, y2);
    const double bottom = std::max(y1, y2);
    const double reach = std::max(penWidth, 1);
    if (right < -reach || bottom < -reach || left > shown.width() + reach || top > shown.height() + reach)
        return;  // the disc lies wholly outside the picture

    const int l = SafeCoordinate(left);
    const int t = SafeCoordinate(top);
    const int r = SafeCoordinate(right);
    const int b = SafeCoordinate(bottom);
    QPainter painter;
    if (!BeginCanvas(painter, shown))
        return;
    painter.setPen(CanvasPen(Black, penWidth));
    painter.setBrush(White);
    painter.drawEllipse(QRect(l, t, r - l, b - t));
    painter.end();
}

void DrawRangeMarkers(QImage& shown, int plotLeft, int begin, int end)
{
    QPainter painter;
    if (!BeginCanvas(painter, shown))
        return;
    painter.setPen(CanvasPen(Black, 2));
    for (int point : {begin, end}) {
        // Added in 64 bits, since the sum could overflow an int. With plotLeft 50, a range of 10
        // to 100 is marked at 60 and 150.
        const double x = static_cast<double>(std::int64_t{plotLeft} + point);
        DrawLine(painter, x, 0, x, 500);
    }
    painter.end();
}

} // namespace virelon::pictures
