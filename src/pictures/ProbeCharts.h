#pragma once
// The pictures of the profile, the 2-D map and the spatial-frequency tuning: a curve with its
// axes, units and legend, and a heat map with a diverging colour scale centred on the spontaneous
// activity and a colour bar, beside the student's marked map when asked. Both scales stay apart
// under every common colour-vision deficiency and in grey print (blue against orange, dark against
// light), whatever the palette. Each is laid out in a size of any unit with the painter's font, so
// the same drawing makes the window's picture (pixels) and a figure (points).

#include <QImage>
#include <QPainter>
#include <QSizeF>
#include <QString>

#include <optional>
#include <vector>

namespace virelon::pictures {

// A kept run drawn under the current one, with the label its legend entry gives.
struct ProbeOverlay {
    std::vector<double> X, Y;
    QString Label;
};

struct ProbeCurve {
    std::vector<double> X, Y;       // ascending X
    std::vector<ProbeOverlay> Kept; // at most 8, each in its own colour and dash
    double Spontaneous = 0;
    std::vector<double> Crossings;  // marked on the spontaneous line
    bool LogX = false;              // bar widths: logarithmic, with cycles per 100 pixels on top
    QString XTitle, YTitle, Title;
};

void PaintProbeCurve(QPainter& p, const QSizeF& size, const ProbeCurve& curve);
QImage DrawProbeCurve(const ProbeCurve& curve, int width, int height);

struct ProbeMap {
    int Side = 0;                // cells per row and column
    std::vector<double> Means;   // row by row from the top, Side * Side of them
    double Step = 1;             // pixels per cell
    double Spontaneous = 0;
    std::optional<double> FieldRadius; // the outline drawn over the map, when shown
    QString Title;
    // The student's map drawn beside: the lesson's field picture with the marks, its field centre
    // at its middle pixel and one pixel a pixel, cropped to the map's square and drawn at the
    // map's scale and orientation. Null: the map alone.
    QImage Marked;
};

void PaintProbeMap(QPainter& p, const QSizeF& size, const ProbeMap& map);
QImage DrawProbeMap(const ProbeMap& map, int width, int height);

// The diverging scale: -1 (most suppressive) dark blue, 0 white, 1 (most excitatory) dark orange.
QRgb DivergingColour(double t);

} // namespace virelon::pictures
