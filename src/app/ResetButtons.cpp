// The four Reset buttons: each restores the defaults of its tab's parameters, writes them into
// the edits and bars, and recomputes (the experiment range recomputes nothing).

#include "app/MainForm.h"

#include "model/NumberText.h"

#include <QCheckBox>
#include <QRadioButton>

#include <numbers>

namespace virelon {

void TVirelonMainForm::ResetNeuronButtonClick()
{
    m.RadiusOfReceptiveField = DefaultRadiusOfReceptiveField;
    m.ExponentialDecay = DefaultExponentialDecay;
    m.DistanceToSoma = DefaultDistanceToSoma;
    m.Speed = DefaultSpeed;
    m.Period = DefaultPeriod;
    const Param group[] = {Param::RadiusOfReceptiveField, Param::ExponentialDecay, Param::DistanceToSoma, Param::Speed,
                           Param::Period};
    for (Param p : group)
        Control(p).ShowValue();
    for (Param p : group)
        Control(p).SetPositionFromValue();
    CalculatePeriStimulusTimeHistogramButtonClick();
}

void TVirelonMainForm::ResetStimulusButtonClick()
{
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
    const Param group[] = {Param::RadiusOfStimulus, Param::StimulusXOffset, Param::StimulusYOffset};
    for (Param p : group)
        Control(p).ShowValue();
    for (Param p : group)
        Control(p).SetPositionFromValue();
    m.RotationOfStimulus = DefaultRotationOfStimulus;
    Control(Param::RotationOfStimulus).ShowValue();
    Control(Param::RotationOfStimulus).SetPositionFromValue();
    m.RotationOfStimulusRadians = m.RotationOfStimulus * std::numbers::pi / 180;
    CalculatePeriStimulusTimeHistogramButtonClick();
}

void TVirelonMainForm::ResetPSTHButtonClick()
{
    m.SpontaneousActivity = DefaultSpontaneousActivity;
    m.TimeScale = DefaultTimeScale;
    Control(Param::SpontaneousActivity).ShowValue();
    Control(Param::TimeScale).ShowValue();
    Control(Param::SpontaneousActivity).SetPositionFromValue();
    Control(Param::TimeScale).SetPositionFromValue();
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
