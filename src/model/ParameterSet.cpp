/*
 * Copies the user's values from a Model into a ParameterSet and back, driven by the parameter
 * table.
 */
#include "model/ParameterSet.h"

namespace virelon {

ParameterSet ParameterSetOf(const Model& m)
{
    ParameterSet set;
    for (const ParameterRange& r : ParameterRanges)
        set[r.Id] = ValueOf(m, r.Id);
    set.StimulusType = m.StimulusType;
    set.InvertedStimulus = m.InvertedStimulus;
    return set;
}

void ApplyParameterSet(Model& m, const ParameterSet& set)
{
    // Of the rotation only the degrees are written; ClampValuesReadFromFile derives the radians.
    for (const ParameterRange& r : ParameterRanges)
        SetValueOf(m, r.Id, set[r.Id]);
    m.StimulusType = set.StimulusType;
    m.InvertedStimulus = set.InvertedStimulus;
}

} // namespace virelon
