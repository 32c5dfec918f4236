/*
 * Computes the field planes and the delay order straight from their formulas, with no table in
 * between. The ordering sorts a pixel index by arrival delay and then gathers mask times weight in
 * that order, so the planes and StimulusMask must be filled first.
 */
#include "simulation/Literal.h"

#include "simulation/Psth.h"
#include "simulation/ReceptiveField.h"

#include <cmath>
#include <numbers>
#include <numeric>

namespace virelon::sim {

void FillFieldPlanesLiteral(Model& m)
{
    const double k = 2 * std::numbers::pi / (m.Speed * m.Period);
    const double d2 = m.DistanceToSoma * m.DistanceToSoma;
    m.FieldPlanesHeld = Model::FieldPlanes::Unknown;
    for (int y = 0; y < ImageHeight; ++y)
        for (int x = 0; x < ImageWidth; ++x) {
            const int p = PixelIndex(x, y);
            const int dx = 250 - x;
            const int dy = 250 - y;
            const double r = std::sqrt(static_cast<double>(dx * dx + dy * dy));
            if (r <= m.RadiusOfReceptiveField) {
                m.PathLength[p] = std::sqrt(r * r + d2);
                m.ArrivalDelay[p] = m.PathLength[p] / m.Speed;
                m.FieldWeight[p] = std::cos(k * m.PathLength[p]);
                // The cosine is damped in place, so SecondaryWeight below multiplies the damped
                // value and decays with exp(-3 * PathLength * ExponentialDecay) in all.
                m.FieldWeight[p] = std::exp(-m.PathLength[p] * m.ExponentialDecay) * m.FieldWeight[p];
                m.SecondaryWeight[p] = std::exp(-2 * m.PathLength[p] * m.ExponentialDecay) * m.FieldWeight[p];
            } else {
                // A NaN radius fails the comparison as well, which puts every pixel outside.
                m.PathLength[p] = -1.0;
                m.ArrivalDelay[p] = 0.0;
                m.FieldWeight[p] = 0.0;
                m.SecondaryWeight[p] = 0.0;
            }
        }
}

void OrderByDelayLiteral(Model& m)
{
    if (m.DelayOrderValid)
        return;
    HoldFieldPlanes(m);
    m.FirstFieldPosition = 0;
    // The sort works on ArrivalDelay's own storage, so the planes may no longer count as held in
    // pixel order.
    m.FieldPlanesHeld = Model::FieldPlanes::Unknown;
    std::iota(m.SortedPixelIndex.begin(), m.SortedPixelIndex.end(), 0);
    SortWithIndex(m.ArrivalDelay.data(), PixelCount, m.SortedPixelIndex.data());
    for (int j = 0; j < PixelCount; ++j) {
        const int p = m.SortedPixelIndex[j];
        m.SortedOnContribution[j] = m.StimulusMask[p] * m.FieldWeight[p];
        m.SortedOffContribution[j] = m.StimulusMask[p] * m.SecondaryWeight[p];
        m.SortedStimulus[j] = m.StimulusMask[p];
    }
    // If no delay is positive, FirstFieldPosition stays at the 0 set above.
    for (int j = 0; j < PixelCount; ++j)
        if (m.ArrivalDelay[j] > 0) {
            m.FirstFieldPosition = j;
            break;
        }
    m.DelayOrderValid = 1;
    m.DelayOrderHeld = Model::DelayOrder::Planes;
}

} // namespace virelon::sim
