#include "lesson/NeuronCount.h"

#include "model/ParameterRanges.h"

#include <algorithm>
#include <cmath>

namespace virelon::lesson {

namespace {

struct RangeSteps {
    double Steps = 0;      // the bar's steps inside the range
    double SameForTwo = 0; // the chance that two draws give the same step
};

RangeSteps StepsOf(const LessonRange& r)
{
    if (!(r.Low < r.High))
        return {1, 1};
    const double scale = RangeOf(r.Id).Scale;
    const double first = std::ceil(r.Low * scale), last = std::floor(r.High * scale);
    if (!std::isfinite(first) || !std::isfinite(last) || first > last)
        return {0, 0};
    const double width = r.High - r.Low;
    if (!std::isfinite(width)) // ends near the largest numbers: steps beyond counting
        return {last - first + 1, 0};
    // The part of the range that rounds to step k.
    auto share = [&](double k) {
        const double from = std::max(r.Low, (k - 0.5) / scale), to = std::min(r.High, (k + 0.5) / scale);
        return std::max(to - from, 0.0) / width;
    };
    RangeSteps s;
    s.Steps = last - first + 1;
    if (first == last) {
        s.SameForTwo = share(first) * share(first);
        return s;
    }
    const double inner = (1 / scale) / width; // every step between the first and the last
    s.SameForTwo = share(first) * share(first) + share(last) * share(last) + (s.Steps - 2) * inner * inner;
    return s;
}

} // namespace

NeuronCount CountNeurons(const std::vector<LessonRange>& ranges)
{
    NeuronCount count;
    for (const LessonRange& r : ranges) {
        const RangeSteps s = StepsOf(r);
        count.Distinct *= std::max(s.Steps, 1.0);
        count.SameForTwo *= s.SameForTwo;
    }
    return count;
}

double ChanceAllDifferent(const NeuronCount& count, int students)
{
    // Each student after the first must miss the neurons of those before: with equal chances
    // exactly the product below, and close to it when the ends of a range weigh less.
    double chance = 1;
    for (int i = 1; i < students; ++i)
        chance *= std::max(0.0, 1 - i * count.SameForTwo);
    return chance;
}

} // namespace virelon::lesson
