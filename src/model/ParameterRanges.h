#pragma once
// The thirteen edited parameters without their widgets: which model value each one is, its
// default, its track-bar scale and range, and the clamping that values read from a settings or
// parameter file go through before the window shows them. The window and any program that reads
// the same files call this one copy.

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

struct ParameterRange {
    Param Id;
    const char* Name;                         // the model value's name
    double Model::*Value = nullptr;           // double parameters
    std::int32_t Model::*IntValue = nullptr;  // integer parameters
    double Default;
    int Scale;     // a bar position is Floor(value * Scale)
    int Min, Max;  // the bar's range as the window creates it
};

// clang-format off
inline constexpr std::array<ParameterRange, ParamCount> ParameterRanges = {{
    {Param::RadiusOfReceptiveField, "RadiusOfReceptiveField", &Model::RadiusOfReceptiveField, nullptr, DefaultRadiusOfReceptiveField, 1, 0, 150},
    {Param::ExponentialDecay, "ExponentialDecay", &Model::ExponentialDecay, nullptr, DefaultExponentialDecay, 1000, 0, 1000},
    {Param::DistanceToSoma, "DistanceToSoma", &Model::DistanceToSoma, nullptr, DefaultDistanceToSoma, 1, 0, 50},
    {Param::Speed, "Speed", &Model::Speed, nullptr, DefaultSpeed, 1, 0, 26},
    {Param::Period, "Period", &Model::Period, nullptr, DefaultPeriod, 1, 0, 15},
    {Param::RadiusOfStimulus, "RadiusOfStimulus", &Model::RadiusOfStimulus, nullptr, DefaultRadiusOfStimulus, 1, 0, ImageWidth * 6 / 5},
    {Param::StimulusXOffset, "StimulusXOffset", &Model::StimulusXOffset, nullptr, DefaultStimulusXOffset, 1, -(ImageWidth / 2), ImageWidth / 2},
    {Param::StimulusYOffset, "StimulusYOffset", &Model::StimulusYOffset, nullptr, DefaultStimulusYOffset, 1, -(ImageHeight / 2), ImageHeight / 2},
    {Param::RotationOfStimulus, "RotationOfStimulus", &Model::RotationOfStimulus, nullptr, DefaultRotationOfStimulus, 1, 0, 180},
    {Param::SpontaneousActivity, "SpontaneousActivity", &Model::SpontaneousActivity, nullptr, DefaultSpontaneousActivity, 1, 0, 100},
    {Param::TimeScale, "TimeScale", &Model::TimeScale, nullptr, DefaultTimeScale, 1000, 1, 1000},
    {Param::PSTHbegin, "PSTHbegin", nullptr, &Model::PSTHbegin, DefaultPSTHbegin, 1, 0, 100},
    {Param::PSTHend, "PSTHend", nullptr, &Model::PSTHend, DefaultPSTHend, 1, 0, 100},
}};
// clang-format on

inline constexpr const ParameterRange& RangeOf(Param id) { return ParameterRanges[static_cast<int>(id)]; }

// The bars that take the values of a loaded file (or of the settings) and keep those inside their
// range exact, in the order they are moved: the field's first, the others once the stimulus type
// is shown. The window and the companion's stand-in for it both follow these.
inline constexpr std::array<Param, 4> FieldBarsSettledFirst{Param::RadiusOfReceptiveField, Param::DistanceToSoma,
                                                            Param::Speed, Param::Period};
inline constexpr std::array<Param, 7> BarsSettledAfterTheStimulusType{
    Param::RadiusOfStimulus,   Param::StimulusXOffset, Param::StimulusYOffset,    Param::RotationOfStimulus,
    Param::ExponentialDecay,   Param::TimeScale,       Param::SpontaneousActivity};

// The stimulus build works in radians: degrees * pi first, then / 180.
double RadiansOf(double degrees);

// The bar position for a value, before the bar clamps it into its range: Floor(value * scale),
// the product rounded to a double first (0.3 * 1000 gives 300). Huge values saturate; NaN throws
// "Invalid floating point operation".
std::int32_t ScaledPosition(double value, int scale);
// The value a bar position stands for: position / scale.
double ValueAtPosition(std::int32_t position, int scale);
// Whether value * scale lies within min..max (never for NaN). When the settings or a loaded file
// are applied to the controls, such a value stays exact while its bar shows its floor.
bool InsideBarRange(double value, int scale, int min, int max);

// The clamping that values read from a file go through before the controls show them:
// - a negative RadiusOfReceptiveField, DistanceToSoma, Speed or Period becomes 1;
// - the rotation in radians follows the degrees;
// - a SpontaneousActivity of 0 or below becomes 0, a TimeScale of 0 or below becomes 1, a
//   negative RadiusOfStimulus becomes 0;
// - a StimulusType other than 1 or 2 becomes 1.
// ExponentialDecay, the offsets and the rotation keep their values, and a 0 stays 0 where only
// negatives are clamped (the builds report it). The window then hands each value to its track
// bar, which clamps the position into the bar's range (ScaledPosition, ValueAtPosition).
void ClampValuesReadFromFile(Model& m);

} // namespace virelon
