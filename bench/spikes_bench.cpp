// The spike trains at the defaults: drawing 100 and 500 trials from the PSTH, their counted PSTH
// and the raster picture, alone and together (targets: 100 trials and raster within 2 ms, 500
// within 10 ms); and the live sound's reaction to a stimulus move, from the move to the end of the
// first piece of changed samples handed to the sound server (target 30 ms), measured through the
// running server PULSE_SERVER names, skipped without one. The load average is printed beside the
// figures: the machine may be shared.

#include "model/Model.h"
#include "pictures/SpikesPicture.h"
#include "simulation/Chain.h"
#include "sound/ClickSynthesis.h"
#include "sound/SoundOutput.h"
#include "spikes/CountedPsth.h"
#include "spikes/SteadyRate.h"
#include "spikes/SpikeTrains.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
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

// What the tab does when it draws: trials (on all cores), counted PSTH, picture.
void TrialsAndRaster(benchmark::State& state)
{
    const Model& m = Defaults();
    QImage picture(ImageWidth, ImageHeight, QImage::Format_RGB32);
    for (auto _ : state) {
        const spikes::SpikeTrains t =
            spikes::DrawSpikeTrains(m.PSTHOutput, m.TimeScale, {.Trials = static_cast<int>(state.range(0))}, 0);
        const spikes::CountedPsth c = spikes::CountSpikes(t, m.PSTHOutput, 3);
        pictures::DrawSpikesPicture({t, c, m.PSTHOutput, m.SignalOnDuration, m.PSTHDuration},
                                    pictures::StandardPalette, picture);
        benchmark::DoNotOptimize(picture.constBits());
    }
    state.SetLabel("load " + Load());
}

// Trials/N/threads: one thread as the companion draws them, 0 for all cores as the window does.
BENCHMARK(Trials)->Args({100, 1})->Args({100, 0})->Args({500, 1})->Args({500, 0})->Unit(benchmark::kMillisecond);
BENCHMARK(Raster)->Arg(100)->Arg(500)->Unit(benchmark::kMillisecond);
BENCHMARK(TrialsAndRaster)->Arg(100)->Arg(500)->Unit(benchmark::kMillisecond);

// A stimulus dragged across the field: each move computes the rate the stimulus there gives and
// hands it to the live stream; the time to the first changed samples written to the server.
void LiveReaction()
{
    if (const QString why = sound::SoundOutput::Unavailable(); !why.isEmpty()) {
        std::printf("live reaction: skipped, %s\n", qPrintable(why));
        return;
    }
    Model& m = Defaults();
    auto scratch = std::make_unique<Model>();
    sound::LiveClicks live;
    sound::SoundOutput output;
    if (!output.Start([&](std::span<std::int16_t> out) {
            live.Render(out);
            return true;
        })) {
        std::printf("live reaction: skipped, %s\n", qPrintable(output.Problem()));
        return;
    }
    std::vector<double> reactions;
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 300)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    for (int step = 0; step < 60; ++step) {
        output.Changed(); // the move's event
        live.SetRate(2 * spikes::FlooredRate(spikes::SteadyRateAt(m, *scratch, -90 + 3 * step, 30, 36)));
        QElapsedTimer wait;
        wait.start();
        while (output.LastReactionMs() < 0 || wait.elapsed() < 50) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
            if (wait.elapsed() > 1000)
                break;
        }
        reactions.push_back(output.LastReactionMs());
    }
    output.Stop();
    std::sort(reactions.begin(), reactions.end());
    std::printf("live reaction, move to first changed samples handed to the server (60 moves): median %.2f ms, "
                "95th percentile %.2f ms, worst %.2f ms (target 30 ms); load %s\n",
                reactions[reactions.size() / 2], reactions[reactions.size() * 95 / 100], reactions.back(), Load().c_str());
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    LiveReaction();
    return 0;
}
