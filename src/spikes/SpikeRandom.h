#pragma once
// The random numbers behind the spike trains: xoshiro256++ (Blackman and Vigna), seeded by
// splitmix64, with transforms of our own (a ziggurat for exponential numbers). The standard library's distributions differ from one
// library to the next, and a file, a seed and settings must give the same spikes on every machine;
// integer steps and IEEE-754 arithmetic give the same bits everywhere.

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

namespace virelon::spikes {

namespace detail {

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

} // namespace detail

// The natural logarithm of x > 0 (finite, normal) from IEEE-754 arithmetic alone, so that it
// gives the same bits wherever it runs (libm's log may not). Error below 1e-15 x max(1, |log x|).
constexpr double NaturalLog(double x)
{
    const auto bits = std::bit_cast<std::uint64_t>(x);
    const int exponent = static_cast<int>((bits >> 52) & 0x7ff) - 1023;
    const double m = std::bit_cast<double>((bits & 0x000fffffffffffffULL) | 0x3ff0000000000000ULL); // [1, 2)
    const detail::LogEntry& e = detail::Table[static_cast<std::size_t>((bits >> (52 - detail::TableBits)) & ((1 << detail::TableBits) - 1))];
    const double r = m * e.InverseCentre - 1.0;
    const double series = r * (1.0 + r * (-0.5 + r * (1.0 / 3 + r * (-0.25 + r * 0.2))));
    return exponent * detail::Ln2 + e.LogCentre + series;
}

// e^-x for 0 <= x <= 700 from IEEE-754 arithmetic alone (libm's exp may differ in the last bit):
// x = n ln 2 + r with |r| <= ln 2 / 2, e^-r from fourteen terms of its series. Relative error below
// 1e-15.
constexpr double ExpOfNegative(double x)
{
    constexpr double Ln2High = 0x1.62e42fee00000p-1, Ln2Low = 0x1.a39ef35793c76p-33; // n Ln2High is exact
    const double n = static_cast<double>(static_cast<long long>(x * (1 / detail::Ln2) + 0.5));
    const double r = (n * Ln2High - x) + n * Ln2Low; // -x - n ln 2 ... as -(x - n ln 2)
    double sum = 1, term = 1;
    for (int i = 1; i <= 14; ++i) {
        term = term * r / i;
        sum += term;
    }
    return sum * std::bit_cast<double>(static_cast<std::uint64_t>(1023 - static_cast<long long>(n)) << 52);
}

namespace detail {

// Marsaglia and Tsang's ziggurat for the exponential distribution: 256 layers of equal area
// ZigguratArea under e^-x, the lowest reaching out to ZigguratEdge with the tail beyond it. Layer
// i's x is its 53 bits a times Width[i]; below Inner[i] the point lies wholly under the curve,
// and Height[i] is e^-x at the layer's outer edge. Worked out by the compiler with the functions
// above, so the same on every machine.
struct Ziggurat {
    double Width[256], Height[256];
    std::uint64_t Inner[256];
};
constexpr double ZigguratEdge = 7.69711747013104972, ZigguratArea = 3.949659822581572e-3;
constexpr Ziggurat MakeZiggurat()
{
    constexpr double Scale = 0x1p53;
    Ziggurat z{};
    double x = ZigguratEdge, outer = ZigguratEdge;
    const double base = ZigguratArea / ExpOfNegative(x); // the lowest layer's width, tail included
    z.Inner[0] = static_cast<std::uint64_t>(x / base * Scale);
    z.Inner[1] = 0;
    z.Width[0] = base / Scale;
    z.Width[255] = x / Scale;
    z.Height[0] = 1;
    z.Height[255] = ExpOfNegative(x);
    for (int i = 254; i >= 1; --i) {
        x = -NaturalLog(ZigguratArea / x + ExpOfNegative(x));
        z.Inner[i + 1] = static_cast<std::uint64_t>(x / outer * Scale);
        outer = x;
        z.Height[i] = ExpOfNegative(x);
        z.Width[i] = x / Scale;
    }
    return z;
}
inline constexpr Ziggurat Zig = MakeZiggurat();

} // namespace detail

// The generator's seed for one trial, from the run's seed and the trial's number: trials are
// independent streams, and trial k is the same whether 2 or 500 trials are drawn.
inline std::uint64_t TrialSeed(std::uint32_t seed, std::uint32_t trial)
{
    return (static_cast<std::uint64_t>(seed) << 32) | trial;
}

class SpikeRandom {
public:
    explicit SpikeRandom(std::uint64_t seed)
    {
        for (std::uint64_t& word : state_) {
            // splitmix64: distinct seeds give unrelated states, never the all-zero one.
            std::uint64_t z = (seed += 0x9E3779B97F4A7C15ULL);
            z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
            z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
            word = z ^ (z >> 31);
        }
    }

    std::uint64_t Next()
    {
        const std::uint64_t result = Rotate(state_[0] + state_[3], 23) + state_[0];
        const std::uint64_t t = state_[1] << 17;
        state_[2] ^= state_[0];
        state_[3] ^= state_[1];
        state_[1] ^= state_[2];
        state_[0] ^= state_[3];
        state_[2] ^= t;
        state_[3] = Rotate(state_[3], 45);
        return result;
    }

    // Uniform in (0, 1): (a + 0.5) / 2^52 for the top 52 bits a of one output, so neither 0 nor 1.
    double Uniform() { return (static_cast<double>(Next() >> 12) + 0.5) * 0x1p-52; }
    // Exponential with mean 1 by the ziggurat: 99 times in 100 one output, a comparison and a
    // product (its layer from the output's low 8 bits, its place from the top 53).
    double Exponential()
    {
        const std::uint64_t bits = Next();
        const auto layer = static_cast<std::size_t>(bits & 255);
        const std::uint64_t at = bits >> 11;
        if (at < detail::Zig.Inner[layer]) [[likely]]
            return static_cast<double>(at) * detail::Zig.Width[layer];
        return ExponentialBeyondInner(bits);
    }

private:
    // The rest of the ziggurat: a point in a layer's wedge is kept where it lies under the curve,
    // one in the tail adds the edge to an exponential drawn anew; otherwise another output.
    double ExponentialBeyondInner(std::uint64_t bits)
    {
        const detail::Ziggurat& z = detail::Zig;
        double offset = 0;
        for (;;) {
            const auto layer = static_cast<std::size_t>(bits & 255);
            const std::uint64_t at = bits >> 11;
            const double x = static_cast<double>(at) * z.Width[layer];
            if (at < z.Inner[layer])
                return offset + x;
            if (layer == 0)
                offset += detail::ZigguratEdge;
            else if (z.Height[layer] + Uniform() * (z.Height[layer - 1] - z.Height[layer]) < ExpOfNegative(x))
                return offset + x;
            bits = Next();
        }
    }

    static std::uint64_t Rotate(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
    std::uint64_t state_[4];
};

} // namespace virelon::spikes
