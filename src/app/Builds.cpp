// The three computations, each the click handler of a button that is never shown. They form a chain: the PSTH always rebuilds the
// stimulus first, and the stimulus always rebuilds the receptive field first.

#include "app/MainForm.h"
#include "app/spikes/SpikesPage.h"
#include "app/tabs/PsthTab.h"
#include "app/tabs/ReceptiveFieldTab.h"
#include "app/tabs/StimulusTab.h"

#include "model/NumberText.h"
#include "simulation/Chain.h"
#include "simulation/Psth.h"
#include "simulation/Sweep.h"

#include <QPushButton>

#include <cmath>
#include <utility>

namespace virelon {

void TVirelonMainForm::CreateNeuronButtonClick()
{
    ++runs_.Neuron;
    fieldTab_->SetBuildEnabled(false);
    builtField_.reset();
    m.DelayOrderValid = 0;
    // The edit texts win over the stored values.
    TakeFieldValuesFromEdits(m, bars_);

    const double radius = sim::BuildReceptiveField(m);

    Bar(Param::RadiusOfReceptiveField)->SetFrequency(10);
    sim::ShowFieldRadius(m, bars_, radius);

    shown_->FieldBuilt();
    if (m.PSTHComputing == 0)
        DiscardPsth();

    m.ReceptiveFieldStale = false;
    m.StimulusStale = true;
    m.PSTHStale = true;
    builtField_ = FieldKeyOf(m);
    fieldTab_->SetBuildEnabled(true);
}

void TVirelonMainForm::DiscardPsth()
{
    shown_->PsthDiscarded();
    SetKeepButtonsEnabled();
    for (int r = 1; r <= PSTHPointCount - 1; ++r)
        m.PSTHOutput[r] = 0;
    psthTab_->ClearPsth();
}

void TVirelonMainForm::CreateStimulusButtonClick()
{
    ++runs_.Stimulus;
    stimulusTab_->SetBuildEnabled(false);
    m.StimulusBrightening = 200;
    CreateNeuronButtonClick();
    // While a sweep runs, a stimulus picture that is not shown waits until something can look at
    // it (SweepStep.cpp): most radii are never looked at.
    shown_->StimulusStarted(sweepRunning_ && m.ShownImage != 2);
    try {
        sim::BuildStimulus(m);
    } catch (...) {
        shown_->StimulusRefused();
        throw;
    }
    shown_->StimulusBuilt();
    if (m.PSTHComputing == 0)
        DiscardPsth();
    m.StimulusStale = false;
    m.PSTHStale = true;
    stimulusTab_->SetBuildEnabled(true);
    // The live sound follows the stimulus now built.
    if (m.ShownImage == 2 && !sweepRunning_)
        spikesTab_->StimulusBuilt();
}

void TVirelonMainForm::CalculatePeriStimulusTimeHistogramButtonClick()
{
    ++runs_.Psth;
    psthTab_->SetComputeEnabled(false);
    m.PSTHComputing = 1;
    CreateStimulusButtonClick();

    if (!sim::CoverageTest(m)) {
        ShowMessage(tr("Error: stimulus does not cover the receptive field of neuron.\r\n"
                                   "Please create new stimulus which covers the receptive field of neuron."));
        psthTab_->SetComputeEnabled(true);
    }
    sim::ComputePsth(m);
    SetRangeBarLimits(m, bars_);

    if (m.PSTHNormalMode) {
        DrawPsthPicture();
        if (m.ShownImage == 3)
            shown_->Show(3);
        psthTab_->ShowPsth(m);
    }

    m.PSTHComputing = 0;
    m.PSTHStale = false;
    psthTab_->SetComputeEnabled(true);
}

} // namespace virelon
