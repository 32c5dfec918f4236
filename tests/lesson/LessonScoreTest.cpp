// The score reads the field's sign from the model, checked against the literal field build's
// weight plane, so a picture's colours never decide it.

#include "lesson/LessonScore.h"

#include "simulation/Literal.h"
#include "simulation/ReceptiveField.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace virelon {
namespace {

struct FieldCase {
    const char* name;
    double decay, distance, speed, period;
};

std::unique_ptr<Model> FieldOf(const FieldCase& c)
{
    auto m = std::make_unique<Model>();
    m->ExponentialDecay = c.decay;
    m->DistanceToSoma = c.distance;
    m->Speed = c.speed;
    m->Period = c.period;
    m->RadiusOfReceptiveField = sim::DeriveFieldRadius(*m);
    return m;
}

lesson::Region SignOf(double w)
{
    return w > 0 ? lesson::Region::On : w < 0 ? lesson::Region::Off : lesson::Region::Neither;
}

TEST(LessonScore, RegionIsTheSignOfTheLiteralWeight)
{
    const FieldCase cases[] = {
        {"defaults", DefaultExponentialDecay, DefaultDistanceToSoma, DefaultSpeed, DefaultPeriod},
        {"near soma", 0.05, 5, 10, 20},
        {"slow wave", 0.02, 40, 3, 12},
    };
    for (const FieldCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto fast = FieldOf(c);
        auto literal = std::make_unique<Model>(*fast);
        sim::FillFieldPlanesLiteral(*literal);
        for (int y = -250; y < 250; y += 7)
            for (int x = -250; x < 250; x += 7) {
                const double w = literal->FieldWeight[static_cast<std::size_t>(PixelIndex(250 + x, 250 - y))];
                ASSERT_EQ(lesson::RegionAt(*fast, x, y), SignOf(w)) << x << ", " << y;
            }
    }
}

TEST(LessonScore, MarksAreJudgedBySignAndTheCentreRadiusCounted)
{
    auto m = FieldOf({"defaults", DefaultExponentialDecay, DefaultDistanceToSoma, DefaultSpeed, DefaultPeriod});
    auto literal = std::make_unique<Model>(*m);
    sim::FillFieldPlanesLiteral(*literal);
    // The first pixel right of the centre whose weight is not above 0, by the literal plane.
    int edge = 0;
    while (literal->FieldWeight[static_cast<std::size_t>(PixelIndex(250 + edge, 250))] > 0)
        ++edge;
    ASSERT_GT(edge, 0) << "the defaults have an ON centre";
    ASSERT_LT(literal->FieldWeight[static_cast<std::size_t>(PixelIndex(250 + edge + 1, 250))], 0);

    std::vector<MapMark> marks{
        {0, 0, true},                 // ON at the centre: right
        {0, 0, false},                // OFF at the centre: wrong
        {edge + 1, 0, false},         // OFF just outside the centre: right
        {0, -(edge + 1), true},       // ON there, below: wrong
        {249, 249, true},             // outside the field: neither, so wrong
        {2147483647, -2147483647 - 1, false}, // far outside the picture: wrong, no overflow
    };
    const MapScore score = lesson::ScoreMarks(*m, marks);
    EXPECT_EQ(score.Made, 6);
    EXPECT_EQ(score.Right, 2);
    const bool expected[] = {true, false, true, false, false, false};
    for (std::size_t i = 0; i < marks.size(); ++i)
        EXPECT_EQ(marks[i].Right, expected[i]) << i;
    EXPECT_EQ(score.TrueCentreRadius, edge);
    EXPECT_DOUBLE_EQ(score.MarkedCentreRadius, 249 * std::sqrt(2.0));
}

TEST(LessonScore, OffCentreFieldHasNoOnCentre)
{
    // A field whose centre weight is negative: no ON centre, and an ON mark there is wrong.
    for (double period = 4; period <= 40; period += 1) {
        auto m = FieldOf({"scan", 0.05, 30, 10, period});
        if (lesson::RegionAt(*m, 0, 0) != lesson::Region::Off)
            continue;
        std::vector<MapMark> marks{{0, 0, true}, {0, 0, false}};
        const MapScore score = lesson::ScoreMarks(*m, marks);
        EXPECT_EQ(score.TrueCentreRadius, 0);
        EXPECT_EQ(score.Right, 1);
        return;
    }
    GTEST_SKIP() << "no OFF-centre field among the periods scanned";
}

TEST(LessonScore, SpeedTimesPeriodZeroThrows)
{
    auto m = std::make_unique<Model>();
    m->Speed = 0;
    EXPECT_ANY_THROW(lesson::RegionAt(*m, 0, 0));
}

} // namespace
} // namespace virelon
