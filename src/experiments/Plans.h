#pragma once
// The three experiments beyond the radius sweep, as lists of stimuli: a small disc moved along a
// line through the field centre (the profile), the same disc on a grid of positions (the 2-D
// map), and a centred grating whose bar width grows in logarithmic steps (the spatial-frequency
// tuning). Each step is one stimulus whose mean over the range of PSTH points is recorded
// (ProbeResponses.h).

#include "experiments/ProbeResponses.h"
#include "persistence/CsvText.h" // CsvDialect

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace virelon::exp {

enum class Kind { Profile, Map, Frequency };

// What the controls and the companion's options set. Unset ends follow from the field.
struct Settings {
    double Size = 3;     // the disc's radius, pixels (profile, map)
    double Step = 2;     // pixels between positions (profile, map)
    double Angle = 0;    // degrees anticlockwise from the rightward line (profile)
    std::optional<double> From, To; // profile positions; frequency bar widths
    int Steps = 32;      // frequency: bar widths
};

// The defaults of each experiment (the map's step is wider than the profile's).
Settings DefaultSettings(Kind kind);

// One step: where it is drawn and its stimulus. X is the position (profile), the x offset (map)
// or the bar width (frequency); Y is the map's y offset.
struct Step {
    double X = 0;
    double Y = 0;
    Probe Stimulus;
};

// The steps for a field of `fieldRadius`. Throws VirelonError naming the setting for settings
// that give no steps or too many (non-finite values, a step of 0, an end before the start).
std::vector<Step> PlanOf(Kind kind, const Settings& s, double fieldRadius);

// The profile's ends when none are given: from where the disc just leaves the field on one side
// to the same place on the other.
double DefaultProfileEnd(double size, double fieldRadius);

// Every step's mean, in order; `afterStep(done)` runs after each and returns false to stop (the
// means so far are returned).
std::vector<double> RunSteps(ProbeResponses& responses, const std::vector<Step>& steps,
                             const std::function<bool(std::size_t)>& afterStep = {});

// The companion's lines, in the experiment data text's form: "position, mean", "x, y, mean" or
// "bar width, mean", numbers in the number text, CR LF ends.
std::string DataText(Kind kind, const std::vector<Step>& steps, const std::vector<double>& means);

// CSV with a header row naming each column and its unit, then one row per step, numbers exact in
// the number text, each row written by the program's one CSV row rule (CsvRow) in `dialect`:
// "position (pixels)", "x (pixels)" and "y (pixels)", or "bar width (pixels)" and "cycles per 100
// pixels", then "mean spike frequency (spikes per time unit)".
std::string CsvText(Kind kind, const std::vector<Step>& steps, const std::vector<double>& means,
                    CsvDialect dialect = CsvDialect::Comma);
// The map as a matrix: a header row of the x positions, then per row from the top its y and its
// means; an empty cell for a position not computed (a stopped run).
std::string MatrixCsvText(const std::vector<Step>& steps, const std::vector<double>& means,
                          CsvDialect dialect = CsvDialect::Comma);

// The most steps one run takes (a map with a step of one pixel over the largest field is about
// 250 000).
inline constexpr std::size_t MaxSteps = 262144;

} // namespace virelon::exp
