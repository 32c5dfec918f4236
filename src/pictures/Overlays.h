#pragma once
// What the controls draw over the copy shown in the image view; never over a stored picture.

#include <QImage>

namespace virelon::pictures {

// Ellipse inside the box with corners (x1, y1) and (x2, y2) (in any order), filled white, outlined
// black with penWidth (the image view keeps the pen width: 1 until range markers set it to 2).
// The corners are whole numbers held as doubles; any value, however large, is safe.
void DrawPreviewDisc(QImage& shown, double x1, double y1, double x2, double y2, int penWidth);

// Black vertical lines, width 2, from (plotLeft + begin, 0) to (plotLeft + begin, 500), then the
// same at end.
void DrawRangeMarkers(QImage& shown, int plotLeft, int begin, int end);

} // namespace virelon::pictures
