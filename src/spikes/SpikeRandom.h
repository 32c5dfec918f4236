#pragma once
// The random numbers behind the spike trains, made from the raw 32-bit outputs of std::mt19937
// with transforms of our own: the standard library's distributions differ from one library to
// the next, and a file, a seed and settings must give the same spikes on every machine.

#include <cstdint>
#include <random>

namespace virelon::spikes {

// The natural logarithm of x > 0 (finite, normal) from IEEE-754 arithmetic alone, so that it
// gives the same bits wherever it runs (libm's log may not). Relative error below 1e-15.
double NaturalLog(double x);

// The generator of one trial: its seed is mixed from the run's seed and the trial's number, so
// trials are independent streams and trial k is the same whether 2 or 500 trials are drawn.
std::uint32_t TrialSeed(std::uint32_t seed, std::uint32_t trial);

class SpikeRandom {
public:
    explicit SpikeRandom(std::uint32_t seed) : engine_(seed) {}

    // Uniform in (0, 1): (a + 0.5) / 2^32 for one raw output a.
    double Uniform() { return (static_cast<double>(engine_()) + 0.5) * 0x1p-32; }
    // Exponential with mean 1, by inversion of Uniform(): at most about 22.9.
    double Exponential() { return -NaturalLog(Uniform()); }

private:
    std::mt19937 engine_;
};

} // namespace virelon::spikes
