// The analysis of the experiment's curve, shown while "Show analysis" is checked: the measures in
// a small panel under a shortened grid, the fitted model as a dashed line over the experiment
// picture. With the box unchecked the tab and the picture are those of the experiment alone.

#include "app/MainForm.h"
#include "app/tabs/ExperimentTab.h"

#include "model/ExperimentRadii.h"
#include "model/ParameterLabels.h"
#include "pictures/Translated.h"

#include <QCoreApplication>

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
        experimentTab_->ShowAnalysis({});
        return;
    }
    if (!shown) {
        shown_->ShowAnalysis(nullptr);
        return;
    }
    const std::vector<sim::AnalysisColumn> columns = AnalysisColumns();
    experimentTab_->ShowAnalysis(columns);
    shown_->ShowAnalysis(&columns.front().Analysis);
}

std::vector<sim::AnalysisColumn> TVirelonMainForm::AnalysisColumns() const
{
    const std::optional<SweptExperiment>& swept = shown_->Experiment();
    if (!swept)
        return {};
    std::vector<sim::AnalysisColumn> columns{
        {QCoreApplication::translate("ExperimentTab", "Current run").toStdString(), analyses_.Of(swept->Curve)}};
    // The kept curves under the labels the picture and the grid give them (numbers only in a lesson).
    const std::vector<std::string> labels = shown_->KeptLabels(RunKind::Experiment, InWindowLanguage);
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const KeptRun& run = kept_.Experiment.Runs()[i];
        columns.push_back({labels[i], analyses_.Of(sim::KeptCurve(run.Parameters, run.FirstPoint, run.Values))});
    }
    // The last arrival follows from the field's values: a lesson that hides them hides it too.
    if (IsHidden(m.Hidden, Param::Speed)) {
        columns[0].Analysis.Hint = sim::RangeHint(swept->Curve, false);
        for (std::size_t i = 1; i < columns.size(); ++i) {
            const KeptRun& run = kept_.Experiment.Runs()[i - 1];
            columns[i].Analysis.Hint = sim::RangeHint(sim::KeptCurve(run.Parameters, run.FirstPoint, run.Values), false);
        }
    }
    return columns;
}

} // namespace virelon
