/*
 * Converts between numbers and their text, and brings doubles into 32-bit integers. Writing goes
 * through to_chars and reading through from_chars, neither of which looks at the user's locale.
 * Both readers check the characters themselves before converting and report failure as an empty
 * optional; the throwing and the fallback variants are thin layers over them, so all accept the
 * same texts. The floor functions differ in what they do with a value that does not fit: one
 * throws, the other saturates.
 */
#include "model/NumberText.h"

#include "model/Errors.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <locale.h>
#include <stdlib.h>

namespace virelon {

namespace {
// The largest number of 15 significant digits within the double range.
constexpr double MaxFifteenDigitValue = 1.79769313486231e308;
} // namespace

std::string FloatToText(double value)
{
    // ReadFloat refuses the words for NaN and the infinities, so these texts do not read back as
    // numbers.
    if (std::isnan(value))
        return "Nan";
    if (std::isinf(value))
        return value > 0 ? "+Inf" : "-Inf";
    // Holds for -0.0 too, which is written without its sign.
    if (value == 0)
        return "0";

    // Rounding to 15 significant digits first fixes the exponent (9.9999999999999999 -> 1E1).
    char buf[64];
    // One digit before the point and 14 after it make the 15. The text stays far below 64
    // characters, so the result's error code needs no check.
    auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 14);
    // Near the top of the double range, rounding up would give a text beyond it that reads back as
    // no number (1.7976931348623157E308 -> 1.79769313486232E308): take the 15 digits towards zero.
    if (std::abs(value) > MaxFifteenDigitValue)
        res = std::to_chars(buf, buf + sizeof buf, std::copysign(MaxFifteenDigitValue, value),
                            std::chars_format::scientific, 14);
    std::string_view sci(buf, static_cast<std::size_t>(res.ptr - buf));
    bool negative = sci.front() == '-';
    if (negative)
        sci.remove_prefix(1);
    std::size_t ePos = sci.find('e');
    std::string digits;
    for (char c : sci.substr(0, ePos))
        if (c != '.')
            digits += c;
    // The exponent comes with its sign and at least two digits ("+03", "-06"), which atoi reads as
    // 3 and -6.
    int exponent = std::atoi(std::string(sci.substr(ePos + 1)).c_str());
    // 1500 arrives as "150000000000000" and leaves as "15"; the exponent 3 still holds its size.
    // One digit always stays.
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    std::string out = negative ? "-" : "";
    if (exponent >= -5 && exponent <= 14) {
        if (exponent >= 0) {
            std::size_t intLen = static_cast<std::size_t>(exponent) + 1;
            // 1500: digits "15", four places before the point, so two zeros are appended.
            if (digits.size() <= intLen) {
                out += digits + std::string(intLen - digits.size(), '0');
            } else {
                // 12.5: digits "125" with exponent 1 are split after two digits.
                out += digits.substr(0, intLen) + "." + digits.substr(intLen);
            }
        } else {
            // 0.05: exponent -2 puts one zero between the point and the "5".
            out += "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
        }
    } else {
        out += digits.substr(0, 1);
        if (digits.size() > 1)
            out += "." + digits.substr(1);
        out += "E";
        if (exponent < 0)
            out += "-";
        out += std::to_string(std::abs(exponent));
    }
    return out;
}

std::string IntToText(std::int64_t value) { return std::to_string(value); }

// Without a precision, to_chars picks the shortest digits that restore the value, in fixed or
// scientific notation, so the form differs from FloatToText's ("1e-06" against "1E-6").
std::string ExactNumberText(double value)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Checks the decimal grammar: sign, digits with at most one ".", at least one digit, exponent.
bool IsDecimalNumber(std::string_view t)
{
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-'))
        ++i;
    std::size_t mantissaDigits = 0;
    while (i < t.size() && IsDigit(t[i]))
        ++i, ++mantissaDigits;
    if (i < t.size() && t[i] == '.') {
        ++i;
        while (i < t.size() && IsDigit(t[i]))
            ++i, ++mantissaDigits;
    }
    // Refuses the empty text, a lone sign and "."; ".5" and "5." pass. ReadFloat counts on this
    // when it looks at the first character.
    if (mantissaDigits == 0)
        return false;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-'))
            ++i;
        std::size_t expDigits = 0;
        while (i < t.size() && IsDigit(t[i]))
            ++i, ++expDigits;
        if (expDigits == 0)
            return false;
    }
    // Anything left over, such as a blank or a second point, makes the text no number.
    return i == t.size();
}

} // namespace

