#pragma once
// The rate a stimulus gives while it stays on, once every covered point's signal has reached the
// soma: the spontaneous activity plus the field weights under the stimulus, which is the PSTH's
// value at the end of its on phase. The live sound follows it while the stimulus moves.

#include "model/Model.h"

namespace virelon::spikes {

// For the stimulus the model's mask holds now. Reads FieldWeight, which it has written from the
// field's table first where it was not held.
double SteadyRate(Model& m);

// For the model's stimulus moved to the offsets (x, y) with `radius`, without touching the model's
// stimulus: the mask is built in `scratch`, whose other values are left to this function.
double SteadyRateAt(Model& m, Model& scratch, double x, double y, double radius);

} // namespace virelon::spikes
