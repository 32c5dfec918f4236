#pragma once
// The masks of many bar widths at once for a grating, from the listed pixels ordered by how far
// across the bars they lie.
//
// Whether a pixel is lit depends only on the bar number |u| / width rounded (shape::LitBars), and
// that rounded number never falls as |u| grows. So in the order of |u| each width lights a few
// runs of pixels, one per bar, whose ends a bisection finds: a handful of divisions per bar in
// place of one per pixel and width.

#include <cstdint>
#include <vector>

namespace virelon::sim {

// The pixels in ascending order of |u|, NaN last.
struct AcrossOrder {
    std::vector<double> Magnitude;  // |u| by rank
    std::vector<std::int32_t> Rank; // each pixel's place in that order
};
void OrderAcross(const double* across, std::int32_t count, AcrossOrder& order);

// Bit `lane` of word k is set where the grating of bar width `widths[lane]` lights pixel k, as
// shape::LitBars(across[k], widths[lane], inverted) decides; at most 16 widths.
void LitWords(const AcrossOrder& order, const double* widths, int lanes, bool inverted,
              std::vector<std::uint16_t>& words);

} // namespace virelon::sim
