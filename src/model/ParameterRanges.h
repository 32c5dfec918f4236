#pragma once
// The one table of the thirteen edited parameters, without their widgets: what each one is called
// in the window, in the code and in the files, its unit, its range and what it means; which model
// value it is, its default, its track-bar scale, and the clamping that values read from a settings
// or parameter file go through before the window shows them. The window's controls and tooltips,
// the companion and the documentation's parameter table all take these from here.

#include "model/Model.h"
#include "model/Translatable.h"

#include <array>
#include <cstdint>
#include <string>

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

// The largest radius a receptive field can have: the radius search ends at the picture's edge.
inline constexpr int LargestFieldRadius = ImageWidth / 2 - 1;

// Where the top of a parameter's range comes from: the bar's Max as the window creates it, or a
// value the program finds while it runs (the field radius is a result; the PSTH range bars end at
// the point where the stimulus is switched off).
enum class RangeTop { BarMax, LargestFieldRadius, SwitchOffPoint };

struct ParameterRange {
    Param Id;
    const char* Name;    // the model value's name, as the code and the edits' names use it
    const char* Caption; // the label the window shows beside the edit
    const char* Section; // the section of the settings and parameter files
    const char* SettingsKey;
    const char* ParameterFileKey = nullptr; // nullptr: a saved parameter file does not hold it
    const char* Unit;
    double Model::*Value = nullptr;           // double parameters
    std::int32_t Model::*IntValue = nullptr;  // integer parameters
    double Default;
    int Scale;     // a bar position is Floor(value * Scale)
    int Min, Max;  // the bar's range as the window creates it
    RangeTop Top = RangeTop::BarMax;
    // One sentence for students, then an optional remark. "{caption}", "{unit}" and "{range}"
    // stand for this row's caption, unit and RangeText, so that no text repeats what the table
    // says elsewhere and goes stale when it changes.
    const char* Meaning;
    const char* Remark = nullptr;
};

