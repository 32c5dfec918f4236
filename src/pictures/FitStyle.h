#pragma once
// How a fitted area-summation model is drawn wherever the experiment's curve is: a colour and a
// line style that neither the current run nor any kept run uses, named in the legend. Only a fit
// with a finite best point inside its constraints is drawn.

#include "analysis/SummationAnalysis.h"

#include <QPainterPath>
#include <QPen>
#include <QString>

#include <functional>
#include <vector>

namespace virelon::pictures {

struct DrawnFit {
    sim::SummationModel Model;
    sim::DogParameters Parameters;
};

// The fits of `analysis` that are drawn, the difference of Gaussians first.
std::vector<DrawnFit> DrawnFits(const sim::SummationAnalysis& analysis);

QPen FitPen(sim::SummationModel model, double width);
QString FitLabel(sim::SummationModel model);

// The fitted curve from radius 0 to `lastRadius`, `steps` pieces, placed by `place`; radii whose
// value is not finite break the line.
QPainterPath FitPath(const DrawnFit& fit, double lastRadius, int steps,
                     const std::function<QPointF(double radius, double value)>& place);

} // namespace virelon::pictures
