#pragma once
// The student's map of a lesson's receptive field: ON and OFF marks, and once the field has been
// revealed, which marks were right and the score. Saved as a small text file:
//   Virelon receptive-field map
//   Lesson=<title>
//   Name=<the student's name, when given>
//   Seed=<the seed typed, when the lesson asked for one>
//   ON <x> <y>            one line a mark, x right and y up from the field centre, in pixels
//   OFF <x> <y> wrong     after a reveal, each mark says right or wrong
//   Revealed=1            after a reveal, then the score:
//   Right=<marks right>
//   Made=<marks made>
//   TrueCentreRadius=<pixels>
//   MarkedCentreRadius=<pixels: the farthest ON mark from the centre>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace virelon {

struct MapMark {
    int X = 0, Y = 0; // pixels from the field centre, right and up
    bool On = true;
    bool Right = false; // meaningful after a reveal
    bool operator==(const MapMark&) const = default;
};

struct MapScore {
    int Right = 0, Made = 0;
    double TrueCentreRadius = 0, MarkedCentreRadius = 0;
};

struct LessonMap {
    std::string Title;
    std::string Name; // the student's, when given
    std::optional<std::uint32_t> Seed;
    std::vector<MapMark> Marks;
    std::optional<MapScore> Score; // set by the reveal
};

// The radius the ON marks suggest: the distance of the farthest from the centre (0 without any).
double MarkedCentreRadius(const std::vector<MapMark>& marks);

// A title or name as its line of the map holds it: line breaks (and a lone CR) become blanks.
std::string MapLineText(std::string text);

std::string MapText(const LessonMap& map);
// Throws FileWriteError.
void SaveLessonMap(const std::string& path, const LessonMap& map);

// The map MapText wrote, read back: its score lines as the file holds them, whatever they say.
// Throws VirelonError naming the file and the first line that is not as MapText writes it (a
// file that cannot be read, another file, a mark that is no pair of whole numbers, a reveal
// without its score, marks judged before the reveal); a map is refused whole, never half read.
LessonMap ReadLessonMap(const std::string& path);
// The same for the text of a file named `path`.
LessonMap LessonMapOfText(std::string_view text, const std::string& path);

} // namespace virelon
