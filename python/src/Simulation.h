#pragma once
// One neuron for the Python module: the values a user asked for, and the companion's stand-in for
// the window that turns them into the window's numbers. Every result is computed by the same
// Qt-free steps as `virelon-batch`'s, on a model of its own, so a Simulation gives the companion's
// bits for the same file and can run on any thread, one call at a time (the caller locks).

#include "batch/WindowStandIn.h"
#include "experiments/Plans.h"
#include "spikes/CountedPsth.h"
#include "spikes/SpikeTrains.h"
#include "model/ParameterSet.h"
#include "analysis/SummationAnalysis.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace virelon::python {

// The experiment's curve and the range of PSTH points its means cover, as the bars took it.
struct Curve {
    std::vector<double> Radius, Response;
    std::int32_t Begin = 0, End = 0;
    int RadiiMissed = 0; // radii at which the stimulus covered no field point
};

struct Analysis {
    Curve Swept;
    // In the companion's order: the exact value (NaN where undefined) and the companion's text.
    std::vector<std::pair<std::string, double>> Values;
    std::vector<std::pair<std::string, std::string>> Texts;
    std::string Hint;
};

// The steps of the profile, the 2-D map or the frequency tuning: where each one's stimulus lay
// (position, x and y offset, or bar width) and its mean.
struct Probes {
    std::vector<double> X, Y, Mean;
    std::int32_t Begin = 0, End = 0;
    int StepsMissed = 0; // steps whose stimulus covered no field point
    double Spontaneous = 0;
    // What the experiment's measures read off the steps (experiments/Measures.h), NaN where
    // undefined; the profile's crossings of the spontaneous activity.
    std::vector<std::pair<std::string, double>> Measures;
    std::vector<double> Crossings;
};

class Simulation {
public:
    // A window started at the defaults, with the defaults asked for.
    Simulation();

    // The values a parameter file or a copy of the settings file holds (keys it lacks take their
    // defaults), as "Load neuron parameters" reads them.
    void LoadFile(const std::string& path);
    // A lesson file's neuron: its parameters, with the ranges it draws from drawn from `seed`
    // when it gives each student a neuron of their own. Throws when such a lesson gets no seed.
    void LoadLesson(const std::string& path, std::optional<std::uint32_t> seed);
    // Asks for these values. On an error the values asked for before stay.
    void Set(const ParameterSet& values);

    const ParameterSet& Requested() const { return requested_; }
    // The values as the window's bars left them (the settle rule), the field radius as found.
    ParameterSet Settled();
    bool StimulusCoversField();

    std::vector<double> Psth();
    // name, value; the integers as doubles.
    std::vector<std::pair<std::string, double>> Derived();
    // Element [y * ImageWidth + x]: row y from the top, column x from the left, as the picture.
    std::vector<double> FieldWeights();
    std::vector<double> StimulusMask();

    // The variable-radius experiment; `begin` and `end` stand in for the file's range.
    Curve Experiment(std::optional<std::int32_t> begin, std::optional<std::int32_t> end);
    Analysis Analyse(std::optional<std::int32_t> begin, std::optional<std::int32_t> end);

    // The profile, map or frequency tuning with these settings, as virelon-batch runs them.
    Probes Probe(exp::Kind kind, const exp::Settings& settings, std::optional<std::int32_t> begin,
                 std::optional<std::int32_t> end);

    // Spike trains drawn from the PSTH, and the PSTH counted from them.
    spikes::SpikeTrains Spikes(const spikes::TrialSettings& settings);
    spikes::CountedPsth CountedPsth(const spikes::TrialSettings& settings, double binWidth);

private:
    // The model holds the values asked for as the window applies them, the PSTH computed.
    void EnsureSettled();
    // Restart, the values asked for in the model, applied with the range given.
    void Apply(const ParameterSet& values, std::optional<std::int32_t> begin, std::optional<std::int32_t> end);
    // Asks for the values a file left in `read`.
    void SetAsRead(const Model& read);
    Curve RunSweep(std::optional<std::int32_t> begin, std::optional<std::int32_t> end);

    WindowStandIn window_;
    ParameterSet requested_;
    // The switch-off point a file brought; ignored by the steps, kept as a loaded file leaves it.
    std::int32_t turnOff_ = DefaultTurnOffSignalPSTHResponse;
    bool settled_ = false;
    bool covered_ = false;
};

} // namespace virelon::python
