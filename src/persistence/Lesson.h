#pragma once
// Lesson files: a parameter file (as "Save neuron parameters" writes it) with one more section,
// [Lesson], that says how the window presents the neuron to a student: a title and instructions,
// whether the receptive field is hidden, which parameters are locked, whether the student may
// reveal the field, and optionally a different neuron for each student, drawn from a seed the
// student types within ranges the teacher set. Loading a lesson file as a parameter file ignores
// the section. Nothing in a lesson is secret: the file is plain text.

#include "model/Model.h"
#include "model/ParameterRanges.h"
#include "model/Translatable.h"
#include "persistence/Settings.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace virelon {

inline constexpr const char* LessonSection = "Lesson";
// Its keys beside the ranges (RangeKey) and the translated titles and instructions; a file with
// none of them holds no lesson.
inline constexpr std::array<const char*, 7> LessonKeys{"Title",       "Instructions",    "HideReceptiveField",
                                                       "Locked",      "AllowReveal",     "RandomSeedAsked",
                                                       "AllowAutomaticMapping"};
// The key of a parameter's range: "Random" and the model's name of the parameter.
std::string RangeKey(const ParameterRange& p);

// The range the teacher allows for one parameter of a seeded neuron.
struct LessonRange {
    Param Id;
    double Low = 0, High = 0;
    bool operator==(const LessonRange&) const = default;
};

// The title and instructions in one more language, as "Title[de]=" and "Instructions[de]=" keys
// beside the plain ones (the way desktop entries localise theirs).
struct LessonTranslation {
    std::string Language; // one of TranslatedLanguages
    std::string Title;
    std::string Instructions;
    bool operator==(const LessonTranslation&) const = default;
};

struct Lesson {
    std::string Title;
    std::string Instructions; // lines separated by '\n'
    // In the order of TranslatedLanguages, only those with a title or instructions.
    std::vector<LessonTranslation> Translations;
    bool HideReceptiveField = false;
    std::vector<std::string> Locked; // model names: the table's, InvertedStimulus, StimulusType
    bool AllowReveal = false;
    bool RandomSeedAsked = false;
    std::vector<LessonRange> RandomRanges; // in the table's order
    // Whether the profile tab's 2-D map is offered before the reveal: it shows the field.
    bool AllowAutomaticMapping = false;
    bool operator==(const Lesson&) const = default;
};

// The title and the instructions a reader of `language` sees: its own where the lesson has them
// (each on its own), else the plain ones.
std::string TitleIn(const Lesson& lesson, std::string_view language);
std::string InstructionsIn(const Lesson& lesson, std::string_view language);

// The parameters a hidden field hides: the five of the receptive-field tab.
inline constexpr std::array<Param, 5> HiddenFieldParameters{Param::RadiusOfReceptiveField, Param::ExponentialDecay,
                                                            Param::DistanceToSoma, Param::Speed, Param::Period};

// The names a lesson may lock: every parameter of the table, then the switches InvertedStimulus
// and StimulusType.
std::vector<std::string> LockableNames();

// Whether a seeded neuron may draw the parameter: every double of the table but the field radius,
// which is a result of the others.
bool IsDrawable(Param p);

// Whether the file at `path` has a [Lesson] section with any of the keys above.
bool IsLessonFile(const std::string& path);

// The [Lesson] section of `path`. Throws when the file cannot be read, holds no lesson, names a
// parameter the program does not know in Locked, or has a range that is not "low,high" with
// finite low <= high within the parameter's bar range.
Lesson ReadLesson(const std::string& path);

// The lesson of a file already read (ReadLesson without the reading), with the same refusals.
Lesson LessonOf(const IniFile& ini);

// Writes `lesson` as the [Lesson] section of `path`, keeping everything else in the file but the
// ranges `lesson` does not have, so that ReadLesson gives `lesson` back (its title and
// instructions without blanks at their ends, which a read trims).
void WriteLesson(const std::string& path, const Lesson& lesson);

// WriteLesson into a file model, without saving it.
void WriteLessonSection(IniFile& ini, const Lesson& lesson);

// Writes the parameters as SaveParameterFile does and `lesson` as WriteLesson does, in one write:
// a text that is not a number or a failed write leaves the file as it was.
void SaveLessonFile(const std::string& path, const ParameterTexts& texts, const Lesson& lesson);

// Whether opening the lesson asks for a seed and gives the student a neuron drawn from it.
bool DrawsNeuron(const Lesson& lesson);

// Sets every parameter with a range in `lesson` to a value drawn from `seed`, the same on every
// machine for the same file and seed; the value is on its track bar's step where one lies in range.
void DrawRandomNeuron(Model& m, const Lesson& lesson, std::uint32_t seed);

// The seed a student typed: a whole number from 0 to 4294967295; anything else throws.
std::uint32_t SeedFromText(std::string_view text);
// What SeedFromText takes, as the seed prompt and its message say it (the window in its language).
inline constexpr const char* SeedRangeText = QT_TRANSLATE_NOOP("Seeds", "a whole number from 0 to 4294967295");

// Instructions as one line of the file and back: "\n" for a line break, "\\" for a backslash.
std::string EscapeLines(std::string_view text);
std::string UnescapeLines(std::string_view text);

} // namespace virelon
