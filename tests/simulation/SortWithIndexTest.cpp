/*
 * Checks sim::SortWithIndex, which sorts keys in place and moves an index array along with them.
 * Generated inputs go through it and through a plain reference sort, and the two index arrays must
 * agree element for element, so the order of equal keys is pinned as well as the values. Each
 * index starts as 0, 1, 2 and so on, so afterwards entry j names the original position of the key
 * now at j. Separate tests cover the count argument and NaN keys.
 */
#include "simulation/Psth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numeric>
#include <random>
#include <string>
#include <vector>

namespace virelon {
namespace {

// The sort as described, with plain recursion on both sides, to check that the arrangement
// (including where equal keys end up) does not depend on how the ranges are visited.
void ReferencePartition(std::vector<double>& k, std::vector<std::int32_t>& ix, int lo, int hi)
{
    // Ranges of up to 16 elements stay unsorted here; the insertion pass in ReferenceSort finishes
    // them.
    if (hi - lo <= 15)
        return;
    const int mid = (lo + hi) / 2;
    std::swap(k[mid], k[lo]);
    std::swap(ix[mid], ix[lo]);
    const double pivot = k[lo];
    int i = lo + 1, j = hi;
    for (;;) {
        // Only this scan needs a bound: the pivot waits at lo, and since it is not greater than
        // itself the downward scan stops there at the latest.
        while (i <= hi && k[i] < pivot)
            ++i;
        while (k[j] > pivot)
            --j;
        if (j < i)
            break;
        // Both scans stop on keys equal to the pivot, so equal keys are swapped too and the split
        // stays even. With 20 equal keys, i and j meet at 10 and end at 11 and 9; the recursion
        // takes 0 to 8 and 11 to 19.
        std::swap(k[i], k[j]);
        std::swap(ix[i], ix[j]);
        ++i;
        --j;
    }
    std::swap(k[lo], k[j]);
    std::swap(ix[lo], ix[j]);
    ReferencePartition(k, ix, lo, j - 1);
    ReferencePartition(k, ix, i, hi);
}

void ReferenceSort(std::vector<double>& k, std::vector<std::int32_t>& ix)
{
    if (k.size() > 1)
        ReferencePartition(k, ix, 0, static_cast<int>(k.size()) - 1);
    for (std::size_t i = 1; i < k.size(); ++i) {
        const double v = k[i];
        const std::int32_t w = ix[i];
        std::size_t j = i;
        // The strict comparison keeps equal keys in the order the partitioning left them, which
        // the index comparison relies on.
        for (; j > 0 && k[j - 1] > v; --j) {
            k[j] = k[j - 1];
            ix[j] = ix[j - 1];
        }
        k[j] = v;
        ix[j] = w;
    }
}

struct SortCase {
    std::string Name;
    std::vector<double> Keys;
};

std::vector<SortCase> Cases()
{
    std::mt19937_64 rng(12345);
    std::vector<SortCase> cases;
    // 16 elements are the most the reference leaves unpartitioned and 17 the fewest it splits, so
    // the sizes lie on both sides of that limit.
    for (int n : {0, 1, 2, 15, 16, 17, 18, 100}) {
        std::vector<double> keys(n);
        for (double& k : keys)
            k = std::uniform_real_distribution<double>(-5, 5)(rng);
        cases.push_back({"random " + std::to_string(n), keys});
    }
    std::vector<double> random(100000);
    for (double& k : random)
        k = std::uniform_real_distribution<double>(0, 10)(rng);
    cases.push_back({"random 100000", random});

    std::vector<double> duplicates(50000);
    for (double& k : duplicates)
        k = static_cast<double>(std::uniform_int_distribution<int>(0, 9)(rng));
    cases.push_back({"duplicates", duplicates});

    std::vector<double> sorted(30000);
    std::iota(sorted.begin(), sorted.end(), 0.0);
    cases.push_back({"sorted", sorted});
    cases.push_back({"reversed", std::vector<double>(sorted.rbegin(), sorted.rend())});
    cases.push_back({"equal", std::vector<double>(20000, 3.0)});

    std::vector<double> organPipe(20001);
    for (int i = 0; i < 20001; ++i)
        organPipe[i] = std::min(i, 20000 - i);
    cases.push_back({"organ pipe", organPipe});

    // Mostly zeros with a sorted tail, like the arrival delays of a small field.
    std::vector<double> delays(250000, 0.0);
    // Draws may hit the same position twice, and the later value then stays.
    for (int i = 0; i < 5000; ++i)
        delays[std::uniform_int_distribution<int>(0, 249999)(rng)] = i * 0.01;
    cases.push_back({"field delays", delays});
    return cases;
}

TEST(SortWithIndex, SortsKeysAndPermutesTheIndexAlike)
{
    for (const SortCase& c : Cases()) {
        SCOPED_TRACE(c.Name);
        const int n = static_cast<int>(c.Keys.size());
        std::vector<double> keys = c.Keys;
        std::vector<std::int32_t> index(n);
        std::iota(index.begin(), index.end(), 0);
        sim::SortWithIndex(keys.data(), n, index.data());

        std::vector<double> expected = c.Keys;
        std::sort(expected.begin(), expected.end());
        ASSERT_EQ(keys, expected);
        for (int j = 0; j < n; ++j)
            ASSERT_EQ(keys[j], c.Keys[index[j]]) << j;
        // With duplicate keys a repeated index entry could pass the check above, so the index must
        // also be a permutation of 0 to n - 1.
        std::vector<std::int32_t> seen = index;
        std::sort(seen.begin(), seen.end());
        for (int j = 0; j < n; ++j)
            ASSERT_EQ(seen[j], j);

        std::vector<double> refKeys = c.Keys;
        std::vector<std::int32_t> refIndex(n);
        std::iota(refIndex.begin(), refIndex.end(), 0);
        ReferenceSort(refKeys, refIndex);
        EXPECT_EQ(index, refIndex);
    }
}

// The trailing 1 and 0 are smaller than all four sorted keys, so a sort reaching past the count
// would move them.
TEST(SortWithIndex, OnlyTheFirstCountElementsAreTouched)
{
    std::vector<double> keys{5, 4, 3, 2, 1, 0};
    std::vector<std::int32_t> index{0, 1, 2, 3, 4, 5};
    sim::SortWithIndex(keys.data(), 4, index.data());
    EXPECT_EQ(keys, (std::vector<double>{2, 3, 4, 5, 1, 0}));
    EXPECT_EQ(index, (std::vector<std::int32_t>{3, 2, 1, 0, 4, 5}));
}

// NaN compares false both ways; the sort must still end, stay in bounds and keep the pairs.
TEST(SortWithIndex, NaNKeysKeepThePairsTogether)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    std::mt19937_64 rng(7);
    for (double nanShare : {0.01, 0.5, 1.0}) {
        std::vector<double> original(40000);
        for (double& k : original)
            k = std::bernoulli_distribution(nanShare)(rng) ? nan : std::uniform_real_distribution<double>(0, 1)(rng);
        std::vector<double> keys = original;
        std::vector<std::int32_t> index(keys.size());
        std::iota(index.begin(), index.end(), 0);
        sim::SortWithIndex(keys.data(), static_cast<std::int32_t>(keys.size()), index.data());
        std::vector<std::int32_t> seen = index;
        std::sort(seen.begin(), seen.end());
        for (std::size_t j = 0; j < keys.size(); ++j) {
            ASSERT_EQ(seen[j], static_cast<std::int32_t>(j));
            // Bits are compared because NaN never equals itself. Key order is not checked, as NaN
            // has no place in it.
            ASSERT_EQ(std::bit_cast<std::uint64_t>(keys[j]), std::bit_cast<std::uint64_t>(original[index[j]]));
        }
    }
}

} // namespace
} // namespace virelon
