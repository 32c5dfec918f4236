#pragma once
// Kept runs over the PSTH and experiment pictures: each in its own colour from a sequence that
// colour-vision deficiencies keep apart, with its own line style, under the axes of the current
// run, and named in a small legend in the top right corner. With nothing kept the pictures are
// drawn exactly as without this.

#include "model/KeptRuns.h"
#include "pictures/ChartFrame.h"

#include <QColor>
#include <QPainter>
#include <QPainterPath>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace virelon::pictures {

struct KeptCurveView {
    const KeptRun* Run;
    std::string Label;
    int Slot; // its place among the kept runs, which chooses colour and line style
};

struct Comparison {
    std::vector<KeptCurveView> Curves;
    bool Empty() const { return Curves.empty(); }
};

// The kept runs with their labels, as the pictures and the grids show them.
Comparison ComparisonOf(const KeptRuns& runs, const std::vector<std::string>& labels);

struct KeptStyle {
    QColor Colour;
    Qt::PenStyle Line;
};
inline constexpr int KeptStyleCount = 8;
// Slots 0 to 7: no two share both colour and line style.
KeptStyle KeptCurveStyle(int slot);

// The values the frame must cover: the current ones, then every finite kept value.
std::vector<double> FrameValues(const std::vector<double>& current, const Comparison& kept);

// The line through a kept run's points from `first` up to `end`: `place` gives point k's position
// from its value, or nothing where the line must break.
QPainterPath KeptRunPath(const KeptRun& run, int first, int end,
                         const std::function<std::optional<QPointF>(int, double)>& place);

// The kept curves, point k of a run at column xOf(k); points whose column is beyond the picture
// or whose value is not finite are left out. `halo`: a white line beneath, so that a curve stays
// visible over coloured bars.
void DrawKeptCurves(QPainter& painter, const ChartFrame& frame, const Comparison& kept,
                    const std::function<double(int)>& xOf, bool halo);

// A legend row beyond the runs: a fitted model's line.
struct LegendLine {
    QString Text;
    QPen Pen;
};

// The legend: a line sample and the label of the current run (solid black), of each kept one and
// of each of `more`.
void DrawKeptLegend(QPainter& painter, const Comparison& kept, const std::vector<LegendLine>& more = {});

} // namespace virelon::pictures
