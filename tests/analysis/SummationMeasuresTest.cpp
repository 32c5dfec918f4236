// The area-summation measures on small hand-made curves, the rounding-noise floor, and the curve
// the analysis reads from a sweep or a kept run.

#include "analysis/SummationMeasures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

namespace virelon::sim {
namespace {

// The baseline of these curves. The expected suppression index is the fall from the peak to the
// last response divided by the peak's rise above this value: a peak of 80 and a last response of
// 40 give 40 / 50 = 0.8.
constexpr double Spontaneous = 30;
// Also the marker for an undefined expected value in the tables, which ExpectMeasure recognises
// with isnan.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
// These texts are compared in full with what MeasureCurve reports, so a change of wording there
// has to be repeated here.
constexpr const char* NoFall = "the curve does not fall after its peak";
constexpr const char* Grating = "a grating sweep varies the bar width, not a disc's diameter";

// The radii are firstRadius, firstRadius + 1 and so on, one for each response, so an expected
// radius is the index of the response plus firstRadius. An empty list gives a curve without radii.
SummationCurve Curve(std::vector<double> response, double firstRadius = 0)
{
    SummationCurve c;
    for (std::size_t i = 0; i < response.size(); ++i)
        c.Radius.push_back(firstRadius + static_cast<double>(i));
    // Moved only after the loop, which still needs the size of the vector.
    c.Response = std::move(response);
    c.SpontaneousActivity = Spontaneous;
    return c;
}

SummationCurve GratingCurve(std::vector<double> response)
{
    // Starts at radius 1, so the second response belongs to radius 2, unlike the disc curves,
    // which start at 0.
    SummationCurve c = Curve(std::move(response), 1);
    c.Grating = true;
    return c;
}

// A NaN expectation asks for an undefined measure: the reason must match and the value itself must
// be NaN. It needs its own branch because NaN compares unequal even to itself. For a number the
// reason is not looked at, so rows may pass any text there.
void ExpectMeasure(const Measure& m, double expected, const char* reason, const char* what)
{
    if (std::isnan(expected)) {
        EXPECT_FALSE(m.Defined()) << what << " = " << m.Value;
        EXPECT_EQ(m.Undefined, reason) << what;
        EXPECT_TRUE(std::isnan(m.Value)) << what;
    } else {
        EXPECT_TRUE(m.Defined()) << what << ": " << m.Undefined;
        EXPECT_DOUBLE_EQ(m.Value, expected) << what;
    }
}

// The rows are filled by position, so the order of the doubles matters: radius of the peak,
// response at the peak, response at the largest radius, suppression index, radius of 95 % of the
// rise.
struct MeasureCase {
    const char* name;
    SummationCurve curve;
    // NaN: undefined with `reason`.
    double preferred, peak, largest, suppression, radius95;
    // Rows with defined measures leave this out.
    const char* reason = "";
};

TEST(SummationMeasures, HandMadeCurves)
{
    // Two rows traced with the baseline of 30. For 31, 60, 90, 70, 0 the index is (90 - 0) / (90 -
    // 30) = 1.5, so this index is not limited to 1, and 95 % of the rise is 30 + 57 = 87, first
    // reached at radius 2. For 30, 78, 79, 80, 40 the 95 % level is 77.5, which radius 1 already
    // passes although the peak is at radius 3.
    const MeasureCase cases[] = {
        {"peak at the first radius", Curve({80, 70, 60, 50, 40}), 0, 80, 40, 0.8, 0},
        {"peak at the last radius: no suppression seen", Curve({30, 40, 50, 60, 70}), 4, 70, 70, 0, 4},
        {"rise and fall below the spontaneous activity", Curve({31, 60, 90, 70, 0}), 2, 90, 0, 1.5, 2},
        {"plateau: the first radius of the maximum", Curve({30, 50, 80, 80, 80, 60}), 2, 80, 60, 0.4, 2},
        {"95 % reached before the peak", Curve({30, 78, 79, 80, 40}), 3, 80, 40, 0.8, 1},
        {"95 % is of the rise above the spontaneous activity", Curve({30, 40, 125, 130, 100}), 3, 130, 100, 0.3, 2},
        {"a grating's sweep starts at radius 1", GratingCurve({30, 90, 60, 50}), 2, 90, 50, 40.0 / 60, 2},
        {"exactly four radii", Curve({30, 90, 60, 50}), 1, 90, 50, 40.0 / 60, 1},
        {"fewer than four radii", Curve({30, 90, 60}), NaN, NaN, NaN, NaN, NaN, "fewer than 4 radii computed"},
        {"no radius", Curve({}), NaN, NaN, NaN, NaN, NaN, "fewer than 4 radii computed"},
        {"flat curve", Curve({55, 55, 55, 55, 55}), NaN, NaN, NaN, NaN, NaN, "the curve is flat"},
        {"a response that is no number", Curve({30, NaN, 60, 50}), NaN, NaN, NaN, NaN, NaN,
         "a response is not a finite number"},
        {"an infinite response", Curve({30, 40, std::numeric_limits<double>::infinity(), 50}), NaN, NaN, NaN, NaN,
         NaN, "a response is not a finite number"},
    };
    for (const MeasureCase& c : cases) {
        SCOPED_TRACE(c.name);
        const SummationMeasures m = MeasureCurve(c.curve);
        // One reason serves all five measures, because the curves rejected in this table are
        // rejected as a whole.
        ExpectMeasure(m.PreferredRadius, c.preferred, c.reason, "PreferredRadius");
        ExpectMeasure(m.PeakResponse, c.peak, c.reason, "PeakResponse");
        ExpectMeasure(m.LargestRadiusResponse, c.largest, c.reason, "LargestRadiusResponse");
        ExpectMeasure(m.SuppressionIndex, c.suppression, c.reason, "SuppressionIndex");
        ExpectMeasure(m.Radius95, c.radius95, c.reason, "Radius95");
    }
}

// The measures the papers report: diameters, the index on rates floored at zero, bar widths.
struct PaperCase {
    // Diameters and bar widths have separate reasons, since a disc sweep leaves the bar widths
    // undefined and a grating sweep the diameters. The default bar reason fits the disc rows.
    const char* name;
    SummationCurve curve;
    double summationField, suppressionDiameter, floored, preferredBar, bar95;
    const char* diameterReason = "";
    const char* barReason = "not a grating sweep";
};

TEST(SummationMeasures, TheFieldsOwnMeasures)
{
    // The suppression diameter is twice the first radius beyond the peak whose response has come
    // within 5 % of the last one. With a last response of 100 the limit is 105, so 104 at radius 4
    // gives 8; 5 % of the rise of 70 would set the limit at 103.5 and give 10. With a last
    // response of -20 the margin is 1, so -19.5 at radius 3 gives 6. The floored index divides by
    // the peak itself and counts a negative last response as 0: (80 - 40) / 80 = 0.5, and 1 for
    // -20.
    const PaperCase cases[] = {
        {"peak at the first radius: 5 % of 40 is reached at radius 4", Curve({80, 70, 60, 50, 40}), 0, 8, 0.5, NaN,
         NaN},
        {"no fall: no suppression diameter", Curve({30, 40, 50, 60, 70}), 8, NaN, 0, NaN, NaN, NoFall},
        {"a fall below zero floors the index at 1", Curve({31, 60, 90, 70, 0}), 4, 8, 1, NaN, NaN},
        {"the smallest diameter beyond the peak, even where the curve leaves again",
         Curve({30, 90, 40, 20, 35, 40}), 2, 4, 50.0 / 90, NaN, NaN},
        {"a last response below zero: within 5 % of its size", Curve({30, 90, 60, -19.5, -20}), 2, 6, 1, NaN, NaN},
        {"within 5 % is of the response, not of the rise", Curve({30, 40, 125, 130, 104, 100}), 4, 8, 30.0 / 130,
         NaN, NaN},
        {"a grating reports bar widths", GratingCurve({30, 90, 60, 50}), NaN, NaN, 40.0 / 90, 4, 4, Grating, ""},
    };
    for (const PaperCase& c : cases) {
        SCOPED_TRACE(c.name);
        const SummationMeasures m = MeasureCurve(c.curve);
        ExpectMeasure(m.SummationFieldDiameter, c.summationField, c.diameterReason, "SummationFieldDiameter");
        ExpectMeasure(m.SurroundSuppressionDiameter, c.suppressionDiameter, c.diameterReason,
                      "SurroundSuppressionDiameter");
        // Defined in each row, disc or grating, so the empty reason is not compared.
        ExpectMeasure(m.SuppressionIndexFloored, c.floored, "", "SuppressionIndexFloored");
        ExpectMeasure(m.PreferredBarWidth, c.preferredBar, c.barReason, "PreferredBarWidth");
        ExpectMeasure(m.BarWidth95, c.bar95, c.barReason, "BarWidth95");
        // An undefined measure holds NaN, which would fail both bounds and only repeat the failure
        // reported above.
        if (m.SuppressionIndexFloored.Defined()) {
            EXPECT_GE(m.SuppressionIndexFloored.Value, 0);
            EXPECT_LE(m.SuppressionIndexFloored.Value, 1);
        }
    }
}

TEST(SummationMeasures, ACurveThatNeverRisesHasAPeakButNoRiseMeasures)
{
    // The peak of 25 lies below the baseline of 30, so the rise would be -5 and the index (25 - 5)
    // / -5 = -4, which means nothing. Measures read straight from the curve stay defined; those
    // that need a rise give the reason instead.
    const SummationMeasures m = MeasureCurve(Curve({25, 20, 10, 5}));
    ExpectMeasure(m.PreferredRadius, 0, "", "PreferredRadius");
    ExpectMeasure(m.PeakResponse, 25, "", "PeakResponse");
    ExpectMeasure(m.LargestRadiusResponse, 5, "", "LargestRadiusResponse");
    const char* reason = "the curve never rises above the spontaneous activity";
    ExpectMeasure(m.SuppressionIndex, NaN, reason, "SuppressionIndex");
    ExpectMeasure(m.Radius95, NaN, reason, "Radius95");
    ExpectMeasure(m.SummationFieldDiameter, NaN, reason, "SummationFieldDiameter");
    ExpectMeasure(m.SuppressionIndexFloored, NaN, reason, "SuppressionIndexFloored");
}

// Responses that differ by a few units in the last place differ by rounding: a bump after the
// plateau is no peak, a dip at the end no suppression, a rise by rounding no rise.
TEST(SummationMeasures, RoundingNoiseIsNoRiseAndNoFall)
{
    // The spacing of doubles around 50, about 7.1e-15. It is the same from 32 to 64, so it also
    // serves the curve around 55 below.
    const double ulp = std::nextafter(50.0, 100.0) - 50.0;
    {
        SCOPED_TRACE("a bump of three units in the last place after the plateau, then back");
        // Radius 3 holds the true maximum by three spacings, yet the preferred radius has to stay
        // at 2, where the plateau begins.
        const SummationMeasures m = MeasureCurve(Curve({30, 40, 50, 50 + 3 * ulp, 50}));
        ExpectMeasure(m.PreferredRadius, 2, "", "PreferredRadius");
        ExpectMeasure(m.SuppressionIndex, 0, "", "SuppressionIndex");
        ExpectMeasure(m.SuppressionIndexFloored, 0, "", "SuppressionIndexFloored");
        ExpectMeasure(m.SurroundSuppressionDiameter, NaN, NoFall, "SurroundSuppressionDiameter");
    }
    {
        SCOPED_TRACE("a larger fall is real when each response is a single point's value");
        // A bump of about 7e-12, still tiny but beyond the noise floor for this curve, so the peak
        // moves to radius 3.
        const SummationMeasures m = MeasureCurve(Curve({30, 40, 50, 50 + 1000 * ulp, 50}));
        ExpectMeasure(m.PreferredRadius, 3, "", "PreferredRadius");
        // Only the sign is tested, since the index is itself of the order of 1e-13.
        EXPECT_GT(m.SuppressionIndex.Value, 0);
        EXPECT_TRUE(m.SurroundSuppressionDiameter.Defined());
    }
    {
        SCOPED_TRACE("a mean of many points carries more rounding");
        SummationCurve c = Curve({30, 40, 50, 50 + 1000 * ulp, 50});
        // The responses are those of the block before; the number of averaged points alone raises
        // the floor above the same bump.
        c.AveragedPoints = 195;
        ExpectMeasure(MeasureCurve(c).SuppressionIndex, 0, "", "SuppressionIndex");
    }
    {
        SCOPED_TRACE("a rise by rounding alone");
        // Doubles are spaced half as widely around 30 as around 50, so the step is taken afresh
        // here.
        const double up = std::nextafter(Spontaneous, 100.0) - Spontaneous;
        const SummationMeasures m = MeasureCurve(Curve({30, 30 + 2 * up, 30, 20, 10}));
        ExpectMeasure(m.SuppressionIndex, NaN, "the curve never rises above the spontaneous activity",
                      "SuppressionIndex");
    }
    {
        SCOPED_TRACE("a curve flat but for rounding");
        // The values span two spacings without being equal, so a flatness test by equality would
        // miss this curve. It lies well above the baseline, so the lack of a rise is not the
        // reason expected.
        ExpectMeasure(MeasureCurve(Curve({55, 55 + ulp, 55, 55 - ulp, 55})).PeakResponse, NaN, "the curve is flat",
                      "PeakResponse");
    }
}

TEST(SummationCurves, AStoppedSweepIsMeasuredOverTheRadiiItComputed)
{
    auto m = std::make_unique<Model>();
    m->SpontaneousActivity = Spontaneous;
    m->ExperimentFirstRadius = 0;
    m->ExperimentRadiiComputed = 5;
    const double computed[] = {30, 60, 90, 70, 50};
    // Results are stored by radius, not by order of computation; the two agree here because the
    // first radius is 0.
    for (int r = 0; r < 5; ++r)
        m->ExperimentResults[r] = computed[r];
    m->ExperimentResults[5] = 1000; // not computed: a stale value must not count
    const SummationCurve curve = SweptCurve(*m);
    // Stops the test here if the size is wrong, as back() on an empty vector is undefined
    // behaviour.
    ASSERT_EQ(curve.Response.size(), 5u);
    EXPECT_EQ(curve.Radius.back(), 4);
    const SummationMeasures measures = MeasureCurve(curve);
    EXPECT_EQ(measures.PeakResponse.Value, 90);
    EXPECT_EQ(measures.LargestRadiusResponse.Value, 50);
    // (90 - 50) / (90 - 30). Had the 1000 at radius 5 been read, both the peak and the last
    // response would differ.
    EXPECT_DOUBLE_EQ(measures.SuppressionIndex.Value, 40.0 / 60);

    // SweptCurve reads the model anew at each call, so a changed count is enough to get the
    // shorter curve.
    m->ExperimentRadiiComputed = 3;
    EXPECT_EQ(MeasureCurve(SweptCurve(*m)).SuppressionIndex.Undefined, "fewer than 4 radii computed");
    m->ExperimentFirstRadius = 1023; // a hand-made count reaching past the results is cut there
    m->ExperimentRadiiComputed = 1000;
    // Index 1023 is the last result, so of the 1000 radii claimed one is left.
    EXPECT_EQ(SweptCurve(*m).Radius.size(), 1u);
}

// A kept curve is read as the sweep it came from would be: the same range, spontaneous activity,
// stimulus and last arrival.
TEST(SummationCurves, AKeptCurveIsTheSweptCurveOfItsParameters)
{
    auto m = std::make_unique<Model>();
    m->SpontaneousActivity = 12;
    // The range is half open: points 100 to 194 are averaged, which makes 95 points and puts the
    // end of the range at 194 x TimeScale.
    m->PSTHbegin = 100;
    m->PSTHend = 195;
    // Read as a grating that is not inverted, as the last two expectations show.
    m->StimulusType = 2;
    // The longest path, from the edge of the receptive field to the soma, divided by the speed. It
    // is set by hand to agree with the model's other parameters, because the kept curve's last
    // arrival is compared with it below.
    m->MaxArrivalDelay = std::sqrt(m->RadiusOfReceptiveField * m->RadiusOfReceptiveField
                                   + m->DistanceToSoma * m->DistanceToSoma) / m->Speed;
    m->ExperimentFirstRadius = 1;
    m->ExperimentRadiiComputed = 4;
    for (int r = 1; r < 5; ++r)
        m->ExperimentResults[r] = 10.0 * r;
    const SummationCurve swept = SweptCurve(*m);
    // The responses are given in order from radius 1, the same values the loop stored at indices 1
    // to 4.
    const SummationCurve kept = KeptCurve(ParameterSetOf(*m), 1, {10, 20, 30, 40});
    EXPECT_EQ(kept.Radius, swept.Radius);
    EXPECT_EQ(kept.Response, swept.Response);
    EXPECT_EQ(kept.SpontaneousActivity, 12);
    EXPECT_EQ(kept.AveragedPoints, 95);
    EXPECT_EQ(swept.AveragedPoints, 95);
    EXPECT_DOUBLE_EQ(kept.RangeEndTime, 194 * m->TimeScale);
    EXPECT_DOUBLE_EQ(swept.RangeEndTime, 194 * m->TimeScale);
    EXPECT_DOUBLE_EQ(kept.LastArrival, swept.LastArrival);
    EXPECT_TRUE(kept.Grating && swept.Grating);
    EXPECT_FALSE(kept.Inverted || swept.Inverted);
}

} // namespace
} // namespace virelon::sim
