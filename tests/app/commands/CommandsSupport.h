#pragma once
// Shared steps of the command tests: a small receptive field so that a radius sweep stays short,
// and an independent computation of the sweep's averages from the simulation functions.

#include "support/AppFixture.h"
#include "support/WindowSteps.h"

#include "model/NumberText.h"
#include "simulation/SimulationChain.h"

#include <QProgressBar>
#include <QPushButton>

#include <cmath>
#include <memory>
#include <vector>

namespace virelon::test {

inline QString Q(const std::string& s) { return QString::fromStdString(s); }

// Speed 2 and period 3 with the default distance give a field of 13 or so pixels.
inline constexpr const char* SmallFieldSpeed = "2";
inline constexpr const char* SmallFieldPeriod = "3";

// Commits the small field's speed and period in a started window, so that a sweep runs few radii.
inline void MakeFieldSmall(TVirelonMainForm& form)
{
    SetTextAndCommit(form, Param::Speed, SmallFieldSpeed);
    SetTextAndCommit(form, Param::Period, SmallFieldPeriod);
}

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
