#pragma once
// Trials without a refractory period, drawn interval by interval: the spikes of an inhomogeneous
// Poisson process with a rate constant over each point's interval are, interval by interval, a
// Poisson count with the interval's mean, and that many times spread uniformly over it, in order.
// Each trial's generator first gives the counts of all intervals, then their spike times, so a
// trial's count is known before its times are written.

#include "spikes/SpikeRandom.h"

#include <cstdint>
#include <span>
#include <vector>

namespace virelon::spikes {

class IntervalTrials {
public:
    IntervalTrials(std::span<const double> rate, double timeScale, std::uint32_t seed, int trials);

    // Trial i's spike count; keeps its pieces' counts and where its generator stands for Write.
    std::size_t Count(int i);
    // Trial i's Count(i) times, ascending, into out (after Count(i)).
    void Write(int i, double* out) const;

private:
    // A point's interval is cut into Pieces equal pieces of mean at most MaxPieceMean, so that
    // the table of a piece's count stays short; each piece's count is drawn by inversion of its
    // cumulative distribution Cumulative[First, First + Size), where a guide of GuideSlots starts
    // the search (slot s: the first count whose cumulative probability exceeds s / GuideSlots).
    static constexpr int GuideSlots = 32;
    struct Point {
        std::uint64_t Pieces = 0; // 0 where the rate is not positive
        double PieceShare = 1;    // 1 / Pieces
        std::uint32_t First = 0, Size = 0;
        std::uint8_t Guide[GuideSlots] = {};
    };
    std::uint8_t PieceCount(const Point& p, SpikeRandom& random) const;

    double timeScale_;
    std::uint32_t seed_;
    std::vector<Point> points_;
    std::vector<double> cumulative_;
    std::size_t pieces_ = 0;                 // of all points
    std::vector<std::uint8_t> counts_;       // per trial and piece, in order
    std::vector<SpikeRandom> times_;         // per trial: its generator after the counts
};

} // namespace virelon::spikes
