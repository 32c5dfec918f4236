#include "model/ParameterLabels.h"

namespace virelon {

namespace {

// clang-format off
constexpr ParameterLabel Labels[ParamCount] = {
    {"Radius of receptive field", "RadiusOfReceptiveField", "pixels"},
    {"Dendritic attenuation (exponential decay constant)", "ExponentialDecay", "1/pixel"},
    {"Distance to soma", "DistanceToSoma", "pixels"},
    {"Parameter #1", "Speed", "pixels per time unit"},
    {"Parameter #2", "Period", "time units"},
    {"Size of stimulus", "RadiusOfStimulus", "pixels"},
    {"Stimulus X offset", "StimulusXOffset", "pixels"},
    {"Stimulus Y offset", "StimulusYOffset", "pixels"},
    {"Rotation of stimulus (degrees)", "RotationOfStimulus", "degrees"},
    {"Spontaneous activity", "SpontaneousActivity", "spikes per time unit"},
    {"Time scale", "TimeScale", "time units per point"},
    {"begin from (PSTH output starting point)", "PSTHbegin", "PSTH point"},
    {"end at (PSTH output ending point)", "PSTHend", "PSTH point"},
};
// clang-format on
// The two choices name their values in place of a unit.
constexpr ParameterLabel StimulusTypeLabel{"Stimulus type", "StimulusType", "1 circular or 2 grating"};
constexpr ParameterLabel InvertedLabel{"Inverted stimulus", "InvertedStimulus", "1 yes or 0 no"};

bool SetBySweep(Param id)
{
    return id == Param::RadiusOfStimulus || id == Param::StimulusXOffset || id == Param::StimulusYOffset;
}

} // namespace

ParameterLabel LabelOf(Param id) { return Labels[static_cast<int>(id)]; }

std::vector<LabelledValue> LabelledValues(const Model& m)
{
    std::vector<LabelledValue> values;
    values.reserve(ParamCount + 2);
    for (const ParameterRange& r : ParameterRanges) {
        const bool integer = r.IntValue != nullptr;
        const double value = integer ? static_cast<double>(m.*r.IntValue) : m.*r.Value;
        values.push_back({LabelOf(r.Id), value, r.Default, integer, SetBySweep(r.Id), false});
    }
    values.push_back({StimulusTypeLabel, static_cast<double>(m.StimulusType), DefaultStimulusType, true, false, true});
    values.push_back({InvertedLabel, static_cast<double>(m.InvertedStimulus), DefaultInvertedStimulus, true, false, true});
    return values;
}

} // namespace virelon
