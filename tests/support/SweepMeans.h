#pragma once
// An independent computation of the variable-radius experiment's averages: every radius on its
// own through the whole chain, then the plain mean, instead of the sweep's running sums.

#include "model/Model.h"
#include "simulation/Chain.h"

#include <memory>
#include <vector>

namespace virelon::test {

// The averages a sweep must record for radii firstRadius .. radii-1 (the others stay 0): each radius computed on its own with
// a centred stimulus, then the mean over begin <= k < end summed in ascending k.
inline std::vector<double> IndependentMeans(const Model& shown, int radii, int begin, int end, int firstRadius = 0)
{
    auto m = std::make_unique<Model>(shown);
    m->StimulusXOffset = 0;
    m->StimulusYOffset = 0;
    std::vector<double> means(ExperimentPointCount, 0.0);
    for (int r = firstRadius; r < radii; ++r) {
        m->RadiusOfStimulus = r;
        sim::RunChain(*m);
        double sum = 0;
        for (int k = begin; k < end; ++k)
            sum += m->PSTHOutput[k];
        means[r] = sum / (end - begin);
    }
    return means;
}

} // namespace virelon::test
