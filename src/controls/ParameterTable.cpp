#include "controls/ParameterTable.h"

namespace virelon {

using KA = KeysAccepted;
using CO = CommitOrder;
using FU = FollowUp;
using CE = ChangeExtra;

#define DBL(name) RangeOf(Param::name), &Model::name##BeforeEdit, nullptr
#define INT(name) RangeOf(Param::name), nullptr, &Model::name##BeforeEdit

// clang-format off
const std::array<ParameterRow, ParamCount> ParameterTable = {{
    {DBL(RadiusOfReceptiveField), "RadiusOfReceptiveFieldEdit", "Radius of receptive field",
     1, false,
     KA::DigitsAndPoint, CO::BarFirst, FU::Neuron, CE::None, FU::None},
    {DBL(ExponentialDecay), "ExponentialDecayEdit", "Dendritic attenuation (exponential decay constant)",
     50, true,
     KA::DigitsAndPoint, CO::ValueFirst, FU::Neuron, CE::None, FU::Neuron},
    {DBL(DistanceToSoma), "DistanceToSomaEdit", "Distance to soma",
     1, true,
     KA::DigitsAndPoint, CO::BarFirst, FU::Neuron, CE::None, FU::Neuron},
    {DBL(Speed), "SpeedEdit", "Speed",
     1, true,
     KA::DigitsAndPoint, CO::BarFirst, FU::Neuron, CE::None, FU::Neuron},
    {DBL(Period), "PeriodEdit", "Period",
     1, true,
     KA::DigitsAndPoint, CO::BarFirst, FU::Neuron, CE::None, FU::Neuron},
    {DBL(RadiusOfStimulus), "RadiusOfStimulusEdit", "Size of stimulus",
     10, true,
     KA::DigitsAndPoint, CO::BarFirst, FU::Stimulus, CE::StimulusPreview, FU::Stimulus},
    {DBL(StimulusXOffset), "StimulusXOffsetEdit", "Stimulus X offset",
     10, true,
     KA::DigitsAndPoint, CO::BarFirst, FU::Stimulus, CE::StimulusPreview, FU::Stimulus},
    {DBL(StimulusYOffset), "StimulusYOffsetEdit", "Stimulus Y offset",
     10, true,
     KA::DigitsAndPoint, CO::BarFirst, FU::Stimulus, CE::StimulusPreview, FU::Stimulus},
    {DBL(RotationOfStimulus), "RotationOfStimulusEdit", "Rotation of stimulus (degrees)",
     10, true,
     KA::DigitsAndPoint, CO::BarFirst, FU::Stimulus, CE::Radians, FU::Stimulus},
    {DBL(SpontaneousActivity), "SpontaneousActivityEdit", "Spontaneous activity",
     1, true,
     KA::DigitsAndPoint, CO::ValueFirst, FU::Psth, CE::None, FU::Psth},
    {DBL(TimeScale), "TimeScaleEdit", "Time scale",
     50, true,
     KA::DigitsAndPoint, CO::ValueFirst, FU::Psth, CE::None, FU::Psth},
    {INT(PSTHbegin), "PSTHbeginLabeledEdit", "begin from (PSTH output starting point)",
     1, true,
     KA::DigitsOnly, CO::ValueFirst, FU::None, CE::RangeMarkers, FU::None},
    {INT(PSTHend), "PSTHendLabeledEdit", "end at (PSTH output ending point)",
     1, true,
     KA::DigitsAndPoint, CO::EndBarThenInteger, FU::Neuron, CE::RangeMarkers, FU::None},
}};
// clang-format on

#undef DBL
#undef INT

} // namespace virelon
