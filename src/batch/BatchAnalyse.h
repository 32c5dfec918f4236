#pragma once
// The analyse command: the area-summation measures and fit of the swept curve.

#include "model/Model.h"

#include <string>

namespace virelon::batch {

// One name=value line per measure, in the order and with the texts the window's panel shows.
std::string AnalysisText(const Model& m);

} // namespace virelon::batch
