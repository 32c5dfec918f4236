#pragma once
// Pixel geometry around the field centre that never changes: the integer squared distance of
// every pixel, the distinct squared distances, and the pixels ordered by distance. Every field
// value depends on a pixel only through its squared distance, so builders work per distinct
// distance and then spread the results over the pixels.

#include <cstdint>
#include <vector>

namespace virelon::sim {

struct FieldGeometry {
    std::vector<std::int32_t> SquaredDistance; // per pixel: dx*dx + dy*dy
    std::vector<std::int32_t> DistanceId;      // per pixel: index into DistinctSquares
    std::vector<std::int32_t> DistinctSquares; // ascending
    std::vector<std::int32_t> ByDistance;      // all pixels by squared distance, ties by index
    std::vector<std::int32_t> FirstOfId;       // start of each id in ByDistance; one extra at the end
};

// Built on first use; read-only afterwards.
const FieldGeometry& Geometry();

// How many distinct squared distances n have sqrt(n) <= radius; they are the first ones, since
// the square root grows with n. 0 for a NaN radius.
std::int32_t InsideDistanceCount(double radius);

} // namespace virelon::sim
