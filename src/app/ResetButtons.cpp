// The four Reset buttons: each restores the defaults of its tab's parameters, writes them into
// the edits and bars, and recomputes (the experiment range recomputes nothing).

#include "app/MainForm.h"
#include "controls/ErrorReport.h"

#include "model/NumberText.h"

#include <QCheckBox>
#include <QRadioButton>


namespace virelon {

// The edits' texts first, then the bars' positions, each in the group's order; a bar that moves
// runs its change handler.
void TVirelonMainForm::ShowValuesThenPositions(std::initializer_list<Param> group)
{
    for (Param p : group)
        Control(p).ShowValue();
    for (Param p : group)
        Control(p).SetPositionFromValue();
}

void TVirelonMainForm::ResetNeuronButtonClick()
{
    m.RadiusOfReceptiveField = DefaultRadiusOfReceptiveField;
    m.ExponentialDecay = DefaultExponentialDecay;
    m.DistanceToSoma = DefaultDistanceToSoma;
    m.Speed = DefaultSpeed;
    m.Period = DefaultPeriod;
    ShowValuesThenPositions({Param::RadiusOfReceptiveField, Param::ExponentialDecay, Param::DistanceToSoma, Param::Speed,
                             Param::Period});
    CalculatePeriStimulusTimeHistogramButtonClick();
}

void TVirelonMainForm::ResetStimulusButtonClick()
{
    // The radio button's and the check box's builds fail as the final chain does: one box.
    GuardedOncePerFault([this] {
        m.RadiusOfStimulus = DefaultRadiusOfStimulus;
        m.StimulusXOffset = DefaultStimulusXOffset;
        m.StimulusYOffset = DefaultStimulusYOffset;
        m.StimulusType = DefaultStimulusType;
        m.RotationOfStimulus = DefaultRotationOfStimulus;
        m.InvertedStimulus = DefaultInvertedStimulus;
        m.StimulusType = DefaultStimulusType;
        if (m.StimulusType < 1 || m.StimulusType > 2)
            m.StimulusType = 1;
        CheckStimulusTypeControls();
        InvertedStimulusCheckBox->setChecked(m.InvertedStimulus != 0);
        ShowValuesThenPositions({Param::RadiusOfStimulus, Param::StimulusXOffset, Param::StimulusYOffset});
        m.RotationOfStimulus = DefaultRotationOfStimulus;
        ShowValuesThenPositions({Param::RotationOfStimulus});
        m.RotationOfStimulusRadians = RadiansOf(m.RotationOfStimulus);
        CalculatePeriStimulusTimeHistogramButtonClick();
    });
}

void TVirelonMainForm::ResetPSTHButtonClick()
{
    m.SpontaneousActivity = DefaultSpontaneousActivity;
    m.TimeScale = DefaultTimeScale;
    ShowValuesThenPositions({Param::SpontaneousActivity, Param::TimeScale});
    CalculatePeriStimulusTimeHistogramButtonClick();
}

void TVirelonMainForm::ResetCircularExperimentButtonClick()
{
    m.PSTHbegin = DefaultPSTHbegin;
    m.PSTHend = DefaultPSTHend;
    Control(Param::PSTHbegin).ShowValue();
    Control(Param::PSTHend).ShowValue();
    Bar(Param::PSTHbegin)->SetMax(m.TurnOffSignalPSTHResponse);
    Bar(Param::PSTHend)->SetMax(m.TurnOffSignalPSTHResponse);
    Bar(Param::PSTHbegin)->SetPosition(m.PSTHbegin);
    Bar(Param::PSTHend)->SetPosition(m.PSTHend);
}

} // namespace virelon
