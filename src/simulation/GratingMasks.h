#pragma once
// The masks of many bar widths at once for a grating, from the listed pixels ordered by how far
// across the bars they lie.
//
// Whether a pixel is lit depends only on the bar number |u| / width rounded (shape::LitBars), and
// that rounded number never falls as |u| grows. So in the order of |u| each width lights a few
// runs of pixels, one per bar, whose ends a bisection finds: a handful of divisions per bar in
// place of one per pixel and width.

#include "model/ZeroedPlane.h"

#include <bit>
#include <cstdint>
#include <vector>

namespace virelon::sim {

// The pixels in ascending order of |u|, NaN last.
struct AcrossOrder {
    Plane<double> Magnitude;  // |u| by rank
    Plane<std::int32_t> Rank; // each pixel's place in that order
};
// `across(k)`: u of pixel k, for k from 0 to count - 1.
template <class Across>
void OrderAcross(std::int32_t count, Across across, AcrossOrder& order);

// Bit `lane` of word k is set where the grating of bar width `widths[lane]` lights pixel k, as
// shape::LitBars(across[k], widths[lane], inverted) decides; at most 16 widths. `scratch` is
// working storage kept from call to call: fresh pages cost more than the work here.
struct LitScratch {
    std::vector<std::uint16_t> Flips;
};
void LitWords(const AcrossOrder& order, const double* widths, int lanes, bool inverted,
              std::vector<std::uint16_t>& words, LitScratch& scratch);

// Lit words from flips: each lane's bit is flipped where its lit runs begin and end, so a running
// xor leaves every element with the lanes lit there.
void RunningXor(std::vector<std::uint16_t>& flips);

namespace detail {
struct Keyed {
    std::uint64_t bits; // |u|'s bits, which order as its value does
    std::int32_t pixel;
};
void SortAcross(Plane<Keyed>& keyed, AcrossOrder& order);
} // namespace detail

template <class Across>
void OrderAcross(std::int32_t count, Across across, AcrossOrder& order)
{
    constexpr std::uint64_t magnitudeBits = ~std::uint64_t{0} >> 1;
    Plane<detail::Keyed> keyed(static_cast<std::size_t>(count));
    for (std::int32_t k = 0; k < count; ++k)
        keyed[static_cast<std::size_t>(k)] = {std::bit_cast<std::uint64_t>(across(k)) & magnitudeBits, k};
    detail::SortAcross(keyed, order);
}

} // namespace virelon::sim
