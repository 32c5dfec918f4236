#pragma once
// The thirteen edited parameters as one table: each row says how its edit, its track bar and its
// commit behave, so one family of handlers serves them all.

#include "model/Model.h"

#include <array>
#include <cstdint>

namespace virelon {

enum class Param {
    RadiusOfReceptiveField,
    ExponentialDecay,
    DistanceToSoma,
    Speed,
    Period,
    RadiusOfStimulus,
    StimulusXOffset,
    StimulusYOffset,
    RotationOfStimulus,
    SpontaneousActivity,
    TimeScale,
    PSTHbegin,
    PSTHend,
};
inline constexpr int ParamCount = 13;

enum class KeysAccepted { DigitsAndPoint, DigitsOnly };
// BarFirst: the bar takes the typed value, the value is read back from the edit.
// ValueFirst: the value takes the typed number, then the bar follows.
// EndBarThenInteger: the bar from the text read as a real number, the value from the text read
// as an integer.
enum class CommitOrder { BarFirst, ValueFirst, EndBarThenInteger };
enum class FollowUp { None, Neuron, Stimulus, Psth };
enum class ChangeExtra { None, StimulusPreview, Radians, RangeMarkers };

struct ParameterRow {
    Param Id;
    const char* Name;    // model value; the edit is Name + "Edit" (or "LabeledEdit"), the bar Name + "TrackBar"
    const char* EditName;
    const char* Caption; // label caption as created
    double Model::*Value = nullptr;                 // double parameters
    double Model::*BeforeEdit = nullptr;
    std::int32_t Model::*IntValue = nullptr;        // integer parameters
    std::int32_t Model::*IntBeforeEdit = nullptr;
    double Default;
    int Scale;
    int Min, Max, Frequency; // the bar's range as the window creates it
    bool Enabled;
    KeysAccepted Keys;
    CommitOrder Order;
    FollowUp ReturnFollowUp;
    ChangeExtra Extra;
    FollowUp ReleaseFollowUp;
};

extern const std::array<ParameterRow, ParamCount> ParameterTable;

inline const ParameterRow& RowOf(Param id) { return ParameterTable[static_cast<int>(id)]; }

} // namespace virelon
