/*
 * Describes parameters in words and moves their values between the model, the track bars and text.
 * A bar position is the value times the parameter's scale, and the table entry found by RangeOf
 * supplies that scale and the model member to use. An entry reaches its member through Value for a
 * double or, when that is null, through IntValue, and every accessor here tests Value first.
 */
#include "model/ParameterRanges.h"

#include "model/NumberText.h"
#include "model/Translatable.h"

#include <numbers>
#include <string_view>
#include <utility>

namespace virelon {

namespace {

// The context of the table's texts in the catalogues.
constexpr const char* Table = "ParameterRanges";

// Copies the text with each placeholder replaced by its value; any other braces stay as written.
template <std::size_t N>
std::string FillIn(std::string_view text, const std::pair<std::string_view, std::string> (&fields)[N])
{
    std::string filled;
    while (!text.empty()) {
        // Searching from index 1 skips a brace at the front, so each piece after the first starts
        // with "{" and runs to the next one: "{from} to {to}" splits into "{from} to " and "{to}".
        // A piece has at least one character, so the loop ends.
        const auto open = text.find('{', 1);
        std::string_view piece = text.substr(0, open);
        text.remove_prefix(piece.size());
        for (const auto& [placeholder, value] : fields)
            if (piece.starts_with(placeholder)) {
                // Values go straight to the output and are not searched again, so braces inside a
                // value stay as they are.
                filled += value;
                piece.remove_prefix(placeholder.size());
            }
        filled += piece;
    }
    return filled;
}

} // namespace

std::string RangeText(const ParameterRange& p, TextIn in)
{
    // The table holds bar positions, so the ends are converted back: position 5 at scale 100 reads
    // "0.05".
    const std::string bottom = FloatToText(ValueAtPosition(p.Min, p.Scale));
    switch (p.Top) {
    case RangeTop::BarMax:
        return FillIn(in(Table, QT_TRANSLATE_NOOP("ParameterRanges", "{from} to {to}")),
                      {{"{from}", bottom}, {"{to}", FloatToText(ValueAtPosition(p.Max, p.Scale))}});
    case RangeTop::LargestFieldRadius:
        return FillIn(in(Table, QT_TRANSLATE_NOOP("ParameterRanges", "{from} to {to}")),
                      {{"{from}", bottom}, {"{to}", IntToText(LargestFieldRadius)}});
    case RangeTop::SwitchOffPoint:
        return FillIn(in(Table, QT_TRANSLATE_NOOP("ParameterRanges", "{from} up to the point where the stimulus is switched off")),
                      {{"{from}", bottom}});
    }
    return bottom;
}

std::string Description(const ParameterRange& p, TextIn in)
{
    // Filled in once for both texts. The texts are translated before filling, so a translation may
    // place the placeholders in its own order.
    const std::pair<std::string_view, std::string> fields[] = {
        {"{caption}", in(Table, p.Caption)}, {"{unit}", in(Table, p.Unit)}, {"{range}", RangeText(p, in)}};
    std::string text = FillIn(in(Table, p.Meaning), fields);
    if (p.Remark) {
        text += ' ';
        text += FillIn(in(Table, p.Remark), fields);
    }
    return text;
}

double RadiansOf(double degrees) { return degrees * std::numbers::pi / 180; }

// Rounds down: 2.57 at scale 10 gives position 25. NaN throws, huge values saturate.
std::int32_t ScaledPosition(double value, int scale) { return FloorForPosition(value * scale); }

double ValueAtPosition(std::int32_t position, int scale)
{
    // The cast keeps the fraction that integer division would drop: 25 at scale 10 is 2.5.
    return scale == 1 ? position : static_cast<double>(position) / scale;
}

bool InsideBarRange(double value, int scale, int min, int max)
{
    // Compares the scaled value before any rounding: 10.5 is outside a maximum of 10, though its
    // position would be 10. NaN is outside as well.
    const double scaled = value * scale;
    return scaled >= min && scaled <= max;
}

double ValueOf(const Model& m, Param p)
{
    const ParameterRange& r = RangeOf(p);
    return r.Value ? m.*r.Value : static_cast<double>(m.*r.IntValue);
}

// An integer parameter is rounded down, and one that does not fit throws before the model changes.
// RotationOfStimulusRadians is not updated here.
void SetValueOf(Model& m, Param p, double value)
{
    const ParameterRange& r = RangeOf(p);
    if (r.Value)
        m.*r.Value = value;
    else
        m.*r.IntValue = FloorToInt32(value);
}

void SetValueFromBar(Model& m, Param p, std::int32_t position)
{
    SetValueOf(m, p, ValueAtPosition(position, RangeOf(p).Scale));
    // The radians are derived from the degrees and must follow each change of them.
    if (p == Param::RotationOfStimulus)
        m.RotationOfStimulusRadians = RadiansOf(m.RotationOfStimulus);
}

std::string ValueText(const Model& m, Param p)
{
    const ParameterRange& r = RangeOf(p);
    return r.Value ? FloatToText(m.*r.Value) : IntToText(m.*r.IntValue);
}

void ClampValuesReadFromFile(Model& m)
{
    // Only negative values are replaced here; 0 stays. TimeScale below is stricter and turns 0
    // into 1 too.
    for (double* v : {&m.RadiusOfReceptiveField, &m.DistanceToSoma, &m.Speed, &m.Period})
        if (*v < 0)
            *v = 1.0;
    // Recomputed from the degrees just read, so that the two agree.
    m.RotationOfStimulusRadians = RadiansOf(m.RotationOfStimulus);
    if (m.SpontaneousActivity <= 0)
        m.SpontaneousActivity = 0;
    if (m.TimeScale <= 0)
        m.TimeScale = 1.0;
    if (m.RadiusOfStimulus < 0)
        m.RadiusOfStimulus = 0;
    if (m.StimulusType < 1 || m.StimulusType > 2)
        m.StimulusType = 1;
}

} // namespace virelon
