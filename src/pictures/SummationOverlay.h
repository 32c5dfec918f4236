#pragma once
// The fitted area-summation models over the experiment picture, when the analysis is shown.

#include "pictures/FitStyle.h"
#include "pictures/KeptOverlay.h"

#include <QImage>

#include <vector>

namespace virelon::pictures {

// The fits in the frame and the horizontal scale the experiment picture was drawn with: `results`
// are the values its frame was made from (the 1024 experiment results, and those of kept curves
// drawn with them), `fieldRadius` the field radius of that sweep. The legend names the current
// run, the kept runs and the fits. Radii whose value is not finite are left out.
void DrawSummationFits(QImage& picture, const std::vector<double>& results, double fieldRadius,
                       const std::vector<DrawnFit>& fits, const Comparison& kept);

} // namespace virelon::pictures
