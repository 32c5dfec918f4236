/*
 * Carries the edited values between a Model and a ParameterSet by walking ParameterRanges, with
 * the two stimulus settings handled apart. Applying checks nothing itself, so a set read from a
 * file needs ParameterSetProblem first.
 */
#include "model/ParameterSet.h"

#include <cmath>
#include <cstdint>
#include <limits>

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

std::string ParameterSetProblem(const ParameterSet& set)
{
    for (const ParameterRange& r : ParameterRanges) {
        const double v = set[r.Id];
        // NaN fails both comparisons in SessionValue, so it stops here too.
        if (!SessionValue(v))
            return std::string("\"") + r.Name + "\" is out of range";
        // SetValueOf would floor 2.5 to 2 without a word, so fractions are refused beforehand.
        if (r.IntValue != nullptr
            && (v != std::floor(v) || v < 0 || v > std::numeric_limits<std::int32_t>::max()))
            return std::string("\"") + r.Name + "\" is not a whole number from 0 to 2147483647";
    }
    if (set.StimulusType != 1 && set.StimulusType != 2)
        return "\"StimulusType\" is neither 1 nor 2";
    if (set.InvertedStimulus != 0 && set.InvertedStimulus != 1)
        return "\"InvertedStimulus\" is neither 0 nor 1";
    return {};
}

void ApplyParameterSet(Model& m, const ParameterSet& set)
{
    for (const ParameterRange& r : ParameterRanges)
        SetValueOf(m, r.Id, set[r.Id]);
    m.StimulusType = set.StimulusType;
    m.InvertedStimulus = set.InvertedStimulus;
}

} // namespace virelon
