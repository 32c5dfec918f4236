#include "Simulation.h"

#include "batch/DerivedValues.h"
#include "batch/FileChecks.h"
#include "model/Errors.h"
#include "model/NumberText.h"
#include "persistence/Lesson.h"
#include "persistence/Settings.h"
#include "experiments/Measures.h"
#include "experiments/ProbeResponses.h"
#include "simulation/FieldTable.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace virelon::python {

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// A folder or a FIFO would find no parameters, or wait for a writer, as in the companion.
void CheckReadable(const std::string& path)
{
    if (const std::string problem = batch::InputProblem(path); !problem.empty())
        throw UnableToReadFileError(path, problem);
}

// The values a window started without a settings file holds.
ParameterSet Defaults()
{
    ParameterSet set;
    for (const ParameterRange& r : ParameterRanges)
        set[r.Id] = r.Default;
    return set;
}

} // namespace

// The stand-in has computed the defaults; their stimulus covers the field.
Simulation::Simulation() : requested_(Defaults()), settled_(true), covered_(true) {}

// Leaves settled_ alone on success: a caller may pass a range of its own, and only the caller
// knows whether the result is what a plain read expects.
void Simulation::Apply(const ParameterSet& values, std::optional<std::int32_t> begin, std::optional<std::int32_t> end)
{
    window_.Restart();
    Model& m = window_.model();
    ApplyParameterSet(m, values);
    // Neither of these two comes from `values`, so they are written after the set; the switch-off
    // point travels beside it in turnOff_.
    m.TurnOffSignalPSTHResponse = turnOff_;
    m.ShownImage = DefaultShownImage;
    try {
        covered_ = window_.Apply(begin, end);
    } catch (...) {
        // A failed apply may leave planes half computed. Dropping them and clearing settled_ makes
        // the next read start over from requested_. covered_ keeps its earlier value, as the
        // assignment was not reached.
        window_.ForgetFieldPlanes();
        settled_ = false;
        throw;
    }
}

void Simulation::EnsureSettled()
{
    if (settled_)
        return;
    // Empty bounds mean no override of the range. If this throws, settled_ stays false and the
    // next read tries again.
    Apply(requested_, {}, {});
    settled_ = true;
}

void Simulation::Set(const ParameterSet& values)
{
    // Cleared before Apply because a throw from the restart or from writing the values lies
    // outside Apply's own try block. requested_ is assigned only after success, so a failed Set
    // leaves the old values to be applied by the next read.
    settled_ = false;
    Apply(values, {}, {});
    requested_ = values;
    settled_ = true;
}

void Simulation::LoadFile(const std::string& path)
{
    CheckReadable(path);
    Model read; // the values only: its planes are never touched
    LoadParameterFile(read, path);
    SetAsRead(read);
}

void Simulation::SetAsRead(const Model& read)
{
    // turnOff_ has to be in place before Set, since Apply copies it into the model. On failure it
    // goes back, so that it still belongs to the values in requested_.
    const std::int32_t before = turnOff_;
    turnOff_ = read.TurnOffSignalPSTHResponse;
    try {
        Set(ParameterSetOf(read));
    } catch (...) {
        turnOff_ = before;
        throw;
    }
}

void Simulation::LoadLesson(const std::string& path, std::optional<std::uint32_t> seed)
{
    CheckReadable(path);
    const Lesson lesson = ReadLesson(path);
    Model read;
    LoadParameterFile(read, path);
    // The draw works on the parameters already loaded, so it follows the load. The test is for a
    // seed being present, so 0 is a valid seed; a lesson that draws nothing ignores the seed.
    if (DrawsNeuron(lesson)) {
        if (!seed)
            throw std::invalid_argument("This lesson gives each student a neuron of their own: give a seed (a "
                                        "whole number from 0 to 4294967295).");
        DrawRandomNeuron(read, lesson, *seed);
    }
    SetAsRead(read);
}

ParameterSet Simulation::Settled()
{
    EnsureSettled();
    // Read back from the model instead of returning requested_, so a value the window adjusted
    // shows here as adjusted.
    return ParameterSetOf(window_.model());
}

bool Simulation::StimulusCoversField()
{
    EnsureSettled();
    return covered_;
}

std::vector<double> Simulation::Psth()
{
    EnsureSettled();
    return window_.model().PSTHOutput;
}

std::vector<std::pair<std::string, double>> Simulation::Derived()
{
    EnsureSettled();
    std::vector<std::pair<std::string, double>> values;
    for (const batch::DerivedValue& v : batch::DerivedValues)
        values.emplace_back(v.Name, v.Of(window_.model()));
    return values;
}

namespace {
// A plane (column after column) in the picture's order (row after row).
template <typename Read>
std::vector<double> InPictureOrder(Read read)
{
    // The value for x = 2, y = 1 lands at ImageWidth + 2, whatever index PixelIndex gives it in
    // the plane. The cast makes the product a std::size_t before it is computed.
    std::vector<double> picture(PixelCount);
    for (int x = 0; x < ImageWidth; ++x)
        for (int y = 0; y < ImageHeight; ++y)
            picture[static_cast<std::size_t>(y) * ImageWidth + x] = read(PixelIndex(x, y));
    return picture;
}
} // namespace

std::vector<double> Simulation::FieldWeights()
{
    EnsureSettled();
    const sim::FieldWeights weights(window_.model());
    return InPictureOrder([&](int p) { return weights[p]; });
}

