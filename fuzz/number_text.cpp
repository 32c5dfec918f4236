// The number text: whatever is read, written and read again is the same number, and every finite
// double the program writes reads back as a number (the nearest 15-digit one within range).

#include "model/NumberText.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "FuzzCheck.h"

using namespace virelon;

namespace {

void Check(bool ok, const char* what) { fuzz::Check(ok, "number text", what); }

// A finite value written and read back: a number, and the same text again.
void CheckRoundTrip(double value)
{
    const std::string text = FloatToText(value);
    const auto back = ReadFloat(text);
    Check(back.has_value(), "a written number does not read back");
    Check(FloatToText(*back) == text, "the text of a read-back number differs");
    // 15 significant digits: within a relative 1e-14 (or below the smallest normal numbers).
    Check(std::abs(*back - value) <= 1e-14 * std::abs(value) || std::abs(value) < 1e-290,
          "a read-back number is not the nearest");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    if (const auto value = ReadFloat(text))
        CheckRoundTrip(*value);
    if (const auto integer = ReadInt(text)) {
        Check(ReadInt(IntToText(*integer)) == integer, "an integer does not read back");
        Check(ReadFloat(text).has_value(), "an integer is no real number");
    }
    // "+-7" and the like are no number for either reader.
    if (text.size() > 1 && (text[0] == '+' || text[0] == '-') && (text[1] == '+' || text[1] == '-')) {
        Check(!ReadFloat(text), "two signs read as a real number");
        Check(!ReadInt(text), "two signs read as an integer");
    }

    // The raw bytes as doubles: every finite one has a text that reads back.
    for (std::size_t i = 0; i + sizeof(double) <= size; i += sizeof(double)) {
        double value;
        std::memcpy(&value, data + i, sizeof value);
        if (std::isfinite(value))
            CheckRoundTrip(value);
        (void)FloorForPosition(std::isnan(value) ? 0 : value);
    }
    return 0;
}
