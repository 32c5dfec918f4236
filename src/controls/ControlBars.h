/*
 * Forwards the ParameterBars calls to the track bar and edit of the control found at the Param's
 * integer value, so code written against plain bars drives the real widgets.
 */
#pragma once
// The thirteen parameter controls as the Qt-free steps see their bars and edits.

#include "controls/ParameterControl.h"
#include "model/Settle.h"

#include <array>

namespace virelon {

class ControlBars : public ParameterBars {
public:
    explicit ControlBars(const std::array<ParameterControl*, ParamCount>& controls) : controls_(controls) {}

    int Min(Param p) const override { return control(p).Bar()->Min(); }
    int Max(Param p) const override { return control(p).Bar()->Max(); }
    int Position(Param p) const override { return control(p).Bar()->Position(); }
    void SetPosition(Param p, int position, bool keepValue = false) override
    {
        // Through the control, not straight to its bar: the control keeps keepValue where its own
        // change handler reads it.
        control(p).SetPosition(position, keepValue);
    }
    void SetMin(Param p, int min) override { control(p).Bar()->SetMin(min); }
    void SetMax(Param p, int max) override { control(p).Bar()->SetMax(max); }
    void ShowValue(Param p) override { control(p).ShowValue(); }
    std::string Text(Param p) const override { return control(p).Edit()->text().toStdString(); }

protected:
    ParameterControl& control(Param p) const { return *controls_[static_cast<int>(p)]; }

private:
    // A reference, not a copy: the array must outlive this object, and its pointers must be set
    // before a control is used.
    const std::array<ParameterControl*, ParamCount>& controls_;
};

} // namespace virelon
