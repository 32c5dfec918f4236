/*
 * Checks the parameter table and the functions that read it: the floors put under values read from
 * a file, the conversion between values and bar positions, and the texts made from a row. The file
 * checks write one value into a fresh model, clamp the model and read the value back. The text
 * checks first hold the raw sentences to their rules and then compare finished ones word for word,
 * so a change of a range or of the wording in the table has to be followed here.
 */
#include "model/ParameterRanges.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>

namespace virelon {
namespace {

TEST(ClampValuesReadFromFile, ClampsOnlyTheValuesWithAFloor)
{
    struct Case {
        // A pointer to a member lets one loop write and read back a different field of the model
        // for each row.
        double Model::*value;
        double read, expected;
    };
    // The value put in place of a bad one is not always the floor: a negative stimulus radius
    // becomes 0, but a time scale of 0 or less becomes 1, while 1e-300 is above 0 and stays.
    // Decay, offset and rotation pass through however far out they are.
    const Case cases[] = {
        {&Model::RadiusOfReceptiveField, -0.5, 1},
        {&Model::DistanceToSoma, -3, 1},
        {&Model::Speed, -2, 1},
        {&Model::Period, -1e308, 1},
        {&Model::Speed, 0, 0},                 // only negatives: the build reports the 0
        {&Model::RadiusOfStimulus, -4, 0},
        {&Model::RadiusOfStimulus, 700, 700},  // the bar's range is not applied here
        {&Model::SpontaneousActivity, -9, 0},
        {&Model::SpontaneousActivity, 12.5, 12.5},
        {&Model::TimeScale, 0, 1},
        {&Model::TimeScale, -0.25, 1},
        {&Model::TimeScale, 1e-300, 1e-300},
        {&Model::ExponentialDecay, -5, -5},
        {&Model::StimulusXOffset, -1e300, -1e300},
        {&Model::RotationOfStimulus, 400, 400},
    };
    for (const Case& c : cases) {
        Model m;
        m.*c.value = c.read;
        ClampValuesReadFromFile(m);
        EXPECT_EQ(m.*c.value, c.expected) << "read " << c.read;
    }
}

TEST(ClampValuesReadFromFile, StimulusTypeOutsideOneAndTwoIsADisc)
{
    // The first entry is spelled as a pair so that the type of the whole list can be deduced from
    // it.
    for (auto [read, expected] : {std::pair{0, 1}, {3, 1}, {-1, 1}, {1, 1}, {2, 2}}) {
        Model m;
        m.StimulusType = read;
        ClampValuesReadFromFile(m);
        EXPECT_EQ(m.StimulusType, expected) << read;
    }
}

TEST(ClampValuesReadFromFile, RadiansFollowTheDegrees)
{
    Model m;
    m.RotationOfStimulus = 90;
    ClampValuesReadFromFile(m);
    // The comparison is exact, so the order of the operations matters: multiplying by a ready-made
    // M_PI / 180 could differ in the last bit.
    EXPECT_EQ(m.RotationOfStimulusRadians, 90 * M_PI / 180);
}

TEST(BarPosition, ScaleRoundsTheProductFirstAndSaturates)
{
    // 0.3 is stored slightly below three tenths. Rounded to a double, its product with 1000 is
    // exactly 300; cutting off the unrounded product would give 299.
    EXPECT_EQ(ScaledPosition(0.3, 1000), 300);
    EXPECT_EQ(ScaledPosition(0.05, 1000), 50);
    EXPECT_EQ(ScaledPosition(-0.5, 1), -1);
    // The product overflows to infinity, and converting that to an integer is undefined, so the
    // result has to be limited before the conversion.
    EXPECT_EQ(ScaledPosition(1e308, 1000), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(ValueAtPosition(300, 1000), 0.3);
    EXPECT_EQ(ValueAtPosition(-250, 1), -250);
}

TEST(ParameterTable, EachRowIsItsOwnParameterWithOneModelValue)
{
    for (int i = 0; i < ParamCount; ++i) {
        const ParameterRange& p = ParameterRanges[i];
        // A row's place equals its Id, which is what lets an Id serve as an index; a row inserted
        // out of order fails here.
        EXPECT_EQ(static_cast<int>(p.Id), i) << p.Name;
        // Two truth values that differ mean that exactly one pointer is set: a row with both or
        // with neither fails.
        EXPECT_NE(p.Value == nullptr, p.IntValue == nullptr) << p.Name;
    }
}

// A range or unit typed into a sentence would go stale when the table changes: the texts take
// them from the row through their placeholders, and hold no number of their own ("#1" and "#2"
// name the two parameters).
TEST(ParameterTable, TextsHoldNoNumberOrPlaceholderOfTheirOwn)
{
    for (const ParameterRange& p : ParameterRanges) {
        SCOPED_TRACE(p.Name);
        const std::string_view meaning = p.Meaning;
        EXPECT_NE(meaning.find("{range}"), std::string_view::npos);
        // The first and the last find agree when the placeholder occurs once, but also when it is
        // missing, hence the check before this one.
        EXPECT_EQ(meaning.find("{range}"), meaning.rfind("{range}"));
        for (const char* text : {p.Meaning, p.Remark}) {
            // A row may have no remark, and a null pointer must not become a string_view.
            if (!text)
                continue;
            const std::string_view t = text;
            // The cast is needed because isdigit is undefined for negative values, which a plain
            // char can hold in text beyond ASCII.
            for (std::size_t i = 0; i < t.size(); ++i)
                if (std::isdigit(static_cast<unsigned char>(t[i]))) {
                    // Only a digit right after "#" passes, so "#1" is accepted and the second
                    // digit of "#12" would not be.
                    EXPECT_TRUE(i > 0 && t[i - 1] == '#') << t;
                }
        }
        // A brace left over would be a placeholder that Description does not know or fill in.
        const std::string filled = Description(p);
        EXPECT_EQ(filled.find_first_of("{}"), std::string::npos) << filled;
    }
}

TEST(ParameterTable, RangeTextReadsTheBarsRangeInValues)
{
    // The ends are in the parameter's own units, so the time scale starts at 0.001 and not at a
    // whole bar step. The end of the PSTH has words for its upper end instead of a number.
    const std::pair<Param, const char*> cases[] = {
        {Param::ExponentialDecay, "0 to 1"},
        {Param::TimeScale, "0.001 to 1"},
        {Param::StimulusYOffset, "-250 to 250"},
        {Param::RadiusOfStimulus, "0 to 600"},
        {Param::RadiusOfReceptiveField, "0 to 249"},
        {Param::PSTHend, "0 up to the point where the stimulus is switched off"},
    };
    for (const auto& [param, text] : cases)
        EXPECT_EQ(RangeText(RangeOf(param)), text) << RangeOf(param).Name;
}

TEST(ParameterTable, DescriptionFillsInCaptionUnitAndRange)
{
    EXPECT_EQ(Description(RangeOf(Param::Speed)),
              "Parameter #1: the speed of a signal on its way to the soma, in pixels per time unit, 0 to 26. With "
              "parameter #2 it sets the size of the centre and of the surround ring of the opposite sign (an ON "
              "centre has an OFF ring, an OFF centre an ON ring).");
    // "No rotation" and "a right angle" stand in words because the sentence may hold no digits of
    // its own; the 0 and the 180 come from the row's range.
    EXPECT_EQ(Description(RangeOf(Param::RotationOfStimulus)),
              "The angle of the grating's bars, in degrees, 0 to 180. At no rotation the bars are vertical; a larger "
              "angle turns them anticlockwise, and a right angle makes them horizontal.");
}

} // namespace
} // namespace virelon
