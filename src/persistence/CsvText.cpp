#include "persistence/CsvText.h"

#include "model/ExperimentRadii.h"
#include "model/NumberText.h"
#include "model/ParameterLabels.h"

#include <charconv>

namespace virelon {

namespace {

// CR LF, as the program's other data files end their lines.
constexpr std::string_view LineEnd = "\r\n";

// `sweep`: the radii of an experiment, whose stimulus the sweep centres and grows whatever the
// window shows afterwards; those values are given as the sweep used them.
std::string ParameterBlock(const Model& m, std::string_view data, std::string_view program,
                           const RadiusRange* sweep = nullptr)
{
    std::string text;
    auto line = [&](std::string_view name, std::string_view value) {
        text.append("# ").append(name).append(" = ").append(value).append(LineEnd);
    };
    line("Data", data);
    line("Program", program);
    for (const LabelledValue& v : LabelledValues(m)) {
        const std::string name =
            std::string(v.Label.Caption) + " (" + v.Label.CodeName + ") [" + v.Label.Unit + "]";
        if (sweep && v.Swept)
            line(name, std::string_view(v.Label.CodeName) == "RadiusOfStimulus"
                           ? "swept from " + IntToText(sweep->first) + " to " + IntToText(sweep->end - 1)
                           : "0");
        else
            line(name, v.Integer ? IntToText(static_cast<std::int64_t>(v.Value)) : ExactNumberText(v.Value));
    }
    return text;
}

} // namespace

std::string ExactNumberText(double value)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string PsthCsvText(const Model& m, std::string_view program)
{
    std::string text = ParameterBlock(m, "PSTH: spike frequency at each output point", program);
    text.append("point,time [time units],spike frequency [spikes per time unit]").append(LineEnd);
    for (int i = 0; i < PSTHPointCount; ++i) {
        text.append(IntToText(i)).append(",").append(ExactNumberText(i * m.TimeScale)).append(",");
        text.append(ExactNumberText(m.PSTHOutput[static_cast<std::size_t>(i)])).append(LineEnd);
    }
    return text;
}

std::string ExperimentCsvText(const Model& m, std::string_view program,
                              const std::vector<std::pair<std::string, std::string>>& analysis)
{
    const RadiusRange radii = ComputedRadii(m);
    std::string text = ParameterBlock(
        m, "variable-radius experiment: mean spike frequency over PSTH points PSTHbegin to PSTHend - 1 for each radius",
        program, &radii);
    for (const auto& [name, value] : analysis)
        text.append("# analysis: ").append(name).append(" = ").append(value).append(LineEnd);
    text.append("radius [pixels],mean spike frequency [spikes per time unit]").append(LineEnd);
    for (int r = radii.first; r < radii.end; ++r)
        text.append(IntToText(r)).append(",").append(ExactNumberText(m.ExperimentResults[static_cast<std::size_t>(r)])).append(LineEnd);
    return text;
}

} // namespace virelon
