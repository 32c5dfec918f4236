// The profile, the 2-D map and the spatial-frequency tuning on the largest field (radius 249)
// against one PSTH computation per step, the fast chain and the literal one (per-pixel field, full
// sort, every point re-walked). Both give the same means (checked before timing). A whole
// computation per step is timed for one step and multiplied by the steps; the ratios are printed
// after the benchmarks, with the load average and the largest resident set of the process.
//
//   profile: 100 positions of a disc of radius 3, step 5
//   map: step 5 over the field's square (99 x 99 = 9801 positions), disc of radius 3
//   frequency: 64 bar widths from 2 to 498 (in logarithmic steps, rounded)

#include "experiments/Plans.h"
#include "experiments/ProbeResponses.h"
#include "model/Model.h"
#include "simulation/Chain.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>

#include <sys/resource.h>

namespace {

using namespace virelon;

void Largest(Model& m)
{
    m.DistanceToSoma = 50;
    m.Speed = 26;
    m.Period = 13;
}

exp::Settings SettingsOf(exp::Kind kind)
{
    exp::Settings s = exp::DefaultSettings(kind);
    if (kind == exp::Kind::Profile) {
        s.From = -250;
        s.To = 245;
        s.Step = 5;
    }
    if (kind == exp::Kind::Frequency) {
        s.From = 2;
        s.To = 498;
        s.Steps = 64;
    }
    return s;
}

std::map<std::string, double> cpuMs;   // per benchmark: CPU milliseconds per iteration
std::map<std::string, double> loadAt; // the one-minute load average when it ran

double LoadAverage()
{
    double load[1] = {0};
    return getloadavg(load, 1) == 1 ? load[0] : -1;
}

double ChainMean(const Model& start, const exp::Probe& p, const sim::ChainSteps& steps)
{
    auto m = std::make_unique<Model>(start);
    m->StimulusType = p.Type;
    m->RadiusOfStimulus = p.Radius;
    m->StimulusXOffset = p.XOffset;
    m->StimulusYOffset = p.YOffset;
    m->PSTHNormalMode = false;
    m->ExperimentStep = 0;
    sim::RunChain(*m, steps);
    return m->ExperimentResults[0];
}

void BM_Experiment(benchmark::State& state, exp::Kind kind, const std::string& name)
{
    auto m = std::make_unique<Model>();
    Largest(*m);
    std::size_t count = 0;
    for (auto _ : state) {
        exp::ProbeResponses responses(*m);
        const auto steps = exp::PlanOf(kind, SettingsOf(kind), m->RadiusOfReceptiveField);
        const auto means = exp::RunSteps(responses, steps);
        benchmark::DoNotOptimize(means.data());
        count = steps.size();
    }
    state.counters["steps"] = static_cast<double>(count);
    loadAt[name] = LoadAverage();
}

// One step through the whole computation: the middle one of the experiment.
void BM_OneStep(benchmark::State& state, exp::Kind kind, bool literal, const std::string& name)
{
    auto m = std::make_unique<Model>();
    Largest(*m);
    exp::ProbeResponses responses(*m);
    const auto steps = exp::PlanOf(kind, SettingsOf(kind), m->RadiusOfReceptiveField);
    const exp::Probe probe = steps[steps.size() / 2].Stimulus;
    if (ChainMean(*m, probe, literal ? sim::LiteralSteps : sim::FastSteps) != responses.MeanOf(probe)) {
        state.SkipWithError("the means differ");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(ChainMean(*m, probe, literal ? sim::LiteralSteps : sim::FastSteps));
    state.counters["steps"] = static_cast<double>(steps.size());
    loadAt[name] = LoadAverage();
}

class Collect : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& r : runs) {
            const double ms = r.GetAdjustedCPUTime() * (r.time_unit == benchmark::kMillisecond ? 1 : 1e-3);
            std::string name = r.benchmark_name();
            name = name.substr(0, name.find("/iterations:"));
            if (!cpuMs.contains(name) || ms < cpuMs[name])
                cpuMs[name] = ms;
            if (const auto it = r.counters.find("steps"); it != r.counters.end())
                steps[name] = it->second;
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> steps;
};

} // namespace

int main(int argc, char** argv)
{
    using benchmark::kMillisecond;
    const std::pair<exp::Kind, std::string> kinds[] = {
        {exp::Kind::Profile, "profile"}, {exp::Kind::Map, "map"}, {exp::Kind::Frequency, "frequency"}};
    for (const auto& [kind, name] : kinds) {
        const std::string fast = name + "/largest/experiment";
        const std::string chain = name + "/largest/one-step-chain";
        const std::string literal = name + "/largest/one-step-literal";
        benchmark::RegisterBenchmark(fast.c_str(), BM_Experiment, kind, fast)->Unit(kMillisecond)->Iterations(5);
        benchmark::RegisterBenchmark(chain.c_str(), BM_OneStep, kind, false, chain)->Unit(kMillisecond)->Iterations(10);
        benchmark::RegisterBenchmark(literal.c_str(), BM_OneStep, kind, true, literal)->Unit(kMillisecond)->Iterations(2);
    }
    benchmark::Initialize(&argc, argv);
    Collect reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nExperiment against a whole computation per step (CPU time; load average at the run):\n");
    for (const auto& [kind, name] : kinds) {
        const std::string fast = name + "/largest/experiment";
        if (!cpuMs.contains(fast))
            continue;
        const double n = reporter.steps[fast];
        std::printf("  %-10s %6.0f steps  %9.2f ms (load %.2f)", name.c_str(), n, cpuMs[fast], loadAt[fast]);
        for (const char* way : {"chain", "literal"}) {
            const std::string one = name + "/largest/one-step-" + way;
            if (cpuMs.contains(one))
                std::printf("   %s %.0f ms: x%.0f", way, cpuMs[one] * n, cpuMs[one] * n / cpuMs[fast]);
        }
        std::printf("\n");
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("Largest resident set: %.1f MB\n", usage.ru_maxrss / 1024.0);
    return 0;
}
