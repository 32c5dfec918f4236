#include "PictureTestSupport.h"

#include "model/Errors.h"
#include "pictures/ChartFrame.h"
#include "pictures/Pictures.h"
#include "support/ErrorText.h"

#include <QFont>
#include <QFontInfo>
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <limits>

using namespace virelon;
using namespace virelon::pictures;
using namespace virelon::test;

namespace {

// A PSTH of the default run's time axis with round numbers: 40 while the signal is on, 20 after it,
// 30 (the spontaneous activity) elsewhere and one peak of 43 far to the right, so scale = 10 and
// the baseline lies at 43 * 10 + 35 = 465.
void FillSyntheticPsth(Model& m)
{
    m.TimeScale = 0.3;
    m.SignalOnDuration = 58.646;
    m.PSTHDuration = 117.292;
    m.TurnOffSignalPSTHResponse = 195;
    m.PSTHEndPoint = 390;
    for (int i = 0; i < PSTHPointCount; ++i)
        m.PSTHOutput[static_cast<std::size_t>(i)] = i == 0 ? 30 : i <= 195 ? 40 : i < 390 ? 20 : 30;
    m.PSTHOutput[600] = 43;
}

QImage DrawnPsth(Model& m)
{
    QImage picture = MakeStoredPicture();
    DrawPsthChart(m, picture);
    return picture;
}

// The experiment picture of results 10 at radii 1..99 and 0 elsewhere.
QImage DrawnPlateau(double fieldRadius)
{
    Model m;
    m.RadiusOfReceptiveField = fieldRadius;
    for (int k = 1; k < 100; ++k)
        m.ExperimentResults[static_cast<std::size_t>(k)] = 10;
    QImage picture = MakeStoredPicture();
    DrawExperimentChart(m, picture);
    return picture;
}

} // namespace

TEST(ChartFrame, RangeScaleAndBaseline)
{
    std::vector<double> values(1024, 0.0);
    values[3] = 43;
    ChartFrame f = MakeChartFrame(values);
    EXPECT_EQ(f.scale, 10);
    EXPECT_EQ(f.baseline, 465);
    EXPECT_EQ(f.yMaximum, 35);
    EXPECT_EQ(f.yMinimum, 465);

    values.assign(1024, 5.0); // all positive: the range reaches down to 0
    f = MakeChartFrame(values);
    EXPECT_EQ(f.minimum, 0);
    EXPECT_EQ(f.yMaximum, 35);

    values.assign(1024, -2.0); // flat: nothing raises the maximum to 0
    f = MakeChartFrame(values);
    EXPECT_EQ(f.maximum, -2);
    EXPECT_EQ(f.scale, 1);
    EXPECT_EQ(f.baseline, 460);
    EXPECT_EQ(f.yMaximum, 462);

    values.assign(1024, 0.0);
    values[7] = 1e-10; // a range of exactly 1E-10 still counts as flat
    f = MakeChartFrame(values);
    EXPECT_EQ(f.scale, 1);
    EXPECT_EQ(f.baseline, 460);
    values[7] = 2e-10;
    f = MakeChartFrame(values);
    EXPECT_EQ(f.scale, 430 / 2e-10);

    values.assign(1024, 0.0);
    values[0] = -10; // negative values lie below the baseline
    f = MakeChartFrame(values);
    EXPECT_EQ(f.baseline, 35);
    EXPECT_EQ(f.yMinimum, 465);
}

TEST(PsthPicture, BarsPhaseLinesAxesAndBackground)
{
    Model m;
    FillSyntheticPsth(m);
    const QImage p = DrawnPsth(m);
    EXPECT_EQ(m.PlotLeft, 35);

    // Point i is column 35 + i: yellow while i * TimeScale <= SignalOnDuration, gray after.
    for (int i : {1, 10, 100, 194})
        EXPECT_EQ(At(p, 35 + i, 300), kYellow) << "point " << i;
    for (int i : {196, 300, 389, 400, 464})
        EXPECT_EQ(At(p, 35 + i, 300), kGray) << "point " << i;
    // Bars reach from the baseline up to y(v), the curve lies on their tops.
    EXPECT_EQ(At(p, 135, 66), kYellow);
    EXPECT_EQ(At(p, 135, 65), kBlack);
    EXPECT_EQ(At(p, 135, 64), kWhite);
    EXPECT_EQ(At(p, 335, 265), kBlack);
    EXPECT_EQ(At(p, 335, 200), kWhite);

    // Phase lines over the bars at the switch-off (35 + 195) and the end (35 + 390).
    for (int x : {230, 425}) {
        EXPECT_EQ(At(p, x, 10), kSilver) << x;
        EXPECT_EQ(At(p, x, 300), kSilver) << x;
    }
    // The axes: baseline row and the value axis, 2 pixels wide.
    for (int x : {100, 300, 470})
        EXPECT_EQ(At(p, x, 465), kBlack) << x;
    EXPECT_EQ(At(p, 35, 300), kBlack);
    EXPECT_EQ(At(p, 34, 300), kBlack);
    EXPECT_EQ(At(p, 33, 300), kWhite);
    EXPECT_EQ(At(p, 490, 465 - 2), kBlack); // arrow head of the time axis
    // The maximum's tick.
    EXPECT_EQ(At(p, 31, 35), kBlack);
    // Labels: the phase times below the baseline, the values left of the axis.
    EXPECT_GT(CountOther(p, 215, 470, 255, 490, kWhite), 0);
    EXPECT_GT(CountOther(p, 410, 470, 460, 490, kWhite), 0);
    EXPECT_GT(CountOther(p, 5, 20, 30, 34, kWhite), 0);
    EXPECT_EQ(At(p, 450, 20), kWhite);
}

