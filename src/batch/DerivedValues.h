#pragma once
// The values the receptive field and the PSTH derive from the parameters, in the order the
// derived command prints them: the companion and the Python module read this one list.

#include "model/Model.h"

#include <array>
#include <cstdint>

namespace virelon::batch {

struct DerivedValue {
    const char* Name;
    double Model::*Real = nullptr;
    std::int32_t Model::*Integer = nullptr;
    double Of(const Model& m) const { return Real ? m.*Real : m.*Integer; }
};

inline constexpr std::array<DerivedValue, 6> DerivedValues{{
    {"RadiusOfReceptiveField", &Model::RadiusOfReceptiveField},
    {"MaxArrivalDelay", &Model::MaxArrivalDelay},
    {"SignalOnDuration", &Model::SignalOnDuration},
    {"PSTHDuration", &Model::PSTHDuration},
    {"TurnOffSignalPSTHResponse", nullptr, &Model::TurnOffSignalPSTHResponse},
    {"PSTHEndPoint", nullptr, &Model::PSTHEndPoint},
}};

} // namespace virelon::batch
