#pragma once
// What the figures, the data headers and the lab report call each parameter: the caption the
// window shows, the code name and the unit, as the parameter table holds them.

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
};
std::vector<LabelledValue> LabelledValues(const ParameterSet& set);
inline std::vector<LabelledValue> LabelledValues(const Model& m) { return LabelledValues(ParameterSetOf(m)); }

// Whether a value differs from its default (NaN always does).
inline bool Changed(const LabelledValue& v) { return !(v.Value == v.Default); }

} // namespace virelon
