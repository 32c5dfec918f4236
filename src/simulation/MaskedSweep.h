#pragma once
// The experiment's radius sweep for any centred disc or grating, inverted or not, from one masked
// sum per radius.
//
// For a centred sweep the field, its delay order and its weights are the same at every radius;
// only the 0/1 mask of the stimulus changes. A signal-on point adds the covered points whose
// delay has passed, in the delay order; a signal-off point subtracts them from the last signal-on
// value. So every recorded point of a radius is a sequential masked sum over one fixed list (the
// listed points up to the last recorded time), and several radii walk that list side by side, one
// accumulator lane per radius. Each lane adds its terms one at a time in the walk's own order,
// and a point the mask leaves out adds or subtracts +0.0, which changes no value: the same bits
// as the walk. The masks come from the stimulus build's own per-pixel operations
// (StimulusShape.h), evaluated for the listed pixels only: a disc's by bisection of the list,
// which runs by distance, a grating's per bar (GratingMasks.h); one bit per lane and position.

#include "model/Model.h"
#include "simulation/GratingMasks.h"
#include "simulation/SweepList.h"

#include <array>
#include <cstdint>
#include <vector>

namespace virelon::sim {

class MaskedSweep {
public:
    // As DiscSweep::RecordRadius, for a centred disc or grating of any radius, rotation and
    // inversion. LastOnResponse is set only where the recorded points needed it (a range into the
    // signal-off phase); FillPsth sets it for the last radius. Radii are computed a batch at a
    // time, from the asked radius up, and kept while nothing they depend on changes.
    bool RecordRadius(Model& m);

    // PSTHOutput and LastOnResponse as the whole computation leaves them for the radius
    // RecordRadius last recorded, while the field and the time axis are still those it recorded with.
    void FillPsth(Model& m);

    static constexpr int Lanes = 16; // one bit each in a position's lit word

private:
    // What the masks and the recorded values depend on besides the radius.
    struct Key {
        FieldKey Field{};
        int Type = 0;
        bool Inverted = false;
        std::uint64_t Rotation = 0;
        std::uint64_t TimeScale = 0;
        std::uint64_t SignalOn = 0;
        std::int32_t EndPoint = 0;
        std::int32_t Begin = 0;
        std::int32_t End = 0;
        std::uint64_t LastOnBefore = 0; // the signal-off base while no point is signal-on
        bool operator==(const Key&) const = default;
    };
    struct Radius {
        std::uint64_t Bits = 0; // the radius
        bool Covered = false;
        double Earliest = 0;
        bool HasLastOn = false;
        double LastOn = 0;
        std::vector<double> Values; // points Begin .. End - 1, before the spontaneous activity
    };
    // Checkpoints of one walk: sorted list positions at which the lanes' sums are read.
    struct Walk {
        std::vector<std::int32_t> At;
        std::vector<std::array<double, Lanes>> Sums;
        std::int32_t IndexOf(std::int32_t position) const;
    };

    bool UpdateList(const Model& m);
    void UpdateAcross(const Model& m);
    void ComputeBatch(const Model& m, double radius);
    // Fills `walk.Sums` for the lanes lit as `lit` says per list position, starting from `start`;
    // on the first walk also the first lit list position per lane (-1 for none up to the last
    // checkpoint).
    void RunWalk(const std::vector<std::uint16_t>& lit, const std::array<double, Lanes>& start, bool subtract,
                 Walk& walk, std::array<std::int32_t, Lanes>* firstLit) const;
    // Bit `lane` of each listed position's word: whether the stimulus of radius radii[lane] lights it.
    const std::vector<std::uint16_t>& LitOf(const std::array<double, Lanes>& radii);
    // The list positions inside a disc of `radius`.
    std::int32_t InsideEnd(double radius) const;
    std::int32_t FirstLitFrom(double radius, std::int32_t from) const;
    // Walks with checkpoints at the arrivals of points begin .. end - 1 and gives their values per
    // lane; returns whether it computed the last signal-on value (always, when asked for and
    // there is a signal-on point).
    bool ValuesOf(const Model& m, const std::array<double, Lanes>& radii, std::int32_t begin, std::int32_t end,
                  std::array<std::vector<double>, Lanes>& values, std::array<bool, Lanes>& covered,
                  std::array<double, Lanes>& earliest, bool wantLastOn, std::array<double, Lanes>& lastOn);

    SweepList list_;
    SweepTimes times_;
    Key key_{};
    bool inverted_ = false;
    int type_ = 0;
    // Per list position, in the walk's order (padded to an even count).
    Plane<double> weight_;
    // The list positions by their place across a grating's bars, as the grating build forms it.
    AcrossOrder acrossOrder_;
    // The lanes' lit words of the lane group at hand, and LitWords' working storage, kept from
    // group to group.
    std::vector<std::uint16_t> lit_;
    LitScratch litScratch_;
    std::uint64_t acrossFor_ = 0;
    bool acrossValid_ = false;
    std::int32_t count_ = 0; // listed positions
    std::vector<Radius> batch_;
    double recorded_ = 0;
    std::array<double, PSTHPointCount> values_{};
};

} // namespace virelon::sim
