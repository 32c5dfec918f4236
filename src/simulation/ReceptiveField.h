#pragma once
// The receptive field: radius search from the radial profile, and the four per-pixel planes.

#include "model/Model.h"

namespace virelon::sim {

// Wave number, radial profile and radius search. Fills RadialProfile and returns the radius
// (0, or 2..249). Throws "Floating point division by zero" when Speed * Period is 0, before
// anything is written.
double DeriveFieldRadius(Model& m);

// The field for RadiusOfReceptiveField, DistanceToSoma, Speed, Period and ExponentialDecay: its
// per-distance table, with the planes left to HoldFieldWeight and HoldFieldPlanes (see
// Model::FieldPlanesHeld). Throws like DeriveFieldRadius, before anything is written, when
// Speed * Period is 0.
void FillFieldPlanes(Model& m);

// Writes FieldWeight where the field build left it out. Does nothing unless the planes hold the
// field of the model's values.
void HoldFieldWeight(Model& m);

// Writes the planes the field build left out, so that the four hold the field as the per-pixel
// formula leaves it (the delays in pixel order unless a delay order has moved them since). Does
// nothing unless the planes hold the field of the model's values.
void HoldFieldPlanes(Model& m);

} // namespace virelon::sim
