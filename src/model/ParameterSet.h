#pragma once
// A complete set of the values a user sets, apart from the model that holds them: what a kept run
// and a compared curve came from.

#include "model/Model.h"
#include "model/ParameterRanges.h"

#include <array>
#include <cstddef>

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
// Puts the set into the model as a loaded parameter file would, before the controls take it.
void ApplyParameterSet(Model& m, const ParameterSet& set);

} // namespace virelon
