#include "SimulationChain.h"

#include "model/Errors.h"
#include "model/ParameterRanges.h"
#include "simulation/FieldTable.h"
#include "support/ErrorText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace virelon {
namespace {

using test::NewModel;
using test::SameBits;

// The four field planes of `m` as a reader sees them, bit for bit those of `expected`.
void ExpectSameFieldPlanes(Model& m, const Model& expected)
{
    sim::HoldFieldPlanes(m);
    EXPECT_TRUE(SameBits(m.PathLength, expected.PathLength));
    EXPECT_TRUE(SameBits(m.ArrivalDelay, expected.ArrivalDelay));
    EXPECT_TRUE(SameBits(m.FieldWeight, expected.FieldWeight));
    EXPECT_TRUE(SameBits(m.SecondaryWeight, expected.SecondaryWeight));
}

struct RadiusCase {
    double DistanceToSoma;
    double Speed;
    double Period;
    double Radius;
};

class FieldRadius : public ::testing::TestWithParam<RadiusCase> {};

TEST_P(FieldRadius, EndsWhereTheProfileIsBackAtTheCentreSign)
{
    const RadiusCase c = GetParam();
    auto m = NewModel();
    m->DistanceToSoma = c.DistanceToSoma;
    m->Speed = c.Speed;
    m->Period = c.Period;
    EXPECT_EQ(sim::DeriveFieldRadius(*m), c.Radius);
}

INSTANTIATE_TEST_SUITE_P(Cases, FieldRadius,
                         ::testing::Values(RadiusCase{18, 11, 13, 106},  // defaults
                                           RadiusCase{0, 11, 13, 108},   // sign changes at 35.75 and 107.25
                                           RadiusCase{50, 11, 13, 172},  // centre already negative
                                           RadiusCase{0, 26, 15, 0},     // wavelength too long
                                           RadiusCase{18, 26, 15, 0},
                                           RadiusCase{0, 1, 1, 0},       // cosine 1 at every whole column
                                           RadiusCase{50, 26, 13, LargestFieldRadius})); // the largest field

// The field radius the tooltips and the documentation promise, 0 to LargestFieldRadius: the bars'
// whole-number values reach the largest radius and none goes beyond it.
TEST(ReceptiveField, TheBarsReachTheLargestRadiusAndNoMore)
{
    auto m = NewModel();
    double largest = 0;
    const auto& distance = RangeOf(Param::DistanceToSoma);
    const auto& speed = RangeOf(Param::Speed);
    const auto& period = RangeOf(Param::Period);
    for (int d = distance.Min; d <= distance.Max; ++d)
        for (int s = std::max(speed.Min, 1); s <= speed.Max; ++s)
            for (int p = std::max(period.Min, 1); p <= period.Max; ++p) {
                m->DistanceToSoma = d;
                m->Speed = s;
                m->Period = p;
                largest = std::max(largest, sim::DeriveFieldRadius(*m));
            }
    EXPECT_EQ(largest, LargestFieldRadius);
}

TEST(ReceptiveField, DefaultFieldExtentAndCentreWeight)
{
    auto m = NewModel();
    test::BuildWholeField(*m);
    EXPECT_EQ(m->RadiusOfReceptiveField, 106);
    EXPECT_EQ(m->MaxPathLength, std::sqrt(11560.0));
    EXPECT_NEAR(m->MaxArrivalDelay, 9.774, 5e-4);
    const int centre = PixelIndex(250, 250);
    EXPECT_NEAR(m->FieldWeight[centre], 0.286, 5e-4);
    EXPECT_EQ(m->PathLength[centre], 18);
    EXPECT_EQ(m->ArrivalDelay[centre], 18.0 / 11);
}

TEST(ReceptiveField, DistantSomaMakesTheCentreNegative)
{
    auto m = NewModel();
    m->DistanceToSoma = 50;
    sim::BuildReceptiveField(*m);
    EXPECT_EQ(m->RadiusOfReceptiveField, 172);
    EXPECT_LT(sim::FieldWeights(*m)[PixelIndex(250, 250)], 0);
}

TEST(ReceptiveField, RadiusZeroLeavesTheCentrePixelAlone)
{
    auto m = NewModel();
    m->Speed = 26;
    m->Period = 15;
    test::BuildWholeField(*m);
    EXPECT_EQ(m->MaxPathLength, 18);
    EXPECT_EQ(m->MaxArrivalDelay, 18.0 / 26);
    int inside = 0;
    for (double v : m->PathLength)
        inside += v != -1.0;
    EXPECT_EQ(inside, 1);
    EXPECT_EQ(m->PathLength[PixelIndex(250, 250)], 18);
}

TEST(ReceptiveField, ZeroWavelengthIsRefusedBeforeAnythingIsWritten)
{
    for (auto [speed, period] : {std::pair{0.0, 13.0}, std::pair{11.0, 0.0}, std::pair{-0.0, 0.0}}) {
        auto m = NewModel();
        std::fill(m->RadialProfile.begin(), m->RadialProfile.end(), 7.0);
        std::fill(m->PathLength.begin(), m->PathLength.end(), 7.0);
        std::fill(m->FieldWeight.begin(), m->FieldWeight.end(), 7.0);
        m->Speed = speed;
        m->Period = period;
        try {
            sim::DeriveFieldRadius(*m);
            ADD_FAILURE() << "no error for Speed " << speed << ", Period " << period;
        } catch (const VirelonError& e) {
            EXPECT_STREQ(e.what(), "Floating point division by zero");
        }
        EXPECT_EQ(test::ErrorText([&] { sim::FillFieldPlanes(*m); }), "Floating point division by zero");
        EXPECT_EQ(std::count(m->RadialProfile.begin(), m->RadialProfile.end(), 7.0), ImageWidth);
        EXPECT_EQ(std::count(m->PathLength.begin(), m->PathLength.end(), 7.0), PixelCount);
        EXPECT_EQ(std::count(m->FieldWeight.begin(), m->FieldWeight.end(), 7.0), PixelCount);
    }
}

TEST(ReceptiveField, PixelAtExactlyTheRadiusIsInsideAndTheNextOutside)
{
    auto m = NewModel();
    test::BuildWholeField(*m);
    const int rim = PixelIndex(250 + 106, 250);
    EXPECT_EQ(m->PathLength[rim], std::sqrt(106.0 * 106.0 + 18 * 18));
    EXPECT_GT(m->ArrivalDelay[rim], 0);

    // A 3-4-5 pixel against a hand-set radius of 5.
    m->RadiusOfReceptiveField = 5;
    sim::FillFieldPlanes(*m);
    sim::HoldFieldPlanes(*m);
    EXPECT_EQ(m->PathLength[PixelIndex(253, 254)], std::sqrt(25.0 + 18 * 18));
    for (int p : {PixelIndex(250 + 6, 250), PixelIndex(254, 254), PixelIndex(0, 0), PixelIndex(499, 499)}) {
        EXPECT_EQ(m->PathLength[p], -1.0);
        EXPECT_EQ(m->ArrivalDelay[p], 0.0);
        EXPECT_EQ(m->FieldWeight[p], 0.0);
        EXPECT_EQ(m->SecondaryWeight[p], 0.0);
    }
}

// The builder works per distinct distance and remembers the last parameters; it must still give
// the bits of the per-pixel formula, also when parameters change back and forth.
TEST(ReceptiveField, PlanesMatchThePerPixelFormulaBitForBit)
{
    struct Params {
        double Radius, DistanceToSoma, Speed, Period, Decay;
    };
    const std::vector<Params> params{
        {106, 18, 11, 13, 0.05},   {249, 50, 26, 13, 0.05}, {108, 0, 11, 13, 0.05},
        {0, 18, 26, 15, 0.05},     {106, 18, -11, 13, 0.05}, {200, 7.25, 3.5, 40, 5},
        {1e308, 18, 11, 13, 0.05}, {106, 18, 11, 13, 0.05}, {test::NaN, 18, 11, 13, 0.05},
        {106, 1e200, 11, 13, -3}};
    // One model for the builder throughout, so each build starts from the previous planes.
    auto fast = NewModel();
    auto literal = NewModel();
    for (const Params& p : params) {
        for (Model* m : {fast.get(), literal.get()}) {
            m->RadiusOfReceptiveField = p.Radius;
            m->DistanceToSoma = p.DistanceToSoma;
            m->Speed = p.Speed;
            m->Period = p.Period;
            m->ExponentialDecay = p.Decay;
        }
        sim::FillFieldPlanesLiteral(*literal);
        SCOPED_TRACE(::testing::Message() << "radius " << p.Radius << ", D " << p.DistanceToSoma << ", speed "
                                          << p.Speed << ", period " << p.Period << ", decay " << p.Decay);
        // Built from the previous planes, built again on themselves, and built again after a delay
        // order has moved the delays (as every radius of the experiment does).
        for (const bool afterOrder : {false, false, true}) {
            SCOPED_TRACE(afterOrder ? "after a delay order" : "build");
            if (afterOrder) {
                fast->DelayOrderValid = 0;
                sim::OrderByDelay(*fast);
                sim::HoldDelayOrderInPlanes(*fast); // a reader of the sorted planes moves the delays
            }
            sim::FillFieldPlanes(*fast);
            ExpectSameFieldPlanes(*fast, *literal);
        }
    }
}

// The planes remember which field they hold, so that an unchanged field is not rebuilt. Whatever
// else writes them must make the next build rebuild them.
TEST(ReceptiveField, ABuildAfterTheLiteralWritersRebuildsThePlanes)
{
    const auto setField = [](Model& m, double distanceToSoma) {
        m.RadiusOfReceptiveField = 106;
        m.DistanceToSoma = distanceToSoma;
    };
    auto expected = NewModel();
    setField(*expected, 18);
    sim::FillFieldPlanesLiteral(*expected);

    const std::pair<const char*, std::function<void(Model&)>> writers[] = {
        {"the literal field build of another field",
         [&](Model& m) {
             setField(m, 30);
             sim::FillFieldPlanesLiteral(m);
             setField(m, 18);
         }},
        {"the literal delay order", [](Model& m) { sim::OrderByDelayLiteral(m); }},
    };
    for (const auto& [name, write] : writers) {
        SCOPED_TRACE(name);
        auto m = NewModel();
        setField(*m, 18);
        sim::FillFieldPlanes(*m);
        m->DelayOrderValid = 0;
        write(*m);
        sim::FillFieldPlanes(*m);
        ExpectSameFieldPlanes(*m, *expected);
    }
}

TEST(ReceptiveField, OddValuesGiveADefinedRadius)
{
    for (double speed : {test::NaN, test::Inf, 1e-300, 1e308}) {
        auto m = NewModel();
        m->Speed = speed;
        const double radius = sim::DeriveFieldRadius(*m);
        EXPECT_TRUE(radius == 0 || (radius >= 2 && radius <= LargestFieldRadius)) << speed;
    }
}

} // namespace
} // namespace virelon
