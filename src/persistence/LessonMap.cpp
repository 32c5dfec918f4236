/*
 * Turns a student's map into text and back, and works out the radius its ON marks span. Saving
 * builds the whole text with MapText before anything goes to the file; loading takes the file into
 * memory, up to a size limit, and hands it to LessonMapOfText. That reader splits the text into
 * lines and walks them once in a fixed order, where each step accepts its line or throws. The key
 * names and their order are spelled out in both the writer and the reader, so a change to one
 * needs the same change in the other.
 */
#include "persistence/LessonMap.h"

#include "model/Errors.h"
#include "model/NumberText.h"
#include "persistence/AtomicFile.h"
#include "persistence/Lesson.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string_view>

namespace virelon {

namespace {

// Written by MapText and compared as a whole line on reading, so a changed wording would make maps
// already saved unreadable.
constexpr std::string_view FirstLine = "Virelon receptive-field map";
// Far beyond what a student marks by hand; a bigger file is no map.
constexpr std::uintmax_t LargestMap = 16u << 20;

// The value of a "Key=value" line, or nothing when the line is not one.
std::optional<std::string_view> ValueOf(std::string_view line, std::string_view key)
{
    // The size test comes first because it keeps line[key.size()] inside the line. "Lesson="
    // passes with an empty value, which is not the same as no value.
    if (line.size() < key.size() + 1 || !line.starts_with(key) || line[key.size()] != '=')
        return std::nullopt;
    return line.substr(key.size() + 1);
}

std::optional<int> WholeNumber(std::string_view text)
{
    int v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // from_chars stops at the first character it can't use, so "12a" is refused because the end
    // was not reached, and a number too large for an int by its error code. "-5" is taken; "+5"
    // and " 5" are not.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return v;
}

// "ON x y" or "OFF x y", then " right" or " wrong" after a reveal.
std::optional<MapMark> MarkOf(std::string_view line, bool& judged)
{
    std::array<std::string_view, 4> words{};
    std::size_t count = 0;
    // Running on while at equals the size makes a trailing blank count as one more, empty word:
    // "ON 3 4 " has four words and is refused below for its verdict. Two blanks in a row likewise
    // give an empty word, which is no number.
    for (std::size_t at = 0; at <= line.size();) {
        const std::size_t end = std::min(line.find(' ', at), line.size());
        // A fifth word ends the parse before it could be stored past the array.
        if (count == words.size())
            return std::nullopt;
        words[count++] = line.substr(at, end - at);
        at = end + 1;
    }
    if (count < 3 || (words[0] != "ON" && words[0] != "OFF"))
        return std::nullopt;
    const std::optional<int> x = WholeNumber(words[1]), y = WholeNumber(words[2]);
    if (!x || !y)
        return std::nullopt;
    MapMark mark{*x, *y, words[0] == "ON"};
    judged = count == 4;
    if (judged) {
        if (words[3] != "right" && words[3] != "wrong")
            return std::nullopt;
        mark.Right = words[3] == "right";
    }
    return mark;
}

std::string TextOfFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw UnableToReadFileError(path, std::strerror(errno));
    in.seekg(0, std::ios::end);
    const auto size = static_cast<std::uintmax_t>(std::max<std::streamoff>(in.tellg(), 0));
    // Checked before the content is read, so an oversized file is never loaded into memory.
    if (size > LargestMap)
        throw VirelonError("\"" + path + "\" is no map of a lesson: it is larger than any map");
    in.seekg(0);
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad())
        throw UnableToReadFileError(path, std::strerror(errno));
    return std::move(text).str();
}

} // namespace

double MarkedCentreRadius(const std::vector<MapMark>& marks)
{
    // ON marks at (3,4) and (0,2) with an OFF mark at (30,40) give 5, since OFF marks do not
    // count.
    double radius = 0;
    for (const MapMark& mark : marks)
        if (mark.On)
            radius = std::max(radius, std::hypot(double(mark.X), double(mark.Y)));
    return radius;
}

