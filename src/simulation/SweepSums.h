#pragma once
// A radius of the experiment's sweep recorded without the whole computation: from running sums
// for a centred disc, from masked sums for any other centred stimulus (RadiusSweep.h,
// MaskedSweep.h). Where neither applies the caller runs the whole computation.

#include "model/Model.h"
#include "simulation/MaskedSweep.h"
#include "simulation/RadiusSweep.h"

namespace virelon::sim {

class SweepSums {
public:
    // See DiscSweep::RecordRadius and MaskedSweep::RecordRadius.
    bool RecordRadius(Model& m)
    {
        last_ = disc_.RecordRadius(m) ? Way::Disc : masked_.RecordRadius(m) ? Way::Masked : Way::None;
        return last_ != Way::None;
    }

    // PSTHOutput and LastOnResponse as the whole computation leaves them for the radius last
    // recorded; only after a RecordRadius that returned true.
    void FillPsth(Model& m)
    {
        if (last_ == Way::Disc)
            disc_.FillPsth(m);
        else if (last_ == Way::Masked)
            masked_.FillPsth(m);
    }

private:
    enum class Way { None, Disc, Masked };
    DiscSweep disc_;
    MaskedSweep masked_;
    Way last_ = Way::None;
};

} // namespace virelon::sim
