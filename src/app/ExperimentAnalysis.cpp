// The analysis of the experiment's curve, shown while "Show analysis" is checked: the measures in
// a small panel under a shortened grid, the fitted model as a dashed line over the experiment
// picture. With the box unchecked the tab and the picture are those of the experiment alone.

#include "app/MainForm.h"
#include "app/tabs/ExperimentTab.h"

#include "model/ExperimentRadii.h"
#include "pictures/SummationOverlay.h"

namespace virelon {

void TVirelonMainForm::ShowAnalysisChanged()
{
    ShowExperimentAnalysis();
    if (sweptExperiment_ && m.ShownImage == 4 && !sweepRunning_)
        OutputImage->Assign(pictures_.Experiment);
}

void TVirelonMainForm::KeepSweptExperiment(int lastComputed)
{
    const RadiusRange radii = ComputedRadii(m);
    sweptExperiment_ = SweptExperiment{sim::SweptCurve(m), m.ExperimentResults, m.RadiusOfReceptiveField, lastComputed,
                                       radii.first, radii.end, sweepParameters_, pictures_.Experiment};
}

void TVirelonMainForm::ForgetSweptExperiment()
{
    sweptExperiment_.reset();
    ShowExperimentAnalysis();
    SetKeepButtonsEnabled();
}

void TVirelonMainForm::ShowExperimentAnalysis()
{
    const bool shown = m.ShowAnalysis != 0;
    experimentTab_->PlaceAnalysisPanel(shown);
    if (!sweptExperiment_) {
        experimentTab_->ShowAnalysis(nullptr);
        return;
    }
    // The picture starts from the experiment's own, whatever was drawn over it before; a picture
    // released at the close stays released.
    if (!pictures_.Experiment.isNull())
        pictures_.Experiment = sweptExperiment_->Picture;
    if (!shown)
        return;
    const sim::SummationAnalysis analysis = sim::AnalyseCurve(sweptExperiment_->Curve);
    experimentTab_->ShowAnalysis(&analysis);
    if (analysis.Fit.Drawn() && !pictures_.Experiment.isNull()) {
        // In the frame the picture was drawn in, grown for the kept curves.
        const pictures::Comparison kept = ComparisonFor(RunKind::Experiment, KeptLabels(RunKind::Experiment));
        pictures::DrawSummationFit(pictures_.Experiment, pictures::FrameValues(sweptExperiment_->Results, kept),
                                   sweptExperiment_->FieldRadius, analysis.Fit.Parameters);
    }
}

} // namespace virelon
