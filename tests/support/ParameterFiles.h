#pragma once
// Parameter files as "Save neuron parameters" writes them, with chosen values in place of the
// defaults.

#include <map>
#include <string>

namespace virelon::test {

// Every key of a saved parameter file with its default; `values` replaces some (by key name; the
// names are unique across the sections) and a value of "-" leaves the key out.
inline std::string ParameterFileText(const std::map<std::string, std::string>& values = {})
{
    const char* layout[][2] = {
        {"[ReceptiveField]", nullptr}, {"RadiusOfReceptiveField", "106"}, {"ExponentialDecay", "0.05"},
        {"DistanceToSoma", "18"},      {"Parameter1", "11"},              {"Parameter2", "13"},
        {"[Stimulus]", nullptr},       {"CircularStimulus", "1"},         {"GratingStimulus", "0"},
        {"RadiusOfStimulus", "36"},    {"StimulusXOffset", "0"},          {"StimulusYOffset", "30"},
        {"RotationOfStimulus", "0"},   {"InvertedStimulus", "0"},         {"[PSTH]", nullptr},
        {"SpontaneousActivity", "30"}, {"TimeScale", "0.3"},
    };
    std::string text;
    for (const auto& [name, fallback] : layout) {
        if (!fallback) {
            text += std::string(name) + "\n";
            continue;
        }
        const auto it = values.find(name);
        const std::string value = it == values.end() ? fallback : it->second;
        if (value != "-")
            text += std::string(name) + "=" + value + "\n";
    }
    return text;
}

} // namespace virelon::test
