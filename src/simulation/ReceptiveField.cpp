#include "simulation/ReceptiveField.h"

#include "model/Errors.h"
#include "simulation/FieldGeometry.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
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

struct FieldPoint {
    double PathLength;
    double ArrivalDelay;
    double FieldWeight;
    double SecondaryWeight;
};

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
    std::array<std::uint64_t, 5> Key{};
    std::vector<FieldPoint> Points;
};

const std::vector<FieldPoint>& TableFor(const Model& m, double k)
{
    thread_local FieldTable table;
    const std::array<std::uint64_t, 5> key{
        std::bit_cast<std::uint64_t>(m.RadiusOfReceptiveField), std::bit_cast<std::uint64_t>(m.DistanceToSoma),
        std::bit_cast<std::uint64_t>(m.Speed), std::bit_cast<std::uint64_t>(m.Period),
        std::bit_cast<std::uint64_t>(m.ExponentialDecay)};
    if (table.Valid && table.Key == key)
        return table.Points;

    const auto& squares = Geometry().DistinctSquares;
    const double d2 = m.DistanceToSoma * m.DistanceToSoma;
    table.Points.resize(squares.size());
    for (std::size_t id = 0; id < squares.size(); ++id)
        table.Points[id] = ComputeFieldPoint(squares[id], m.RadiusOfReceptiveField, d2, m.Speed, k,
                                             m.ExponentialDecay);
    table.Key = key;
    table.Valid = true;
    return table.Points;
}

} // namespace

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
    const double k = WaveNumber(m);
    const std::vector<FieldPoint>& table = TableFor(m, k);
    const std::int32_t* id = Geometry().DistanceId.data();
    double* pathLength = m.PathLength.data();
    double* arrivalDelay = m.ArrivalDelay.data();
    double* fieldWeight = m.FieldWeight.data();
    double* secondaryWeight = m.SecondaryWeight.data();
    for (int p = 0; p < PixelCount; ++p) {
        const FieldPoint& f = table[id[p]];
        pathLength[p] = f.PathLength;
        arrivalDelay[p] = f.ArrivalDelay;
        fieldWeight[p] = f.FieldWeight;
        secondaryWeight[p] = f.SecondaryWeight;
    }
}

} // namespace virelon::sim
