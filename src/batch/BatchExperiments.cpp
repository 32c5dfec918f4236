/*
 * Turns a batch command and its options into an experiment: the command gives the kind, the
 * options its settings, and RunExperiment plans and runs the steps.
 */
#include "batch/BatchExperiments.h"

#include "experiments/ProbeResponses.h"

namespace virelon::batch {

std::optional<exp::Kind> ExperimentKindOf(Command c)
{
    switch (c) {
    case Command::Profile:
        return exp::Kind::Profile;
    case Command::Map:
        return exp::Kind::Map;
    case Command::Frequency:
        return exp::Kind::Frequency;
    default:
        return std::nullopt;
    }
}

exp::Settings SettingsOf(exp::Kind kind, const Options& o)
{
    exp::Settings s = exp::DefaultSettings(kind);
    s.Size = o.size.value_or(s.Size);
    s.Step = o.step.value_or(s.Step);
    s.Angle = o.angle.value_or(s.Angle);
    // From and To are set only when given, so the kind's own default survives.
    if (o.from)
        s.From = o.from;
    if (o.to)
        s.To = o.to;
    s.Steps = o.steps.value_or(s.Steps);
    return s;
}

ExperimentOutput RunExperiment(exp::Kind kind, const Options& o, Model& m)
{
    exp::ProbeResponses responses(m);
    const std::vector<exp::Step> steps = exp::PlanOf(kind, SettingsOf(kind, o), m.RadiusOfReceptiveField);
    ExperimentOutput out;
    const std::vector<double> means = exp::RunSteps(responses, steps, [&](std::size_t) {
        // Adds 1 for each step whose response was not covered; returning true lets the run go on
        // regardless.
        out.misses += !responses.LastCovered();
        return true;
    });
    out.steps = static_cast<int>(means.size());
    out.text = exp::DataText(kind, steps, means);
    return out;
}

} // namespace virelon::batch
