#pragma once
// The numbers of the three computations, each building on the one before: the receptive field,
// the stimulus on it, and the PSTH of that stimulus. The window adds its pictures and controls
// between these steps; a program without a window runs them as they stand.

#include "model/Model.h"

namespace virelon::sim {

// Radius, extent and planes of the receptive field from DistanceToSoma, Speed, Period and
// ExponentialDecay; the radius found becomes RadiusOfReceptiveField and is returned. Throws
// "Floating point division by zero" when Speed * Period is 0, before anything is written.
double BuildReceptiveField(Model& m);

// The grating width from RadiusOfStimulus, then the stimulus mask (see FillStimulusMask).
void BuildStimulus(Model& m);

// On a built stimulus whose coverage has been tested: delay order, time axis, response and
// spontaneous activity; in experiment mode (PSTHNormalMode false) also the recording step.
void ComputePsth(Model& m);

// The whole chain as the PSTH command runs it. Returns whether the stimulus covers the field.
bool RunChain(Model& m);

} // namespace virelon::sim
