// Repeated exports must not accumulate memory: each runs 10 000 times in a row and reports the
// growth of the resident set across the run, after a warm-up that loads encoders and settles
// the allocator.

#include "export/PictureExport.h"
#include "export/DataExport.h"

#include "pictures/Pictures.h"
#include "simulation/ReceptiveField.h"
#include "simulation/Stimulus.h"

#include <QImage>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <unistd.h>

namespace {

constexpr int ExportsInARow = 10'000;
constexpr int WarmUpExports = 50;

double ResidentKiB()
{
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(f);
    }
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / 1024.0;
}

// The default stimulus picture, built as the window builds it.
QImage FieldLikePicture()
{
    auto m = std::make_unique<virelon::Model>();
    m->RadiusOfReceptiveField = virelon::sim::DeriveFieldRadius(*m);
    virelon::sim::FillFieldPlanes(*m);
    QImage picture = virelon::pictures::MakeStoredPicture();
    virelon::pictures::DrawReceptiveField(*m, picture);
    m->StimulusBrightening = 200;
    m->GratingBarWidth = m->RadiusOfStimulus * 2;
    virelon::sim::FillStimulusMask(*m);
    virelon::pictures::BrightenStimulus(*m, picture);
    return picture;
}

template <class Export>
void RunInARow(benchmark::State& state, Export exportOnce)
{
    for (int i = 0; i < WarmUpExports; ++i)
        exportOnce();
    // Growth over the last nine tenths tells a leak (grows with the count) from one-off settling.
    const double before = ResidentKiB();
    double atOneTenth = before;
    int done = 0;
    for (auto _ : state) {
        exportOnce();
        if (++done == ExportsInARow / 10)
            atOneTenth = ResidentKiB();
    }
    const double after = ResidentKiB();
    state.counters["rss_before_KiB"] = before;
    state.counters["rss_growth_KiB"] = after - before;
    state.counters["rss_growth_last_9_10_KiB"] = after - atOneTenth;
}

void BM_EncodePngToMemory(benchmark::State& state)
{
    const QImage picture = FieldLikePicture();
    RunInARow(state, [&] {
        QByteArray bytes = virelon::EncodePicture(picture, virelon::PictureFilterPng);
        benchmark::DoNotOptimize(bytes.data());
    });
}
BENCHMARK(BM_EncodePngToMemory)->Iterations(ExportsInARow)->Unit(benchmark::kMillisecond);

void BM_SavePngPicture(benchmark::State& state)
{
    const QImage picture = FieldLikePicture();
    QTemporaryDir dir;
    const std::string name = dir.filePath("picture.bmp").toStdString(); // written as picture.png
    RunInARow(state, [&] { virelon::SavePicture(picture, name, virelon::PictureFilterPng); });
}
BENCHMARK(BM_SavePngPicture)->Iterations(ExportsInARow)->Unit(benchmark::kMillisecond);

void BM_SavePsthData(benchmark::State& state)
{
    virelon::Model m;
    for (int i = 0; i < virelon::PSTHPointCount; ++i)
        m.PSTHOutput[static_cast<std::size_t>(i)] = 30.0 + i / 7.0;
    QTemporaryDir dir;
    const std::string name = dir.filePath("psth.csv").toStdString();
    RunInARow(state, [&] { virelon::SavePsthData(m, name); });
}
BENCHMARK(BM_SavePsthData)->Iterations(ExportsInARow)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