std::string MapLineText(std::string text)
{
    std::replace_if(text.begin(), text.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
    return text;
}

std::string MapText(const LessonMap& map)
{
    std::string text = std::string(FirstLine) + "\n";
    // Written even when the title is empty, because the reader demands this line; the name and
    // seed lines may be absent.
    text += "Lesson=" + MapLineText(map.Title) + "\n";
    if (!map.Name.empty())
        text += "Name=" + MapLineText(map.Name) + "\n";
    if (map.Seed)
        text += "Seed=" + std::to_string(*map.Seed) + "\n";
    for (const MapMark& mark : map.Marks) {
        text += std::string(mark.On ? "ON " : "OFF ") + std::to_string(mark.X) + " " + std::to_string(mark.Y);
        // The score decides whether verdicts are written, not the mark, so either all marks carry
        // one or none does, as the reader requires.
        if (map.Score)
            text += mark.Right ? " right" : " wrong";
        text += "\n";
    }
    if (map.Score) {
        const MapScore& s = *map.Score;
        text += "Revealed=1\nRight=" + std::to_string(s.Right) + "\nMade=" + std::to_string(s.Made)
                + "\nTrueCentreRadius=" + FloatToText(s.TrueCentreRadius)
                + "\nMarkedCentreRadius=" + FloatToText(s.MarkedCentreRadius) + "\n";
    }
    return text;
}

void SaveLessonMap(const std::string& path, const LessonMap& map) { WriteFileAtomically(path, MapText(map)); }

LessonMap ReadLessonMap(const std::string& path) { return LessonMapOfText(TextOfFile(path), path); }

LessonMap LessonMapOfText(std::string_view text, const std::string& path)
{
    // These are views into the caller's text; what the map keeps is copied out of them. A final
    // line break adds no empty line.
    std::vector<std::string_view> lines;
    for (std::size_t at = 0; at < text.size();) {
        std::size_t end = text.find('\n', at);
        if (end == std::string::npos)
            end = text.size();
        std::string_view line = text.substr(at, end - at);
        if (line.ends_with('\r')) // a map that travelled through another system's editor
            line.remove_suffix(1);
        lines.push_back(line);
        at = end + 1;
    }
    std::size_t n = 0; // the line being read
    // Takes n by reference and reports n + 1, so n must still stand on the offending line when
    // this is called.
    auto damaged = [&](const std::string& what) {
        return VirelonError("\"" + path + "\" is a damaged map: line " + std::to_string(n + 1) + " " + what);
    };
    // Reads lines[n], so callers near the end of the text first test that the line exists.
    auto lineText = [&] { return "\"" + std::string(lines[n].substr(0, 60)) + (lines[n].size() > 60 ? "..." : "") + "\""; };
    if (lines.empty() || lines[0] != FirstLine)
        throw VirelonError("\"" + path + "\" is no map of a lesson: it does not begin with \"" + std::string(FirstLine) + "\"");
    LessonMap map;
    n = 1;
    const std::optional<std::string_view> title = n < lines.size() ? ValueOf(lines[n], "Lesson") : std::nullopt;
    if (!title)
        throw damaged(n < lines.size() ? lineText() + " is not the lesson's title (Lesson=...)" : "is missing: the lesson's title");
    map.Title = MapLineText(std::string(*title));
    ++n;
    if (n < lines.size() && lines[n].starts_with("Name="))
        map.Name = MapLineText(std::string(lines[n++].substr(5)));
    if (n < lines.size() && lines[n].starts_with("Seed=")) {
        // The seed's own error is replaced by one that names the file and the line.
        try {
            map.Seed = SeedFromText(lines[n].substr(5));
        } catch (const VirelonError&) {
            throw damaged(lineText() + " holds no seed from 0 to 4294967295");
        }
        ++n;
    }
    // Stays empty when there are no marks; an empty value equals neither true nor false below, so
    // a map without marks is accepted with or without a reveal.
    std::optional<bool> judged; // whether the marks say right or wrong: all of them, or none
    // Only the first letters are tested here, so a line such as "ONE" enters the loop and is
    // refused as a bad mark.
    for (; n < lines.size() && (lines[n].starts_with("ON") || lines[n].starts_with("OFF")); ++n) {
        bool thisJudged = false;
        const std::optional<MapMark> mark = MarkOf(lines[n], thisJudged);
        if (!mark)
            throw damaged(lineText() + " is not a mark (ON or OFF, x, y and, after the reveal, right or wrong)");
        if (judged && *judged != thisJudged)
            throw damaged(lineText() + (thisJudged ? " is judged" : " is not judged") + " unlike the marks before it");
        judged = thisJudged;
        map.Marks.push_back(*mark);
    }
    if (n < lines.size() && lines[n] == "Revealed=1") {
        if (judged == false)
            throw damaged("says the field was revealed, but the marks are not judged right or wrong");
        ++n;
        MapScore score;
        // The order in which MapText writes them; each key must be on the next line, so a swapped
        // or missing one is refused.
        const std::array<const char*, 4> keys{"Right", "Made", "TrueCentreRadius", "MarkedCentreRadius"};
        for (const char* key : keys) {
            const std::optional<std::string_view> v = n < lines.size() ? ValueOf(lines[n], key) : std::nullopt;
            if (!v)
                throw damaged(n < lines.size() ? lineText() + " is not the score's " + key + "=" : std::string("is missing: the score's ") + key + "=");
            const std::string_view name = key;
            if (name == "Right" || name == "Made") {
                const std::optional<int> count = WholeNumber(*v);
                if (!count)
                    throw damaged(lineText() + " holds no whole number");
                (name == "Right" ? score.Right : score.Made) = *count;
            } else {
                const std::optional<double> radius = ReadFloat(*v);
                if (!radius)
                    throw damaged(lineText() + " holds no number");
                (name == "TrueCentreRadius" ? score.TrueCentreRadius : score.MarkedCentreRadius) = *radius;
            }
            ++n;
        }
        map.Score = score;
    } else if (judged == true) {
        // Does not quote the line, as the text may have ended after the last mark.
        throw damaged("is not \"Revealed=1\", yet the marks are judged right or wrong");
    }
    // Blank lines are accepted only at the end: one between two marks ends the loop over marks,
    // and the next mark is then refused.
    while (n < lines.size() && lines[n].empty())
        ++n;
    if (n < lines.size())
        throw damaged(lineText() + " is no line of a map here");
    return map;
}

} // namespace virelon
