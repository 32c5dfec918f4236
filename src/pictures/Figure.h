#pragma once
// A picture tab's content drawn as a figure for a report: the PSTH and the experiment as charts
// with axis titles, units, round tick labels and a legend, the field and the stimulus as their
// picture with a scale bar; each with a caption naming the parameters changed from the defaults.
// Drawn from the model's numbers in points (1/72 inch) with QPainter, so the same drawing serves
// SVG, PDF and a PNG of any resolution. Kept runs of the figure's kind are drawn under the current
// run in the colours and line styles of the window's overlay, and named in the legend.

#include "model/Model.h"
#include "pictures/FitStyle.h"
#include "pictures/KeptOverlay.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QSizeF>
#include <QString>

#include <optional>

namespace virelon::pictures {

enum class FigureKind { ReceptiveField, Stimulus, Psth, Experiment };

// The figure of the picture ShownImage selects (1 field, 2 stimulus, 3 PSTH, 4 experiment).
std::optional<FigureKind> FigureKindOf(int shownImage);

inline constexpr double PointsPerMm = 72.0 / 25.4;
inline constexpr double FigureWidthMm = 160;

class Figure {
public:
    // `picture`: the stored picture a field or stimulus figure shows; `program`: the program's
    // name and version for the caption; `kept`: the kept runs of the PSTH or the experiment. The
    // model and the kept runs must outlive the figure.
    Figure(const Model& m, FigureKind kind, const QImage& picture, const QString& program, Comparison kept = {},
           double widthPt = FigureWidthMm * PointsPerMm);

    FigureKind Kind() const { return kind_; }
    QSizeF Size() const { return {width_, height_}; } // in points
    const QString& Caption() const { return caption_; }
    const QString& Title() const { return title_; }

    // Draws the figure with its top-left corner at the painter's origin, one unit a point.
    void Paint(QPainter& painter) const;

private:
    void PaintPsth(QPainter& p) const;
    void PaintExperiment(QPainter& p) const;
    void PaintPicture(QPainter& p) const;
    void PaintCaption(QPainter& p) const;

    const Model& m_;
    FigureKind kind_;
    QImage picture_;
    Comparison kept_;
    std::vector<DrawnFit> fits_; // drawn over the experiment's curve while its analysis is shown
    int legendRows_ = 0; // the chart's legend above the plot
    double width_;
    double bodyHeight_ = 0;
    double height_ = 0;
    QString title_;
    QString caption_;
};

// The fonts of the figures and the report, sized in points for a painter that draws in points.
QFont FigureFont(int sizePt, bool bold = false);

} // namespace virelon::pictures
