// The simulation against its literal form: the per-pixel field formula, the full sort of every
// pixel and a fresh walk of all sorted positions for every output point. Both give the same
// numbers (checked below before timing); the ratios are printed after the benchmarks, from CPU
// time, taking the smallest of the repetitions when --benchmark_repetitions is given (do not
// combine with --benchmark_report_aggregates_only, which hides the single runs).
//
//   (a) the response step (and the delay order) on the largest field, radius 249
//   (b) one whole PSTH run on the largest field: field, stimulus, order, response, the three
//       pictures and the 1023 grid texts
//   (c) the same at the default values, and the numbers alone (the chain without pictures)
//   (d) the radius sweep over the largest field, radii 0..248, the mean of points 0..29 recorded
//       per radius; numbers only, with the field and stimulus pictures each build draws; a grating
//       (radii 1..248), unturned and turned by 30 degrees, an inverted disc and an inverted
//       grating, all from masked sums
//   The load average when each row was measured is printed beside its ratio: the machine may be
//   shared, and the fast paths lose most when another process shares the memory bus.
//   (e) the receptive-field build (radius, planes, picture) with both pixel-access paths
//   (f) the radius sweep through the window (offscreen) over the largest field: from the click on
//       "Run experiment" to the experiment picture shown; with a disc, and with a grating, whose
//       every radius is a whole computation; and the disc while a timer every millisecond
//       toggles the enabled state of a widget elsewhere, as a desktop's timers and widgets do
//   stage/*: the steps of one run in the middle of a sweep, each on its own

#include "app/Dialogs.h"
#include "app/MainForm.h"
#include "model/Model.h"
#include "model/NumberText.h"
#include "pictures/FieldPictureMemo.h"
#include "pictures/Pictures.h"
#include "simulation/Chain.h"
#include "simulation/ReceptiveField.h"
#include "simulation/SweepSums.h"
#include "simulation/Stimulus.h"

#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <numbers>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

