// How many neurons a lesson's ranges allow, against the draw itself and the odds worked out by hand.

#include "lesson/NeuronCount.h"

#include "model/Model.h"
#include "persistence/Lesson.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace virelon::lesson {
namespace {

struct CountCase {
    const char* name;
    std::vector<LessonRange> ranges;
    double distinct;
};

const CountCase Cases[] = {
    {"whole steps", {{Param::DistanceToSoma, 5, 30}}, 26},
    {"two parameters multiply", {{Param::DistanceToSoma, 5, 30}, {Param::Speed, 4, 12}}, 26 * 9},
    {"ends between steps", {{Param::DistanceToSoma, 4.6, 7.2}}, 3},
    {"a step of a thousandth", {{Param::ExponentialDecay, 0.01, 0.09}}, 81},
    {"equal ends", {{Param::Speed, 7, 7}, {Param::DistanceToSoma, 5, 6}}, 2},
    {"no step inside", {{Param::DistanceToSoma, 4.2, 4.8}}, 1},
};

// The stated count is what the draw gives: as many different values over many seeds.
TEST(NeuronCount, IsTheNumberOfNeuronsTheDrawGives)
{
    for (const CountCase& c : Cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CountNeurons(c.ranges).Distinct, c.distinct);
        if (std::string(c.name) == "no step inside")
            continue; // every draw is off the steps: another value each time
        Lesson lesson;
        lesson.RandomSeedAsked = true;
        lesson.RandomRanges = c.ranges;
        std::set<std::vector<double>> neurons;
        Model m; // each draw sets every value it draws
        for (std::uint32_t seed = 0; seed < 20000; ++seed) {
            DrawRandomNeuron(m, lesson, seed);
            std::vector<double> values;
            for (const LessonRange& r : c.ranges)
                values.push_back(m.*RangeOf(r.Id).Value);
            neurons.insert(values);
        }
        EXPECT_EQ(static_cast<double>(neurons.size()), c.distinct);
    }
}

TEST(NeuronCount, OddsThatAClassDrawsNoNeuronTwice)
{
    // Distance 5 to 30: 24 inner steps of 1/25 each and two ends of 1/50.
    const NeuronCount one = CountNeurons({{Param::DistanceToSoma, 5, 30}});
    EXPECT_DOUBLE_EQ(one.SameForTwo, 24.0 / 625 + 2.0 / 2500);
    // Two students: the second misses the first's neuron.
    EXPECT_DOUBLE_EQ(ChanceAllDifferent(one, 2), 1 - one.SameForTwo);
    EXPECT_LT(ChanceAllDifferent(one, ClassSize), 0.01);

    // 26 x 9 neurons repeat in nearly every class of 30, 26 x 9 x 11 still too often, 26 x 9 x 81
    // seldom enough.
    const NeuronCount two = CountNeurons({{Param::DistanceToSoma, 5, 30}, {Param::Speed, 4, 12}});
    EXPECT_LT(ChanceAllDifferent(two, ClassSize), 0.2);
    const NeuronCount narrow = CountNeurons({{Param::DistanceToSoma, 5, 30}, {Param::Speed, 4, 12},
                                             {Param::ExponentialDecay, 0.01, 0.02}});
    EXPECT_EQ(narrow.Distinct, 26 * 9 * 11);
    EXPECT_LT(ChanceAllDifferent(narrow, ClassSize), GoodOdds);
    EXPECT_GT(ChanceAllDifferent(narrow, ClassSize), 0.75);
    const NeuronCount three = CountNeurons({{Param::DistanceToSoma, 5, 30}, {Param::Speed, 4, 12},
                                            {Param::ExponentialDecay, 0.01, 0.09}});
    EXPECT_GT(ChanceAllDifferent(three, ClassSize), GoodOdds);

    // One neuron for all: certain to repeat; values off the steps: as good as never.
    EXPECT_EQ(ChanceAllDifferent(CountNeurons({{Param::Speed, 7, 7}}), 2), 0);
    EXPECT_EQ(ChanceAllDifferent(CountNeurons({{Param::DistanceToSoma, 4.2, 4.8}}), ClassSize), 1);
    // Hand-edited ranges as wide as the numbers go stay numbers.
    const NeuronCount huge = CountNeurons({{Param::StimulusXOffset, -1e308, 1e308}});
    EXPECT_EQ(ChanceAllDifferent(huge, ClassSize), 1);
}

} // namespace
} // namespace virelon::lesson
