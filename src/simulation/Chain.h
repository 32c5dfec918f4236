#pragma once
// The numbers of the three computations, each building on the one before: the receptive field,
// the stimulus on it, and the PSTH of that stimulus. The window adds its pictures and controls
// between these steps; a program without a window, the tests and the benchmarks run them as they
// stand.

#include "model/Model.h"
#include "simulation/Literal.h"
#include "simulation/Psth.h"
#include "simulation/ReceptiveField.h"

namespace virelon::sim {

// The steps that have a fast form and a literal one (Literal.h) giving the same bits: the program
// runs the fast ones; the benchmarks measure them against the literal ones, and the tests use
// those as the oracle.
struct ChainSteps {
    void (*FillFieldPlanes)(Model&);
    void (*OrderByDelay)(Model&);
    void (*ComputeResponse)(Model&);
};
inline constexpr ChainSteps FastSteps{&FillFieldPlanes, &OrderByDelay, &ComputeResponse};
inline constexpr ChainSteps LiteralSteps{&FillFieldPlanesLiteral, &OrderByDelayLiteral, &ComputeResponseLiteral};

// Radius, extent and planes of the receptive field from DistanceToSoma, Speed, Period and
// ExponentialDecay; the radius found becomes RadiusOfReceptiveField and is returned. Throws
// "Floating point division by zero" when Speed * Period is 0, before anything is written.
double BuildReceptiveField(Model& m, const ChainSteps& steps = FastSteps);

// The grating width from RadiusOfStimulus, then the stimulus mask (see FillStimulusMask). The
// rotation is taken in radians, as the controls keep it (RotationOfStimulusRadians).
void BuildStimulus(Model& m);

// On a built stimulus whose coverage has been tested: delay order, time axis, response and
// spontaneous activity; in experiment mode (PSTHNormalMode false) also the recording step.
void ComputePsth(Model& m, const ChainSteps& steps = FastSteps);

// The whole chain as the PSTH command runs it. Returns whether the stimulus covers the field.
bool RunChain(Model& m, const ChainSteps& steps = FastSteps);

} // namespace virelon::sim
