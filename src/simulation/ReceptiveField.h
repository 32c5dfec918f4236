#pragma once
// The receptive field: radius search from the radial profile, and the four per-pixel planes.

#include "model/Model.h"

namespace virelon::sim {

// Wave number, radial profile and radius search. Fills RadialProfile and returns the radius
// (0, or 2..249). Throws "Floating point division by zero" when Speed * Period is 0, before
// anything is written.
double DeriveFieldRadius(Model& m);

// The field planes for RadiusOfReceptiveField, DistanceToSoma, Speed, Period and
// ExponentialDecay: writes FieldWeight and leaves PathLength, ArrivalDelay and SecondaryWeight to
// HoldFieldPlanes (see Model::FieldPlanesHeld). Throws like DeriveFieldRadius, before anything is
// written, when Speed * Period is 0.
void FillFieldPlanes(Model& m);

// Writes PathLength, ArrivalDelay and SecondaryWeight where the field build left them out, so that
// the four planes hold the field as the per-pixel formula leaves it (the delays in pixel order
// unless a delay order has moved them since). Does nothing unless the planes hold the field of the
// model's values.
void HoldFieldPlanes(Model& m);

} // namespace virelon::sim
