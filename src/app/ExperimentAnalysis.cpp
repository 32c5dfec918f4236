// The analysis of the experiment's curve, shown while "Show analysis" is checked: the measures in
// a small panel under a shortened grid, the fitted model as a dashed line over the experiment
// picture. With the box unchecked the tab and the picture are those of the experiment alone.

#include "app/MainForm.h"
#include "app/tabs/ExperimentTab.h"

#include "model/ExperimentRadii.h"

namespace virelon {

void TVirelonMainForm::ShowAnalysisChanged()
{
    ShowExperimentAnalysis();
    if (shown_->Experiment() && m.ShownImage == 4 && !sweepRunning_)
        shown_->Show(4);
}

void TVirelonMainForm::KeepSweptExperiment(int lastComputed)
{
    const RadiusRange radii = ComputedRadii(m);
    shown_->ExperimentSwept(SweptExperiment{sim::SweptCurve(m), m.ExperimentResults, m.RadiusOfReceptiveField,
                                            lastComputed, radii.first, radii.end, sweepParameters_});
}

void TVirelonMainForm::ForgetSweptExperiment()
{
    shown_->ForgetExperiment();
    ShowExperimentAnalysis();
    SetKeepButtonsEnabled();
}

void TVirelonMainForm::ShowExperimentAnalysis()
{
    const bool shown = m.ShowAnalysis != 0;
    experimentTab_->PlaceAnalysisPanel(shown);
    const std::optional<SweptExperiment>& swept = shown_->Experiment();
    if (!swept) {
        experimentTab_->ShowAnalysis(nullptr);
        return;
    }
    if (!shown) {
        shown_->ShowAnalysis(nullptr);
        return;
    }
    const sim::SummationAnalysis analysis = sim::AnalyseCurve(swept->Curve);
    experimentTab_->ShowAnalysis(&analysis);
    shown_->ShowAnalysis(&analysis);
}

} // namespace virelon
