#pragma once
// A complete set of the values a user sets, apart from the model that holds them: what a kept run
// and a compared curve came from.

#include "model/Model.h"
#include "model/ParameterRanges.h"

#include <array>
#include <cstddef>
#include <string>

namespace virelon {

// Every value a user sets: the thirteen edited parameters (in the table's order), the stimulus type
// and the inversion.
struct ParameterSet {
    std::array<double, ParamCount> Values{};
    int StimulusType = DefaultStimulusType;
    int InvertedStimulus = DefaultInvertedStimulus;

    double operator[](Param p) const { return Values[static_cast<std::size_t>(p)]; }
    double& operator[](Param p) { return Values[static_cast<std::size_t>(p)]; }
};

ParameterSet ParameterSetOf(const Model& m);

// No value a session can make reaches this: an edit takes at most 62 characters, and a curve adds
// at most one weight of size 1 per pixel to the spontaneous activity.
inline constexpr double KeptValueLimit = 1e63;
// A number a session can make: finite and of magnitude below KeptValueLimit.
inline bool SessionValue(double v) { return v > -KeptValueLimit && v < KeptValueLimit; }

// What is wrong with a set read back from a file, or empty when the window can take it as it
// takes a loaded parameter file: every double a SessionValue, the
// two PSTH points whole numbers from 0 to 2147483647, the stimulus type 1 or 2, the inversion 0
// or 1. Such a set applies whole, without an error half-way.
std::string ParameterSetProblem(const ParameterSet& set);

// Puts the set into the model as a loaded parameter file would, before the controls take it.
void ApplyParameterSet(Model& m, const ParameterSet& set);

} // namespace virelon
