// The live sound's rate: the PSTH's value at the end of its on phase, for the stimulus built and
// for one moved elsewhere without touching the model's.

#include "simulation/Chain.h"
#include "spikes/SteadyRate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace virelon::spikes {
namespace {

// The cases fill this by position, so field order matters: the turned grating's 5, -8, 12, 30, 18
// are X, Y, radius, degrees and soma distance.
struct StimulusCase {
    const char* Name;
    int Type, Inverted;
    double X, Y, Radius, Degrees, DistanceToSoma;
};

TEST(SteadyRate, IsThePsthAtTheEndOfItsOnPhase)
{
    const StimulusCase cases[] = {
        {"centred disc", 1, 0, 0, 0, 20, 0, 18},   {"default disc", 1, 0, 0, 30, 36, 0, 18},
        {"on the surround", 1, 0, 70, 0, 15, 0, 18}, {"inverted disc", 1, 1, 0, 0, 30, 0, 18},
        {"turned grating", 2, 0, 5, -8, 12, 30, 18}, {"soma under the centre", 1, 0, 0, 0, 10, 0, 0},
    };
    for (const StimulusCase& c : cases) {
        // A new model for each case, so no setting or result carries over from the one before.
        auto m = std::make_unique<Model>();
        m->StimulusType = c.Type;
        m->InvertedStimulus = c.Inverted;
        m->StimulusXOffset = c.X;
        m->StimulusYOffset = c.Y;
        m->RadiusOfStimulus = c.Radius;
        m->RotationOfStimulus = c.Degrees;
        m->RotationOfStimulusRadians = c.Degrees * 3.14159265358979323846 / 180;
        m->DistanceToSoma = c.DistanceToSoma;
        sim::RunChain(*m);
        // Guards the index below; a failure here ends the whole test, leaving later cases unrun.
        ASSERT_LT(m->TurnOffSignalPSTHResponse, m->PSTHEndPoint) << c.Name;
        const double psth = m->PSTHOutput[static_cast<std::size_t>(m->TurnOffSignalPSTHResponse)];
        // The tolerance is relative above 1 and absolute below: a rate of 50 allows 5e-8, a rate
        // of 0 still allows 1e-9.
        EXPECT_NEAR(SteadyRate(*m), psth, 1e-9 * std::max(1.0, std::abs(psth))) << c.Name;
    }
}

TEST(SteadyRate, AtAnotherPlaceIsWhatTheStimulusBuiltThereGives)
{
    auto m = std::make_unique<Model>();
    auto scratch = std::make_unique<Model>();
    sim::RunChain(*m);
    const double here = SteadyRate(*m);
    const double there = SteadyRateAt(*m, *scratch, 60, -10, 25);
    EXPECT_EQ(SteadyRate(*m), here) << "the model's stimulus was touched";
    m->StimulusXOffset = 60;
    m->StimulusYOffset = -10;
    m->RadiusOfStimulus = 25;
    // Only the stimulus is rebuilt; the rest of the chain is not rerun.
    sim::BuildStimulus(*m);
    EXPECT_EQ(SteadyRate(*m), there);
    // Without this, a rate that ignored the stimulus altogether would pass both equalities.
    EXPECT_NE(here, there);
}

} // namespace
} // namespace virelon::spikes
