#include "simulation/ReceptiveField.h"

#include "model/Errors.h"
#include "simulation/FieldGeometry.h"
#include "simulation/FieldTable.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <numbers>
#include <vector>

namespace virelon::sim {

namespace {

// Radians per pixel of path; refuses a zero wavelength like the division it stands for.
double WaveNumber(const Model& m)
{
    const double wavelength = m.Speed * m.Period;
    if (wavelength == 0)
        throw DivisionByZeroError();
    return 2 * std::numbers::pi / wavelength;
}

// The values of one distinct squared distance. The operations and their order are those of the
// per-pixel formula, so spreading them over the pixels gives the same bits.
FieldPoint ComputeFieldPoint(std::int32_t squaredDistance, double radius, double d2, double speed,
                             double k, double decay)
{
    const double r = std::sqrt(static_cast<double>(squaredDistance));
    if (!(r <= radius))
        return {-1.0, 0.0, 0.0, 0.0};
    FieldPoint f;
    f.PathLength = std::sqrt(r * r + d2);
    f.ArrivalDelay = f.PathLength / speed;
    f.FieldWeight = std::cos(k * f.PathLength);
    f.FieldWeight = std::exp(-f.PathLength * decay) * f.FieldWeight;
    f.SecondaryWeight = std::exp(-2 * f.PathLength * decay) * f.FieldWeight;
    return f;
}

// The per-distance table of the last parameter set. The field is rebuilt with the same values
// many times (every stimulus build, every radius of the experiment), and the table is a pure
// function of the parameters' bits.
struct FieldTable {
    bool Valid = false;
    FieldKey Key{};
    std::vector<FieldPoint> Points;
};

thread_local FieldTable LastTable;

const std::vector<FieldPoint>& TableFor(const Model& m, double k)
{
    const FieldKey key = FieldKeyOf(m);
    if (LastTable.Valid && LastTable.Key == key)
        return LastTable.Points;

    const auto& squares = Geometry().DistinctSquares;
    const double d2 = m.DistanceToSoma * m.DistanceToSoma;
    LastTable.Points.resize(squares.size());
    for (std::size_t id = 0; id < squares.size(); ++id)
        LastTable.Points[id] = ComputeFieldPoint(squares[id], m.RadiusOfReceptiveField, d2, m.Speed, k,
                                                 m.ExponentialDecay);
    LastTable.Key = key;
    LastTable.Valid = true;
    return LastTable.Points;
}

} // namespace

const std::vector<FieldPoint>* CachedFieldTable(const Model& m)
{
    return LastTable.Valid && LastTable.Key == FieldKeyOf(m) ? &LastTable.Points : nullptr;
}

const std::vector<FieldPoint>* HeldFieldTable(const Model& m)
{
    if (!PlanesHoldField(m))
        return nullptr;
    // With no plane written the table is the only copy of the field: made again if another
    // field's build on this thread has taken its place.
    return m.FieldPlanesHeld == Model::FieldPlanes::TableOnly ? &FieldTableFor(m) : CachedFieldTable(m);
}

bool DelaysGrowWithDistance(const std::vector<FieldPoint>& table, std::int32_t insideIds)
{
    const bool outside = Geometry().FirstOfId[static_cast<std::size_t>(insideIds)] < PixelCount;
    double previous = outside ? 0.0 : -std::numeric_limits<double>::infinity();
    for (std::int32_t id = 0; id < insideIds; ++id) {
        const double delay = table[static_cast<std::size_t>(id)].ArrivalDelay;
        if (!(previous <= delay))
            return false;
        previous = delay;
    }
    return true;
}

const std::vector<FieldPoint>& FieldTableFor(const Model& m) { return TableFor(m, WaveNumber(m)); }

double DeriveFieldRadius(Model& m)
{
    const double k = WaveNumber(m);
    const double d2 = m.DistanceToSoma * m.DistanceToSoma;
    const int centre = ImageWidth / 2;
    for (int i = 0; i < ImageWidth; ++i) {
        const int h = centre - i;
        m.RadialProfile[i] = std::cos(k * std::sqrt(static_cast<double>(h * h) + d2));
    }

    // The field ends where the profile, followed outwards, is back at the centre's sign; the
    // centre column itself counts as the first change.
    double radius = 0;
    int previousSign = 0;
    int changes = 0;
    for (int i = centre; i < ImageWidth; ++i) {
        const int sign = m.RadialProfile[i] < 0 ? -1 : 1;
        if (sign != previousSign)
            ++changes;
        if (changes >= 3) {
            radius = std::abs(ImageWidth * 0.5 - i);
            break;
        }
        previousSign = sign;
    }
    return radius;
}

namespace {

// Writes one plane from the table, a stretch at a time, where it differs. Rebuilding an unchanged
// field is common (every stimulus build, every radius of the experiment): a stretch that already
// holds its values is only read, which spares the memory a write. The stretches are compared
// without a branch per element and rewritten whole where anything differs.
void WritePlane(const std::vector<FieldPoint>& table, double* plane, double FieldPoint::*member)
{
    constexpr int Stretch = 512;
    const DistanceIdType* id = Geometry().DistanceId.data();
    const FieldPoint* point = table.data();
    for (int begin = 0; begin < PixelCount; begin += Stretch) {
        const int end = std::min(begin + Stretch, PixelCount);
        std::uint64_t differs = 0;
        for (int p = begin; p < end; ++p)
            differs |= std::bit_cast<std::uint64_t>(plane[p]) ^ std::bit_cast<std::uint64_t>(point[id[p]].*member);
        if (differs != 0)
            for (int p = begin; p < end; ++p)
                plane[p] = point[id[p]].*member;
    }
}

} // namespace

void FillFieldPlanes(Model& m)
{
    FieldTableFor(m); // the table, or the zero-wavelength error before anything changes
    if (PlanesHoldField(m)) {
        // The planes hold this field already, or will be written from its table. Delays a delay
        // order has moved are written again only when something asks for them.
        if (m.FieldPlanesHeld == Model::FieldPlanes::DelaysInFieldOrder)
            m.FieldPlanesHeld = Model::FieldPlanes::WeightsOnly;
        return;
    }
    // No plane: the picture and the order by distance read the table, and the first start or a
    // new field need not wait for 2 MB of weights nobody may read.
    m.FieldPlanesFor = FieldKeyOf(m);
    m.FieldPlanesHeld = Model::FieldPlanes::TableOnly;
}

void HoldFieldWeight(Model& m)
{
    if (!PlanesHoldField(m) || m.FieldPlanesHeld != Model::FieldPlanes::TableOnly)
        return;
    WritePlane(FieldTableFor(m), m.FieldWeight.data(), &FieldPoint::FieldWeight);
    m.FieldPlanesHeld = Model::FieldPlanes::WeightsOnly;
}

FieldWeights::FieldWeights(const Model& m)
{
    if (const std::vector<FieldPoint>* table = HeldFieldTable(m)) {
        table_ = table->data();
        distanceId_ = Geometry().DistanceId.data();
    } else {
        plane_ = m.FieldWeight.data();
    }
}

void HoldFieldPlanes(Model& m)
{
    HoldFieldWeight(m);
    // Delays a delay order has moved stay in that order, as the per-pixel formula and the literal
    // order leave them until the next field build.
    if (!PlanesHoldField(m) || m.FieldPlanesHeld != Model::FieldPlanes::WeightsOnly)
        return;
    const std::vector<FieldPoint>& table = FieldTableFor(m);
    WritePlane(table, m.PathLength.data(), &FieldPoint::PathLength);
    WritePlane(table, m.ArrivalDelay.data(), &FieldPoint::ArrivalDelay);
    WritePlane(table, m.SecondaryWeight.data(), &FieldPoint::SecondaryWeight);
    m.FieldPlanesHeld = Model::FieldPlanes::PixelOrder;
}

} // namespace virelon::sim