// 124 * 0.3 is the switch-off time itself, so point 124 is a signal-on point; dividing that time
// by 0.3 gives just under 124, which puts the phase line one column to the left and leaves the
// bar at the switch-off in view.
TEST(PsthPicture, BarExactlyAtTheSwitchOffIsYellow)
{
    Model m;
    FillSyntheticPsth(m);
    m.SignalOnDuration = 124 * 0.3;
    m.PSTHDuration = 2 * m.SignalOnDuration;
    m.TurnOffSignalPSTHResponse = 123;
    m.PSTHEndPoint = 248;
    const QImage p = DrawnPsth(m);
    EXPECT_EQ(At(p, 35 + 123, 300), kSilver);
    EXPECT_EQ(At(p, 35 + 124, 300), kYellow);
    EXPECT_EQ(At(p, 35 + 125, 300), kGray);
}

TEST(PsthPicture, FlatOutputHasBaseline460AndScale1)
{
    Model m;
    m.TimeScale = 0.3;
    const QImage p = DrawnPsth(m);
    EXPECT_EQ(At(p, 200, 460), kBlack);
    EXPECT_EQ(CountOther(p, 100, 100, 400, 440, kWhite), 0);
    EXPECT_GT(CountOther(p, 25, 445, 33, 459, kWhite), 0); // "0"
}

TEST(PsthPicture, DefaultFontResolvesAndDrawsText)
{
    EXPECT_FALSE(QFontInfo(QFont()).family().isEmpty());
    Model m;
    FillSyntheticPsth(m);
    const QImage p = DrawnPsth(m);
    // "58.65" at (215, 470): glyphs leave dark pixels, not a blank or a box outline only.
    int dark = 0;
    for (int y = 470; y < 490; ++y)
        for (int x = 215; x < 260; ++x)
            dark += qGray(p.pixel(x, y)) < 128 ? 1 : 0;
    EXPECT_GT(dark, 20);
}

// Values a hand-edited file or a broken build can bring: NaN and infinity refuse to draw and
// leave the picture alone; everything else draws the picture its numbers give.
TEST(PsthPicture, ExtremeValuesStayDefined)
{
    using Check = std::function<void(const QImage&)>;
    struct Case {
        const char* name;
        std::function<void(Model&)> change;
        Check check; // empty: the drawing must refuse
    };
    const Case cases[] = {
        {"NaN point", [](Model& m) { m.PSTHOutput[5] = NaN; }, {}},
        {"infinite point", [](Model& m) { m.PSTHOutput[5] = Inf; }, {}},
        // Flat: baseline 460, every bar runs from it down out of the picture.
        {"huge flat negative", [](Model& m) { m.PSTHOutput.assign(1024, -1e300); },
         [](const QImage& p) {
             EXPECT_EQ(At(p, 300, 460), kBlack);
             EXPECT_EQ(At(p, 35 + 100, 480), kYellow);
             EXPECT_EQ(At(p, 35 + 300, 480), kGray);
             EXPECT_EQ(At(p, 35 + 300, 300), kWhite);
         }},
        // The range overflows to infinity, so the scale is 0: every value lies on the baseline at 35.
        {"huge range", [](Model& m) { m.PSTHOutput[5] = 1e308; m.PSTHOutput[6] = -1e308; },
         [](const QImage& p) {
             EXPECT_EQ(At(p, 300, 35), kBlack);
             EXPECT_EQ(CountOther(p, 240, 100, 410, 440, kWhite), 0);
         }},
        // A value of 1e-300 among values up to 43 has no height: its column stays empty.
        {"tiny value", [](Model& m) { m.PSTHOutput[5] = 1e-300; },
         [](const QImage& p) {
             int yellow = 0;
             for (int y = 0; y < 500; ++y)
                 yellow += At(p, 35 + 5, y) == kYellow ? 1 : 0;
             EXPECT_EQ(yellow, 0);
             EXPECT_EQ(At(p, 35 + 6, 300), kYellow);
         }},
        {"phase lines far away", [](Model& m) { m.TurnOffSignalPSTHResponse = INT_MAX; m.PSTHEndPoint = INT_MIN; },
         [](const QImage& p) {
             EXPECT_EQ(At(p, 230, 300), kYellow);
             EXPECT_EQ(At(p, 425, 300), kGray);
             int silver = 0;
             for (int x = 0; x < 500; ++x)
                 silver += At(p, x, 10) == kSilver ? 1 : 0;
             EXPECT_EQ(silver, 0);
         }},
        // No point compares as on before a NaN switch-off time: every bar is gray.
        {"NaN times", [](Model& m) { m.SignalOnDuration = NaN; m.PSTHDuration = Inf; m.TimeScale = NaN; },
         [](const QImage& p) {
             EXPECT_EQ(At(p, 35 + 1, 300), kGray);
             EXPECT_EQ(At(p, 35 + 100, 300), kGray);
             EXPECT_EQ(At(p, 230, 10), kSilver);
         }},
    };
    Model m;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FillSyntheticPsth(m);
        c.change(m);
        QImage p = MakeStoredPicture();
        if (!c.check) {
            try {
                DrawPsthChart(m, p);
                ADD_FAILURE() << "no error";
            } catch (const VirelonError& e) {
                EXPECT_STREQ(e.what(), "Invalid floating point operation");
            }
            EXPECT_EQ(CountOther(p, 0, 0, 499, 499, kBlack), 0) << "picture changed";
        } else {
            ASSERT_NO_THROW(DrawPsthChart(m, p));
            c.check(p);
        }
    }
}

