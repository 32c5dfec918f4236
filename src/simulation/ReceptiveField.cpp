#include "simulation/ReceptiveField.h"

#include "model/Errors.h"
#include "simulation/FieldGeometry.h"
#include "simulation/FieldTable.h"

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
    return PlanesHoldField(m) ? CachedFieldTable(m) : nullptr;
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

void FillFieldPlanes(Model& m)
{
    const std::vector<FieldPoint>& table = FieldTableFor(m);
    const std::int32_t* id = Geometry().DistanceId.data();
    if (PlanesHoldField(m)) {
        // The planes hold this field already; only a delay order since has moved the delays.
        if (m.FieldPlanesHeld == Model::FieldPlanes::DelaysInFieldOrder) {
            // The delays alone, packed, stay in the cache while the pixels look them up.
            thread_local std::vector<double> delays;
            delays.resize(table.size());
            for (std::size_t i = 0; i < table.size(); ++i)
                delays[i] = table[i].ArrivalDelay;
            double* arrivalDelay = m.ArrivalDelay.data();
            for (int p = 0; p < PixelCount; ++p)
                arrivalDelay[p] = delays[static_cast<std::size_t>(id[p])];
        }
        m.FieldPlanesHeld = Model::FieldPlanes::PixelOrder;
        return;
    }
    double* pathLength = m.PathLength.data();
    double* arrivalDelay = m.ArrivalDelay.data();
    double* fieldWeight = m.FieldWeight.data();
    double* secondaryWeight = m.SecondaryWeight.data();
    // Rebuilding an unchanged field is common (every stimulus build, every radius of the
    // experiment): a stretch of a plane that already holds its values is only read, which spares
    // the memory a write. The stretches are compared without a branch per element (after a delay
    // order, ArrivalDelay differs at scattered elements, which a branch would keep mispredicting)
    // and rewritten whole where anything differs.
    constexpr int Stretch = 512;
    const FieldPoint* point = table.data();
    for (int begin = 0; begin < PixelCount; begin += Stretch) {
        const int end = std::min(begin + Stretch, PixelCount);
        std::uint64_t path = 0, delay = 0, weight = 0, secondary = 0;
        for (int p = begin; p < end; ++p) {
            const FieldPoint& f = point[id[p]];
            path |= std::bit_cast<std::uint64_t>(pathLength[p]) ^ std::bit_cast<std::uint64_t>(f.PathLength);
            delay |= std::bit_cast<std::uint64_t>(arrivalDelay[p]) ^ std::bit_cast<std::uint64_t>(f.ArrivalDelay);
            weight |= std::bit_cast<std::uint64_t>(fieldWeight[p]) ^ std::bit_cast<std::uint64_t>(f.FieldWeight);
            secondary |= std::bit_cast<std::uint64_t>(secondaryWeight[p]) ^ std::bit_cast<std::uint64_t>(f.SecondaryWeight);
        }
        const auto write = [&](std::uint64_t differs, double* plane, double FieldPoint::*member) {
            if (differs != 0)
                for (int p = begin; p < end; ++p)
                    plane[p] = point[id[p]].*member;
        };
        write(path, pathLength, &FieldPoint::PathLength);
        write(delay, arrivalDelay, &FieldPoint::ArrivalDelay);
        write(weight, fieldWeight, &FieldPoint::FieldWeight);
        write(secondary, secondaryWeight, &FieldPoint::SecondaryWeight);
    }
    m.FieldPlanesFor = FieldKeyOf(m);
    m.FieldPlanesHeld = Model::FieldPlanes::PixelOrder;
}

} // namespace virelon::sim
