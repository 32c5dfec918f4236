// The console companion's throughput on parameter files like a class's (the default field, the
// stimulus of each file of another size, place, kind and turn):
//   (g) files per CPU-second with one worker, for psth and for experiment, results to a folder
//   (h) the wall-clock time of 1000 small files (psth into a folder) with -j 1 and with -j 2
// Each row prints the one-minute load average beside it: the machine may be shared.

#include "batch/BatchOptions.h"
#include "batch/BatchRun.h"
#include "batch/StandardOutput.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace virelon;

// `count` parameter files in a fresh folder, removed at the end.
class Files {
public:
    // Fills the folder with `count` files whose stimulus varies by index through remainders, so
    // two runs with the same count get identical input. File 7 is a grating (7 % 3 == 1) of radius
    // 12, at offsets -3 and -8, turned by 45 degrees and inverted (7 % 5 == 2).
    explicit Files(int count)
    {
        // mkdtemp replaces the six X characters in place, so the name has to be a writable string
        // ending in them.
        std::string name = (fs::temp_directory_path() / "virelon-batch-bench-XXXXXX").string();
        if (!::mkdtemp(name.data()))
            std::abort();
        folder_ = name;
        for (int i = 0; i < count; ++i) {
            const bool grating = i % 3 == 1;
            const std::string path = (folder_ / ("lesson" + std::to_string(i) + ".txt")).string();
            // The stream is a temporary, so the file is flushed and closed at the end of this
            // statement, before any run reads it.
            std::ofstream(path) << "[ReceptiveField]\nRadiusOfReceptiveField=106\nExponentialDecay=0.05\n"
                                   "DistanceToSoma=18\nParameter1=11\nParameter2=13\n[Stimulus]\n"
                                << "CircularStimulus=" << !grating << "\nGratingStimulus=" << grating << "\n"
                                << "RadiusOfStimulus=" << 5 + i % 60 << "\nStimulusXOffset=" << i % 21 - 10
                                << "\nStimulusYOffset=" << i % 31 - 15 << "\nRotationOfStimulus=" << (i % 4) * 15
                                << "\nInvertedStimulus=" << (i % 5 == 2) << "\n[PSTH]\nSpontaneousActivity=30\n"
                                   "TimeScale=0.3\n";
            paths_.push_back(path);
        }
    }
    ~Files() { fs::remove_all(folder_); }
    // A copy would remove the same folder a second time, and the first removal would take the
    // files away from the other object.
    Files(const Files&) = delete;
    Files& operator=(const Files&) = delete;

    batch::Options Options(batch::Command command, int jobs) const
    {
        batch::Options o;
        o.command = command;
        o.files = paths_;
        // The results go below the temporary folder, so the destructor removes them together with
        // the inputs.
        o.output = (folder_ / "results").string() + "/";
        o.jobs = jobs;
        return o;
    }

private:
    fs::path folder_;
    std::vector<std::string> paths_;
};

void RunOnce(const batch::Options& o)
{
    const int devNull = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    batch::StandardOutput out(devNull);
    std::ostringstream err;
    // Messages are gathered in memory and printed only when the run returns nonzero; the iteration
    // is still timed and counted.
    if (batch::Run(o, out, err) != 0)
        std::fprintf(stderr, "%s", err.str().c_str());
    out.Close();
}

void BM_FilesPerCpuSecond(benchmark::State& state, batch::Command command, int count)
{
    // Created before the timed loop and removed after it, so neither step enters the measurement.
    const Files files(count);
    const batch::Options o = files.Options(command, 1);
    for (auto _ : state)
        RunOnce(o);
    // With the process's CPU time measured, this rate is per CPU-second.
    state.counters["files"] = benchmark::Counter(count, benchmark::Counter::kIsIterationInvariantRate);
}