std::vector<double> Simulation::StimulusMask()
{
    EnsureSettled();
    // A reference into the model is enough: InPictureOrder copies the elements out before anything
    // can apply the values again.
    const Plane<double>& mask = window_.model().StimulusMask;
    return InPictureOrder([&](int p) { return mask[static_cast<std::size_t>(p)]; });
}

Curve Simulation::RunSweep(std::optional<std::int32_t> begin, std::optional<std::int32_t> end)
{
    // The sweep leaves the stimulus at its last radius: whatever reads the neuron next applies
    // the values asked for again.
    settled_ = false;
    // This also overwrites covered_ with the outcome for the range given; settled_ is already
    // false, so StimulusCoversField computes it afresh.
    Apply(requested_, begin, end);
    Curve c;
    try {
        c.RadiiMissed = window_.RunSweep();
    } catch (...) {
        window_.ForgetFieldPlanes();
        throw;
    }
    const Model& m = window_.model();
    const sim::SummationCurve swept = sim::SweptCurve(m);
    c.Radius = swept.Radius;
    c.Response = swept.Response;
    // Taken from the model, not from the arguments, so the curve reports the range in use even
    // when no bounds were given.
    c.Begin = m.PSTHbegin;
    c.End = m.PSTHend;
    return c;
}

Curve Simulation::Experiment(std::optional<std::int32_t> begin, std::optional<std::int32_t> end)
{
    return RunSweep(begin, end);
}

Analysis Simulation::Analyse(std::optional<std::int32_t> begin, std::optional<std::int32_t> end)
{
    Analysis a;
    a.Swept = RunSweep(begin, end);
    // Reads the curve from the model the sweep has just filled, so nothing that settles the neuron
    // may come between the two calls.
    const sim::SummationAnalysis analysis = sim::AnalyseCurve(sim::SweptCurve(window_.model()));
    // Each text and the exact number behind it come from the analysis' one list of lines.
    for (const sim::AnalysisLine& line : sim::AnalysisLines(analysis)) {
        a.Texts.emplace_back(line.Name, line.Text);
        a.Values.emplace_back(line.Name, line.Value);
    }
    a.Hint = analysis.Hint;
    return a;
}

Probes Simulation::Probe(exp::Kind kind, const exp::Settings& settings, std::optional<std::int32_t> begin,
                         std::optional<std::int32_t> end)
{
    // The steps leave the field's time axis in the model: the next read applies the values again.
    settled_ = false;
    Apply(requested_, begin, end);
    window_.ExchangeReversedRange();
    Model& m = window_.model();
    exp::ProbeResponses responses(m);
    // The radius comes from the model after Apply, so the plan follows the field radius as
    // applied, not as requested.
    const std::vector<exp::Step> steps = exp::PlanOf(kind, settings, m.RadiusOfReceptiveField);
    Probes p;
    p.Mean = exp::RunSteps(responses, steps, [&](std::size_t) {
        // The negated bool counts as 0 or 1: steps covered, missed, covered leave StepsMissed at
        // 1.
        p.StepsMissed += !responses.LastCovered();
        return true;
    });
    for (const exp::Step& step : steps) {
        p.X.push_back(step.X);
        p.Y.push_back(step.Y);
    }
    p.Begin = m.PSTHbegin;
    p.End = m.PSTHend;
    p.Spontaneous = responses.Spontaneous();
    // An undefined measure becomes NaN, so its name stays in the list and callers find the same
    // entries for each run of a kind.
    const auto value = [](std::optional<double> v) { return v.value_or(NaN); };
    if (kind == exp::Kind::Profile) {
        const exp::ProfileMeasures r = exp::MeasureProfile(p.X, p.Mean, p.Spontaneous);
        p.Crossings = r.Crossings;
        p.Measures = {{"CentreWidth", value(r.CentreWidth)}, {"SurroundExtent", value(r.SurroundExtent)},
                      {"Peak", r.Peak}, {"PeakPosition", r.PeakPosition},
                      {"Trough", r.Trough}, {"TroughPosition", r.TroughPosition}};
    } else if (kind == exp::Kind::Map) {
        const exp::MapMeasures r = exp::MeasureMap(p.Mean, settings.Step, p.Spontaneous);
        p.Measures = {{"ExcitatoryArea", r.ExcitatoryArea}, {"SuppressiveArea", r.SuppressiveArea}};
    } else {
        // Reached for any kind other than Profile and Map; a new kind would need a branch of its
        // own above.
        const exp::FrequencyMeasures r = exp::MeasureFrequency(p.X, p.Mean, p.Spontaneous);
        p.Measures = {{"PreferredFrequency", r.PreferredFrequency}, {"PreferredBarWidth", r.PreferredBarWidth},
                      {"Peak", r.Peak}, {"BandwidthOctaves", value(r.BandwidthOctaves)},
                      {"LowFrequencyAttenuation", value(r.LowFrequencyAttenuation)}};
    }
    return p;
}

spikes::SpikeTrains Simulation::Spikes(const spikes::TrialSettings& settings)
{
    EnsureSettled();
    const Model& m = window_.model();
    return spikes::DrawSpikeTrains(m.PSTHOutput, m.TimeScale, settings);
}

spikes::CountedPsth Simulation::CountedPsth(const spikes::TrialSettings& settings, double binWidth)
{
    // Spikes settles the neuron first, so the model read on the next line still holds the PSTH
    // these trains were drawn from.
    const spikes::SpikeTrains trains = Spikes(settings);
    return spikes::CountSpikes(trains, window_.model().PSTHOutput, binWidth);
}

} // namespace virelon::python
