/*
 * Carries model values to the bars and their edits in a fixed order. ApplyLoadedState clamps the
 * model, shows and settles the values, has the PSTH computed and settles the range bars last.
 * PlainBars holds ranges, positions and texts itself but refers to a Model it does not own, and a
 * changed position can write back into that model.
 */
#include "model/Settle.h"

#include "model/NumberText.h"

#include <algorithm>

namespace virelon {

void SettleKeepingValue(const Model& m, ParameterBars& bars, Param p)
{
    // ExponentialDecay 0.0125 at scale 1000 moves its bar to 12, and the model keeps 0.0125
    // because 12.5 lies within the range.
    const double value = ValueOf(m, p);
    const int scale = RangeOf(p).Scale;
    bars.SetPosition(p, ScaledPosition(value, scale), InsideBarRange(value, scale, bars.Min(p), bars.Max(p)));
}

void SetRangeBarLimits(const Model& m, ParameterBars& bars)
{
    bars.SetMin(Param::PSTHbegin, 0);
    bars.SetMin(Param::PSTHend, 0);
    bars.SetMax(Param::PSTHbegin, m.TurnOffSignalPSTHResponse);
    bars.SetMax(Param::PSTHend, m.TurnOffSignalPSTHResponse);
}

void SettleRangeBars(Model& m, ParameterBars& bars)
{
    // The limits come first because SetPosition clamps into them: a PSTHend of 180 would otherwise
    // stop at an old maximum of 100.
    SetRangeBarLimits(m, bars);
    bars.SetPosition(Param::PSTHbegin, m.PSTHbegin);
    bars.SetPosition(Param::PSTHend, m.PSTHend);
    // SetPosition leaves the edit alone when the bar does not move, so both are shown explicitly.
    bars.ShowValue(Param::PSTHbegin);
    bars.ShowValue(Param::PSTHend);
}

void TakeFieldValuesFromEdits(Model& m, const ParameterBars& bars)
{
    m.DistanceToSoma = TextToFloat(bars.Text(Param::DistanceToSoma));
    m.Speed = TextToFloat(bars.Text(Param::Speed));
    m.Period = TextToFloat(bars.Text(Param::Period));
}

bool ApplyLoadedState(Model& m, ParameterBars& bars, LoadedStateSteps& steps)
{
    ClampValuesReadFromFile(m);
    for (Param p : {Param::RadiusOfReceptiveField, Param::DistanceToSoma, Param::Speed, Param::Period,
                    Param::ExponentialDecay})
        bars.ShowValue(p);
    for (Param p : FieldBarsSettledFirst)
        SettleKeepingValue(m, bars, p);
    bars.ShowValue(Param::RotationOfStimulus);
    for (Param p : {Param::RadiusOfStimulus, Param::StimulusXOffset, Param::StimulusYOffset,
                    Param::SpontaneousActivity, Param::TimeScale})
        bars.ShowValue(p);
    steps.ShowStimulusType();
    steps.ShowInverted();
    for (Param p : BarsSettledAfterTheStimulusType)
        SettleKeepingValue(m, bars, p);
    // The whole chain, in the mode PSTHNormalMode holds. A failure (a Speed of 0 from a
    // hand-edited file) leaves the remaining steps to run, so that the value can be corrected.
    m.PSTHComputing = 0;
    const bool computed = steps.ComputePsth();
    SettleRangeBars(m, bars);
    return computed;
}

PlainBars::PlainBars(Model& m) : m_(m)
{
    // TimeScale, whose Min is 1, starts at 1 and the other bars at 0; the model is not touched.
    for (const ParameterRange& r : ParameterRanges) {
        Bar& b = bar(r.Id);
        b.Min = r.Min;
        b.Max = r.Max;
        b.Position = std::clamp(0, r.Min, r.Max);
    }
}

void PlainBars::SetPosition(Param p, int position, bool keepValue)
{
    Bar& b = bar(p);
    // Clamping precedes the comparison, so asking a bar already at its maximum of 150 for 200 is
    // no move and the model keeps its value.
    position = std::clamp(position, b.Min, b.Max);
    if (position == b.Position)
        return;
    b.Position = position;
    if (!keepValue)
        SetValueFromBar(m_, p, position);
    // Comes after the model write, since the text is made from the model's value.
    ShowValue(p);
}

void PlainBars::SetMin(Param p, int min)
{
    Bar& b = bar(p);
    // Raising Max along with Min keeps the range ordered, as std::clamp requires.
    b.Min = min;
    b.Max = std::max(b.Max, min);
    b.Position = std::clamp(b.Position, b.Min, b.Max);
}

void PlainBars::SetMax(Param p, int max)
{
    Bar& b = bar(p);
    b.Max = max;
    b.Min = std::min(b.Min, max);
    b.Position = std::clamp(b.Position, b.Min, b.Max);
}

void PlainBars::ShowValue(Param p) { bar(p).Text = ValueText(m_, p); }

} // namespace virelon
