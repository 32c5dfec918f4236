#pragma once
// Shared steps of the command tests: a small receptive field so that a radius sweep stays short,
// and an independent computation of the sweep's averages from the simulation functions.

#include "support/AppFixture.h"
#include "support/SweepMeans.h"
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

} // namespace virelon::test
