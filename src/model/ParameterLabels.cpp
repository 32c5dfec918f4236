/*
 * Builds the list of labelled values that texts outside the window print. Captions, names, units
 * and defaults come from the parameter table, in its order; the stimulus type and the inversion,
 * which take their labels from here, are appended last. Labels hold untranslated source texts,
 * since QT_TRANSLATE_NOOP only marks them for the catalogues.
 */
#include "model/ParameterLabels.h"

#include "model/Translatable.h"

namespace virelon {

namespace {

// The two choices name their values in place of a unit.
constexpr ParameterLabel StimulusTypeLabel{QT_TRANSLATE_NOOP("ParameterRanges", "Stimulus type"), "StimulusType",
                                           QT_TRANSLATE_NOOP("ParameterRanges", "1 circular or 2 grating")};
constexpr ParameterLabel InvertedLabel{QT_TRANSLATE_NOOP("ParameterRanges", "Inverted stimulus"), "InvertedStimulus",
                                       QT_TRANSLATE_NOOP("ParameterRanges", "1 yes or 0 no")};

bool SetBySweep(Param id)
{
    return id == Param::RadiusOfStimulus || id == Param::StimulusXOffset || id == Param::StimulusYOffset;
}

} // namespace

ParameterLabel LabelOf(Param id)
{
    const ParameterRange& r = RangeOf(id);
    return {r.Caption, r.Name, r.Unit};
}

std::vector<LabelledValue> LabelledValues(const ParameterSet& set, const HiddenValues& hidden)
{
    std::vector<LabelledValue> values;
    // Room for the table's parameters and the two choices.
    values.reserve(ParamCount + 2);
    for (const ParameterRange& r : ParameterRanges)
        values.push_back(
            {LabelOf(r.Id), set[r.Id], r.Default, r.IntValue != nullptr, SetBySweep(r.Id), false, IsHidden(hidden, r.Id)});
    // The choices leave Hidden at its default, so a lesson's hidden values do not affect them.
    values.push_back({StimulusTypeLabel, static_cast<double>(set.StimulusType), DefaultStimulusType, true, false, true});
    values.push_back({InvertedLabel, static_cast<double>(set.InvertedStimulus), DefaultInvertedStimulus, true, false, true});
    return values;
}

} // namespace virelon
