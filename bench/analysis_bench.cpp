// The area-summation analysis of one curve (both models' global fits and the measures), on curves of
// the field sizes the program makes: 106 radii (the defaults) and 249 (the largest field), made by
// each model inside its constraints and by the difference model's limit with no finite best point,
// the slowest case (every polish runs towards the limit). A memo hit, as the window's panel has
// for a curve already analysed, beside them. The load average is printed after the benchmarks.

#include "analysis/AnalysisMemo.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

using namespace virelon;

enum class Shape { Subtractive, Divisive, Coinciding };

sim::SummationCurve CurveOf(Shape shape, int radii)
{
    sim::SummationCurve c;
    c.SpontaneousActivity = 30;
    c.AveragedPoints = 95;
    const double scale = radii / 106.0;
    for (int r = 0; r < radii; ++r) {
        c.Radius.push_back(r);
        const double u = (r / (20 * scale)) * (r / (20 * scale));
        switch (shape) {
        case Shape::Subtractive:
            c.Response.push_back(sim::DogResponse({30, 600, 20 * scale, 900, 45 * scale}, r));
            break;
        case Shape::Divisive:
            c.Response.push_back(
                sim::ModelResponse(sim::SummationModel::RatioOfGaussians, {30, 400, 10 * scale, 2, 30 * scale}, r));
            break;
        case Shape::Coinciding:
            c.Response.push_back(30 - 100 * sim::CoveredShare(r, 20 * scale) + 300 * u * std::exp(-u));
            break;
        }
    }
    return c;
}

void Analyse(benchmark::State& state)
{
    const sim::SummationCurve curve = CurveOf(static_cast<Shape>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state)
        benchmark::DoNotOptimize(sim::AnalyseCurve(curve));
}
BENCHMARK(Analyse)
    ->ArgNames({"shape", "radii"})
    ->ArgsProduct({{0, 1, 2}, {106, 249}})
    ->Unit(benchmark::kMillisecond);

void MemoHit(benchmark::State& state)
{
    const sim::SummationCurve curve = CurveOf(Shape::Subtractive, 106);
    sim::AnalysisMemo memo;
    memo.Of(curve);
    for (auto _ : state)
        benchmark::DoNotOptimize(&memo.Of(curve));
}
BENCHMARK(MemoHit)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    double load[3] = {0, 0, 0};
    if (getloadavg(load, 3) == 3)
        std::printf("load average: %.2f %.2f %.2f (shape 0 subtractive, 1 divisive, 2 coinciding limit)\n", load[0],
                    load[1], load[2]);
    return 0;
}
