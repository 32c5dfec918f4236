#pragma once
// The thirteen edited parameters as one table: each row says how its edit, its track bar and its
// commit behave, so one family of handlers serves them all.

#include "model/ParameterRanges.h"

#include <array>
#include <cstdint>

namespace virelon {

enum class KeysAccepted { DigitsAndPoint, DigitsOnly };
// BarFirst: the bar takes the typed value, the value is read back from the edit.
// ValueFirst: the value takes the typed number, then the bar follows.
// EndBarThenInteger: the bar from the text read as a real number, the value from the text read
// as an integer.
enum class CommitOrder { BarFirst, ValueFirst, EndBarThenInteger };
enum class FollowUp { None, Neuron, Stimulus, Psth };
enum class ChangeExtra { None, StimulusPreview, Radians, RangeMarkers };

// The model value, caption, default, scale and range come from the Qt-free table; the edit is
// Name + "Edit" (or "LabeledEdit"), the bar Name + "TrackBar".
struct ParameterRow : ParameterRange {
    double Model::*BeforeEdit = nullptr;
    std::int32_t Model::*IntBeforeEdit = nullptr;
    const char* EditName;
    int Frequency;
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
