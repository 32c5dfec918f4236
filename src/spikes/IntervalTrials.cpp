#include "spikes/IntervalTrials.h"

#include "spikes/SpikeTrains.h"

#include <algorithm>
#include <cmath>

namespace virelon::spikes {

namespace {

constexpr double MaxPieceMean = 16;
// Beyond this many counts the tail of a mean of 16 holds less than 1e-40.
constexpr std::uint32_t MaxTable = 128;

} // namespace

IntervalTrials::IntervalTrials(std::span<const double> rate, double timeScale, std::uint32_t seed, int trials)
    : timeScale_(timeScale), seed_(seed), points_(rate.size()), times_(static_cast<std::size_t>(trials), SpikeRandom(0))
{
    for (std::size_t k = 0; k < rate.size(); ++k) {
        const double mean = FlooredRate(rate[k]) * timeScale;
        if (!(mean > 0))
            continue;
        Point& p = points_[k];
        p.Pieces = mean > MaxPieceMean ? static_cast<std::uint64_t>(std::ceil(mean / MaxPieceMean)) : 1;
        p.PieceShare = 1.0 / static_cast<double>(p.Pieces);
        pieces_ += p.Pieces;
        const double mu = mean / static_cast<double>(p.Pieces);
        p.First = static_cast<std::uint32_t>(cumulative_.size());
        // P(n) = e^-mu mu^n / n!, summed until the terms no longer change the sum.
        double term = ExpOfNegative(mu), sum = term;
        cumulative_.push_back(sum);
        for (std::uint32_t n = 1; n + 1 < MaxTable && !(n > mu && term < sum * 0x1p-60); ++n) {
            term = term * mu / n;
            sum += term;
            cumulative_.push_back(sum);
        }
        cumulative_.back() = 1.0; // the tail left out falls to the last count; every draw ends there
        p.Size = static_cast<std::uint32_t>(cumulative_.size()) - p.First;
        const double* f = &cumulative_[p.First];
        std::uint32_t n = 0;
        for (int s = 0; s < GuideSlots; ++s) {
            while (!(f[n] > static_cast<double>(s) / GuideSlots))
                ++n;
            p.Guide[s] = static_cast<std::uint8_t>(n);
        }
    }
    counts_.resize(pieces_ * static_cast<std::size_t>(trials));
}

std::uint8_t IntervalTrials::PieceCount(const Point& p, SpikeRandom& random) const
{
    const double u = random.Uniform(); // in (0, 1); u x GuideSlots is exact
    const double* f = &cumulative_[p.First];
    std::uint32_t n = p.Guide[static_cast<int>(u * GuideSlots)];
    while (!(f[n] > u))
        ++n;
    return static_cast<std::uint8_t>(n); // below MaxTable
}

std::size_t IntervalTrials::Count(int i)
{
    SpikeRandom random(TrialSeed(seed_, static_cast<std::uint32_t>(i)));
    std::uint8_t* counts = counts_.data() + static_cast<std::size_t>(i) * pieces_; // no element when no point has a rate
    std::size_t total = 0;
    for (const Point& p : points_)
        for (std::uint64_t j = 0; j < p.Pieces; ++j)
            total += *counts++ = PieceCount(p, random);
    times_[static_cast<std::size_t>(i)] = random;
    return total;
}

void IntervalTrials::Write(int i, double* out) const
{
    const std::uint8_t* counts = counts_.data() + static_cast<std::size_t>(i) * pieces_; // no element when no point has a rate
    SpikeRandom random = times_[static_cast<std::size_t>(i)];
    for (std::size_t k = 0; k < points_.size(); ++k) {
        const Point& p = points_[k];
        if (p.Pieces == 0)
            continue;
        // Piece j of the point spans [begin + j x width, begin + (j + 1) x width); a time is kept
        // below the next piece's start (and the last piece's below the next point), so that
        // rounding cannot put it after a time of the next piece.
        const double begin = static_cast<double>(k) * timeScale_, width = timeScale_ * p.PieceShare;
        const double last = std::nextafter(static_cast<double>(k + 1) * timeScale_, begin);
        for (std::uint64_t j = 0; j < p.Pieces; ++j) {
            const std::uint32_t n = *counts++;
            if (n == 0)
                continue;
            // n ordered uniform times from n + 1 exponential gaps: the running sums over the whole sum.
            double sum = 0;
            for (std::uint32_t s = 0; s < n; ++s)
                out[s] = sum += random.Exponential();
            sum += random.Exponential();
            const double from = begin + static_cast<double>(j) * width;
            const double below = j + 1 < p.Pieces ? begin + static_cast<double>(j + 1) * width : last;
            const double scale = sum > 0 ? width / sum : 0;
            for (std::uint32_t s = 0; s < n; ++s)
                out[s] = std::min(from + out[s] * scale, below);
            out += n;
        }
    }
}

} // namespace virelon::spikes
