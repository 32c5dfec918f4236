#include "SimulationChain.h"

#include "model/Errors.h"
#include "simulation/Stimulus.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <numbers>

namespace virelon {
namespace {

using test::NewModel;

std::unique_ptr<Model> Stimulus(int type, double radius, double xOffset, double yOffset, double degrees = 0,
                                int inverted = 0)
{
    auto m = NewModel();
    m->StimulusType = type;
    m->RadiusOfStimulus = radius;
    m->StimulusXOffset = xOffset;
    m->StimulusYOffset = yOffset;
    m->RotationOfStimulusRadians = degrees * std::numbers::pi / 180;
    m->InvertedStimulus = inverted;
    m->GratingBarWidth = radius * 2;
    return m;
}

double MaskAt(const Model& m, int x, int y) { return m.StimulusMask[PixelIndex(x, y)]; }

int LitCount(const Model& m)
{
    int lit = 0;
    for (double v : m.StimulusMask)
        lit += v > 0;
    return lit;
}

// Vertical bars of width 72: bright |d| <= 36 and 108..180, dark 37..107 and 181..251; the border
// columns belong to the even, bright bar.
bool BrightColumn(int x)
{
    const int d = std::abs(250 - x);
    return d <= 36 || (d >= 108 && d <= 180);
}

TEST(Stimulus, GratingColumnsAtZeroRotation)
{
    for (int inverted : {0, 1}) {
        auto m = Stimulus(2, 36, 0, 0, 0, inverted);
        sim::FillStimulusMask(*m);
        int brightColumns = 0;
        for (int x = 0; x < ImageWidth; ++x) {
            const double expected = BrightColumn(x) != (inverted != 0) ? 1.0 : 0.0;
            brightColumns += BrightColumn(x);
            for (int y = 0; y < ImageHeight; ++y)
                ASSERT_EQ(MaskAt(*m, x, y), expected) << "inverted " << inverted << " at " << x << ", " << y;
        }
        EXPECT_EQ(brightColumns, 73 + 2 * 73);
    }
}

TEST(Stimulus, GratingTurnedBy90DegreesHasHorizontalBarsAroundTheCentreRow)
{
    auto m = Stimulus(2, 36, 0, 30, 90);
    sim::FillStimulusMask(*m);
    const int cy = 220;
    for (int x : {0, 250, 499}) {
        EXPECT_EQ(MaskAt(*m, x, cy), 1.0);
        EXPECT_EQ(MaskAt(*m, x, cy - 35), 1.0);
        EXPECT_EQ(MaskAt(*m, x, cy + 35), 1.0);
        EXPECT_EQ(MaskAt(*m, x, cy - 38), 0.0);
        EXPECT_EQ(MaskAt(*m, x, cy + 107), 0.0);
        EXPECT_EQ(MaskAt(*m, x, cy + 109), 1.0);
    }
}

// Each pixel lies in the bar its distance along the grating rounds to, ties to the even bar, and
// is lit on the even bars: bars of width 2 put every other column on a tie, tiny widths give bar
// numbers beyond the integers a double holds apart, and a turned grating mixes both signs.
TEST(Stimulus, GratingFollowsTheBarRuleForAnyWidth)
{
    struct Case {
        double Width, Degrees, XOffset;
    };
    const Case cases[] = {{2, 0, 0},     {2, 90, 3},    {1, 0, 0},       {72, 30, -17},   {-4, 0, 0},
                          {0.5, 45, 1},  {1e-300, 0, 0}, {1e-15, 30, 0}, {1e300, 10, 0}, {7, 1e308, 0},
                          {3e-14, 0, 0},  {4.6e-14, 7, 0}, // these two cross 2^52 and 2^53
                          {210, 0, -400}, {196, 0, -700}}; // ties the reciprocal misses: -525 / 210, -686 / 196
    for (int inverted : {0, 1}) {
        for (const Case& c : cases) {
            auto m = Stimulus(2, 0, c.XOffset, 30, c.Degrees, inverted);
            m->GratingBarWidth = c.Width;
            sim::FillStimulusMask(*m);
            const double cosTheta = std::cos(m->RotationOfStimulusRadians);
            const double sinTheta = std::sin(m->RotationOfStimulusRadians);
            int mismatches = 0;
            for (int x = 0; x < ImageWidth; ++x)
                for (int y = 0; y < ImageHeight; ++y) {
                    const double u = (sim::StimulusCentreX(*m) - x) * cosTheta - (sim::StimulusCentreY(*m) - y) * sinTheta;
                    const double parity = std::fmod(std::fabs(std::nearbyint(u / c.Width)), 2.0);
                    mismatches += MaskAt(*m, x, y) != (parity == inverted ? 1.0 : 0.0);
                }
            EXPECT_EQ(mismatches, 0) << "width " << c.Width << ", rotation " << c.Degrees << ", inverted " << inverted;
        }
    }
}

TEST(Stimulus, DiscIncludesThePixelAtExactlyItsRadius)
{
    auto m = Stimulus(1, 5, 0, 30);
    sim::FillStimulusMask(*m);
    EXPECT_EQ(MaskAt(*m, 253, 224), 1.0); // 3-4-5 from (250, 220)
    EXPECT_EQ(MaskAt(*m, 250, 215), 1.0);
    EXPECT_EQ(MaskAt(*m, 250, 214), 0.0);
    EXPECT_EQ(MaskAt(*m, 254, 224), 0.0);
    EXPECT_EQ(LitCount(*m), 81); // lattice points within distance 5

    m->InvertedStimulus = 1;
    sim::FillStimulusMask(*m);
    EXPECT_EQ(MaskAt(*m, 253, 224), 0.0);
    EXPECT_EQ(LitCount(*m), PixelCount - 81);
}

// The disc is decided per pixel by its distance from the centre, for any radius whatsoever and a
// centre anywhere: inside the picture, beside it, above or below it, far away or undefined.
TEST(Stimulus, DiscFollowsTheDistanceRuleForAnyRadius)
{
    const double radii[] = {0, -0.0, -1, 0.5, 1, std::sqrt(2.0), std::nextafter(std::sqrt(2.0), 0.0), 5,
                            std::nextafter(5.0, 0.0), 36.5, 1e-320, 353.5533905932738, 1e6, 1e308,
                            test::Inf, test::NaN};
    struct Centre {
        double XOffset, YOffset;
        int Inverted;
    };
    const Centre centres[] = {{0, 30, 0},   {117, 30, 0}, {-250, 30, 1}, {0, 260, 0},        {40, -300, 1},
                              {0, 250, 0},  {0, -249, 0}, {0, 1e17, 0},  {0, test::NaN, 1}, {test::Inf, 0, 0}};
    auto m = Stimulus(1, 0, 0, 30);
    for (double radius : radii) {
        for (const Centre& c : centres) {
            m->RadiusOfStimulus = radius;
            m->StimulusXOffset = c.XOffset;
            m->StimulusYOffset = c.YOffset;
            m->InvertedStimulus = c.Inverted;
            sim::FillStimulusMask(*m);
            int mismatches = 0;
            for (int x = 0; x < ImageWidth; ++x)
                for (int y = 0; y < ImageHeight; ++y) {
                    const double dx = sim::StimulusCentreX(*m) - x;
                    const double dy = sim::StimulusCentreY(*m) - y;
                    const bool inside = std::sqrt(dx * dx + dy * dy) <= radius;
                    mismatches += MaskAt(*m, x, y) != (inside != (c.Inverted != 0) ? 1.0 : 0.0);
                }
            EXPECT_EQ(mismatches, 0) << "radius " << radius << ", offsets " << c.XOffset << ", " << c.YOffset;
        }
    }
}

// The picture's y grows downwards: a positive X offset lies right of the centre, a positive Y
// offset above it, as the tooltips say.
TEST(Stimulus, PositiveOffsetsLieRightAndAbove)
{
    auto m = Stimulus(1, 0, 20, 30);
    sim::FillStimulusMask(*m);
    EXPECT_EQ(LitCount(*m), 1);
    EXPECT_EQ(MaskAt(*m, 270, 220), 1.0);
}

TEST(Stimulus, FractionalOffsetsRoundDown)
{
    auto m = Stimulus(1, 0, -10.5, 10.5);
    EXPECT_EQ(sim::StimulusCentreX(*m), 239);
    EXPECT_EQ(sim::StimulusCentreY(*m), 240);
    sim::FillStimulusMask(*m);
    EXPECT_EQ(LitCount(*m), 1); // a disc of radius 0 lights its centre alone
    EXPECT_EQ(MaskAt(*m, 239, 240), 1.0);
}

TEST(Stimulus, CentreOutsideThePictureLightsOnlyWhatFallsInside)
{
    auto m = Stimulus(1, 10, 250, 0);
    sim::FillStimulusMask(*m);
    EXPECT_EQ(MaskAt(*m, 499, 250), 1.0);
    EXPECT_EQ(MaskAt(*m, 490, 250), 1.0);
    EXPECT_EQ(MaskAt(*m, 489, 250), 0.0);
}

TEST(Stimulus, GratingWithoutWidthFailsBeforeWritingTheMask)
{
    struct Case {
        double XOffset;
        const char* Error;
    };
    // The first pixel lies on the centre line only when the centre is column 0 (rotation 0).
    for (const Case c : {Case{0, "Floating point division by zero"}, Case{-250, "Invalid floating point operation"}}) {
        for (double radius : {0.0, -0.0}) {
            auto m = Stimulus(2, radius, c.XOffset, 0);
            for (int p = 0; p < PixelCount; ++p)
                m->StimulusMask[p] = p % 3;
            try {
                sim::FillStimulusMask(*m);
                ADD_FAILURE() << "no error";
            } catch (const VirelonError& e) {
                EXPECT_STREQ(e.what(), c.Error);
            }
            int kept = 0;
            for (int p = 0; p < PixelCount; ++p)
                kept += m->StimulusMask[p] == p % 3;
            EXPECT_EQ(kept, PixelCount);
        }
    }
}

TEST(Stimulus, UnknownTypeLeavesTheMask)
{
    for (int type : {0, 3, -1}) {
        auto m = Stimulus(type, 36, 0, 30);
        std::fill(m->StimulusMask.begin(), m->StimulusMask.end(), 0.5);
        sim::FillStimulusMask(*m);
        EXPECT_EQ(std::count(m->StimulusMask.begin(), m->StimulusMask.end(), 0.5), PixelCount);
    }
}

// Hand-edited files can hold anything; the mask must stay 0 or 1 everywhere.
TEST(Stimulus, HugeAndUndefinedValuesGiveADefinedMask)
{
    struct Case {
        int Type;
        double Radius, XOffset, YOffset, Degrees;
        int ExpectedLit; // -1: only checked for 0/1
    };
    const Case cases[] = {
        {1, 36, 1e308, 0, 0, 0},          {1, 36, -1e308, 1e308, 0, 0}, {1, 1e308, 0, 0, 0, PixelCount},
        {1, test::Inf, 0, 0, 0, PixelCount}, {1, test::NaN, 0, 0, 0, 0}, {1, 36, test::NaN, 0, 0, 0},
        {2, 1e308, 0, 0, 30, -1},         {2, 36, 1e308, -1e308, 30, -1}, {2, 36, 0, 0, 1e308, -1},
        {2, test::NaN, 0, 0, 0, 0},    {2, 36, 0, 0, test::NaN, 0}, {2, 1e-310, 3, 0, 0, -1},
    };
    for (const Case& c : cases) {
        auto m = Stimulus(c.Type, c.Radius, c.XOffset, c.YOffset, c.Degrees);
        sim::FillStimulusMask(*m);
        int zeros = 0, ones = 0;
        for (double v : m->StimulusMask) {
            zeros += v == 0.0;
            ones += v == 1.0;
        }
        EXPECT_EQ(zeros + ones, PixelCount) << c.Type << " " << c.Radius << " " << c.XOffset;
        if (c.ExpectedLit >= 0) {
            EXPECT_EQ(ones, c.ExpectedLit) << c.Type << " " << c.Radius << " " << c.XOffset;
        }
    }
}

} // namespace
} // namespace virelon
