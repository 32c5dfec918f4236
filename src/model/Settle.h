#pragma once
// How the values of a settings or parameter file reach the thirteen bars. The window's controls
// and the companion's plain bars both go through this one step, so the same file leaves the same
// values, whether a window shows them or not.

#include "model/Model.h"
#include "model/ParameterRanges.h"

#include <array>
#include <string>

namespace virelon {

// The thirteen bars with their edits, as the settle step sees them.
class ParameterBars {
public:
    virtual ~ParameterBars() = default;
    virtual int Min(Param p) const = 0;
    virtual int Max(Param p) const = 0;
    virtual int Position(Param p) const = 0;
    // Clamps into the range. A real change runs the bar's change handler: the value takes the
    // position's value (not with `keepValue`), and the edit shows the value.
    virtual void SetPosition(Param p, int position, bool keepValue = false) = 0;
    // A new end of the range clamps the position silently; a minimum above the maximum raises the
    // maximum, and the reverse.
    virtual void SetMin(Param p, int min) = 0;
    virtual void SetMax(Param p, int max) = 0;
    // The edit shows the model value (ValueText).
    virtual void ShowValue(Param p) = 0;
    // What the edit shows.
    virtual std::string Text(Param p) const = 0;
};

// The steps of applying a file that are not the bars'.
class LoadedStateSteps {
public:
    virtual ~LoadedStateSteps() = default;
    // The radio buttons and the rotation controls show StimulusType.
    virtual void ShowStimulusType() = 0;
    // The check box shows InvertedStimulus.
    virtual void ShowInverted() = 0;
    // The whole PSTH computation. False when it failed and the failure has been reported; a step
    // that does not report a failure throws it.
    virtual bool ComputePsth() = 0;
};

// Applies the model's values, as a file left them, to the bars: the values are clamped
// (ClampValuesReadFromFile); the field's edits and bars, the stimulus type, the check box, the
// other bars take them; the PSTH is computed; the range bars reach from 0 to the switch-off point
// and take the range. A value inside its bar's range stays exact (the bar shows its floor); one
// outside is pulled to the bar's end when the bar moves, and stays as it is when the bar stood
// there already. Returns whether the PSTH computation succeeded.
bool ApplyLoadedState(Model& m, ParameterBars& bars, LoadedStateSteps& steps);

// The bar takes the value's position; the value stays exact when it lies inside the bar's range.
void SettleKeepingValue(const Model& m, ParameterBars& bars, Param p);

// Both range bars reach from 0 to the switch-off point: both minimums, then both maximums.
void SetRangeBarLimits(const Model& m, ParameterBars& bars);

// The range bars within 0 .. switch-off point take PSTHbegin and PSTHend; the edits show them.
void SettleRangeBars(Model& m, ParameterBars& bars);

// The field build takes Distance to soma, parameter #1 and parameter #2 from their edits. Throws
// "... is an invalid float" for a text that is no number.
void TakeFieldValuesFromEdits(Model& m, const ParameterBars& bars);

// Thirteen bars without a window, each with the text its edit would show, on one model.
class PlainBars : public ParameterBars {
public:
    // Every bar in its range as the window creates it, at 0 clamped into it; the edits empty.
    explicit PlainBars(Model& m);

    int Min(Param p) const override { return bar(p).Min; }
    int Max(Param p) const override { return bar(p).Max; }
    int Position(Param p) const override { return bar(p).Position; }
    void SetPosition(Param p, int position, bool keepValue = false) override;
    void SetMin(Param p, int min) override;
    void SetMax(Param p, int max) override;
    void ShowValue(Param p) override;
    std::string Text(Param p) const override { return bar(p).Text; }
    // Every bar as `other` stands: range, position and edit text, without running a handler.
    void TakeBarsOf(const PlainBars& other) { bars_ = other.bars_; }

private:
    struct Bar {
        int Min = 0, Max = 0, Position = 0;
        std::string Text;
    };
    Bar& bar(Param p) { return bars_[static_cast<int>(p)]; }
    const Bar& bar(Param p) const { return bars_[static_cast<int>(p)]; }

    Model& m_;
    std::array<Bar, ParamCount> bars_{};
};

} // namespace virelon
