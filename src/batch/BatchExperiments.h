#pragma once
// The profile, map and frequency commands: the experiment's steps on the loaded file, printed one
// point a line.

#include "batch/BatchOptions.h"
#include "experiments/Plans.h"
#include "model/Model.h"

#include <optional>
#include <string>

namespace virelon::batch {

// The experiment a command runs, if it is one of these three.
std::optional<exp::Kind> ExperimentKindOf(Command c);

// The settings the options give, the experiment's defaults for the others.
exp::Settings SettingsOf(exp::Kind kind, const Options& o);

struct ExperimentOutput {
    std::string text;
    int steps = 0;
    int misses = 0; // steps whose stimulus covers no field point
};

// Runs the experiment on `m` as loaded (its range already in order). Throws VirelonError.
ExperimentOutput RunExperiment(exp::Kind kind, const Options& o, Model& m);

} // namespace virelon::batch
