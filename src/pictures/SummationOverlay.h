#pragma once
// The fitted area-summation model over the experiment picture, when the analysis is shown.

#include "analysis/SummationFit.h"

#include <QImage>

#include <vector>

namespace virelon::pictures {

inline const QColor FitColour{0, 0, 255};

// The fit as a dashed blue line, in the frame and the horizontal scale the experiment picture was
// drawn with: `results` are the values its frame was made from (the 1024 experiment results, and
// those of kept curves drawn with them), `fieldRadius` the field radius of that sweep. Radii whose value is not finite are left out.
void DrawSummationFit(QImage& picture, const std::vector<double>& results, double fieldRadius,
                      const sim::DogParameters& fit);

} // namespace virelon::pictures