std::optional<double> ReadFloat(std::string_view text)
{
    // The grammar comes first because from_chars alone would take "inf" and "nan" and would stop
    // quietly after the "1" of "1,5".
    if (!IsDecimalNumber(text))
        return std::nullopt;
    std::string_view t = text;
    // from_chars accepts a leading "-" but no "+".
    if (t.front() == '+')
        t.remove_prefix(1);
    double value = 0;
    auto res = std::from_chars(t.data(), t.data() + t.size(), value, std::chars_format::general);
    if (res.ec != std::errc() || res.ptr != t.data() + t.size()) {
        // Out of range leaves `value` untouched, so ask strtod (in the C locale) which way it
        // fell: underflow towards zero still names a number; overflow does not.
        if (res.ec == std::errc::result_out_of_range) {
            // Created at the first out-of-range text and kept for the later ones.
            static const locale_t cLocale = ::newlocale(LC_ALL_MASK, "C", nullptr);
            const double near = ::strtod_l(std::string(t).c_str(), nullptr, cLocale);
            // "1e-400" comes back as 0 and is returned; "1e400" comes back infinite and is
            // refused.
            if (std::isfinite(near) && std::abs(near) < 1)
                return near;
        }
        return std::nullopt;
    }
    if (!std::isfinite(value))
        return std::nullopt;
    return value;
}

double TextToFloat(std::string_view text)
{
    if (auto v = ReadFloat(text))
        return *v;
    throw InvalidFloatError(text);
}

double TextToFloatDef(std::string_view text, double fallback)
{
    auto v = ReadFloat(text);
    return v ? *v : fallback;
}

std::optional<std::int32_t> ReadInt(std::string_view text)
{
    std::string_view t = text;
    // One sign at most: "+-7" is no number, as it is none for ReadFloat.
    if (!t.empty() && t.front() == '+') {
        t.remove_prefix(1);
        if (!t.empty() && t.front() == '-')
            return std::nullopt;
    }
    if (t.empty() || (t.front() == '-' && t.size() == 1))
        return std::nullopt;
    // from_chars would read "12abc" as 12, so every character after the sign is checked first.
    for (std::size_t i = (t.front() == '-') ? 1 : 0; i < t.size(); ++i)
        if (!IsDigit(t[i]))
            return std::nullopt;
    std::int32_t value = 0;
    auto res = std::from_chars(t.data(), t.data() + t.size(), value);
    // Digits alone can still exceed the range: "2147483648" ends here.
    if (res.ec != std::errc() || res.ptr != t.data() + t.size())
        return std::nullopt;
    return value;
}

std::int32_t TextToInt(std::string_view text)
{
    if (auto v = ReadInt(text))
        return *v;
    throw InvalidIntegerError(text);
}

std::int32_t TextToIntDef(std::string_view text, std::int32_t fallback)
{
    auto v = ReadInt(text);
    return v ? *v : fallback;
}

double LabelRound(double value, int decimals)
{
    // The usual 2 and 4 decimals take literal powers, so that their results do not hang on how the
    // library's pow rounds.
    const double power = decimals == 2 ? 1e-2 : decimals == 4 ? 1e-4 : std::pow(10.0, -decimals);
    // nearbyint follows the current rounding mode, by default halves to even: with 0 decimals, 2.5
    // gives 2 and 3.5 gives 4.
    return std::nearbyint(value / power) * power;
}

std::int32_t FloorToInt32(double value)
{
    double f = std::floor(value);
    // Written as a negated "inside" test because each comparison with NaN is false, so NaN throws
    // too. The floor is taken before the test: 2147483647.5 still fits, 2147483648 does not.
    if (!(f >= static_cast<double>(std::numeric_limits<std::int32_t>::min())
          && f <= static_cast<double>(std::numeric_limits<std::int32_t>::max())))
        throw InvalidOperationError();
    return static_cast<std::int32_t>(f);
}

std::int32_t FloorForPosition(double value)
{
    if (std::isnan(value))
        throw InvalidOperationError();
    double f = std::floor(value);
    // Both limits are exact as doubles, and the infinities end in these two branches, so the cast
    // below sees only values that fit.
    if (f <= static_cast<double>(std::numeric_limits<std::int32_t>::min()))
        return std::numeric_limits<std::int32_t>::min();
    if (f >= static_cast<double>(std::numeric_limits<std::int32_t>::max()))
        return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(f);
}

} // namespace virelon
