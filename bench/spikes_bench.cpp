// The spike trains at the defaults: drawing 100 and 500 trials from the PSTH, their counted PSTH
// and the raster picture, alone and together (targets: 100 trials and raster within 2 ms, 500
// within 10 ms); the live sound's reaction to a stimulus move is bench/sound_bench's. The load
// average is printed beside the figures: the machine may be shared, and the drawing on all cores
// loses most when it is.
//
// After the benchmarks each figure (wall time, the smallest of the repetitions) is printed with
// its ratio to the figure the first implementation gave on the same machine (a thread started per
// worker and draw, std::mt19937, a division per spike for its bin and its pixel column, the raster
// and the bins counted on one thread).

#include "model/Model.h"
#include "pictures/SpikesPicture.h"
#include "simulation/Chain.h"
#include "spikes/CountedPsth.h"
#include "spikes/SpikeTrains.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace virelon;

Model& Defaults()
{
    static std::unique_ptr<Model> m = [] {
        auto model = std::make_unique<Model>();
        sim::RunChain(*model);
        return model;
    }();
    return *m;
}

std::string Load()
{
    std::ifstream in("/proc/loadavg");
    std::string one;
    in >> one;
    return one;
}

void Trials(benchmark::State& state)
{
    const Model& m = Defaults();
    const spikes::TrialSettings s{.Trials = static_cast<int>(state.range(0)), .Seed = 1};
    std::size_t count = 0;
    for (auto _ : state) {
        const spikes::SpikeTrains t = spikes::DrawSpikeTrains(m.PSTHOutput, m.TimeScale, s, static_cast<int>(state.range(1)));
        count = t.Times.size();
        benchmark::DoNotOptimize(t.Times.data());
    }
    state.counters["spikes"] = static_cast<double>(count);
    state.SetLabel("load " + Load());
}

void Raster(benchmark::State& state)
{
    const Model& m = Defaults();
    const spikes::SpikeTrains t =
        spikes::DrawSpikeTrains(m.PSTHOutput, m.TimeScale, {.Trials = static_cast<int>(state.range(0))});
    const spikes::CountedPsth c = spikes::CountSpikes(t, m.PSTHOutput, 3);
    QImage picture(ImageWidth, ImageHeight, QImage::Format_RGB32);
    for (auto _ : state) {
        pictures::DrawSpikesPicture({t, c, m.PSTHOutput, m.SignalOnDuration, m.PSTHDuration},
                                    pictures::StandardPalette, picture);
        benchmark::DoNotOptimize(picture.constBits());
    }
    state.SetLabel("load " + Load());
}

// What the tab does when it draws: trials (on all cores, in the memory of the trains drawn
// before), counted PSTH (on all cores), picture.
void TrialsAndRaster(benchmark::State& state)
{
    const Model& m = Defaults();
    QImage picture(ImageWidth, ImageHeight, QImage::Format_RGB32);
    spikes::SpikeTrains t;
    for (auto _ : state) {
        t = spikes::DrawSpikeTrains(m.PSTHOutput, m.TimeScale, {.Trials = static_cast<int>(state.range(0))}, 0,
                                    std::move(t));
        const spikes::CountedPsth c = spikes::CountSpikes(t, m.PSTHOutput, 3, 0);
        pictures::DrawSpikesPicture({t, c, m.PSTHOutput, m.SignalOnDuration, m.PSTHDuration},
                                    pictures::StandardPalette, picture);
        benchmark::DoNotOptimize(picture.constBits());
    }
    state.SetLabel("load " + Load());
}

// The counted PSTH alone, on one thread as the companion counts and on all cores as the tab does.
void Counted(benchmark::State& state)
{
    const Model& m = Defaults();
    const spikes::SpikeTrains t =
        spikes::DrawSpikeTrains(m.PSTHOutput, m.TimeScale, {.Trials = static_cast<int>(state.range(0))}, 0);
    for (auto _ : state) {
        const spikes::CountedPsth c = spikes::CountSpikes(t, m.PSTHOutput, 3, static_cast<int>(state.range(1)));
        benchmark::DoNotOptimize(c.Counts.data());
    }
    state.SetLabel("load " + Load());
}

// Trials/N/threads: one thread as the companion draws them, 0 for all cores as the window does,
// and 4 or 8: on a shared machine fewer workers than cores can finish first, as a worker that
// loses its core holds up the end of the round.
BENCHMARK(Trials)->Args({100, 1})->Args({100, 0})->Args({100, 4})->Args({100, 8})->Args({500, 1})->Args({500, 0})->Args({500, 8})->Unit(benchmark::kMillisecond);
BENCHMARK(Raster)->Arg(100)->Arg(500)->Unit(benchmark::kMillisecond);
BENCHMARK(TrialsAndRaster)->Arg(100)->Arg(500)->Unit(benchmark::kMillisecond);
BENCHMARK(Counted)->Args({100, 1})->Args({100, 0})->Args({500, 0})->Unit(benchmark::kMillisecond);

// The first implementation's wall times in milliseconds, measured at the start of the session that
// made the drawing faster, at load 0.7 to 1.9 on 15 cores (TrialsAndRaster/500 at load 3.7).
const std::map<std::string, double> FirstFigures = {
    {"Trials/100/1", 15.2},  {"Trials/100/0", 4.37},        {"Trials/500/1", 103},
    {"Trials/500/0", 46.5},  {"Raster/100", 8.61},          {"Raster/500", 40.3},
    {"TrialsAndRaster/100", 37.2}, {"TrialsAndRaster/500", 195},
};

// Keeps each benchmark's smallest wall time per iteration and its load, for the ratios.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.iterations <= 0)
                continue;
            const std::string name = run.benchmark_name();
            const double ms = run.real_accumulated_time / static_cast<double>(run.iterations) * 1e3;
            auto [at, fresh] = best_.try_emplace(name, ms, Load());
            if (!fresh && ms < at->second.first)
                at->second = {ms, Load()};
        }
    }
    void PrintRatios() const
    {
        std::printf("\n%-24s %10s %10s %8s  %s\n", "benchmark", "now [ms]", "first [ms]", "ratio", "load");
        for (const auto& [name, figure] : best_) {
            const auto first = FirstFigures.find(name);
            if (first == FirstFigures.end())
                std::printf("%-24s %10.3f %10s %8s  %s\n", name.c_str(), figure.first, "-", "-", figure.second.c_str());
            else
                std::printf("%-24s %10.3f %10.2f %7.1fx  %s\n", name.c_str(), figure.first, first->second,
                            first->second / figure.first, figure.second.c_str());
        }
    }

private:
    std::map<std::string, std::pair<double, std::string>> best_;
};

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}
