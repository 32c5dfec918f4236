#pragma once
// What the figures, the data headers and the lab report call each parameter: the caption the
// window shows, the code name and the unit, as the parameter table holds them.

#include "model/HiddenValues.h"
#include "model/Model.h"
#include "model/ParameterRanges.h"
#include "model/ParameterSet.h"

#include <string>
#include <vector>

namespace virelon {

// The caption and the unit are texts of the parameter table's context ("ParameterRanges"), which
// the window shows translated; the code name stays as it is.
struct ParameterLabel {
    const char* Caption;  // as the window's label shows it
    const char* CodeName; // the model value's name
    const char* Unit;
};

ParameterLabel LabelOf(Param id);

// One value of a parameter set as the texts beyond the window list it: the thirteen edited
// parameters, then the stimulus type and the inversion.
struct LabelledValue {
    ParameterLabel Label;
    double Value;
    double Default;
    bool Integer; // written without a fraction
    bool Swept;   // set by the experiment's sweep rather than by the user (its radius and offsets)
    bool Choice;  // the unit names the values (stimulus type, inversion)
    bool Hidden = false; // a lesson hides it: texts write HiddenText in place of the value
};
// `hidden`: what a lesson hides of the set's neuron.
std::vector<LabelledValue> LabelledValues(const ParameterSet& set, const HiddenValues& hidden = {});
inline std::vector<LabelledValue> LabelledValues(const Model& m) { return LabelledValues(ParameterSetOf(m), m.Hidden); }

static_assert(std::tuple_size_v<decltype(HiddenValues::Parameters)> == ParamCount);
inline bool IsHidden(const HiddenValues& hidden, Param p) { return hidden.Parameters[static_cast<std::size_t>(p)]; }

// Whether a value differs from its default (NaN always does).
inline bool Changed(const LabelledValue& v) { return !(v.Value == v.Default); }

} // namespace virelon
