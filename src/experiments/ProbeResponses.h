#pragma once
// One stimulus after another on a field that stays the same: for each, the mean spike frequency
// over the range of PSTH points that a whole PSTH computation of that stimulus records in
// experiment mode, with the same bits.
//
// While the delays grow with the distance from the centre, the walk adds the covered field points
// in the order of their distance, and the points at one distance share their delay and weight. So
// a point's value is fixed by how many covered points each distance has: the stimulus is counted
// per distance (only its own pixels for a small disc, the field's pixels for a grating or an
// inverted disc), and one pass over the counted distances gives every point, adding each weight
// once per covered point as the walk does. Where the delays do not allow that, each stimulus runs
// through the whole computation on a copy of the model.

#include "model/Model.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace virelon::exp {

// The stimulus of one step; its inversion and a grating's rotation are the model's.
struct Probe {
    int Type = 1;       // 1 a disc, 2 a grating (StimulusType)
    double Radius = 0;  // RadiusOfStimulus: the disc's radius, half a bar's width
    double XOffset = 0; // StimulusXOffset: pixels to the right of the centre
    double YOffset = 0; // StimulusYOffset: pixels up from the centre
};

class ProbeResponses {
public:
    // Builds the field of the model's values and its time axis, as every PSTH computation does
    // first (RadiusOfReceptiveField and the time axis are set in `m`), and checks the range of
    // points. Throws the computation's errors (VirelonError), and SweepRangeProblem's text for a
    // range without a mean. `m` must outlive this object; its stimulus is not touched.
    explicit ProbeResponses(Model& m);
    ~ProbeResponses();
    ProbeResponses(const ProbeResponses&) = delete;
    ProbeResponses& operator=(const ProbeResponses&) = delete;

    // The mean recorded for `probe`. A grating of width 0 throws the stimulus build's error.
    double MeanOf(const Probe& probe);
    // Whether the stimulus of the last MeanOf lit a field point (else its mean is the spontaneous
    // activity).
    bool LastCovered() const { return covered_; }
    // The spontaneous activity the means are measured against.
    double Spontaneous() const { return m_.SpontaneousActivity; }

private:
    void CountDisc(const Probe& probe);
    void CountGrating(const Probe& probe);
    double MeanFromCounts();
    double MeanByWholeComputation(const Probe& probe);

    Model& m_;
    bool fast_ = false;
    std::int32_t firstId_ = 0;  // the first listed distance id
    std::int32_t insideIds_ = 0;
    std::vector<double> delay_, weight_; // per listed distance
    std::int32_t walkEnd_ = 0;           // points 1 .. walkEnd_ - 1 are walked
    std::int32_t lastOnPoint_ = 0;       // 0 when no point is signal-on
    std::vector<std::int32_t> arrived_;  // per point: listed distances arrived by its threshold
    double lastOnBefore_ = 0;            // the signal-off base when no point is signal-on
    std::vector<std::int32_t> counts_;   // covered points per listed distance
    std::vector<std::int32_t> touched_;  // listed distances with a count
    std::vector<double> values_;         // per point, before the spontaneous activity
    bool covered_ = false;
    std::unique_ptr<Model> copy_; // for the whole computation
};

} // namespace virelon::exp