void BM_Jobs(benchmark::State& state, int jobs)
{
    const Files files(1000);
    const batch::Options o = files.Options(batch::Command::Psth, jobs);
    for (auto _ : state)
        RunOnce(o);
    // Registered with UseRealTime, this rate is per wall-clock second: 1000 files in half a second
    // show as 2000.
    state.counters["files"] = benchmark::Counter(1000, benchmark::Counter::kIsIterationInvariantRate);
}

class RecordingReporter : public benchmark::ConsoleReporter {
public:
    // Per iteration, the smallest of the repetitions.
    std::map<std::string, double> Cpu, Real, Load;

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            // Aggregate rows such as mean and median are skipped, and the iteration count must be
            // positive because it divides below.
            if (run.run_type != Run::RT_Iteration || run.iterations <= 0)
                continue;
            // The bare registered name, without suffixes for iterations or repetitions, so main
            // can look rows up by the string it registered.
            const std::string name = run.run_name.function_name;
            // emplace leaves an existing entry alone; repetitions of 2.0, 1.8 and 1.9 seconds
            // therefore end as 1.8.
            auto keep = [&](std::map<std::string, double>& m, double v) {
                auto [it, fresh] = m.emplace(name, v);
                if (!fresh)
                    it->second = std::min(it->second, v);
            };
            // Accumulated times are in seconds whatever display unit the benchmark has, hence the
            // factor 1e3 where main prints milliseconds.
            keep(Cpu, run.cpu_accumulated_time / static_cast<double>(run.iterations));
            keep(Real, run.real_accumulated_time / static_cast<double>(run.iterations));
            // The -1 remains if the load average can't be obtained. Unlike the times, a later
            // repetition overwrites the load.
            double load[1] = {-1};
            getloadavg(load, 1);
            Load[name] = load[0];
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    constexpr int Count = 50;
    // Process CPU time includes the worker threads, which the main thread's own clock would miss.
    benchmark::RegisterBenchmark("g/psth/files-per-cpu-second", BM_FilesPerCpuSecond, batch::Command::Psth, Count)
        ->MeasureProcessCPUTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("g/experiment/files-per-cpu-second", BM_FilesPerCpuSecond, batch::Command::Experiment,
                                 Count)
        ->MeasureProcessCPUTime()
        ->Unit(benchmark::kMillisecond);
    for (const int jobs : {1, 2})
        benchmark::RegisterBenchmark(("h/1000-files/j" + std::to_string(jobs)).c_str(), BM_Jobs, jobs)
            ->MeasureProcessCPUTime()
            ->UseRealTime()
            ->Iterations(1)
            ->Repetitions(3)
            ->Unit(benchmark::kMillisecond);
    RecordingReporter r;
    benchmark::RunSpecifiedBenchmarks(&r);

    std::printf("\nThe companion:\n");
    // A row excluded by a command-line filter is absent from the map and is skipped. At 0.4 CPU
    // seconds per iteration, 50 files give 125.0.
    for (const auto& [label, name, target] :
         {std::tuple{"(g) psth files per CPU-second, one worker", "g/psth/files-per-cpu-second", 100},
          std::tuple{"(g) experiment files per CPU-second, one worker", "g/experiment/files-per-cpu-second", 50}})
        if (auto c = r.Cpu.find(name); c != r.Cpu.end())
            std::printf("%-58s %10.1f  (target >= %d)  load %.2f\n", label, Count / c->second, target, r.Load.at(name));
    // The ratio needs both rows: 3200 ms against 1600 ms prints 2.00x.
    const auto one = r.Real.find("h/1000-files/j1"), two = r.Real.find("h/1000-files/j2");
    if (one != r.Real.end() && two != r.Real.end())
        std::printf("%-58s %8.0f ms vs %8.0f ms = %5.2fx  (target >= 1.8x)  load %.2f / %.2f\n",
                    "(h) 1000 files wall-clock, -j 1 against -j 2", one->second * 1e3, two->second * 1e3,
                    one->second / two->second, r.Load.at(one->first), r.Load.at(two->first));
    benchmark::Shutdown();
    return 0;
}