TEST(ExperimentPicture, CurveFrameAndLabels)
{
    // Radius 100: horizontal scale 5, step back 6; results 10 for radii 1..99, so scale 43 and
    // baseline 465, and the curve runs along y = 35 from x = 39 on.
    const QImage p = DrawnPlateau(100);

    for (int x : {60, 300, 499})
        EXPECT_EQ(At(p, x, 35), kBlack) << x;
    EXPECT_EQ(At(p, 300, 34), kWhite);
    EXPECT_EQ(At(p, 300, 36), kWhite);
    EXPECT_EQ(At(p, 300, 200), kWhite); // no bars
    EXPECT_EQ(CountOther(p, 41, 100, 499, 400, kWhite), 0); // right of the first, rising segment
    EXPECT_EQ(At(p, 300, 465), kBlack);
    EXPECT_EQ(At(p, 35, 200), kBlack);
    EXPECT_GT(CountOther(p, 475, 470, 499, 490, kWhite), 0); // "100"
    EXPECT_GT(CountOther(p, 5, 20, 29, 34, kWhite), 0);      // "10"
}

// Each segment starts one column further back than the previous point lies (step back
// Floor(5) + 1 = 6): a single result 10 at radius 50 (x = 285) rises from (279, 465).
TEST(ExperimentPicture, SegmentsStartOneColumnBeforeThePreviousPoint)
{
    Model m;
    m.RadiusOfReceptiveField = 100;
    m.ExperimentResults[50] = 10;
    QImage p = MakeStoredPicture();
    DrawExperimentChart(m, p);
    EXPECT_EQ(At(p, 279, 460), kBlack);
    EXPECT_EQ(At(p, 278, 460), kWhite);
    EXPECT_EQ(At(p, 285, 35), kBlack);
}

// A field radius of exactly 1E-5 is still too small to spread: one column per radius, so the
// results 10 at radii 1..99 run along y = 35 from x = 36 on.
TEST(ExperimentPicture, RadiusOfExactly1E5KeepsOneColumnPerRadius)
{
    const QImage p = DrawnPlateau(1e-5);
    for (int x : {40, 100, 130})
        EXPECT_EQ(At(p, x, 35), kBlack) << x;
    EXPECT_EQ(At(p, 200, 35), kWhite);
}

TEST(ExperimentPicture, FlatFrameAndExtremeRadii)
{
    Model m;
    for (double radius : {0.0, 1e-4, 1e308, Inf, NaN, -5.0}) {
        m.RadiusOfReceptiveField = radius;
        m.ExperimentResults[1] = radius == 0 ? 0 : 7;
        QImage p = MakeStoredPicture();
        ASSERT_NO_THROW(DrawExperimentChart(m, p)) << radius;
        EXPECT_EQ(At(p, 300, radius == 0 ? 460 : 465), kBlack) << radius;
    }
    m.ExperimentResults[3] = NaN;
    QImage p = MakeStoredPicture();
    EXPECT_EQ(test::ErrorText([&] { DrawExperimentChart(m, p); }), "Invalid floating point operation");
}
