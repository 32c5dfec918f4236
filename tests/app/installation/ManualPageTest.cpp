// `man virelon` names every key of the settings file the program reads and writes, under its
// section, and no key the program does not have; its lessons part names the lesson file's keys.
// The keys come from the program's own tables and writers, so a new key without its line in the
// manual fails here.

#include "persistence/IniFile.h"
#include "persistence/Lesson.h"
#include "persistence/Settings.h"
#include "spikes/SpikesSettings.h"
#include "support/FileTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#ifndef VIRELON_MANUAL
#error "VIRELON_MANUAL must name the window's manual page"
#endif

namespace virelon::test {
namespace {

using Keys = std::map<std::string, std::set<std::string>>; // section -> keys

// The words a line of the page sets in bold: every argument of .B, every other one of .BR
// (from the first), and what \fB...\fR encloses; "\-" read as "-", trailing punctuation taken off.
std::vector<std::string> BoldWords(const std::string& line)
{
    auto clean = [](std::string w) {
        for (std::size_t at = w.find("\\-"); at != std::string::npos; at = w.find("\\-", at))
            w.replace(at, 2, "-");
        while (!w.empty() && std::string(",.;:)").find(w.back()) != std::string::npos)
            w.pop_back();
        return w;
    };
    std::vector<std::string> words;
    if (line.starts_with(".B ") || line.starts_with(".BR ")) {
        std::vector<std::string> arguments;
        std::string argument;
        bool quoted = false;
        for (char c : line.substr(line.find(' ') + 1)) {
            if (c == '"')
                quoted = !quoted;
            else if (c == ' ' && !quoted) {
                if (!argument.empty())
                    arguments.push_back(argument);
                argument.clear();
            } else
                argument += c;
        }
        if (!argument.empty())
            arguments.push_back(argument);
        for (std::size_t i = 0; i < arguments.size(); i += line.starts_with(".BR ") ? 2 : 1)
            words.push_back(clean(arguments[i]));
        return words;
    }
    for (std::size_t at = line.find("\\fB"); at != std::string::npos; at = line.find("\\fB", at)) {
        const std::size_t end = line.find("\\f", at + 3);
        words.push_back(clean(line.substr(at + 3, end - at - 3)));
        at = end == std::string::npos ? line.size() : end;
    }
    return words;
}

bool IsKeyName(const std::string& w)
{
    return !w.empty() && std::all_of(w.begin(), w.end(), [](unsigned char c) { return std::isalnum(c) || c == '_'; });
}

struct Manual {
    Keys settings;                  // the bold key names of each "[Section]" entry of the settings file
    std::set<std::string> lessons; // the bold words of the lessons part
    std::string lessonsText;
};

Manual ReadManual()
{
    Manual manual;
    std::istringstream in(ReadFile(VIRELON_MANUAL));
    std::string part, section;
    bool inSettings = false;
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with(".SH ")) {
            part = line.substr(4);
            continue;
        }
        if (part == "LESSONS") {
            manual.lessonsText += line + "\n";
            for (const std::string& w : BoldWords(line))
                manual.lessons.insert(w);
            continue;
        }
        if (part != "FILES")
            continue;
        // The settings file's keys stand in an indented list of entries, one a section.
        if (line == ".RS")
            inSettings = manual.settings.empty();
        else if (line == ".RE")
            inSettings = false;
        if (!inSettings)
            continue;
        if (line == ".TP") {
            section.clear();
            continue;
        }
        for (const std::string& w : BoldWords(line)) {
            if (w.starts_with('[') && w.ends_with(']') && section.empty()) {
                section = w.substr(1, w.size() - 2);
                manual.settings[section];
            } else if (!section.empty() && IsKeyName(w)) {
                manual.settings[section].insert(w);
            }
        }
    }
    return manual;
}

// The keys of `section` in an INI text.
std::set<std::string> KeysIn(const std::string& text, const std::string& section)
{
    std::set<std::string> keys;
    std::istringstream in(text);
    bool inside = false;
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with('['))
            inside = line == "[" + section + "]";
        else if (inside && line.find('=') != std::string::npos)
            keys.insert(line.substr(0, line.find('=')));
    }
    return keys;
}

// Every key the program keeps in the settings file: the settings' tables, and the spike trains'
// section as its writer writes it with every value away from its default.
Keys ProgramSettingsKeys()
{
    Keys keys;
    for (const auto& [section, key] : SettingsFileKeys())
        keys[section].insert(key);
    TempFolder folder;
    const std::string path = folder.File("virelon.ini");
    WriteFile(path, "");
    spikes::SpikesSettings s;
    s.Trials.Trials += 1;
    s.Trials.Seed += 1;
    s.Trials.Refractory += 0.5;
    s.BinWidth *= 2;
    s.Sound = !s.Sound;
    s.Volume += 1;
    s.PlaySpeed += 1;
    s.TabOn = !s.TabOn;
    s.TabShown = !s.TabShown;
    spikes::WriteSpikesSettings(s, path);
    keys[spikes::SettingsSection] = KeysIn(ReadFile(path), spikes::SettingsSection);
    EXPECT_FALSE(keys[spikes::SettingsSection].empty());
    return keys;
}

TEST(ManualPage, NamesEverySettingsKeyUnderItsSectionAndNoOther)
{
    const Manual manual = ReadManual();
    ASSERT_FALSE(manual.settings.empty()) << "no settings list in " << VIRELON_MANUAL;
    const Keys program = ProgramSettingsKeys();
    for (const auto& [section, keys] : program) {
        SCOPED_TRACE("[" + section + "]");
        if (!manual.settings.contains(section)) {
            ADD_FAILURE() << "the manual has no entry for the section";
            continue;
        }
        for (const std::string& key : keys)
            EXPECT_TRUE(manual.settings.at(section).contains(key)) << key << " is not in the manual";
    }
    for (const auto& [section, keys] : manual.settings) {
        SCOPED_TRACE("[" + section + "]");
        if (!program.contains(section)) {
            ADD_FAILURE() << "the program keeps no such section";
            continue;
        }
        for (const std::string& key : keys)
            EXPECT_TRUE(program.at(section).contains(key)) << key << " is no key of the program";
    }
}

TEST(ManualPage, NamesEveryKeyOfALessonFile)
{
    const Manual manual = ReadManual();
    for (const char* key : LessonKeys)
        EXPECT_TRUE(manual.lessons.contains(key)) << key;
    // The ranges' keys by their rule, "Random" and the parameter's name, as the page gives it.
    EXPECT_NE(manual.lessonsText.find("\\fBRandom\\fR\\fINAME\\fR"), std::string::npos);
    for (const ParameterRange& p : ParameterRanges)
        if (IsDrawable(p.Id))
            EXPECT_EQ(RangeKey(p), "Random" + std::string(p.Name));
    EXPECT_TRUE(manual.lessons.contains("RandomDistanceToSoma"));
    EXPECT_EQ(RangeKey(RangeOf(Param::DistanceToSoma)), "RandomDistanceToSoma");
}

} // namespace
} // namespace virelon::test
