#pragma once
// A lesson file where the companion takes a parameter file: its neuron as "Open lesson" gives it
// to a student, drawn from the student's seed (--seed) when the lesson gives each student a neuron
// of their own, through the one draw the window makes (DrawRandomNeuron).

#include "batch/BatchOptions.h"
#include "persistence/Lesson.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace virelon {
class WindowStandIn;
}

namespace virelon::batch {

// The lesson's neuron for `seed` on `window`, which is then as a window that opened the lesson
// and was given that seed. Returns whether the stimulus covers the field. Throws VirelonError when
// the lesson draws a neuron and no seed is given.
bool LoadLessonNeuron(WindowStandIn& window, const std::string& path, const Lesson& lesson,
                      std::optional<std::uint32_t> seed, std::optional<std::int32_t> begin = {},
                      std::optional<std::int32_t> end = {});

// `file` as the window takes it: a lesson file with the seed of `o`, else a parameter file as
// "Load neuron parameters" takes it. A --seed that draws nothing is a warning in `warnings`.
bool LoadInput(WindowStandIn& window, const std::string& file, const Options& o, std::vector<std::string>& warnings);

} // namespace virelon::batch
