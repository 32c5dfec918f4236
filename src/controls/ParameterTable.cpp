/*
 * Fills the constant table that tells the shared handlers how each parameter's edit, bar and
 * commit behave. RowOf indexes it by the numeric value of Param, so the rows must stand in the
 * order of that enum; two swapped rows would still compile and give each parameter the other's
 * settings. Each row is an aggregate: the range data, the two before-edit pointers, then the
 * remaining fields in the order ParameterRow declares them.
 */
#include "controls/ParameterTable.h"

namespace virelon {

using KA = KeysAccepted;
using CO = CommitOrder;
using FU = FollowUp;
using CE = ChangeExtra;

// Supplies a row's first three initialisers: DBL(Speed) gives RangeOf(Param::Speed),
// &Model::SpeedBeforeEdit, nullptr.
#define DBL(name) RangeOf(Param::name), &Model::name##BeforeEdit, nullptr
// The same three slots for an integer parameter, with the null in the double slot, so a row sets
// just one of the two pointers.
#define INT(name) RangeOf(Param::name), nullptr, &Model::name##BeforeEdit

// clang-format off
const std::array<ParameterRow, ParamCount> ParameterTable = {{
    {DBL(RadiusOfReceptiveField), "RadiusOfReceptiveFieldEdit", 1, false,
     KA::DigitsAndPoint, CO::BarFirst, FU::Neuron, CE::None, FU::None},
    {DBL(ExponentialDecay), "ExponentialDecayEdit", 50, true,
     KA::DigitsAndPoint, CO::ValueFirst, FU::Neuron, CE::None, FU::Neuron},
    {DBL(DistanceToSoma), "DistanceToSomaEdit", 1, true,
     KA::DigitsAndPoint, CO::BarFirst, FU::Neuron, CE::None, FU::Neuron},
    {DBL(Speed), "SpeedEdit", 1, true,
     KA::DigitsAndPoint, CO::BarFirst, FU::Neuron, CE::None, FU::Neuron},
    {DBL(Period), "PeriodEdit", 1, true,
     KA::DigitsAndPoint, CO::BarFirst, FU::Neuron, CE::None, FU::Neuron},
    {DBL(RadiusOfStimulus), "RadiusOfStimulusEdit", 10, true,
     KA::DigitsAndPoint, CO::BarFirst, FU::Stimulus, CE::StimulusPreview, FU::Stimulus},
    {DBL(StimulusXOffset), "StimulusXOffsetEdit", 10, true,
     KA::DigitsAndPoint, CO::BarFirst, FU::Stimulus, CE::StimulusPreview, FU::Stimulus},
    {DBL(StimulusYOffset), "StimulusYOffsetEdit", 10, true,
     KA::DigitsAndPoint, CO::BarFirst, FU::Stimulus, CE::StimulusPreview, FU::Stimulus},
    {DBL(RotationOfStimulus), "RotationOfStimulusEdit", 10, true,
     KA::DigitsAndPoint, CO::BarFirst, FU::Stimulus, CE::Radians, FU::Stimulus},
    {DBL(SpontaneousActivity), "SpontaneousActivityEdit", 1, true,
     KA::DigitsAndPoint, CO::ValueFirst, FU::Psth, CE::None, FU::Psth},
    {DBL(TimeScale), "TimeScaleEdit", 50, true,
     KA::DigitsAndPoint, CO::ValueFirst, FU::Psth, CE::None, FU::Psth},
    {INT(PSTHbegin), "PSTHbeginLabeledEdit", 1, true,
     KA::DigitsOnly, CO::ValueFirst, FU::None, CE::RangeMarkers, FU::None},
    {INT(PSTHend), "PSTHendLabeledEdit", 1, true,
     KA::DigitsAndPoint, CO::EndBarThenInteger, FU::Neuron, CE::RangeMarkers, FU::None},
}};
// clang-format on

#undef DBL
#undef INT

} // namespace virelon
