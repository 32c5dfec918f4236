/*
 * Sums the model's field weights over the pixels a stimulus mask covers and adds the spontaneous
 * activity, with the mask taken from the model itself or built in a scratch model.
 */
#include "spikes/SteadyRate.h"

#include "simulation/Chain.h"
#include "simulation/ReceptiveField.h"
#include "simulation/Stimulus.h"

namespace virelon::spikes {

namespace {

double CoveredWeights(Model& m, const Plane<double>& mask)
{
    // Has to precede the loop, which reads FieldWeight directly.
    sim::HoldFieldWeight(m);
    double sum = 0;
    for (int p = 0; p < PixelCount; ++p)
        if (mask[p] > 0)
            sum += m.FieldWeight[p];
    // With the soma beneath the centre, the centre's signal has no way to go and never arrives.
    if (m.DistanceToSoma == 0) {
        const int centre = PixelIndex(ImageWidth / 2, ImageHeight / 2);
        // Taken back only if the loop added it; a mask that misses the centre leaves the sum as it
        // is.
        if (mask[centre] > 0)
            sum -= m.FieldWeight[centre];
    }
    return sum;
}

} // namespace

double SteadyRate(Model& m) { return m.SpontaneousActivity + CoveredWeights(m, m.StimulusMask); }

double SteadyRateAt(Model& m, Model& scratch, double x, double y, double radius)
{
    scratch.StimulusType = m.StimulusType;
    scratch.InvertedStimulus = m.InvertedStimulus;
    scratch.RotationOfStimulus = m.RotationOfStimulus;
    scratch.RotationOfStimulusRadians = m.RotationOfStimulusRadians;
    scratch.GraphicsEngine = m.GraphicsEngine;
    scratch.StimulusXOffset = x;
    scratch.StimulusYOffset = y;
    scratch.RadiusOfStimulus = radius;
    sim::BuildStimulus(scratch);
    // Pairs the scratch mask with m's own weights and soma distance, so the field is never copied.
    return m.SpontaneousActivity + CoveredWeights(m, scratch.StimulusMask);
}

} // namespace virelon::spikes
