/*
 * Checks the conversions between numbers and text, in both directions, together with the rounding
 * and floor helpers. Writing is tested against exact strings, and the extreme values are read back
 * and written again to show that the text is stable. Reading is tested with lists of accepted and
 * refused texts. The same small set of checks then runs under a C++ and a C locale with a decimal
 * comma, each of which is process-wide and has to be put back afterwards.
 */
#include "model/Errors.h"
#include "model/NumberText.h"
#include "support/ErrorText.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <locale>

namespace virelon {
namespace {

TEST(NumberText, WritesTheGeneralFifteenDigitForm)
{
    // Decimal exponents from -5 to 14 are written in fixed form and others with "E", without a
    // plus sign or padding zeros. The choice follows the rounded value: the double just below 1e15
    // rounds up to 1E15 at 15 digits and changes notation with it. Negative zero loses its sign.
    const std::pair<double, const char*> cases[] = {
        {106, "106"},
        {0.05, "0.05"},
        {-250, "-250"},
        {0.00001, "0.00001"},
        {1.5e-6, "1.5E-6"},
        {2e15, "2E15"},
        {1e-6, "1E-6"},
        {12.5, "12.5"},
        {2, "2"},
        {0, "0"},
        {-0.0, "0"},
        {0.3, "0.3"},
        {36.50, "36.5"},
        {999999999999999, "999999999999999"},        // exponent 14: still fixed
        {1e15, "1E15"},
        {0.1 + 0.2, "0.3"},                          // rounded to 15 significant digits
        {std::nextafter(10.0, 0.0), "10"},           // rounding moves the exponent
        {-std::nextafter(10.0, 0.0), "-10"},
        {std::nextafter(1e15, 0.0), "1E15"},         // ... and with it the notation
        {std::nextafter(1e-5, 0.0), "0.00001"},
        {-1.25e-7, "-1.25E-7"},
        {123456.789, "123456.789"},
        {58.646, "58.646"},
        {1e308, "1E308"},
        {std::numeric_limits<double>::denorm_min(), "4.94065645841247E-324"},
    };
    for (auto [value, text] : cases)
        EXPECT_EQ(FloatToText(value), text) << value;
}

// Every finite value is written as a text that reads back, as the nearest 15-digit number that
// lies within the double range.
TEST(NumberText, WrittenNumbersReadBack)
{
    // Rounded to 15 digits the largest double would become 1.79769313486232E308, which lies above
    // the double range and could not be read back. The text therefore ends in 231.
    const double max = std::numeric_limits<double>::max();
    const std::pair<double, const char*> cases[] = {
        {max, "1.79769313486231E308"},
        {-max, "-1.79769313486231E308"},
        {std::nextafter(1.79769313486231e308, max), "1.79769313486231E308"},
        {1.79769313486231e308, "1.79769313486231E308"},
        {1.7976931348623e308, "1.7976931348623E308"},
        {std::numeric_limits<double>::denorm_min(), "4.94065645841247E-324"},
        {std::numeric_limits<double>::min(), "2.2250738585072E-308"},
    };
    for (auto [value, text] : cases) {
        EXPECT_EQ(FloatToText(value), text) << value;
        // The value read back may differ from the original in its last bits, since 15 digits do
        // not identify every double. What must hold is that it gives the same text again.
        auto back = ReadFloat(FloatToText(value));
        ASSERT_TRUE(back.has_value()) << text;
        EXPECT_EQ(FloatToText(*back), text) << "stable after one round";
    }
}

TEST(NumberText, NonFiniteValuesHaveAText)
{
    EXPECT_EQ(FloatToText(std::nan("")), "Nan");
    EXPECT_EQ(FloatToText(HUGE_VAL), "+Inf");
    EXPECT_EQ(FloatToText(-HUGE_VAL), "-Inf");
}

TEST(NumberText, ReadsDecimalNumbersWithAPointOnly)
{
    // A point may stand at either end of the digits. A number too small for a double, such as
    // 1e-400, is read as 0, whereas 1e400 in the list below is refused instead of becoming
    // infinite.
    const std::pair<const char*, double> good[] = {
        {"106", 106}, {"0.05", 0.05}, {"-250", -250}, {"12.5", 12.5}, {"1E-6", 1e-6}, {"1.5e-6", 1.5e-6},
        {"2E15", 2e15}, {"5.", 5}, {".5", 0.5}, {"+3", 3}, {"1e-400", 0}, {"0.345", 0.345},
    };
    for (auto [text, value] : good) {
        auto v = ReadFloat(text);
        ASSERT_TRUE(v.has_value()) << text;
        EXPECT_EQ(*v, value) << text;
    }
    // The whole text has to be a number: spaces, trailing letters, hexadecimal, a comma and a
    // second sign are each refused.
    const char* bad[] = {"1,5", "", "1.2.3", ".", "-", "e5", "1e", "abc", "nan", "inf", "1e400", "-1e400",
                         " 1", "1 ", "0x10", "1_000", "12a", "+-7", "-+7", "++7", "--7"};
    for (const char* text : bad)
        EXPECT_FALSE(ReadFloat(text).has_value()) << text;
}

TEST(NumberText, ConversionErrorsNameTheText)
{
    try {
        // A call that returns normally runs into FAIL, so a missing exception does not pass
        // unnoticed.
        TextToFloat("1,5");
        FAIL();
    } catch (const VirelonError& e) {
        EXPECT_STREQ(e.what(), "\"1,5\" is an invalid float");
    }
    try {
        TextToInt("12.5");
        FAIL();
    } catch (const VirelonError& e) {
        EXPECT_STREQ(e.what(), "\"12.5\" is an invalid integer");
    }
    // The Def variants answer unreadable text with the given fallback where the plain ones throw.
    EXPECT_EQ(TextToFloatDef("x", 7.5), 7.5);
    EXPECT_EQ(TextToIntDef("x", 30), 30);
}

TEST(NumberText, ReadsIntegersWithinThe32BitRange)
{
    // ReadInt returns an optional. An empty one equals no number, so a refusal would fail these
    // comparisons too.
    EXPECT_EQ(ReadInt("0"), 0);
    EXPECT_EQ(ReadInt("-1"), -1);
    EXPECT_EQ(ReadInt("+30"), 30);
    // The largest 32-bit value passes and the next one is refused, as is a number with far too
    // many digits: no wrapping and no clamping.
    EXPECT_EQ(ReadInt("2147483647"), 2147483647);
    EXPECT_FALSE(ReadInt("2147483648"));
    EXPECT_FALSE(ReadInt("99999999999999999999"));
    for (const char* text : {"", "-", "+", "1.0", "1e3", " 5", "5 ", "0x1", "+-7", "-+7", "++7", "--7"})
        EXPECT_FALSE(ReadInt(text)) << text;
}

// A number format with a decimal comma and a point between groups of three digits ("\3" is the
// character with value 3, not the digit). A stream using it in fixed form would write 1234567.5 as
// "1.234.567,5".
struct CommaDecimal : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};

// A German user has "," as the decimal separator; the number text must not change.
void ExpectTheNumberTextUnchanged()
{
    // Expects the caller to have switched the locale already. The first value would show a decimal
    // comma, the second the grouping as well.
    EXPECT_EQ(FloatToText(0.05), "0.05");
    EXPECT_EQ(FloatToText(1234567.5), "1234567.5");
    EXPECT_EQ(ReadFloat("0.05"), 0.05);
    EXPECT_EQ(ReadFloat("1e-400"), 0.0);
    EXPECT_FALSE(ReadFloat("0,05"));
}

TEST(NumberText, IgnoresTheCppGlobalLocale)
{
    // The locale takes ownership of the facet, so it is not deleted here. The previous global
    // locale is kept to be restored, which a failed EXPECT does not prevent because it does not
    // leave the function.
    const std::locale before = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
    ExpectTheNumberTextUnchanged();
    std::locale::global(before);
}

TEST(NumberText, IgnoresTheCLocale)
{
    // setlocale returns null for a locale that is not installed, so several spellings are tried
    // and the first accepted one stays in effect.
    const char* chosen = nullptr;
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE"})
        if ((chosen = std::setlocale(LC_ALL, name)))
            break;
    if (!chosen)
        GTEST_SKIP() << "no comma-decimal locale installed (scripts/install-packages.sh generates de_DE.UTF-8)";
    // Confirms that the comma is really active; otherwise the checks after it would prove nothing.
    EXPECT_STREQ(std::localeconv()->decimal_point, ",");
    ExpectTheNumberTextUnchanged();
    std::setlocale(LC_ALL, "C");
}

TEST(NumberText, LabelRoundingGoesHalfToEven)
{
    // The value is scaled, rounded to a whole number and scaled back: 58.6459 with 2 places is
    // 5864.59, then 5865, then 58.65.
    EXPECT_EQ(FloatToText(LabelRound(58.6459, 2)), "58.65");
    EXPECT_EQ(FloatToText(LabelRound(117.2918, 2)), "117.29");
    EXPECT_EQ(FloatToText(LabelRound(211.27309726, 4)), "211.2731");
    EXPECT_EQ(FloatToText(LabelRound(0.125, 2)), "0.12"); // 12.5 goes to the even 12
    EXPECT_EQ(FloatToText(LabelRound(0, 4)), "0");
}

TEST(NumberText, FloorsNeverConvertOutOfRange)
{
    // The range applies to the floored result, so 2147483647.9 still fits. The lowest value is
    // written as -2147483647 - 1 because 2147483648 by itself is too large for an int.
    EXPECT_EQ(FloorToInt32(-10.5), -11);
    EXPECT_EQ(FloorToInt32(2147483647.9), 2147483647);
    EXPECT_EQ(FloorToInt32(-2147483647.5), -2147483647 - 1);
    // The first value past each end, very large and infinite values and NaN raise an error, since
    // converting them to an integer would be undefined in C++.
    for (double v : {2147483648.0, -2147483649.0, 1e308, HUGE_VAL, -HUGE_VAL, std::nan("")})
        EXPECT_EQ(test::ErrorText([&] { FloorToInt32(v); }), "Invalid floating point operation") << v;
    // Positions are clamped to the ends of the range instead of being refused. NaN has no nearest
    // end and still raises the error.
    EXPECT_EQ(FloorForPosition(1e308), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(FloorForPosition(-1e308), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(FloorForPosition(300.0), 300);
    EXPECT_EQ(test::ErrorText([] { FloorForPosition(std::nan("")); }), "Invalid floating point operation");
}

} // namespace
} // namespace virelon