namespace {

using namespace virelon;

enum class Way { Fast, Literal };

const sim::ChainSteps& StepsOf(Way way) { return way == Way::Fast ? sim::FastSteps : sim::LiteralSteps; }

struct Params {
    double DistanceToSoma = DefaultDistanceToSoma;
    double Speed = DefaultSpeed;
    double Period = DefaultPeriod;
    double RadiusOfStimulus = DefaultRadiusOfStimulus;
    double StimulusYOffset = DefaultStimulusYOffset;
    int StimulusType = DefaultStimulusType;
    double RotationRadians = 0;
    int Inverted = 0;
};

// Speed 26, Period 13 and the soma 50 pixels down give the largest field, radius 249; the
// stimulus covers all of it.
const Params Largest{50, 26, 13, 249, 0};
const Params LargestGrating{50, 26, 13, 249, 0, 2};
const Params LargestTurnedGrating{50, 26, 13, 249, 0, 2, std::numbers::pi / 6};
const Params LargestInvertedDisc{50, 26, 13, 249, 0, 1, 0, 1};
const Params LargestInvertedGrating{50, 26, 13, 249, 0, 2, 0, 1};
const Params Defaults{};

std::unique_ptr<Model> MakeModel(const Params& p)
{
    auto m = std::make_unique<Model>();
    m->DistanceToSoma = p.DistanceToSoma;
    m->Speed = p.Speed;
    m->Period = p.Period;
    m->RadiusOfStimulus = p.RadiusOfStimulus;
    m->StimulusYOffset = p.StimulusYOffset;
    m->StimulusType = p.StimulusType;
    m->RotationOfStimulusRadians = p.RotationRadians;
    m->InvertedStimulus = p.Inverted;
    return m;
}

// ---- The chain as the window runs it: the simulation's steps with the pictures between ----

struct Pictures {
    QImage Field = pictures::MakeStoredPicture();
    QImage Stimulus = pictures::MakeStoredPicture();
    QImage Psth = pictures::MakeStoredPicture();
    std::vector<std::string> Grid = std::vector<std::string>(PSTHPointCount);
    pictures::FieldPictureMemo FieldMemo;
};

void BuildField(Model& m, Way way, Pictures& pictures)
{
    sim::BuildReceptiveField(m, StepsOf(way));
    // The window reuses the field picture while the field values stay; the literal way draws it
    // every time.
    if (way == Way::Literal || !pictures.FieldMemo.UpToDate(m, pictures.Field)) {
        pictures::DrawReceptiveField(m, pictures.Field);
        pictures.FieldMemo.Remember(m, pictures.Field);
    }
}

void BuildStimulus(Model& m, Way way, Pictures& pictures)
{
    m.StimulusBrightening = 200;
    BuildField(m, way, pictures);
    std::memcpy(pictures.Stimulus.bits(), pictures.Field.constBits(), pictures.Field.sizeInBytes());
    sim::BuildStimulus(m);
    pictures::BrightenStimulus(m, pictures.Stimulus);
}

// Without pictures, the chain runs as it stands.
void ComputePsth(Model& m, Way way, Pictures* pictures)
{
    if (!pictures) {
        sim::RunChain(m, StepsOf(way));
        return;
    }
    BuildStimulus(m, way, *pictures);
    sim::CoverageTest(m);
    sim::ComputePsth(m, StepsOf(way));
    if (m.PSTHNormalMode) {
        pictures::DrawPsthChart(m, pictures->Psth);
        for (int r = 1; r < PSTHPointCount; ++r)
            pictures->Grid[r] = FloatToText(m.PSTHOutput[r]);
    }
}

// Radius 0 .. field radius - 1 of a centred stimulus (a grating from 1, as the window does),
// recording the mean of points 0..29.
void Sweep(Model& m, Way way, Pictures* pictures)
{
    m.PSTHNormalMode = false;
    m.PSTHbegin = 0;
    m.PSTHend = 30;
    m.StimulusYOffset = 0;
    std::fill(m.ExperimentResults.begin(), m.ExperimentResults.end(), 0.0);
    m.RadiusOfStimulus = 0;
    sim::BuildReceptiveField(m, StepsOf(way));
    const int radius = static_cast<int>(m.RadiusOfReceptiveField);
    // The fast way takes the running or masked sums wherever they apply (numbers only) and leaves
    // the PSTH of the last radius behind, as the whole computation does.
    sim::SweepSums sums;
    bool fromSums = false;
    for (int r = m.StimulusType == 2 ? 1 : 0; r < radius; ++r) {
        m.RadiusOfStimulus = r;
        m.ExperimentStep = r;
        fromSums = way == Way::Fast && !pictures && sums.RecordRadius(m);
        if (!fromSums)
            ComputePsth(m, way, pictures);
    }
    if (fromSums)
        sums.FillPsth(m);
    m.PSTHNormalMode = true;
}

// ---- Benchmarks ----

void BM_Response(benchmark::State& state, Params p, Way way)
{
    auto m = MakeModel(p);
    sim::RunChain(*m); // the delay order stays
    for (auto _ : state) {
        sim::ComputeTimeAxis(*m);
        StepsOf(way).ComputeResponse(*m);
        benchmark::DoNotOptimize(m->PSTHOutput.data());
    }
}

void BM_DelayOrder(benchmark::State& state, Params p, Way way)
{
    auto m = MakeModel(p);
    sim::BuildReceptiveField(*m);
    sim::BuildStimulus(*m);
    const Plane<double> delays = m->ArrivalDelay;
    for (auto _ : state) {
        state.PauseTiming();
        m->ArrivalDelay = delays;
        m->DelayOrderValid = 0;
        state.ResumeTiming();
        StepsOf(way).OrderByDelay(*m);
        benchmark::DoNotOptimize(m->SortedPixelIndex.data());
    }
}

void BM_WholeRun(benchmark::State& state, Params p, Way way)
{
    auto m = MakeModel(p);
    Pictures pictures;
    for (auto _ : state) {
        pictures.FieldMemo = {}; // a whole run after a field change draws the field too
        ComputePsth(*m, way, &pictures);
        benchmark::DoNotOptimize(pictures.Psth.constBits());
    }
}

// The same without pictures: the chain as it stands, as the companion runs it.
void BM_WholeRunNumbers(benchmark::State& state, Params p, Way way)
{
    auto m = MakeModel(p);
    for (auto _ : state) {
        ComputePsth(*m, way, nullptr);
        benchmark::DoNotOptimize(m->PSTHOutput.data());
    }
}

void BM_Sweep(benchmark::State& state, Params p, Way way, bool withPictures)
{
    auto m = MakeModel(p);
    Pictures pictures;
    // Once untimed: the first touch of a fresh model's planes is the start-up's cost, not the
    // sweep's (and next to a literal sweep of a minute it is nothing).
    if (way == Way::Fast)
        Sweep(*m, way, withPictures ? &pictures : nullptr);
    for (auto _ : state) {
        Sweep(*m, way, withPictures ? &pictures : nullptr);
        benchmark::DoNotOptimize(m->ExperimentResults.data());
    }
}

// ---- The window ----

// Boxes are counted, never shown, so nothing waits for a click.
class CountingDialogs : public Dialogs {
public:
    int Messages = 0;
    int Errors = 0;
    void ShowMessage(const QString&) override { ++Messages; }
    bool ReportError(const QString&) override { return ++Errors, true; }
    void ReportCloseError(const QString&) override { ++Errors; }
    bool ExecuteOpen(FileDialogState&) override { return false; }
    bool ExecuteSave(FileDialogState&) override { return false; }
    bool ConfirmReplace(const QString&) override { return false; }
};

// A started window on the largest field, its settings file in a folder of its own, showing the
// experiment tab as a user who clicks "Run experiment" sees it.
class BenchWindow {
public:
    explicit BenchWindow(int stimulusType = 1)
    {
        folder_ = std::filesystem::temp_directory_path() / ("virelon-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_);
        const std::string settings = (folder_ / "virelon.ini").string();
        std::ofstream(settings) << "[ReceptiveField]\nDistanceToSoma=" << Largest.DistanceToSoma
                                << "\nParameter1=" << Largest.Speed << "\nParameter2=" << Largest.Period
                                << "\n[Stimulus]\nStimulusType=" << stimulusType << "\n";
        form = std::make_unique<TVirelonMainForm>(&dialogs, settings);
        form->show();
        form->activateWindow();
        // The start-up step, run by the window's own timer once the window is shown.
        while (form->model().StartupDone == 0)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        form->findChild<QTabWidget*>(QStringLiteral("NeuronPageControl"))
            ->setCurrentWidget(form->findChild<QWidget*>(QStringLiteral("CircularStimulusOfVariableRadiusExperimentTabSheet")));
        QCoreApplication::processEvents();
    }
    ~BenchWindow()
    {
        form.reset();
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }
    CountingDialogs dialogs;
    std::unique_ptr<TVirelonMainForm> form;

private:
    std::filesystem::path folder_;
};

void BM_WindowSweep(benchmark::State& state, int stimulusType, bool busyDesktop)
{
    BenchWindow window(stimulusType);
    TVirelonMainForm& f = *window.form;
    // What a desktop sends while the sweep runs: timers (a blinking cursor, a style's animation)
    // and widgets enabled and disabled, here a timer every millisecond that toggles a widget
    // outside the window.
    QWidget other;
    QTimer desktop;
    QObject::connect(&desktop, &QTimer::timeout, &other, [&other] { other.setEnabled(!other.isEnabled()); });
    if (busyDesktop)
        desktop.start(1);
    auto* run = f.findChild<QPushButton*>(QStringLiteral("CircularStimulusOfVariableRadiusExperimentButton"));
    for (auto _ : state) {
        run->click();
        QCoreApplication::processEvents(); // the picture reaches the screen
        benchmark::DoNotOptimize(f.Pictures().Experiment.constBits());
    }
    const Model& m = f.model();
    if (m.RadiusOfReceptiveField != 249 || m.StimulusType != stimulusType || window.dialogs.Errors != 0
        || m.ExperimentResults[200] == 0)
        state.SkipWithError("the window did not sweep the largest field");
}

// The field build: radius, planes and picture. "Cold" changes the attenuation by one step every
// time, so the per-distance values are computed afresh.
void BM_FieldBuild(benchmark::State& state, Way way, int graphicsEngine, bool cold)
{
    auto m = MakeModel(Largest);
    m->GraphicsEngine = graphicsEngine;
    Pictures pictures;
    const double decay = m->ExponentialDecay;
    bool flip = false;
    for (auto _ : state) {
        if (cold) {
            flip = !flip;
            m->ExponentialDecay = flip ? std::nextafter(decay, 1.0) : decay;
        }
        pictures.FieldMemo = {}; // the picture is drawn every time here
        BuildField(*m, way, pictures);
        benchmark::DoNotOptimize(pictures.Field.constBits());
    }
}

void BM_FieldPicture(benchmark::State& state, int graphicsEngine)
{
    auto m = MakeModel(Largest);
    m->GraphicsEngine = graphicsEngine;
    Pictures pictures;
    sim::BuildReceptiveField(*m);
    for (auto _ : state) {
        pictures::DrawReceptiveField(*m, pictures.Field);
        benchmark::DoNotOptimize(pictures.Field.constBits());
    }
}

// One step of the chain at a time, on the largest field with a disc of radius 120, as in the
// middle of a sweep; the last one draws a grating of that radius turned by 30 degrees instead (an
// unturned one, as in the grating sweep, costs one division per column).
void BM_Stage(benchmark::State& state, int stage)
{
    auto m = MakeModel(Largest);
    m->RadiusOfStimulus = 120;
    ComputePsth(*m, Way::Fast, nullptr);
    QImage picture = pictures::MakeStoredPicture();
    for (auto _ : state) {
        switch (stage) {
        case 0: sim::FillFieldPlanes(*m); break;
        case 1: sim::FillStimulusMask(*m); break;
        case 2: sim::CoverageTest(*m); break;
        case 3:
            state.PauseTiming();
            sim::FillFieldPlanes(*m);
            m->DelayOrderValid = 0;
            state.ResumeTiming();
            sim::OrderByDelay(*m);
            break;
        case 4:
            sim::ComputeTimeAxis(*m);
            sim::ComputeResponse(*m);
            break;
        case 5:
            m->StimulusType = 2;
            m->RotationOfStimulusRadians = std::numbers::pi / 6;
            m->GratingBarWidth = 2 * m->RadiusOfStimulus;
            sim::FillStimulusMask(*m);
            break;
        case 6:
            m->StimulusBrightening = 50;
            pictures::BrightenStimulus(*m, picture);
            break;
        }
        benchmark::ClobberMemory();
    }
}

void Register()
{
    using benchmark::RegisterBenchmark;
    const auto ms = benchmark::kMillisecond;
    RegisterBenchmark("a/response/largest/fast", BM_Response, Largest, Way::Fast)->Unit(ms);
    RegisterBenchmark("a/response/largest/literal", BM_Response, Largest, Way::Literal)->Unit(ms)->Iterations(5);
    RegisterBenchmark("a/order/largest/fast", BM_DelayOrder, Largest, Way::Fast)->Unit(ms);
    RegisterBenchmark("a/order/largest/literal", BM_DelayOrder, Largest, Way::Literal)->Unit(ms)->Iterations(20);
    RegisterBenchmark("b/run/largest/fast", BM_WholeRun, Largest, Way::Fast)->Unit(ms);
    RegisterBenchmark("b/run/largest/literal", BM_WholeRun, Largest, Way::Literal)->Unit(ms)->Iterations(5);
    RegisterBenchmark("c/run/defaults/fast", BM_WholeRun, Defaults, Way::Fast)->Unit(ms);
    RegisterBenchmark("c/run/defaults/literal", BM_WholeRun, Defaults, Way::Literal)->Unit(ms)->Iterations(5);
    RegisterBenchmark("c/run-numbers/defaults/fast", BM_WholeRunNumbers, Defaults, Way::Fast)->Unit(ms);
    RegisterBenchmark("c/run-numbers/defaults/literal", BM_WholeRunNumbers, Defaults, Way::Literal)
        ->Unit(ms)
        ->Iterations(5);
    RegisterBenchmark("d/sweep/largest/fast", BM_Sweep, Largest, Way::Fast, true)->Unit(ms)->Iterations(3);
    RegisterBenchmark("d/sweep/largest/literal", BM_Sweep, Largest, Way::Literal, true)->Unit(ms)->Iterations(1);
    RegisterBenchmark("d/sweep-numbers/largest/fast", BM_Sweep, Largest, Way::Fast, false)->Unit(ms)->Iterations(3);
    RegisterBenchmark("d/sweep-numbers/largest/literal", BM_Sweep, Largest, Way::Literal, false)->Unit(ms)->Iterations(1);
    RegisterBenchmark("d/sweep-grating/largest/fast", BM_Sweep, LargestGrating, Way::Fast, false)->Unit(ms)->Iterations(3);
    RegisterBenchmark("d/sweep-grating-turned/largest/fast", BM_Sweep, LargestTurnedGrating, Way::Fast, false)
        ->Unit(ms)
        ->Iterations(3);
    RegisterBenchmark("d/sweep-grating/largest/literal", BM_Sweep, LargestGrating, Way::Literal, false)
        ->Unit(ms)
        ->Iterations(1);
    for (const auto& [name, p] : {std::pair{"inverted", LargestInvertedDisc}, {"inverted-grating", LargestInvertedGrating}}) {
        const std::string row = std::string("d/sweep-") + name + "/largest/";
        RegisterBenchmark((row + "fast").c_str(), BM_Sweep, p, Way::Fast, false)->Unit(ms)->Iterations(3);
        RegisterBenchmark((row + "literal").c_str(), BM_Sweep, p, Way::Literal, false)->Unit(ms)->Iterations(1);
    }
    RegisterBenchmark("f/window-sweep/largest", BM_WindowSweep, 1, false)->Unit(ms)->Iterations(5);
    RegisterBenchmark("f/window-sweep-grating/largest", BM_WindowSweep, 2, false)->Unit(ms)->Iterations(2);
    RegisterBenchmark("f/window-sweep-busy-desktop/largest", BM_WindowSweep, 1, true)->Unit(ms)->Iterations(5);
    int stage = 0;
    for (const char* name :
         {"field-planes", "stimulus-mask", "coverage", "delay-order", "time-axis-and-response", "stimulus-mask-turned-grating",
          "stimulus-brightening"})
        RegisterBenchmark((std::string("stage/") + name).c_str(), BM_Stage, stage++)->Unit(benchmark::kMicrosecond);
    for (int engine : {1, 2}) {
        const std::string e = "/engine" + std::to_string(engine);
        RegisterBenchmark(("e/field" + e + "/fast").c_str(), BM_FieldBuild, Way::Fast, engine, false)->Unit(ms);
        RegisterBenchmark(("e/field" + e + "/fast-cold").c_str(), BM_FieldBuild, Way::Fast, engine, true)->Unit(ms);
        RegisterBenchmark(("e/field" + e + "/literal").c_str(), BM_FieldBuild, Way::Literal, engine, false)->Unit(ms);
        RegisterBenchmark(("e/picture" + e).c_str(), BM_FieldPicture, engine)->Unit(ms);
    }
}

// ---- Agreement and ratios ----

template <class Vector>
bool SameBits(const Vector& a, const Vector& b)
{
    return std::memcmp(a.data(), b.data(), sizeof(a[0]) * a.size()) == 0;
}

// The fast and the literal way must agree bit for bit before their times mean anything.
bool CheckAgreement()
{
    bool ok = true;
    for (const Params& p : {Defaults, Largest}) {
        auto fast = MakeModel(p);
        auto literal = MakeModel(p);
        ComputePsth(*fast, Way::Fast, nullptr);
        ComputePsth(*literal, Way::Literal, nullptr);
        ok &= SameBits(fast->PSTHOutput, literal->PSTHOutput);
        sim::HoldFieldWeight(*fast); // as a reader of the plane finds it
        ok &= SameBits(fast->FieldWeight, literal->FieldWeight);
    }
    for (const Params& p : {Largest, LargestGrating, LargestTurnedGrating, LargestInvertedDisc, LargestInvertedGrating}) {
        auto fast = MakeModel(p);
        auto literal = MakeModel(p);
        Sweep(*fast, Way::Fast, nullptr);
        // A partial literal sweep (every 16th radius) keeps the check short; the last radius also
        // checks the PSTH the sweep leaves behind.
        literal->PSTHNormalMode = false;
        literal->PSTHbegin = 0;
        literal->PSTHend = 30;
        literal->StimulusYOffset = 0;
        for (int r = 1; r < 249; r += r == 241 ? 7 : 16) {
            literal->RadiusOfStimulus = r;
            literal->ExperimentStep = r;
            ComputePsth(*literal, Way::Literal, nullptr);
            ok &= std::memcmp(&literal->ExperimentResults[r], &fast->ExperimentResults[r], sizeof(double)) == 0;
        }
        ok &= SameBits(literal->PSTHOutput, fast->PSTHOutput);
    }
    auto fast = MakeModel(Largest);
    sim::BuildReceptiveField(*fast);
    std::printf("Field radius of the largest field: %g\n", fast->RadiusOfReceptiveField);
    std::printf("Fast and literal results bit-identical: %s\n", ok ? "yes" : "NO");
    return ok;
}

class RecordingReporter : public benchmark::ConsoleReporter {
public:
    // CPU seconds per iteration, the smallest of the repetitions: the machine may be shared, and
    // CPU time leaves out the waits for other processes.
    std::map<std::string, double> Seconds;
    // The one-minute load average when the row was reported.
    std::map<std::string, double> Load;

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.iterations <= 0)
                continue;
            const double seconds = run.cpu_accumulated_time / static_cast<double>(run.iterations);
            auto [it, fresh] = Seconds.emplace(run.run_name.function_name, seconds);
            if (!fresh)
                it->second = std::min(it->second, seconds);
            double load[1] = {-1};
            getloadavg(load, 1);
            Load[run.run_name.function_name] = load[0];
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

void PrintRatio(const RecordingReporter& r, const char* label, const std::string& fast, const std::string& literal,
                double target)
{
    auto f = r.Seconds.find(fast);
    auto l = r.Seconds.find(literal);
    if (f == r.Seconds.end() || l == r.Seconds.end())
        return;
    std::printf("%-58s %10.3f ms vs %10.3f ms  = %7.1fx", label, f->second * 1e3, l->second * 1e3,
                l->second / f->second);
    if (target > 0)
        std::printf("  (target >= %gx)", target);
    std::printf("  load %.2f / %.2f", r.Load.at(fast), r.Load.at(literal));
    std::printf("\n");
}

} // namespace

int main(int argc, char** argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    int qtArgc = 1;
    QApplication app(qtArgc, argv); // the charts draw text; (f) runs the window

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    const bool agree = CheckAgreement();
    Register();
    RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    std::printf("\nFast against literal (CPU time per iteration):\n");
    PrintRatio(reporter, "(a) response step, largest field", "a/response/largest/fast", "a/response/largest/literal",
               100);
    PrintRatio(reporter, "    delay order, largest field", "a/order/largest/fast", "a/order/largest/literal", 0);
    PrintRatio(reporter, "(b) whole run with pictures and grid, largest field", "b/run/largest/fast",
               "b/run/largest/literal", 10);
    PrintRatio(reporter, "(c) whole run with pictures and grid, defaults", "c/run/defaults/fast",
               "c/run/defaults/literal", 0);
    PrintRatio(reporter, "    numbers only, defaults", "c/run-numbers/defaults/fast", "c/run-numbers/defaults/literal", 0);
    PrintRatio(reporter, "(d) radius sweep, numbers", "d/sweep-numbers/largest/fast", "d/sweep-numbers/largest/literal",
               1000);
    PrintRatio(reporter, "    radius sweep with field and stimulus pictures", "d/sweep/largest/fast",
               "d/sweep/largest/literal", 0);
    PrintRatio(reporter, "(d) radius sweep, grating", "d/sweep-grating/largest/fast", "d/sweep-grating/largest/literal",
               1000);
    // The literal way does the same work for any angle; only the fast way's mask differs.
    PrintRatio(reporter, "    the same turned by 30 degrees", "d/sweep-grating-turned/largest/fast",
               "d/sweep-grating/largest/literal", 500);
    PrintRatio(reporter, "    radius sweep, inverted disc", "d/sweep-inverted/largest/fast",
               "d/sweep-inverted/largest/literal", 500);
    PrintRatio(reporter, "    radius sweep, inverted grating", "d/sweep-inverted-grating/largest/fast",
               "d/sweep-inverted-grating/largest/literal", 500);
    for (const char* e : {"engine1", "engine2"}) {
        const std::string base = std::string("e/field/") + e;
        PrintRatio(reporter, ("(e) field build, planes + picture, " + std::string(e)).c_str(), base + "/fast",
                   base + "/literal", 0);
        PrintRatio(reporter, ("    the same with fresh parameters, " + std::string(e)).c_str(), base + "/fast-cold",
                   base + "/literal", 0);
    }
    if (auto f = reporter.Seconds.find("f/window-sweep/largest"); f != reporter.Seconds.end())
        std::printf("%-58s %10.3f ms  (target < 50 ms)\n", "(f) radius sweep through the window, largest field",
                    f->second * 1e3);
    if (auto f = reporter.Seconds.find("f/window-sweep-grating/largest"); f != reporter.Seconds.end())
        std::printf("%-58s %10.3f ms\n", "    the same with a grating", f->second * 1e3);
    if (auto f = reporter.Seconds.find("f/window-sweep-busy-desktop/largest"); f != reporter.Seconds.end())
        std::printf("%-58s %10.3f ms  (target <= 15 ms)  load %.2f\n", "    the disc beside a 1 ms timer toggling a widget",
                    f->second * 1e3, reporter.Load.at(f->first));
    benchmark::Shutdown();
    return agree ? 0 : 1;
}
