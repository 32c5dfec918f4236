#pragma once
// The receptive field: radius search from the radial profile, and the four per-pixel planes.

#include "model/Model.h"

namespace virelon::sim {

// Wave number, radial profile and radius search. Fills RadialProfile and returns the radius
// (0, or 2..249). Throws "Floating point division by zero" when Speed * Period is 0, before
// anything is written.
double DeriveFieldRadius(Model& m);

// Fills PathLength, ArrivalDelay, FieldWeight and SecondaryWeight for RadiusOfReceptiveField,
// DistanceToSoma, Speed, Period and ExponentialDecay. Throws like DeriveFieldRadius, before
// anything is written, when Speed * Period is 0.
void FillFieldPlanes(Model& m);

} // namespace virelon::sim
