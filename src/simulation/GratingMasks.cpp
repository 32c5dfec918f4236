#include "simulation/GratingMasks.h"

#include "simulation/StimulusShape.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cmath>
#include <limits>

namespace virelon::sim {

namespace {

// The rounded bar number of |u| = magnitude, in the rounding LitBars does; +inf where LitBars
// lights nothing for any parity (NaN or infinite quotients). Never falls as the magnitude grows.
double BarKey(double magnitude, double width)
{
    constexpr double twoPow52 = 4503599627370496.0;
    const double a = std::fabs(magnitude / width);
    if (!(a <= std::numeric_limits<double>::max()))
        return std::numeric_limits<double>::infinity();
    return a < twoPow52 ? (a + twoPow52) - twoPow52 : a;
}

bool Lit(double magnitude, double width, bool inverted)
{
    return shape::LitBars(shape::Doubles{magnitude, magnitude}, width, inverted)[0] > 0;
}

} // namespace

void RunningXor(std::vector<std::uint16_t>& flips)
{
    std::uint16_t word = 0;
    for (std::uint16_t& w : flips)
        w = word ^= w;
}

namespace detail {

void SortAcross(Plane<Keyed>& keyed, AcrossOrder& order)
{
    // Magnitudes sort as their bits do, NaN after infinity.
    std::sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) { return a.bits < b.bits; });
    const std::size_t count = keyed.size();
    order.Magnitude.resize(count);
    order.Rank.resize(count);
    for (std::size_t r = 0; r < count; ++r) {
        order.Magnitude[r] = std::bit_cast<double>(keyed[r].bits);
        order.Rank[static_cast<std::size_t>(keyed[r].pixel)] = static_cast<std::int32_t>(r);
    }
}

} // namespace detail

void LitWords(const AcrossOrder& order, const double* widths, int lanes, bool inverted,
              std::vector<std::uint16_t>& words, LitScratch& scratch)
{
    assert(lanes <= 16);
    const double* s = order.Magnitude.data();
    const auto n = static_cast<std::int32_t>(order.Magnitude.size());
    // Bit `lane` flips where its lit runs begin and end, in the order across the bars.
    std::vector<std::uint16_t>& flips = scratch.Flips;
    flips.assign(static_cast<std::size_t>(n) + 1, 0);
    std::int32_t finite = n;
    while (finite > 0 && !std::isfinite(s[finite - 1]))
        --finite;
    for (int lane = 0; lane < lanes; ++lane) {
        const double width = widths[lane];
        const auto bit = static_cast<std::uint16_t>(1u << lane);
        const auto flip = [&](std::int32_t from, std::int32_t to) {
            flips[static_cast<std::size_t>(from)] ^= bit;
            flips[static_cast<std::size_t>(to)] ^= bit;
        };
        // Bars narrower than the spacing of the pixels make runs of a pixel or two: test each.
        const double bars = finite > 0 ? BarKey(s[finite - 1], width) : 0;
        if (!(bars <= n / 8.0)) {
            for (std::int32_t r = 0; r < n; ++r)
                if (Lit(s[r], width, inverted))
                    flip(r, r + 1);
            continue;
        }
        for (std::int32_t r = 0; r < n;) {
            const double key = BarKey(s[r], width);
            const std::int32_t end = static_cast<std::int32_t>(
                std::partition_point(s + r + 1, s + n, [key, width](double v) { return BarKey(v, width) <= key; }) - s);
            if (Lit(s[r], width, inverted))
                flip(r, end);
            r = end;
        }
    }
    RunningXor(flips); // now the words by rank
    words.resize(static_cast<std::size_t>(n));
    for (std::int32_t k = 0; k < n; ++k)
        words[static_cast<std::size_t>(k)] = flips[static_cast<std::size_t>(order.Rank[static_cast<std::size_t>(k)])];
}

} // namespace virelon::sim
