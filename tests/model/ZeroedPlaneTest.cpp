// Zeroed storage on both sides of where blocks move from the heap to whole mappings offered for
// huge pages: every size must come zeroed, be writable to its last byte and go back the way it
// came (a heap block unmapped, or a mapping freed to the heap, fails under the sanitizers).

#include "model/ZeroedPlane.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace virelon {
namespace {

TEST(ZeroedPlane, EverySizeComesZeroedAndGoesBack)
{
    constexpr std::size_t MB = std::size_t{1} << 20;
    for (const std::size_t bytes : {std::size_t{0}, std::size_t{1}, MB - 1, MB, 1'000'000 * std::size_t{1},
                                    3 * MB / 2, 2'000'000 * std::size_t{1}, 2 * MB, 2 * MB + 1, 3 * MB, 4 * MB + 1}) {
        SCOPED_TRACE(bytes);
        // Twice, so the second block may be one the first gave back.
        for (int round = 0; round < 2; ++round) {
            auto* p = static_cast<unsigned char*>(zeroed::Allocate(bytes));
            ASSERT_NE(p, nullptr);
            EXPECT_TRUE(std::all_of(p, p + bytes, [](unsigned char c) { return c == 0; }));
            std::memset(p, 0xA5, bytes);
            zeroed::Free(p, bytes);
        }
    }
}

TEST(ZeroedPlane, AMappingTheSystemRefusesIsBadAlloc)
{
    EXPECT_THROW(Plane<double>(std::size_t{1} << 57), std::bad_alloc); // 1 EiB
}

} // namespace
} // namespace virelon
