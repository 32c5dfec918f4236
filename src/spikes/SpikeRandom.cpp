#include "spikes/SpikeRandom.h"

#include <array>
#include <bit>

namespace virelon::spikes {

namespace {

constexpr double Ln2 = 0.6931471805599453094;

// log(m) for m in [1, 2) by the series of atanh: 2 (s + s^3/3 + s^5/5 + ...), s = (m - 1)/(m + 1).
// Only used to fill the table below, where speed does not matter.
constexpr double SeriesLog(double m)
{
    const double s = (m - 1) / (m + 1), s2 = s * s;
    double sum = 0, power = s;
    for (int k = 1; k < 80; k += 2) {
        sum += power / k;
        power *= s2;
    }
    return 2 * sum;
}

// The mantissa's top 7 bits pick a centre c; log(m) = log(c) + log(1 + (m / c - 1)), the second
// term from five terms of its series with |m / c - 1| < 1/256.
constexpr int TableBits = 7;
struct LogEntry {
    double InverseCentre, LogCentre;
};
constexpr std::array<LogEntry, 1 << TableBits> MakeTable()
{
    std::array<LogEntry, 1 << TableBits> table{};
    for (int i = 0; i < (1 << TableBits); ++i) {
        const double centre = 1.0 + (i + 0.5) / (1 << TableBits);
        const double inverse = 1.0 / centre;
        // log of the rounded inverse's reciprocal, so the lookup's rounding does not matter.
        table[static_cast<std::size_t>(i)] = {inverse, -SeriesLog(2.0 * inverse) + Ln2};
    }
    return table;
}
constexpr auto Table = MakeTable();

} // namespace

double NaturalLog(double x)
{
    const auto bits = std::bit_cast<std::uint64_t>(x);
    const int exponent = static_cast<int>((bits >> 52) & 0x7ff) - 1023;
    const double m = std::bit_cast<double>((bits & 0x000fffffffffffffULL) | 0x3ff0000000000000ULL); // [1, 2)
    const LogEntry& e = Table[static_cast<std::size_t>((bits >> (52 - TableBits)) & ((1 << TableBits) - 1))];
    const double r = m * e.InverseCentre - 1.0;
    const double series = r * (1.0 + r * (-0.5 + r * (1.0 / 3 + r * (-0.25 + r * 0.2))));
    return exponent * Ln2 + e.LogCentre + series;
}

std::uint32_t TrialSeed(std::uint32_t seed, std::uint32_t trial)
{
    // splitmix64's finaliser over both numbers.
    std::uint64_t z = ((static_cast<std::uint64_t>(seed) << 32) | trial) + 0x9E3779B97F4A7C15ULL;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    z ^= z >> 31;
    return static_cast<std::uint32_t>(z >> 32);
}

} // namespace virelon::spikes