// clang-format off
inline constexpr std::array<ParameterRange, ParamCount> ParameterRanges = {{
    {.Id = Param::RadiusOfReceptiveField, .Name = "RadiusOfReceptiveField",
     .Caption = QT_TRANSLATE_NOOP("ParameterRanges", "Radius of receptive field"),
     .Section = "ReceptiveField", .SettingsKey = "RadiusOfReceptiveField", .ParameterFileKey = "RadiusOfReceptiveField",
     .Unit = QT_TRANSLATE_NOOP("ParameterRanges", "pixels"), .Value = &Model::RadiusOfReceptiveField,
     .Default = DefaultRadiusOfReceptiveField,
     .Scale = 1, .Min = 0, .Max = 150, .Top = RangeTop::LargestFieldRadius,
     .Meaning = QT_TRANSLATE_NOOP("ParameterRanges", "The radius of the receptive field in {unit}, {range}."),
     .Remark = QT_TRANSLATE_NOOP("ParameterRanges",
         "It is a result: the program finds it from the distance to the soma and parameters #1 and #2, so it "
         "cannot be typed.")},
    {.Id = Param::ExponentialDecay, .Name = "ExponentialDecay",
     .Caption = QT_TRANSLATE_NOOP("ParameterRanges", "Dendritic attenuation (exponential decay constant)"),
     .Section = "ReceptiveField", .SettingsKey = "ExponentialDecay", .ParameterFileKey = "ExponentialDecay",
     .Unit = QT_TRANSLATE_NOOP("ParameterRanges", "per pixel of path"), .Value = &Model::ExponentialDecay,
     .Default = DefaultExponentialDecay,
     .Scale = 1000, .Min = 0, .Max = 1000,
     .Meaning = QT_TRANSLATE_NOOP("ParameterRanges",
         "Dendritic attenuation: how fast a signal fades on its way to the soma, {unit}, {range}."),
     .Remark = QT_TRANSLATE_NOOP("ParameterRanges", "Larger values make the outer parts of the field weaker.")},
    {.Id = Param::DistanceToSoma, .Name = "DistanceToSoma",
     .Caption = QT_TRANSLATE_NOOP("ParameterRanges", "Distance to soma"),
     .Section = "ReceptiveField", .SettingsKey = "DistanceToSoma", .ParameterFileKey = "DistanceToSoma",
     .Unit = QT_TRANSLATE_NOOP("ParameterRanges", "pixels"), .Value = &Model::DistanceToSoma,
     .Default = DefaultDistanceToSoma,
     .Scale = 1, .Min = 0, .Max = 50,
     .Meaning = QT_TRANSLATE_NOOP("ParameterRanges",
         "How far beneath the centre of the field the soma lies, in {unit}, {range}."),
     .Remark = QT_TRANSLATE_NOOP("ParameterRanges", "Signals travel from every point of the field to the soma.")},
    {.Id = Param::Speed, .Name = "Speed", .Caption = QT_TRANSLATE_NOOP("ParameterRanges", "Parameter #1"),
     .Section = "ReceptiveField", .SettingsKey = "Parameter1", .ParameterFileKey = "Parameter1",
     .Unit = QT_TRANSLATE_NOOP("ParameterRanges", "pixels per time unit"), .Value = &Model::Speed,
     .Default = DefaultSpeed,
     .Scale = 1, .Min = 0, .Max = 26,
     .Meaning = QT_TRANSLATE_NOOP("ParameterRanges",
         "{caption}: the speed of a signal on its way to the soma, in {unit}, {range}."),
     .Remark = QT_TRANSLATE_NOOP("ParameterRanges",
         "With parameter #2 it sets the size of the centre and of the surround ring of the opposite sign "
         "(an ON centre has an OFF ring, an OFF centre an ON ring).")},
    {.Id = Param::Period, .Name = "Period", .Caption = QT_TRANSLATE_NOOP("ParameterRanges", "Parameter #2"),
     .Section = "ReceptiveField", .SettingsKey = "Parameter2", .ParameterFileKey = "Parameter2",
     .Unit = QT_TRANSLATE_NOOP("ParameterRanges", "time units"), .Value = &Model::Period, .Default = DefaultPeriod,
     .Scale = 1, .Min = 0, .Max = 15,
     .Meaning = QT_TRANSLATE_NOOP("ParameterRanges", "{caption}: the period of the signal, in {unit}, {range}."),
     .Remark = QT_TRANSLATE_NOOP("ParameterRanges",
         "Speed times period is the wavelength that shapes the centre and its surround ring of the "
         "opposite sign.")},
    {.Id = Param::RadiusOfStimulus, .Name = "RadiusOfStimulus",
     .Caption = QT_TRANSLATE_NOOP("ParameterRanges", "Size of stimulus"),
     .Section = "Stimulus", .SettingsKey = "RadiusOfStimulus", .ParameterFileKey = "RadiusOfStimulus",
     .Unit = QT_TRANSLATE_NOOP("ParameterRanges", "pixels"), .Value = &Model::RadiusOfStimulus,
     .Default = DefaultRadiusOfStimulus,
     .Scale = 1, .Min = 0, .Max = ImageWidth * 6 / 5,
     .Meaning = QT_TRANSLATE_NOOP("ParameterRanges",
         "The radius of the stimulus disc in {unit}, {range}; for a grating, half the width of one bar.")},
    {.Id = Param::StimulusXOffset, .Name = "StimulusXOffset",
     .Caption = QT_TRANSLATE_NOOP("ParameterRanges", "Stimulus X offset"),
     .Section = "Stimulus", .SettingsKey = "StimulusXOffset", .ParameterFileKey = "StimulusXOffset",
     .Unit = QT_TRANSLATE_NOOP("ParameterRanges", "pixels"), .Value = &Model::StimulusXOffset,
     .Default = DefaultStimulusXOffset,
     .Scale = 1, .Min = -(ImageWidth / 2), .Max = ImageWidth / 2,
     .Meaning = QT_TRANSLATE_NOOP("ParameterRanges",
         "How far the stimulus centre lies right (+) or left (-) of the field centre, in {unit}, {range}.")},
    // The picture's y grows downwards and the build subtracts the Y offset: a positive one lies above.
    {.Id = Param::StimulusYOffset, .Name = "StimulusYOffset",
     .Caption = QT_TRANSLATE_NOOP("ParameterRanges", "Stimulus Y offset"),
     .Section = "Stimulus", .SettingsKey = "StimulusYOffset", .ParameterFileKey = "StimulusYOffset",
     .Unit = QT_TRANSLATE_NOOP("ParameterRanges", "pixels"), .Value = &Model::StimulusYOffset,
     .Default = DefaultStimulusYOffset,
     .Scale = 1, .Min = -(ImageHeight / 2), .Max = ImageHeight / 2,
     .Meaning = QT_TRANSLATE_NOOP("ParameterRanges",
         "How far the stimulus centre lies above (+) or below (-) the field centre, in {unit}, {range}.")},
    {.Id = Param::RotationOfStimulus, .Name = "RotationOfStimulus",
     .Caption = QT_TRANSLATE_NOOP("ParameterRanges", "Rotation of stimulus (degrees)"),
     .Section = "Stimulus", .SettingsKey = "StimulusRotationAngle", .ParameterFileKey = "RotationOfStimulus",
     .Unit = QT_TRANSLATE_NOOP("ParameterRanges", "degrees"), .Value = &Model::RotationOfStimulus,
     .Default = DefaultRotationOfStimulus,
     .Scale = 1, .Min = 0, .Max = 180,
     .Meaning = QT_TRANSLATE_NOOP("ParameterRanges", "The angle of the grating's bars, in {unit}, {range}."),
     .Remark = QT_TRANSLATE_NOOP("ParameterRanges",
         "At no rotation the bars are vertical; a larger angle turns them anticlockwise, and a right angle "
         "makes them horizontal.")},
    {.Id = Param::SpontaneousActivity, .Name = "SpontaneousActivity",
     .Caption = QT_TRANSLATE_NOOP("ParameterRanges", "Spontaneous activity"),
     .Section = "PSTH", .SettingsKey = "SpontaneousActivity", .ParameterFileKey = "SpontaneousActivity",
     .Unit = QT_TRANSLATE_NOOP("ParameterRanges", "spikes per time unit"), .Value = &Model::SpontaneousActivity,
     .Default = DefaultSpontaneousActivity,
     .Scale = 1, .Min = 0, .Max = 100,
     .Meaning = QT_TRANSLATE_NOOP("ParameterRanges", "The {unit} the neuron fires without any stimulus, {range}."),
     .Remark = QT_TRANSLATE_NOOP("ParameterRanges", "It is added to every point of the PSTH.")},
    {.Id = Param::TimeScale, .Name = "TimeScale", .Caption = QT_TRANSLATE_NOOP("ParameterRanges", "Time scale"),
     .Section = "PSTH", .SettingsKey = "TimeScale", .ParameterFileKey = "TimeScale",
     .Unit = QT_TRANSLATE_NOOP("ParameterRanges", "time units"), .Value = &Model::TimeScale,
     .Default = DefaultTimeScale,
     .Scale = 1000, .Min = 1, .Max = 1000,
     .Meaning = QT_TRANSLATE_NOOP("ParameterRanges", "The time between two points of the PSTH, in {unit}, {range}."),
     .Remark = QT_TRANSLATE_NOOP("ParameterRanges",
         "Smaller values show the response in more detail but a shorter stretch of time.")},
    {.Id = Param::PSTHbegin, .Name = "PSTHbegin",
     .Caption = QT_TRANSLATE_NOOP("ParameterRanges", "begin from (PSTH output starting point)"),
     .Section = "CircularStimulusExperiment",
     .SettingsKey = "begin_PSTH_circular_stimulus_of_variable_radius_experiment",
     .Unit = QT_TRANSLATE_NOOP("ParameterRanges", "PSTH points"), .IntValue = &Model::PSTHbegin,
     .Default = DefaultPSTHbegin,
     .Scale = 1, .Min = 0, .Max = 100, .Top = RangeTop::SwitchOffPoint,
     .Meaning = QT_TRANSLATE_NOOP("ParameterRanges",
         "The first PSTH point of the range the experiment averages, {range}."),
     .Remark = QT_TRANSLATE_NOOP("ParameterRanges", "The range is marked on the PSTH picture.")},
    {.Id = Param::PSTHend, .Name = "PSTHend",
     .Caption = QT_TRANSLATE_NOOP("ParameterRanges", "end at (PSTH output ending point)"),
     .Section = "CircularStimulusExperiment",
     .SettingsKey = "end_PSTH_circular_stimulus_of_variable_radius_experiment",
     .Unit = QT_TRANSLATE_NOOP("ParameterRanges", "PSTH points"), .IntValue = &Model::PSTHend,
     .Default = DefaultPSTHend,
     .Scale = 1, .Min = 0, .Max = 100, .Top = RangeTop::SwitchOffPoint,
     .Meaning = QT_TRANSLATE_NOOP("ParameterRanges",
         "The PSTH point where the averaged range ends, {range}; this point itself is not included."),
     .Remark = QT_TRANSLATE_NOOP("ParameterRanges", "The range is marked on the PSTH picture.")},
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

// The values a parameter can take, as its tooltip and the documentation state them: "0 to 1",
// "-250 to 250", "0 up to the point where the stimulus is switched off".
std::string RangeText(const ParameterRange& p, TextIn in = InEnglish);
// The meaning and the remark with the caption, unit and range filled in: what the parameter's
// label, edit and bar tell a student before saying how a value takes effect.
std::string Description(const ParameterRange& p, TextIn in = InEnglish);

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

// The model value a parameter names, as a double whatever its type.
double ValueOf(const Model& m, Param p);
// Writes the model value; an integer parameter takes the floor.
void SetValueOf(Model& m, Param p, double value);
// What a bar's move does to its value: the value takes the position's value, and the rotation in
// radians follows the degrees.
void SetValueFromBar(Model& m, Param p, std::int32_t position);
// The text an edit shows for the value: the number text, or a decimal integer.
std::string ValueText(const Model& m, Param p);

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
