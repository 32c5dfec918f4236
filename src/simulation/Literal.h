#pragma once
// The computations written out as first described, one pixel and one sorted position at a time:
// the baseline the benchmarks measure the fast paths against, and the oracle the tests compare
// them with bit for bit.

#include "model/Model.h"

namespace virelon::sim {

// The field planes pixel by pixel, rows outside, columns inside.
void FillFieldPlanesLiteral(Model& m);

// SortWithIndex over all pixels, then the Sorted planes and FirstFieldPosition.
void OrderByDelayLiteral(Model& m);

} // namespace virelon::sim
