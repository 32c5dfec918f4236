#pragma once
// What the experiment page asks of the window beyond what every page does: the sweep, which
// drives the whole window, the analysis over the window's stored picture, and the parameter
// controls as the range's settle steps move them.

#include "app/tabs/TabHost.h"

namespace virelon {

class ParameterBars;

class ExperimentHost : public TabHost {
public:
    // "Run experiment": sweeps the radius; returns when the sweep has ended.
    virtual void RunExperiment() = 0;
    // After "Show analysis" set the model's choice: the panel, the fitted curve and the picture.
    virtual void ShowAnalysisChanged() = 0;
    virtual ParameterBars& Bars() = 0;
};

} // namespace virelon
