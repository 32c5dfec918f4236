// The live sound's reaction to a stimulus move, through the running sound server PULSE_SERVER
// names (skipped without one): from the move's event (the rate the stimulus gives there computed
// and handed to the click stream) to the end of the first piece of changed samples written to the
// server; target 30 ms. Prints the distribution over many moves (median, 95th percentile, worst)
// with the load, once for moves right after the stream opens, once for moves while it flows.
//
// Right after a stream opens, a server whose output was idle asks for nothing beyond the first
// buffer for up to about two seconds (PulseAudio's null sink wakes on its idle latency), so a move
// then waits for it: this was the one outlier of 0.6 to 1 s in 60 moves measured before, the first
// move 300 ms after the start. The window therefore opens the stream when sound is switched on and
// keeps it flowing with silence between sounds.
//   sound_bench [moves]      (default 200)

#include "model/Model.h"
#include "simulation/Chain.h"
#include "sound/ClickSynthesis.h"
#include "sound/SoundOutput.h"
#include "spikes/SteadyRate.h"
#include "spikes/SpikeTrains.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace virelon;

std::string Load()
{
    std::ifstream in("/proc/loadavg");
    std::string one, five, fifteen;
    in >> one >> five >> fifteen;
    return one + " " + five + " " + fifteen;
}

void Wait(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
}

struct Moves {
    std::vector<double> Reaction, Compute; // ms
};

// `count` moves of a disc across the field, `gapMs` and a few milliseconds more apart (the few
// vary, so that the moves do not fall in step with the server's requests).
Moves Drag(Model& m, Model& scratch, sound::LiveClicks& live, sound::SoundOutput& output, int count, int gapMs)
{
    Moves moves;
    for (int step = 0; step < count; ++step) {
        QElapsedTimer compute;
        compute.start();
        output.Changed(); // the move's event
        const double x = -90 + 180.0 * (step % 61) / 60;
        live.SetRate(2 * spikes::FlooredRate(spikes::SteadyRateAt(m, scratch, x, 30, 36)));
        moves.Compute.push_back(static_cast<double>(compute.nsecsElapsed()) / 1e6);
        QElapsedTimer wait;
        wait.start();
        while (output.LastReactionMs() < 0 && wait.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        moves.Reaction.push_back(output.LastReactionMs() < 0 ? 5000 : output.LastReactionMs());
        Wait(gapMs + step * 7 % 11);
    }
    return moves;
}

void Print(const char* what, std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    std::printf("%-44s %5zu moves: median %7.2f ms, 95th percentile %7.2f ms, worst %7.2f ms\n", what, v.size(),
                v[v.size() / 2], v[std::min(v.size() - 1, v.size() * 95 / 100)], v.back());
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int count = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;
    if (const QString why = sound::SoundOutput::Unavailable(); !why.isEmpty()) {
        std::printf("live reaction: skipped, %s\n", qPrintable(why));
        return 0;
    }
    auto m = std::make_unique<Model>();
    sim::RunChain(*m);
    auto scratch = std::make_unique<Model>();
    sound::LiveClicks live;
    sound::SoundOutput output;
    std::printf("load (1, 5, 15 min) before: %s\n", Load().c_str());

    // Opened and moved at once, as the stream was opened on entering the Stimulus tab: the first
    // move of each opening waits for the server's wake-up.
    std::vector<double> first;
    for (int opening = 0; opening < 5; ++opening) {
        if (!output.Start([&](std::span<std::int16_t> out) {
                live.Render(out);
                return true;
            })) {
            std::printf("live reaction: skipped, %s\n", qPrintable(output.Problem()));
            return 0;
        }
        Wait(300);
        first.push_back(Drag(*m, *scratch, live, output, 1, 0).Reaction[0]);
        output.Stop();
        Wait(3000); // the server's output goes idle again
    }
    Print("first move 300 ms after the stream opens", first);

    // The stream flowing, as the window keeps it while sound is on.
    output.Start([&](std::span<std::int16_t> out) {
        live.Render(out);
        return true;
    });
    Wait(2500);
    const Moves flowing = Drag(*m, *scratch, live, output, count, 20);
    output.Stop();
    Print("moves while the stream flows", flowing.Reaction);
    Print("of which computing the rate", flowing.Compute);
    std::printf("target 30 ms; load (1, 5, 15 min) after: %s\n", Load().c_str());
    return 0;
}
