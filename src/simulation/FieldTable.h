#pragma once
// The receptive field's values per distinct squared distance from the centre (see
// FieldGeometry.h), as the last field build on this thread computed them.

#include "model/Model.h"

#include <vector>

namespace virelon::sim {

struct FieldPoint {
    double PathLength;
    double ArrivalDelay;
    double FieldWeight;
    double SecondaryWeight;
};

// The table for the model's current RadiusOfReceptiveField, DistanceToSoma, Speed, Period and
// ExponentialDecay when the last field build on this thread used exactly these values; null
// otherwise. Whether the planes still hold these values is for the caller to check.
const std::vector<FieldPoint>* CachedFieldTable(const Model& m);

// The cached table when the field planes hold it (see Model::FieldPlanesHeld): every pixel's
// FieldWeight, PathLength and SecondaryWeight are then its distance's; null otherwise.
const std::vector<FieldPoint>* HeldFieldTable(const Model& m);

// The table for those values, computed unless it is the cached one. Throws "Floating point
// division by zero" when Speed * Period is 0.
const std::vector<FieldPoint>& FieldTableFor(const Model& m);

} // namespace virelon::sim
