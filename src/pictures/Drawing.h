#pragma once
// Small drawing helpers shared by the charts and the overlays: coordinates that stay defined for
// any double, pens with move-to/line-to semantics, and text placed by its top-left corner.

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QString>

#include <string>
#include <vector>

namespace virelon::pictures {

// Far enough outside the 500 x 500 picture that clamping never changes what is visible, small
// enough that the rasterizer works on it comfortably.
inline constexpr double SafeCoordinateLimit = 100000.0;

// Clamps a (whole-numbered) coordinate into the safe range. NaN must be caught by the caller.
int SafeCoordinate(double value);

// Floor that refuses NaN with "Invalid floating point operation" and keeps any other value as a
// double, so huge and infinite values stay defined until they are clamped for painting.
double FloorCoordinate(double value);

// A solid pen whose lines leave out their last pixel, like a canvas line-to.
QPen CanvasPen(const QColor& colour, int width);

// A line from (x1, y1) to (x2, y2) with the painter's pen, coordinates clamped.
void DrawLine(QPainter& painter, double x1, double y1, double x2, double y2);
// The same line, clamped, for drawing many at once.
QLine SafeLine(double x1, double y1, double x2, double y2);

// The pixels one QPainter::drawLines call gives for these lines with a solid 1-pixel flat-cap
// pen, without its cost per pixel: written straight into an RGB32 picture that no painter is
// drawing on. Lines that are not vertical, or another format, go through a painter. Within one
// call the painter's line rasterizer remembers the direction of the last line it drew: an upward
// line right after a downward one also covers its lower end. That is kept, so the bars of a chart
// look exactly as before.
void DrawVerticalLines(QImage& picture, const std::vector<QLine>& lines, const QColor& colour);

// Text with its top-left corner at (x, y), in the painter's font and pen colour; the background
// (opaque or transparent) is whatever the painter's background mode says.
void DrawTextAt(QPainter& painter, double x, double y, const std::string& text);

// A painter on a stored picture: no antialiasing, the default font. False, with nothing begun,
// for a released (null) picture: a redraw that arrives after the close draws nothing.
bool BeginCanvas(QPainter& painter, QImage& picture);

inline const QColor White{255, 255, 255};
inline const QColor Black{0, 0, 0};
inline const QColor Yellow{255, 255, 0};
inline const QColor Gray{128, 128, 128};
inline const QColor Silver{192, 192, 192};

} // namespace virelon::pictures
