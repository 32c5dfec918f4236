#pragma once
// How many different neurons a lesson's ranges give its students: the values each drawn
// parameter can take on its track bar's steps, and the odds that a class draws no neuron twice.
// The draw (DrawRandomNeuron) puts a value on the nearest step of its bar whenever that step lies
// within the range, so each step inside a range is one value, taken as often as the part of the
// range that rounds to it; the rare value off the steps near a range's end is as good as unique.

#include "persistence/Lesson.h"

namespace virelon::lesson {

struct NeuronCount {
    // The neurons the ranges allow on the bars' steps: the product of each range's steps (1 for
    // a range whose ends are equal). At least 1.
    double Distinct = 1;
    // The chance that two students with different seeds draw the same neuron.
    double SameForTwo = 1;
};

NeuronCount CountNeurons(const std::vector<LessonRange>& ranges);

// The chance that `students` students with different seeds all draw different neurons.
double ChanceAllDifferent(const NeuronCount& count, int students);

// The class the dialog warns for, and what it calls good odds.
inline constexpr int ClassSize = 30;
inline constexpr double GoodOdds = 0.9;

} // namespace virelon::lesson
