#pragma once
// The analyse command: the area-summation measures and fit of the swept curve.

#include "batch/BatchRun.h"
#include "model/Model.h"

namespace virelon::batch {

// One name=value line per measure, in the order and with the texts the window's panel shows, as
// the result's text; the window's hint about a range that ends before the last arrival as a
// warning.
void AddAnalysis(const Model& m, FileResult& result);

} // namespace virelon::batch
