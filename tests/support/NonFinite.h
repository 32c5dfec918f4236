#pragma once
// The values no computation should be handed, for the tests that hand them over anyway.

#include <limits>

namespace virelon::test {

inline constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
inline constexpr double Inf = std::numeric_limits<double>::infinity();

} // namespace virelon::test
