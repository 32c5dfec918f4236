#pragma once
// The stimulus mask: a disc or a grating of bars, offset, rotated and optionally inverted.

#include "model/Model.h"

namespace virelon::sim {

// Integer column and row of the stimulus centre, floor-rounded, kept in double so that huge
// offsets stay defined (the disc then simply misses the picture).
double StimulusCentreX(const Model& m);
double StimulusCentreY(const Model& m);

// The largest s >= 0 with sqrt(s) <= radius (minus infinity when there is none, infinity when
// every s qualifies): a pixel at squared distance s from the centre lies in the disc of that
// radius exactly when s is at most this bound.
double LargestSquareWithin(double radius);

// Writes every element of StimulusMask from StimulusType, RadiusOfStimulus, the offsets,
// RotationOfStimulusRadians, InvertedStimulus and GratingBarWidth. A grating whose bar width is 0
// throws "Floating point division by zero" ("Invalid floating point operation" when the first
// pixel lies on the centre line) before any element is written.
void FillStimulusMask(Model& m);

} // namespace virelon::sim
