// The four Reset buttons: each restores the defaults of its tab's parameters, writes them into
// the edits and bars, and recomputes (the experiment range recomputes nothing).

#include "app/MainForm.h"
#include "controls/ErrorReport.h"

#include "model/NumberText.h"

#include <QCheckBox>
#include <QRadioButton>


namespace virelon {

// The defaults of the group; then the edits' texts, then the bars' positions, each in the group's
// order; a bar that moves runs its change handler.
void TVirelonMainForm::ResetGroup(std::initializer_list<Param> group)
{
    SetDefaults(group);
    for (Param p : group)
        Control(p).ShowValue();
    for (Param p : group)
        Control(p).SetPositionFromValue();
}

void TVirelonMainForm::SetDefaults(std::initializer_list<Param> group)
{
    for (Param p : group)
        SetValueOf(m, p, RangeOf(p).Default);
}

void TVirelonMainForm::ResetNeuronButtonClick()
{
    ResetGroup({Param::RadiusOfReceptiveField, Param::ExponentialDecay, Param::DistanceToSoma, Param::Speed,
                Param::Period});
    CalculatePeriStimulusTimeHistogramButtonClick();
}

void TVirelonMainForm::ResetStimulusButtonClick()
{
    // The radio button's and the check box's builds fail as the final chain does: one box.
    GuardedOncePerFault([this] {
        // The stimulus type's own build, if its button changes, sees the new values but the rotation
        // in radians as it was.
        SetDefaults({Param::RadiusOfStimulus, Param::StimulusXOffset, Param::StimulusYOffset, Param::RotationOfStimulus});
        m.InvertedStimulus = DefaultInvertedStimulus;
        m.StimulusType = DefaultStimulusType;
        if (m.StimulusType < 1 || m.StimulusType > 2)
            m.StimulusType = 1;
        CheckStimulusTypeControls();
        InvertedStimulusCheckBox->setChecked(m.InvertedStimulus != 0);
        ResetGroup({Param::RadiusOfStimulus, Param::StimulusXOffset, Param::StimulusYOffset});
        ResetGroup({Param::RotationOfStimulus});
        m.RotationOfStimulusRadians = RadiansOf(m.RotationOfStimulus);
        CalculatePeriStimulusTimeHistogramButtonClick();
    });
}

void TVirelonMainForm::ResetPSTHButtonClick()
{
    ResetGroup({Param::SpontaneousActivity, Param::TimeScale});
    CalculatePeriStimulusTimeHistogramButtonClick();
}

void TVirelonMainForm::ResetCircularExperimentButtonClick()
{
    m.PSTHbegin = DefaultPSTHbegin;
    m.PSTHend = DefaultPSTHend;
    SettleRangeBars(m, bars_);
}

} // namespace virelon
