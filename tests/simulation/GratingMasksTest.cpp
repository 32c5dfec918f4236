// The lit words of many bar widths at once against the grating build's own test of each pixel.

#include "simulation/GratingMasks.h"
#include "simulation/StimulusShape.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

namespace virelon {
namespace {

constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

TEST(GratingMasks, LitWordsAreTheBuildsPixelTestForEveryWidth)
{
    // Pixels across the bars as a picture has them, many to a bar, so that the ends of the runs are
    // searched for: bar ends exactly (ties round to the even bar) and one step either side, both
    // signs, zeros of both signs, and the NaN and infinities that light nothing.
    std::vector<double> picture = {0.0, -0.0, 1.0, 3.0, 5.0, -5.0, 0.75, 2.25, inf, -inf, nan, 5e-324};
    for (double tie : {1.0, 3.0, 5.0, 7.5, 10.5, 249.0, 1.5 * 498}) {
        picture.push_back(std::nextafter(tie, 0.0));
        picture.push_back(-std::nextafter(tie, inf));
    }
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> spread(-360, 360);
    for (int i = 0; i < 20000; ++i)
        picture.push_back(i % 3 ? spread(random) : std::round(spread(random)) / 2);
    // With far values every bar holds a pixel or two, and each pixel is tested on its own.
    std::vector<double> far = picture;
    far.insert(far.end(), {1e308, -1e308, 4503599627370497.0, 9007199254740994.0, 0x1p60});

    const std::vector<std::vector<double>> widthSets = {
        {2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30, 32},
        {0.7, 3, 498, 1e308, inf, nan, -4, 1e-300, 5e-324, 0.5, 1, 1.5, 2.5, 97, 480, 496},
    };
    for (const std::vector<double>* across : {&picture, &far}) {
        sim::AcrossOrder order;
        sim::LitScratch scratch; // kept across calls, as the sweep keeps it
        sim::OrderAcross(
            static_cast<std::int32_t>(across->size()), [across](std::int32_t k) { return (*across)[static_cast<std::size_t>(k)]; },
            order);
        for (const bool inverted : {false, true})
            for (const auto& widths : widthSets) {
                std::vector<std::uint16_t> words;
                sim::LitWords(order, widths.data(), static_cast<int>(widths.size()), inverted, words, scratch);
                ASSERT_EQ(words.size(), across->size());
                for (std::size_t lane = 0; lane < widths.size(); ++lane)
                    for (std::size_t k = 0; k < across->size(); ++k) {
                        const double u = (*across)[k];
                        const bool lit = sim::shape::LitBars(sim::shape::Doubles{u, u}, widths[lane], inverted)[0] > 0;
                        ASSERT_EQ(((words[k] >> lane) & 1) != 0, lit)
                            << "u " << u << " width " << widths[lane] << " inverted " << inverted;
                    }
            }
    }
}

} // namespace
} // namespace virelon
