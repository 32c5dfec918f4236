// The INI model: any text parses, writes back unchanged, and after one value is changed every
// other line is kept in order, the value reads back, and parsing the result again is stable.

#include "persistence/IniFile.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzCheck.h"

using namespace virelon;

namespace {

void Check(bool ok, const char* what) { fuzz::Check(ok, "ini model", what); }

// The line bodies, split as the model splits them: at "\r\n", "\n" or a lone "\r".
std::vector<std::string_view> Lines(std::string_view text)
{
    std::vector<std::string_view> lines;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t stop = text.find_first_of("\r\n", pos);
        if (stop == std::string_view::npos) {
            lines.push_back(text.substr(pos));
            break;
        }
        lines.push_back(text.substr(pos, stop - pos));
        pos = stop + ((text[stop] == '\r' && stop + 1 < text.size() && text[stop + 1] == '\n') ? 2 : 1);
    }
    return lines;
}

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// Whether the line could be the key line `key` (its trimmed name before "=").
bool MayBeKeyLine(std::string_view line, std::string_view key)
{
    const std::size_t eq = line.find('=');
    if (eq == std::string_view::npos)
        return false;
    std::string_view name = line.substr(0, eq);
    while (!name.empty() && (name.front() == ' ' || name.front() == '\t' || name.front() == '\xEF'
                             || name.front() == '\xBB' || name.front() == '\xBF'))
        name.remove_prefix(1);
    while (!name.empty() && (name.back() == ' ' || name.back() == '\t'))
        name.remove_suffix(1);
    if (name.size() != key.size())
        return false;
    for (std::size_t i = 0; i < key.size(); ++i)
        if (Lower(name[i]) != Lower(key[i]))
            return false;
    return true;
}

struct Target {
    const char* section;
    const char* key;
};
constexpr Target Targets[] = {{"PSTH", "TimeScale"}, {"ReceptiveField", "Parameter1"}, {"New", "Key"}, {"a", "b"}};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const Target& target = Targets[data[0] % std::size(Targets)];
    const double value = (data[0] & 0x80) ? 0.5 : -1.5E-6;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

    IniFile ini = IniFile::FromText("fuzz.ini", text);
    Check(ini.Text() == text, "an unchanged file is not written back byte for byte");
    (void)ini.ReadFloat(target.section, target.key, 1.0);
    (void)ini.ReadInteger(target.section, target.key, 1);
    const bool existed = ini.HasKey(target.section, target.key);

    ini.WriteFloat(target.section, target.key, value);
    const std::string written = ini.Text();
    Check(ini.ReadFloat(target.section, target.key, 99) == value, "the written value does not read back");

    const auto before = Lines(text);
    const auto after = Lines(written);
    if (existed) {
        // Updated in place: the same lines but the one key line.
        Check(after.size() == before.size(), "an update changed the number of lines");
        std::size_t changed = 0;
        for (std::size_t i = 0; i < before.size(); ++i)
            if (before[i] != after[i]) {
                ++changed;
                Check(MayBeKeyLine(before[i], target.key), "a line the program does not own was changed");
            }
        Check(changed <= 1, "more than one line changed");
    } else {
        // Inserted: every old line is kept, in order.
        std::size_t j = 0;
        for (std::string_view line : before) {
            while (j < after.size() && after[j] != line)
                ++j;
            Check(j < after.size(), "a line was lost when a key was added");
            ++j;
        }
    }

    IniFile again = IniFile::FromText("fuzz.ini", written);
    Check(again.Text() == written, "parsing the written text again changes it");
    Check(again.ReadFloat(target.section, target.key, 99) == value, "the value is lost after parsing again");
    again.WriteFloat(target.section, target.key, value);
    Check(!again.Modified(), "writing the same value again changes the file");
    return 0;
}
