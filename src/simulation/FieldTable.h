#pragma once
// The receptive field's values per distinct squared distance from the centre (see
// FieldGeometry.h), as the last field build on this thread computed them.

#include "model/Model.h"
#include "simulation/FieldGeometry.h"

#include <cstdint>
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

// Whether the field planes hold the field of the model's current values, or can be written from
// the table for it on demand (see Model::FieldPlanesHeld).
inline bool PlanesHoldField(const Model& m)
{
    return m.FieldPlanesHeld != Model::FieldPlanes::Unknown && m.FieldPlanesFor == FieldKeyOf(m);
}

// The cached table when the field planes hold it (see Model::FieldPlanesHeld): every pixel's
// FieldWeight is then its distance's; null otherwise.
const std::vector<FieldPoint>* HeldFieldTable(const Model& m);

// Every pixel's FieldWeight as the last field build gave it, for readers of a const model that
// need not have the whole plane written: from the table while the planes hold it (HeldFieldTable),
// else from the plane.
class FieldWeights {
public:
    explicit FieldWeights(const Model& m);
    double operator[](std::int32_t pixel) const
    {
        const auto p = static_cast<std::size_t>(pixel);
        return table_ ? table_[distanceId_[p]].FieldWeight : plane_[p];
    }

private:
    const FieldPoint* table_ = nullptr;
    const DistanceIdType* distanceId_ = nullptr;
    const double* plane_ = nullptr;
};

// Whether the delay order of the pixels is the geometric one: the pixels outside the field (delay
// 0) first, then those of the first `insideIds` distances by distance. It is exactly when the
// delays do not fall with the distance, from 0 on if any pixel lies outside, and none is NaN.
bool DelaysGrowWithDistance(const std::vector<FieldPoint>& table, std::int32_t insideIds);

// The table for those values, computed unless it is the cached one. Throws "Floating point
// division by zero" when Speed * Period is 0.
const std::vector<FieldPoint>& FieldTableFor(const Model& m);

} // namespace virelon::sim
