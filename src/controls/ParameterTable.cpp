#include "controls/ParameterTable.h"

namespace virelon {

using KA = KeysAccepted;
using CO = CommitOrder;
using FU = FollowUp;
using CE = ChangeExtra;

#define DBL(name) &Model::name, &Model::name##BeforeEdit, nullptr, nullptr
#define INT(name) nullptr, nullptr, &Model::name, &Model::name##BeforeEdit

// clang-format off
const std::array<ParameterRow, ParamCount> ParameterTable = {{
    {Param::RadiusOfReceptiveField, "RadiusOfReceptiveField", "RadiusOfReceptiveFieldEdit", "Radius of receptive field",
     DBL(RadiusOfReceptiveField), DefaultRadiusOfReceptiveField, 1, 0, 150, 1, false,
     KA::DigitsAndPoint, CO::BarFirst, FU::Neuron, CE::None, FU::None},
    {Param::ExponentialDecay, "ExponentialDecay", "ExponentialDecayEdit", "Dendritic attenuation (exponential decay constant)",
     DBL(ExponentialDecay), DefaultExponentialDecay, 1000, 0, 1000, 50, true,
     KA::DigitsAndPoint, CO::ValueFirst, FU::Neuron, CE::None, FU::Neuron},
    {Param::DistanceToSoma, "DistanceToSoma", "DistanceToSomaEdit", "Distance to soma",
     DBL(DistanceToSoma), DefaultDistanceToSoma, 1, 0, 50, 1, true,
     KA::DigitsAndPoint, CO::BarFirst, FU::Neuron, CE::None, FU::Neuron},
    {Param::Speed, "Speed", "SpeedEdit", "Speed",
     DBL(Speed), DefaultSpeed, 1, 0, 26, 1, true,
     KA::DigitsAndPoint, CO::BarFirst, FU::Neuron, CE::None, FU::Neuron},
    {Param::Period, "Period", "PeriodEdit", "Period",
     DBL(Period), DefaultPeriod, 1, 0, 15, 1, true,
     KA::DigitsAndPoint, CO::BarFirst, FU::Neuron, CE::None, FU::Neuron},
    {Param::RadiusOfStimulus, "RadiusOfStimulus", "RadiusOfStimulusEdit", "Size of stimulus",
     DBL(RadiusOfStimulus), DefaultRadiusOfStimulus, 1, 0, ImageWidth * 6 / 5, 10, true,
     KA::DigitsAndPoint, CO::BarFirst, FU::Stimulus, CE::StimulusPreview, FU::Stimulus},
    {Param::StimulusXOffset, "StimulusXOffset", "StimulusXOffsetEdit", "Stimulus X offset",
     DBL(StimulusXOffset), DefaultStimulusXOffset, 1, -(ImageWidth / 2), ImageWidth / 2, 10, true,
     KA::DigitsAndPoint, CO::BarFirst, FU::Stimulus, CE::StimulusPreview, FU::Stimulus},
    {Param::StimulusYOffset, "StimulusYOffset", "StimulusYOffsetEdit", "Stimulus Y offset",
     DBL(StimulusYOffset), DefaultStimulusYOffset, 1, -(ImageHeight / 2), ImageHeight / 2, 10, true,
     KA::DigitsAndPoint, CO::BarFirst, FU::Stimulus, CE::StimulusPreview, FU::Stimulus},
    {Param::RotationOfStimulus, "RotationOfStimulus", "RotationOfStimulusEdit", "Rotation of stimulus (degrees)",
     DBL(RotationOfStimulus), DefaultRotationOfStimulus, 1, 0, 180, 10, true,
     KA::DigitsAndPoint, CO::BarFirst, FU::Stimulus, CE::Radians, FU::Stimulus},
    {Param::SpontaneousActivity, "SpontaneousActivity", "SpontaneousActivityEdit", "Spontaneous activity",
     DBL(SpontaneousActivity), DefaultSpontaneousActivity, 1, 0, 100, 1, true,
     KA::DigitsAndPoint, CO::ValueFirst, FU::Psth, CE::None, FU::Psth},
    {Param::TimeScale, "TimeScale", "TimeScaleEdit", "Time scale",
     DBL(TimeScale), DefaultTimeScale, 1000, 1, 1000, 50, true,
     KA::DigitsAndPoint, CO::ValueFirst, FU::Psth, CE::None, FU::Psth},
    {Param::PSTHbegin, "PSTHbegin", "PSTHbeginLabeledEdit", "begin from (PSTH output starting point)",
     INT(PSTHbegin), DefaultPSTHbegin, 1, 0, 100, 1, true,
     KA::DigitsOnly, CO::ValueFirst, FU::None, CE::RangeMarkers, FU::None},
    {Param::PSTHend, "PSTHend", "PSTHendLabeledEdit", "end at (PSTH output ending point)",
     INT(PSTHend), DefaultPSTHend, 1, 0, 100, 1, true,
     KA::DigitsAndPoint, CO::EndBarThenInteger, FU::Neuron, CE::RangeMarkers, FU::None},
}};
// clang-format on

#undef DBL
#undef INT

} // namespace virelon
