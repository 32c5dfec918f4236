#pragma once
// The one number text of the program: edits, grids, labels and files all write and read numbers
// this way, independent of the user's locale.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace virelon {

// General format: at most 15 significant digits, "." separator, fixed notation for decimal
// exponents -5..14, otherwise mantissa "E" exponent (1.5E-6, 2E15).
std::string FloatToText(double value);
std::string IntToText(std::int64_t value);
// The shortest decimal text that reads back to exactly `value` ("0.3", "1e-06", "nan", "inf"):
// for files whose numbers must come back to the bit.
std::string ExactNumberText(double value);

// A decimal number with "." as separator and an optional exponent; nothing else (no ",", no
// blanks, no "nan"/"inf", nothing beyond the double range).
std::optional<double> ReadFloat(std::string_view text);
// Throws `"<text>" is an invalid float`.
double TextToFloat(std::string_view text);
double TextToFloatDef(std::string_view text, double fallback);

// A decimal integer within the 32-bit range, optional sign.
std::optional<std::int32_t> ReadInt(std::string_view text);
// Throws `"<text>" is an invalid integer`.
std::int32_t TextToInt(std::string_view text);
std::int32_t TextToIntDef(std::string_view text, std::int32_t fallback);

// Rounds to a multiple of 10^-decimals, halves to even (picture labels).
double LabelRound(double value, int decimals);

// Floor into a 32-bit integer; throws "Invalid floating point operation" when the result does
// not fit (NaN, infinities, huge values), where a plain conversion would be undefined.
std::int32_t FloorToInt32(double value);
// Floor for a track-bar position: huge values saturate (the bar clamps them anyway); NaN throws.
std::int32_t FloorForPosition(double value);

} // namespace virelon
