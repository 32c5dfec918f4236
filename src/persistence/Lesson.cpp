/*
 * Reads and writes the lesson section of an INI file and draws the random neuron a lesson asks
 * for. LessonOf builds a Lesson from an IniFile, checking locked names and ranges and throwing on
 * a bad one; WriteLessonSection puts a Lesson into an IniFile, which reaches the disk only when
 * the caller saves it. Texts pass through EscapeLines on the way out and UnescapeLines on the way
 * in, as a value must be one line. DrawRandomNeuron depends on the seed and on the order and exact
 * bounds of the ranges, so changes to either alter which neuron a seed stands for.
 */
#include "persistence/Lesson.h"

#include "model/Errors.h"
#include "model/Languages.h"
#include "model/NumberText.h"
#include "persistence/IniFile.h"

#include <algorithm>
#include <charconv>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <random>

namespace virelon {

namespace {

// Switches that are not rows of the parameter table but can be locked all the same.
constexpr std::array<const char*, 2> LockableSwitches{"InvertedStimulus", "StimulusType"};

// Compares case and all, although IniFile matches the key names themselves without regard to case.
bool KnownName(std::string_view name)
{
    const std::vector<std::string> names = LockableNames();
    return std::find(names.begin(), names.end(), name) != names.end();
}

std::string_view Trimmed(std::string_view s)
{
    const auto begin = s.find_first_not_of(" \t");
    if (begin == std::string_view::npos)
        return {};
    // A first character that is no blank exists here, so find_last_not_of finds one too. For "  a
    // b " they are at 2 and 4, which gives 3 characters.
    return s.substr(begin, s.find_last_not_of(" \t") - begin + 1);
}

std::vector<std::string> SplitNames(std::string_view list)
{
    std::vector<std::string> names;
    while (!list.empty()) {
        const auto comma = list.find(',');
        const std::string_view name = Trimmed(list.substr(0, comma));
        // Empty items, as in "a,,b" or after a last comma, are skipped; an unknown name fails the
        // whole lesson.
        if (!name.empty()) {
            if (!KnownName(name))
                throw VirelonError("The lesson locks \"" + std::string(name) + "\", which is no parameter of the neuron.");
            names.emplace_back(name);
        }
        // Needed before the remove_prefix: npos + 1 wraps to 0, nothing would be removed and the
        // loop would never end.
        if (comma == std::string_view::npos)
            break;
        list.remove_prefix(comma + 1);
    }
    return names;
}

LessonRange ParseRange(const ParameterRange& p, const std::string& text)
{
    const auto bad = [&] {
        return VirelonError("The lesson's " + RangeKey(p) + " \"" + text + "\" is not a range \"low,high\".");
    };
    const auto comma = text.find(',');
    if (comma == std::string::npos)
        throw bad();
    // NAN as the fallback lets the isfinite check below catch a half that is no number. Equal
    // bounds are allowed and fix the parameter to that value.
    const double low = TextToFloatDef(Trimmed(std::string_view(text).substr(0, comma)), NAN);
    const double high = TextToFloatDef(Trimmed(std::string_view(text).substr(comma + 1)), NAN);
    if (!std::isfinite(low) || !std::isfinite(high) || low > high)
        throw bad();
    // A value beyond the bar's range would be clamped after the draw: the student would get
    // another neuron than the seed names.
    if (low < p.Min / double(p.Scale) || high > p.Max / double(p.Scale))
        throw VirelonError("The lesson's " + RangeKey(p) + " \"" + text + "\" reaches beyond " + RangeText(p)
                           + ", the values a neuron can take.");
    return {p.Id, low, high};
}

// A double in [0, 1) from 53 bits of the generator, so the draw does not depend on how a
// library implements its distributions.
double Unit(std::mt19937& gen)
{
    // The shifts leave 27 and 26 bits of two 32-bit numbers, joined to one of 53 bits and divided
    // by 2^53, so the largest result is still below 1. Every call takes two numbers from the
    // generator; changing that, or which comes first, changes the neuron of every seed.
    const std::uint64_t a = gen() >> 5, b = gen() >> 6;
    return static_cast<double>((a << 26) | b) / 9007199254740992.0;
}

// "Title[de]".
std::string InLanguage(const char* key, std::string_view language) { return key + ("[" + std::string(language) + "]"); }

} // namespace

void WriteLessonSection(IniFile& ini, const Lesson& lesson)
{
    ini.WriteString(LessonSection, "Title", EscapeLines(lesson.Title));
    ini.WriteString(LessonSection, "Instructions", EscapeLines(lesson.Instructions));
    // A language's keys only while it has a text, so a lesson without translations is as before.
    for (const char* language : TranslatedLanguages) {
        // When the language has no entry this is end(), and both of its keys are removed below.
        // The pointers to members let one loop treat title and instructions alike, each written or
        // removed by itself.
        const auto text = std::find_if(lesson.Translations.begin(), lesson.Translations.end(),
                                       [&](const LessonTranslation& t) { return t.Language == language; });
        for (const auto& [key, value] : {std::pair{"Title", &LessonTranslation::Title},
                                         std::pair{"Instructions", &LessonTranslation::Instructions}}) {
            if (text != lesson.Translations.end() && !((*text).*value).empty())
                ini.WriteString(LessonSection, InLanguage(key, language), EscapeLines((*text).*value));
            else
                ini.RemoveKey(LessonSection, InLanguage(key, language));
        }
    }
    ini.WriteInteger(LessonSection, "HideReceptiveField", lesson.HideReceptiveField ? 1 : 0);
    // Joined by commas without spaces, the form SplitNames takes apart.
    std::string locked;
    for (const std::string& name : lesson.Locked)
        locked += (locked.empty() ? "" : ",") + name;
    ini.WriteString(LessonSection, "Locked", locked);
    ini.WriteInteger(LessonSection, "AllowReveal", lesson.AllowReveal ? 1 : 0);
    ini.WriteInteger(LessonSection, "RandomSeedAsked", lesson.RandomSeedAsked ? 1 : 0);
    // Written only where it says something, so a lesson without it keeps the keys it always had.
    if (lesson.AllowAutomaticMapping || ini.HasKey(LessonSection, "AllowAutomaticMapping"))
        ini.WriteInteger(LessonSection, "AllowAutomaticMapping", lesson.AllowAutomaticMapping ? 1 : 0);
    // A range left from an earlier lesson in the file would draw a parameter this one does not.
    for (const ParameterRange& p : ParameterRanges) {
        if (!IsDrawable(p.Id))
            continue;
        // Only the first range of a parameter is written, and one for a parameter that cannot be
        // drawn is passed over.
        const auto r = std::find_if(lesson.RandomRanges.begin(), lesson.RandomRanges.end(),
                                    [&](const LessonRange& r) { return r.Id == p.Id; });
        if (r == lesson.RandomRanges.end())
            ini.RemoveKey(LessonSection, RangeKey(p));
        else
            // Exact, as every draw depends on the bounds' last bit.
            ini.WriteString(LessonSection, RangeKey(p), ExactNumberText(r->Low) + "," + ExactNumberText(r->High));
    }
}

std::string RangeKey(const ParameterRange& p) { return std::string("Random") + p.Name; }

std::vector<std::string> LockableNames()
{
    std::vector<std::string> names;
    for (const ParameterRange& p : ParameterRanges)
        names.emplace_back(p.Name);
    names.insert(names.end(), LockableSwitches.begin(), LockableSwitches.end());
    return names;
}

// DrawRandomNeuron writes through Value, so a parameter without that member pointer must never get
// a range.
bool IsDrawable(Param p) { return RangeOf(p).Value != nullptr && p != Param::RadiusOfReceptiveField; }

std::string EscapeLines(std::string_view text)
{
    std::string out;
    for (char c : text) {
        // The backslash is doubled so that a typed backslash followed by "n" does not come back as
        // a line break. A '\r' is dropped, which turns "\r\n" into a plain "\n".
        if (c == '\\')
            out += "\\\\";
        else if (c == '\n')
            out += "\\n";
        else if (c != '\r')
            out += c;
    }
    return out;
}

std::string UnescapeLines(std::string_view text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Takes a pair at a time from the left: two backslashes and an "n" give one backslash and
        // an "n", not a line break. A backslash before another character, or at the very end,
        // stays as it is, so hand-written text survives.
        if (text[i] == '\\' && i + 1 < text.size() && (text[i + 1] == 'n' || text[i + 1] == '\\')) {
            out += text[i + 1] == 'n' ? '\n' : '\\';
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

bool IsLessonFile(const std::string& path)
{
    // One of the known keys is enough, but a bare section header is not. An absent or unreadable
    // file reads as empty and gives false.
    const IniFile ini(path);
    return std::any_of(LessonKeys.begin(), LessonKeys.end(), [&](const char* k) { return ini.HasKey(LessonSection, k); });
}

Lesson ReadLesson(const std::string& path)
{
    const IniFile ini(path);
    // An absent file has ReadErrno 0, so ENOENT is supplied for the message. Without this check
    // LessonOf would call a file that cannot be read "no lesson".
    if (ini.ReadErrno() != 0 || !ini.Exists())
        throw UnableToReadFileError(path, std::strerror(ini.Exists() ? ini.ReadErrno() : ENOENT));
    return LessonOf(ini);
}

Lesson LessonOf(const IniFile& ini)
{
    const std::string& path = ini.Path();
    if (!std::any_of(LessonKeys.begin(), LessonKeys.end(), [&](const char* k) { return ini.HasKey(LessonSection, k); }))
        throw VirelonError("\"" + path + "\" is no lesson: it has no [Lesson] section.");
    Lesson lesson;
    lesson.Title = UnescapeLines(ini.ReadString(LessonSection, "Title", ""));
    lesson.Instructions = UnescapeLines(ini.ReadString(LessonSection, "Instructions", ""));
    for (const char* language : TranslatedLanguages) {
        LessonTranslation text{language, UnescapeLines(ini.ReadString(LessonSection, InLanguage("Title", language), "")),
                        UnescapeLines(ini.ReadString(LessonSection, InLanguage("Instructions", language), ""))};
        // Mirrors WriteLessonSection: a language without any text gets no entry.
        if (!text.Title.empty() || !text.Instructions.empty())
            lesson.Translations.push_back(std::move(text));
    }
    lesson.HideReceptiveField = ini.ReadInteger(LessonSection, "HideReceptiveField", 0) != 0;
    lesson.Locked = SplitNames(ini.ReadString(LessonSection, "Locked", ""));
    lesson.AllowReveal = ini.ReadInteger(LessonSection, "AllowReveal", 0) != 0;
    lesson.RandomSeedAsked = ini.ReadInteger(LessonSection, "RandomSeedAsked", 0) != 0;
    lesson.AllowAutomaticMapping = ini.ReadInteger(LessonSection, "AllowAutomaticMapping", 0) != 0;
    // HasKey tells an absent range from an empty one, which goes to ParseRange and is refused. The
    // ranges come out in table order, whatever their order in the file, so moving a line by hand
    // does not change the draw.
    for (const ParameterRange& p : ParameterRanges)
        if (IsDrawable(p.Id) && ini.HasKey(LessonSection, RangeKey(p)))
            lesson.RandomRanges.push_back(ParseRange(p, ini.ReadString(LessonSection, RangeKey(p), "")));
    return lesson;
}

void WriteLesson(const std::string& path, const Lesson& lesson)
{
    // Loads what is already at the path, so the other sections and the comments survive the save.
    IniFile ini(path);
    WriteLessonSection(ini, lesson);
    ini.Save();
}

void SaveLessonFile(const std::string& path, const ParameterTexts& texts, const Lesson& lesson)
{
    // Parameters and lesson go into one model and one Save, so the file never holds one without
    // the other.
    IniFile ini(path);
    WriteParameterTexts(ini, texts);
    WriteLessonSection(ini, lesson);
    ini.Save();
}

namespace {

std::string LessonTextIn(const Lesson& lesson, std::string_view language, std::string LessonTranslation::*text,
                   const std::string& plain)
{
    // Title and instructions fall back separately: a language with only a title shows the plain
    // instructions.
    for (const LessonTranslation& t : lesson.Translations)
        if (t.Language == language && !(t.*text).empty())
            return t.*text;
    return plain;
}

} // namespace

std::string TitleIn(const Lesson& lesson, std::string_view language)
{
    return LessonTextIn(lesson, language, &LessonTranslation::Title, lesson.Title);
}

std::string InstructionsIn(const Lesson& lesson, std::string_view language)
{
    return LessonTextIn(lesson, language, &LessonTranslation::Instructions, lesson.Instructions);
}

bool DrawsNeuron(const Lesson& lesson) { return lesson.RandomSeedAsked && !lesson.RandomRanges.empty(); }

void DrawRandomNeuron(Model& m, const Lesson& lesson, std::uint32_t seed)
{
    std::mt19937 gen(seed);
    // All ranges draw from one generator in turn, so adding, removing or moving a range changes
    // every value after it.
    for (const LessonRange& r : lesson.RandomRanges) {
        const ParameterRange& p = RangeOf(r.Id);
        const double drawn = r.Low + Unit(gen) * (r.High - r.Low);
        // Rounds to the parameter's own step: with Scale 10, 3.14 becomes 3.1. In a range of 3.12
        // to 3.18 that would fall below the lower bound, so the unrounded 3.14 is kept.
        const double stepped = std::round(drawn * p.Scale) / p.Scale;
        m.*p.Value = stepped >= r.Low && stepped <= r.High ? stepped : drawn;
    }
}

std::uint32_t SeedFromText(std::string_view text)
{
    const std::string_view t = Trimmed(text);
    std::uint32_t seed = 0;
    // The whole trimmed text must be a number from 0 to 4294967295; a sign, a fraction or a larger
    // number is refused. The error carries the text as it was given, blanks included.
    const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), seed);
    if (t.empty() || ec != std::errc() || end != t.data() + t.size())
        throw InvalidIntegerError(text);
    return seed;
}

} // namespace virelon
